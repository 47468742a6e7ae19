#!/usr/bin/env bash
# Writes the game's text data from the hand-written tables in src/: the world catalogue,
# the per-language character, skill, story, mission-talk and tips files, and the
# translation fragments that 90-locale joins into data/chs.locale and data/cht.locale.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/scripts/install.sh"
/usr/bin/python3 "$here/generate.py" --assets "$ASSETS" --work "$WORK"
