#!/usr/bin/env bash
# utils/fuzz.sh [--time SECONDS] [--jobs N] [--game-dir DIR] [--build-only] [TARGET...]
#
# Builds the libFuzzer targets of tests/fuzz/ with clang in build-fuzz/
# (address and undefined-behaviour sanitizers), seeds each with the shipped
# files of its kind from the game folder (build/game by default), and runs
# them at the lowest priority, a few at a time, for SECONDS each (600 unless
# told). Everything lands in build-fuzz/fuzz/: seeds/, corpus/ (what each run
# learnt, kept for the next), logs/ and findings/. The summary at the end
# gives executions, executions per second and findings per target; the exit
# status is 1 when any target found something.
#
# A finding is minimised with
#   build-fuzz/tests/fuzz/TARGET -minimize_crash=1 -runs=10000 FINDING
# and, once the reader is mended, goes into tests/fuzz/TARGET/ where the
# replay test (tests/fuzz/replay.sh) runs it on every ./test.
set -uo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
bin=$src/build-fuzz
time=600 jobs=3 game=$src/build/game build_only=0 targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --time) time=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --game-dir) game=$(cd "$2" && pwd); shift 2 ;;
    --build-only) build_only=1; shift ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$src"/tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
for t in "${targets[@]}"; do
  [ -f "$src/tests/fuzz/$t.cpp" ] || { echo "fuzz.sh: no target $t in tests/fuzz/" >&2; exit 2; }
done

echo "== configure and build ${#targets[@]} targets in build-fuzz/"
# -O1 with line tables: quick to build, fast enough to fuzz, and a finding's
# stack names its lines. Assertions stay on (no NDEBUG); undefined behaviour
# aborts (STARLIT_SANITIZE adds -fno-sanitize-recover).
CC=clang CXX=clang++ cmake -S "$src" -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DSTARLIT_SANITIZE=ON \
  -DSTARLIT_FUZZ=ON -DSTARLIT_CONTENT=OFF -DSTARLIT_TESTS=OFF -DSTARLIT_BENCH=OFF >/dev/null || exit 1
ninja -C "$bin" -j2 "${targets[@]}" || exit 1
[ "$build_only" = 1 ] && exit 0

[ -d "$game/data" ] || { echo "fuzz.sh: no game folder at $game (build it with ./play or ninja -C build content)" >&2; exit 1; }
out=$bin/fuzz
mkdir -p "$out"/{seeds,corpus,logs,findings}

# seeds TARGET: fills seeds/TARGET with the shipped files the target reads.
# Targets that read several files take them in one input, cut at "\n--\n".
seeds() {
  local t=$1 d=$out/seeds/$1 lang
  rm -rf "$d"; mkdir -p "$d"
  shopt -s nullglob globstar
  case $t in
    fuzz_rcmfile) cp "$game"/data/*.dat "$d"/ ;;
    fuzz_level|fuzz_play) cp "$game"/data/levels/*.lvl "$src"/tests/bench/*.lvl "$d"/ ;;
    fuzz_textfile) for f in "$game"/txt/*/*.txt; do cp "$f" "$d/$(basename "$(dirname "$f")")-$(basename "$f")"; done ;;
    fuzz_gui) for f in "$game"/gfx/gui/**/*.gui "$src"/tests/gui/*.gui; do cp "$f" "$d/$(echo "${f#"$game"/}" | tr / _)"; done ;;
    fuzz_polygon) cp "$game"/data/*Poly.dat "$d"/ ;;
    fuzz_parkobjects) cp "$game"/data/parkObjects.dat "$src"/tests/fuzz/parkobjects/*.dat "$d"/ ;;
    fuzz_story) cp "$game"/data/gameStory-*.dat "$d"/ ;;
    fuzz_dialogs) cp "$game"/data/dialogs.dat "$d"/ ;;
    fuzz_settings) cp "$src"/tests/fuzz/settings/*.dat "$d"/ ;;
    fuzz_particles) cp "$game"/data/particles.dat "$d"/ ;;
    fuzz_moregames) cp "$game"/data/MORE_GAMES.dat "$d"/ ;;
    fuzz_boardtables) cp "$game"/data/{chips,bonusy,tiles,frames,backgrounds}.dat "$d"/ ;;
    fuzz_awards|fuzz_tutorial)
      for lang in "$game"/txt/*/; do
        lang=$(basename "$lang")
        if [ "$t" = fuzz_awards ]; then
          { cat "$game"/data/awards.dat; printf '\n--\n'; cat "$game/txt/$lang/awardsFemale.txt"; printf '\n--\n'
            cat "$game/txt/$lang/awardsMale.txt"; } >"$d/awards-$lang"
        else
          { cat "$game"/data/tutorial.dat; printf '\n--\n'; cat "$game/txt/$lang/tutorial.txt"; } >"$d/tutorial-$lang"
        fi
      done ;;
    fuzz_profile)
      # The test players' saves, each with a shipped level as its quest level.
      local p n=0 lvl
      lvl=$(ls "$game"/data/levels/*.lvl | head -1)
      for p in "$src"/tests/e2e/users/*/Profiles/profiles.dat; do
        for f in "$(dirname "$p")"/*/profile.dat; do
          n=$((n + 1))
          { cat "$p"; printf '\n--\n'; cat "$f"; printf '\n--\n'; cat "$lvl"; } >"$d/profile-$n"
        done
      done ;;
  esac
  [ -n "$(ls -A "$d")" ] || { echo "fuzz.sh: no seeds for $t" >&2; return 1; }
}

run() {
  local t=$1
  rm -rf "$out/findings/$t"  # a run's findings are its own (the corpus carries on)
  mkdir -p "$out/corpus/$t" "$out/findings/$t" "$out/tmp/$t"
  # TMPDIR of its own: the targets that need scratch folders make them there.
  # Slow units are only noted past a minute: at the lowest priority on a busy
  # machine an input can wait for the processor that long.
  TMPDIR="$out/tmp/$t" nice -n 19 "$bin/tests/fuzz/$t" -max_total_time="$time" -timeout=120 -report_slow_units=60 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$out/findings/$t/" "$out/corpus/$t" "$out/seeds/$t" \
    >"$out/logs/$t.log" 2>&1
  echo "$?" >"$out/logs/$t.rc"
}

echo "== fuzz ${#targets[@]} targets for $time s each, $jobs at a time (logs in $out/logs)"
for t in "${targets[@]}"; do
  seeds "$t" || exit 1
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  echo "   $(date -u +%H:%M:%S) $t ($(ls "$out/seeds/$t" | wc -l) seeds)"
  run "$t" &
done
wait

status=0
printf '%-18s %12s %9s %9s %s\n' target executions exec/s 'cov' findings
for t in "${targets[@]}"; do
  log=$out/logs/$t.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  # Crashes, leaks, time-outs and memory blow-ups fail; slow units are listed.
  found=$(ls "$out/findings/$t" | grep -vc '^slow-unit-')
  [ "$found" -eq 0 ] && [ "$(cat "$out/logs/$t.rc")" = 0 ] || status=1
  printf '%-18s %12s %9s %9s %s\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "$found $(ls "$out/findings/$t" | tr '\n' ' ')"
done
exit $status
