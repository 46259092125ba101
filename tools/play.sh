#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
# It builds in build/ with the configuration tools/test.sh uses (tools/build-options.sh),
# so playing after testing (or testing after playing) rebuilds nothing twice.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build-options.sh
tools/install-deps.sh
cmake -S . -B "$build" "${flags[@]}"
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target pawstrike art
exec "$build/app/pawstrike" "$@"
