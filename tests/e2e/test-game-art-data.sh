#!/usr/bin/env bash
# The data check guards the game screen's art where a wrong file would break
# play rather than just look wrong: a match-type button not 93 x 94 (its
# cooldown fill is cut by rows of that size), a power-up's empty picture not
# the size of its charged one (the charge rises over it), a game GUI with a
# free power-up button, and result screens without the buttons that close them.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cp -rs "$(realpath "$gamedir")" "$out/broken"
g=$out/broken/gfx/gui
relink() { rm "$g/$1"; ln -s "$(realpath "$gamedir/gfx/gui/$2")" "$g/$1"; }
relink mainGame/type_chain.png mainGame/tick.png
relink mainGame/bonus_3_1.png mainGame/star.png
rm "$g/mainGame/en/game.gui"
printf 'BUTTON MENU {\n\tTYP = FSTEP_BLEND_BUTTON\n\tPOSITION = "947 716"\n\tGFX = "menu.png"\n}\n' >"$g/mainGame/en/game.gui"
printf 'BUTTON bonus_2 {\n\tTYP = SIMPLE_BUTTON\n\tPOSITION = "300 700"\n\tGFX = "../tick.png"\n}\n' >>"$g/mainGame/en/game.gui"
rm "$g/winScreen/en/winScreen.gui"
printf 'BUTTON CONTINUE {\n\tTYP = FSTEP_BLEND_BUTTON\n\tPOSITION = "512 594"\n\tGFX = "ok.png"\n}\n' >"$g/winScreen/en/winScreen.gui"
rm "$g/loseScreen/en/loseScreen.gui"

timeout 60 "$game" --game-dir "$out/broken" --user-dir "$out/user" --check-data --quick-sounds >"$out/check.txt" 2>&1
code=$?
[ "$code" -eq 1 ] || { cat "$out/check.txt"; fail "check-data exited $code"; }
for t in "gfx/gui/mainGame/type_chain.png: is 38 x 34, not 93 x 94" \
         "gfx/gui/mainGame/bonus_3_1.png: is not the size of gfx/gui/mainGame/bonus_3_0.png" \
         "game.gui: has a button \"bonus_2\" that gives a free power-up" \
         "winScreen.gui: has no button \"OK\"" \
         "gfx/gui/loseScreen/en/loseScreen.gui: missing"; do
  grep -qF -- "$t" "$out/check.txt" || { cat "$out/check.txt"; fail "not named: $t"; }
done
grep -q 'game.gui: has no button "MENU"' "$out/check.txt" && fail "the menu button was reported missing"
echo "game art data check: ok"
