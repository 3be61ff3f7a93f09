#!/usr/bin/env bash
# A network game between two real windows under Xvfb on 127.0.0.1: the host
# loads slot N and leaves both sides to the computer, both players read the
# fleet lists on, and the battle is fought to "REPLAY ?", which both windows
# must show pixel for pixel alike. NO takes both to the main menu; the guest
# closes its window, the host says so and goes on alone. Both records must
# replay with kestra-headless to the screens they ended on.
# Usage: scripts/window-network-test.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/lib/window.sh"
begin_window_work "$1"
trap 'for p in "${host:-}" "${guest:-}" "${xvfb:-}"; do [ -z "$p" ] || kill "$p" 2>/dev/null || true; done
      rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
build_close_helper
start_xvfb 1400x1000

# "REPLAY ?" and its buttons as the headless driver shows them, to know when the battle has ended.
replay_box="288x18+352+0"
mkdir "$work/reference"
cp "$root"/scenarios/?-KESTRA.DAT "$work/reference/"
setup="click 300 190
click 334 276
click 320 200
click 320 200
click 320 207
click 52 128
click 406 361
click 354 106
click 330 61
click 354 106
click 330 61"
# What the windows show before each press of the setup (the same screens as a
# game played alone: the network adds nothing to the picture), and at its end.
i=0
while read -r _ x y; do
  printf 'shot %s\nclick %s %s\n' "$work/before-$i.png" "$x" "$y" >>"$work/reference.script"
  i=$((i + 1))
done <<<"$setup"
printf 'shot %s\n' "$work/reference.png" >>"$work/reference.script"
"$build/kestra-headless" --dir "$work/reference" "$work/reference.script"
convert "$work/reference.png" -crop "$replay_box" +repage "$work/replay-box.png"

shot() { import -window "$1" "$2"; }
# True when window $1, at scale 1, shows the picture $2 (surface-sized).
shows() {
  shot "$1" "$work/now.png" 2>/dev/null || return 1
  convert "$work/now.png" -crop 640x432+0+0 +repage "$work/now-1x.png"
  [ "$(compare -metric AE "$work/now-1x.png" "$2" null: 2>&1 || true)" = "0" ]
}
shows_replay_question() {
  shot "$1" "$work/now.png" 2>/dev/null || return 1
  convert "$work/now.png" -crop "$replay_box" +repage "$work/now-box.png"
  [ "$(compare -metric AE "$work/now-box.png" "$work/replay-box.png" null: 2>&1 || true)" = "0" ]
}
wait_for_replay_question() {
  wait_until 120 "REPLAY ? in window $1" shows_replay_question "$1" ||
    { cat "$work/host.err" "$work/guest.err"; exit 1; }
}
# Press N of the setup (X, Y surface pixels) in window W once it shows what
# comes before that press: press W N [X Y], X and Y by default the setup's own.
press() {
  local at
  at="$(sed -n "$(($2 + 1))p" <<<"$setup")"
  wait_until 60 "window $1 before press $2" shows "$1" "$work/before-$2.png"
  xdotool mousemove --window "$1" "${3:-$(cut -d' ' -f2 <<<"$at")}" "${4:-$(cut -d' ' -f3 <<<"$at")}" click 1
}
window_at() { [ "$(xdotool getwindowgeometry "$1" | awk '/Position/ { print $2 }')" = "$2" ]; }

HOME="$work/host-home" "$build/kestra" --scale 1 --data-dir "$work/host-data" --host 127.0.0.1:0 \
  2>"$work/host.err" &
host=$!
host_window="$(xdotool search --sync --pid "$host" | head -n1)"
wait_until 30 "the host's port" grep -q "on port" "$work/host.err"
port="$(sed -n 's/.*on port \([0-9]*\).*/\1/p' "$work/host.err")"
echo "the host waits on port $port"
HOME="$work/guest-home" "$build/kestra" --scale 1 --data-dir "$work/guest-data" --join "127.0.0.1:$port" \
  2>"$work/guest.err" &
guest=$!
guest_window="$(xdotool search --sync --pid "$guest" | head -n1)"
# Side by side: a window under the other would get neither its clicks nor its picture.
xdotool windowmove "$host_window" 0 0
xdotool windowmove "$guest_window" 700 0
wait_until 30 "the host's window moved" window_at "$host_window" 0,0
wait_until 30 "the guest's window moved" window_at "$guest_window" 700,0

press "$host_window" 0
press "$host_window" 1
# The two fleet lists: both players read on. The host's second press stands a
# few pixels beside its first, as a player's next press does, so that the
# window does not take it for the first one made twice.
press "$guest_window" 2
press "$host_window" 2
press "$guest_window" 3 326 200
press "$host_window" 3 326 200
for n in $(seq 4 10); do press "$host_window" "$n"; done

wait_for_replay_question "$host_window"
wait_for_replay_question "$guest_window"
shot "$host_window" "$work/host.png"
shot "$guest_window" "$work/guest.png"
difference="$(compare -metric AE "$work/host.png" "$work/guest.png" null: 2>&1 || true)"
[ "$difference" = "0" ] || { echo "the two windows differ at REPLAY ? in $difference pixels"; exit 1; }
echo "both windows show the same REPLAY ?"

xdotool mousemove --window "$host_window" 544 9 click 1   # NO: both games to the main menu
wait_until 60 "the host leaving REPLAY ?" not shows_replay_question "$host_window"
wait_until 60 "the guest leaving REPLAY ?" not shows_replay_question "$guest_window"
window="$guest_window" game="$guest"
close_and_time
guest=""
[ "$closed_status" -eq 0 ] || { echo "the guest ended with status $closed_status"; exit 1; }
wait_until 30 "the host saying that the guest left" grep -q "the other game" "$work/host.err" || exit 1
grep "the other game" "$work/host.err"
window="$host_window" game="$host"
close_and_time
host=""
[ "$closed_status" -eq 0 ] || { echo "the host ended with status $closed_status"; exit 1; }

for end in host guest; do
  record="$(ls "$work/$end-data"/records/*.record)"
  mkdir "$work/replay-$end"
  (cd "$work/replay-$end" && "$build/kestra-headless" --replay "$record") ||
    { echo "the $end's record does not replay to its end"; exit 1; }
  sed -n '/^final$/,$p' "$record" >"$work/$end.final"
  echo "the $end's record replays: $(grep -c '^click' "$record") clicks"
done
cmp "$work/host.final" "$work/guest.final" || { echo "the records end on different screens"; exit 1; }
echo "window network game: both records replay to the same final screen"
