#!/usr/bin/env bash
# Copies the suite's pictures of the play screens and the Christmas start menu (written by the tests into
# BUILD/screenshots) into docs/screens for the README, made smaller with pngquant when it
# is installed. Run the suite (or `ctest -R PlayShots` in the build folder) first.
#
#   bash scripts/docs-screenshots.sh [BUILD]     # default build
set -euo pipefail
cd "$(dirname "$0")/.."
from=${1:-build}/screenshots
to=docs/screens
[ -d "$from" ] || { echo "docs-screenshots.sh: no $from (run the tests first)" >&2; exit 1; }
mkdir -p "$to"
n=0
for f in "$from"/play_*_en_*.png "$from"/play_talk_cn_*.png "$from"/vs_*_en_*.png \
         "$from"/double_*_480.png "$from"/double_*_en_568.png \
         "$from"/online_{attack,bomb,play,lost}_en_568.png "$from"/online_lost_*_480.png \
         "$from"/menu_christmas_*_480.png "$from"/menu_christmas_en_568.png; do
    [ -e "$f" ] || continue
    out=$to/$(basename "$f")
    if command -v pngquant >/dev/null; then
        pngquant --quality 60-90 --speed 1 --force --output "$out" "$f"
    else
        cp "$f" "$out"
    fi
    n=$((n + 1))
done
echo "docs-screenshots.sh: $n pictures in $to"
