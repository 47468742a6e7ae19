#!/usr/bin/env bash
# Debian tools of the music step: FluidSynth with the FluidR3 General MIDI bank (MIT),
# sox to cut and level the loops, lame for MP3.
set -euo pipefail
need=()
for p in fluidsynth fluid-soundfont-gm sox lame; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
