#!/usr/bin/env bash
# Kills the headless game with SIGKILL N times, and checks the saved progress after
# every kill. Odd rounds kill it during start-up: at a random moment within the time a
# set-up run of the game takes on this machine, at most 300 ms. Even rounds kill it up
# to 500 ms after that, while it saves over and over. The counts:
#   corrupt       the store fails SQLite's integrity check, or cannot be read
#   mixed         its keys come from different save points
#   lost          it holds less than the game had reported saved (or more than it tried)
#   failed starts the game does not start on it with the values the store holds
# Usage: tools/kill-campaign.sh N [SEED]. It builds nothing: build/app/pawstrike (or the
# game PAWSTRIKE_GAME names) must exist. Exit 1 when any count is not zero; the failing
# rounds' files are kept.
#
# Every save point k carries its number in each part one SaveData writes: coins = k,
# silver coins = k, 7.62 stock = 100 + k, the main weapon's durability = k (in BPData),
# and ten items moved one per save between backpack and warehouse, so that the
# warehouse holds w(k) of them (0 … 10 and back) and the backpack the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

game=${PAWSTRIKE_GAME:-build/app/pawstrike}
rounds=${1:-}
seed=${2:-$RANDOM}
if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/kill-campaign.sh N [SEED]   (N kills, a whole number above 0)" >&2
  exit 2
fi
[[ -x $game ]] || { echo "kill-campaign: $game is missing; build it first (cmake --build build -j4)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "kill-campaign: the sqlite3 command is missing (tools/install-deps.sh installs it)" >&2; exit 2; }

readonly kItems=10 kStock=100
readonly kSavesPerRun=8000        # more than a run can make before its kill
readonly kLinesPerSave=6
readonly kMostStartupMs=300       # start-up kills land within the start-up time measured, at most this
readonly kSaveSpanMs=500          # save kills land up to this long after start-up
RANDOM=$seed
work=$(mktemp -d "${TMPDIR:-/tmp}/pawstrike-kills-XXXXXX")
data=$work/data
started=$SECONDS

# Items in the warehouse after save k: up from 0 to 10 and down again.
warehouse_at() {
  local m=$(($1 % (2 * kItems)))
  echo $((m <= kItems ? m : 2 * kItems - m))
}

# A run's script: the first frame loads the progress, then save points k0+1, k0+2 … of
# six lines each, so that the reply to line L means (L - 1) / 6 saves are complete.
write_save_script() {
  local k0=$1
  awk -v k0="$k0" -v n="$kSavesPerRun" -v items="$kItems" 'BEGIN {
    print "{\"cmd\":\"frames\",\"n\":1}"
    for (k = k0 + 1; k <= k0 + n; k++) {
      print "{\"cmd\":\"game\",\"op\":\"ChangeCoin\",\"value\":1}"
      print "{\"cmd\":\"game\",\"op\":\"ChangeSliverCoin\",\"value\":1}"
      print "{\"cmd\":\"game\",\"op\":\"ChangeBulletNum\",\"value\":1,\"bulletType\":3}"
      print "{\"cmd\":\"game\",\"op\":\"SetDurability\",\"slot\":\"主武器\",\"value\":" k "}"
      if ((k - 1) % (2 * items) < items) print "{\"cmd\":\"moveItem\",\"from\":\"背包\",\"to\":\"仓库\"}"
      else print "{\"cmd\":\"moveItem\",\"from\":\"仓库\",\"to\":\"背包\"}"
      print "{\"cmd\":\"game\",\"op\":\"SaveData\"}"
    }
  }' >"$work/saves.jsonl"
}

now_ms() { date +%s%3N; }

# Save point 0 on a fresh data folder: the starting kit, ten items in the backpack.
# The run's length, start-up and all, is the start-up time kills aim at.
set_up() {
  rm -rf "$data"
  {
    echo '{"cmd":"frames","n":1}'
    for ((i = 0; i < kItems; i++)); do echo '{"cmd":"game","op":"AddToBackpack","index":2101}'; done
    echo '{"cmd":"game","op":"SetDurability","slot":"主武器","value":0}'
    echo '{"cmd":"game","op":"SaveData"}'
  } >"$work/setup.jsonl"
  local begun
  begun=$(now_ms)
  "$game" --headless --data-dir "$data" --script "$work/setup.jsonl" >/dev/null 2>"$work/setup.err" ||
    { echo "kill-campaign: the set-up run failed:" >&2; cat "$work/setup.err" >&2; exit 1; }
  startup_ms=$(($(now_ms) - begun))
  ((startup_ms <= kMostStartupMs)) || startup_ms=$kMostStartupMs
}

