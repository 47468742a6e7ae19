#!/usr/bin/env bash
# The whole test suite: installs what it needs, builds, runs the suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, then a short libFuzzer pass (scripts/fuzz.sh), then every
# test of the normal build (ctest), so that the run ends in ctest's summary.
# ZEM_SKIP_SANITIZE=1 skips the sanitizer pass, ZEM_SKIP_FUZZ=1 the fuzz pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEM_SANITIZE=OFF
cmake --build build -j"$jobs"

if [ "${ZEM_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEM_SANITIZE=ON -DZEM_BUILD_BENCHMARKS=OFF -DZEM_BUILD_JNI=OFF
  cmake --build build-asan -j"$jobs"
  echo "== sanitizer pass (ASan + UBSan)"
  # intercept_tls_get_addr=0: see tests/support/TestSupport.cpp (the hosts run under it too).
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 ctest --output-on-failure -j"$jobs" --timeout 300)
fi

if [ "${ZEM_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzz pass"
  ZEM_FUZZ_SECONDS=${ZEM_FUZZ_SECONDS:-30} bash scripts/fuzz.sh
fi

echo "== main pass"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 300)
