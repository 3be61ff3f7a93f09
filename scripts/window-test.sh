#!/usr/bin/env bash
# The real window under Xvfb: the first window's size on desktops of 1366x768,
# 1920x1080 and 3840x2160 and the surface drawn crisply at that scale (a
# screenshot against the headless surface scaled the same way); on a 1366x768
# laptop's desktop with a window manager and a panel, the whole game, frame
# included, inside the usable area, and no larger size remembered; a resized
# window letterboxed at a whole scale, with presses mapped back, and its size
# remembered for the next start; F11 and Alt+Enter toggling the whole screen
# without reaching the game, and the window's titles; closing the
# window during a battle's pause at display time 8; and no display at all.
# Every step waits for what it needs (the window manager running, the window
# mapped and focused, a screen shown); closing times are printed; the only
# limits are generous watchdogs.
# Usage: scripts/window-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
begin_window_work "$1"
build_close_helper
watchdog_ms=5000

fail() { echo "$1"; exit 1; }

# The menu and the catalogue as the headless game draws them; the catalogue's
# blinking prompt is masked.
mask=(-fill black -draw "rectangle 424,0 559,17")
printf 'shot %s\nclick 300 350\nshot %s\n' "$work/menu.png" "$work/catalogue.png" >"$work/script"
"$build/kestra-headless" --dir "$work" "$work/script"
convert "$work/catalogue.png" "${mask[@]}" "$work/catalogue-masked.png"

# Differing pixels between the window and the picture (ImageMagick's AE).
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The root mean square difference, 0 to 1.
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true; }
below() { awk -v r="$1" -v limit="$2" 'BEGIN { exit !(r < limit) }'; }
# Whether the window shows expected.png: exactly at a whole scale (LOW = HIGH
# widths), closely when fitted; sets `result`.
shows_scaled_menu() {
  import -window "$window" "$work/window.png"
  if [ "$1" = "$2" ]; then
    result="$(differing "$work/window.png" "$work/expected.png")"
    [ "$result" = "0" ]
  else
    result="$(rmse "$work/window.png" "$work/expected.png")"
    below "$result" 0.05
  fi
}
# Whether the window, letterboxed at 2x at (110, 68) in 1500x1000, shows the expected picture; sets `result`.
shows_letterboxed() {
  import -window "$window" "$work/window.png"
  result="$(differing "$work/window.png" "$work/expected.png")"
  [ "$result" = "0" ]
}
shows_letterboxed_catalogue() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop 1280x864+110+68 +repage -sample 50% "${mask[@]}" "$work/window-1x.png"
  result="$(differing "$work/window-1x.png" "$work/catalogue-masked.png")"
  [ "$result" = "0" ]
}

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
  wait_until 60 "the window showing the menu scaled" shows_scaled_menu "$low" "$high" || true
  echo "desktop $size: window against the scaled headless surface: $result"
  if [ "$low" = "$high" ]; then [ "$result" = "0" ] || fail "the window is not the surface scaled $scale times"
  else below "$result" 0.05 || fail "the window is not the surface sharply fitted"; fi

  if [ "$size" = 1920x1080 ]; then
    # Resized to 1500x1000, the window keeps 2x, letterboxed in the middle at
    # (110, 68); a press there is still the press at that surface pixel.
    xdotool windowsize "$window" 1500 1000
    convert -size 1500x1000 xc:black \( "$work/menu.png" -sample 1280x864! \) -geometry +110+68 -composite \
      "$work/expected.png"
    wait_until 60 "the letterboxed window" shows_letterboxed || true
    echo "resized to 1500x1000: window against the letterboxed 2x surface: $result"
    [ "$result" = "0" ] || fail "the resized window does not show the surface at 2x in the middle"
    xdotool mousemove --window "$window" $((110 + 601)) $((68 + 701)) click 1  # surface (300, 350): button 4
    wait_until 60 "the catalogue in the letterboxed window" shows_letterboxed_catalogue || true
    echo "a press in the letterboxed window: the catalogue, $result differing pixels"
    [ "$result" = "0" ] || fail "the press did not reach button 4"
    # The next start remembers the size.
    close_and_time
    same_home=1 start_game
    echo "started again: the window is $(window_size | tr ' ' x)"
    [ "$(window_size)" = "1500 1000" ] || fail "the window's size was not remembered"
  fi
  close_and_time
  [ "$closed_status" -eq 0 ] || fail "the game ended with status $closed_status"
  stop_xvfb
done

