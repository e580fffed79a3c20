#!/usr/bin/env bash
# Resume after a kill: the quest bot plays the small quest (tests/e2e/quest/)
# and the game is killed (SIGKILL) at seeded random moments; after each kill
# a new start on the same user folder resumes from the main menu. The resumed
# game must open the screen the save names, and nothing the save held may be
# lost: the profile the resumed game writes is the one it found (the level's
# clock aside). At the end the bot plays the resumed quest to its end.
# STARLIT_QUEST_KILLS sets the number of kills (4 by default).
set -uo pipefail
game=$1 out=$2
kills=${STARLIT_QUEST_KILLS:-4}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/quest/make-game.sh"
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -20 "$out/user/debug.log" 2>/dev/null; exit 1; }
make_quest_game "$(dirname "$game")/game" "$out" || fail "no game folder"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
run() {  # run NAME SCRIPT-TEXT [background]
  printf '%s\n' "$2" >"$out/$1.script"
  "$game" --game-dir "$out/game" --virtual-time --seed "${3:-1}" --user-dir "$out/user" \
    --script "$out/$1.script" --trace "$out/$1.jsonl" >"$out/$1.out" 2>&1
}
# The first start names the player; then each run plays on from the menu.
run first $'wait-screen ENTERTEXT\nautoquest 1\nwait-screen MAIN-MENU\nquit' || fail "the first start failed"
prof() { ls "$out"/user/Profiles/*/profile.dat | head -1; }
# Keys that change with no progress: the clock of the level in play.
strip() { grep -v -e 'levelTime = ' "$1"; }
RANDOM=11
for ((i = 1; i <= kills; i++)); do
  printf 'wait-screen MAIN-MENU 3000\nautoquest 100000 150\nquit\n' >"$out/play-$i.script"
  "$game" --game-dir "$out/game" --virtual-time --seed "$i" --user-dir "$out/user" \
    --script "$out/play-$i.script" --trace "$out/play-$i.jsonl" >"$out/play-$i.out" 2>&1 &
  pid=$!
  sleep "$((2 + RANDOM % 7)).$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q '"event":"quest-end"' "$out/play-$i.jsonl" && break  # the quest ended before the kill
  last=$(grep '"event":"quest-screen"' "$out/play-$i.jsonl" | tail -1)
  mkdir -p "$out/saved-$i"
  cp "$(prof)" "$out/saved-$i/profile.dat" || fail "kill $i left no profile"
  want=$(sed -n 's/.*gameType = "\(.*\)".*/\1/p' "$out/saved-$i/profile.dat")
  # Resume: the menu's play, the question's resume, the menu fading out, and
  # the screen it opens, left as it opens.
  run resume-$i $'wait-screen MAIN-MENU 3000\nautoquest 3\nquit' "$i" || fail "resume $i failed"
  opened=$(grep '"event":"quest-bot-stop"' "$out/resume-$i.jsonl" | sed 's/.*"next":"\([^"]*\)".*/\1/')
  asked=$(grep -c '"event":"quest-screen","name":"QUESTCONTINUE"' "$out/resume-$i.jsonl")
  if [ "$asked" -eq 0 ]; then
    # Killed before the first level was loaded: there is no quest to resume yet.
    echo "kill $i at $last: nothing to resume yet"
    continue
  fi
  [ "$opened" = "${want:-MAIN-GAME}" ] || fail "kill $i ($last): resumed on \"$opened\", the save says \"$want\""
  diff <(strip "$out/saved-$i/profile.dat") <(strip "$(prof)") >"$out/diff-$i.txt" ||
    { cat "$out/diff-$i.txt"; fail "kill $i ($last): the resumed game changed the saved profile"; }
  echo "kill $i at $last: resumed on $opened as saved"
done
run finish $'wait-screen MAIN-MENU 3000\nautoquest 100000 150\nquit' || fail "the resumed quest failed"
grep -q '"event":"quest-end"' "$out/finish.jsonl" || fail "the resumed quest did not reach its end"
if grep -q 'board: busy' "$out/user/debug.log"; then fail "the board's watchdog spoke"; fi
echo "ok: $kills kills, each resumed where the save stood with nothing lost; the quest then ran to its end"
