# Shared by the real-window tests and benchmarks (sourced, not run): a private
# Xvfb display, the game started in it from an empty home, clicks in surface
# pixels, and closing the window as a window manager's close button does.

# Sets `build` (the build directory BUILD_DIR) and `work` (a scratch directory),
# and makes sure that the game, the window manager, Xvfb and the scratch
# directory are gone at the end.
begin_window_work() {
  build="$(cd "$1" && pwd)"
  work="$(mktemp -d)"
  trap 'for p in "${game:-}" "${manager:-}" "${panel:-}" "${xvfb:-}"; do [ -z "$p" ] || kill "$p" 2>/dev/null || true; done
        rm -rf "$work"' EXIT
}

# Runs the command until it succeeds, looking again every tenth of a second;
# a watchdog ends the wait after SECONDS: wait_until SECONDS WHAT COMMAND...
wait_until() {
  local seconds="$1" what="$2" deadline
  shift 2
  deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "nothing after ${seconds} s: $what" >&2; return 1; }
    sleep 0.1
  done
}

# Starts Xvfb with one screen of the size (WIDTHxHEIGHT) on a free display.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  wait_until 30 "Xvfb's display number" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
}

# The desktop's usable area as the window manager gives it: "X Y WIDTH HEIGHT".
work_area() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p'; }

# Starts openbox, after a panel of PANEL_HEIGHT pixels along the bottom when
# given (a dock that reserves its strip, as a laptop's task bar does), and
# waits until openbox runs and its work area leaves the panel out. Sets
# `manager` (and `panel`).
start_window_manager() {
  local height="${1:-0}" screen_height
  if [ "$height" -gt 0 ]; then
    [ -x "$work/x11-panel" ] || cc -O2 -o "$work/x11-panel" "$(dirname "${BASH_SOURCE[0]}")/../x11-panel.c" -lX11
    "$work/x11-panel" "$height" &
    panel=$!
    xdotool search --sync --name '^panel$' >/dev/null
  fi
  HOME="$work" openbox >/dev/null 2>&1 &
  manager=$!
  screen_height="$(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[2] }')"
  wait_until 30 "openbox's work area" work_area_is "$((screen_height - height))"
}
work_area_is() { [ "$(work_area | awk '{ print $4 }')" = "$1" ]; }

stop_window_manager() {
  for p in "${manager:-}" "${panel:-}"; do [ -z "$p" ] || { kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; } || true; done
  manager="" panel=""
}

stop_xvfb() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# Starts the game (extra arguments passed on) from an empty home of its own,
# or from the last one when `same_home` is set; sets `game` (its process),
# `window` (its X11 window) and `game_home`. Returns once the window is mapped
# and has the keyboard's focus.
start_game() {
  [ -n "${same_home:-}" ] || game_home="$(mktemp -d "$work/home.XXXXXX")"
  HOME="$game_home" XDG_DATA_HOME="" XDG_CONFIG_HOME="" "$build/kestra" "$@" &
  game=$!
  await_window
}

# Waits for the window of the game's process `game`, mapped and focused; sets `window`.
await_window() {
  window="$(xdotool search --sync --pid "$game" | head -n1)"
  wait_until 30 "the window mapped" window_mapped
  wait_until 30 "the window focused" window_focused
}
window_mapped() { xwininfo -id "$window" | grep -q "Map State: IsViewable"; }
window_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }

# True when the window, showing the surface at twice its size from its corner,
# shows the picture EXPECTED (surface-sized), once both are masked alike:
# window_shows EXPECTED [CONVERT_OPTION...].
window_shows() {
  local expected="$1"
  shift
  import -window "$window" "$work/now.png" 2>/dev/null || return 1
  convert "$work/now.png" -crop 1280x864+0+0 +repage -sample 50% "$@" "$work/now-1x.png"
  [ "$(compare -metric AE "$work/now-1x.png" "$expected" null: 2>&1 || true)" = "0" ]
}
# Waits until it does (a blinking prompt shows in one look of two at most).
wait_for_picture() { wait_until 60 "the window showing $(basename "$1")" window_shows "$@"; }

# Presses as a player makes them, X,Y surface pixels each, in a window at twice
# the surface's size: each once the window shows what kestra-headless (seed
# SEED, the built-in scenarios) shows before it, so that the game waits for
# it; then, after the last, until the window no longer shows that screen.
# A press where the one before it fell is made a few pixels beside it, as a
# player's next order is: the window takes a second press at once at the same
# point as the first one made twice. play_presses SEED PRESS...
play_presses() {
  # How far a second press may stray and still be the first one made twice (kSamePressDistance).
  local seed="$1" dir="$work/presses" i=0 press x y dx dy last_x=-100 last_y=-100 same_press=4
  shift
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$build"/scenarios/?-KESTRA.DAT "$dir/"
  local presses=()
  for press in "$@"; do
    x="${press%,*}" y="${press#*,}"
    dx=$((x - last_x)) dy=$((y - last_y))
    [ "${dx#-}" -gt "$same_press" ] || [ "${dy#-}" -gt "$same_press" ] || x=$((x + same_press + 1))
    presses+=("$x,$y")
    last_x="$x" last_y="$y"
    printf 'shot %s\nclick %s %s\n' "$dir/before-$i.png" "$x" "$y" >>"$dir/script"
    i=$((i + 1))
  done
  # One turn of a battle the presses start is enough: the shots are taken by then (4: the watchdog stopped it).
  "$build/kestra-headless" --dir "$dir" --seed "$seed" --max-turns 1 "$dir/script" || [ $? -eq 4 ]
  i=0
  for press in "${presses[@]}"; do
    wait_for_picture "$dir/before-$i.png"
    click_surface "${press%,*}" "${press#*,}" 1280
    i=$((i + 1))
  done
  wait_until 60 "the window leaving the screen of the last press" not window_shows "$dir/before-$((i - 1)).png"
}
not() { ! "$@"; }

# CPU time (user and system, in clock ticks) a process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The window's size in pixels: "WIDTH HEIGHT".
window_size() {
  xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }'
}

# A click at surface pixel (X, Y) in a window showing the surface at WIDTH
# window pixels across: click_surface X Y WIDTH.
click_surface() {
  local x y
  x=$(awk -v x="$1" -v w="$3" 'BEGIN { printf "%d", (x + 0.5) * w / 640 }')
  y=$(awk -v y="$2" -v w="$3" 'BEGIN { printf "%d", (y + 0.5) * w / 640 }')
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The X11 helper that asks a window to close (WM_DELETE_WINDOW).
build_close_helper() {
  [ -x "$work/x11-close-window" ] ||
    cc -O2 -o "$work/x11-close-window" "$(dirname "${BASH_SOURCE[0]}")/../x11-close-window.c" -lX11
}

# Closes the window and waits for the game; sets `closed_status` (its exit
# status) and `closed_ms` (milliseconds from the close to its end).
close_and_time() {
  local start end
  closed_status=0
  start=$(date +%s%N)
  "$work/x11-close-window" "$window"
  wait "$game" || closed_status=$?
  end=$(date +%s%N)
  game=""
  closed_ms=$(( (end - start) / 1000000 ))
}
