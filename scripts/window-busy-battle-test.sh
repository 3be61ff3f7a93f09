#!/usr/bin/env bash
# A battle the computer plays at display time 0, in a real window under Xvfb:
# Jutland (slot J) with both sides' 最接近距離 20 and 射撃回数 1, so the fleets
# never close and the battle runs without a pause or a wait. While it runs,
# closing the window must end the game with status 0, and so must SIGTERM.
# Prints how long each took; a game still running a second later fails (a
# watchdog: before the game looked for events in such a battle, it ran on to
# the battle's end, seconds later).
# Usage: scripts/window-busy-battle-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
begin_window_work "$1"
build_close_helper
watchdog_ms=1000

fail() { echo "$1"; exit 1; }

# Surface pixels of the setup, in order: シナリオをプレイする, slot J, both fleet
# lists, control mode 0, display time 0, kill chances NO; then for each side
# the default hit values, 最接近距離 20, 射撃回数 1 and 選択終了.
side_presses="354,106 515,297 614,385 515,351 414,297 330,61"
presses="300,190 142,276 320,200 320,200 320,207 58,128 406,361 $side_presses $side_presses"

# Starts the game, plays the setup and checks that the battle keeps it busy.
start_busy_battle() {
  start_game
  sleep 1
  local width press before after
  read -r width _ < <(window_size)
  for press in $presses; do
    click_surface "${press%,*}" "${press#*,}" "$width"
    sleep 0.15
  done
  before="$(cpu_ticks "$game")"
  sleep 0.5
  after="$(cpu_ticks "$game")"
  # At least a quarter of a core: the game is working, not waiting.
  [ $((after - before)) -ge $(($(getconf CLK_TCK) / 8)) ] || fail "the game is not busy with a battle after the setup"
}

# Sends SIGTERM and waits for the game; sets closed_status and closed_ms as close_and_time does.
terminate_and_time() {
  local start end
  closed_status=0
  start=$(date +%s%N)
  kill -TERM "$game"
  wait "$game" || closed_status=$?
  end=$(date +%s%N)
  game=""
  closed_ms=$(( (end - start) / 1000000 ))
}

start_xvfb 1600x1200
for how in close sigterm; do
  start_busy_battle
  if [ "$how" = close ]; then close_and_time; else terminate_and_time; fi
  echo "busy battle at display time 0: the ${how} ended the game with status $closed_status in ${closed_ms} ms"
  [ "$closed_status" -eq 0 ] || fail "the game did not end with status 0"
  [ "$closed_ms" -le "$watchdog_ms" ] || fail "the game ran on for more than ${watchdog_ms} ms after the ${how}"
done
