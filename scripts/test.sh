#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suite, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the browser
# edition and the guide in a real browser, the monkey runs, the fuzzers of the
# scenario reader, the record parser and the network protocol, the install and
# Debian package checks and the real-window tests, among them a session recorded
# in the window and replayed and a network game between two windows; the uniform
# numbers built with Clang.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
# Every build here treats each warning of the strict set as an error.
strict=-DKESTRA_WERROR=ON

# Each section says how long it took when the next begins, and the whole run
# at its end, so that a section grown slow shows in any run's output.
section_name="" section_start=$SECONDS
section() {
  [ -z "$section_name" ] || echo "-- $section_name: $((SECONDS - section_start)) s"
  section_name="$1" section_start=$SECONDS
}
trap '[ $? -ne 0 ] || { section ""; echo "-- the whole run: $SECONDS s"; }' EXIT

section "installing what is missing"
"$root/scripts/install-deps.sh" --tests

section "normal build"
echo "== normal build"
cmake -S "$root" -B "$root/build" "$strict" >/dev/null
cmake --build "$root/build" -j"$jobs"
section "normal tests"
ctest --test-dir "$root/build" -j"$jobs" --output-on-failure

section "Clang build: the uniform numbers and the fuzzers"
echo "== the uniform random numbers built with Clang (the same fixed values as with GCC)"
# The fuzzers' build is Clang's: the check is built there, once.
fuzz_options=(-DKESTRA_FUZZ=ON -DKESTRA_WITH_SDL=OFF -DKESTRA_TOOLS=OFF "$strict")
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" "${fuzz_options[@]}" >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs" --target uniform_numbers_clang_test
"$root/build-fuzz/tests/uniform_numbers_clang_test"
"$root/scripts/fuzz-scenario-reader.sh" 60 -DKESTRA_TOOLS=OFF "$strict"
"$root/scripts/fuzz-protocol-reader.sh" 30 -DKESTRA_TOOLS=OFF "$strict"
"$root/scripts/fuzz-record-parser.sh" 30 -DKESTRA_TOOLS=OFF "$strict"

section "browser edition"
echo "== browser edition: the site built, then played in Debian's chromium against kestra-headless; the after-action report rendered there"
KESTRA_JOBS="$jobs" "$root/scripts/build-web.sh" --host-build "$root/build"
npm ci --prefix "$root/tests/browser" --no-audit --no-fund
# A watchdog only: a hang in the page becomes a failure.
KESTRA_BUILD="$root/build" KESTRA_SITE="$root/build-web/site" timeout 900 node --test "$root/tests/browser/"

section "sanitizer build"
echo "== sanitizer build"
# The laboratory, the report and the benchmarks are left out: the game's own
# code is what the sanitizers watch, and the normal build tests the tools.
cmake -S "$root" -B "$root/build-asan" -DKESTRA_SANITIZE=ON -DKESTRA_WITH_SDL=OFF -DKESTRA_TOOLS=OFF "$strict" >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
section "sanitizer tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build-asan" -j"$jobs" --output-on-failure

section "monkey runs"
monkey_seeds=12 monkey_events=30000 monkey_turns=3000
echo "== monkey runs (sanitizer build): seeds 1-$monkey_seeds, $monkey_events events and at most $monkey_turns battle turns each"
monkey_dir="$(mktemp -d)"
stopped=()
for seed in $(seq "$monkey_seeds"); do
  # Each run starts with the built-in scenarios, so that it also loads and fights them.
  mkdir -p "$monkey_dir/$seed"
  cp "$root"/build-asan/scenarios/*-KESTRA.DAT "$monkey_dir/$seed/"
  status=0
  # Odd seeds play the Japanese edition, even ones the English.
  language=ja
  [ $((seed % 2)) -eq 1 ] || language=en
  "$root/build-asan/kestra-monkey" --seed "$seed" --events "$monkey_events" --max-turns "$monkey_turns" \
    --dir "$monkey_dir/$seed" --language "$language" || status=$?
  # 4: the watchdog stopped a run whose battles went on too long; reported, not a fault of the game.
  if [ "$status" -eq 4 ]; then stopped+=("$seed"); elif [ "$status" -ne 0 ]; then exit "$status"; fi
done
if [ "${#stopped[@]}" -gt 0 ]; then
  echo "monkey runs the watchdog stopped after $monkey_turns battle turns: seeds ${stopped[*]}"
fi
rm -rf "$monkey_dir"

section "install and Debian package"
echo "== install and Debian package"
"$root/scripts/package-test.sh" "$root/build"

section "real window"
echo "== real window"
"$root/scripts/window-smoke-test.sh" "$root/build"
"$root/scripts/window-test.sh" "$root/build"

section "real window: a busy battle"
echo "== real window: a busy battle hears the window close and SIGTERM"
"$root/scripts/window-busy-battle-test.sh" "$root/build"

section "real window: a recorded session"
echo "== a session recorded in the real window, replayed headless and in the window; hostile records replayed there, closed and ended"
"$root/scripts/window-record-test.sh" "$root/build"
"$root/scripts/window-replay-test.sh" "$root/build"

section "real window: a network game"
echo "== a network game between two real windows on 127.0.0.1, both records replayed"
"$root/scripts/window-network-test.sh" "$root/build"
