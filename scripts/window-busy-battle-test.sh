#!/usr/bin/env bash
# A battle the computer plays at display time 0, in a real window under Xvfb:
# Jutland (slot J) with both sides' 最接近距離 20 and 射撃回数 1, so the fleets
# never close and the battle runs its 999 turns without a pause or a wait.
# While it runs, closing the window must end the game with status 0, and so
# must SIGTERM; the session's record must end during the battle, not on its
# end ("REPLAY ?"), which shows that the game heard them while it worked. The
# battle takes a fraction of a second, so the game is held (SIGSTOP) while the
# press that starts it, and then the close, are sent.
# Prints how long each took; a game still running a second later fails (a
# watchdog: before the game looked for events in such a battle, it ran on to
# the battle's end).
# Usage: scripts/window-busy-battle-test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/window.sh"
begin_window_work "$1"
build_close_helper
watchdog_ms=1000

fail() { echo "$1"; exit 1; }

# Surface pixels of the setup, in order: シナリオをプレイする, slot J, both fleet
# lists, control mode 0, display time 0, kill chances NO; then for each side
# the default hit values, 最接近距離 20, 射撃回数 1 and 選択終了, the last of
# which starts the battle.
side_presses="354,106 515,297 614,385 515,351 414,297 330,61"
presses="300,190 142,276 320,200 320,200 320,207 58,128 406,361 $side_presses ${side_presses% *}"
start_press="330 61"

# At least 20 ms of CPU since `before`: the battle is under way.
busy() { [ $(($(cpu_ticks "$game") - before)) -ge $(($(getconf CLK_TCK) / 50)) ]; }

# The text grid the session's record ended on.
final_grid() { sed -n '/^final$/,/^end$/p' "$game_home"/.local/share/kestra/records/*.record; }

start_xvfb 1600x1200
for how in close sigterm; do
  start_game --seed 7
  # shellcheck disable=SC2086 # one press a word
  play_presses 7 $presses
  kill -STOP "$game"
  # shellcheck disable=SC2086
  click_surface $start_press 1280
  start=$(date +%s%N)
  closed_status=0
  if [ "$how" = close ]; then
    "$work/x11-close-window" "$window"
    kill -CONT "$game"
  else
    before="$(cpu_ticks "$game")"
    kill -CONT "$game"
    # Looks every hundredth of a second: the battle lasts a few tenths.
    for _ in $(seq 500); do busy && break; sleep 0.01; done
    kill -TERM "$game"
  fi
  wait "$game" || closed_status=$?
  closed_ms=$((($(date +%s%N) - start) / 1000000))
  game=""
  echo "busy battle at display time 0: the ${how} ended the game with status $closed_status in ${closed_ms} ms"
  [ "$closed_status" -eq 0 ] || fail "the game did not end with status 0"
  [ "$closed_ms" -le "$watchdog_ms" ] || fail "the game ran on for more than ${watchdog_ms} ms after the ${how}"
  # The battle's map has no text; the setup's last screen and the battle's end have theirs.
  [ -n "$(final_grid)" ] || fail "the session left no record"
  ! final_grid | grep -q "最接近距離" || fail "the session ended before the battle began"
  ! final_grid | grep -q "REPLAY" || fail "the battle ran to its end before the ${how} was heard"
  echo "the record ends during the battle"
done
