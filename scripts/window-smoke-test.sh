#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, clicks a menu button with
# xdotool once the menu shows, compares a screenshot with the headless surface
# for the same click, then closes the window and checks that the game ended
# with status 0.
# Usage: scripts/window-smoke-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
begin_window_work "$1"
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
# button 4 of the menu, is window pixel (600, 700).
wait_for_picture "$work/menu.png"
click_surface 300 350 1280
status=0
wait_for_picture "$work/headless-masked.png" "${mask[@]}" || status=$?
echo "window against headless surface: $(compare -metric AE "$work/now-1x.png" "$work/headless-masked.png" null: 2>&1 || true) differing pixels"
[ "$status" -eq 0 ] || { echo "the window does not show what the headless surface shows"; exit 1; }

close_and_time
echo "the game ended with status $closed_status after its window was closed"
[ "$closed_status" -eq 0 ]
