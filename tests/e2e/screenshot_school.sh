#!/usr/bin/env bash
# A school classroom in a real window under a virtual X server: its floor and
# school objects are drawn, a desk shot to pieces is gone from the picture
# (the floor shows there, under its "+10") while its neighbour stays, a hit
# shows the desk's HP bar, and the door leads to a classroom titled "教室2"
# instead of "教室1".
# Skipped (77) without Xvfb or ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
# The share of pixels that are not (nearly) black, 0 ... 100.
lit() { convert "$1" -colorspace Gray -threshold 8% -format "%[fx:int(mean*100)]" info:; }
# at-least MIN A B WHAT / at-most MAX A B WHAT: how many pixels of two crops differ.
at_least() {
  local d; d=$(differing "$2" "$3")
  [ "${d%.*}" -gt "$1" ] || fail "$4 ($d pixels differ)"
}
at_most() {
  local d; d=$(differing "$2" "$3")
  [ "${d%.*}" -lt "$1" ] || fail "$4 ($d pixels differ)"
}

enter='{"cmd":"tap","path":"Canvas/MainMenuPanel/Modes/schoolZoneEnter"}'
# The dog stands west of desk 26 (centre 25, 13.5), which is 2.5 units east of it.
place='{"cmd":"game","op":"PlacePlayer","x":22.5,"y":13.5}'
tap='{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"press"}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"drag","x":1,"y":0}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"release"}
{"cmd":"gameSeconds","s":0.3}'
ready='{"cmd":"gameSeconds","s":2.5}'
# The goal hint over the middle of the screen stays until it is tapped.
hint='{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}'

shot standing '{"cmd":"frames","n":2}' "$enter" "$ready" "$place" "$hint" '{"cmd":"gameSeconds","s":0.3}' \
  '{"cmd":"assert","what":"schoolObjects","at":"/课桌26/HP","equals":1000}'
shot hit '{"cmd":"frames","n":2}' "$enter" "$ready" "$place" "$hint" "$tap" \
  '{"cmd":"assert","what":"schoolObjects","at":"/课桌26/HP","equals":888}'
nine=$(for i in 1 2 3 4 5 6 7 8 9; do echo "$tap"; done)
# Taken 0.3 s after the ninth shot broke the desk, while its "+10" rises.
shot broken '{"cmd":"frames","n":2}' "$enter" "$ready" "$place" "$hint" "$nine" \
  '{"cmd":"assert","what":"field","name":"sliverCoinNum","equals":10}'
shot next '{"cmd":"frames","n":2}' "$enter" "$ready" '{"cmd":"game","op":"PlacePlayer","x":32.5,"y":3.5}' \
  '{"cmd":"frames","n":1}' '{"cmd":"tap","path":"Canvas/ControllerPanel/getBtn"}' "$ready" \
  '{"cmd":"assert","what":"level","at":"/map","equals":"SchoolMap2"}'

# The window is 1280 x 720 and the camera follows the dog, 55 px a unit,
# keeping it in the middle of the part the HUD leaves free: (633, 270), not
# the window's centre. The crops of the world are placed from there.
dx=633 dy=270
at() { echo "$1+$(($dx + $2))+$(($dy + $3))"; }  # at SIZE DX DY
crop "$tmp/standing.png" "$(at 100x36 100 -18)" "$tmp/desk-standing.png"   # desk 26
crop "$tmp/broken.png" "$(at 100x36 100 -18)" "$tmp/desk-broken.png"
crop "$tmp/standing.png" "$(at 100x36 -200 -18)" "$tmp/left-standing.png"   # desk 24, which nobody shot
crop "$tmp/broken.png" "$(at 100x36 -200 -18)" "$tmp/left-broken.png"
[ "$(lit "$tmp/desk-standing.png")" -gt 50 ] || fail "desk 26 is not drawn ($(lit "$tmp/desk-standing.png") % lit)"
at_least 2000 "$tmp/desk-standing.png" "$tmp/desk-broken.png" "desk 26 is still drawn after it broke"
at_most 50 "$tmp/left-standing.png" "$tmp/left-broken.png" "desk 24 changed although nobody shot it"
# Where the desk stood the floor shows, as it does in the aisle beside it
# (below the pop-up; the floor is a gentle gradient: a little tolerance).
crop "$tmp/broken.png" "$(at 100x16 100 10)" "$tmp/floor-broken.png"
crop "$tmp/broken.png" "$(at 100x16 100 -80)" "$tmp/aisle-broken.png"
d=$(compare -fuzz 5% -metric AE "$tmp/floor-broken.png" "$tmp/aisle-broken.png" null: 2>&1 | cut -d' ' -f1)
[ "${d%.*}" -lt 100 ] || fail "the place of desk 26 does not look like the floor ($d pixels differ)"
[ "$(lit "$tmp/aisle-broken.png")" -gt 50 ] || fail "no floor is drawn ($(lit "$tmp/aisle-broken.png") % lit)"
# Its silver coins pop up there in white, over a floor that has no white.
bright() { convert "$1" -colorspace Gray -threshold 85% -format "%[fx:int(mean*1000)]" info:; }
crop "$tmp/broken.png" "$(at 90x40 105 -38)" "$tmp/pop.png"
crop "$tmp/broken.png" "$(at 90x40 105 -98)" "$tmp/nopop.png"
[ "$(bright "$tmp/pop.png")" -gt 15 ] || fail "no \"+10\" over the broken desk ($(bright "$tmp/pop.png") per mille white)"
[ "$(bright "$tmp/nopop.png")" -lt 3 ] || fail "the floor itself is white ($(bright "$tmp/nopop.png") per mille)"

# The HP bar hangs over the desk for three seconds after a hit, and not before.
crop "$tmp/standing.png" "$(at 130x14 85 -58)" "$tmp/bar-standing.png"
crop "$tmp/hit.png" "$(at 130x14 85 -58)" "$tmp/bar-hit.png"
at_least 300 "$tmp/bar-standing.png" "$tmp/bar-hit.png" "the HP bar does not show after a hit"

# The title in white over the floor: the same "教室", another number. Compared
# at a quarter of the size, so that a shift of a pixel when the centred title
# changes width does not count.
white() { convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% "$3"; }
coarse() {
  convert "$1" -scale 25% "$tmp/coarse-a.png" && convert "$2" -scale 25% "$tmp/coarse-b.png"
  compare -fuzz 30% -metric AE "$tmp/coarse-a.png" "$tmp/coarse-b.png" null: 2>&1 | cut -d' ' -f1
}
white "$tmp/standing.png" 62x50+599+20 "$tmp/word1.png"
white "$tmp/next.png" 62x50+599+20 "$tmp/word2.png"
white "$tmp/standing.png" 26x50+662+20 "$tmp/digit1.png"
white "$tmp/next.png" 26x50+662+20 "$tmp/digit2.png"
[ "$(lit "$tmp/word1.png")" -gt 5 ] || fail "no classroom title is drawn"
d=$(coarse "$tmp/word1.png" "$tmp/word2.png")
[ "${d%.*}" -le 3 ] || fail "the next classroom's title does not begin with the same word ($d cells differ)"
d=$(coarse "$tmp/digit1.png" "$tmp/digit2.png")
[ "${d%.*}" -ge 6 ] || fail "the title's number did not change in the next classroom ($d cells differ)"
echo "screenshot_school: ok"
