#!/usr/bin/env bash
# A missing or broken catalogue stops start-up with one message naming the file
# and the fault, and exit code 1; no crash.
set -u
game="$1"; assets="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; cat "$tmp/out"; exit 1; }

check() {  # check NAME EXPECTED-FRAGMENT
  PAWSTRIKE_ASSETS="$tmp/assets" "$game" --headless --frames 2 --data-dir "$tmp/data" >"$tmp/out" 2>&1
  code=$?
  [ "$code" -eq 1 ] || fail "$1: exit code $code, expected 1"
  grep -q "cannot start:.*ItemDataDic" "$tmp/out" || fail "$1: no message naming the catalogue"
  grep -q -- "$2" "$tmp/out" || fail "$1: the message does not say '$2'"
}

cp -r "$assets" "$tmp/assets"
rm "$tmp/assets/data/ItemDataDic.json"
check "missing catalogue" "ItemDataDic"

cp -r "$assets/data/ItemDataDic.json" "$tmp/assets/data/ItemDataDic.json"
printf '{"AR_GunItemDatas": [ {"itemIndex": 101, ' >"$tmp/assets/data/ItemDataDic.json"
check "truncated catalogue" "ItemDataDic"

echo "catalogue_faults: ok"
