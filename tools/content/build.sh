#!/usr/bin/env bash
# Builds the whole content pack into assets/ from its sources. Deterministic: two runs
# write the same bytes. Each step is a folder NN-name/ with a build.sh, run in name order;
# a step installs its own tools (scripts/ under the step) and keeps downloads under
# tools/content/.cache. Steps pass intermediate files through tools/content/.cache/work.
#   bash tools/content/build.sh            # every step
#   bash tools/content/build.sh 10-pictures  # only the named steps
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
export CONTENT_ROOT="$here" ASSETS="$root/assets" CACHE="$here/.cache" WORK="$here/.cache/work"
export SOURCE_DATE_EPOCH=0 TZ=UTC LC_ALL=C.UTF-8
mkdir -p "$ASSETS" "$CACHE" "$WORK"
steps=("$@")
if [ ${#steps[@]} -eq 0 ]; then
  for d in "$here"/[0-9][0-9]-*/; do steps+=("$(basename "$d")"); done
fi
for s in "${steps[@]}"; do
  echo "== content step $s"
  bash "$here/$s/build.sh"
done
