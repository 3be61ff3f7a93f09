#!/usr/bin/env bash
# Installs the game into a staging directory, then builds its Debian package
# and unpacks that into a throw-away root; from each, plays the installed
# kestra-headless from an empty home: the built-in scenarios must appear in the
# load picker and one must load; the installed kestra-lab must play one, and
# kestra-report must report a battle the installed driver recorded; every
# program must have its manual page. The AppStream metainfo must validate and
# lintian must report no error on the package.
# Usage: scripts/package-test.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What the load picker shows with the eight built-in scenarios, from the build tree.
mkdir "$work/reference"
cp "$build"/scenarios/?-KESTRA.DAT "$work/reference/"
printf 'click 300 190\nshot %s\n' "$work/reference.png" >"$work/reference.script"
"$build/kestra-headless" --dir "$work/reference" "$work/reference.script"

# Plays the installed game under ROOT (its programs in ROOT/usr/games) from an empty home.
check_installed() {
  local root="$1" what="$2" home
  home="$(mktemp -d "$work/home.XXXXXX")"
  echo "-- $what: $("$root/usr/games/kestra" --version)"
  # シナリオをプレイする, the picker, then slot K and its BLUE fleet list.
  printf 'click 300 190\nshot %s\nclick 190 276\ntext %s\n' "$home/picker.png" "$home/fleets.txt" >"$home/script"
  env -i HOME="$home" PATH=/usr/bin:/bin "$root/usr/games/kestra-headless" --player-data "$home/script"
  cmp -s "$home/picker.png" "$work/reference.png" ||
    { echo "$what: the load picker does not show the eight built-in scenarios"; exit 1; }
  grep -q "所属艦隊" "$home/fleets.txt" || { echo "$what: slot K did not load"; exit 1; }
  [ "$(ls "$home/.local/share/kestra" | grep -c -- '-KESTRA.DAT$')" -eq 8 ] ||
    { echo "$what: the data directory did not get the eight built-in scenarios"; exit 1; }
  echo "-- $what: the built-in scenarios are in the load picker and slot K loads"
  local guide="$root/usr/share/doc/kestra/guide" language
  for language in en ja; do
    [ -f "$guide/$language/index.html" ] && [ -f "$guide/$language/shots/menu.png" ] ||
      { echo "$what: the player's guide in $language is not installed"; exit 1; }
  done
  echo "-- $what: the player's guide is installed in English and Japanese"

  # The tools beside the game, each with its manual page.
  local tool
  for tool in kestra kestra-headless kestra-lab kestra-report; do
    [ -x "$root/usr/games/$tool" ] || { echo "$what: $tool is not installed"; exit 1; }
    [ -s "$root/usr/share/man/man6/$tool.6.gz" ] || { echo "$what: $tool has no manual page"; exit 1; }
  done
  # The laboratory plays the installed game's slot K, from an empty home and another directory, in its
  # default language, Japanese.
  (cd "$home" && env -i HOME="$home" PATH=/usr/bin:/bin "$root/usr/games/kestra-lab" --runs 2 --jobs 2 --no-progress K \
    >"$home/lab.txt")
  grep -q "黄海海戦 (K)" "$home/lab.txt" && grep -q "2 戦、" "$home/lab.txt" ||
    { echo "$what: kestra-lab did not play slot K"; cat "$home/lab.txt"; exit 1; }
  # A session the installed driver records (slot K fought by the computer to
  # "REPLAY ?" at display time 0), and its report.
  mkdir "$home/session"
  cp "$root"/usr/share/games/kestra/scenarios/K-KESTRA.DAT "$home/session/"
  printf 'click %s %s\n' 300 190 190 276 320 200 320 200 320 207 50 128 406 361 354 106 330 61 354 106 330 61 \
    >"$home/battle.script"
  env -i HOME="$home" PATH=/usr/bin:/bin "$root/usr/games/kestra-headless" --dir "$home/session" --seed 7 \
    --record "$home/session.record" "$home/battle.script"
  env -i HOME="$home" PATH=/usr/bin:/bin "$root/usr/games/kestra-report" "$home/session.record" --out "$home/report" \
    --continuations 4 --jobs 2 >/dev/null
  [ -s "$home/report/battle-1.html" ] && [ -s "$home/report/battle-1.csv" ] ||
    { echo "$what: kestra-report wrote no report of the recorded battle"; exit 1; }
  echo "-- $what: kestra-lab plays slot K; kestra-report reports a recorded battle; every program has its manual page"
}

echo "== install into a staging directory"
cmake --install "$build" --prefix "$work/stage/usr" >/dev/null
check_installed "$work/stage" "staged install"
appstreamcli validate --no-net --pedantic "$work"/stage/usr/share/metainfo/*.metainfo.xml

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null 2>&1)
deb="$(ls "$work"/package/*.deb)"
dpkg -x "$deb" "$work/root"
check_installed "$work/root" "unpacked package"
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v "root privileges" "$work/lintian.txt" || true
[ "$status" -eq 0 ] || { echo "lintian reports errors on $(basename "$deb")"; exit 1; }
echo "lintian: no error on $(basename "$deb")"
