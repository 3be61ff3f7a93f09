#!/usr/bin/env bash
# Builds the session record parser's fuzzer with clang and runs it for a
# bounded time, from the hostile records of the tests.
# Usage: scripts/fuzz-record-parser.sh SECONDS [CMAKE_OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/lib/fuzz.sh"
seconds="${1:-30}"
shift || true
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/data/records/*.record "$corpus"/
run_fuzzer "record parser" record_parser_fuzz "$seconds" "$corpus" "$@"
