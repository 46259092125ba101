#!/usr/bin/env bash
# The headless runtime: runs N frames and exits 0, keeps its preference file in
# --data-dir, and answers a bad option with usage and exit code 2.
set -u
game="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --frames 30 --data-dir "$tmp/data" >"$tmp/out" 2>&1 || fail "headless run exited $?: $(cat "$tmp/out")"
[ -f "$tmp/data/prefs.sqlite" ] || fail "no preference file in the data folder"
grep -q "data folder $tmp/data" "$tmp/out" || fail "the data folder in use is not printed"

"$game" --bogus >"$tmp/out" 2>&1
code=$?
[ "$code" -eq 2 ] || fail "unknown option exited $code, expected 2"
grep -q "usage:" "$tmp/out" || fail "unknown option printed no usage"

"$game" --frames >"$tmp/out" 2>&1
[ $? -eq 2 ] || fail "--frames without a value must exit 2"
"$game" --frames -3 >"$tmp/out" 2>&1
[ $? -eq 2 ] || fail "--frames -3 must exit 2"

mkdir -p "$tmp/folder.jsonl"
"$game" --headless --script "$tmp/folder.jsonl" --data-dir "$tmp/data" >"$tmp/out" 2>&1
[ $? -eq 2 ] || fail "a script path that is a folder must exit 2"
grep -q "cannot open the script" "$tmp/out" || fail "a folder as script is not reported"

"$game" --version | grep -q "^pawstrike [0-9]" || fail "--version"
"$game" --help | grep -q -- "--data-dir" || fail "--help lists no options"
echo "runtime_cli: ok"
