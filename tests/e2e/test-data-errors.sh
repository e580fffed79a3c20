#!/usr/bin/env bash
# Broken game folders: the data check names what is wrong (missing, cut short,
# not a file at all) and never hangs; data the game cannot run without (a
# text, a font, the language code) ends the run with a message naming the
# file, after a normal shutdown that leaves the player's files alone.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# A copy of the game folder made of links, so single files can be taken away.
copy() { rm -rf "$1"; cp -rs "$(realpath "$gamedir")" "$1"; }
# A real (not linked) copy of one file of the game folder, cut to half its size.
cut_half() { rm "$1/$2"; head -c $(($(stat -L -c %s "$gamedir/$2") / 2)) "$gamedir/$2" >"$1/$2"; }
check() {  # FOLDER: runs the data check, which must end (and fail) within a minute
  timeout 60 "$game" --game-dir "$1" --user-dir "$out/checkuser" --check-data --quick-sounds >"$out/check.txt" 2>&1
  code=$?
  [ "$code" -eq 1 ] || { cat "$out/check.txt"; fail "check-data exited $code on $1"; }
}
names() {  # TEXT...: each must be named by the last check
  for t in "$@"; do grep -qF -- "$t" "$out/check.txt" || { cat "$out/check.txt"; fail "not named: $t"; }; done
}

# One damaged copy, one check: a file missing, files cut short (decoders would
# play or show what is there and say nothing), and pipes in place of a picture,
# the window icon and a music file (nothing may wait on them).
jpeg=$(cd "$gamedir" && find gfx -name '*.jpg' | sort | head -1)
[ -n "$jpeg" ] || fail "no JPEG in the game folder"
copy "$out/broken"
rm "$out/broken/sfx/soundfx/chipmove.ogg"
cut_half "$out/broken" sfx/music/park.ogg
cut_half "$out/broken" "$jpeg"
for f in gfx/icon.png gfx/gui/cursor0.png sfx/music/main-menu.ogg; do rm "$out/broken/$f"; mkfifo "$out/broken/$f"; done
check "$out/broken"
names "sfx/soundfx/chipmove.ogg: missing sound" "sfx/music/park.ogg: cut short" "$jpeg: image cut short" \
  "gfx/icon.png: missing image" "gfx/gui/cursor0.png: missing image" "sfx/music/main-menu.ogg: missing"
# The game starts from that folder all the same; the run also meets the user
# folder's hazards: a link planted as the debug log is refused, and a save's
# half-written temporary file is cleared away.
mkdir -p "$out/pipeuser/Data"
echo "not the log" >"$out/victim.txt"
ln -s "$out/victim.txt" "$out/pipeuser/debug.log"
echo "half" >"$out/pipeuser/Data/settings.dat.tmp-999999999"
printf 'wait-screen MAIN-MENU|ENTERTEXT\nwait 10\nquit\n' >"$out/title.script"
timeout 120 "$game" --game-dir "$out/broken" --user-dir "$out/pipeuser" --virtual-time --script "$out/title.script" \
  >"$out/pipes.txt" 2>&1
code=$?
[ "$code" -eq 0 ] || { cat "$out/pipes.txt"; fail "the game with pipes in its folder exited $code"; }
[ "$(cat "$out/victim.txt")" = "not the log" ] || fail "the debug log was written through a link"
grep -q "not writing the debug log" "$out/pipes.txt" || fail "the refused debug log is not reported"
[ ! -e "$out/pipeuser/Data/settings.dat.tmp-999999999" ] || fail "a stale temporary file was left"

# Data the game cannot do without: each case ends the run with exit 2 and a
# message naming the file; the saves stay as they were.
mkdir -p "$out/user/Profiles" "$out/user/Data"
printf 'Profiles {\n\ti = 1\n}\n' >"$out/user/Profiles/profiles.dat"
printf 'settings {\n\tfullScreen = 0\n}\n' >"$out/user/Data/settings.dat"
cp "$out/user/Profiles/profiles.dat" "$out/profiles.before"
cp "$out/user/Data/settings.dat" "$out/settings.before"
printf 'wait 600\n' >"$out/wait.script"
fatal() {  # NAME WANTED-MESSAGE-PART: the folder $out/NAME is prepared by the caller
  "$game" --game-dir "$out/$1" --user-dir "$out/user" --virtual-time --script "$out/wait.script" \
    --trace "$out/$1.jsonl" >"$out/$1.txt" 2>&1
  code=$?
  [ "$code" -eq 2 ] || { cat "$out/$1.txt"; fail "$1: the run ended with $code, not 2"; }
  grep -qF -- "$2" "$out/$1.txt" || { cat "$out/$1.txt"; fail "$1: the message does not name $2"; }
  grep -q '"event":"shutdown"' "$out/$1.jsonl" || fail "$1: no normal shutdown"
  # The trace stays JSON in valid UTF-8 whatever bytes the data held.
  iconv -f UTF-8 -t UTF-8 "$out/$1.jsonl" >/dev/null || fail "$1: the trace is not valid UTF-8"
  cmp -s "$out/profiles.before" "$out/user/Profiles/profiles.dat" || fail "$1: the profile list was touched"
  cmp -s "$out/settings.before" "$out/user/Data/settings.dat" || fail "$1: the settings were touched"
}
copy "$out/notext"; rm "$out/notext/txt/en/pause.txt"
fatal notext "txt/en/pause.txt"
copy "$out/nofont"; rm "$out/nofont/gfx/fonts/Magic.ttf"
fatal nofont "gfx/fonts/Magic.ttf"
copy "$out/badfont"; rm "$out/badfont/gfx/fonts/Bookman.ttf"; echo "not a font" >"$out/badfont/gfx/fonts/Bookman.ttf"
fatal badfont "gfx/fonts/Bookman.ttf"
copy "$out/langpath"; rm "$out/langpath/data/lang.txt"; echo "../../../../etc" >"$out/langpath/data/lang.txt"
fatal langpath "data/lang.txt"
# A language file cut to a code of no language: named, not the text file that would fail next.
copy "$out/langcut"; rm "$out/langcut/data/lang.txt"; printf 'e' >"$out/langcut/data/lang.txt"
fatal langcut 'data/lang.txt names the language "e", which has no folder txt/e'
check "$out/langcut"
names 'data/lang.txt: names the language "e", which has no folder txt/e'
# A damaged language file: its bytes reach the message and the trace escaped.
copy "$out/langbytes"; rm "$out/langbytes/data/lang.txt"; printf 'e\001n"\\\377\n' >"$out/langbytes/data/lang.txt"
fatal langbytes "data/lang.txt"
grep -qF 'e\u0001n\"\\' "$out/langbytes.jsonl" || { cat "$out/langbytes.jsonl"; fail "the trace does not escape the bytes"; }
echo "ok"
