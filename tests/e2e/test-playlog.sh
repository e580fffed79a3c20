#!/usr/bin/env bash
# The play log end to end: with "playLog.txt" and "playlog-net.txt" in a copy
# of the game folder, two attempts at a level (a restart, then a win) reach a
# local collector as exactly two well-formed records, each once. A collector
# that takes the connection and never answers holds the exit only a few seconds.
# Usage: test-playlog.sh GAME-EXECUTABLE OUT-DIR
set -uo pipefail
game=$1 out=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"; mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
collector_pid=
game_pid=
cleanup() {
  [ -n "$collector_pid" ] && kill "$collector_pid" 2>/dev/null
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
}
trap cleanup EXIT

# start_collector NAME [--silent]: a collector on a free port; sets $port
start_collector() {
  local name=$1; shift
  python3 "$src/tests/playlog-collector.py" --port-file "$out/$name.port" --records "$out/$name.jsonl" "$@" &
  collector_pid=$!
  for _ in $(seq 100); do [ -s "$out/$name.port" ] && break; sleep 0.1; done
  [ -s "$out/$name.port" ] || fail "$name: the collector did not start"
  port=$(cat "$out/$name.port")
}

# A copy of the game folder (links to its files) with the play log's two files in it.
gamedir=$(cd "$(dirname "$game")/game" && pwd -P)  # a real folder: a linked one would be linked whole
cp -rs "$gamedir" "$out/gamecopy" || fail "cannot copy the game folder"
: >"$out/gamecopy/playLog.txt"

# The first level: one move, a restart from the in-game menu, then the bot wins it.
cat >"$out/two.script" <<'SCRIPT'
wait-screen MAIN-GAME
wait 300
click 500 400
wait 60
autoplay 1
wait 120
click-item MENU
wait 90
click-item restart
wait-screen MAIN-GAME 600
wait 300
click 500 400
wait 60
autoplay 100
wait-screen WINSCREEN 3000
wait 240
click-item OK
wait-screen GIVEAWARD 600
wait 30
click 512 600
wait-screen PARK 1200
wait 120
key Escape
wait-screen MAIN-MENU 300
quit
SCRIPT

# play NAME: the script in the game folder copy, in the background; sets $game_pid
play() {
  local name=$1
  mkdir -p "$out/$name"
  (cd "$out/$name" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --virtual-time --seed 1 \
    --user-dir "$out/$name/user" --game-dir "$out/gamecopy" --script "$out/two.script" \
    --trace "$out/$name/trace.jsonl" --start-level 1 --mode relaxed >"$out/$name/log.txt" 2>&1) &
  game_pid=$!
}

start_collector good
printf '127.0.0.1:%s\n' "$port" >"$out/gamecopy/playlog-net.txt"
play good
wait "$game_pid" || fail "good: the game failed: $(tail -5 "$out/good/log.txt")"
game_pid=
grep -q '"event":"playlog-upload","sent":2,"failed":0' "$out/good/trace.jsonl" ||
  fail "good: the upload did not report two records sent: $(grep playlog "$out/good/trace.jsonl")"
kill "$collector_pid"; wait "$collector_pid" 2>/dev/null; collector_pid=
python3 - "$out/good.jsonl" <<'PY' || fail "good: the collector's records are wrong"
import json, sys
recs = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
assert len(recs) == 2, "%d records" % len(recs)
for r in recs:
    assert r["well_formed"], r
    assert r["path"] == "/playlogs/bloomfest/playlog.php", r["path"]
ids = sorted(int(r["fields"]["id"]) for r in recs)
assert ids == [1, 2], ids
byid = {int(r["fields"]["id"]): r["fields"] for r in recs}
assert byid[1]["zaliczony"] == "-2" and byid[2]["zaliczony"] == "1", byid
assert byid[2]["playerName"] == "Tester" and int(byid[2]["score"]) > 0, byid[2]
PY

# A collector that never answers: the exit after "quit" stays within the upload's budget.
start_collector silent --silent
printf 'http://127.0.0.1:%s\n' "$port" >"$out/gamecopy/playlog-net.txt"
play silent
for _ in $(seq 1200); do
  grep -q '"event":"quit"' "$out/silent/trace.jsonl" 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
start=$(date +%s%N)
wait "$game_pid" || fail "silent: the game failed: $(tail -5 "$out/silent/log.txt")"
game_pid=
ms=$(( ($(date +%s%N) - start) / 1000000 ))
grep -q '"event":"quit"' "$out/silent/trace.jsonl" || fail "silent: the run never reached its quit"
grep -q '"event":"playlog-upload","sent":0' "$out/silent/trace.jsonl" || fail "silent: no failed upload traced"
[ "$ms" -lt 8000 ] || fail "silent: the exit took $ms ms"
echo "ok: play log (a silent collector held the exit $ms ms)"
