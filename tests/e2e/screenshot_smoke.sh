#!/usr/bin/env bash
# The game in a real window under a virtual X server: a short script runs a
# few frames and ends with a screenshot, which must exist, have the window's
# size and show more than one colour. Skipped (77) without Xvfb or ImageMagick.
set -u
game="$1"
for tool in xvfb-run identify convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$tmp/script.jsonl" <<'SCRIPT'
{"cmd":"frames","n":30}
{"cmd":"assert","what":"frame","atLeast":30}
SCRIPT

# The window's own video driver, not the dummy one the unit tests use.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x900x24" \
  "$game" --window --data-dir "$tmp/data" --log warning --script "$tmp/script.jsonl" --screenshot "$tmp/shot.png" \
  >"$tmp/out" 2>&1 || fail "the windowed script run exited $?: $(cat "$tmp/out")"
[ -s "$tmp/shot.png" ] || fail "no screenshot was written: $(cat "$tmp/out")"

size=$(identify -format "%w x %h" "$tmp/shot.png") || fail "the screenshot is no readable picture"
[ "$size" = "1280 x 720" ] || fail "the screenshot is $size, not the window's 1280 x 720"
colours=$(convert "$tmp/shot.png" -format "%k" info:)
[ "$colours" -gt 16 ] || fail "the screenshot shows only $colours colours: nothing was drawn"
echo "screenshot_smoke: ok ($size, $colours colours)"
