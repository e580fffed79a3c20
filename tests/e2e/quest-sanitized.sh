#!/usr/bin/env bash
# quest-sanitized.sh GAME OUT MATCH-TYPE [--full [SCREENS]]
# The quest bot plays a whole quest, new game to the end, in one match type
# (swap, chain or group), in a build with AddressSanitizer, LeakSanitizer and
# UBSan: any report fails the run. The player switches the match type on the
# first level's board; the profile keeps it for every level after.
#
# Short form (./test): the small quest of tests/e2e/quest/ with cash on each
# park visit, at 15 frames a second of virtual time (--frame-step 4): every
# screen, a quarter of the frames. --full: the shipped campaign, with cash
# enough to build the park as it goes, at 20 frames a second; with SCREENS it
# stops after that many screens, where the quest stands, and shuts down (the
# leak check runs at the end either way).
#
# The full run is long at -O0, so it wants the same sanitizers at -O1: a GAME
# in a folder named build-asan-fast that is not there yet is configured and
# built first (its game folder is the release build's, build/game).
set -uo pipefail
game=$1 out=$2 match=$3 full=${4:-} cap=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
gamedir=${STARLIT_GAME_DIR:-$(dirname "$game")/game}
if [ "$(basename "$(dirname "$game")")" = build-asan-fast ]; then
  fast=$(dirname "$game") root=$(cd "$here/../.." && pwd)
  gamedir=${STARLIT_GAME_DIR:-$root/build/game}
  if [ "$full" = --full ] && [ ! -x "$game" ]; then
    echo "building $fast (sanitizers at -O1)"
    cmake -S "$root" -B "$fast" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DSTARLIT_TESTS=OFF -DSTARLIT_CONTENT=OFF -DSTARLIT_BENCH=OFF >/dev/null &&
      ninja -C "$fast" starlit >"$fast/build.log" 2>&1 || { echo "FAIL: could not build $fast (see $fast/build.log)"; exit 1; }
  fi
fi
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL ($match): $*"; tail -30 "$out/user/debug.log" 2>/dev/null; exit 1; }
case $match in
  swap) button= ;;
  chain) button="33 632" ;;   # the chain button's place beside swap on the HUD
  group) button="135 733" ;;  # the group button's
  *) echo "match type swap, chain or group, not $match"; exit 2 ;;
esac
if [ "$full" = --full ]; then
  ln -s "$(realpath "$gamedir")" "$out/game" || fail "no game folder"
  screens=${cap:-20000} cash=2000 step=3
else
  source "$here/quest/make-game.sh"
  make_quest_game "$gamedir" "$out" || fail "no game folder"
  screens=1500 cash=500 step=4
fi
{
  echo "resize-window 256 192"
  echo "wait-screen ENTERTEXT|MAIN-MENU"
  if [ -n "$button" ]; then
    # Up to the first level, its board at rest, then the other match type.
    echo "autoquest-to MAIN-GAME $cash"
    echo "wait 150"
    echo "click $button"
    echo "wait 60"
  fi
  echo "autoquest $screens $cash"
  echo "screenshot end.png"
  echo "quit"
} >"$out/quest.script"
start=$(date +%s%N)
# A small window: the whole quest is drawn, at a fraction of the cost.
(cd "$out" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS=detect_leaks=1:exitcode=66 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$game" --game-dir "$out/game" --window --virtual-time --frame-step $step --seed 3 --user-dir "$out/user" \
  --script quest.script --trace trace.jsonl >stdout.txt 2>stderr.txt)
code=$?
ms=$((($(date +%s%N) - start) / 1000000))
if grep -qE 'Sanitizer|runtime error:' "$out/stderr.txt"; then
  grep -E -A12 'ERROR: |runtime error:' "$out/stderr.txt" | head -60
  fail "the sanitizers reported (exit $code)"
fi
[ "$code" -eq 0 ] || { tail -20 "$out/stderr.txt"; fail "the quest run exited with $code"; }
t=$out/trace.jsonl
grep -q '"event":"quest-end"' "$t" || [ -n "$cap" ] || fail "the quest did not reach its end"
if [ -n "$button" ]; then
  want=$(echo "$match" | tr a-z A-Z)
  grep -q "\"event\":\"match-type-change\",\"to\":\"$want\"" "$t" || fail "the match type never changed to $want"
fi
# Every move after the change is the quest's match type (bonus fires and power-ups aside).
first=$(grep -n '"event":"match-type-change"' "$t" | head -1 | cut -d: -f1)
kinds=$(tail -n +"${first:-1}" "$t" | grep -o '"event":"move","move":"[a-z-]*' | sed 's/.*"//' | sort | uniq -c | tr -s ' ')
case $match in swap) own=swap ;; chain) own=chain ;; group) own=click ;; esac
for k in swap chain click; do
  [ "$k" = "$own" ] && continue
  if echo "$kinds" | grep -qw "$k"; then fail "a $k move in the $match quest: $kinds"; fi
done
echo "$kinds" | grep -qw "$own" || fail "no $own move was played: $kinds"
grep -q 'board: busy' "$out/user/debug.log" && fail "the board's watchdog spoke"
end=$(grep -E '"event":"quest-(end|bot-stop)"' "$t" | tail -1)
levels=$(grep -cE '"event":"level-(won|lost)"' "$t")
field() { echo "$1" | sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p"; }
peak=$(field "$(grep '"event":"shutdown"' "$t")" peak_kb)
printf 'ok: the %s quest under the sanitizers (%s): %s screens, %s levels finished, %s objects bought, %s frames, %d.%03d s, peak %s MB, no reports\n' \
  "$match" "$(grep -q quest-end "$t" && echo to its end || echo cut short)" "$(field "$end" screens)" "$levels" \
  "$(grep -c '"do":"buy"' "$t")" "$(field "$end" frame)" \
  $((ms / 1000)) $((ms % 1000)) "$((${peak:-0} / 1024))"
