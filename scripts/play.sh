#!/usr/bin/env bash
# Installs what the game needs, builds it and plays it in the desktop window (zem-desktop).
# Extra arguments go to the host (see build/backends/desktop/zem-desktop --help).
# Without a display (no DISPLAY or WAYLAND_DISPLAY) the window opens on a virtual X display
# (Xvfb) instead: 300 frames (10 s of game time), the last one written to play.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zem-desktop
host=build/backends/desktop/zem-desktop
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$host" --assets assets "$@"
fi
if command -v xvfb-run >/dev/null; then
  echo "play.sh: no display; running the game window on a virtual display (Xvfb) for 300 frames," \
       "the last frame goes to play.png"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$host" --assets assets --frames 300 --screenshot play.png "$@"
fi
echo "play.sh: no display and no Xvfb; rendering offscreen for 300 frames, the last frame goes to play.png"
exec "$host" --assets assets --offscreen --frames 300 --screenshot play.png "$@"
