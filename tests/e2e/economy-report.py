#!/usr/bin/env python3
"""The park economy of one whole quest, read from the quest bot's trace.

economy-report.py TRACE [--stages FILE] [--table] [--svg FILE] [--figures] [--check]

Prints per level the cash it paid and per park visit what was bought and
what was kept. With --check it fails (exit 1), naming each fault, unless:
  - every park phase is built by the park visit after the last new level
    (no level is played twice to pay for the park);
  - cash never piles up with nothing to buy: once the park is finished, no
    visit and not the quest's end keeps more than three levels pay (the
    mean of the last five levels won), so the park is finished within the
    quest's last few levels;
  - while the park is unfinished, what a visit keeps is savings for the
    object on offer (always less than its price): at most three and a half
    levels pay, so every price stays near what three levels pay where the
    quest offers it;
  - the park never leaves the player without a purchase for more than three
    visits in a row while it is unfinished;
  - the stories come at their stages: the park cleared in stage 1 or 2,
    rebuilt in stage 3 or 4, done in stage 5.
"""
import json
import sys

SPARE_LEVELS = 3      # cash kept with nothing left to buy: at most what this many levels pay
# Savings for the next object: 36 objects are paid for by about 101 levels, so
# each costs about three levels' pay and the cash saved for it comes close to
# that just before it is bought; what a level pays wavers by a tenth around
# its trend, which puts those savings at just over three of the last five
# levels' pay (1.01 of three at most over seeds 1-8).
SAVING_LEVELS = 3.5
PAY_WINDOW = 5        # ... at the pay of the last this many levels
MAX_DRY_VISITS = 3    # visits in a row that buy nothing while the park is unfinished
MILESTONES = (("cleared", (1, 2)), ("rebuilt", (3, 4)), ("done", (5,)))


def read(path):
    events = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line:
                try:
                    events.append(json.loads(line))
                except ValueError:
                    pass  # a line cut by a killed run
    return events


def walk(events):
    """Levels won (in order), park visits, each with its figures, and the
    quest's end (None when the trace has none)."""
    levels, visits, end = [], [], None
    playing = None
    buys = []
    for e in events:
        ev = e.get("event")
        if ev == "quest-action" and e.get("do") == "play level":
            playing = (e.get("stage", 0), e.get("level", 0), e.get("frame", 0))
        elif ev == "win-screen" and playing:
            levels.append({"stage": playing[0], "level": playing[1], "pay": e.get("reward", 0),
                           "score": e.get("score", 0), "cash": e.get("profile-cash", 0),
                           "frames": e.get("frame", 0) - playing[2]})
            playing = None
        elif ev == "quest-action" and e.get("do") == "buy":
            buys.append((e.get("id"), e.get("price")))
        elif ev == "quest-park-left":
            v = dict(e)
            v["buys"] = buys
            v["after"] = len(levels)
            visits.append(v)
            buys = []
        elif ev == "quest-end":
            end = {"end": 1, "cash": e.get("cash", 0), "after": len(levels)}
    return levels, visits, end


def limit(v):
    """How many levels' pay a visit (or the quest's end) may keep."""
    return SPARE_LEVELS if v.get("done") == 1 or v.get("end") else SAVING_LEVELS


def kept(levels, visits, end):
    """Each visit and the quest's end with the cash it kept against its
    limit: that many times the mean pay of the last five levels won."""
    for v in visits + ([end] if end else []):
        recent = levels[max(0, v["after"] - PAY_WINDOW):v["after"]]
        if recent:
            yield v, limit(v) * sum(lv["pay"] for lv in recent) / len(recent)


def check(levels, visits, end):
    faults = []
    if not levels or not visits:
        return ["the trace holds no won level or no park visit"]
    seen, firstRepeat = set(), None
    for i, lv in enumerate(levels):
        key = (lv["stage"], lv["level"])
        if key in seen and firstRepeat is None:
            firstRepeat = i
        seen.add(key)
    done = [v for v in visits if v.get("done") == 1]
    if not done:
        faults.append("the park is never finished")
    elif firstRepeat is not None and done[0]["after"] > firstRepeat:
        faults.append("the park is finished only after %d replayed levels" % (done[0]["after"] - firstRepeat))
    if not end:
        faults.append("the trace has no quest end")
    for v, allowed in kept(levels, visits, end):
        if v["cash"] > allowed:
            faults.append("%s kept %d cash, more than %d (%g levels' pay%s)"
                          % ("the quest's end" if v.get("end") else
                             "after level %d (stage %d, level %d) the park visit" % (v["after"], v["stage"], v["level"]),
                             v["cash"], allowed, limit(v), "" if limit(v) == SPARE_LEVELS else " while saving"))
    dry = 0
    for v in visits:
        if v.get("done") == 1:
            break
        dry = dry + 1 if not v["buys"] else 0
        if dry > MAX_DRY_VISITS:
            faults.append("after level %d (stage %d, level %d): %d park visits in a row with nothing to buy"
                          % (v["after"], v["stage"], v["level"], dry))
    for name, stages in MILESTONES:
        first = next((v for v in visits if v.get(name) == 1), None)
        if first is None:
            faults.append("the park is never %s" % name)
        elif first["stage"] not in stages:
            faults.append("the park is %s in stage %d, not in stage %s"
                          % (name, first["stage"], " or ".join(map(str, stages))))
    return faults


