#!/usr/bin/env bash
# Writes the pack's file manifest (assets/manifest.txt).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/scripts/install.sh"
/usr/bin/python3 "$here/manifest.py" > "$ASSETS/manifest.txt"
