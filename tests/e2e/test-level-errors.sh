#!/usr/bin/env bash
# Broken levels: the data check and the level checker both name what is
# wrong and fail, a level nothing can ever be played on included.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
levelcheck=$(dirname "$game")/utils/levelcheck/levelcheck
fixtures=$(cd "$(dirname "${BASH_SOURCE[0]}")/../fixtures/board-rest" && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# A copy of the game folder made of links, with one level replaced.
rm -rf "$out/game"; cp -rs "$(realpath "$gamedir")" "$out/game"
rm "$out/game/data/levels/level-1.lvl"
cp "$fixtures/all-holes.lvl" "$out/game/data/levels/level-1.lvl"
"$game" --game-dir "$out/game" --check-data --quick-sounds >"$out/check.txt" 2>&1
code=$?
[ "$code" -eq 1 ] || fail "check-data exited $code with a level of holes"
grep -q "level-1.lvl: the level cannot be played: every cell is a hole" "$out/check.txt" ||
  { cat "$out/check.txt"; fail "the refused level is not named"; }

# Dimensions far too big are cut down: a load problem, so the check fails.
sed 's/dims = 7, 8/dims = 100000, 100000/' "$fixtures/holes-checker.lvl" >"$out/huge.lvl"
"$levelcheck" --game-dir "$gamedir" --games 1 --match-type chain "$out/huge.lvl" >"$out/huge.txt" 2>&1
code=$?
[ "$code" -eq 1 ] || { cat "$out/huge.txt"; fail "levelcheck exited $code on a level with load problems"; }
grep -q "load problem: dims 100000 x 100000 cut to at most 40 x 40" "$out/huge.txt" ||
  { cat "$out/huge.txt"; fail "the load problem is not printed"; }
grep -q "levels: 1, winnable: 0" "$out/huge.txt" || { cat "$out/huge.txt"; fail "a broken level counts as winnable"; }

"$levelcheck" --game-dir "$gamedir" --games 1 "$fixtures/all-chests.lvl" >"$out/chests.txt" 2>&1
code=$?
[ "$code" -eq 1 ] || { cat "$out/chests.txt"; fail "levelcheck exited $code on a level of chests"; }
grep -q "load problem: the level cannot be played" "$out/chests.txt" ||
  { cat "$out/chests.txt"; fail "no reason given"; }
echo "ok"
