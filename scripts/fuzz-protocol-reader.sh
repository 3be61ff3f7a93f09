#!/usr/bin/env bash
# Builds the network protocol reader's fuzzer with clang and runs it for a bounded time.
# Usage: scripts/fuzz-protocol-reader.sh SECONDS [CMAKE_OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
shift || true
echo "== protocol reader fuzzer ($seconds s)"
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DKESTRA_FUZZ=ON -DKESTRA_WITH_SDL=OFF "$@" >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" --target protocol_reader_fuzz
"$root/build-fuzz/tests/protocol_reader_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1
