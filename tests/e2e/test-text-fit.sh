#!/usr/bin/env bash
# test-text-fit.sh GAME OUTDIR [GAMEDIR]
# Every screen and dialog, in every language of the game folder, drawn with
# the real fonts: no text spills out of its widget or panel, runs off the
# screen or has a letter its font lacks (the script step check-text-fit).
# Screenshots of each run are left in OUTDIR/LANG/NAME/.
set -uo pipefail
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
gamedir=${3:-$(dirname "$game")/game}
# name | user folder ("-": a new one) | script | screen it waits for | options
runs=(
  "menu|player|menu|MAIN-MENU|"
  "game|player|game|MAIN-GAME|--start-level 1 --mode relaxed --match-type swap"
  "tip-swap|-|tip|MAIN-GAME|--start-level 1 --mode relaxed --match-type swap"
  "tip-chain|-|tip|MAIN-GAME|--start-level 1 --mode timed --match-type chain"
  "map|mapper|modal|MAPA|--show-screen MAPA"
  "stageview|mapper|modal|STAGEVIEW|--show-screen STAGEVIEW"
  "park|park-new|modal|PARK|--show-screen PARK"
  "park-full|park-full|modal|PARK|--show-screen PARK"
  "comicdialog|player|comic|COMICDIALOG|--show-screen COMICDIALOG"
  "comicdialog-picture|player|comic|COMICDIALOG|--show-screen COMICDIALOG-PICTURE"
  "moregames|player|modal|MORE-GAMES|--show-screen MOREGAMES"
)
for s in OPTIONS CREDITS PROFILEMANAGER POPUP QUESTCONTINUE ENTERTEXT MODESELECTION HEROPICK GIVEAWARD; do
  runs+=("$(echo "$s" | tr 'A-Z' 'a-z')|player|modal|$s|--show-screen $s")
done
for i in 1 2 3 4; do runs+=("story$i|player|story|STORY|--show-screen STORY$i"); done

langs=(en)
for d in "$gamedir"/txt/*/; do
  l=$(basename "$d"); [ "$l" != en ] && langs+=("$l")
done
rm -rf "$out"; mkdir -p "$out"
# One run: LANG NAME USER SCRIPT SCREEN OPTIONS...; prints ok or FAIL with the reasons.
one() {
  local lang=$1 name=$2 user=$3 script=$4 screen=$5; shift 5
  local dir="$out/$lang/$name"; mkdir -p "$dir/user"
  [ "$user" = - ] || cp -r "$here/users/$user/." "$dir/user/"
  sed "s/@SCREEN@/$screen/" "$here/text-fit/$script.script" >"$dir/fit.script"
  (cd "$dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --game-dir "$gamedir" --virtual-time --seed 1 \
    --user-dir "$dir/user" --language "$lang" --script "$dir/fit.script" --trace "$dir/trace.jsonl" "$@" \
    >"$dir/stdout.txt" 2>"$dir/stderr.txt")
  local code=$? checks
  checks=$(grep -c '"event":"text-fit"' "$dir/trace.jsonl" 2>/dev/null)
  if [ "$code" -ne 0 ] || [ "${checks:-0}" -eq 0 ]; then
    echo "FAIL $lang $name (exit $code, ${checks:-0} checks)"
    grep '^text-fit:' "$dir/stdout.txt"; tail -3 "$dir/stderr.txt"
  else
    echo "ok $lang $name ($checks checks)"
  fi
}
export -f one; export game gamedir out here
# Two runs at a time: the machine's two cores.
for lang in "${langs[@]}"; do
  for r in "${runs[@]}"; do
    IFS='|' read -r name user script screen opts <<<"$r"
    echo "$lang $name $user $script $screen${opts:+ $opts}"
  done
done | xargs -P 2 -L 1 bash -c 'one "$@"' _ | tee "$out/summary.txt"
! grep -q '^FAIL' "$out/summary.txt"
