#!/usr/bin/env bash
# The main menu in a real window under a virtual X server. Chinese must be drawn
# as Chinese: the captions of two buttons on the same picture must differ (a font
# without the glyphs draws the same empty boxes for both), and the coin text must
# change when a granted advert adds coins. Skipped (77) without Xvfb or ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"

shot menu '{"cmd":"frames","n":10}' '{"cmd":"assert","what":"panel","equals":"MainMenuPanel"}'
shot rich '{"cmd":"frames","n":5}' '{"cmd":"advert","grant":true}' \
  '{"cmd":"tap","path":"Canvas/MainMenuPanel/CoinBar/addCoinBtn"}' '{"cmd":"frames","n":5}' \
  '{"cmd":"assert","what":"text","path":"Canvas/MainMenuPanel/CoinBar/coinText","equals":"10000"}'

# The window is 1280 x 720: two thirds of the 1920 x 1080 canvas.
crop "$tmp/menu.png" 106x46+347+624 "$tmp/skin.png"    # 皮肤
crop "$tmp/menu.png" 106x46+587+624 "$tmp/market.png"  # 商城
crop "$tmp/menu.png" 106x46+827+624 "$tmp/ware.png"    # 仓库
for pair in "skin market" "market ware" "skin ware"; do
  set -- $pair
  d=$(differing "$tmp/$1.png" "$tmp/$2.png")
  [ "${d%.*}" -gt 150 ] || fail "the captions $1 and $2 look alike ($d pixels differ): Chinese is not drawn"
done

crop "$tmp/menu.png" 174x53+93+20 "$tmp/coins0.png"
crop "$tmp/rich.png" 174x53+93+20 "$tmp/coins1.png"
d=$(differing "$tmp/coins0.png" "$tmp/coins1.png")
[ "${d%.*}" -gt 100 ] || fail "the coin text did not change after the advert ($d pixels differ)"
echo "screenshot_main_menu: ok"
