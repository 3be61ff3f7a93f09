#!/usr/bin/env bash
# The laboratory's speed, side by side with an older build of the game in the
# same run: per battle on one core (the built-in scenarios, and 46 against 46),
# scaling with --jobs, and the headless whole battle of scenario J from the
# main menu. Run it on a quiet machine; the figures of a loaded one are only
# good for ratios.
#   bench/lab-bench.sh BUILD [OLD_COMMIT] [RUNS]
# BUILD is this checkout's build directory; OLD_COMMIT (default 75360e9, the
# game before drawing cost only what is seen) is built once into a scratch
# worktree under ${TMPDIR:-/tmp}.
set -euo pipefail
build="$(cd "${1:?usage: bench/lab-bench.sh BUILD [OLD_COMMIT] [RUNS]}" && pwd)"
old_commit="${2:-75360e9}"
runs="${3:-50}"
root="$(cd "$(dirname "$0")/.." && pwd)"
old="${TMPDIR:-/tmp}/kestra-bench-$old_commit"

if [ ! -x "$old/build/kestra-balance" ]; then
  echo "== building $old_commit in $old"
  [ -d "$old" ] || git -C "$root" worktree add --detach "$old" "$old_commit" >/dev/null
  cmake -S "$old" -B "$old/build" -DKESTRA_TESTS=OFF -DKESTRA_WITH_SDL=OFF >/dev/null
  cmake --build "$old/build" -j4 --target kestra-balance kestra-battle-bench kestra-headless kestra-scenarios >/dev/null
fi

seconds() { /usr/bin/time -f %e "$@" 2>&1 >/dev/null | tail -1; }
per_battle_ms() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%.2f", 1000 * s / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

echo "== machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
battles=$((8 * runs))
echo "== built-in scenarios KNJBAOMR, $runs battles each, one core"
old_s=$(seconds "$old/build/kestra-balance" --runs "$runs")
new_s=$(seconds "$build/kestra-lab" --runs "$runs" --jobs 1 --no-progress --balance)
old_ms=$(per_battle_ms "$old_s" "$battles")
new_ms=$(per_battle_ms "$new_s" "$battles")
echo "kestra-balance ($old_commit): $old_ms ms a battle"
echo "kestra-lab --jobs 1:          $new_ms ms a battle ($(ratio "$old_ms" "$new_ms")x faster)"

echo "== 46 against 46, one core"
echo "-- $old_commit:"
"$old/build/kestra-battle-bench" | grep "whole battles"
echo "-- now:"
"$build/kestra-battle-bench" | grep "whole battles"
never_ms=$("$build/kestra-battle-bench" | sed -n 's/.*never shown.* \([0-9.]*\) ms a battle/\1/p')
echo "a battle never shown against a plain simulation of the rules at 0.15 ms: $(ratio "$never_ms" 0.15)x"

echo "== scaling (built-in scenarios, $((4 * runs)) battles each)"
one=""
for jobs in 1 2 4 8 "$(nproc)"; do
  s=$(seconds "$build/kestra-lab" --runs $((4 * runs)) --jobs "$jobs" --no-progress --balance)
  rate=$(awk -v s="$s" -v n=$((32 * runs)) 'BEGIN { printf "%.0f", n / s }')
  one="${one:-$rate}"
  echo "--jobs $jobs: $rate battles/s, $(ratio "$rate" "$one")x one job"
done

echo "== memory: the largest resident size of a study of slot J by its number of battles (one-turn battles, CSV kept)"
csv_dir="$(mktemp -d)"
for n in 10000 100000 1000000; do
  kb=$(/usr/bin/time -f %M "$build/kestra-lab" --runs "$n" --turns 1 --no-progress --csv "$csv_dir/$n.csv" J 2>&1 >/dev/null | tail -1)
  echo "$n battles: $kb KB"
done
rm -rf "$csv_dir"

echo "== headless: scenario J from the main menu, computer against computer, display time 0"
script="$(mktemp)"
cat > "$script" <<'EOF'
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
EOF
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
