#!/usr/bin/env bash
# Installs what the game needs, builds it and plays it. Extra arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zem-cli
exec build/zem-cli --assets assets "$@"
