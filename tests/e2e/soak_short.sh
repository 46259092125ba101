#!/usr/bin/env bash
# A short soak: every mode played by the soak player for a few game minutes on a
# fresh data folder; fails on a broken invariant (or, under the sanitizers, on
# any fault they report).  soak_short.sh GAME MINUTES
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$1" --soak "$2" --seed 7 --data-dir "$data" --log warning | tee "$data/soak.jsonl" | grep -v '"soak":"memory"'
grep -q '"soak":"summary".*"ok":true\|"ok":true.*"soak":"summary"' "$data/soak.jsonl"