# The save point a store holds, as "coins|silver|stock|durability|backpack|warehouse", read
# from a copy: the original stays as the kill left it for the game to recover.
read_store() {
  rm -rf "$work/copy" && mkdir "$work/copy"
  cp "$data"/prefs.sqlite* "$work/copy/"
  local db=$work/copy/prefs.sqlite verdict
  verdict=$(sqlite3 "$db" "PRAGMA integrity_check" 2>&1) || verdict="unreadable: $verdict"
  if [[ $verdict != ok ]]; then
    echo "corrupt $verdict"
    return
  fi
  sqlite3 "$db" "SELECT
      (SELECT value FROM prefs WHERE key = 'coinNum') || '|' ||
      (SELECT value FROM prefs WHERE key = 'sliverCoinNum') || '|' ||
      (SELECT value FROM prefs WHERE key = 'ARBulletNum') || '|' ||
      (SELECT json_extract(value, '\$[0].durability') FROM prefs WHERE key = 'BPData') || '|' ||
      (SELECT json_array_length(value) - 5 FROM prefs WHERE key = 'BPData') || '|' ||
      (SELECT json_array_length(value) FROM prefs WHERE key = 'WHData')" 2>&1
}

# Whether the game starts on save point k and shows it.
starts_on() {
  local k=$1 w
  w=$(warehouse_at "$k")
  cat >"$work/start.jsonl" <<EOF
{"cmd":"frames","n":1}
{"cmd":"assert","what":"field","name":"coinNum","equals":$k}
{"cmd":"assert","what":"field","name":"sliverCoinNum","equals":$k}
{"cmd":"assert","what":"field","name":"ARBulletNum","equals":$((kStock + k))}
{"cmd":"assert","what":"field","name":"wareHourseItems","count":true,"equals":$w}
{"cmd":"assert","what":"field","name":"backpackItems","count":true,"equals":$((kItems - w))}
EOF
  "$game" --headless --data-dir "$data" --script "$work/start.jsonl" >"$work/start.out" 2>&1
}

corrupt=0 mixed=0 lost=0 failed=0 early=0 unkilled=0
fault() {
  echo "kill-campaign: round $round: $*" >&2
  cp -r "$data" "$work/round-$round"
}

echo "kill-campaign: $rounds kills, seed $seed, in $work"
set_up
k0=0
for ((round = 1; round <= rounds; round++)); do
  write_save_script "$k0"
  if ((round % 2)); then delay=$((RANDOM % (startup_ms + 1))); else delay=$((startup_ms + RANDOM % (kSaveSpanMs + 1))); fi
  "$game" --headless --data-dir "$data" --script "$work/saves.jsonl" >"$work/run.out" 2>"$work/run.err" &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  if ! kill -KILL "$pid" 2>/dev/null; then ((++unkilled)); fi
  wait "$pid" 2>/dev/null || true

  last=$(grep '"ok":true' "$work/run.out" | tail -n 1 | grep -o '"line":[0-9]*' | cut -d: -f2 || true)
  [[ -n $last ]] || ((++early))
  done_saves=$(((${last:-1} - 1) / kLinesPerSave))
  state=$(read_store)
  if [[ $state == corrupt* ]]; then
    ((++corrupt)); fault "$state"
    set_up; k0=0
    continue
  fi
  IFS='|' read -r coins silver stock durability backpack warehouse <<<"$state"
  k=${coins:-none}
  w=$(warehouse_at "${coins:-0}")
  if [[ $k == none || $silver != "$k" || $stock != $((kStock + k)) || $durability != "$k" || $warehouse != "$w" ||
        $backpack != $((kItems - w)) ]]; then
    ((++mixed)); fault "mixed save point: coins|silver|stock|durability|backpack|warehouse = $state"
    set_up; k0=0
    continue
  fi
  reported=$((k0 + done_saves))
  # The save in flight when the kill came may have landed before the game could say so.
  if ((k < reported || k > reported + 1)); then
    ((++lost)); fault "holds save point $k; the game had reported $reported"
  fi
  if ! starts_on "$k"; then
    ((++failed)); fault "the game does not start on save point $k: $(tail -n 2 "$work/start.out")"
  fi
  k0=$k
done

elapsed=$((SECONDS - started))
echo "kill-campaign: $rounds kills ($(((rounds + 1) / 2)) in the first $startup_ms ms, $early of them before the game's" \
  "first reply; $((rounds / 2)) during saves), $corrupt corrupt, $mixed mixed, $lost lost, $failed failed starts;" \
  "last save point $k0, $((elapsed / 60))m$((elapsed % 60))s"
((unkilled == 0)) || echo "kill-campaign: $unkilled runs had ended before their kill" >&2
if ((corrupt + mixed + lost + failed > 0)); then
  echo "kill-campaign: the failing rounds' data folders are kept in $work" >&2
  exit 1
fi
rm -rf "$work"
