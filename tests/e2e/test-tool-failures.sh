#!/usr/bin/env bash
# The tools and the harness tell the truth: a picture that cannot be written
# fails the step (exit 3) or the tool (exit 1) and leaves no cut file; the
# level tools name missing board data; bad numbers in board steps fail with
# their line; and the tools keep their debug log in the user folder.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
src=$(cd "$(dirname "$0")/../.." && pwd)
level=$src/content/data/levels/level-1.lvl
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
run() {  # NAME WANTED-EXIT GAME-ARGS...: the game from the game folder, with a user folder of its own
  local name=$1 want=$2; shift 2
  "$game" --game-dir "$gamedir" --user-dir "$out/$name.user" --virtual-time "$@" >"$out/$name.txt" 2>&1
  code=$?
  [ "$code" -eq "$want" ] || { cat "$out/$name.txt"; fail "$name: exited $code, not $want"; }
}
says() { grep -qF -- "$2" "$out/$1.txt" || { cat "$out/$1.txt"; fail "$1: does not say: $2"; }; }
no_picture() {  # FILE: neither the picture nor a temporary file of it
  [ ! -e "$1" ] || fail "$1 was written"
  ! ls "$1".tmp-* >/dev/null 2>&1 || fail "a temporary file of $1 was left"
}

# A full disk, as a limit on the size of any file written: 4 KB.
limited() { (ulimit -f 4; trap '' XFSZ; "$@") || exit 1; }
printf 'wait-screen MAIN-MENU|ENTERTEXT\nwait 10\nscreenshot %s\nquit\n' "$out/step.png" >"$out/shot.script"
limited run shot-step 3 --script "$out/shot.script"
says shot-step "shot.script:3 (screenshot): cannot write"
no_picture "$out/step.png"
limited run shot-render 1 --render-level "$level" "$out/render.png"
no_picture "$out/render.png"
limited run shot-preview 1 --gui-preview "$src/tests/gui/showcase.gui" --shot "$out/preview.png"
no_picture "$out/preview.png"
# With room the same tool writes its picture, and keeps its log in the user folder.
run render 0 --render-level "$level" "$out/render.png"
[ -s "$out/render.png" ] || fail "no picture with room to write it"
grep -q "game folder" "$out/render.user/debug.log" || fail "render-level wrote no debug log in its user folder"

# An empty game folder: the level tools name the board data they lack.
mkdir -p "$out/empty"
"$game" --game-dir "$out/empty" --user-dir "$out/empty.user" --play-level "$level" >"$out/empty-play.txt" 2>&1
[ $? -eq 1 ] || { cat "$out/empty-play.txt"; fail "play-level on an empty game folder did not exit 1"; }
says empty-play "data/settings.dat"
"$game" --game-dir "$out/empty" --user-dir "$out/empty.user" --render-level "$level" "$out/e.png" >"$out/empty-render.txt" 2>&1
[ $? -eq 1 ] || fail "render-level on an empty game folder did not exit 1"
says empty-render "data/settings.dat"

# Numbers of the board steps: no wrap-around, no endless autoplay.
printf 'wait 5\nswap 4294967296 0 0 1\n' >"$out/swap.script"
run swap 3 --play-level "$level" --script "$out/swap.script"
says swap "swap.script:2 (swap): bad cell \"4294967296 0\""
printf 'wait 5\nautoplay 99999999999999\n' >"$out/autoplay.script"
run autoplay 3 --script "$out/autoplay.script" --play-level "$level"
says autoplay "autoplay.script:2 (autoplay): bad move count"
grep -q "game folder" "$out/autoplay.user/debug.log" || fail "play-level wrote no debug log in its user folder"
echo "ok"
