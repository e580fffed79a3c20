#!/usr/bin/env bash
# The park economy over the whole real quest: the quest bot plays the shipped
# campaign from a new game to its end as a modest player, in the relaxed mode,
# without any cash but what the levels pay, and the trace must show that the
# park is finished by the last new level but within the last few, so the quest
# never ends on cash piled up with nothing to buy (no more than three levels
# pay), that what a visit saves for the next object stays near three levels
# pay, that the park never leaves the player with nothing to buy for more than
# three visits in a row, and that the stories come at their stages
# (economy-report.py says how each is read).
#
# The run draws nothing (the script's "draw off"): the game runs the same
# frames and the same economy at a fraction of the cost. Options after the
# two the test runner gives: --drawn draws every frame in a small window (the
# long form), --skill best lets the board bot play its best, --seeds 1-8 plays
# the quest once per seed (two at a time) and prints each one's figures; the
# economy must hold whatever the game's generator draws.
set -uo pipefail
game=$1 out=$2
shift 2
draw=off skill=modest seeds=3
while [ $# -gt 0 ]; do
  case $1 in
    --drawn) draw=on ;;
    --skill) skill=$2; shift ;;
    --seeds) seeds=$2; shift ;;
    *) echo "usage: test-economy.sh GAME OUT [--drawn] [--skill modest|best] [--seeds N|A-B]"; exit 2 ;;
  esac
  shift
done
here=$(cd "$(dirname "$0")" && pwd)
if [[ $seeds == *-* ]]; then
  # The long form: one run per seed, two at a time, then every seed's figures.
  rm -rf "$out"; mkdir -p "$out"
  pids=() rc=0
  for ((s = ${seeds%-*}; s <= ${seeds#*-}; ++s)); do
    args=(--seeds "$s" --skill "$skill")
    [ "$draw" = on ] && args+=(--drawn)
    "$0" "$game" "$out/seed-$s" "${args[@]}" >"$out/seed-$s.txt" 2>&1 &
    pids+=($!)
    if [ ${#pids[@]} -ge 2 ]; then wait "${pids[0]}" || rc=1; pids=("${pids[@]:1}"); fi
  done
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  for ((s = ${seeds%-*}; s <= ${seeds#*-}; ++s)); do
    echo "seed $s:"
    sed 's/^/  /' "$out/seed-$s.txt"
  done
  exit $rc
fi
gamedir=${STARLIT_GAME_DIR:-$(dirname "$game")/game}
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -20 "$out/user/debug.log" 2>/dev/null; exit 1; }
cat >"$out/quest.script" <<STEPS
resize-window 256 192
wait-screen ENTERTEXT|MAIN-MENU
draw $draw
autoquest 20000 0 $skill
quit
STEPS
start=$(date +%s%N)
(cd "$out" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --game-dir "$gamedir" --window --virtual-time \
  --seed "$seeds" --user-dir "$out/user" --script quest.script --trace trace.jsonl >stdout.txt 2>stderr.txt) ||
  { cat "$out/stderr.txt"; fail "the quest run failed"; }
ms=$((($(date +%s%N) - start) / 1000000))
t=$out/trace.jsonl
grep -q '"event":"quest-end"' "$t" || fail "the quest did not reach its end"
python3 "$here/economy-report.py" "$t" --table --svg "$out/cash.svg" >"$out/economy.txt"
python3 "$here/economy-report.py" "$t" --check --figures || { cat "$out/economy.txt"; fail "the economy is off (above)"; }
end=$(grep '"event":"quest-end"' "$t")
frames=$(echo "$end" | sed 's/.*"frame":\([0-9]*\).*/\1/')
printf 'ok: the whole quest, %s frames, %d.%03d s (table: %s)\n' "$frames" $((ms / 1000)) $((ms % 1000)) "$out/economy.txt"
