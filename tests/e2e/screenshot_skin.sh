#!/usr/bin/env bash
# The skin panel in a real window under a virtual X server, both views. Chinese
# must be drawn as Chinese: the captions of the owned and not-owned filters sit on
# the same picture and must differ. The weapon view must show another preview
# than the player view, and back must lead to the main menu. Skipped (77) without
# Xvfb or ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"

open='{"cmd":"tap","path":"Canvas/MainMenuPanel/Bottom/skinBtn"}'
shot player '{"cmd":"frames","n":5}' "$open" '{"cmd":"tap","path":"Canvas/SkinPanel/itemList/坤狗"}' \
  '{"cmd":"frames","n":5}' '{"cmd":"assert","what":"visible","path":"Canvas/SkinPanel/Actions/getVideoBtn","equals":true}'
shot weapon '{"cmd":"frames","n":5}' "$open" '{"cmd":"tap","path":"Canvas/SkinPanel/LeftBtns/gunSkinChooseBtn"}' \
  '{"cmd":"tap","path":"Canvas/SkinPanel/gunSkinList/Skin1"}' '{"cmd":"frames","n":5}' \
  '{"cmd":"assert","what":"visible","path":"Canvas/SkinPanel/gunSkinList","equals":true}'
shot back '{"cmd":"frames","n":5}' "$open" '{"cmd":"key","key":"back","down":true}' '{"cmd":"frames","n":2}' \
  '{"cmd":"key","key":"back","down":false}' '{"cmd":"frames","n":3}' '{"cmd":"assert","what":"panel","equals":"MainMenuPanel"}'

# The window is 1280 x 720: two thirds of the 1920 x 1080 canvas.
crop "$tmp/player.png" 120x44+427+105 "$tmp/owned.png"     # 已拥有
crop "$tmp/player.png" 120x44+580+105 "$tmp/notowned.png"  # 未拥有
d=$(differing "$tmp/owned.png" "$tmp/notowned.png")
[ "${d%.*}" -gt 150 ] || fail "the filter captions look alike ($d pixels differ): Chinese is not drawn"

crop "$tmp/player.png" 280x200+870+120 "$tmp/dog.png"
crop "$tmp/weapon.png" 280x200+870+120 "$tmp/gun.png"
d=$(differing "$tmp/dog.png" "$tmp/gun.png")
[ "${d%.*}" -gt 1000 ] || fail "the weapon view shows the player view's preview ($d pixels differ)"

d=$(differing "$tmp/player.png" "$tmp/back.png")
[ "${d%.*}" -gt 10000 ] || fail "back left the skin panel on screen ($d pixels differ)"
echo "screenshot_skin: ok"
