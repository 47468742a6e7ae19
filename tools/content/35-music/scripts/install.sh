#!/usr/bin/env bash
# Debian tools of the music step: FluidSynth with the FluidR3 General MIDI bank (MIT),
# sox to cut and level the loops, lame for MP3.
set -euo pipefail
bash "$(dirname "$0")/../../install-debs.sh" fluidsynth fluid-soundfont-gm sox lame
