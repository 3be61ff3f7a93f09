#!/usr/bin/env bash
# Starts the game in a real window under Xvfb, clicks a menu button with
# xdotool, compares a screenshot with the headless surface for the same click,
# then closes the window and checks that the game ended with status 0.
# Usage: scripts/window-smoke-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cc -O2 -o "$work/x11-close-window" "$root/scripts/x11-close-window.c" -lX11

# Xvfb picks a free display number and writes it to the file once it is ready.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The game keeps its files under an empty home of its own.
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
"$build/kestra" &
game=$!
window="$(xdotool search --sync --pid "$game" | head -n1)"
sleep 1
# The window shows the surface at twice its size: surface pixel (300, 350),
# button 4 of the menu, is window pixel (600, 700).
xdotool mousemove --window "$window" 600 700 click 1

printf 'click 300 350\nshot %s\n' "$work/headless.png" >"$work/script.txt"
"$build/kestra-headless" "$work/script.txt"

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

"$work/x11-close-window" "$window"
status=0
wait "$game" || status=$?
game=""
echo "the game ended with status $status after its window was closed"
[ "$status" -eq 0 ]
