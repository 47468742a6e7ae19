#!/usr/bin/env bash
# The project's frame next to a bare GLES 1.1 loop drawing the same quads, side by side in one
# run on 2 cores, repeated; prints medians and the ratio project/bare. Uses FieldLoop (a field
# of N pack pictures through the real quad path; see benchmarks/README.md).
#
#   bash benchmarks/compare.sh            # every measure
#   bash benchmarks/compare.sh frame      # one of: frame play scale memory first
#
# Environment: BUILD (build folder with benchmarks/FieldLoop; default build), RUNS (repeats,
# default 5), FRAMES (frames per timed run, default 300), PICTURES (the field of the frame
# measure, default 300), CORES (taskset list, default 0,1).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
RUNS=${RUNS:-5}
FRAMES=${FRAMES:-300}
PICTURES=${PICTURES:-300}
CORES=${CORES:-0,1}
loop=$BUILD/benchmarks/FieldLoop
[ -x "$loop" ] || { echo "compare.sh: no $loop (cmake --build $BUILD --target FieldLoop)" >&2; exit 1; }
pinned() { taskset -c "$CORES" env LP_NUM_THREADS=2 "$@"; }

median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", (b > 0 ? a / b : 0)}'; }

# alternate MODE... -- [options...]: RUNS rounds, each running every mode once in turn; sets
# the medians WALL[mode] and CPU[mode].
declare -A WALL CPU
alternate() {
    local modes=() i m out
    while [ "$1" != "--" ]; do modes+=("$1"); shift; done
    shift
    declare -A walls cpus
    for ((i = 0; i < RUNS; i++)); do
        for m in "${modes[@]}"; do
            out=$(pinned "$loop" --mode "$m" --frames "$FRAMES" --assets assets "$@" 2>/dev/null)
            walls[$m]+="$(field wall_ms <<<"$out") " cpus[$m]+="$(field cpu_ms <<<"$out") "
        done
    done
    for m in "${modes[@]}"; do
        WALL[$m]=$(printf '%s\n' ${walls[$m]} | median) CPU[$m]=$(printf '%s\n' ${cpus[$m]} | median)
    done
}

# side_by_side PROJECT_MODE BARE_MODE [options...]: sets P_WALL P_CPU B_WALL B_CPU.
side_by_side() {
    local pmode=$1 bmode=$2
    shift 2
    alternate "$pmode" "$bmode" -- "$@"
    P_WALL=${WALL[$pmode]} P_CPU=${CPU[$pmode]} B_WALL=${WALL[$bmode]} B_CPU=${CPU[$bmode]}
}

# Wall time of a whole process in ms.
process_ms() {
    local t0 t1
    t0=$(date +%s%N)
    pinned "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.1f", (b - a) / 1e6}'
}

measure_frame() {
    side_by_side project bare --pictures "$PICTURES"
    echo "frame: a field of $PICTURES pictures, median of $RUNS runs of the per-frame medians of $FRAMES frames"
    printf '  wall per frame  project %8.4f ms  bare %8.4f ms  project/bare %s  (goal <= 1.05)\n' \
        "$P_WALL" "$B_WALL" "$(ratio "$P_WALL" "$B_WALL")"
    printf '  main-thread CPU project %8.4f ms  bare %8.4f ms  project/bare %s  (goal <= 1.2)\n' \
        "$P_CPU" "$B_CPU" "$(ratio "$P_CPU" "$B_CPU")"
}

measure_scale() {
    echo "scale: fields of 100, 300 and 1000 pictures (per-frame medians, median of $RUNS runs)"
    printf '  %8s %12s %12s %7s %12s %12s %7s\n' pictures "wall proj" "wall bare" ratio "cpu proj" "cpu bare" ratio
    local n
    for n in 100 300 1000; do
        side_by_side project bare --pictures "$n"
        printf '  %8s %12.4f %12.4f %7s %12.4f %12.4f %7s\n' "$n" "$P_WALL" "$B_WALL" "$(ratio "$P_WALL" "$B_WALL")" \
            "$P_CPU" "$B_CPU" "$(ratio "$P_CPU" "$B_CPU")"
    done
}

