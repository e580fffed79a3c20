#!/usr/bin/env bash
# A level won through the game screen: the player's file on disk holds the
# level's score and stars and the reward the win screen showed, and the
# player's totals grew by them.
set -uo pipefail
game=$1 out=$2
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -20 "$out/user/debug.log" 2>/dev/null; exit 1; }
cat >"$out/win.script" <<'STEPS'
wait-screen MAIN-GAME
wait 300
autoplay 300
wait-screen WINSCREEN 1500
wait 300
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
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 "$game" --virtual-time --seed 7 --user-dir "$out/user" \
  --script "$out/win.script" --trace "$out/trace.jsonl" --start-level 2 --mode timed --match-type group \
  >"$out/stdout.txt" 2>"$out/stderr.txt" || fail "the game exited with $?"
shown=$(grep -o '"event":"win-screen"[^}]*' "$out/trace.jsonl") || fail "no win screen"
num() { echo "$shown" | grep -o "\"$1\":[0-9]*" | cut -d: -f2; }
score=$(num score) stars=$(num stars) reward=$(num reward) total=$(num profile-cash) pscore=$(num profile-score)
won=$(grep -o '"event":"level-won"[^}]*' "$out/trace.jsonl")
[ "$(echo "$won" | grep -o '"score":[0-9]*' | cut -d: -f2)" = "$score" ] || fail "the win screen's score is not the level's"
profile=$(ls "$out"/user/Profiles/*/profile.dat | head -1)
[ -f "$profile" ] || fail "no player file"
# A new player starts with no score and the quest's starting cash.
[ "$pscore" = "$score" ] || fail "the player's score did not grow by the level's"
[ "$total" = "$((20 + reward))" ] || fail "the player's cash did not grow by the reward"
grep -qE "^\s*score = $pscore\s*$" "$profile" || fail "player score on disk is not $pscore"
grep -qE "^\s*allCash = $total\s*$" "$profile" || fail "player cash on disk is not $total"
# The level's record: id|score|time|stars.
grep -qE "level[0-9]+ = \"2\|$score\|[0-9]+\|$stars\"" "$profile" || { grep level "$profile"; fail "level record is not $score with $stars stars"; }
echo "ok: game win saved ($score points, $stars stars, $reward cash)"
