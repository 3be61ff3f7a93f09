#!/usr/bin/env bash
# Builds the network protocol reader's fuzzer with clang and runs it for a bounded time.
# Usage: scripts/fuzz-protocol-reader.sh SECONDS [CMAKE_OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/lib/fuzz.sh"
seconds="${1:-30}"
shift || true
run_fuzzer "protocol reader" protocol_reader_fuzz "$seconds" "" "$@"
