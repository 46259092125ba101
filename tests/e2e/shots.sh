# Helpers for the screenshot checks (screenshot_*.sh), sourced after `game` is
# set: the game in a real window under a virtual X server, its screenshots and
# the pixels that differ between crops of them. Exits 77 (skipped) when Xvfb or
# ImageMagick is missing.
for tool in xvfb-run convert compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp=$(mktemp -d)
# KEEP_SHOTS=DIR keeps the screenshots there, to be looked at.
trap '[ -n "${KEEP_SHOTS:-}" ] && mkdir -p "$KEEP_SHOTS" && cp "$tmp"/*.png "$KEEP_SHOTS"/ 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

shot() {  # shot NAME SCRIPT-LINES...: runs the lines on a fresh data folder, screenshot in $tmp/NAME.png
  local name=$1; shift
  printf '%s\n' "$@" >"$tmp/$name.jsonl"
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x900x24" \
    "$game" --window --data-dir "$tmp/data-$name" --log warning --script "$tmp/$name.jsonl" \
    --screenshot "$tmp/$name.png" >"$tmp/$name.out" 2>&1 || fail "$name: exited $?: $(cat "$tmp/$name.out")"
  [ -s "$tmp/$name.png" ] || fail "$name: no screenshot"
}

differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
crop() { convert "$1" -crop "$2" +repage "$3"; }
