#!/usr/bin/env bash
# Figures of the real window under Xvfb: CPU while the menu waits for 10 s,
# 100 pauses of 40 ms, and the time from launch to the first menu frame.
# Usage: bench/window-bench.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# Xvfb picks a free display number and writes it to the file once it is ready.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
ticks=$(getconf CLK_TCK)
# The game keeps its files under an empty home of its own.
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME

(cd "$work" && exec "$build/kestra") &
game=$!
xdotool search --sync --pid "$game" >/dev/null
sleep 1
read -r -a before < "/proc/$game/stat"
sleep 10
read -r -a after < "/proc/$game/stat"
used=$(( (after[13] + after[14]) - (before[13] + before[14]) ))
echo "menu idle: $used ticks of CPU in 10 s ($(awk "BEGIN{printf \"%.2f\", 100*$used/($ticks*10)}") % of one core)"
kill "$game"; wait "$game" 2>/dev/null || true; game=""

echo "100 pauses of 40 ms: $("$build/kestra-window-bench" pauses) s"

best=""
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  frame=$(cd "$work" && "$build/kestra-window-bench" first-frame)
  ms=$(( (frame - start) / 1000000 ))
  [ -z "$best" ] || [ "$ms" -lt "$best" ] && best=$ms
  echo "launch to first menu frame: $ms ms"
done
