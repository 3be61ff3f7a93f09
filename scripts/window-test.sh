#!/usr/bin/env bash
# The real window under Xvfb: the first window's size on desktops of 1366x768,
# 1920x1080 and 3840x2160 and the surface drawn crisply at that scale (a
# screenshot against the headless surface scaled the same way); closing the
# window during a battle's pause at display time 8; and no display at all.
# Closing times are printed; the only limits are generous watchdogs.
# Usage: scripts/window-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'kill "${game:-}" 2>/dev/null || true; kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/window.sh"
build_close_helper
watchdog_ms=5000

fail() { echo "$1"; exit 1; }

# The menu as the headless game draws it.
printf 'shot %s\n' "$work/menu.png" >"$work/script"
"$build/kestra-headless" --dir "$work" "$work/script"

# Differing pixels between the window and the picture (ImageMagick's AE).
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

echo "== first window on three desktops"
for desktop in 1366x768:1088:1152 1920x1080:1280:1280 3840x2160:3200:3200; do
  IFS=: read -r size low high <<<"$desktop"
  start_xvfb "$size"
  start_game
  read -r width height < <(window_size)
  scale=$(awk -v w="$width" 'BEGIN { printf "%.2f", w / 640 }')
  echo "desktop $size: window ${width}x${height}, scale $scale"
  [ "$width" -ge "$low" ] && [ "$width" -le "$high" ] || fail "the window's width is not in $low..$high"
  if [ "$low" = "$high" ]; then
    # A whole scale: every surface pixel is a square of window pixels.
    convert "$work/menu.png" -sample "${width}x${height}!" "$work/expected.png"
  else
    # Below 2x: each pixel repeated twice, then fitted linearly.
    convert "$work/menu.png" -sample 200% -filter triangle -resize "${width}x${height}!" "$work/expected.png"
  fi
  for _ in $(seq 10); do
    sleep 0.5
    import -window "$window" "$work/window.png"
    if [ "$low" = "$high" ]; then
      result="$(differing "$work/window.png" "$work/expected.png")"
      [ "$result" = "0" ] && break
    else
      result="$(compare -metric RMSE "$work/window.png" "$work/expected.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)"
      awk -v r="$result" 'BEGIN { exit !(r < 0.05) }' && break
    fi
  done
  echo "desktop $size: window against the scaled headless surface: $result"
  if [ "$low" = "$high" ]; then [ "$result" = "0" ] || fail "the window is not the surface scaled $scale times"
  else awk -v r="$result" 'BEGIN { exit !(r < 0.05) }' || fail "the window is not the surface sharply fitted"; fi

  close_and_time
  [ "$closed_status" -eq 0 ] || fail "the game ended with status $closed_status"
  stop_xvfb
done

echo "== closing during a battle at display time 8"
start_xvfb 1920x1080
start_game --no-record
read -r width height < <(window_size)
# シナリオをプレイする, slot K, both fleet lists, everything automatic, display
# time 8, no kill chances, the default hit values and rule parameters twice.
for press in "300 190" "190 276" "320 200" "320 200" "320 207" "538 128" "406 361" "354 106" "330 61" "354 106" \
             "330 61"; do
  click_surface $press "$width"
  sleep 0.4
done
# The battle shows its movement and then the first gunnery display, which waits 15 s.
sleep 8
close_and_time
echo "closed during the battle: the game ended with status $closed_status after $closed_ms ms"
[ "$closed_status" -eq 0 ] || fail "the game ended with status $closed_status"
[ "$closed_ms" -lt "$watchdog_ms" ] || fail "the game did not end after its window was closed"
stop_xvfb

echo "== no display"
start=$(date +%s%N)
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work" timeout 10 "$build/kestra" 2>"$work/stderr" || status=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "without a display: status $status after $ms ms: $(grep kestra: "$work/stderr")"
[ "$status" -eq 1 ] || fail "expected status 1"
grep -q "no display" "$work/stderr" || fail "the game did not say that there is no display"
