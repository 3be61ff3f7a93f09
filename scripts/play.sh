#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the player's data
# directory, where scenario files are read and saved. A built-in scenario
# missing there is put there; a file already there is never replaced.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-play" -DCMAKE_BUILD_TYPE=Release -DKESTRA_TESTS=OFF >/dev/null
cmake --build "$root/build-play" -j"$(nproc)" --target kestra
data="${XDG_DATA_HOME:-$HOME/.local/share}/kestra"
"$root/scripts/seed-scenarios.sh" "$data"
echo "KESTRA keeps your scenario files in $data"
cd "$data"
exec "$root/build-play/kestra"
