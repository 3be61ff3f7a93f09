#!/usr/bin/env bash
# Builds the scenario-reader fuzzer with clang and runs it for a bounded time.
# Usage: scripts/fuzz-scenario-reader.sh SECONDS [CMAKE_OPTION...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/lib/fuzz.sh"
seconds="${1:-60}"
shift || true
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/scenarios/*-KESTRA.DAT "$corpus"/ 2>/dev/null || true
run_fuzzer "scenario reader" scenario_reader_fuzz "$seconds" "$corpus" "$@"
