#!/usr/bin/env bash
# Runs driver scripts one after the other on one fresh data folder, as a player
# restarting the game would: run_scripts.sh GAME SCRIPT [SCRIPT...]
set -u
game="$1"; shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in "$@"; do
  echo "== $(basename "$script")"
  "$game" --headless --data-dir "$data" --log warning --script "$script" || exit 1
done
