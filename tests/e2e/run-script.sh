#!/usr/bin/env bash
# run-script.sh GAME SCRIPT OUTDIR [game options...]
# Runs the game headless on virtual time with a fixed seed and a fresh user
# folder, from OUTDIR (screenshots land there). Passes when the game exits 0
# and every line of SCRIPT's ".expect" file (if any) is found in the trace.
set -uo pipefail
game=$1 script=$2 out=$3; shift 3
rm -rf "$out"; mkdir -p "$out/user"
cd "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --virtual-time --seed 1 --user-dir "$out/user" \
  --script "$script" --trace "$out/trace.jsonl" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt"
code=$?
if [ "$code" -ne 0 ]; then
  echo "game exited with $code"; cat "$out/stderr.txt"; tail -20 "$out/user/debug.log" 2>/dev/null
  exit 1
fi
expect="${script%.script}.expect"
if [ -f "$expect" ]; then
  while IFS= read -r want; do
    [ -z "$want" ] && continue
    case "$want" in \#*) continue ;; esac
    grep -qF -- "$want" "$out/trace.jsonl" || { echo "trace lacks: $want"; cat "$out/trace.jsonl"; exit 1; }
  done <"$expect"
fi
echo "ok: $(basename "$script")"
