#!/usr/bin/env bash
# Debian packages of the font step: fontTools for Debian's python3, the Noto Sans CJK faces.
set -euo pipefail
bash "$(dirname "$0")/../../install-debs.sh" python3-fonttools fonts-noto-cjk
