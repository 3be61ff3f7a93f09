#!/usr/bin/env bash
# Builds the scenario-reader fuzzer with clang and runs it for a bounded time.
# Usage: scripts/fuzz-scenario-reader.sh SECONDS [CMAKE_OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
echo "== scenario reader fuzzer ($seconds s)"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DKESTRA_FUZZ=ON -DKESTRA_WITH_SDL=OFF "$@" >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target scenario_reader_fuzz
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/scenarios/*-KESTRA.DAT "$corpus"/ 2>/dev/null || true
"$root/build-fuzz/tests/scenario_reader_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
