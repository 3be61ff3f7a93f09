#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the suite, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the browser
# edition in a real browser, the monkey runs, the scenario-reader fuzzer, the
# install and Debian package checks and the real-window tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
# Every build here treats each warning of the strict set as an error.
strict=-DKESTRA_WERROR=ON
"$root/scripts/install-deps.sh" --tests

echo "== normal build"
cmake -S "$root" -B "$root/build" "$strict" >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" -j"$jobs" --output-on-failure

echo "== browser edition: the site built, then played in Debian's chromium against kestra-headless"
KESTRA_JOBS="$jobs" "$root/scripts/build-web.sh" --host-build "$root/build"
npm ci --prefix "$root/tests/browser" --no-audit --no-fund
# A watchdog only: a hang in the page becomes a failure.
KESTRA_BUILD="$root/build" KESTRA_SITE="$root/build-web/site" timeout 900 node --test "$root/tests/browser/"

echo "== sanitizer build"
cmake -S "$root" -B "$root/build-asan" -DKESTRA_SANITIZE=ON -DKESTRA_WITH_SDL=OFF "$strict" >/dev/null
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

"$root/scripts/fuzz-scenario-reader.sh" 60 "$strict"

echo "== install and Debian package"
"$root/scripts/package-test.sh" "$root/build"

echo "== real window"
"$root/scripts/window-smoke-test.sh" "$root/build"
"$root/scripts/window-test.sh" "$root/build"
