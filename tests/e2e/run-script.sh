#!/usr/bin/env bash
# run-script.sh GAME SCRIPT OUTDIR [game options...]
# Runs the game headless on virtual time with a fixed seed and a fresh user
# folder, from OUTDIR (screenshots land there). Beside SCRIPT may lie:
#   NAME.args    extra game options, one per line; @SRC@ stands for the source tree
#   NAME.exit    the exit code the run must end with (0 without the file)
#   NAME.expect  lines that must each be found in the trace
#   NAME.stderr  lines that must each be found in the game's error output
#   NAME.user    the name of a user folder under users/ to start from (without
#                it the run is a first start, with the name entry over the menu)
set -uo pipefail
game=$1 script=$2 out=$3; shift 3
src=$(cd "$(dirname "$0")/../.." && pwd)
base="${script%.script}"
if [ -f "$base.args" ]; then
  while IFS= read -r a; do [ -n "$a" ] && set -- "$@" "${a//@SRC@/$src}"; done <"$base.args"
fi
rm -rf "$out"; mkdir -p "$out/user"
if [ -f "$base.user" ]; then
  cp -r "$(dirname "$0")/users/$(tr -d '[:space:]' <"$base.user")/." "$out/user/" || { echo "no such user folder"; exit 1; }
fi
cd "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --virtual-time --seed 1 --user-dir "$out/user" \
  --script "$script" --trace "$out/trace.jsonl" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt"
code=$?
want_code=0
[ -f "$base.exit" ] && want_code=$(tr -d '[:space:]' <"$base.exit")
if [ "$code" -ne "$want_code" ]; then
  echo "game exited with $code, expected $want_code"; cat "$out/stderr.txt"; tail -20 "$out/user/debug.log" 2>/dev/null
  exit 1
fi
check_lines() {  # FILE-OF-WANTED-LINES FILE-TO-SEARCH
  local want
  while IFS= read -r want; do
    [ -z "$want" ] && continue
    case "$want" in \#*) continue ;; esac
    grep -qF -- "$want" "$2" || { echo "$(basename "$2") lacks: $want"; cat "$2"; exit 1; }
  done <"$1"
}
[ -f "$base.expect" ] && check_lines "$base.expect" "$out/trace.jsonl"
[ -f "$base.stderr" ] && check_lines "$base.stderr" "$out/stderr.txt"
echo "ok: $(basename "$script")"
