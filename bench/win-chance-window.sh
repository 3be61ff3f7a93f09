#!/usr/bin/env bash
# The win chances in the real window under Xvfb: scenario J, the computer
# against itself at display time 1, with `kestra --win-chance`; prints the
# window's title each time it changes for ten seconds of battle.
#   bench/win-chance-window.sh BUILD
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/window.sh"
begin_window_work "${1:?usage: bench/win-chance-window.sh BUILD}"
start_xvfb 1920x1080
data="$work/data"
mkdir -p "$data"
cp "$build/scenarios/J-KESTRA.DAT" "$data/"
start_game --win-chance --scale 1 --no-record --data-dir "$data"
# シナリオをプレイする, slot J, past both fleet lists, control mode 0, display
# time 1, no kill chances, the default hit values and rules for both sides.
for press in "300 190" "142 276" "320 200" "320 200" "320 207" "112 128" "406 361" "354 106" "330 61" \
  "354 106" "330 61"; do
  # shellcheck disable=SC2086
  click_surface $press 640
  sleep 0.3
done
for _ in $(seq 20); do
  sleep 0.5
  xprop -id "$window" _NET_WM_NAME | sed 's/.*= //'
done | uniq
