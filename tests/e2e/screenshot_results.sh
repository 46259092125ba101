#!/usr/bin/env bash
# The result panels in a real window under a virtual X server. A DarkZone win by
# extraction shows the gold "作战成功" and a reward track whose first sixth fills
# when the point comes; a death declined at the revive offer shows the red
# "挑战结束", with no goal hint of the level left over it. Skipped (77) without
# Xvfb or ImageMagick.
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
# The share (0 ... 100) of pixels for which the colour test holds.
share() { convert "$1" -fx "$2 ? 1 : 0" -format "%[fx:int(mean*100)]" info:; }

start='{"cmd":"seed","value":29}
{"cmd":"frames","n":2}
{"cmd":"game","op":"InsLevel","map":"OldZone","mode":"DarkZone"}
{"cmd":"gameSeconds","s":2.6}
{"cmd":"assert","what":"panel","equals":"ControllerPanel"}'
# The goal hint stays until it is tapped; the lost shot leaves it, to see it give way.
tapHint='{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}'
# OldZone's LeavePoint3 covers x 28-32, y 1-4.
extract='{"cmd":"game","op":"PlacePlayer","x":29.5,"y":3}
{"cmd":"gameSeconds","s":5.0}
{"cmd":"assert","what":"panel","equals":"GameClearPanel"}'

shot opened "$start" "$tapHint" "$extract" \
  '{"cmd":"assert","what":"text","path":"Canvas/GameClearPanel/Track/progNumText","equals":"0/6"}'
shot won "$start" "$tapHint" "$extract" '{"cmd":"seconds","s":0.5}' \
  '{"cmd":"assert","what":"text","path":"Canvas/GameClearPanel/Track/progNumText","equals":"1/6"}'
shot lost "$start" '{"cmd":"game","op":"HitPlayer","damage":100000}' '{"cmd":"frames","n":1}' \
  '{"cmd":"tap","path":"Canvas/ControllerPanel/ctrlHintPanel/Box/closeBtn"}' '{"cmd":"frames","n":3}' \
  '{"cmd":"assert","what":"panel","equals":"GameOverPanel"}'

# The window is 1280 x 720: two thirds of the 1920 x 1080 canvas.
crop "$tmp/won.png" 480x80+400+60 "$tmp/title-won.png"
crop "$tmp/lost.png" 480x80+400+60 "$tmp/title-lost.png"
gold=$(share "$tmp/title-won.png" "r>0.8 && g>0.6 && b<0.45")
[ "$gold" -gt 8 ] || fail "the clear panel's title is not drawn in gold ($gold % of its box)"
red=$(share "$tmp/title-lost.png" "r>0.8 && g<0.55 && b<0.5")
[ "$red" -gt 8 ] || fail "the over panel's title is not drawn in red ($red % of its box)"
d=$(differing "$tmp/title-won.png" "$tmp/title-lost.png")
[ "${d%.*}" -gt 2000 ] || fail "the two titles look alike ($d pixels differ)"

# The first sixth of the track, empty at 0/6 and filled at 1/6.
crop "$tmp/opened.png" 70x16+366+252 "$tmp/track0.png"
crop "$tmp/won.png" 70x16+366+252 "$tmp/track1.png"
d=$(differing "$tmp/track0.png" "$tmp/track1.png")
[ "${d%.*}" -gt 600 ] || fail "the reward track did not fill its first sixth ($d pixels differ)"
crop "$tmp/won.png" 70x16+700+252 "$tmp/rest0.png"
crop "$tmp/opened.png" 70x16+700+252 "$tmp/rest1.png"
d=$(differing "$tmp/rest0.png" "$tmp/rest1.png")
[ "${d%.*}" -lt 50 ] || fail "the track filled beyond its first sixth ($d pixels differ)"

# The level's goal hint (a green box above the dog) belongs to the battle screen.
crop "$tmp/lost.png" 300x150+490+110 "$tmp/middle-lost.png"
green=$(share "$tmp/middle-lost.png" "g>r+0.2 && g>b")
[ "$green" -lt 2 ] || fail "the goal hint is still drawn over the over panel ($green % green)"
echo "screenshot_results: ok"
