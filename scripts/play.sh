#!/usr/bin/env bash
# Installs what the game needs, builds it and plays it. Extra arguments go to the host.
# Until the windowed desktop host exists this runs the command-line host offscreen:
# 300 frames (10 s of game time) and the last frame written to play.png (see zem-cli --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zem-cli
exec build/zem-cli --assets assets --frames 300 --screenshot play.png "$@"
