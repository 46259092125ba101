#!/usr/bin/env bash
# A rogue run in a real window under a virtual X server: the first wave with its
# two teammates round the dog, and the buff cards after it with the middle one
# chosen for free and the other two under their advert locks. Skipped (77)
# without Xvfb or ImageMagick.
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
mean() { convert "$1" -colorspace Gray -format "%[fx:int(mean*100)]" info:; }

start='{"cmd":"seed","value":31}
{"cmd":"frames","n":2}
{"cmd":"tap","path":"Canvas/MainMenuPanel/Modes/rougeZoneEnter"}
{"cmd":"until","what":"panel","equals":"ControllerPanel","within":5}
{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}'

shot wave "$start" '{"cmd":"frames","n":20}' '{"cmd":"assert","what":"teammates","count":true,"equals":2}'
shot cards "$start" '{"cmd":"game","op":"PlacePlayer","x":52,"y":4}' \
  '{"cmd":"until","what":"panel","equals":"RougeRewardPanel","within":7}' \
  '{"cmd":"tap","path":"Canvas/RougeRewardPanel/Cards/midCard/clickBtn"}' '{"cmd":"frames","n":2}'
[ -n "${PAWSTRIKE_KEEP_SHOTS:-}" ] && cp "$tmp"/wave.png "$tmp"/cards.png "$PAWSTRIKE_KEEP_SHOTS"/

# The window is 1280 x 720: two thirds of the canvas. The cards' middles sit
# at x 280, 640 and 1000; below their names their plain faces show, dark under
# the locks of the two side cards.
crop "$tmp/cards.png" 200x30+180+520 "$tmp/left.png"
crop "$tmp/cards.png" 200x30+540+520 "$tmp/mid.png"
crop "$tmp/cards.png" 200x30+900+520 "$tmp/right.png"
left=$(mean "$tmp/left.png"); mid=$(mean "$tmp/mid.png"); right=$(mean "$tmp/right.png")
[ "$left" -lt $((mid - 15)) ] || fail "the left card is not under a lock (brightness $left against $mid)"
[ "$right" -lt $((mid - 15)) ] || fail "the right card is not under a lock (brightness $right against $mid)"
# The wave: the dog and its teammates stand in the middle of the picture, on a dim floor.
crop "$tmp/wave.png" 400x300+440+210 "$tmp/squad.png"
crop "$tmp/wave.png" 200x150+0+0 "$tmp/corner.png"
[ "$(mean "$tmp/squad.png")" -gt "$(mean "$tmp/corner.png")" ] || fail "nothing stands round the dog"
