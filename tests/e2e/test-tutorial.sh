#!/usr/bin/env bash
# A tip of the tutorial shows on the first level of a fresh player, never
# again for that player, and never with "noTutorial.txt" in the game folder.
# Usage: test-tutorial.sh GAME-EXECUTABLE OUT-DIR
set -uo pipefail
game=$1 out=$2
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
printf 'wait-screen MAIN-GAME\nwait 420\nscreenshot tip.png\nquit\n' >"$out/level.script"

# run NAME USER-DIR [game options...]: the first level, 420 frames, a screenshot
run() {
  local name=$1 user=$2; shift 2
  mkdir -p "$out/$name"
  (cd "$out/$name" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --virtual-time --seed 1 \
    --user-dir "$user" --script "$out/level.script" --trace "$out/$name/trace.jsonl" --start-level 1 "$@" \
    >"$out/$name/log.txt" 2>&1) || fail "$name: the game failed: $(tail -5 "$out/$name/log.txt")"
}

run first "$out/user"
grep -q '"event":"tip","id":"SWAP"' "$out/first/trace.jsonl" || fail "a fresh player saw no tip on the first level"
grep -q '"event":"screenshot"' "$out/first/trace.jsonl" || fail "no screenshot of the tip"

run again "$out/user"
grep -q '"event":"tip","id":"SWAP"' "$out/again/trace.jsonl" && fail "the same player saw the first tip twice"

# A copy of the game folder (links to its files) with the marker file in it.
gamedir=$(cd "$(dirname "$game")/game" && pwd -P)  # a real folder: a linked one would be linked whole
cp -rs "$gamedir" "$out/gamecopy" && : >"$out/gamecopy/noTutorial.txt"
run marker "$out/user2" --game-dir "$out/gamecopy"
grep -q '"event":"screen","name":"MAIN-GAME"' "$out/marker/trace.jsonl" || fail "the marker run never reached the game"
grep -q '"event":"tip"' "$out/marker/trace.jsonl" && fail "a tip showed with noTutorial.txt"
echo "ok: tutorial tips"
