#!/usr/bin/env bash
# Resume after a kill: the quest bot plays the small quest (tests/e2e/quest/)
# and the game is killed (SIGKILL) at seeded random moments; after each kill
# a new start on the same user folder resumes from the main menu. The resumed
# game must open the screen the save names, and nothing the save held may be
# lost: the profile the resumed game writes is the one it found (the level's
# clock aside). At the end the bot plays the resumed quest to its end. The
# runs draw into a small window: a quest costs a fraction of the time.
# STARLIT_QUEST_KILLS sets the number of kills (5 by default).
set -uo pipefail
game=$1 out=$2
kills=${STARLIT_QUEST_KILLS:-5}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/quest/make-game.sh"
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; tail -20 "$out/user/debug.log" 2>/dev/null; exit 1; }
make_quest_game "${STARLIT_GAME_DIR:-$(dirname "$game")/game}" "$out" || fail "no game folder"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
run() {  # run NAME SCRIPT-TEXT [background]
  printf 'resize-window 256 192\n%s\n' "$2" >"$out/$1.script"
  "$game" --game-dir "$out/game" --window --virtual-time --seed "${3:-1}" --user-dir "$out/user" \
    --script "$out/$1.script" --trace "$out/$1.jsonl" >"$out/$1.out" 2>&1
}
# The first start names the player; then each run plays on from the menu.
run first $'wait-screen ENTERTEXT\nautoquest 1 0 best\nwait-screen MAIN-MENU\nquit' || fail "the first start failed"
prof() { ls "$out"/user/Profiles/*/profile.dat | head -1; }
# The save without its park list and the level's clock (which runs on).
strip() { awk '/^\tpark \{/{skip=1} !skip && !/levelTime = /{print} skip && /^\t\}/{skip=0}' "$1"; }
# The park list as the game keeps it: an object replaced by a newer one that
# stands drops out when the save is read (the catalogue says which).
removes=$(awk '/\tid = /{id=$3} /\tremoves = /{if ($3 > 0) print id, $3}' "$out/game/data/parkObjects.dat")
park() {
  local items
  items=$(awk '/^\tpark \{/{p=1} p && /item[0-9]+ = /{print $3} p && /^\t\}/{p=0}' "$1" | sort -n)
  for id in $items; do
    gone=0
    while read -r by what; do
      [ "$what" = "$id" ] && grep -qx "$by" <<<"$items" && gone=1
    done <<<"$removes"
    [ "$gone" = 1 ] || echo "$id"
  done
}
# Kill points are frames of the run (seeded), not seconds: a busy machine
# must not move them.
RANDOM=11
frame_of() { tail -c 300 "$1" 2>/dev/null | grep -o '"frame":[0-9]*' | tail -1 | cut -d: -f2; }
reached() { local f; f=$(frame_of "$1"); [ -n "$f" ] && [ "$f" -ge "$2" ]; }
for ((i = 1; i <= kills; i++)); do
  at=$((400 + RANDOM % 2600))
  printf 'resize-window 256 192\nwait-screen MAIN-MENU 3000\nautoquest 100000 4500 best\nquit\n' >"$out/play-$i.script"
  "$game" --game-dir "$out/game" --window --virtual-time --seed "$i" --user-dir "$out/user" \
    --script "$out/play-$i.script" --trace "$out/play-$i.jsonl" >"$out/play-$i.out" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && ! reached "$out/play-$i.jsonl" "$at"; do sleep 0.02; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q '"event":"quest-end"' "$out/play-$i.jsonl" && break  # the quest ended before the kill
  last=$(grep '"event":"quest-screen"' "$out/play-$i.jsonl" | tail -1)
  mkdir -p "$out/saved-$i"
  saved=$out/saved-$i/profile.dat
  cp "$(prof)" "$saved" || fail "kill $i left no profile"
  want=$(sed -n 's/.*gameType = "\(.*\)".*/\1/p' "$saved")
  # Resume: the menu's play, the question's resume, the menu fading out, and
  # the screen it opens, left as it opens.
  run resume-$i $'wait-screen MAIN-MENU 3000\nautoquest 3 0 best\nquit' "$i" || fail "resume $i failed"
  opened=$(grep '"event":"quest-bot-stop"' "$out/resume-$i.jsonl" | sed 's/.*"next":"\([^"]*\)".*/\1/')
  asked=$(grep -c '"event":"quest-screen","name":"QUESTCONTINUE"' "$out/resume-$i.jsonl")
  if [ "$asked" -eq 0 ]; then
    # Killed before the first level was loaded: there is no quest to resume yet.
    echo "kill $i at frame $at ($last): nothing to resume yet"
    continue
  fi
  [ "$opened" = "${want:-MAIN-GAME}" ] || fail "kill $i ($last): resumed on \"$opened\", the save says \"$want\""
  diff <(strip "$saved") <(strip "$(prof)") >"$out/diff-$i.txt" &&
    diff <(park "$saved") <(park "$(prof)") >>"$out/diff-$i.txt" ||
    { cat "$out/diff-$i.txt"; fail "kill $i ($last): the resumed game changed the saved profile"; }
  echo "kill $i at frame $at ($last): resumed on $opened as saved"
done
run finish $'wait-screen MAIN-MENU 3000\nautoquest 100000 4500 best\nquit' || fail "the resumed quest failed"
grep -q '"event":"quest-end"' "$out/finish.jsonl" || fail "the resumed quest did not reach its end"
if grep -q 'board: busy' "$out/user/debug.log"; then fail "the board's watchdog spoke"; fi
echo "ok: $kills kills, each resumed where the save stood with nothing lost; the quest then ran to its end"
