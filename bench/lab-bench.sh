#!/usr/bin/env bash
# The laboratory's speed, side by side with an older build of the game in the
# same run: per battle on one core (the built-in scenarios, and 46 against 46),
# instruction counts where valgrind is installed (repeatable on a busy
# machine, unlike wall time), scaling with --jobs, and the headless whole
# battle of scenario J from the main menu. Run it on a quiet machine; the
# times of a loaded one are only good for ratios.
#   bench/lab-bench.sh BUILD [OLD_COMMIT] [RUNS]
# BUILD is this checkout's build directory; OLD_COMMIT (default 69ca140, the
# game before battles nobody watches skipped their drawing) is built once into
# a scratch worktree under ${TMPDIR:-/tmp}.
set -euo pipefail
build="$(cd "${1:?usage: bench/lab-bench.sh BUILD [OLD_COMMIT] [RUNS]}" && pwd)"
old_commit="${2:-69ca140}"
runs="${3:-50}"
root="$(cd "$(dirname "$0")/.." && pwd)"
old="${TMPDIR:-/tmp}/kestra-bench-$old_commit"

# The laboratory of a build: kestra-lab --balance, or the older kestra-balance.
lab_of() {
  if [ -x "$1/kestra-lab" ]; then echo "$1/kestra-lab --jobs 1 --no-progress --balance"; else echo "$1/kestra-balance"; fi
}

if [ ! -x "$old/build/kestra-battle-bench" ]; then
  echo "== building $old_commit in $old"
  [ -d "$old" ] || git -C "$root" worktree add --detach "$old" "$old_commit" >/dev/null
  cmake -S "$old" -B "$old/build" -DKESTRA_TESTS=OFF -DKESTRA_WITH_SDL=OFF >/dev/null
  targets="kestra-battle-bench kestra-headless kestra-scenarios"
  if cmake --build "$old/build" --target help | grep -c kestra-lab >/dev/null; then targets="$targets kestra-lab"; else targets="$targets kestra-balance"; fi
  # shellcheck disable=SC2086
  cmake --build "$old/build" -j4 --target $targets >/dev/null
fi
old_lab="$(lab_of "$old/build")"
new_lab="$(lab_of "$build")"

seconds() { /usr/bin/time -f %e "$@" 2>&1 >/dev/null | tail -1; }
per_battle_ms() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%.2f", 1000 * s / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
# Instructions a program runs, as callgrind counts them.
instructions() {
  local out
  out="$(mktemp)"
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>"$out" >/dev/null
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out"
  rm -f "$out"
}

echo "== machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
battles=$((8 * runs))
echo "== built-in scenarios KNJBAOMR, $runs battles each, one core"
# shellcheck disable=SC2086
old_s=$(seconds $old_lab --runs "$runs")
# shellcheck disable=SC2086
new_s=$(seconds $new_lab --runs "$runs")
old_ms=$(per_battle_ms "$old_s" "$battles")
new_ms=$(per_battle_ms "$new_s" "$battles")
echo "$old_commit: $old_ms ms a battle"
echo "now:     $new_ms ms a battle ($(ratio "$old_ms" "$new_ms")x faster)"

echo "== 46 against 46, one core"
echo "-- $old_commit:"
"$old/build/kestra-battle-bench" | grep "whole battles"
echo "-- now:"
"$build/kestra-battle-bench" | grep "whole battles"

if command -v valgrind >/dev/null; then
  counted=$((runs / 10 > 0 ? runs / 10 : 1))
  echo "== instructions a battle (callgrind), built-in scenarios, $counted battles each"
  # shellcheck disable=SC2086
  old_i=$(instructions $old_lab --runs "$counted")
  # shellcheck disable=SC2086
  new_i=$(instructions $new_lab --runs "$counted")
  echo "$old_commit: $((old_i / (8 * counted))) a battle"
  echo "now:     $((new_i / (8 * counted))) a battle ($(ratio "$old_i" "$new_i")x fewer)"
  echo "-- 46 against 46 never shown, now, with the game's making (one battle and ten battles: the difference is nine battles)"
  one_i=$(instructions "$build/kestra-battle-bench" --never-shown 1)
  ten_i=$(instructions "$build/kestra-battle-bench" --never-shown 10)
  echo "now:     $(((ten_i - one_i) / 9)) a battle"
fi

# Long enough (some seconds at one job) that the start of the threads does not count.
echo "== scaling (built-in scenarios, $((40 * runs)) battles each)"
one=""
for jobs in 1 2 4 8 "$(nproc)"; do
  s=$(seconds "$build/kestra-lab" --runs $((40 * runs)) --jobs "$jobs" --no-progress --balance)
  rate=$(awk -v s="$s" -v n=$((320 * runs)) 'BEGIN { printf "%.0f", n / s }')
  one="${one:-$rate}"
  echo "--jobs $jobs: $rate battles/s, $(ratio "$rate" "$one")x one job"
done

echo "== headless: scenario J from the main menu, computer against computer, display time 0"
script="$(mktemp)"
cat > "$script" <<'SCRIPT'
click 300 190
click 142 276
click 320 200
click 320 200
click 320 207
click 52 128
click 406 361
click 354 106
click 330 61
click 354 106
click 330 61
SCRIPT
for which in "$old_commit:$old/build" "now:$build"; do
  dir="${which#*:}"
  data="$(mktemp -d)"
  cp "$dir/scenarios/J-KESTRA.DAT" "$data/"
  total=0
  for seconds in 1 2 3 4 5; do
    s=$(seconds "$dir/kestra-headless" --dir "$data" --seconds "$seconds" "$script")
    total=$(awk -v a="$total" -v b="$s" 'BEGIN { print a + b }')
  done
  echo "${which%%:*}: $(awk -v t="$total" 'BEGIN { printf "%.3f", t / 5 }') s a battle (5 seeds)"
  rm -rf "$data"
done
rm -f "$script"
