#!/usr/bin/env bash
# A user folder the game cannot write to: the game still starts and runs,
# tells the player once that it cannot save, ends normally, and leaves alone
# every file it could not replace. A damaged list is made again from the
# players' folders.
set -uo pipefail
game=$1 out=$2
rm -rf "$out"; mkdir -p "$out"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf 'wait-screen MAIN-MENU|ENTERTEXT\nwait 120\nquit\n' >menu.script

run() {  # NAME USERDIR: the main menu (or the first name entry) for two seconds; the run must end normally
  "$game" --virtual-time --verbose --user-dir "$2" --script menu.script --trace "$1.jsonl" >"$1.out" 2>"$1.err" \
    || { cat "$1.err"; fail "$1 exited $?"; }
  grep -q '"event":"shutdown","exit":0' "$1.jsonl" || fail "$1 did not shut down normally"
}
told() { grep -c '^message: Your progress could not be saved' "$1.err"; }

# The user folder is a file.
echo "not a folder" >afile
run file "$out/afile"
[ "$(told file)" = 1 ] || fail "the player was told $(told file) times"
[ "$(cat afile)" = "not a folder" ] || fail "the file was changed"

# The list file's place is taken by a folder; the players' saves are whole.
"$game" --user-dir "$out/u" --save-loop 1 >/dev/null || fail "no players to start with"
rm u/Profiles/profiles.dat && mkdir u/Profiles/profiles.dat
cp -r u/Profiles before
run blocked "$out/u"
[ "$(told blocked)" = 1 ] || fail "the player was told $(told blocked) times"
grep -q ' >> PROFILE LOADING << \| recovered from its folder' blocked.err || fail "the players were not found"
diff -r before u/Profiles >/dev/null || fail "a save was changed"

# A damaged list: the players come back from their folders.
rmdir u/Profiles/profiles.dat
head -c 300 /dev/urandom >u/Profiles/profiles.dat
run damaged "$out/u"
[ "$(told damaged)" = 0 ] || fail "a save failed"
for n in Ann Bob Cleo; do grep -q "Profile[0-9] = \"$n\"" u/Profiles/profiles.dat || fail "$n is not listed again"; done
"$game" --user-dir "$out/u" --check-saves >check.txt || { cat check.txt; fail "the saves are not whole"; }
echo "ok"
