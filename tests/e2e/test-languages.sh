#!/usr/bin/env bash
# test-languages.sh GAME OUTDIR [GAMEDIR]
# The language a run plays in: data/lang.txt chooses it, --language overrides
# it for one run (a code that names no language is refused before anything
# opens), and the data check names what a translation lacks.
set -uo pipefail
game=$1 out=$2
gamedir=${3:-$(dirname "$game")/game}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf 'wait-screen MAIN-MENU\nquit\n' >"$out/menu.script"

# LABEL GAMEDIR [options]: a start to the main menu; prints the language it played in.
played_in() {
  local label=$1 dir=$2; shift 2
  rm -rf "$out/$label"; mkdir -p "$out/$label"; cp -r "$here/users/player/." "$out/$label/"
  "$game" --game-dir "$dir" --user-dir "$out/$label" --virtual-time --script "$out/menu.script" "$@" \
    >"$out/$label.out" 2>&1 || { cat "$out/$label.out"; fail "$label: the run failed"; }
  sed -n 's/.*user folder .*, language \(.*\)$/\1/p' "$out/$label/debug.log" | tail -1
}

[ "$(played_in shipped "$gamedir")" = "$(tr -d '[:space:]' <"$gamedir/data/lang.txt")" ] || fail "data/lang.txt not followed"
[ "$(played_in option "$gamedir" --language pl)" = pl ] || fail "--language pl not followed"

# A game folder whose data/lang.txt says pl (a copy made of links but for that file).
rm -rf "$out/plgame"; cp -rs "$(realpath "$gamedir")" "$out/plgame"
rm "$out/plgame/data/lang.txt"; printf 'pl\r\n' >"$out/plgame/data/lang.txt"
[ "$(played_in file-pl "$out/plgame")" = pl ] || fail "data/lang.txt holding pl not followed"
[ "$(played_in override-en "$out/plgame" --language en)" = en ] || fail "--language en does not win over the file"

# Codes that name no language, or that would be a path: refused with a reason, exit 2.
for code in xx ../txt "p l" ""; do
  "$game" --game-dir "$gamedir" --user-dir "$out/refused" --language "$code" >"$out/refused.out" 2>&1
  [ $? -eq 2 ] || fail "--language '$code' was not refused"
  grep -q -- '--language' "$out/refused.out" || { cat "$out/refused.out"; fail "no reason for '$code'"; }
done

# A translation that lacks a file, lines, a GUI file and a picture: each is named.
rm "$out/plgame/txt/pl/popup.txt" "$out/plgame/txt/pl/mainGame.txt" "$out/plgame/gfx/gui/popUp/pl/popUp.gui" \
  "$out/plgame/gfx/captions/pl/go.png"
head -n 27 "$gamedir/txt/pl/mainGame.txt" >"$out/plgame/txt/pl/mainGame.txt"
"$game" --game-dir "$out/plgame" --user-dir "$out/checkuser" --check-data --quick-sounds >"$out/check.txt" 2>&1
[ $? -eq 1 ] || { cat "$out/check.txt"; fail "check-data passed a lacking translation"; }
for t in "txt/pl/popup.txt: missing" "txt/pl/mainGame.txt: lacks lines 28-29 of txt/en/mainGame.txt" \
  "gfx/gui/popUp/pl/popUp.gui: missing" "gfx/captions/pl/go.png: missing image"; do
  grep -qF -- "$t" "$out/check.txt" || { cat "$out/check.txt"; fail "not named: $t"; }
done
echo "ok"
