#!/usr/bin/env bash
# Runs a command with Debian 12's own Node.js (18) first on PATH, beside
# whatever Node.js the machine has installed, so that the browser checks can
# be run with the oldest Node.js they must support:
#   tests/browser/debian-node.sh node --test tests/browser/
# The nodejs and libnode packages are unpacked into a temporary directory, not
# installed; the JavaScript modules Debian's Node.js loads from
# /usr/share/nodejs are installed from Debian as ordinary packages.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: tests/browser/debian-node.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
version="$(apt-cache madison nodejs | awk '$3 ~ /deb12/ { print $3; exit }')"
[ -n "$version" ] || { echo "debian-node.sh: no Debian 12 nodejs in the package lists (apt-get update?)" >&2; exit 1; }
libnode="$(apt-cache show "nodejs=$version" | sed -n 's/^Depends:.*\(libnode[0-9]*\) (= [^)]*).*/\1/p' | head -n1)"
missing=()
for module in node-acorn node-cjs-module-lexer node-undici; do
  dpkg -s "$module" >/dev/null 2>&1 || missing+=("$module")
done
[ "${#missing[@]}" -eq 0 ] || apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download "nodejs=$version" "$libnode=$version" >/dev/null 2>&1)
for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
export PATH="$work/root/usr/bin:$PATH"
export LD_LIBRARY_PATH="$work/root/usr/lib/$(gcc -print-multiarch)${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
echo "debian-node.sh: $(node --version) from Debian's nodejs $version" >&2
"$@"
