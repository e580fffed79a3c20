#!/usr/bin/env bash
# replay.sh BINARY-DIR OUT-DIR: runs each fuzz target's replay driver over the
# shipped files of its kind, with a temporary folder of its own that must be
# empty again afterwards (the targets clean up what they make).
set -uo pipefail
bin=$1 out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out/tmp"
fail() { echo "FAIL: $*"; exit 1; }
replay() {  # TARGET FILES...
  local t=$1; shift
  TMPDIR="$out/tmp" "$bin/replay_$t" "$@" >"$out/$t.txt" 2>&1 || { cat "$out/$t.txt"; fail "$t"; }
  [ -z "$(ls -A "$out/tmp")" ] || fail "$t left $(ls "$out/tmp") in its temporary folder"
  echo "ok: $t ($(tail -1 "$out/$t.txt"))"
}
shopt -s globstar nullglob
replay fuzz_gui "$src"/tests/gui/*.gui "$src"/content/gfx/gui/**/*.gui
replay fuzz_rcmfile "$src"/content/data/*.dat
replay fuzz_level "$src"/content/data/levels/*.lvl
replay fuzz_textfile "$src"/content/txt/*/*.txt
replay fuzz_polygon "$src"/content/data/*Poly.dat
# The park catalogue is made by the park art generator into the game folder
# the tests run against (STARLIT_GAME_DIR, set by the test's environment).
catalogue=${STARLIT_GAME_DIR:-$bin/../game}/data/parkObjects.dat
[ -f "$catalogue" ] || catalogue=
replay fuzz_parkobjects $catalogue "$src"/tests/fuzz/parkobjects/*.dat
replay fuzz_story "$src"/content/data/gameStory-*.dat
replay fuzz_dialogs "$src"/content/data/dialogs.dat
replay fuzz_settings "$src"/tests/fuzz/settings/*.dat
# A profile input is the list, the profile and the quest level, cut at "--" lines.
users=$src/tests/e2e/users/park-full/Profiles
{ cat "$users"/profiles.dat; printf '\n--\n'; cat "$users"/*/profile.dat; printf '\n--\n'
  cat "$src"/content/data/levels/level-1.lvl; } >"$out/profile-park-full.seed"
replay fuzz_profile "$out"/profile-park-full.seed "$src"/tests/fuzz/profile/*.dat
# Awards and the tutorial take their text files after a "--" line.
for lang in "$src"/content/txt/*/; do
  { cat "$src"/content/data/awards.dat; printf '\n--\n'; cat "$lang"awardsFemale.txt; printf '\n--\n'
    cat "$lang"awardsMale.txt; } >"$out/awards-$(basename "$lang").seed"
  { cat "$src"/content/data/tutorial.dat; printf '\n--\n'; cat "$lang"tutorial.txt; } >"$out/tutorial-$(basename "$lang").seed"
done
replay fuzz_awards "$src"/content/data/awards.dat "$out"/awards-*.seed
replay fuzz_tutorial "$src"/content/data/tutorial.dat "$out"/tutorial-*.seed
replay fuzz_particles "$src"/content/data/particles.dat
replay fuzz_moregames "$src"/content/data/MORE_GAMES.dat
replay fuzz_boardtables "$src"/content/data/{chips,bonusy,tiles,frames,backgrounds}.dat
