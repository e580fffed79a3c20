#!/usr/bin/env bash
# A damaged park catalogue: the data check names the file and the line of
# each problem; the game still opens the park on it, for a player whose save
# names park objects that do not exist, and ends normally with the save whole.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cp -rs "$(realpath "$gamedir")" "$out/game"
cat="$out/game/data/parkObjects.dat"
# Object 3 gone, object 7 given twice, the cart's button missing, a negative price.
rm "$cat"
python3 - "$gamedir/data/parkObjects.dat" "$cat" <<'PY'
import re, sys
t = open(sys.argv[1]).read()
t = t.replace("\t\tid = 3\n", "\t\tid = 7\n", 1)
t = t.replace("b09.png", "missing-button.png")
t = re.sub(r"(\t\tid = 20\n\t\tprice = )(\d+)", r"\1-\2", t)
open(sys.argv[2], "w").write(t)
PY
line_of() { grep -n "id = $1\$" "$cat" | head -1 | cut -d: -f1; }
timeout 60 "$game" --game-dir "$out/game" --user-dir "$out/checkuser" --check-data --quick-sounds >"$out/check.txt" 2>&1
[ $? -eq 1 ] || { cat "$out/check.txt"; fail "the check passed a damaged catalogue"; }
grep -q "data/parkObjects.dat:.*the starting park needs object 3" "$out/check.txt" || { cat "$out/check.txt"; fail "missing object 3 not named"; }
grep -Eq "data/parkObjects.dat:[0-9]+: id 7 is given twice" "$out/check.txt" || { cat "$out/check.txt"; fail "twice-given id not named by line"; }
grep -Eq "data/parkObjects.dat:[0-9]+: id 20 has a negative price" "$out/check.txt" || { cat "$out/check.txt"; fail "negative price not named"; }
grep -q "missing-button.png: missing image" "$out/check.txt" || { cat "$out/check.txt"; fail "missing button not named"; }

# The park on that catalogue, for a player whose park holds unknown ids.
cp -r "$src/tests/e2e/users/park-new/." "$out/user/"
prof=$(ls "$out"/user/Profiles/*/profile.dat)
sed -i 's/\t\titem1 = 1$/\t\titem1 = 999/' "$prof"
printf 'wait-screen PARK\nwait 150\nclick 470 720\nwait 30\nclick 575 720\nwait 80\nscreenshot park.png\nquit\n' >"$out/park.script"
(cd "$out" && timeout 120 "$game" --game-dir "$out/game" --user-dir "$out/user" --virtual-time --seed 1 \
  --script "$out/park.script" --trace "$out/trace.jsonl" --show-screen PARK >"$out/run.txt" 2>&1)
code=$?
[ "$code" -eq 0 ] || { cat "$out/run.txt"; fail "the park on a damaged catalogue exited $code"; }
# Object 7 is now the fixed piece that came first, and is not offered; the rubbish heap is.
grep -q '"event":"park-buy","id":6' "$out/trace.jsonl" || fail "the rubbish heap could not be bought"
grep -q "name = \"Player\"" "$prof" || fail "the save was lost"
grep -q "item1 = 999" "$prof" && fail "an unknown park object was kept"
echo "ok: park catalogue damage"
