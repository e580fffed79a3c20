#!/usr/bin/env bash
# The six power-ups and a match-type change on a shipped level, in a copy of
# the game folder with the developer keys on (F6 charges every slot): each
# mode's hover preview and its result are screenshots; the trace must show
# each slot spent once and the new match type announced.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -20 "$out/user/debug.log" 2>/dev/null; exit 1; }
cp -rs "$(realpath "$gamedir")" "$out/game"
: >"$out/game/cheats.txt"
cat >"$out/powerups.script" <<'STEPS'
wait-screen MAIN-GAME
wait 330
key F6
wait 20
screenshot charged.png
# The chain button in the side place: the board changes its match type.
click 33 632
wait 40
screenshot type-change.png
wait 200
screenshot type-changed.png
# Hammer on the third chip of the third row.
click 220 712
move 438 314
wait 20
screenshot hammer-hover.png
click 438 314
wait 12
screenshot hammer-result.png
wait 200
# Cross-fire: both diagonals through the cell.
key F6
click 338 712
move 486 362
wait 20
screenshot crossfire-hover.png
click 486 362
wait 25
screenshot crossfire-result.png
wait 240
# Lightning over eighteen chips.
key F6
click 456 712
wait 12
screenshot lightning.png
wait 240
# Shuffle: the board falls away and refills.
key F6
click 574 712
wait 30
screenshot shuffle.png
wait 300
# Transmute: thirty chips take the picked kind.
key F6
click 692 712
move 390 410
wait 20
screenshot convert-hover.png
click 390 410
wait 20
screenshot convert-result.png
wait 240
# Vanish: every chip of the picked kind goes.
key F6
click 810 712
move 534 410
wait 20
screenshot vanish-hover.png
click 534 410
wait 20
screenshot vanish-result.png
wait 300
quit
STEPS
cd "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 "$game" --game-dir "$out/game" --virtual-time --seed 3 \
  --user-dir "$out/user" --script "$out/powerups.script" --trace "$out/trace.jsonl" \
  --start-level 1 --mode relaxed --match-type swap --hero girl >"$out/stdout.txt" 2>"$out/stderr.txt"
code=$?
[ "$code" -eq 0 ] || { cat "$out/stderr.txt"; fail "the game exited with $code"; }
for slot in 0 1 2 3 4 5; do
  n=$(grep -c "\"event\":\"power-up\",\"slot\":$slot}" "$out/trace.jsonl")
  [ "$n" -eq 1 ] || fail "power-up slot $slot spent $n times"
done
grep -q '"event":"match-type-change","to":"CHAIN"' "$out/trace.jsonl" || fail "no match-type change"
grep -q '"event":"game-state","state":"WAIT-TRYB"' "$out/trace.jsonl" || fail "the new match type was not announced"
echo "ok: game power-ups"
