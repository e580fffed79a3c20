#!/usr/bin/env bash
# Broken game folders: the data check names what is wrong, and a missing
# language text ends the run with a message naming the file, after a normal
# shutdown that leaves the player's files alone.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# A copy of the game folder made of links, so single files can be taken away.
copy() { rm -rf "$1"; cp -rs "$(realpath "$gamedir")" "$1"; }

copy "$out/nosound"
rm "$out/nosound/sfx/soundfx/chipmove.ogg"
"$game" --game-dir "$out/nosound" --check-data >"$out/check.txt" 2>&1
code=$?
[ "$code" -eq 1 ] || fail "check-data exited $code with a sound missing"
grep -q "sfx/soundfx/chipmove.ogg: missing sound" "$out/check.txt" || { cat "$out/check.txt"; fail "the missing sound is not named"; }

copy "$out/notext"
rm "$out/notext/txt/en/pause.txt"
mkdir -p "$out/user/Profiles" "$out/user/Data"
printf 'Profiles {\n\ti = 1\n}\n' >"$out/user/Profiles/profiles.dat"
printf 'settings {\n\tfullScreen = 0\n}\n' >"$out/user/Data/settings.dat"
cp "$out/user/Profiles/profiles.dat" "$out/profiles.before"
cp "$out/user/Data/settings.dat" "$out/settings.before"
printf 'wait 600\n' >"$out/wait.script"
"$game" --game-dir "$out/notext" --user-dir "$out/user" --virtual-time --script "$out/wait.script" \
  --trace "$out/trace.jsonl" >"$out/run.txt" 2>&1
code=$?
[ "$code" -eq 2 ] || { cat "$out/run.txt"; fail "a missing text file ended the run with $code, not 2"; }
grep -q "txt/en/pause.txt" "$out/run.txt" || fail "the message does not name the file"
grep -q '"event":"shutdown"' "$out/trace.jsonl" || fail "no normal shutdown"
cmp -s "$out/profiles.before" "$out/user/Profiles/profiles.dat" || fail "the profile list was touched"
cmp -s "$out/settings.before" "$out/user/Data/settings.dat" || fail "the settings were touched"
echo "ok"
