#!/usr/bin/env bash
# The settings as a player meets them: the options panel lowers the music
# (a drag on the bar and the minus button) and picks the game cursor; the next
# start with the same user folder has them, in the file and on the panel. The
# first start writes the defaults (full screen); --window and --fullscreen
# change one run but never the file; a user folder that cannot be written, or
# a damaged settings file, still starts the game and loses nothing.
set -uo pipefail
game=$(realpath "$1") out=$(realpath -m "$2")
rm -rf "$out"; mkdir -p "$out"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# run NAME USERDIR SCRIPT [options...]
run() {
  local name=$1 user=$2 script=$3; shift 3
  "$game" --virtual-time --seed 1 --user-dir "$user" --script "$script" --trace "$out/$name.jsonl" "$@" \
    >"$out/$name.out" 2>&1
  local code=$?
  [ "$code" -eq 0 ] || { cat "$out/$name.out"; fail "$name exited with $code"; }
}
has() { grep -qF -- "$2" "$out/$1.jsonl" || { cat "$out/$1.jsonl"; fail "$1: no $2"; }; }
settings=user/Data/settings.dat

cat >change.script <<'STEPS'
wait-screen OPTIONS
wait 30
screenshot options-first.png
# drag the music knob from 0.3 down to a fifth, then one step less
press 447 297
move 430 297
move 415 297
release 415 297
click-item minus1
# the game's own cursor, in the third style
click-item offC
key 3
move 620 560
wait 5
screenshot options-changed.png
click-item ok
wait 60
STEPS
run change user change.script --show-screen OPTIONS
has change '"event":"settings-saved","fullScreen":1,"musicVolume":15,"soundVolume":50,"customCursor":1,"actCursorN":2'
has change '"event":"screen-answer","name":"OPTIONS","answer":""'
grep -q 'musicVolume = 0.15' $settings || { cat $settings; fail "the file lacks the new music volume"; }
grep -q 'actCursorN = 2' $settings && grep -q 'customCursor = 1' $settings && grep -q 'fullScreen = 1' $settings \
  || { cat $settings; fail "the file lacks the cursor or the display"; }

cat >again.script <<'STEPS'
wait-screen OPTIONS
wait 30
screenshot options-next-start.png
click-item ok
wait 60
STEPS
run again user again.script --show-screen OPTIONS
has again '"event":"settings","fullScreen":1,"musicVolume":15,"soundVolume":50,"customCursor":1,"actCursorN":2'
has again '"event":"options-open","fullScreen":1,"musicVolume":15,"soundVolume":50,"customCursor":1,"actCursorN":2'

# The command line's display choice is for one run only.
printf 'wait 5\nquit\n' >quit.script
cp $settings before.dat
run window user quit.script --window
has window '"event":"display","fullScreen":0'
cmp -s before.dat $settings || fail "--window changed the settings file"
mkdir -p windowed/Data
printf 'settings {\n\tfullScreen = 0\n}\n' >windowed/Data/settings.dat
run fullscreen windowed quit.script --fullscreen
has fullscreen '"event":"display","fullScreen":1'
grep -q 'fullScreen = 0' windowed/Data/settings.dat || fail "--fullscreen changed the settings file"
run firstwindow fresh quit.script --window
has firstwindow '"event":"display","fullScreen":0'
grep -q 'fullScreen = 1' fresh/Data/settings.dat || fail "the first start did not write the defaults"

# A user folder that is a file: the game starts, says once that it cannot save, and ends normally.
printf 'not a folder' >userfile
run userfile userfile quit.script
has userfile '"event":"settings-save-failed"'
has userfile '"event":"shutdown","exit":0'
[ "$(grep -c settings-save-failed userfile.jsonl)" -eq 1 ] || fail "the failure was reported more than once"
[ "$(cat userfile)" = "not a folder" ] || fail "the file in place of the user folder was touched"

# A damaged settings file: the defaults, and the file is left as it was.
mkdir -p damaged/Data
head -c 3000 /dev/urandom >damaged/Data/settings.dat
cp damaged/Data/settings.dat damaged.before
run damaged damaged quit.script
has damaged '"event":"settings","fullScreen":1,"musicVolume":30'
cmp -s damaged.before damaged/Data/settings.dat || fail "the damaged settings file was rewritten"
echo "ok"
