#!/usr/bin/env bash
# The desktop loop at rest, under a virtual X server (Xvfb, 1280 x 720), for both
# renderers: SDL's software renderer and the GL one.
#
#   bench/desktop_idle.sh [--runs N] [--seconds S] [GAME]
#
# GAME defaults to build/app/pawstrike (tools/test.sh and tools/play.sh build it).
# Each run starts the game on a fresh data folder and a display of its own and reports:
#   start     ms from exec to the first frame on screen (the main menu: it is
#             drawn by the first frame), from the game's "first frame on screen"
#             line, whose wall clock is compared with one taken just before exec
#   windows   top-level windows the game mapped, and unmapped again, by the end of
#             the still seconds, as the X server saw them (xev on the root window):
#             1 and 0 when the first window mapped is the final one (SDL's GL set-up
#             also makes a small window that is never mapped: counted as created)
#   cpu       the game's CPU over S seconds (default 10) at the still main menu,
#             one second after it appeared, in % of one core (/proc/PID/stat), and
#             the X server's beside it
#   frames    frames run and frames presented in the whole run (the game's closing line)
# and the median of each over N runs (default 3) per renderer, with the best start
# (a busy machine makes starts slower at random).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
seconds=10
game=build/app/pawstrike
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
    *) game=$1; shift ;;
  esac
done
for tool in Xvfb xev; do
  command -v "$tool" >/dev/null || { echo "desktop_idle: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done
[ -x "$game" ] || { echo "desktop_idle: no game at $game (build it first: tools/play.sh or tools/test.sh)"; exit 1; }
game=$(realpath "$game")

tmp=$(mktemp -d)
xvfb_pid=
xev_pid=
game_pid=
cleanup() {
  for p in "$game_pid" "$xev_pid" "$xvfb_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
tick=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now() { date +%s.%N; }
median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# run RENDERER N: one run; appends "start cpu xcpu frames presented mapped unmapped created" to $tmp/RENDERER.txt
run() {
  local renderer=$1 n=$2 dir="$tmp/$1-$2"
  mkdir -p "$dir"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  local display=":$(cat "$dir/display")"
  DISPLAY=$display xev -root -event substructure >"$dir/xev.log" 2>&1 &
  xev_pid=$!
  sleep 0.3  # xev listens before the game starts
  # The clock is read just before exec, so the figure includes the exec itself.
  env DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER="$renderer" \
    sh -c 'date +%s.%N >"$0"; exec "$@"' "$dir/t0" "$game" --window --data-dir "$dir/data" >"$dir/out" 2>&1 &
  game_pid=$!
  local shown=
  for _ in $(seq 400); do
    shown=$(sed -n 's/.*first frame on screen.*wall clock \([0-9.]*\).*/\1/p' "$dir/out")
    [ -n "$shown" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.025
  done
  [ -n "$shown" ] || { echo "desktop_idle: $renderer run $n: no frame on screen"; cat "$dir/out"; exit 1; }
  local start
  start=$(awk -v a="$(cat "$dir/t0")" -v b="$shown" 'BEGIN {printf "%.0f", (b - a) * 1000}')
  sleep 1
  local c0 x0 t0 c1 x1 t1
  c0=$(cpu_ticks "$game_pid"); x0=$(cpu_ticks "$xvfb_pid"); t0=$(now)
  sleep "$seconds"
  c1=$(cpu_ticks "$game_pid"); x1=$(cpu_ticks "$xvfb_pid"); t1=$(now)
  local created mapped unmapped
  created=$(grep -c '^CreateNotify' "$dir/xev.log" || true)
  mapped=$(grep -c '^MapNotify' "$dir/xev.log" || true)
  unmapped=$(grep -c '^UnmapNotify event, serial [0-9]*, synthetic NO' "$dir/xev.log" || true)
  kill -TERM "$game_pid"
  wait "$game_pid" || true
  game_pid=
  # The closing figures count the whole run; the measured seconds are that less the start.
  local frames presented
  frames=$(sed -n 's/.*frames: \([0-9]*\) run.*/\1/p; s/.*frames: \([0-9]*\), work.*/\1/p' "$dir/out" | head -1)
  presented=$(sed -n 's/.* \([0-9]*\) presented.*/\1/p' "$dir/out" | head -1)
  kill "$xev_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$xev_pid" "$xvfb_pid" 2>/dev/null || true
  xev_pid= xvfb_pid=
  awk -v c0="$c0" -v c1="$c1" -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" -v hz="$tick" -v s="$start" \
      -v f="${frames:--}" -v p="${presented:--}" -v m="$mapped" -v u="$unmapped" -v cr="$created" \
    'BEGIN {printf "%s %.1f %.1f %s %s %s %s %s\n", s, (c1 - c0) / hz / (t1 - t0) * 100, (x1 - x0) / hz / (t1 - t0) * 100, f, p, m, u, cr}' \
    >>"$tmp/$renderer.txt"
  tail -1 "$tmp/$renderer.txt" | awk -v r="$renderer" -v n="$n" \
    '{printf "  %-8s run %d: start %4s ms, windows mapped %s unmapped %s (created %s), cpu %5s %% (X server %s %%), frames %s run, %s presented (whole run)\n", r, n, $1, $6, $7, $8, $2, $3, $4, $5}'
}

echo "desktop_idle: $game, $runs runs, ${seconds} s at the still main menu, Xvfb 1280x720"
for renderer in software opengl; do
  for n in $(seq "$runs"); do run "$renderer" "$n"; done
done
echo
printf '%-9s %10s %9s %12s %14s %8s %10s\n' renderer "start ms" "best ms" "cpu % core" "X server %" mapped unmapped
for renderer in software opengl; do
  f="$tmp/$renderer.txt"
  printf '%-9s %10s %9s %12s %14s %8s %10s\n' "$renderer" "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f1 "$f" | sort -g | head -1)" "$(cut -d' ' -f2 "$f" | median)" \
    "$(cut -d' ' -f3 "$f" | median)" "$(cut -d' ' -f6 "$f" | median)" "$(cut -d' ' -f7 "$f" | median)"
done
