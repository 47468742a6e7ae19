#!/usr/bin/env bash
# Synthesises the sound effects of the sound table into assets/ (WAV, fixed recipes).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/scripts/install.sh"
/usr/bin/python3 "$here/synth.py" "$ASSETS"
