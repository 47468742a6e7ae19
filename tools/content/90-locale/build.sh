#!/usr/bin/env bash
# Assembles the translation tables "data/chs.locale" and "data/cht.locale" from the
# fragments the earlier steps wrote to $WORK/locale/{chs,cht}/*.locale, in name order.
# Lines keep the table's own format; the first entry of a key wins when the game reads it.
set -euo pipefail
for lang in chs cht; do
  out="$ASSETS/data/$lang.locale"
  mkdir -p "$(dirname "$out")"
  shopt -s nullglob
  parts=("$WORK/locale/$lang"/*.locale)
  if [ ${#parts[@]} -eq 0 ]; then
    echo "90-locale: no $lang fragments, $out left as it is"
    continue
  fi
  tmp=$(mktemp)
  for p in "${parts[@]}"; do cat "$p"; done > "$tmp"
  dups=$(grep -o '^[^"]*"[^"]*"' "$tmp" | sort | uniq -d | wc -l)
  [ "$dups" -eq 0 ] || echo "90-locale: $dups key(s) listed twice for $lang; the first entry is the one read"
  echo "End" >> "$tmp"
  mv "$tmp" "$out"
  echo "90-locale: $out from ${#parts[@]} fragment(s)"
done
