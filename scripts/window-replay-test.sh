#!/usr/bin/env bash
# Records from anyone, in a real window under Xvfb: the record whose first
# "none 1" is "none 2147483647" (tests/data/records/endless-none.record) and
# one that holds a week of blinking prompts, the most a record may
# (a-week-of-blinking.record). `kestra --replay` of each must end
# within 200 ms of the window's close and of SIGTERM, leave no kestra-replay-*
# directory behind, and create nothing in the player's home.
# Usage: scripts/window-replay-test.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/window.sh"
begin_window_work "$1"
build_close_helper
bound_ms=200

fail() { echo "$1"; exit 1; }

records="$root/tests/data/records"

# The replay's own directory, under its TMPDIR.
replay_dir() { find "$TMPDIR" -maxdepth 1 -name 'kestra-replay-*' | grep -q .; }
title_tells_end() { xprop -id "$window" _NET_WM_NAME 2>/dev/null | grep -q '再生終了'; }

start_xvfb 1600x1200
for record in "$records/endless-none.record" "$records/a-week-of-blinking.record"; do
  for how in close sigterm; do
    name="$(basename "$record" .record)"
    export TMPDIR="$work/tmp-$name-$how"
    mkdir "$TMPDIR"
    start_game --replay "$record"
    wait_until 30 "the replay's directory" replay_dir
    # The refused record is told at once; the week of blinking goes on.
    [ "$name" != endless-none ] || wait_until 30 "the end told in the title" title_tells_end
    start=$(date +%s%N)
    status=0
    if [ "$how" = close ]; then "$work/x11-close-window" "$window"; else kill -TERM "$game"; fi
    wait "$game" || status=$?
    ended_ms=$((($(date +%s%N) - start) / 1000000))
    game=""
    echo "replay of $name: the $how ended it with status $status in $ended_ms ms"
    [ "$ended_ms" -le "$bound_ms" ] || fail "the replay ran on for more than $bound_ms ms after the $how"
    if [ "$how" = sigterm ]; then
      [ "$status" -eq $((128 + 15)) ] || fail "the replay did not end as SIGTERM ends a process"
    fi
    ! replay_dir || fail "the replay left its directory: $(ls "$TMPDIR")"
    [ -z "$(find "$game_home" -mindepth 1 -print -quit)" ] || fail "the replay created $(find "$game_home" -mindepth 1)"
  done
done
echo "every replay ended within $bound_ms ms, left no directory and created nothing of the player's"