measure_play() {
    alternate play play-bare play-bare-all -- --warmup 300
    echo "play: the endless play screen (--state 2:10, seed 7) started by taps, 300 frames into play with a find every 45 frames, next to a bare loop of one recorded frame's quads (play-bare), and of its quads and particle batches (play-bare-all)"
    local b
    for b in play-bare play-bare-all; do
        printf '  %-13s wall per frame  project %8.4f ms  bare %8.4f ms  project/bare %s  (goal <= 1.05)\n' "$b" \
            "${WALL[play]}" "${WALL[$b]}" "$(ratio "${WALL[play]}" "${WALL[$b]}")"
        printf '  %-13s main-thread CPU project %8.4f ms  bare %8.4f ms  project/bare %s  (goal <= 1.2)\n' "$b" \
            "${CPU[play]}" "${CPU[$b]}" "$(ratio "${CPU[play]}" "${CPU[$b]}")"
    done
}

measure_memory() {
    echo "memory: peak RSS (/usr/bin/time) after 300 and 3000 frames"
    local short long
    short=$(pinned /usr/bin/time -f %M "$loop" --mode project --pictures "$PICTURES" --frames 300 --assets assets \
        2>&1 >/dev/null | tail -1)
    long=$(pinned /usr/bin/time -f %M "$loop" --mode project --pictures "$PICTURES" --frames 3000 --assets assets \
        2>&1 >/dev/null | tail -1)
    printf '  field of %s pictures: 300 frames %s KiB  3000 frames %s KiB  3000/300 %s  (goal <= 1.2)\n' "$PICTURES" \
        "$short" "$long" "$(ratio "$long" "$short")"
    # The story level (--state 2:0) played by touches: the pre-start tap, the tutorial, a find
    # every 45 frames.
    short=$(pinned /usr/bin/time -f %M "$loop" --mode play --play-data 0 --warmup 0 --frames 300 --assets assets \
        2>&1 >/dev/null | tail -1)
    long=$(pinned /usr/bin/time -f %M "$loop" --mode play --play-data 0 --warmup 0 --frames 3000 --assets assets \
        2>&1 >/dev/null | tail -1)
    printf '  story level:          300 frames %s KiB  3000 frames %s KiB  3000/300 %s  (goal <= 1.2)\n' \
        "$short" "$long" "$(ratio "$long" "$short")"
}

measure_first() {
    echo "first frame: median of $RUNS runs of each, alternating"
    local e=() p=() me=() mm=() i out
    for ((i = 0; i < RUNS; i++)); do
        e+=("$(process_ms "$loop" --mode egl)")
        p+=("$(process_ms "$loop" --mode project --pictures "$PICTURES" --frames 1 --assets assets)")
        out=$(pinned "$loop" --mode egl 2>/dev/null)
        me+=("$(field first_ms <<<"$out")")
        out=$(pinned "$loop" --mode menu --assets assets 2>/dev/null)
        mm+=("$(field first_ms <<<"$out")")
    done
    local em pm mem mmm
    em=$(printf '%s\n' "${e[@]}" | median) pm=$(printf '%s\n' "${p[@]}" | median)
    mem=$(printf '%s\n' "${me[@]}" | median) mmm=$(printf '%s\n' "${mm[@]}" | median)
    printf '  whole process: EGL only %s ms  field of %s pictures, first frame %s ms  field/EGL %s\n' \
        "$em" "$PICTURES" "$pm" "$(ratio "$pm" "$em")"
    printf '  main() to the end of the first frame: EGL only %s ms  start menu %s ms  menu/EGL %s  (goal <= 1.5)\n' \
        "$mem" "$mmm" "$(ratio "$mmm" "$mem")"
}

echo "compare.sh: $loop on cores $CORES, LP_NUM_THREADS=2"
case ${1:-all} in
frame) measure_frame ;;
play) measure_play ;;
scale) measure_scale ;;
memory) measure_memory ;;
first) measure_first ;;
all) measure_frame; measure_play; measure_scale; measure_memory; measure_first ;;
*) echo "compare.sh: unknown measure '$1' (frame, play, scale, memory, first)" >&2; exit 2 ;;
esac
