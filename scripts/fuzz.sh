#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time over the seeds
# in tests/fuzz/corpus (new inputs go to a scratch folder, the seeds stay untouched).
# ZEM_FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${ZEM_FUZZ_JOBS:-$(nproc)}
seconds=${ZEM_FUZZ_SECONDS:-20}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEM_BUILD_FUZZERS=ON \
  -DZEM_BUILD_TESTS=OFF -DZEM_BUILD_BENCHMARKS=OFF -DZEM_BUILD_DESKTOP=OFF -DZEM_BUILD_JNI=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_save_reader fuzz_snapshot_reader fuzz_protocol_decode fuzz_receive_data fuzz_online_world \
  fuzz_atlas fuzz_image_decoder
for name in save_reader snapshot_reader protocol_decode receive_data online_world atlas image_decoder; do
  scratch=build-fuzz/corpus-$name
  mkdir -p "$scratch"
  echo "== fuzz $name for ${seconds}s"
  build-fuzz/tests/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/crash-$name- "$scratch" tests/fuzz/corpus/$name
done
