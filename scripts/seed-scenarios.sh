#!/usr/bin/env bash
# Usage: seed-scenarios.sh DIR
# Makes DIR, the player's data directory, if need be and puts the eight
# built-in scenario files into it. A file already there is the player's own
# (a scenario saved in that slot) and is never replaced.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$1"
mkdir -p "$data"
for file in "$root"/scenarios/?-KESTRA.DAT; do
  target="$data/$(basename "$file")"
  if [ ! -e "$target" ] && [ ! -L "$target" ]; then
    cp "$file" "$target"
  fi
done
