#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, if any is missing.
# Usage: scripts/install-deps.sh [--tests | --web]
# --tests: also what the tests need, the browser edition's among it; --web:
# also what the browser edition's build needs.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libx11-dev zlib1g-dev unifont python3-markdown)
web_packages=(emscripten)
# Node.js and npm may come from elsewhere than Debian (npm is then part of the
# nodejs package, and Debian's npm conflicts with it): install Debian's only
# where the command is missing.
command -v node >/dev/null || web_packages+=(nodejs)
node_tools=()
command -v npm >/dev/null || node_tools+=(npm)
if [ "${1:-}" = "--tests" ]; then
  packages+=(libgtest-dev xvfb xdotool imagemagick libx11-dev clang libclang-rt-14-dev appstream lintian dpkg-dev file
             openbox x11-utils python3 "${web_packages[@]}" "${node_tools[@]}" chromium)
elif [ "${1:-}" = "--web" ]; then
  packages+=("${web_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
