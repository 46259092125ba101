#!/usr/bin/env bash
# The warehouse screen and a gun's details in a real window under a virtual X
# server. The warehouse column must draw its entries (it differs from an empty
# warehouse), two guns' details must differ in their Chinese titles and in the
# damage bar (a sniper rifle hits twice as hard as the starting rifle), and the
# details must cover the screen they open over. Skipped (77) without Xvfb or
# ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"

expect_differ() {  # expect_differ A B REGION MIN WHAT
  crop "$tmp/$1.png" "$3" "$tmp/$1-r.png"
  crop "$tmp/$2.png" "$3" "$tmp/$2-r.png"
  local d; d=$(differing "$tmp/$1-r.png" "$tmp/$2-r.png")
  [ "${d%.*}" -gt "$4" ] || fail "$5 ($d pixels differ)"
}

open='{"cmd":"tap","path":"Canvas/MainMenuPanel/Bottom/wareHourseBtn"}'
stock() { for i in "$@"; do printf '{"cmd":"game","op":"AddToWarehouse","index":%s}\n' "$i"; done; }
details() { printf '{"cmd":"tap","path":"Canvas/BackPackPanel/wareHourseObj/WareView/Content/Item%s"}' "$1"; }
shown='{"cmd":"assert","what":"visible","path":"Canvas/BackPackPanel/ItemShowPanel","equals":true}'

shot empty '{"cmd":"frames","n":3}' "$open" '{"cmd":"frames","n":3}'
mapfile -t items < <(stock 101 401 1101 1201 1301 1401 2101 2102 601 301)
shot full '{"cmd":"frames","n":3}' "${items[@]}" "$open" '{"cmd":"frames","n":3}'
shot rifle '{"cmd":"frames","n":3}' "${items[@]}" "$open" "$(details 101)" "$shown" '{"cmd":"frames","n":3}'
shot sniper '{"cmd":"frames","n":3}' "${items[@]}" "$open" "$(details 401)" "$shown" '{"cmd":"frames","n":3}'

# The window is 1280 x 720: two thirds of the 1920 x 1080 canvas.
expect_differ empty full 600x400+660+150 5000 "the warehouse column draws no entries"
expect_differ rifle sniper 533x47+373+90 150 "the two guns' titles look alike: Chinese is not drawn"
expect_differ rifle sniper 346x20+547+383 300 "the damage bar is the same for damage 4 and 8"
expect_differ full rifle 700x500+290+110 20000 "the item details do not show over the warehouse"
echo "screenshot_backpack: ok"
