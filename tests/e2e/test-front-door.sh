#!/usr/bin/env bash
# The front door as a player meets it, over several starts of the game with
# one user folder (scripts in front-door/): the first start names the player,
# the next greets her without asking, players are added from the menu, the
# options and the credits open from it; a player with a quest on the way is
# asked whether to resume it. For each run the order of the screens in the
# trace is checked, and the files on disk must agree with what was shown.
set -uo pipefail
game=$(realpath "$1") out=$(realpath -m "$2")
scripts=$(cd "$(dirname "$0")/front-door" && pwd)
rm -rf "$out"; mkdir -p "$out"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
run() {  # NAME USERDIR: runs front-door/NAME.script; screenshots land in NAME/
  mkdir -p "$out/$1"
  (cd "$out/$1" && "$game" --virtual-time --seed 1 --user-dir "$out/$2" --script "$scripts/$1.script" \
    --trace "$out/$1.jsonl" >"$out/$1.out" 2>&1) || { cat "$out/$1.out"; tail -20 "$out/$2/debug.log"; fail "$1 exited $?"; }
}
# The screens of a run in order, each change once.
screens() { grep -o '"event":"screen","name":"[^"]*"' "$out/$1.jsonl" | sed 's/.*"name":"//; s/"$//' | grep -v '^$' | uniq | paste -sd' '; }
order() {  # NAME EXPECTED
  [ "$(screens "$1")" = "$2" ] || fail "$1 showed the screens: $(screens "$1")
  expected: $2"
}
has() { grep -qF -- "$2" "$out/$1.jsonl" || fail "$1: no $2"; }
P=user/Profiles
mira=77-73-82-65- bob=66-79-66-

run first-start user
# A new quest opens with the first story.
order first-start "BRANDING LOADING MAIN-MENU ENTERTEXT MAIN-MENU MODESELECTION MAIN-MENU HEROPICK MAIN-MENU STORY"
has first-start '"event":"profile-list","step":"first","shown":["Mira"],"current":"Mira"'
has first-start '"event":"menu-player","text":"Welcome, Mira!","hero":-1'
has first-start '"event":"menu-player","text":"Welcome, Mira!","hero":0'
has first-start '"event":"menu-result","next":"NEW-QUEST","first":1'
grep -q "ActProfile = \"$mira\"" $P/profiles.dat || fail "Mira is not the current player: $(cat $P/profiles.dat)"
grep -q 'hero = 0' $P/$mira/profile.dat && grep -q 'gameMode = "RELAXED"' $P/$mira/profile.dat \
  || fail "Mira's hero and mode were not saved: $(cat $P/$mira/profile.dat)"

run next-start user
order next-start "BRANDING LOADING MAIN-MENU POPUP MAIN-MENU POPUP MAIN-MENU"
has next-start '"event":"menu-player","text":"Welcome, Mira!","hero":0'
has next-start '"event":"menu-result","next":"END","first":1'
has next-start '"event":"shutdown","exit":0'

cp $P/$mira/profile.dat mira.before
run players user
order players "BRANDING LOADING MAIN-MENU PROFILEMANAGER ENTERTEXT PROFILEMANAGER ENTERTEXT PROFILEMANAGER MAIN-MENU PROFILEMANAGER MAIN-MENU OPTIONS CREDITS OPTIONS MAIN-MENU"
has players '"event":"profile-list","step":"ok","shown":["Mira","Ann","Bob"],"current":"Bob"'
has players '"event":"menu-player","text":"Welcome, Bob!","hero":-1'
grep -q "ActProfile = \"$bob\"" $P/profiles.dat || fail "Bob is not the current player"
[ "$(grep -c '^\sProfile[0-9]* = ' $P/profiles.dat)" -eq 3 ] || fail "the list file does not hold three players"
cmp -s mira.before $P/$mira/profile.dat || fail "Mira's save changed"

# A player with a quest on the way (the save tool's sample players: Ann is current).
"$game" --user-dir "$out/resume-user" --save-loop 1 >save-loop.out 2>&1 || fail "the sample players could not be made"
cp -r resume-user resume-new-user
run resume resume-user
order resume "BRANDING LOADING MAIN-MENU QUESTCONTINUE MAIN-MENU QUESTCONTINUE MAIN-MENU MAIN-GAME"
has resume '"event":"menu-result","next":"RESUME-QUEST","first":1'
run resume-new resume-new-user
order resume-new "BRANDING LOADING MAIN-MENU QUESTCONTINUE POPUP QUESTCONTINUE MAIN-MENU MODESELECTION MAIN-MENU HEROPICK MAIN-MENU STORY"
has resume-new '"event":"menu-result","next":"NEW-QUEST","first":1'
grep -q 'hero = 1' resume-new-user/Profiles/65-78-78-/profile.dat || fail "the new quest's hero was not saved"
echo "ok"
