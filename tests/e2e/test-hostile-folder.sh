#!/usr/bin/env bash
# test-hostile-folder.sh GAME OUT [--all]
# A damaged game folder: each shipped data, text and GUI file (and a sample of
# the pictures, sounds and fonts), in turn, cut to half its size, emptied or
# filled with random bytes, in a copy of the game folder. The data check and
# a short start must each end on their own: the start at the main menu or with
# a message naming the file, the check naming the file when it fails - never
# a crash (a signal) or a hang (the time-out).
# The short form gives each file one of the three damages in turn (every
# damage still meets every kind of file); --all (or STARLIT_HOSTILE_ALL=1)
# gives every file all three.
# Around the damaged file, each folder's sounds are one short quiet Ogg file:
# the data check decodes every sound to its end, most of its time, and the
# shipped ones are checked whole by content.check-data (a damaged sound still
# comes from the shipped file).
set -uo pipefail

if [ "${1:-}" = --case ]; then
  # --case GAME GAMEDIR OUT REL DAMAGE: one damaged folder, checked and started.
  game=$2 gamedir=$3 out=$4 rel=$5 damage=$6
  dir="$out/cases/${rel//\//_}.$damage"
  rm -rf "$dir"; mkdir -p "$dir"
  base=$out/base; [ -d "$base" ] || base=$gamedir
  cp -rs "$base" "$dir/game"   # a folder of links: only the damaged file is copied
  f="$dir/game/$rel"
  size=$(stat -Lc %s "$gamedir/$rel")
  rm -f "$f"
  case $damage in
    cut) head -c $((size / 2)) "$gamedir/$rel" >"$f" ;;
    empty) : >"$f" ;;
    random) cp "$out/random/${rel//\//_}" "$f" ;;
  esac
  name=$(basename "$rel")
  verdict() { echo "$1 $rel ($damage): $2"; exit 0; }
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  unset STARLIT_GAME_DIR STARLIT_USER_DIR

  timeout -k 5 60 "$game" --check-data --game-dir "$dir/game" --user-dir "$dir/user-check" >"$dir/check.txt" 2>&1
  rc=$?
  [ $rc -eq 124 ] || [ $rc -eq 137 ] && verdict FAIL "the data check hangs"
  [ $rc -gt 128 ] && verdict FAIL "the data check crashed (signal $((rc - 128)))"
  [ $rc -le 1 ] || verdict FAIL "the data check exited $rc"
  [ $rc -eq 1 ] && ! grep -qF "$name" "$dir/check.txt" && verdict FAIL "the data check fails without naming the file"

  printf 'wait-screen MAIN-MENU|ENTERTEXT 1500\nquit\n' >"$dir/start.script"
  timeout -k 5 120 "$game" --virtual-time --seed 1 --game-dir "$dir/game" --user-dir "$dir/user" \
    --script "$dir/start.script" --trace "$dir/trace.jsonl" >"$dir/start.out" 2>"$dir/start.err"
  rc=$?
  [ $rc -eq 124 ] || [ $rc -eq 137 ] && verdict FAIL "the game hangs"
  [ $rc -gt 128 ] && verdict FAIL "the game crashed (signal $((rc - 128)))"
  if [ $rc -eq 0 ]; then
    grep -q '"event":"screen","name":"MAIN-MENU"' "$dir/trace.jsonl" || verdict FAIL "the game ended without reaching the main menu"
  else
    grep -qF "$name" "$dir/start.err" || verdict FAIL "the game exited $rc without naming the file"
  fi
  rm -rf "$dir"   # only failures keep their folder
  verdict ok "$([ $rc -eq 0 ] && echo "main menu" || echo "exit $rc naming the file")"
fi

game=$1 out=$2
full=${3:-}
[ "${STARLIT_HOSTILE_ALL:-}" = 1 ] && full=--all
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
gamedir=$(cd "$(dirname "$game")/game" && pwd -P)
rm -rf "$out"; mkdir -p "$out"; out=$(cd "$out" && pwd)
command -v python3 >/dev/null || { echo "FAIL: python3 is needed for the random bytes"; exit 1; }

# Every file the game reads as text (a sample of the levels), and a sample of the media.
mapfile -t files < <(cd "$gamedir" && {
  find data txt -type f ! -path 'data/levels/*'
  # The levels share one reader (fuzzed on its own): a sample of them.
  find data/levels -type f | sort | awk 'NR % 12 == 1'
  find gfx -type f ! -name '*.png' ! -name '*.jpg' ! -name '*.ttf' ! -name '*.otf'
  echo gfx/icon.png; echo gfx/gui/cursor0.png
  find gfx -type f \( -name '*.png' -o -name '*.jpg' \) | sort | awk 'NR % 150 == 7'
  find sfx -type f | sort | awk 'NR % 40 == 3'
  find gfx/fonts -type f
} | sort -u)
damages=(cut empty random)
cases=()
i=0
for rel in "${files[@]}"; do
  if [ "$full" = --all ]; then
    for d in "${damages[@]}"; do cases+=("$rel" "$d"); done
  else
    cases+=("$rel" "${damages[$((i % 3))]}")
  fi
  i=$((i + 1))
done
# The folder the cases start from: links to the game folder, the sounds quiet.
cp -rs "$gamedir" "$out/base" || { echo "FAIL: could not link the game folder"; exit 1; }
sox -n -r 44100 -c 2 "$out/quiet.ogg" trim 0 0.1 || { echo "FAIL: sox could not make the quiet sound"; exit 1; }
find "$out/base/sfx" -name '*.ogg' -exec ln -sf "$out/quiet.ogg" {} \;
# The random fillings, made in one go (one interpreter start, not one a case),
# each as long as its file and the same on every run.
mkdir -p "$out/random"
printf '%s\n' "${cases[@]}" | paste - - | awk '$2 == "random" { print $1 }' |
  python3 -c '
import os, random, sys
src, dst = sys.argv[1:3]
for rel in sys.stdin.read().split():
    with open(os.path.join(dst, rel.replace("/", "_")), "wb") as f:
        f.write(random.Random(rel).randbytes(os.stat(os.path.join(src, rel)).st_size))
' "$gamedir" "$out/random" || { echo "FAIL: could not make the random fillings"; exit 1; }
echo "$((${#cases[@]} / 2)) damaged folders from ${#files[@]} files"
printf '%s\n' "${cases[@]}" | xargs -d '\n' -n 2 -P "${STARLIT_HOSTILE_JOBS:-2}" "$0" --case "$game" "$gamedir" "$out" \
  >"$out/results.txt"
if grep -q '^FAIL' "$out/results.txt"; then
  grep '^FAIL' "$out/results.txt"
  echo "(the failing folders are kept under $out/cases)"
  exit 1
fi
echo "ok: $(grep -c '^ok' "$out/results.txt") damaged folders, $(grep -c 'main menu' "$out/results.txt") reached the main menu"
