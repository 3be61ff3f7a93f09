#!/usr/bin/env bash
# Installs what is missing, builds the game and its guide (build-play/guide/) and starts it. The game itself
# keeps the player's scenario files in its data directory and puts the
# built-in scenarios there (kestra --help tells where and how to change it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-play" -DCMAKE_BUILD_TYPE=Release -DKESTRA_TESTS=OFF >/dev/null
cmake --build "$root/build-play" -j"$(nproc)" --target kestra kestra-scenarios kestra-guide
exec "$root/build-play/kestra" "$@"
