#!/usr/bin/env bash
# The game is killed (SIGKILL) at random moments while it saves the profiles
# and the settings in a loop; after every kill each file left must be whole
# (the old or the new version) and load. STARLIT_KILLS sets the number of
# kills (30 by default).
set -uo pipefail
game=$1 out=$2
kills=${STARLIT_KILLS:-30}
rm -rf "$out"; mkdir -p "$out/user"
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$game" --user-dir "$out/user" --save-loop 2 >"$out/seed.txt" 2>&1 || fail "the first saves failed"
RANDOM=7
for ((i = 1; i <= kills; i++)); do
  "$game" --user-dir "$out/user" --save-loop 0 >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((40 + RANDOM % 560)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  "$game" --user-dir "$out/user" --check-saves >"$out/check-$i.txt" 2>&1 || { cat "$out/check-$i.txt"; fail "kill $i left a damaged save"; }
done
temporaries=$(cat "$out"/check-*.txt | grep -c '^note' || true)
echo "ok: $kills kills, every save whole ($temporaries unfinished temporaries seen, each removed at the next start)"
