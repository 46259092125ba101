#!/usr/bin/env bash
# Plays every mode headless for MINUTES of game time and prints a summary:
# game and wall time, matches per mode and how they ended, invariant failures,
# stalls, commands refused, resident memory after the warm-up (one pass through
# every mode and extraction map) and at the end, and its growth.
#   tools/soak.sh MINUTES [SEED]      (needs build/app/pawstrike; BUILD=dir for another build)
# The whole record (one JSON line per match, stall and memory sample) stays in
# build/soak/soak.jsonl. Exits 1 when an invariant broke.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: tools/soak.sh MINUTES [SEED]   (MINUTES and SEED whole numbers, MINUTES from 1)" >&2; exit 2; }
[[ $# -ge 1 && $# -le 2 && "$1" =~ ^[0-9]+$ && "$1" -ge 1 ]] || usage
seed=${2:-1}
[[ "$seed" =~ ^[0-9]+$ ]] || usage
build=${BUILD:-build}
game="$build/app/pawstrike"
[ -x "$game" ] || { echo "tools/soak.sh: $game is not built (cmake --build $build -j4)" >&2; exit 2; }
out="$build/soak"
rm -rf "$out/data" && mkdir -p "$out/data"
code=0
"$game" --soak "$1" --seed "$seed" --data-dir "$out/data" --log warning >"$out/soak.jsonl" 2>"$out/soak.log" || code=$?
python3 - "$out/soak.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
faults = [l for l in lines if l.get("soak") == "invariant"]
summary = next((l for l in lines if l.get("soak") == "summary"), None)
if summary is None:
    print("soak: no summary: the run ended early (see soak.log)"); sys.exit(0)
print(f"game time     {summary['gameSeconds'] / 60:.1f} min in {summary['wallSeconds']:.0f} s of wall time ({summary['frames']} frames)")
for mode, ends in sorted(summary["matches"].items()):
    print(f"  {mode:14s} {sum(ends.values()):4d} matches  " + ", ".join(f"{k} {v}" for k, v in sorted(ends.items())))
print(f"invariants    {'every one held' if not faults else str(len(faults)) + ' broken'}")
for f in faults:
    print(f"  frame {f['frame']}: {f['fault']} (panel {f.get('panel')}, after {json.dumps(f['after'], ensure_ascii=False)})")
print(f"stalls        {summary['stalls']}")
print(f"refused       {summary['refused']} of {summary['commands']} commands")
if "rssWarmKB" in summary:
    print(f"memory        {summary['rssWarmKB']} KB after the warm-up (one pass through every mode and map, "
          f"{summary['warmUpSeconds'] / 60:.1f} min), {summary['rssEndKB']} KB at the end: {summary['growthPercent']:+.2f} %")
else:
    print(f"memory        {summary['rssEndKB']} KB at the end; the warm-up pass did not finish")
PY
exit $code
