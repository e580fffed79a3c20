#!/usr/bin/env bash
# Swap, chain and group, each in the relaxed and the timed mode: the bot wins
# a shipped level through the real game screen, the win screen credits the
# player, the game returns to the main menu, and the board's watchdog stays
# silent. The tips are off (noTutorial.txt in a copy of the game folder) so
# that only the board decides the bot's moves. The game runs at 30 frames a
# second of virtual time (--frame-step 2): the same play, half the drawing.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
cp -rs "$(realpath "$gamedir")" "$out/game"
: >"$out/game/noTutorial.txt"
cat >"$out/win.script" <<'STEPS'
wait-screen MAIN-GAME
wait 150
autoplay 300
wait-screen WINSCREEN 1500
wait 120
screenshot win-screen.png
key Return
wait 45
key Return
wait-screen PARK 1200
wait 60
key Escape
wait-screen MAIN-MENU 300
quit
STEPS
for run in "1 swap relaxed" "2 swap timed" "1 chain relaxed" "1 chain timed" "1 group relaxed" "2 group timed"; do
  set -- $run
  dir="$out/$2-$3"; mkdir -p "$dir/user"
  (cd "$dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 "$game" --game-dir "$out/game" --virtual-time \
    --frame-step 2 --seed 4 --user-dir "$dir/user" --script "$out/win.script" --trace "$dir/trace.jsonl" \
    --start-level "$1" --match-type "$2" --mode "$3" >"$dir/stdout.txt" 2>"$dir/stderr.txt") ||
    { cat "$dir/stderr.txt"; fail "$2 $3: the game exited with an error"; }
  for want in '"goals":"met"' '"event":"level-won"' '"event":"win-screen"' '"event":"screen","name":"MAIN-MENU"'; do
    grep -qF "$want" "$dir/trace.jsonl" || fail "$2 $3: the trace lacks $want"
  done
  ! grep -qE "board: (busy for|no move left and no refill)" "$dir/user/debug.log" || fail "$2 $3: the watchdog spoke"
  echo "ok: $2 $3 won"
done
