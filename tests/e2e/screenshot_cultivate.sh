#!/usr/bin/env bash
# The flying-sword mode in a real window under a virtual X server: the town
# with its titled portals, a match with swords in flight and the cooldown
# badges over their sticks, and the over panel after a death.
# Skipped (77) without Xvfb or ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
# The share of pixels that are not (nearly) black, 0 ... 100.
lit() { convert "$1" -colorspace Gray -threshold 8% -format "%[fx:int(mean*100)]" info:; }

enter='{"cmd":"tap","path":"Canvas/MainMenuPanel/Modes/cultivateZoneEnter"}'
ready='{"cmd":"gameSeconds","s":2.6}'
easy='{"cmd":"remember","as":"p","what":"portals","at":"/CultivateSingleEasy"}
{"cmd":"game","op":"PlacePlayer","x":{"remembered":"p","at":"/x"},"y":{"remembered":"p","at":"/y"}}
{"cmd":"frames","n":2}
{"cmd":"tap","path":"Canvas/CultivateCtrlPanel/getBtn"}'
stick() { echo "{\"cmd\":\"stick\",\"path\":\"Canvas/CultivateCtrlPanel/$1\",\"action\":\"$2\"$3}"; }
# Spread and sniper swords fired, the burst still flying when the picture is taken.
swords="$(stick SG_ShotJoy press '')
$(stick SG_ShotJoy drag ',"x":1,"y":0')
$(stick SG_ShotJoy release '')
$(stick RF_ShotJoy press '')
$(stick RF_ShotJoy drag ',"x":0,"y":1')
$(stick RF_ShotJoy release '')
$(stick MG_ShotJoy press '')
$(stick MG_ShotJoy drag ',"x":-1,"y":0.3')
{\"cmd\":\"gameSeconds\",\"s\":0.6}"

# In the town the dog stands in the portal to the easy match, whose title floats over it.
shot town '{"cmd":"frames","n":2}' "$enter" "$ready" "$(echo "$easy" | head -3)" '{"cmd":"gameSeconds","s":0.5}' \
  '{"cmd":"assert","what":"level","at":"/map","equals":"CultivateMainMap"}'
shot match '{"cmd":"frames","n":2}' "$enter" "$ready" "$easy" "$ready" '{"cmd":"gameSeconds","s":3.2}' "$swords" \
  '{"cmd":"assert","what":"pool","at":"/技能飞剑/inUse","atLeast":3}' \
  '{"cmd":"assert","what":"visible","path":"Canvas/CultivateCtrlPanel/SG_ShotJoy/CDBadge","equals":true}'
shot over '{"cmd":"frames","n":2}' "$enter" "$ready" "$easy" "$ready" '{"cmd":"game","op":"HitPlayer","damage":100000}' \
  '{"cmd":"frames","n":2}' '{"cmd":"assert","what":"panel","equals":"CulGameOverPanel"}'

[ "$(lit "$tmp/town.png")" -gt 20 ] || fail "the town is not drawn"
# The portal's title in white over the dog, who stands in the middle of the part
# the HUD leaves free, at (545, 277) in the window.
bright() { convert "$1" -crop "$2" +repage -colorspace Gray -threshold 85% -format "%[fx:int(mean*1000)]" info:; }
[ "$(bright "$tmp/town.png" 170x40+460+130)" -gt 20 ] || fail "no portal title over the portal"
# The window is 1280 x 720: two thirds of the canvas. The spread stick sits
# 640 canvas units from the right, 170 up: its badge darkens it in the match.
crop "$tmp/town.png" 60x60+823+577 "$tmp/sg-free.png"
crop "$tmp/match.png" 60x60+823+577 "$tmp/sg-cooling.png"
d=$(differing "$tmp/sg-free.png" "$tmp/sg-cooling.png")
[ "${d%.*}" -gt 500 ] || fail "no cooldown badge over the spread stick ($d pixels differ)"
d=$(differing "$tmp/town.png" "$tmp/over.png")
[ "${d%.*}" -gt 100000 ] || fail "the over panel does not show ($d pixels differ)"
[ -n "${SHOTS_KEEP:-}" ] && cp "$tmp"/town.png "$tmp"/match.png "$tmp"/over.png "$SHOTS_KEEP"/
echo "screenshot_cultivate: ok"
