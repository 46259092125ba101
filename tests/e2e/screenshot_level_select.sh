#!/usr/bin/env bash
# The level selection in a real window under a virtual X server: the map list
# draws its Chinese names, the chosen map's button is marked and its picture
# shown, and choosing another map and Hard moves both marks. Skipped (77)
# without Xvfb or ImageMagick.
set -u
game="$1"
source "$(dirname "$0")/shots.sh"
# at-least MIN A B WHAT: the two crops differ in more than MIN pixels.
at_least() {
  local d; d=$(differing "$2" "$3")
  [ "${d%.*}" -gt "$1" ] || fail "$4 ($d pixels differ)"
}

panel=Canvas/DarkLevelChoosePanel
open='{"cmd":"tap","path":"Canvas/MainMenuPanel/Modes/DogZoneChoose"}'
shot first '{"cmd":"frames","n":5}' "$open" '{"cmd":"frames","n":3}' \
  '{"cmd":"assert","what":"levelChoice","equals":{"map":"Frontier","diff":"Normal"}}'
shot desert '{"cmd":"frames","n":5}' "$open" \
  "{\"cmd\":\"tap\",\"path\":\"$panel/levelScroll/Content/Column2/Desert\"}" \
  "{\"cmd\":\"tap\",\"path\":\"$panel/MapInfo/Diff/hardModeBtn\"}" '{"cmd":"frames","n":3}' \
  '{"cmd":"assert","what":"levelChoice","equals":{"map":"Desert","diff":"Hard"}}'

# The window is 1280 x 720: two thirds of the 1920 x 1080 canvas.
regions="frontier=230x56+92+152 desert=230x56+358+392 old=120x40+190+318 fog=120x40+455+318
         picture=400x220+775+125 diff=360x50+792+470"
for r in $regions; do
  crop "$tmp/first.png" "${r#*=}" "$tmp/first-${r%%=*}.png"
  crop "$tmp/desert.png" "${r#*=}" "$tmp/desert-${r%%=*}.png"
done

# Two unchosen buttons side by side: only their names (and map pictures) differ.
at_least 150 "$tmp/first-old.png" "$tmp/first-fog.png" "the names 旧封锁区 and 迷雾荒岛 look alike: Chinese is not drawn"
# Same name and picture, another background: the mark moved from Frontier to Desert.
at_least 2000 "$tmp/first-frontier.png" "$tmp/desert-frontier.png" "Frontier's button looks the same chosen and not"
at_least 2000 "$tmp/first-desert.png" "$tmp/desert-desert.png" "Desert's button looks the same chosen and not"
at_least 5000 "$tmp/first-picture.png" "$tmp/desert-picture.png" "the chosen map's picture did not change"
at_least 2000 "$tmp/first-diff.png" "$tmp/desert-diff.png" "the difficulty mark did not move to Hard"
echo "screenshot_level_select: ok"
