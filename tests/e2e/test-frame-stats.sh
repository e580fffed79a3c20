#!/usr/bin/env bash
# --frame-stats writes the run's frame figures when it ends, in the game and in
# the tool modes, and every mode traces its first shown frame.
# Usage: test-frame-stats.sh GAME-EXECUTABLE OUT-DIR
set -uo pipefail
game=$1 out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }

# run NAME SCREEN [game options...]: 40 frames of SCREEN, then quit
run() {
  local name=$1 screen=$2; shift 2
  printf 'wait-screen %s\nwait 40\nquit\n' "$screen" >"$out/$name.script"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --virtual-time --seed 1 --user-dir "$out/user" \
    --script "$out/$name.script" --trace "$out/$name.trace" --frame-stats "$out/$name.stats" "$@" \
    >"$out/$name.log" 2>&1 || fail "$name: the game failed: $(tail -5 "$out/$name.log")"
  grep -q "\"event\":\"first-frame\",\"screen\":\"$screen\"" "$out/$name.trace" || fail "$name: no first-frame of $screen"
  awk -v name="$name" '
    /^#/ { next }
    { v[$1] = $2; n++ }
    END {
      if (n != 9) { print "FAIL: " name ": " n " figures, expected 9"; exit 1 }
      if (v["frames"] < 40) { print "FAIL: " name ": " v["frames"] " frames"; exit 1 }
      if (!(v["busy_mean_ms"] > 0 && v["busy_median_ms"] <= v["busy_p95_ms"] && v["busy_p95_ms"] <= v["busy_p99_ms"] &&
            v["busy_p99_ms"] <= v["busy_max_ms"] && v["first_frame_ms"] > 0 && v["cpu_mean_ms"] > 0)) {
        print "FAIL: " name ": figures out of order"; exit 1 }
    }' "$out/$name.stats" || { cat "$out/$name.stats"; exit 1; }
}

run game BRANDING  # the studio card is the first screen shown
run viewer LEVEL-VIEWER --play-level "$src/content/data/levels/level-3.lvl"
run preview GUI-PREVIEW --gui-preview "$src/tests/gui/showcase.gui"

# A file that cannot be written is said so; the run itself still ends well.
printf 'wait 5\nquit\n' >"$out/short.script"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --virtual-time --user-dir "$out/user" --script "$out/short.script" \
  --frame-stats "$out/no/such/folder/stats.txt" >"$out/short.log" 2>&1 || fail "an unwritable stats file failed the run"
grep -q "cannot write the frame figures" "$out/short.log" || fail "an unwritable stats file went unmentioned"
echo "ok: frame stats"
