#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, presses a menu button twice in
# quick succession with xdotool once the menu shows, compares a screenshot with
# the headless surface for one press, then closes the window and checks that
# the game ended with status 0 and that its record holds the one press.
# Usage: scripts/window-smoke-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
begin_window_work "$1"
# The double-click time is then the game's own default (Xvfb has no desktop settings).
unset SDL_MOUSE_DOUBLE_CLICK_TIME
build_close_helper

# The menu, and the catalogue button 4 opens, as the headless game draws them;
# the catalogue's "Click Left Button" blinks: its cells are masked in both pictures.
mask=(-fill black -draw "rectangle 424,0 559,17")
printf 'shot %s\nclick 300 350\nshot %s\n' "$work/menu.png" "$work/headless.png" >"$work/script.txt"
"$build/kestra-headless" --dir "$work" "$work/script.txt"
convert "$work/headless.png" "${mask[@]}" "$work/headless-masked.png"

start_xvfb 1600x1200
start_game
# The window shows the surface at twice its size: surface pixel (300, 350),
# button 4 of the menu, is window pixel (600, 700). It is pressed twice, 100 ms
# apart, as a hand may by accident: within the double-click time (400 ms where
# the desktop names none) and at one point, the second press is part of the
# first, so it neither ends the catalogue's prompt nor reaches the record.
wait_for_picture "$work/menu.png"
xdotool mousemove --window "$window" 601 701 click --repeat 2 --delay 100 1
status=0
wait_for_picture "$work/headless-masked.png" "${mask[@]}" || status=$?
echo "window against headless surface: $(compare -metric AE "$work/now-1x.png" "$work/headless-masked.png" null: 2>&1 || true) differing pixels"
[ "$status" -eq 0 ] || { echo "the window does not show what the headless surface shows"; exit 1; }

close_and_time
echo "the game ended with status $closed_status after its window was closed"
[ "$closed_status" -eq 0 ]
presses="$(grep -c '^click' "$game_home"/.local/share/kestra/records/*.record || true)"
echo "the session's record holds $presses press(es)"
[ "$presses" = 1 ] || { echo "the double press reached the game twice"; exit 1; }
