#!/usr/bin/env bash
# Renders the music loops: MIDI (compose.py) -> FluidSynth with FluidR3_GM -> the loop with
# its ringing tail folded back onto its start (fold.py), so it loops without a click ->
# level -> MP3 at 32 kHz (lame; its gapless header records the encoder delay and padding,
# which the mpg123 decoder honours, so the decoded loop keeps its exact length).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/scripts/install.sh"
sf2=/usr/share/sounds/sf2/FluidR3_GM.sf2
work="$WORK/music"
rm -rf "$work"
mkdir -p "$work" "$ASSETS/sound/bgm"
/usr/bin/python3 "$here/compose.py" "$work"
rate=44100
render() {
  local name=$1 secs=$2
  fluidsynth -ni -q -F "$work/$name.wav" -r $rate -g 0.5 -o synth.cpu-cores=1 -o synth.chorus.active=0 "$sf2" "$work/$name.mid" >/dev/null
  /usr/bin/python3 "$here/fold.py" "$work/$name.wav" "$secs" "$work/$name.fold.wav"
  sox -R "$work/$name.fold.wav" "$work/$name.loop.wav" norm -1.5
  lame --quiet --noreplaygain --resample 32 -b 80 -q 2 "$work/$name.loop.wav" "$ASSETS/sound/bgm/$name.mp3"
}
export -f render
export work rate sf2 ASSETS here
xargs -P "${MUSIC_JOBS:-6}" -L 1 bash -c 'render "$0" "$1"' < "$work/tracks.txt"
echo "rendered $(wc -l < "$work/tracks.txt") music loops"
