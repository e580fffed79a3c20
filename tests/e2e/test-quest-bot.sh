#!/usr/bin/env bash
# The quest bot plays a new quest from the first start to its end on a small
# level set (tests/e2e/quest/): every screen of the quest in turn, every park
# phase built, the last story told, every stage won, the player on the map.
# The board's watchdog must stay silent all the way. The bot is given cash on
# each park visit (tiny levels do not earn the whole park) and plays its best
# (a modest player's stars may not open the bonus level this test wants).
set -uo pipefail
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/quest/make-game.sh"
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -30 "$out/user/debug.log" 2>/dev/null; exit 1; }
make_quest_game "${STARLIT_GAME_DIR:-$(dirname "$game")/game}" "$out" || fail "no game folder"
cat >"$out/quest.script" <<'STEPS'
resize-window 256 192
wait-screen ENTERTEXT|MAIN-MENU
autoquest 1500 4500 best
screenshot end.png
quit
STEPS
start=$(date +%s%N)
# A small window: the whole quest is drawn, at a fraction of the cost.
(cd "$out" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --game-dir "$out/game" --window --virtual-time \
  --seed 3 --user-dir "$out/user" --script quest.script --trace trace.jsonl >stdout.txt 2>stderr.txt) ||
  { cat "$out/stderr.txt"; fail "the quest run failed"; }
ms=$((($(date +%s%N) - start) / 1000000))
t=$out/trace.jsonl
grep -q '"event":"quest-end"' "$t" || fail "the quest did not reach its end"
# The screens of the quest, each at least once, and the end on the map.
for s in ENTERTEXT MAIN-MENU MODESELECTION HEROPICK STORY MAPA MAIN-GAME WINSCREEN PARK STAGEVIEW POPUP; do
  grep -q "\"event\":\"quest-screen\",\"name\":\"$s\"" "$t" || fail "the bot never met $s"
done
# Each of the four stories was told: shown for frames, not skipped on black.
for n in 1 2 3 4; do grep -q "\"event\":\"story\",\"id\":$n," "$t" || fail "story $n was never told"; done
[ "$(grep -c '"event":"quest-screen","name":"STORY"' "$t")" -ge 4 ] || fail "a story ended before its first frame"
last=$(grep '"event":"quest-screen"' "$t" | tail -1)
case "$last" in *'"name":"MAPA"'*) ;; *) fail "the quest ended on another screen: $last" ;; esac
# Every phase of the park: its last object stands in the saved profile.
prof=$(ls "$out"/user/Profiles/*/profile.dat | head -1)
for id in 17 19 20 21 23 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 44; do
  grep -Eq "item[0-9]+ = $id\$" "$prof" || fail "park object $id is not in the saved park"
done
grep -q 'byloStory4 = 1' "$prof" || fail "the last story is not saved as told"
if grep -q 'board: busy' "$out/user/debug.log"; then fail "the board's watchdog spoke"; fi
end=$(grep '"event":"quest-end"' "$t")
frames=$(echo "$end" | sed 's/.*"frame":\([0-9]*\).*/\1/')
screens=$(echo "$end" | sed 's/.*"screens":\([0-9]*\).*/\1/')
levels=$(echo "$end" | sed 's/.*"levels":\([0-9]*\).*/\1/')
buys=$(echo "$end" | sed 's/.*"buys":\([0-9]*\).*/\1/')
printf 'ok: the quest from a new game to its end: %s screens, %s levels played, %s objects bought, %s frames, %d.%03d s\n' \
  "$screens" "$levels" "$buys" "$frames" $((ms / 1000)) $((ms % 1000))
