#!/usr/bin/env bash
# Contact sheet of one picture set: its three sheets side by side on a mid-tone backdrop.
#   bash tools/content/10-pictures/contact.sh P2 out.png [size]
set -euo pipefail
set_id=${1:?set id, e.g. P2}; out=${2:?output png}; size=${3:-700}
assets=$(cd "$(dirname "$0")/../../../assets" && pwd)
n=${set_id#P}
files=()
for k in 1 2 4; do
  if [ "$n" = 1 ]; then files+=("$assets/tex/s_$k.png"); else files+=("$assets/tex/$((n - 1))_$k.png"); fi
done
montage "${files[@]}" -background '#7f9f8f' -geometry "${size}x${size}+6+6" -tile 3x1 "$out"
