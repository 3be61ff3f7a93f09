#!/usr/bin/env bash
# A session played in the real window under Xvfb and recorded by the game:
# clicks as a player makes them, each once its screen shows, a scenario built
# and saved, a battle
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
source "$root/scripts/lib/window.sh"

cc -O2 -o "$work/x11-close-window" "$root/scripts/x11-close-window.c" -lX11
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wait_until 30 "Xvfb's display number" test -s "$work/display"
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

# The display-time dialog that F1 opens during the battle, as the headless game draws it.
dialog_box="600x120+20+70"
{ grep '^click' "$work/build.script"; printf 'click %s %s\n' $(printf '%s ' "${setup[@]}" | tr ',' ' ')
  echo "key F1"; echo "shot $work/dialog.png"; } >"$work/dialog.script"
mkdir "$work/dialog"
cp "$root"/scenarios/?-KESTRA.DAT "$work/dialog/"
"$build/kestra-headless" --dir "$work/dialog" --seed 7 "$work/dialog.script"
convert "$work/dialog.png" -crop "$dialog_box" +repage "$work/dialog-box.png"

mkdir "$work/data"
"$build/kestra" --seed 7 --data-dir "$work/data" &
game=$!
await_window
# The window shows the surface at twice its size.
click() { xdotool mousemove --window "$window" $(($1 * 2)) $(($2 * 2)) click 1; }
# Whether the window shows the box BOX of the picture PICTURE: shows_box BOX PICTURE.
shows_box() {
  import -window "$window" "$work/now.png" 2>/dev/null || return 1
  convert "$work/now.png" -sample 50% -crop "$1" +repage "$work/now-box.png"
  [ "$(compare -metric AE "$work/now-box.png" "$2" null: 2>&1 || true)" = "0" ]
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
wait_for_replay_question() { wait_until 60 "REPLAY ?" shows_box "$replay_box" "$work/replay-box.png"; }

mapfile -t builder < <(grep '^click' "$work/build.script" | awk '{ print $2 "," $3 }')
play_presses 7 "${builder[@]}" "${setup[@]}"
xdotool key --window "$window" F1   # during the battle's first turn
# The dialog opens once the pause under way (1.92 s at most) is over; a press
# made before it arms is not taken, as with any screen.
wait_until 60 "the display-time dialog" shows_box "$dialog_box" "$work/dialog-box.png"
click 238 128                        # display time 3
wait_for_replay_question
click 470 8                          # REPLAY ? YES: the same battle again
wait_until 60 "the battle again" not shows_box "$replay_box" "$work/replay-box.png"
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
await_window
# A key skips the pause under way; the replay has reached the session's last
# screen when the window shows it, every text row but the last, where the
# replay tells its end.
at_last_screen() {
  import -window "$window" "$work/now.png" && convert "$work/now.png" -sample 50% -crop "$top" +repage "$work/now-top.png" &&
    [ "$(compare -metric AE "$work/now-top.png" "$work/window-top.png" null: 2>&1 || true)" = "0" ] && return 0
  xdotool key --window "$window" space
  return 1
}
wait_until 120 "the window replay at the session's last screen" at_last_screen || true
differing="$(compare -metric AE "$work/now-top.png" "$work/window-top.png" null: 2>&1 || true)"
echo "window replay against the session's last screen: $differing differing pixels"
[ "$differing" = "0" ]
tells_end_as_recorded() { xprop -id "$window" _NET_WM_NAME 2>/dev/null | grep -q '再生終了：記録どおりに終わりました'; }
wait_until 10 "the window replay telling that it ended as recorded" tells_end_as_recorded
echo "the window replay told in its title that it ended as recorded"
close_window "the window replay"
