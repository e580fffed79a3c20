#!/usr/bin/env bash
# A new quest from the main menu into the second stage (quest/quest-show.script)
# on the small quest of tests/e2e/quest/; the trace must name every screen in
# the order a player meets them. Screenshots: build/e2e-out/test-quest-show/.
set -uo pipefail
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/quest/make-game.sh"
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$out-game"; mkdir -p "$out-game"
make_quest_game "${STARLIT_GAME_DIR:-$(dirname "$game")/game}" "$out-game" || fail "no game folder"
"$here/run-script.sh" "$game" "$here/quest/quest-show.script" "$out" --game-dir "$out-game/game" || exit 1
# The top-level screens in the order they opened (modal panels left out).
order=$(grep '"event":"screen"' "$out/trace.jsonl" | sed 's/.*"name":"\([^"]*\)".*/\1/' |
  grep -E '^(MAIN-MENU|STORY|MAPA|MAIN-GAME|PARK|STAGEVIEW)$' | uniq | tr '\n' ' ')
want="MAIN-MENU STORY MAPA MAIN-GAME PARK MAIN-GAME PARK STORY MAPA STAGEVIEW MAPA MAIN-GAME PARK MAPA MAIN-GAME "
[ "$order" = "$want" ] || fail "the screens came in this order: $order"
echo "ok: a new quest into the second stage: $order"
