#!/usr/bin/env bash
# The card game in a real window under a virtual X server: the opening story,
# the row of cards, a half-scratched card of each kind (the cover drawn where
# it is left, the face where it was rubbed away) and both result panels.
# Skipped (77) without Xvfb or ImageMagick.
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
share() { convert "$1" -fx "$2 ? 1 : 0" -format "%[fx:int(mean*100)]" info:; }

G=Canvas/CardGamePanel
S=$G/ScratchPanel
enter='{"cmd":"frames","n":2}
{"cmd":"tap","path":"Canvas/MainMenuPanel/Modes/scratchCardEnter"}
{"cmd":"until","what":"panel","equals":"CardGamePanel","within":10}
{"cmd":"until","what":"visible","path":"Canvas/OverFade","equals":false,"within":2}'
# Rubs the top part of the cover, row by row.
half='{"cmd":"drag","path":"'$S'/cardInsT/#0/Play/overImage","points":[[0.01,0.96],[0.99,0.96],[0.99,0.87],[0.01,0.87],[0.01,0.78],[0.99,0.78],[0.99,0.69],[0.01,0.69],[0.01,0.60],[0.99,0.60]],"step":60}'

shot story '{"cmd":"frames","n":2}' '{"cmd":"tap","path":"Canvas/MainMenuPanel/Modes/scratchCardEnter"}' \
  '{"cmd":"seconds","s":0.7}' '{"cmd":"assert","what":"panel","equals":"AnimPanel"}'
shot row "$enter" '{"cmd":"seconds","s":0.5}'
for i in 0 1 2 3 4 5 6; do
  shot "card$i" "$enter" '{"cmd":"game","op":"SetCardMoney","value":100}' \
    '{"cmd":"tap","path":"'$G'/cardList/#'$i'"}' '{"cmd":"seconds","s":0.4}' \
    '{"cmd":"tap","path":"'$S'/buyBtns/buyBtn"}' "$half" \
    '{"cmd":"assert","what":"card","at":"/complete","equals":false}' '{"cmd":"seconds","s":0.6}'
  # The window is 1280 x 720; the cover spans x 80-893, y 233-607 in it.
  crop "$tmp/card$i.png" 760x80+110+250 "$tmp/rubbed$i.png"
  crop "$tmp/card$i.png" 760x80+110+500 "$tmp/covered$i.png"
  d=$(differing "$tmp/rubbed$i.png" "$tmp/covered$i.png")
  [ "${d%.*}" -gt 5000 ] || fail "card $i: the rubbed part looks like the covered part ($d pixels differ)"
done
zig='[[0.01,0.04],[0.99,0.04],[0.99,0.13],[0.01,0.13],[0.01,0.22],[0.99,0.22],[0.99,0.31],[0.01,0.31],[0.01,0.40],[0.99,0.40],[0.99,0.49],[0.01,0.49],[0.01,0.58],[0.99,0.58],[0.99,0.67],[0.01,0.67],[0.01,0.76],[0.99,0.76],[0.99,0.85],[0.01,0.85],[0.01,0.94],[0.99,0.94],[0.99,0.99],[0.01,0.99]]'
shot over "$enter" '{"cmd":"game","op":"SetLuckyBuffNum","value":-1}' '{"cmd":"advert","grant":true}' \
  '{"cmd":"tap","path":"'$G'/Adverts/luckyBuffvideoBtn"}' '{"cmd":"game","op":"SetCardMoney","value":5}' \
  '{"cmd":"tap","path":"'$G'/cardList/#0"}' '{"cmd":"seconds","s":0.4}' '{"cmd":"tap","path":"'$S'/buyBtns/buyBtn"}' \
  '{"cmd":"drag","path":"'$S'/cardInsT/#0/Play/overImage","points":'"$zig"',"step":60}' \
  '{"cmd":"tap","path":"'$S'/exchangeBtns/discardBtn"}' \
  '{"cmd":"until","what":"panel","equals":"CardGameOverPanel","within":3}' '{"cmd":"seconds","s":0.6}'
shot clear "$enter" '{"cmd":"game","op":"SetCardMoney","value":999000}' '{"cmd":"seconds","s":0.6}' \
  '{"cmd":"advert","grant":true}' '{"cmd":"tap","path":"'$G'/Adverts/getMoneyVidedoBtn"}' \
  '{"cmd":"until","what":"panel","equals":"CardGameClearPanel","within":6}' '{"cmd":"seconds","s":0.6}'
# KEEP_SHOTS=DIR keeps the pictures for a look.
[ -n "${KEEP_SHOTS:-}" ] && cp "$tmp"/*.png "$KEEP_SHOTS"/
# The two endings differ, and each shows its title in its own colour.
crop "$tmp/clear.png" 600x100+340+125 "$tmp/title-clear.png"
crop "$tmp/over.png" 600x100+340+125 "$tmp/title-over.png"
gold=$(share "$tmp/title-clear.png" "r>0.8 && g>0.6 && b<0.45")
[ "$gold" -gt 5 ] || fail "the clear panel's title is not drawn in gold ($gold % of its box)"
red=$(share "$tmp/title-over.png" "r>0.8 && g<0.55 && b<0.55")
[ "$red" -gt 5 ] || fail "the over panel's title is not drawn in red ($red % of its box)"
echo "screenshot_card_game: ok"