echo "== a 1366x768 laptop's desktop with a window manager and a panel"
panel_height=30
start_xvfb 1366x768
start_window_manager "$panel_height"
read -r area_x area_y area_width area_height < <(work_area)
echo "usable area: ${area_width}x${area_height}+${area_x}+${area_y}"
start_game
# Sets the client's place and size and the frame's extents, as the X server has them.
window_place() {
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= \(.*\)/\1/p' | tr -d ,)
  [ -n "${bottom:-}" ] || return 1
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 } /Absolute upper-left Y/ { print "y=" $4 }
                                     /Width:/ { print "w=" $2 } /Height:/ { print "h=" $2 }')"
}
# The frame inside the usable area, the panel's strip untouched in a shot of
# the whole screen, and there the window showing the whole menu, fitted.
whole_game_in_usable_area() {
  window_place || return 1
  [ $((x - left)) -ge "$area_x" ] && [ $((y - top)) -ge "$area_y" ] &&
    [ $((x + w + right)) -le $((area_x + area_width)) ] && [ $((y + h + bottom)) -le $((area_y + area_height)) ] ||
    return 1
  import -window root "$work/screen.png"
  [ "$(convert "$work/screen.png" -crop "1366x${panel_height}+0+$((768 - panel_height))" +repage -unique-colors \
        -format '%w %[hex:p{0,0}]' info:)" = "1 3080C0" ] || return 1
  convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$work/window.png"
  convert "$work/menu.png" -sample 200% -filter triangle -resize "${w}x${h}!" "$work/expected.png"
  result="$(rmse "$work/window.png" "$work/expected.png")"
  below "$result" 0.05
}
wait_until 60 "the whole game inside the usable area" whole_game_in_usable_area ||
  fail "the window ${w:-?}x${h:-?}+${x:-?}+${y:-?} (frame $left $right $top $bottom) is not all inside the usable area"
echo "window ${w}x${h} at ($x, $y), frame $left $right $top $bottom: inside the usable area, the menu whole ($result)"
close_and_time
read -r remembered_width remembered_height < <(awk '{ v[$1] = $2 } END { print v["width"], v["height"] }' \
  "$game_home/.config/kestra/window")
echo "remembered: ${remembered_width}x${remembered_height}"
[ "$remembered_width" -le $((area_width - left - right)) ] && [ "$remembered_height" -le $((area_height - top - bottom)) ] ||
  fail "a size larger than the usable area was remembered"
stop_window_manager
stop_xvfb

echo "== the window's own keys, with a window manager"
start_xvfb 1920x1080
start_window_manager
start_game
[ "$(xprop -id "$window" WM_NAME)" = 'WM_NAME(STRING) = "KESTRA"' ] || fail "WM_NAME is not the plain title"
[ "$(xprop -id "$window" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "ＫＥＳＴＲＡ"' ] || fail "_NET_WM_NAME is not the title"
echo "titles: $(xprop -id "$window" WM_NAME _NET_WM_NAME | tr '\n' ' ')"
wait_for_picture "$work/menu.png"
click_surface 300 350 1280  # the scenario catalogue, whose blinking prompt any key ends
# Shows the catalogue at 2x from window pixel (X, Y): shows_catalogue X Y.
catalogue_at() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -crop "1280x864+$1+$2" +repage -sample 50% "${mask[@]}" "$work/window-1x.png"
  [ "$(differing "$work/window-1x.png" "$work/catalogue-masked.png")" = "0" ]
}
shows_catalogue() { wait_until 60 "the catalogue at ($1, $2)" catalogue_at "$@"; }
shows_catalogue 0 0 || fail "the catalogue did not open"
for keys in F11 alt+Return; do
  xdotool key --window "$window" "$keys"
  shows_catalogue 320 108 && [ "$(window_size)" = "1920 1080" ] || fail "$keys did not show the game on the whole screen"
  xdotool key --window "$window" "$keys"
  shows_catalogue 0 0 && [ "$(window_size)" = "1280 864" ] || fail "$keys did not bring the window back"
  echo "$keys: the whole screen and back, and the catalogue still waits for a key"
done
close_and_time
[ "$closed_status" -eq 0 ] || fail "the game ended with status $closed_status"
stop_window_manager
stop_xvfb

echo "== closing during a battle at display time 8"
start_xvfb 1920x1080
start_game --no-record --seed 7
# シナリオをプレイする, slot K, both fleet lists, everything automatic, display
# time 8, no kill chances, the default hit values and rule parameters twice;
# the battle has begun when the window leaves the last of these screens. At
# display time 8 its movement and gunnery displays wait seconds each.
play_presses 7 300,190 190,276 320,200 320,200 320,207 538,128 406,361 354,106 330,61 354,106 330,61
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
# A video driver asked for is used even when it shows nothing: the game runs on.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen HOME="$work" timeout 2 "$build/kestra" --no-record \
  2>/dev/null || status=$?
echo "without a display, SDL_VIDEODRIVER=offscreen: still running after 2 s (status $status from timeout)"
[ "$status" -eq 124 ] || fail "the game did not run on the video driver it was asked to use"
