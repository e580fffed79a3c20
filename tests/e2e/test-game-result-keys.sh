#!/usr/bin/env bash
# Result panels whose GUI files lost their buttons still close: Return
# restarts from the lose screen and stands for OK on the win screen. The
# developer keys (cheats.txt in a copy of the game folder) lose and win.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -20 "$out/user/debug.log" 2>/dev/null; exit 1; }
cp -rs "$(realpath "$gamedir")" "$out/game"
: >"$out/game/cheats.txt"
for f in loseScreen/en/loseScreen.gui winScreen/en/winScreen.gui; do
  rm "$out/game/gfx/gui/$f"; : >"$out/game/gfx/gui/$f"
done
cat >"$out/keys.script" <<'STEPS'
wait-screen MAIN-GAME
wait 300
key P
wait-screen LOSESCREEN 60
wait 40
key Return
wait-screen MAIN-GAME 300
wait 300
key W
wait-screen WINSCREEN 1200
wait 200
key Return
wait 90
key Return
wait-screen PARK 1200
wait 120
key Escape
wait-screen MAIN-MENU 300
quit
STEPS
cd "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 "$game" --game-dir "$out/game" --virtual-time --seed 2 \
  --user-dir "$out/user" --script "$out/keys.script" --trace "$out/trace.jsonl" \
  --start-level 1 --mode timed >"$out/stdout.txt" 2>"$out/stderr.txt" || fail "the game exited with $?"
grep -q '"event":"level-lost"' "$out/trace.jsonl" || fail "no loss"
grep -q '"event":"win-screen"' "$out/trace.jsonl" || fail "no win screen"
echo "ok: result panels close by keys"