def figures(levels, visits, end):
    """The margins of the checks: the most cash kept against its limit, the
    longest run of visits without a purchase, and where each milestone fell."""
    saving = max([v["cash"] / a for v, a in kept(levels, visits, end) if limit(v) == SAVING_LEVELS] + [0.0])
    spare = max([v["cash"] / a for v, a in kept(levels, visits, end) if limit(v) == SPARE_LEVELS] + [0.0])
    dry, longest = 0, 0
    for v in visits:
        if v.get("done") == 1:
            break
        dry = dry + 1 if not v["buys"] else 0
        longest = max(longest, dry)
    fell = []
    for name, _ in MILESTONES:
        first = next((v for v in visits if v.get(name) == 1), None)
        fell.append("%s %s" % (name, "after level %d (stage %d, level %d)" % (first["after"], first["stage"], first["level"])
                               if first else "never"))
    last = [(v, allowed) for v, allowed in kept(levels, visits, end) if v is end]
    print("savings at most %.2f of their limit (%g levels' pay, %.2f of %d), cash with nothing to buy at most %.2f of "
          "its limit (%d levels' pay); at most %d visits in a row without a purchase (limit %d); %s; %s"
          % (saving, SAVING_LEVELS, saving * SAVING_LEVELS / SPARE_LEVELS, SPARE_LEVELS, spare, SPARE_LEVELS,
             longest, MAX_DRY_VISITS, "; ".join(fell),
             "cash at the end %d (%.2f of its limit)" % (last[0][0]["cash"], last[0][0]["cash"] / last[0][1])
             if last else "no quest end"))


def table(levels, visits):
    print("n,stage,level,pay,score,frames,cash_after_win")
    for i, lv in enumerate(levels, 1):
        print("%d,%d,%d,%d,%d,%d,%d" % (i, lv["stage"], lv["level"], lv["pay"], lv["score"], lv["frames"], lv["cash"]))
    print()
    print("visit,after_level,stage,level,bought,cash_left,phase,cleared,rebuilt,done")
    for i, v in enumerate(visits, 1):
        print("%d,%d,%d,%d,%s,%d,%d,%d,%d,%d" % (i, v["after"], v["stage"], v["level"],
                                                  " ".join("%s:%s" % b for b in v["buys"]) or "-", v["cash"],
                                                  v.get("phase", 0), v.get("cleared", 0), v.get("rebuilt", 0),
                                                  v.get("done", 0)))


def svg(levels, visits, path):
    """The cash curve: cash after each win and after each park visit, and the pay per level."""
    w, h, m = 720, 320, 40
    n = max(1, len(levels))
    top = max([lv["cash"] for lv in levels] + [v["cash"] for v in visits] + [1])
    x = lambda i: m + (w - 2 * m) * i / n
    y = lambda c: h - m - (h - 2 * m) * c / top
    pts = []
    for i, lv in enumerate(levels, 1):
        pts.append((x(i), y(lv["cash"])))
        after = [v for v in visits if v["after"] == i]
        if after:
            pts.append((x(i), y(after[-1]["cash"])))
    pay = " ".join("%.1f,%.1f" % (x(i), y(lv["pay"])) for i, lv in enumerate(levels, 1))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="11">'
           % (w, h), '<rect width="100%" height="100%" fill="#fffdf6"/>']
    stage = None
    for i, lv in enumerate(levels, 1):
        if lv["stage"] != stage:
            stage = lv["stage"]
            out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#ccc"/>' % (x(i - 1), m, x(i - 1), h - m))
            out.append('<text x="%.1f" y="%d" fill="#888">stage %d</text>' % (x(i - 1) + 3, m - 4, stage))
    for name, _ in MILESTONES:
        first = next((v for v in visits if v.get(name) == 1), None)
        if first:
            out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#c04040" stroke-dasharray="3,3"/>'
                       % (x(first["after"]), m + 8, x(first["after"]), h - m))
            # Near the right edge (the park is done in the quest's last levels) the label reads leftward.
            right = x(first["after"]) > w - m - 80
            out.append('<text x="%.1f" y="%d" fill="#c04040"%s>park %s</text>'
                       % (x(first["after"]) + (-3 if right else 3), m + 18, ' text-anchor="end"' if right else "", name))
    out.append('<polyline fill="none" stroke="#c8a020" stroke-width="1.5" points="%s"/>'
               % " ".join("%.1f,%.1f" % p for p in pts))
    out.append('<polyline fill="none" stroke="#3060c0" stroke-width="1" points="%s"/>' % pay)
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#444"/>' % (m, h - m, w - m, h - m))
    out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#444"/>' % (m, m, m, h - m))
    out.append('<text x="%d" y="%d">%d</text>' % (4, m + 4, top))
    out.append('<text x="%d" y="%d">0</text>' % (m - 12, h - m + 4))
    out.append('<text x="%d" y="%d">levels won: %d</text>' % (w - m - 90, h - m + 16, n))
    out.append('<text x="%d" y="%d" fill="#c8a020">cash held (after each win, then after the park)</text>' % (m, h - 8))
    out.append('<text x="%d" y="%d" fill="#3060c0">pay per level</text>' % (m + 300, h - 8))
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    levels, visits, end = walk(read(argv[1]))
    if "--table" in argv:
        table(levels, visits)
    if "--svg" in argv:
        svg(levels, visits, argv[argv.index("--svg") + 1])
    pays = [lv["pay"] for lv in levels]
    print("levels won: %d, pay %d (mean %.1f), park visits: %d, objects bought: %d"
          % (len(levels), sum(pays), sum(pays) / max(1, len(pays)), len(visits), sum(len(v["buys"]) for v in visits)))
    if "--figures" in argv:
        figures(levels, visits, end)
    if "--check" in argv:
        faults = check(levels, visits, end)
        for f in faults:
            print("FAULT: " + f)
        return 1 if faults else 0
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
