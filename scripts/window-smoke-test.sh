#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, clicks a menu button with
# xdotool, compares a screenshot with the headless surface for the same click,
# then closes the window and checks that the game ended with status 0.
# Usage: scripts/window-smoke-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
begin_window_work "$1"
build_close_helper

start_xvfb 1600x1200
start_game
sleep 1
# The window shows the surface at twice its size: surface pixel (300, 350),
# button 4 of the menu, is window pixel (600, 700).
click_surface 300 350 1280

printf 'click 300 350\nshot %s\n' "$work/headless.png" >"$work/script.txt"
"$build/kestra-headless" --dir "$work" "$work/script.txt"

# The catalogue's "Click Left Button" blinks: mask its cells in both pictures.
mask=(-fill black -draw "rectangle 424,0 559,17")
convert "$work/headless.png" "${mask[@]}" "$work/headless-masked.png"
# A busy machine may take a moment to show the new screen: look again a few times.
for attempt in $(seq 10); do
  sleep 1
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -sample 50% "${mask[@]}" "$work/window-1x.png"
  differing="$(compare -metric AE "$work/window-1x.png" "$work/headless-masked.png" null: 2>&1 || true)"
  [ "$differing" = "0" ] && break
done
echo "window against headless surface: $differing differing pixels"
[ "$differing" = "0" ] || { echo "the window does not show what the headless surface shows"; exit 1; }

close_and_time
echo "the game ended with status $closed_status after its window was closed"
[ "$closed_status" -eq 0 ]
