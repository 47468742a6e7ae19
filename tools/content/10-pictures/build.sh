#!/usr/bin/env bash
# Picture sets P1..P11 in three styles, their atlas and the picture catalogue.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/scripts/install.sh"
/usr/bin/python3 "$here/build.py"
