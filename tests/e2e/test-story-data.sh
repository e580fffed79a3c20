#!/usr/bin/env bash
# Damaged and hostile story and dialog files: the data check names each
# problem by file and key, the story still plays to its end and leads to a
# screen the quest knows, and a player's pending dialogs survive a catalogue
# the game cannot read.
set -uo pipefail
game=$1 out=$2
gamedir=$(dirname "$game")/game
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cp -rs "$(realpath "$gamedir")" "$out/game"
rm "$out/game/data/gameStory-1.dat" "$out/game/data/dialogs.dat"
cat >"$out/game/data/gameStory-1.dat" <<'STORY'
story {
	atEnd = "GET-NEXT-STAGE"
	music = 7
	i = 3
	part1 {
		i = 2
		texts = 1
		image1 {
			img = "../../../etc/passwd"
			time = 0
			typ = 1
		}
		image2 {
			img = "gfx/story/arrive#HERO#.png"
			time = 400
			typ = 2
			vector = 1, 0
		}
		text1 {
			font = "/etc/fonts/none.ttf|0"
			txt = 4000
			lifeTime = 3000
		}
	}
	part2 {
		i = 0
	}
	part3 {
		i = 2000000000
	}
}
STORY
printf 'dialogs {\n\ti = 3\n\tdialog1 {\n\t\tid = 1\n\t\ti = 9999999\n' >"$out/game/data/dialogs.dat"  # cut short

timeout 60 "$game" --game-dir "$out/game" --user-dir "$out/checkuser" --check-data --quick-sounds >"$out/check.txt" 2>&1
[ $? -eq 1 ] || { cat "$out/check.txt"; fail "the data check passed a broken story"; }
for t in 'gameStory-1.dat: story::atEnd "GET-NEXT-STAGE"' 'story::part1::image1::img' 'story::part1::image1::time' \
         'story::part1::text1::font' 'story::part1::text1::txt names line 4000' 'story::part2 has no pictures' \
         'story::part3::i' 'data/dialogs.dat'; do
  grep -qF -- "$t" "$out/check.txt" || { cat "$out/check.txt"; fail "not named: $t"; }
done

# The story plays through (a click moves past the part without pictures) and goes to the map.
cp -r "$src/tests/e2e/users/player" "$out/user"
prof=$(ls -d "$out"/user/Profiles/*/)
python3 - "$prof/profile.dat" <<'PY'
import sys
p = sys.argv[1]
s = open(p).read().replace("\tdialogs {\n\t\ti = 0\n\t}", "\tdialogs {\n\t\ti = 2\n\t\tdial1 = 2\n\t\tdial2 = 999\n\t}")
open(p, "w").write(s)
PY
printf 'wait-screen STORY\nwait 120\nclick 512 400\nwait 30\nclick 512 400\nwait 30\nclick 512 400\nwait 200\n' >"$out/story.script"
(cd "$out" && timeout 120 "$game" --game-dir "$out/game" --user-dir "$out/user" --virtual-time --seed 1 \
  --script "$out/story.script" --trace "$out/trace.jsonl" --show-screen STORY1 >"$out/story.txt" 2>&1)
code=$?
[ "$code" -eq 0 ] || { cat "$out/story.txt"; fail "the broken story ended the game with $code"; }
grep -qF '"event":"screen-answer","name":"STORY1","answer":"MAPA"' "$out/trace.jsonl" \
  || { cat "$out/trace.jsonl"; fail "the broken story did not lead to the map"; }
# The catalogue could not be read: the player's pending dialogs are kept as they were.
grep -q 'dial1 = 2' "$prof/profile.dat" && grep -q 'dial2 = 999' "$prof/profile.dat" \
  || { cat "$prof/profile.dat"; fail "pending dialogs were lost"; }
echo ok
