#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   tools/test.sh             release build in build/, the one tools/play.sh uses too
#   tools/test.sh --sanitize  AddressSanitizer + UBSan build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

# build/ as tools/build-options.sh sets it up; line tables only in the sanitizer
# build: enough for its reports, cheaper to build.
source tools/build-options.sh
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DPAWSTRIKE_WERROR=ON -DPAWSTRIKE_SANITIZE=ON
         -DPAWSTRIKE_BENCH=OFF)
fi

tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" "${flags[@]}"
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
