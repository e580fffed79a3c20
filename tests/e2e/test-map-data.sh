#!/usr/bin/env bash
# Damaged stage polygon files: the data check names each file and line, and
# the map still runs on them (a stage without an area cannot be clicked;
# "play" goes on).
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

rm -rf "$out/game"; cp -rs "$(realpath "$gamedir")" "$out/game"
d="$out/game/data"
rm "$d/castlePoly.dat" "$d/chinaPoly.dat" "$d/museumPoly.dat" "$d/cityPoly.dat"
printf 'poly {\n\ti = 5\n\tpoint1 = 0, 0\n\tpoint2 = 330, 0\n}\n' >"$d/castlePoly.dat"
printf 'poly {\n\ti = 4\n\tpoint1 = 400, 300\n\tpoint2 = 560, 0\n\tpoint3 = 560, 245\n\tpoint4 = 350, 245\n}\n' \
  >"$d/museumPoly.dat"
printf 'poly {\n\ti = 3\n\tpoint1 = 665, 0\n\tpoint2 = 1024\n\tpoint3 = 1024, 372\n}\n' >"$d/cityPoly.dat"
timeout 120 "$game" --game-dir "$out/game" --user-dir "$out/checkuser" --check-data --quick-sounds >"$out/check.txt" 2>&1
[ $? -eq 1 ] || { cat "$out/check.txt"; fail "check-data did not fail"; }
for t in "data/castlePoly.dat: line 2: poly::i = 5 but poly::point3 is missing or short" \
  "data/chinaPoly.dat: missing" "data/museumPoly.dat: poly::point1 lies on the park site" \
  "data/cityPoly.dat: line 4: poly::i = 3 but poly::point2 is missing or short"; do
  grep -qF -- "$t" "$out/check.txt" || { cat "$out/check.txt"; fail "not named: $t"; }
done

# The map on that folder: the castle cannot be clicked, the old town can.
mkdir -p "$out/user"; cp -r "$src/tests/e2e/users/mapper/." "$out/user/"
printf 'wait-screen MAPA\nwait 30\nclick 150 150\nwait 30\nexpect-screen MAPA\nclick 60 620\nwait-screen STAGEVIEW\nwait 40\nclick 813 633\nwait-screen MAPA\nclick-item play\nwait 60\n' >"$out/map.script"
timeout 120 "$game" --game-dir "$out/game" --user-dir "$out/user" --virtual-time --seed 1 --script "$out/map.script" \
  --trace "$out/trace.jsonl" --show-screen MAPA >"$out/map.txt" 2>&1
code=$?
[ "$code" -eq 0 ] || { cat "$out/map.txt"; fail "the map on damaged polygons exited $code"; }
grep -qF '"event":"map-result","next":"MAIN-GAME"' "$out/trace.jsonl" || fail "play did not lead on"
grep -qF "castlePoly.dat" "$out/user/debug.log" || fail "the damaged polygon is not logged"
echo "ok: map data"
