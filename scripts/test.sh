#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suite, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the monkey runs,
# the scenario-reader fuzzer, the real-window smoke test, the session record
# test in the real window and the report's browser check.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install-deps.sh" --tests

echo "== normal build"
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" -j"$jobs" --output-on-failure

echo "== the uniform random numbers built with Clang (the same fixed values as with GCC)"
clang_dir="$(mktemp -d)"
clang++ -std=c++20 -O2 -I"$root/src" "$root/tests/shell/random_test.cpp" -o "$clang_dir/random_test" \
  -lgtest -lgtest_main -pthread
"$clang_dir/random_test"
rm -rf "$clang_dir"

echo "== sanitizer build"
cmake -S "$root" -B "$root/build-asan" -DKESTRA_SANITIZE=ON -DKESTRA_WITH_SDL=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build-asan" -j"$jobs" --output-on-failure

echo "== monkey runs (sanitizer build)"
monkey_dir="$(mktemp -d)"
for seed in 1 2 3 4; do
  # Each run starts with the built-in scenarios, so that it also loads and fights them.
  mkdir -p "$monkey_dir/$seed"
  cp "$root"/build-asan/scenarios/*-KESTRA.DAT "$monkey_dir/$seed/"
  "$root/build-asan/kestra-monkey" --seed "$seed" --events 100000 --dir "$monkey_dir/$seed"
done
rm -rf "$monkey_dir"

"$root/scripts/fuzz-scenario-reader.sh" 60

echo "== real window"
"$root/scripts/window-smoke-test.sh" "$root/build"

echo "== a session recorded in the real window, replayed headless and in the window"
"$root/scripts/window-record-test.sh" "$root/build"

echo "== the after-action report in chromium"
npm ci --prefix "$root/tests/browser" --no-audit --no-fund
KESTRA_BUILD="$root/build" node --test "$root/tests/browser/report.test.js"
