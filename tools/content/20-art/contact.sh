#!/usr/bin/env bash
# Contact sheets of the drawn pictures, one per folder, into tools/content/.cache/contact
# (for looking over the art; not part of the pack).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../../assets" && pwd)
out="$here/../.cache/contact"
mkdir -p "$out"
cd "$assets"
for d in $(find . -type f \( -name '*.png' -o -name '*.jpg' \) ! -path './tex/*' -printf '%h\n' | sort -u); do
  name=$(echo "${d#./}" | tr / _)
  montage -font DejaVu-Sans -pointsize 11 -label '%f' \
    $(find "$d" -maxdepth 1 -type f \( -name '*.png' -o -name '*.jpg' \) | sort) -background '#8a8a8a' \
    -geometry 200x150+4+4 -tile 8x "$out/$name.png"
done
echo "contact sheets in $(cd "$out" && pwd)"
