#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ and prints that path.
# Usage: scripts/build-web.sh [--host-build DIR]
#
# Installs what is missing (Debian's emscripten among it). The font, the
# code page 932 tables and the icon are made by programs that must run on this
# machine, so a native build (DIR, by default build-web/host; the test
# command passes its own build) writes those sources and the WebAssembly
# build compiles them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host="$root/build-web/host"
if [ "${1:-}" = "--host-build" ] && [ -n "${2:-}" ]; then
  host="$(cd "$2" && pwd)"
elif [ $# -gt 0 ]; then
  echo "usage: scripts/build-web.sh [--host-build DIR]" >&2
  exit 2
fi
jobs="${KESTRA_JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh" --web
# Emscripten's tools look for their JavaScript modules where Debian keeps them.
export NODE_PATH=/usr/share/nodejs

# A build of the caller's is used as it is configured; the default one needs
# neither the window nor the tests.
[ -f "$host/CMakeCache.txt" ] || cmake -S "$root" -B "$host" -DKESTRA_WITH_SDL=OFF -DKESTRA_TESTS=OFF >/dev/null
cmake --build "$host" -j"$jobs" --target kestra_cp932_tables kestra_screen kestra-icongen
# The site's icon and favicon, drawn as the desktop's.
"$host/kestra-icongen" "$host/generated/web-icons" kestra

wasm="$root/build-web/wasm"
site="$root/build-web/site"
emcmake cmake -S "$root" -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKESTRA_HOST_GENERATED="$host/generated" -DKESTRA_WITH_SDL=OFF -DKESTRA_TESTS=OFF \
  -DKESTRA_SITE_DIR="$site" >/dev/null
cmake --build "$wasm" -j"$jobs" --target kestra-web
# The player's guide, built natively (its pictures are played by kestra-headless).
cmake --build "$host" -j"$jobs" --target kestra-guide
rm -rf "$site/guide"
cp -r "$host/guide" "$site/guide"
# Last, the offline worker: named by a digest of the whole site, guide included.
cmake -DSITE="$site" -DTEMPLATE="$root/web/sw.js" -P "$root/web/service_worker.cmake"
echo "$site"
