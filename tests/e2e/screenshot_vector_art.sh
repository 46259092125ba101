#!/usr/bin/env bash
# SVG art in a real window under a virtual X server: SVG files put beside the
# placeholder PNGs are drawn instead of them, at the size they are shown. A
# button's picture with a nine-slice border keeps its corner at its own size
# (a 20-unit black corner is 13 px at the window's two-thirds scale, where a
# stretched picture would make it wider); the dog, red on its left and blue on
# its right, is mirrored walking left, and while it walks it shows its walk
# frames (a green band at its feet) and standing its standing picture. Skipped
# (77) without Xvfb, ImageMagick or the build's placeholder art (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
placeholders="$(dirname "$game")/../generated-art"
[ -d "$placeholders" ] || { echo "SKIP: no placeholder art at $placeholders"; exit 77; }
export PAWSTRIKE_ART="$tmp/art"
cp -r "$placeholders" "$PAWSTRIKE_ART"

svg() {  # svg PATH W H EXTRA SHAPES
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s" %s>%s</svg>\n' \
    "$2" "$3" "$2" "$3" "$4" "$5" >"$PAWSTRIKE_ART/$1.svg"
}
svg "UI/按钮/普通" 160 64 'data-slice="20 20 20 20"' \
  '<rect width="160" height="64" fill="#20a050"/><rect width="20" height="20" fill="#000000"/>'
dog='<rect width="48" height="96" fill="#ff0000"/><rect x="48" width="48" height="96" fill="#0000ff"/>'
svg "DogSkin/修狗" 96 96 '' "$dog"
for n in 1 2 3 4; do
  svg "DogSkin/修狗_走$n" 96 96 '' "$dog<rect y=\"84\" width=\"96\" height=\"12\" fill=\"#00ff00\"/>"
done

start='{"cmd":"seed","value":7}
{"cmd":"frames","n":2}
{"cmd":"game","op":"InsLevel","map":"Frontier","mode":"DarkZone"}
{"cmd":"until","what":"panel","equals":"ControllerPanel","within":30}
{"cmd":"gameSeconds","s":2.6}
{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}
{"cmd":"game","op":"PlacePlayer","x":14,"y":16}
{"cmd":"gameSeconds","s":0.5}'
shot menu '{"cmd":"frames","n":10}' '{"cmd":"assert","what":"panel","equals":"MainMenuPanel"}'
shot walking "$start" '{"cmd":"key","key":"a","down":true}' '{"cmd":"gameSeconds","s":0.4}'
shot stopped "$start" '{"cmd":"key","key":"a","down":true}' '{"cmd":"gameSeconds","s":0.4}' \
  '{"cmd":"key","key":"a","down":false}' '{"cmd":"frames","n":3}'

# The 皮肤 button's top-left corner (the button spans about 174-386 x 611-682).
crop "$tmp/menu.png" 60x40+160+600 "$tmp/corner.png"
corner=$(convert "$tmp/corner.png" -fuzz 15% -fill white +opaque black -trim -format '%w %h' info:)
set -- $corner
[ "$1" -ge 11 ] && [ "$1" -le 15 ] && [ "$2" -ge 11 ] && [ "$2" -le 15 ] ||
  fail "the sliced button's corner is ${1}x${2} px, not about 13x13: it is stretched or missing"
button=$(convert "$tmp/menu.png" -format '%[hex:p{280,675}]' info:)
[ "${button:0:6}" = "20A050" ] || fail "the button is not drawn from its SVG (its middle is #$button)"

# The dog in the middle of the part the HUD leaves free, centred at (633, 270):
# 96 px from 585 to 681 across, 222 to 318 down.
pixel() { convert "$1" -format '%[hex:p{'"$2"'}]' info: | cut -c1-6; }
for name in walking stopped; do
  [ "$(pixel "$tmp/$name.png" 609,240)" = "0000FF" ] && [ "$(pixel "$tmp/$name.png" 657,240)" = "FF0000" ] ||
    fail "$name left, the dog is not mirrored (left $(pixel "$tmp/$name.png" 609,240), right $(pixel "$tmp/$name.png" 657,240))"
done
[ "$(pixel "$tmp/walking.png" 593,314)" = "00FF00" ] || fail "walking, the dog shows no walk frame"
[ "$(pixel "$tmp/stopped.png" 593,314)" != "00FF00" ] || fail "standing, the dog still shows a walk frame"
echo "screenshot_vector_art: ok"
