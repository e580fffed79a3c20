#!/usr/bin/env bash
# Players, as a player meets them in the profile manager, over three starts
# of the game: three players are made and Bob is chosen; then Ann (not the
# current player) is renamed, "BOB" is refused as Bob's name in other
# letters, and Bob (the current player) is deleted before OK. After each run
# the list on screen, profiles.dat and the folders on disk agree, and no
# other player's save changed.
set -uo pipefail
game=$1 out=$2
rm -rf "$out"; mkdir -p "$out/user"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
P=user/Profiles
ann=65-78-78- anna=65-78-78-65- bob=66-79-66- cleo=67-76-69-79-

run() {  # NAME: runs NAME.script with the profile manager open
  "$game" --virtual-time --seed 1 --user-dir "$out/user" --script "$out/$1.script" --trace "$out/$1.jsonl" \
    --show-screen PROFILEMANAGER >"$out/$1.out" 2>&1 || { cat "$out/$1.out"; tail -20 user/debug.log; fail "$1 exited $?"; }
}
# The last list the window showed, as the trace has it.
shown() { grep '"event":"profile-list"' "$out/$1.jsonl" | tail -1; }
# The names and the current ID the list file holds.
listed() { grep -oE '^\sProfile[0-9]+ = "[^"]*"' $P/profiles.dat | sed 's/.*= "//; s/"$//' | tr '\n' ' '; }
current() { sed -n 's/.*ActProfile = "\(.*\)"/\1/p' $P/profiles.dat; }

cat >one.script <<'S'
wait-screen PROFILEMANAGER
wait 40
click-item NEW
wait-screen ENTERTEXT
wait 30
text Ann
wait 4
screenshot entertext.png
key Return
wait-screen PROFILEMANAGER
wait 30
click-item NEW
wait-screen ENTERTEXT
wait 30
text Bob
key Return
wait-screen PROFILEMANAGER
wait 30
click-item NEW
wait-screen ENTERTEXT
wait 30
text Cleo
key Return
wait-screen PROFILEMANAGER
wait 30
click 512 239
move 512 271
wait 20
screenshot profiles.png
click-item OK
wait 60
S
run one
[ "$(listed)" = "Ann Bob Cleo " ] || fail "after run one the list file holds: $(listed)"
[ "$(current)" = "$bob" ] || fail "Bob is not the current player"
shown one | grep -q '"step":"ok","shown":\["Ann","Bob","Cleo"\],"current":"Bob"' || fail "the window showed: $(shown one)"
for id in $ann $bob $cleo; do
  [ -f $P/$id/profile.dat ] || fail "no save in $id"
  [ "$(stat -c %a $P/$id)" = 700 ] || fail "$id is open to others"
done
cp $P/$bob/profile.dat bob.before
cp $P/$cleo/profile.dat cleo.before

cat >two.script <<'S'
wait-screen PROFILEMANAGER
wait 40
click 512 207
click-item RENAME
wait-screen ENTERTEXT
wait 30
text a
key Return
wait-screen PROFILEMANAGER
wait 30
click-item NEW
wait-screen ENTERTEXT
wait 30
text BOB
key Return
wait-screen POPUP
wait 40
screenshot name-taken.png
key Return
wait-screen ENTERTEXT
wait 30
key Escape
wait-screen PROFILEMANAGER
wait 30
click 512 239
click-item DELETE
wait-screen POPUP
wait 40
screenshot delete.png
click-item yes
wait-screen PROFILEMANAGER
wait 30
click-item OK
wait 60
S
run two
grep -q '"event":"name-taken","name":"BOB"' two.jsonl || fail "BOB was not refused"
grep -q '"step":"rename","shown":\["Anna","Bob","Cleo"\]' two.jsonl || fail "the rename did not show"
grep -q '"step":"delete","shown":\["Anna","Cleo"\]' two.jsonl || fail "the delete did not show"
[ "$(listed)" = "Anna Cleo " ] || fail "after run two the list file holds: $(listed)"
cur=$(current)
[ "$cur" = "$anna" ] || [ "$cur" = "$cleo" ] || fail "the current player $cur is not listed"
shown two | grep -q '"step":"ok","shown":\["Anna","Cleo"\],"current":"Anna"' || fail "the window showed: $(shown two)"
grep -q 'name = "Anna"' $P/$anna/profile.dat || fail "Anna's save is not in her folder"
cmp -s bob.before $P/$bob/profile.dat || fail "Bob's save changed"
cmp -s cleo.before $P/$cleo/profile.dat || fail "Cleo's save changed"

# The next start finds the same players, with Anna current.
cat >three.script <<'S'
wait-screen PROFILEMANAGER
wait 40
click-item CANCEL
wait 60
S
run three
shown three | grep -q '"step":"cancel","shown":\["Anna","Cleo"\],"current":"Anna"' || fail "the next start showed: $(shown three)"
cmp -s bob.before $P/$bob/profile.dat || fail "Bob's save changed"
echo "ok"
