#!/usr/bin/env bash
# A battle the computer plays at display time 0, in a real window under Xvfb:
# Jutland (slot J) with both sides' 最接近距離 20 and 射撃回数 1, so the fleets
# never close and the battle runs without a pause or a wait. While it runs,
# closing the window must end the game with status 0, and so must SIGTERM.
# Prints how long each took; a game still running 1 s later fails the test.
# Usage: scripts/window-busy-battle-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/xvfb-session.sh"
unset XDG_DATA_HOME XDG_CONFIG_HOME

readonly watchdog_ms=1000
# Surface pixels of the setup, in order: シナリオをプレイする, slot J, both fleet
# lists, control mode 0, display time 0, kill chances NO; then for each side
# the default hit values, 最接近距離 20, 射撃回数 1 and 選択終了.
readonly side_presses="354,106 515,297 614,385 515,351 414,297 330,61"
readonly presses="300,190 142,276 320,200 320,200 320,207 58,128 406,361 $side_presses $side_presses"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Starts the game, plays the setup and checks that the battle keeps it busy.
start_busy_battle() {
  # The game keeps its files, the built-in scenarios among them, under an
  # empty home of its own.
  HOME="$work/home-$1" "$build/kestra" &
  game=$!
  window="$(xdotool search --sync --pid "$game" | head -n1)"
  sleep 1
  local press
  for press in $presses; do
    # The window shows the surface at twice its size.
    xdotool mousemove --window "$window" $((2 * ${press%,*})) $((2 * ${press#*,})) click 1
    sleep 0.15
  done
  local before after
  before="$(cpu_ticks "$game")"
  sleep 0.5
  after="$(cpu_ticks "$game")"
  # At least a quarter of a core: the game is working, not waiting.
  if [ $((after - before)) -lt $(($(getconf CLK_TCK) / 8)) ]; then
    echo "the game is not busy with a battle after the setup"
    exit 1
  fi
}

# Ends the game one way and checks its status and how long it took.
end_game() {
  local how="$1" start status=0 took
  start="$(date +%s%N)"
  if [ "$how" = close ]; then "$closer" "$window"; else kill -TERM "$game"; fi
  for _ in $(seq $((watchdog_ms / 10))); do kill -0 "$game" 2>/dev/null || break; sleep 0.01; done
  if kill -0 "$game" 2>/dev/null; then
    echo "the game still ran ${watchdog_ms} ms after the ${how}"
    exit 1
  fi
  wait "$game" || status=$?
  took=$((($(date +%s%N) - start) / 1000000))
  game=""
  echo "busy battle at display time 0: ${how} ended the game with status $status in about ${took} ms"
  [ "$status" -eq 0 ]
}

for how in close sigterm; do
  start_busy_battle "$how"
  end_game "$how"
done
