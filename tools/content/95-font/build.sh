#!/usr/bin/env bash
# The text face "custom" (assets/fonts/custom.ttf): Noto Sans CJK SC Regular (OFL-1.1, a
# pan-CJK face, so it also draws traditional characters), subset to the characters of
# the pack's texts. Runs after the text steps: rerun it whenever a text changes, or the
# new characters are missing from the face.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
bash "$here/scripts/install.sh"
src=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
mkdir -p "$WORK/font" "$ASSETS/fonts"
/usr/bin/python3 "$here/charset.py" "$ASSETS" "$WORK/locale" "$root/app" "$root/engine" "$root/game" \
  "$root/net" "$root/platform" > "$WORK/font/chars.txt"
# Face 2 of the collection is the simplified-Chinese one.
/usr/bin/python3 -m fontTools.subset "$src" --font-number=2 --text-file="$WORK/font/chars.txt" \
  --layout-features='kern,liga,vert,vrt2,locl' --no-hinting --desubroutinize \
  --name-IDs='*' --name-languages='*' --output-file="$ASSETS/fonts/custom.ttf"
/usr/bin/python3 "$here/rename.py" "$ASSETS/fonts/custom.ttf"
echo "95-font: $(wc -m < "$WORK/font/chars.txt") characters, $(stat -c %s "$ASSETS/fonts/custom.ttf") bytes"
