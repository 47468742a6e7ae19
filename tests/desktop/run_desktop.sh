#!/usr/bin/env bash
# Runs the desktop host program the way a player or a script does and checks what it wrote.
#   run_desktop.sh MODE PROGRAM ASSETS WORKDIR
# offscreen                 --offscreen with an input script: exit 0, screenshots of 960x640
# window-matches-offscreen  the same run in a window under Xvfb writes the same pixels (of
#                           endless play, a frame that draws)
# wide-window               --wide opens a 1136x640 window
# control                   --offscreen --control, and under Xvfb in a window: one answer line per
#                           command on standard output, the play screen described, the shot written
# screens                   under Xvfb in Chinese, the host's own screens in their GTK window:
#                           a new player, the store, the skill view, each written by "screen shot"
# quiet                     --offscreen without --verbose, twice: the terminal shows only the
#                           summary, warnings and errors; last-run.log in the data directory holds
#                           the whole log of the last run, the game's printed lines included
# no-display                without a display (and no video driver asked for) the window
#                           mode fails and points to --offscreen and xvfb-run
# Exit 77 (skipped) when a window is needed and Xvfb is not installed.
set -euo pipefail
mode=$1 program=$2 assets=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() { echo "FAIL: $*"; exit 1; }

# Width x height from a PNG's header.
png_size() {
    local b
    read -r -a b <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

need_xvfb() {
    if ! command -v xvfb-run >/dev/null; then
        echo "SKIP: xvfb-run is not installed (scripts/install-deps.sh installs it); the window run needs a display"
        exit 77
    fi
}

cat > input.txt <<'SCRIPT'
# taps and a drag in the design area, a trip to the background, a shot half way
3 down 0 100 40
4 move 0 300 200
5 up 0 300 200
8 tap 480 320
10 pause
12 resume
14 shot mid.png
SCRIPT

run() {  # run NAME [extra options...]
    local name=$1
    shift
    "$program" --assets "$assets" --data-dir "data-$name" --seed 7 --frames 20 --input input.txt \
        --screenshot "$name.png" "$@" >"$name.out" 2>"$name.err" || { cat "$name.err"; fail "$name run exited $?"; }
    mv mid.png "$name-mid.png" || fail "$name: no mid.png"
}

same_pixels() {
    local diff
    diff=$(compare -metric AE -alpha off "$1" "$2" null: 2>&1 || true)
    [ "$diff" = 0 ] || fail "$1 and $2 differ in $diff pixels"
    # Two frames of one colour would match whatever was drawn.
    [ "$(identify -format %k "$1")" -gt 1 ] || fail "$1 is one colour"
}

case $mode in
offscreen)
    run off --offscreen --verbose
    grep -q "20 frames at 960x640 offscreen" off.out || fail "unexpected summary: $(cat off.out)"
    [ "$(png_size off.png)" = 960x640 ] || fail "off.png is $(png_size off.png)"
    [ "$(png_size off-mid.png)" = 960x640 ] || fail "off-mid.png is $(png_size off-mid.png)"
    [ "$(grep -c "Start Pause" off.err)" = 2 ] || fail "the scripted pause and the end of the run each take the pause path once"
    grep -q "GameLogicJNI.isCMCC()" off.err || fail "host calls are not in the verbose log"
    grep -q "^desktop-" data-off/device-id || fail "no device id kept"
    ;;
window-matches-offscreen)
    need_xvfb
    # Endless play draws its whole field from the first frame.
    run off --offscreen --state 2:10
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f run fail); program='$program' assets='$assets'; run win --state 2:10" \
        || fail "window run failed: $(cat win.err 2>/dev/null)"
    grep -q "20 frames at 960x640," win.out || fail "unexpected summary: $(cat win.out)"
    same_pixels off.png win.png
    same_pixels off-mid.png win-mid.png
    ;;
wide-window)
    need_xvfb
    xvfb-run -a -s "-screen 0 1280x800x24" "$program" --assets "$assets" --data-dir data --wide --frames 2 \
        --screenshot wide.png >wide.out 2>wide.err || { cat wide.err; fail "wide run failed"; }
    [ "$(png_size wide.png)" = 1136x640 ] || fail "wide.png is $(png_size wide.png)"
    ;;
