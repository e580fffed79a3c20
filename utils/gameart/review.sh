#!/usr/bin/env bash
# Renders the review composites: a board from a shipped level drawn by the game
# itself, the HUD and the result screens put over it by gameart, each turned
# into a PNG to look at.  review.sh STARLIT GAMEART GAMEDIR OUTDIR
set -euo pipefail
starlit=$1 gameart=$2 game=$3 out=$4
mkdir -p "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$starlit" --game-dir "$game" \
  --render-level "$game/data/levels/level-1.lvl" "$out/board.png" >/dev/null
"$gameart" --review "$game" "$out/board.png" "$out"
for f in "$out"/*.svg; do
  rsvg-convert -o "${f%.svg}.png" "$f"
done
echo "review composites in $out"
