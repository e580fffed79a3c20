#!/usr/bin/env bash
# The data check of the tutorial and the awards names what is wrong: a tip
# keyword the game does not understand, a tip waiting for one the file lacks,
# a text line out of range, an award missing or listed twice, a missing emblem.
# Usage: test-extras-data.sh GAME-EXECUTABLE OUT-DIR
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cp -rs "$(realpath "$gamedir")" "$out/broken" || fail "cannot copy the game folder"
# Real copies of the two data files, edited.
for f in data/tutorial.dat data/awards.dat; do rm "$out/broken/$f"; cp "$gamedir/$f" "$out/broken/$f"; done
sed -i '0,/action1 = "SHOW-ME"/s//action1 = "SHOW-ME-TWICE"/' "$out/broken/data/tutorial.dat"
sed -i 's/condition1 = "TIP-EXECUTED PARK-WELCOME"/condition1 = "TIP-EXECUTED PARK-HELLO"/' "$out/broken/data/tutorial.dat"
sed -i '0,/txt = 2$/s//txt = 999/' "$out/broken/data/tutorial.dat"
sed -i 's/^\t\tid = 18$/\t\tid = 17/' "$out/broken/data/awards.dat"
rm "$out/broken/gfx/gui/awards/award5.png"

timeout 60 "$game" --game-dir "$out/broken" --user-dir "$out/user" --check-data --quick-sounds >"$out/check.txt" 2>&1
code=$?
[ "$code" -eq 1 ] || { cat "$out/check.txt"; fail "check-data exited $code"; }
for t in 'tip SWAP: action1 "SHOW-ME-TWICE" is not a keyword' 'tip PARK-BUY waits for tip "PARK-HELLO"' \
  'tip SWAP: txt is line 999' 'award 17 is listed twice' 'award 18 is missing' \
  'gfx/gui/awards/award5.png: missing image'; do
  grep -qF -- "$t" "$out/check.txt" || { cat "$out/check.txt"; fail "not named: $t"; }
done
# The shipped folder is clean.
timeout 60 "$game" --game-dir "$gamedir" --user-dir "$out/user" --check-data --quick-sounds >"$out/clean.txt" 2>&1 ||
  { cat "$out/clean.txt"; fail "the shipped game folder does not pass the check"; }
echo "ok: tutorial and awards data check"