control)
    # A tap starts the level on its pre-start screen; the count-down runs into play.
    commands=$'tap 480 320\nstep 150\ndump\ntap 480 320\nshot c.png\nnope\nquit'
    check_control() {  # check_control NAME
        [ "$(wc -l <"$1.out")" = 7 ] || fail "$1: not one answer per command: $(cat "$1.out")"
        [ "$(sed -n 1p "$1.out")" = "ok frame=1" ] || fail "$1: tap answered $(sed -n 1p "$1.out")"
        [ "$(sed -n 2p "$1.out")" = "ok frame=151" ] || fail "$1: step answered $(sed -n 2p "$1.out")"
        sed -n 3p "$1.out" | grep -q '^{.*"state":2,' || fail "$1: dump answered $(sed -n 3p "$1.out" | cut -c1-80)"
        sed -n 3p "$1.out" | grep -q '"mode":"play"' || fail "$1: the level is not in play"
        [ "$(sed -n 4p "$1.out")" = "ok frame=152" ] || fail "$1: tap answered $(sed -n 4p "$1.out")"
        [ "$(sed -n 6p "$1.out")" = "error unknown command 'nope'" ] || fail "$1: $(sed -n 6p "$1.out")"
        [ "$(sed -n 7p "$1.out")" = "ok bye" ] || fail "$1: quit answered $(sed -n 7p "$1.out")"
        [ "$(png_size c.png)" = 960x640 ] || fail "$1: c.png is $(png_size c.png)"
    }
    printf '%s\n' "$commands" | "$program" --assets "$assets" --data-dir data-off --seed 7 --state 2 --offscreen \
        --control >off.out 2>off.err || { cat off.err; fail "offscreen control run exited $?"; }
    check_control off
    mv c.png off-c.png
    if command -v xvfb-run >/dev/null; then
        printf '%s\n' "$commands" | xvfb-run -a -s "-screen 0 1280x800x24" "$program" --assets "$assets" \
            --data-dir data-win --seed 7 --state 2 --control >win.out 2>win.err \
            || { cat win.err; fail "window control run exited $?"; }
        check_control win
        same_pixels off-c.png c.png
    fi
    ;;
screens)
    need_xvfb
    cat > screens.txt <<'SCRIPT'
2 screen open new
3 screen shot new.png
4 screen new 3 小明
6 screen open store
7 screen store buy 0
8 screen store buy 0
9 screen store buy 0
10 screen shot store.png
11 screen close
12 screen open player 1
13 screen shot skills.png
14 screen close
SCRIPT
    # The welcome gift of 500 coins buys two items at 200; the third purchase is refused.
    LANG=zh_CN.UTF-8 xvfb-run -a -s "-screen 0 1280x800x24" "$program" --assets "$assets" --data-dir data --frames 16 \
        --input screens.txt >screens.out 2>screens.err || { cat screens.err; fail "screens run failed"; }
    # Host calls are info lines: in the run log, not in a player's terminal.
    grep -q 'new player "小明" with character 3' data/last-run.log \
        || fail "no new player: $(grep screens data/last-run.log)"
    grep -q "buy 0: 1 (coins 100 -> 100)" data/last-run.log || fail "the purchase was not refused for want of coins"
    for shot in new store skills; do
        [ -s $shot.png ] || fail "no $shot.png"
        colours=$(identify -format %k $shot.png)
        [ "$colours" -gt 200 ] || fail "$shot.png has $colours colours: an empty window?"
    done
    ;;
quiet)
    run quiet --offscreen
    run quiet --offscreen
    [ "$(cat quiet.out)" = "zem-desktop: 20 frames at 960x640 offscreen, last frame in quiet.png" ] \
        || fail "standard output is more than the summary: $(head -5 quiet.out)"
    if grep -v '^[WE]/' quiet.err | grep -v '^ALSA lib' | grep -q .; then
        fail "the terminal shows more than warnings and errors: $(grep -v '^[WE]/' quiet.err | head -3)"
    fi
    log=data-quiet/last-run.log
    grep -q '^load ' "$log" || fail "the game's printed lines are not in the run log"
    grep -q '^E/App: load OK$' "$log" || fail "the game's log lines are not in the run log"
    [ "$(grep -c '^D/main: Create$' "$log")" = 1 ] || fail "the run log does not hold just the last run"
    ;;
no-display)
    rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --assets "$assets" --data-dir data --frames 2 \
        >nd.out 2>nd.err || rc=$?
    if [ "$rc" = 0 ]; then
        echo "SKIP: SDL found a real video driver without X or Wayland on this machine: $(grep -o 'SDL.s [a-z]* video' nd.err)"
        exit 77
    fi
    [ "$rc" = 1 ] || fail "exit status $rc"
    grep -q "no display" nd.err || fail "no reason given: $(cat nd.err)"
    grep -q -- "--offscreen" nd.err || fail "no hint at --offscreen: $(cat nd.err)"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS $mode"
