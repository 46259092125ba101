#!/usr/bin/env bash
# A DarkZone match on Frontier in a real window under a virtual X server: the
# camera follows the dog (the world slides under it by exactly the distance
# walked, at 60 px a unit in a 1280 x 720 window, while the dog and its HP bar
# stay in the middle of the part of the screen the HUD leaves free, above the
# sticks and the weapon bar, the bar 57 px above it), the keyboard walks it, the fire stick puts a flash and a
# bullet in front of it, a hint shows over it, and standing in an extraction
# point shows its countdown over the point and counts it down; a hit on the dog
# floats its damage over it and reddens the screen's edge. Skipped (77)
# without Xvfb or ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"

# Pixels of two crops that differ by more than a little (filtering of pictures
# at fractions of a pixel is no difference).
unlike() { compare -fuzz 12% -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
at_most() {  # at_most MAX A B WHAT
  local d; d=$(unlike "$2" "$3")
  [ "${d%.*}" -le "$1" ] || fail "$4 ($d pixels differ)"
}
at_least() {  # at_least MIN A B WHAT
  local d; d=$(unlike "$2" "$3")
  [ "${d%.*}" -ge "$1" ] || fail "$4 ($d pixels differ)"
}

start='{"cmd":"seed","value":7}
{"cmd":"frames","n":2}
{"cmd":"game","op":"InsLevel","map":"Frontier","mode":"DarkZone"}
{"cmd":"until","what":"panel","equals":"ControllerPanel","within":30}
{"cmd":"gameSeconds","s":2.6}
{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}'
# Open floor from x 10.5 to 16 around (10, 16); no enemy comes near in these seconds.
place='{"cmd":"game","op":"PlacePlayer","x":10,"y":16}
{"cmd":"gameSeconds","s":0.5}'
walk='{"cmd":"key","key":"d","down":true}
{"cmd":"gameSeconds","s":0.5}
{"cmd":"key","key":"d","down":false}
{"cmd":"frames","n":1}
{"cmd":"assert","what":"player","at":"/x","near":12.5,"tolerance":0.01}'
fire='{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"press"}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"drag","x":1,"y":0}
{"cmd":"gameSeconds","s":0.3}'
# With no rounds left anywhere, R shows the hint "   弹药不足！" over the dog.
empty='{"cmd":"game","op":"ChangeBulletNum","value":-70,"bulletType":3}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"press"}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"drag","x":0,"y":-1}
{"cmd":"gameSeconds","s":6}
{"cmd":"stick","path":"Canvas/ControllerPanel/shotJoy","action":"release"}
{"cmd":"key","key":"r","down":true}
{"cmd":"frames","n":2}
{"cmd":"key","key":"r","down":false}
{"cmd":"assert","what":"player","at":"/hint","equals":"   弹药不足！"}'
# A hit on the dog: its damage floats over it and the screen's edge turns red.
hurt='{"cmd":"game","op":"HitPlayer","damage":10}
{"cmd":"frames","n":3}
{"cmd":"assert","what":"level","at":"/damageNumbers","equals":["304"]}'
# Frontier's LeavePoint3 covers x 53-56, y 18-22; its display hangs at (54.5, 22.75).
extract='{"cmd":"game","op":"PlacePlayer","x":54.5,"y":20}'

# Where the dog is drawn: the free part runs from the sticks' tops (canvas y 480)
# to the top buttons (870) and between the sticks (x 460 to 1440), so its middle
# is canvas (950, 675): (633, 270) in the window, not its centre (640, 360).
dx=633 dy=270
at() { echo "$1+$(($dx + $2))+$(($dy + $3))"; }  # at SIZE DX DY: a crop placed from the dog

shot still "$start" "$place" '{"cmd":"frames","n":31}'
shot walked "$start" "$place" "$walk"
shot firing "$start" "$place" "$fire"
shot hint "$start" "$place" "$empty"
shot hurt "$start" "$place" "$hurt"
shot counting "$start" "$extract" '{"cmd":"gameSeconds","s":1.5}' \
  '{"cmd":"assert","what":"level","at":"/countdownText","equals":"撤离倒计时:4s"}'
shot later "$start" "$extract" '{"cmd":"gameSeconds","s":2.5}' \
  '{"cmd":"assert","what":"level","at":"/countdownText","equals":"撤离倒计时:3s"}'

# Walking 2.5 units right slides the world 150 px left under the dog.
crop "$tmp/still.png" "$(at 200x60 210 -120)" "$tmp/world-before.png"
crop "$tmp/walked.png" "$(at 200x60 60 -120)" "$tmp/world-after.png"
crop "$tmp/still.png" "$(at 200x60 60 -120)" "$tmp/world-unmoved.png"
at_most 600 "$tmp/world-before.png" "$tmp/world-after.png" "the world did not slide by the distance walked"
at_least 2000 "$tmp/world-unmoved.png" "$tmp/world-after.png" "the world did not move under the dog"
# The dog and its HP bar stay where the free part's middle is: its box holds the
# dog's warm fur in both pictures (it walks, so its frames change), a box of
# floor beside it holds none and slides, and the screen's centre, where it stood
# before the HUD was cleared, is floor.
warm() { convert "$1" -fx 'r>g+0.08?1:0' -format '%[fx:int(mean*w*h)]' info:; }  # pixels redder than green
crop "$tmp/still.png" "$(at 40x40 -20 -20)" "$tmp/dog-before.png"
crop "$tmp/walked.png" "$(at 40x40 -20 -20)" "$tmp/dog-after.png"
crop "$tmp/still.png" "$(at 40x40 -220 -20)" "$tmp/floor-before.png"
crop "$tmp/walked.png" "$(at 40x40 -220 -20)" "$tmp/floor-after.png"
crop "$tmp/still.png" 40x40+620+340 "$tmp/centre-before.png"
crop "$tmp/walked.png" 40x40+620+340 "$tmp/centre-after.png"
floor=$(differing "$tmp/floor-before.png" "$tmp/floor-after.png")
[ "${floor%.*}" -gt 800 ] || fail "the floor beside the dog did not move ($floor of 1600 pixels differ)"
for box in dog-before dog-after; do
  fur=$(warm "$tmp/$box.png")
  [ "$fur" -gt 300 ] || fail "the dog is not in the free part's middle ($box: $fur of 1600 pixels look like fur)"
done
for box in floor-before centre-before centre-after; do
  fur=$(warm "$tmp/$box.png")
  [ "$fur" -lt 100 ] || fail "$box should be floor, but $fur of 1600 pixels look like the dog"
done
crop "$tmp/still.png" "$(at 56x6 -28 -60)" "$tmp/bar-before.png"
crop "$tmp/walked.png" "$(at 56x6 -28 -60)" "$tmp/bar-after.png"
at_most 30 "$tmp/bar-before.png" "$tmp/bar-after.png" "no HP bar stays over the dog"

# Firing to the right: a flash at the muzzle and a bullet on its way; behind the dog nothing changes.
crop "$tmp/still.png" "$(at 260x60 30 -30)" "$tmp/ahead-still.png"
crop "$tmp/firing.png" "$(at 260x60 30 -30)" "$tmp/ahead-firing.png"
crop "$tmp/still.png" "$(at 200x60 -260 -30)" "$tmp/behind-still.png"
crop "$tmp/firing.png" "$(at 200x60 -260 -30)" "$tmp/behind-firing.png"
at_least 150 "$tmp/ahead-still.png" "$tmp/ahead-firing.png" "no flash or bullet in front of the dog"
at_most 50 "$tmp/behind-still.png" "$tmp/behind-firing.png" "firing changed the picture behind the dog"

# The hint line hangs over the dog, above its HP bar.
crop "$tmp/still.png" "$(at 200x30 -100 -80)" "$tmp/over-still.png"
crop "$tmp/hint.png" "$(at 200x30 -100 -80)" "$tmp/over-hint.png"
at_least 300 "$tmp/over-still.png" "$tmp/over-hint.png" "no hint is drawn over the dog"

# The countdown over the point: its line changes from 4 s to 3 s, the floor around stays.
crop "$tmp/counting.png" "$(at 240x40 -120 -210)" "$tmp/count4.png"
crop "$tmp/later.png" "$(at 240x40 -120 -210)" "$tmp/count3.png"
crop "$tmp/counting.png" "$(at 200x60 -340 60)" "$tmp/quiet4.png"
crop "$tmp/later.png" "$(at 200x60 -340 60)" "$tmp/quiet3.png"
at_least 40 "$tmp/count4.png" "$tmp/count3.png" "the countdown over the extraction point is not drawn"
at_most 30 "$tmp/quiet4.png" "$tmp/quiet3.png" "the picture around the extraction point changed"
# The hurt: a red band down the left edge (over the floor and the wall) and the number over the HP bar.
crop "$tmp/still.png" 24x200+4+200 "$tmp/edge-still.png"
crop "$tmp/hurt.png" 24x200+4+200 "$tmp/edge-hurt.png"
at_least 3000 "$tmp/edge-still.png" "$tmp/edge-hurt.png" "no red band at the screen's edge after the dog was hit"
crop "$tmp/still.png" "$(at 60x26 -30 -70)" "$tmp/number-still.png"
crop "$tmp/hurt.png" "$(at 60x26 -30 -70)" "$tmp/number-hurt.png"
at_least 100 "$tmp/number-still.png" "$tmp/number-hurt.png" "no damage number over the dog"
echo "screenshot_battle: ok"
