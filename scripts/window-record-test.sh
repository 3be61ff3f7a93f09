#!/usr/bin/env bash
# A session played in the real window under Xvfb and recorded by the game:
# clicks with real pauses between them, a scenario built and saved, a battle
# with F1 pressed during it fought to "REPLAY ?" and replayed to "REPLAY ?"
# again; then the window is closed. The record replayed by kestra-headless
# must end on the same text grid (the record's own), the same picture as the
# window's last screenshot and the same slot files, byte for byte.
# Usage: scripts/window-record-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"

cc -O2 -o "$work/x11-close-window" "$root/scripts/x11-close-window.c" -lX11
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The builder's clicks for the small scenario, from the build's own script writer.
"$build/kestra-scenario-script" "$root/tests/window/small-battle.oob" "$work/build.script"
# Battle setup of the scenario in memory: "同じシナリオでもう一度しますか ?" YES,
# everything automatic, display time 5, no kill chances, default hit values and rules.
setup=(300,190 254,241 320,207 358,128 406,361 354,106 330,61 354,106 330,61)

# "REPLAY ?" and its buttons as the headless driver shows them, to know when a battle has ended.
replay_box="360x18+352+0"
mkdir "$work/reference"
cp "$root"/scenarios/?-KESTRA.DAT "$work/reference/"
{ grep '^click' "$work/build.script"; printf 'click %s %s\n' $(printf '%s ' "${setup[@]}" | tr ',' ' ')
  echo "shot $work/reference.png"; } | sed 's/^click 358 128$/click 50 128/' >"$work/reference.script"
"$build/kestra-headless" --dir "$work/reference" --seed 7 "$work/reference.script"
convert "$work/reference.png" -crop "$replay_box" +repage "$work/replay-box.png"

mkdir "$work/data"
"$build/kestra" --seed 7 --data-dir "$work/data" &
game=$!
window="$(xdotool search --sync --pid "$game" | head -n1)"
sleep 1
# The window shows the surface at twice its size.
click() { xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1; sleep "${3:-0.3}"; }
shows_replay_question() {
  import -window "$window" "$work/now.png"
  convert "$work/now.png" -sample 50% -crop "$replay_box" +repage "$work/now-box.png"
  [ "$(compare -metric AE "$work/now-box.png" "$work/replay-box.png" null: 2>&1 || true)" = "0" ]
}
# Closes the window; the program must end with status 0.
close_window() {
  "$work/x11-close-window" "$window"
  local status=0
  wait "$game" || status=$?
  game=""
  echo "$1 ended with status $status when its window was closed"
  [ "$status" -eq 0 ]
}
wait_for_replay_question() {
  for _ in $(seq 120); do shows_replay_question && return 0; sleep 0.5; done
  echo "no REPLAY ? after a minute"; exit 1
}

grep '^click' "$work/build.script" | while read -r _ x y; do click "$x" "$y"; done
for point in "${setup[@]}"; do click "${point%,*}" "${point#*,}" 0.5; done
sleep 2
xdotool key --window "$window" F1   # during the battle's first turn
# The dialog opens once the pause under way (1.92 s at most) is over; a press
# made before it arms is not taken, as with any screen.
sleep 3
click 238 128                        # display time 3
wait_for_replay_question
click 470 8 1                        # REPLAY ? YES: the same battle again
wait_for_replay_question
import -window "$window" "$work/window.png"
convert "$work/window.png" -sample 50% "$work/window-1x.png"
close_window "the game"

record="$(ls "$work"/data/records/*.record)"
echo "record $(basename "$record"): $(wc -c <"$record") bytes, $(grep -c '^click' "$record") clicks"
grep -q '^key F1$' "$record" || { echo "F1 is not in the record"; exit 1; }
[ -f "$work/data/Q-KESTRA.DAT" ] || { echo "the built scenario was not saved"; exit 1; }

mkdir "$work/replay"
printf 'text %s\nshot %s\n' "$work/replay.txt" "$work/replay.png" >"$work/after.script"
"$build/kestra-headless" --replay "$record" --dir "$work/replay" "$work/after.script"
echo "the replay ended on the record's final text grid"
differing="$(compare -metric AE "$work/replay.png" "$work/window-1x.png" null: 2>&1 || true)"
echo "replay against the window's last screen: $differing differing pixels"
[ "$differing" = "0" ]
for file in "$work"/data/?-KESTRA.DAT; do
  cmp "$file" "$work/replay/$(basename "$file")"
done
echo "the replay's slot files equal the session's, byte for byte"

# The same record played back in the window, the viewer's keys skipping its
# pauses: it stops on the session's last screen, tells in its last text row and
# its title that the replay is over, ended as recorded, and waits until the
# window is closed. Every text row but that last one is the session's.
top="640x414+0+0"
convert "$work/window-1x.png" -crop "$top" +repage "$work/window-top.png"
"$build/kestra" --replay "$record" &
game=$!
window="$(xdotool search --sync --pid "$game" | head -n1)"
for _ in $(seq 200); do
  shows_replay_question && import -window "$window" "$work/now.png" &&
    convert "$work/now.png" -sample 50% -crop "$top" +repage "$work/now-top.png" &&
    [ "$(compare -metric AE "$work/now-top.png" "$work/window-top.png" null: 2>&1 || true)" = "0" ] && break
  xdotool key --window "$window" space
  sleep 0.3
done
differing="$(compare -metric AE "$work/now-top.png" "$work/window-top.png" null: 2>&1 || true)"
echo "window replay against the session's last screen: $differing differing pixels"
[ "$differing" = "0" ]
told=""
for _ in $(seq 100); do
  told="$(xprop -id "$window" _NET_WM_NAME 2>/dev/null || true)"
  case "$told" in *再生終了：記録どおりに終わりました*) break ;; esac
  sleep 0.1
done
case "$told" in *再生終了：記録どおりに終わりました*) echo "the window replay told its end: $told" ;;
  *) echo "the window replay did not tell that it ended as recorded: $told"; exit 1 ;; esac
close_window "the window replay"
