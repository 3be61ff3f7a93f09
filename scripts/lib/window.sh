# Shared by the real-window tests and benchmarks (sourced, not run): a private
# Xvfb display, the game started in it from an empty home, clicks in surface
# pixels, and closing the window as a window manager's close button does.

# Sets `build` (the build directory BUILD_DIR) and `work` (a scratch directory),
# and makes sure that the game, the window manager, Xvfb and the scratch
# directory are gone at the end.
begin_window_work() {
  build="$(cd "$1" && pwd)"
  work="$(mktemp -d)"
  trap 'for p in "${game:-}" "${manager:-}" "${xvfb:-}"; do [ -z "$p" ] || kill "$p" 2>/dev/null || true; done
        rm -rf "$work"' EXIT
}

# Starts Xvfb with one screen of the size (WIDTHxHEIGHT) on a free display.
start_xvfb() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
}

stop_xvfb() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# Starts the game (extra arguments passed on) from an empty home of its own,
# or from the last one when `same_home` is set; sets `game` (its process),
# `window` (its X11 window) and `game_home`.
start_game() {
  [ -n "${same_home:-}" ] || game_home="$(mktemp -d "$work/home.XXXXXX")"
  HOME="$game_home" XDG_DATA_HOME="" XDG_CONFIG_HOME="" "$build/kestra" "$@" &
  game=$!
  window="$(xdotool search --sync --pid "$game" | head -n1)"
}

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
