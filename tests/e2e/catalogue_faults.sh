#!/usr/bin/env bash
# A missing or broken catalogue or layout stops start-up with one message naming
# the file and the fault, and exit code 1; no crash.
set -u
game="$1"; assets="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; cat "$tmp/out"; exit 1; }

check() {  # check NAME EXPECTED-FRAGMENT [FILE-NAMED]
  PAWSTRIKE_ASSETS="$tmp/assets" "$game" --headless --frames 2 --data-dir "$tmp/data" >"$tmp/out" 2>&1
  code=$?
  [ "$code" -eq 1 ] || fail "$1: exit code $code, expected 1"
  grep -q "cannot start:.*${3:-ItemDataDic}" "$tmp/out" || fail "$1: no message naming ${3:-ItemDataDic}"
  grep -q -- "$2" "$tmp/out" || fail "$1: the message does not say '$2'"
}

cp -r "$assets" "$tmp/assets"
rm "$tmp/assets/data/ItemDataDic.json"
check "missing catalogue" "ItemDataDic"

cp -r "$assets/data/ItemDataDic.json" "$tmp/assets/data/ItemDataDic.json"
printf '{"AR_GunItemDatas": [ {"itemIndex": 101, ' >"$tmp/assets/data/ItemDataDic.json"
check "truncated catalogue" "ItemDataDic"

cp "$assets/data/ItemDataDic.json" "$tmp/assets/data/ItemDataDic.json"
sed -i '0,/"price": *[0-9]*/s//"price": 1e999/' "$tmp/assets/data/ItemDataDic.json"
check "a number beyond a double" "ItemDataDic.json:[0-9]*:[0-9]*: not valid JSON: number overflow parsing '1e999'"

cp "$assets/data/ItemDataDic.json" "$tmp/assets/data/ItemDataDic.json"
sed -i '0,/"price": *[0-9]*/s//"price": "cheap"/' "$tmp/assets/data/ItemDataDic.json"
check "a text for a number" 'key "price" is not a 32-bit integer'

cp "$assets/data/ItemDataDic.json" "$tmp/assets/data/ItemDataDic.json"
rm "$tmp/assets/ui/MainMenuPanel.json" && mkdir "$tmp/assets/ui/MainMenuPanel.json"
check "a layout path that is a folder" "MainMenuPanel.json: is a folder, not a file" "main menu layout"

rmdir "$tmp/assets/ui/MainMenuPanel.json"
printf '{"name": "MainMenuPanel", "width": 1e999}' >"$tmp/assets/ui/MainMenuPanel.json"
check "a layout number beyond a double" "MainMenuPanel.json:1:36: not valid JSON: number overflow" "main menu layout"

echo "catalogue_faults: ok"
