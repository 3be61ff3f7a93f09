# Sourced by the real-window tests: a private Xvfb on a free display and the
# window closer, both removed at exit. Sets DISPLAY, work (a scratch
# directory) and closer (the x11-close-window program); the caller's EXIT trap
# should call end_session.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"

end_session() {
  kill "${game:-}" "${xvfb:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

closer="$work/x11-close-window"
cc -O2 -o "$closer" "$root/scripts/x11-close-window.c" -lX11

# Xvfb picks a free display number and writes it to the file once it is ready.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
