#!/usr/bin/env bash
# An extraction point's countdown in a real window under a virtual X server: the
# display above OldZone's LeavePoint3 changes as the dog waits inside (its bar
# fills, its seconds count down), and after stepping out and back in it shows
# the same as on the first entry, because leaving starts the count again.
# The rest of the screen (the move stick) stays the same. Skipped (77) without
# Xvfb or ImageMagick (see shots.sh).
set -u
game="$1"
source "$(dirname "$0")/shots.sh"

compare_region() {  # compare_region A B REGION: pixels that differ between the crops
  crop "$tmp/$1.png" "$3" "$tmp/$1-r.png"
  crop "$tmp/$2.png" "$3" "$tmp/$2-r.png"
  local d; d=$(differing "$tmp/$1-r.png" "$tmp/$2-r.png")
  echo "${d%.*}"
}

start='{"cmd":"seed","value":13}
{"cmd":"frames","n":2}
{"cmd":"game","op":"InsLevel","map":"OldZone","mode":"DarkZone"}
{"cmd":"gameSeconds","s":2.5}
{"cmd":"tap","path":"Canvas/LevelHintPanel/Box"}
{"cmd":"game","op":"PlacePlayer","x":29.5,"y":8}
{"cmd":"frames","n":1}'
walk() {  # walk Y: the move stick held straight up (1) or down (-1) for 0.9 s
  printf '%s\n' '{"cmd":"stick","path":"Canvas/ControllerPanel/moveJoy","action":"press"}' \
    "{\"cmd\":\"stick\",\"path\":\"Canvas/ControllerPanel/moveJoy\",\"action\":\"drag\",\"x\":0,\"y\":$1}" \
    '{"cmd":"gameSeconds","s":0.9}' '{"cmd":"stick","path":"Canvas/ControllerPanel/moveJoy","action":"release"}'
}
shot early "$start" "$(walk -1)" '{"cmd":"gameSeconds","s":1.2}' \
  '{"cmd":"assert","what":"level","at":"/countdownText","equals":"撤离倒计时:4s"}'
shot late "$start" "$(walk -1)" '{"cmd":"gameSeconds","s":2.6}' \
  '{"cmd":"assert","what":"level","at":"/countdownText","equals":"撤离倒计时:3s"}'
shot again "$start" "$(walk -1)" '{"cmd":"gameSeconds","s":2}' "$(walk 1)" "$(walk -1)" '{"cmd":"gameSeconds","s":1.2}' \
  '{"cmd":"assert","what":"level","at":"/countdownText","equals":"撤离倒计时:4s"}'

# The display sits just above the dog, which the camera keeps above the
# screen's middle (in the part the HUD leaves free, an eighth of the height up).
size=$(identify -format "%w %h" "$tmp/early.png")
w=${size% *}; h=${size#* }
display="$((w * 30 / 100))x$((h * 12 / 100))+$((w * 35 / 100))+$((h * 20 / 100))"
stick="$((w * 20 / 100))x$((h * 30 / 100))+$((w * 5 / 100))+$((h * 58 / 100))"

[ "$(compare_region early late "$display")" -gt 200 ] || fail "the countdown display does not change while waiting"
[ "$(compare_region early again "$display")" -lt 50 ] || fail "after stepping out and in the display does not start again"
[ "$(compare_region early late "$stick")" -lt 50 ] || fail "the move stick changed"
echo "ok"
