#!/usr/bin/env bash
# Debian tools of the text step: OpenCC writes the Traditional Chinese texts from the
# Simplified ones (Taiwan phrasing).
set -euo pipefail
bash "$(dirname "$0")/../../install-debs.sh" opencc python3
