#!/usr/bin/env bash
# quest-memory.sh GAME [OUT] [FRAME-STEP]
# Memory of a whole quest: the quest bot plays the shipped campaign from a
# new game to its end (cash on each park visit so the park is finished), and
# the game's trace gives the resident memory at every screen change. Prints
# the resident memory after 10 and after 100 levels, the growth between them,
# and the peak of the whole run. FRAME-STEP (default 3) is --frame-step: the
# same screens and levels in fewer frames.
set -uo pipefail
game=$(realpath "$1") out=${2:-/tmp/starlit-quest-memory} step=${3:-3}
gamedir=${STARLIT_GAME_DIR:-$(dirname "$game")/game}
rm -rf "$out"; mkdir -p "$out/user"
cat >"$out/quest.script" <<'STEPS'
resize-window 256 192
wait-screen ENTERTEXT|MAIN-MENU
autoquest 20000 2000
quit
STEPS
start=$(date +%s)
(cd "$out" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --game-dir "$gamedir" --window --virtual-time \
  --frame-step "$step" --seed 5 --user-dir "$out/user" --script quest.script --trace trace.jsonl \
  >stdout.txt 2>stderr.txt) || { tail -20 "$out/stderr.txt"; echo "the quest run failed"; exit 1; }
secs=$(($(date +%s) - start))
python3 - "$out/trace.jsonl" "$secs" <<'EOF'
import json, sys
levels = 0
at = {}          # levels finished -> resident kB at the next screen change
rss = []
end = peak = None
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e["event"] in ("level-won", "level-lost"):
        levels += 1
    elif e["event"] == "screen" and "rss_kb" in e:
        rss.append((levels, e["rss_kb"]))
        at.setdefault(levels, e["rss_kb"])
    elif e["event"] == "quest-end":
        end = e
    elif e["event"] == "shutdown":
        peak = e.get("peak_kb")
def after(n):
    ks = [k for k in at if k >= n]
    return at[min(ks)] if ks else None
mb = lambda kb: "-" if kb is None else "%.1f MB" % (kb / 1024)
print("quest: %s, %d levels finished, %d screen changes, %s frames, %s s wall"
      % ("to its end" if end else "NOT to its end", levels, len(rss), end["frame"] if end else "?", sys.argv[2]))
print("resident after the start menu: %s" % mb(rss[0][1] if rss else None))
print("resident after 10 levels:      %s" % mb(after(10)))
print("resident after 100 levels:     %s" % mb(after(100)))
if after(10) and after(100):
    print("growth from 10 to 100 levels:  %+.1f MB" % ((after(100) - after(10)) / 1024))
print("highest resident at a screen change: %s" % mb(max(r for _, r in rss) if rss else None))
print("peak resident (VmHWM) of the run:    %s" % mb(peak))
EOF
