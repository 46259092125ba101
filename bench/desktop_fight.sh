#!/usr/bin/env bash
# A fight in the window under a virtual X server (Xvfb, 1280 x 720), for both
# renderers: SDL's software renderer and the GL one. The dog, invincible for an
# advert (15 s), is put beside enemies on Frontier and fights them for S game
# seconds (default 12), firing and walking, as a script drives it: every frame is run and drawn. Reports, from the
# game's frameTimes read (reset once the level has loaded), the frames, their
# mean, 99th percentile and longest time from a frame's start to the return of
# its present, and how many took over 16.7 ms (a 60 Hz refresh) and over 33 ms.
#
#   bench/desktop_fight.sh [--seconds S] [GAME]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=12  # at most 15: the invincibility bought lasts that long
game=build/app/pawstrike
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    -*) echo "usage: bench/desktop_fight.sh [--seconds S] [GAME]" >&2; exit 2 ;;
    *) game=$1; shift ;;
  esac
done
[ -x "$game" ] || { echo "no game at $game: run tools/test.sh or tools/play.sh first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }

tmp=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
legs=$(awk -v s="$seconds" 'BEGIN { printf "%.2f", s / 4 }')
walk() {  # walk KEY: one leg of the square the dog walks while it fires
  printf '{"cmd":"key","key":"%s","down":true}\n{"cmd":"gameSeconds","s":%s}\n{"cmd":"key","key":"%s","down":false}\n' \
    "$1" "$legs" "$1"
}
{
  cat <<'LINES'
{"cmd":"seed","value":7}
{"cmd":"frames","n":2}
{"cmd":"game","op":"InsLevel","map":"Frontier","mode":"DarkZone"}
{"cmd":"until","what":"panel","equals":"ControllerPanel","within":30}
{"cmd":"gameSeconds","s":2.6}
{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}
{"cmd":"advert","grant":true}
{"cmd":"tap","path":"Canvas/ControllerPanel/TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn"}
{"cmd":"tap","path":"Canvas/MainHintPanel/touchBtn"}
{"cmd":"game","op":"PlacePlayer","x":34.5,"y":10.5}
{"cmd":"frames","n":2}
{"cmd":"resetFrameTimes"}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"press"}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"drag","x":1,"y":0}
LINES
  walk d; walk s; walk a; walk w
  echo '{"cmd":"read","what":"frameTimes"}'
} >"$tmp/fight.jsonl"

for renderer in software opengl; do
  out="$tmp/$renderer.out"
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=$renderer xvfb-run -a -s "-screen 0 1600x900x24" \
    "$game" --window --data-dir "$tmp/data-$renderer" --log warning --script "$tmp/fight.jsonl" >"$out" 2>&1 ||
    { echo "$renderer: the game exited $?: $(tail -3 "$out")" >&2; exit 1; }
  grep '"cmd":"read"' "$out" | tail -1 | sed 's/.*"value":\(.*\)}$/\1/' | sed "s/^/$renderer: /"
done
