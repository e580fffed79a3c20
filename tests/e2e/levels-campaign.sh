#!/usr/bin/env bash
# The campaign list still makes the shipped levels byte for byte (times and
# stars from the committed table), and the level checker's figures do not
# depend on how many workers play the games.
#   levels-campaign.sh LEVELGEN LEVELCHECK SOURCE-DIR
set -uo pipefail
levelgen=$1 levelcheck=$2 src=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$src/content/data" "$tmp/data"
"$levelgen" campaign "$src/utils/levelgen/campaign.txt" --no-proof --tune "$src/utils/levelgen/relaxed.csv" \
  --game-dir "$tmp" || { echo "levelgen failed"; exit 1; }
diff -r "$src/content/data/levels" "$tmp/data/levels" || { echo "the list no longer makes the shipped levels"; exit 1; }
diff "$src/content/data/stages.dat" "$tmp/data/stages.dat" || { echo "the list no longer makes data/stages.dat"; exit 1; }

# Two small levels, one worker and three: the same table.
game=$src/content
lv="$game/data/levels/oldtown-05-first-piece.lvl $game/data/levels/castle-04-first-chest.lvl"
"$levelcheck" --game-dir "$game" --games 4 --mode both -j 1 --csv "$tmp/one.csv" $lv >"$tmp/one.txt" || exit 1
"$levelcheck" --game-dir "$game" --games 4 --mode both -j 3 --csv "$tmp/three.csv" $lv >"$tmp/three.txt" || exit 1
cmp "$tmp/one.csv" "$tmp/three.csv" || { echo "the table depends on -j"; exit 1; }
[ "$(wc -l <"$tmp/one.csv")" -eq 13 ] || { echo "the table lacks rows"; cat "$tmp/one.csv"; exit 1; }
grep -q "^levels: 2, winnable: 2$" "$tmp/one.txt" || { echo "no summary line"; cat "$tmp/one.txt"; exit 1; }
echo "campaign and checker agree"
