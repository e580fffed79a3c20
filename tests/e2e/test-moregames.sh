#!/usr/bin/env bash
# The more-games screen opens the front game's home page with xdg-open,
# started without a shell: a recording xdg-open first on PATH gets the address
# as its one argument. NEXT brings the next game forward. A hostile games list
# (a file address, shell characters, an absurd count) opens nothing unsafe.
set -uo pipefail
game=$(realpath "$1") out=$(realpath -m "$2")
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out/bin"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cat >bin/xdg-open <<REC
#!/bin/sh
n=\$(ls "$out"/opened-* 2>/dev/null | wc -l)
printf '%s\n' "\$#" "\$@" >"$out/opening" && mv "$out/opening" "$out/opened-\$n"
REC
chmod +x bin/xdg-open
export PATH="$out/bin:$PATH"
# run NAME SCRIPT [options...]
run() {
  local name=$1 script=$2; shift 2
  "$game" --virtual-time --seed 1 --user-dir "$out/user-$name" --script "$script" --trace "$out/$name.jsonl" \
    --show-screen MOREGAMES "$@" >"$out/$name.out" 2>&1 || { cat "$out/$name.out"; fail "$name did not end normally"; }
}
waitfor() { for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.05; done; return 1; }

cat >next.script <<'STEPS'
wait-screen MORE-GAMES
wait 30
screenshot more-first.png
click-item NEXT
wait 30
move 210 340
wait 2
screenshot more-second.png
click 210 340
wait 5
key Escape
wait 40
STEPS
run next next.script
grep -qF '"event":"open-url","url":"https://www.wesnoth.org/","opened":true' next.jsonl || { cat next.jsonl; fail "no address opened"; }
waitfor opened-0 || fail "xdg-open never ran"
[ "$(cat opened-0)" = "$(printf '1\nhttps://www.wesnoth.org/')" ] || { cat opened-0; fail "xdg-open got other arguments"; }
grep -qF '"event":"screen-answer","name":"MOREGAMES","answer":"MAIN-MENU"' next.jsonl || fail "the screen did not answer MAIN-MENU"

# A hostile list in a copy of the game folder.
rm -rf hostile; cp -rs "$(realpath "$gamedir")" hostile
rm hostile/data/MORE_GAMES.dat
cat >hostile/data/MORE_GAMES.dat <<'LIST'
games {
	i = 2000000000
	game1 {
		gfx = "gfx/gui/more/game1.png"
		id = 1
		url = "file:///etc/passwd"
	}
	game2 {
		gfx = "gfx/gui/more/game2.png"
		id = 2
		url = "https://example.org/;touch$IFS.pwned&$(touch$IFS.pwned2)"
	}
}
LIST
rm -f opened-*
cat >hostile.script <<'STEPS'
wait-screen MORE-GAMES
wait 30
click 210 340
wait 5
click-item NEXT
wait 30
click 210 340
wait 5
key Escape
wait 40
STEPS
run hostile hostile.script --game-dir "$out/hostile"
grep -qF '"event":"open-url","url":"file:///etc/passwd","opened":false' hostile.jsonl || { cat hostile.jsonl; fail "the file address was not refused"; }
waitfor opened-0 || fail "the web address was not opened"
sleep 0.3
[ ! -e opened-1 ] || fail "xdg-open ran more than once"
[ "$(cat opened-0)" = "$(printf '1\nhttps://example.org/;touch$IFS.pwned&$(touch$IFS.pwned2)')" ] || { cat opened-0; fail "the address was not passed as it stands"; }
[ ! -e .pwned ] && [ ! -e .pwned2 ] || fail "a shell ran the address"
echo "ok"
