#!/usr/bin/env bash
# Debian tools of the sound-effect step: numpy for Debian's own python3.
set -euo pipefail
bash "$(dirname "$0")/../../install-debs.sh" python3-numpy
