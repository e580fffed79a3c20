#!/usr/bin/env bash
# The game installed like a desktop application: `cmake --install` to a
# prefix, the prefix moved elsewhere, and the installed game started from an
# unrelated folder reaches the main menu headless. The desktop entry and the
# AppStream metainfo pass their validators; every icon size and every
# screenshot the metainfo names is installed.
set -uo pipefail
game=$1 out=$2
build=$(cd "$(dirname "$game")" && pwd)
rm -rf "$out"; mkdir -p "$out"
cd "$out"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$out/prefix" >install.log 2>&1 || { cat install.log; fail "install failed"; }
# Nothing may tie the install to where it was made.
mv "$out/prefix" "$out/moved"
p="$out/moved"
[ -x "$p/bin/starlit-keepers" ] || fail "no bin/starlit-keepers"
[ -f "$p/share/starlit-keepers/data/lang.txt" ] || fail "no game folder under share/"
for m in cheats.txt noTutorial.txt noLogo.txt playLog.txt playlog-net.txt; do
  [ ! -e "$p/share/starlit-keepers/$m" ] || fail "tester file $m installed"
done

desktop=$(ls "$p"/share/applications/*.desktop 2>/dev/null)
meta=$(ls "$p"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ -n "$desktop" ] && [ -n "$meta" ] || fail "no desktop entry or metainfo"
desktop-file-validate "$desktop" >desktop.txt 2>&1 || { cat desktop.txt; fail "desktop entry invalid"; }
[ ! -s desktop.txt ] || { cat desktop.txt; fail "desktop entry has warnings"; }
appstreamcli validate --no-net "$meta" >meta.txt 2>&1 || { cat meta.txt; fail "metainfo invalid"; }
id=$(basename "$meta" .metainfo.xml)
[ "$(basename "$desktop")" = "$id.desktop" ] || fail "desktop entry and metainfo have different ids"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=starlit-keepers" "$desktop" || fail "the desktop entry starts another program"

# PNG width and height from the header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for s in 16 22 24 32 48 64 128 256 512; do
  f="$p/share/icons/hicolor/${s}x${s}/apps/$id.png"
  [ -f "$f" ] || fail "no ${s}px icon"
  [ "$(png_size "$f")" = "${s}x${s}" ] || fail "the ${s}px icon is $(png_size "$f")"
done
[ -f "$p/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

shots=$(grep -o '<image[^>]*>[^<]*</image>' "$meta" | sed 's#.*/\([^/<]*\)</image>#\1#')
[ "$(echo "$shots" | wc -w)" -ge 3 ] || fail "the metainfo names too few screenshots"
for s in $shots; do
  f="$p/share/starlit-keepers/screenshots/$s"
  [ -f "$f" ] || fail "screenshot $s named but not installed"
  [ "$(png_size "$f")" = "1024x768" ] || fail "screenshot $s is $(png_size "$f")"
done

# A player's first start from the desktop: some other folder, no game folder given.
mkdir -p elsewhere
cat >first-start.script <<'SCRIPT'
wait-screen ENTERTEXT
wait 30
text Kim
key Return
wait-screen MAIN-MENU
wait 200
screenshot installed-menu.png
quit
SCRIPT
(cd elsewhere && env -u STARLIT_GAME_DIR -u STARLIT_USER_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$p/bin/starlit-keepers" --virtual-time --seed 1 --user-dir "$out/user" --script ../first-start.script \
  --trace ../trace.jsonl >../run.out 2>../run.err) || { cat run.err; tail -20 user/debug.log; fail "the installed game failed"; }
grep -q '"event":"screen","name":"MAIN-MENU"' trace.jsonl || fail "the main menu was not reached"
grep -q '"event":"shutdown","exit":0' trace.jsonl || fail "no normal shutdown"
grep -q "game folder $p/bin/../share/starlit-keepers" user/debug.log || fail "the game ran from another folder"
[ -f elsewhere/installed-menu.png ] || fail "no screenshot"
[ -z "$(ls -A elsewhere | grep -v installed-menu.png)" ] || fail "the game wrote into the folder it was started from"
# The installed data passes the game's own check (the sounds, copies of the
# ones content.check-data decodes whole, by their checksums, header and length).
env -u STARLIT_GAME_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$p/bin/starlit-keepers" --check-data \
  --quick-sounds --user-dir "$out/user" >check.txt 2>&1 || { cat check.txt; fail "the installed data fails its check"; }
echo "ok"
