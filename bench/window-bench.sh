#!/usr/bin/env bash
# Figures of the real window under Xvfb (a 1920x1080 desktop, so the window is
# 2x): CPU over 10 s while the menu waits, while a "Click Left Button" prompt
# blinks (the scenario catalogue), and while a battle waits for an order;
# 100 pauses of 40 ms; and the time from launch to the first menu frame.
# Usage: bench/window-bench.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/window.sh"
begin_window_work "$1"
ticks=$(getconf CLK_TCK)
seconds=10

# Prints the CPU the game (and the X server drawing for it) used over the next seconds.
measure() {
  local game_before xvfb_before game_used xvfb_used
  game_before=$(cpu_ticks "$game")
  xvfb_before=$(cpu_ticks "$xvfb")
  sleep "$seconds"
  game_used=$(( $(cpu_ticks "$game") - game_before ))
  xvfb_used=$(( $(cpu_ticks "$xvfb") - xvfb_before ))
  awk -v what="$1" -v g="$game_used" -v x="$xvfb_used" -v t="$ticks" -v s="$seconds" 'BEGIN {
    printf "%s: the game %.2f %% of one core, the X server %.2f %% (over %d s)\n", what, 100 * g / (t * s),
           100 * x / (t * s), s }'
}

start_xvfb 1920x1080
start_game --no-record
sleep 1
measure "menu waiting"
click_surface 300 350 1280  # the scenario catalogue, whose prompt blinks
sleep 1
measure "blinking prompt"
xdotool key --window "$window" Return
sleep 1
# シナリオをプレイする, slot K, both fleet lists, BLUE's movement by hand, display
# time 1, no kill chances, the default hit values and rule parameters twice.
# Each press once the window shows the screen it answers (play_presses stands a
# press made where the one before fell a few pixels beside it).
play_presses 0 300,190 190,276 320,200 320,200 320,243 112,128 406,361 354,106 330,61 354,106 330,61
sleep 4
measure "battle waiting for an order"
kill "$game"; wait "$game" 2>/dev/null || true; game=""

echo "100 pauses of 40 ms: $("$build/kestra-window-bench" pauses) s"

best=""
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  frame=$(cd "$work" && HOME="$work" "$build/kestra-window-bench" first-frame)
  ms=$(( (frame - start) / 1000000 ))
  [ -z "$best" ] || [ "$ms" -lt "$best" ] && best=$ms
  echo "launch to first menu frame: $ms ms"
done
echo "launch to first menu frame, best of 5: $best ms"
