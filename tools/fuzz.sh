#!/usr/bin/env bash
# Runs one fuzz target (libFuzzer, ASan + UBSan) for a while, or each for a few
# seconds with --all.
#   tools/fuzz.sh TARGET MINUTES     a target of fuzz/ (fuzz/NAMEFuzz.cpp), e.g. KeysFile
#   tools/fuzz.sh --all SECONDS      every target over its corpus (CI)
#   tools/fuzz.sh --runs TARGET N    TARGET for N executions
# The corpus of a target is fuzz/corpus/TARGET (kept: every crash found stays
# there) plus seeds from assets/ and the end-to-end scripts, put together in
# build-fuzz/corpus/TARGET. A crash leaves its input in build-fuzz/crashes/.
# No debug information: clang 14 cannot emit it for some of our coroutines here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
targets=(JsonFile CsvTable CatalogueTables SavedValues DriverLine DriverScript KeysFile LevelMap UiLayout Catalogue
  LootFilter SvgInfo)

tools/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1" -DPAWSTRIKE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" -j4 >/dev/null

seed() {  # seed TARGET: the working corpus, from the kept one and the tree
  local corpus="$build/corpus/$1"
  mkdir -p "$corpus" "$build/crashes"
  [ -d "fuzz/corpus/$1" ] && cp -n fuzz/corpus/"$1"/* "$corpus"/ 2>/dev/null || true
  case "$1" in
    JsonFile) find assets -name '*.json' -o -name '*.tmj' | while read -r f; do cp -n "$f" "$corpus/$(echo "$f" | tr / _)"; done ;;
    CsvTable) cp -n assets/data/*.csv "$corpus"/ ;;
    CatalogueTables) for f in assets/data/*.csv assets/data/*Filter.json; do  # the first line names the file
        [ -e "$corpus/${f##*/}" ] || { basename "$f"; cat "$f"; } >"$corpus/${f##*/}"
      done ;;
    SavedValues | SvgInfo) ;;
    DriverLine) cat tests/e2e/scripts/*.jsonl | grep -v '^#' | sort -u | split -l 1 - "$corpus/line." ;;
    DriverScript) cp -n tests/e2e/scripts/*.jsonl "$corpus"/ ;;
    KeysFile) ;;
    LevelMap) for f in assets/levels/*.tmj; do  # the first line names the map
        [ -e "$corpus/${f##*/}" ] || { basename "$f" .tmj; cat "$f"; } >"$corpus/${f##*/}"
      done ;;
    UiLayout) find assets/ui -name '*.json' | while read -r f; do cp -n "$f" "$corpus/$(echo "$f" | tr / _)"; done ;;
    Catalogue) cp -n assets/data/ItemDataDic.json "$corpus"/ ;;
    LootFilter) cp -n assets/data/*Filter.json "$corpus"/ ;;
    *) echo "fuzz: no target $1" >&2; exit 2 ;;
  esac
}

run() {  # run TARGET SECONDS [RUNS]
  seed "$1"
  # No leak checks, ASan's nor libFuzzer's: a game kept across inputs holds
  # memory by design, and libFuzzer would run each such input twice to look.
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  export PAWSTRIKE_ASSETS="$PWD/assets" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  local log="$build/fuzz-$1.log" code=0
  "$build/fuzz/fuzz_$1" -max_total_time="$2" -runs="${3:--1}" -max_len=65536 -timeout=20 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$1-" "$build/corpus/$1" >"$log" 2>&1 || code=$?
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)" "$log" | sed "s/^/  /" || true
  [ "$code" -eq 0 ] || { tail -40 "$log"; echo "fuzz $1: a crash, kept in $build/crashes/"; return 1; }
}

if [ "${1:-}" = "--all" ]; then
  for t in "${targets[@]}"; do echo "fuzz $t"; run "$t" "${2:-4}"; done
elif [ "${1:-}" = "--runs" ]; then
  [ $# -eq 3 ] || { echo "usage: tools/fuzz.sh --runs TARGET N" >&2; exit 2; }
  run "$2" 86400 "$3"
else
  [ $# -eq 2 ] || { echo "usage: tools/fuzz.sh TARGET MINUTES | --all SECONDS | --runs TARGET N" >&2; exit 2; }
  run "$1" $(( $2 * 60 ))
fi
