#!/usr/bin/env bash
# Writes the pack's file manifest (assets/manifest.txt) and draws every picture of the art
# producer (UI, worlds, characters, effects) into assets/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/scripts/install.sh"
/usr/bin/python3 "$here/manifest.py" > "$ASSETS/manifest.txt"
# One thread per tool: the pool runs ART_JOBS pictures side by side.
OMP_NUM_THREADS=1 MAGICK_THREAD_LIMIT=1 /usr/bin/python3 "$here/render.py"
