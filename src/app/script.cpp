/*
 * Runs a test script: one step per line, each a name and its words, checked against a table of
 * named handlers with argument bounds. loadScript parses and validates the whole file.
 * scriptOnFrame, called once per frame, runs steps from the current one until a handler asks to
 * wait, to be called again next frame, or to stop. State shared between them: the step index, how
 * often the current step has been called, the frames left to wait, and the frame count against a
 * limit. A failure prints where, traces it, sets exit code 3 and asks the platform to close;
 * running off the end also closes.
 */
#include "app/script.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/display.h"
#include "app/ekran.h"
#include "app/textfit.h"
#include "app/trace.h"
#include "datafiles/txtfile.h"
#include "gui/guiscript.h"
#include "match3/m3script.h"
#include "platform/files.h"
#include "platform/framestats.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"
#include "world/questbot.h"

namespace {

// The bounds are checked once, when the script is loaded; the text step is exempt.
struct TStepDef {
    int minArgs, maxArgs;
    TStepHandler handler;
};

std::map<std::string, TStepDef>& stepDefs() {
    // The table is never deleted, so it stays valid even for code that runs during static
    // destruction.
    static auto* defs = new std::map<std::string, TStepDef>();
    return *defs;
}

std::vector<TScriptStep> steps;
size_t current = 0;
// How many times the current step has answered Again; handlers see 0 on their first call for a
// step.
int calls = 0;
// Frames still to pass before the next step runs.
int waitLeft = 0;
bool active = false;
bool finished = false;
long framesRun = 0;
// The default limit is 300000 frames; setScriptFrameLimit changes it.
long frameLimit = 300000;
std::string baseDir;
std::string scriptFile;

// Both coordinates must be numbers within plus or minus kMaxCoordinate, in logical units. On
// failure x and y stay 0 and a Fail result carries the message.
TStepResult needXY(const TScriptStep& s, float& x, float& y) {
    const int lim = static_cast<int>(kMaxCoordinate);
    x = y = 0;
    if (!scriptFloat(s.args[0], -kMaxCoordinate, kMaxCoordinate, x)) return badNumber("x", s.args[0], -lim, lim, false);
    if (!scriptFloat(s.args[1], -kMaxCoordinate, kMaxCoordinate, y)) return badNumber("y", s.args[1], -lim, lim, false);
    return TStepResult::next();
}

void finish() {
    // Once finished, scriptOnFrame does nothing and scriptFail stays silent.
    finished = true;
    active = false;
}

void registerCoreSteps() {
    // Guards against registering twice when loadScript runs more than once.
    static bool done = false;
    if (done) return;
    done = true;
    registerScriptStep("wait", 1, 1, [](const TScriptStep& s, int) {
        int n;
        if (!scriptInt(s.args[0], 0, kMaxWaitFrames, n)) return badNumber("frame count", s.args[0], 0, kMaxWaitFrames);
        // "wait 0" continues with the next step in the same frame.
        return TStepResult::wait(n);
    });
    registerScriptStep("wait-screen", 1, 2, [](const TScriptStep& s, int c) {
        int limit = kDefaultWaitScreenFrames;
        if (s.args.size() > 1 && !scriptInt(s.args[1], 1, kMaxWaitFrames, limit))
            return badNumber("frame count", s.args[1], 1, kMaxWaitFrames);
        // "A|B" waits for either: a fresh user folder meets the name entry where
        // a known player meets the menu.
        for (const std::string& name : split(s.args[0], "|"))
            if (equalsNoCase(currentScreenName(), name)) return TStepResult::next();
        // c counts the frames already waited on this step; the step fails once it reaches the
        // limit without a match.
        if (c >= limit)
            return TStepResult::fail("screen is \"" + currentScreenName() + "\" after " + std::to_string(limit) +
                                     " frames, not \"" + s.args[0] + "\"");
        return TStepResult::again();
    });
    registerScriptStep("expect-screen", 1, 1, [](const TScriptStep& s, int) {
        if (equalsNoCase(currentScreenName(), s.args[0])) return TStepResult::next();
        return TStepResult::fail("screen is \"" + currentScreenName() + "\", not \"" + s.args[0] + "\"");
    });
    registerScriptStep("click", 2, 2, [](const TScriptStep& s, int c) {
        float x, y;
        TStepResult r = needXY(s, x, y);
        if (r.kind == TStepResult::Fail) return r;
        float ox = letterbox.originX, oy = letterbox.originY;
        // A click spans two frames: the first call moves and presses, and the next releases at the
        // same point, so the game sees a held button for one frame. Logical coordinates are offset
        // by the letterbox origin to give window coordinates.
        if (c == 0) {
            plat::injectMouseMove(x + ox, y + oy);
            plat::injectMouseButton(1, true, x + ox, y + oy);
            return TStepResult::again();
        }
        plat::injectMouseButton(1, false, x + ox, y + oy);
        return TStepResult::wait(1);
    });
    // The kind selects the button action: 0 presses, 1 only moves, 2 releases. Every kind moves
    // the pointer first.
    auto mouseStep = [](int kind) {
        return [kind](const TScriptStep& s, int) {
            float x, y;
            TStepResult r = needXY(s, x, y);
            if (r.kind == TStepResult::Fail) return r;
            float vx = x + letterbox.originX, vy = y + letterbox.originY;
            plat::injectMouseMove(vx, vy);
            if (kind == 0) plat::injectMouseButton(1, true, vx, vy);
            if (kind == 2) plat::injectMouseButton(1, false, vx, vy);
            return TStepResult::wait(1);
        };
    };
    registerScriptStep("press", 2, 2, mouseStep(0));
    registerScriptStep("move", 2, 2, mouseStep(1));
    registerScriptStep("release", 2, 2, mouseStep(2));
    registerScriptStep("key", 1, 1, [](const TScriptStep& s, int) {
        int k = plat::keyFromName(s.args[0]);
        // keyFromName gives 0 for a name it does not know.
        if (k == 0) return TStepResult::fail("unknown key \"" + s.args[0] + "\"");
        plat::injectKey(k, true);
        plat::injectKey(k, false);
        return TStepResult::wait(1);
    });
    registerScriptStep("text", 0, 1000, [](const TScriptStep& s, int) {
        // The whole remainder of the line is typed, blanks and '#' included; the argument count is
        // never checked for this step.
        plat::injectText(s.rest);
        return TStepResult::wait(1);
    });
    registerScriptStep("screenshot", 1, 1, [](const TScriptStep& s, int) {
        std::string path = scriptPath(s.args[0]);
        std::string dir = plat::extractDir(path);
        if (!dir.empty()) plat::createFolders(dir);
        // The capture is the fixed 1024 x 768 logical area; missing folders on a relative or
        // absolute path are created first.
        if (!plat::saveScreenshot(path, 0, 0, 1024, 768, 1024, 768)) return TStepResult::fail("cannot write " + path);
        traceEvent("screenshot", {{"file", path}, {"screen", currentScreenName()}});
        return TStepResult::next();
    });
    // Every text of the frame fits its widget or panel (see textfit.h). The
    // first call starts recording; the next frame is the one checked.
    registerScriptStep("check-text-fit", 0, 0, [](const TScriptStep&, int c) {
        // If recording was already on at the first call, the current frame is checked at once.
        if (c == 0 && !plat::recordingDrawnTexts()) {
            plat::recordDrawnTexts(true);
            return TStepResult::again();
        }
        const auto problems = textFitProblems(plat::drawnTexts());
        traceEvent("text-fit", {{"screen", currentScreenName()},
                                {"texts", std::to_string(plat::drawnTexts().size())},
                                {"problems", std::to_string(problems.size())}});
        if (problems.empty()) return TStepResult::next();
        for (const auto& p : problems) std::printf("text-fit: %s: %s\n", currentScreenName().c_str(), p.c_str());
        return TStepResult::fail(std::to_string(problems.size()) + " text" + (problems.size() == 1 ? "" : "s") +
                                 " do not fit on " + currentScreenName());
    });
    // Beyond the player's input: the window as the desktop treats it.
    registerScriptStep("screenshot-window", 1, 1, [](const TScriptStep& s, int) {
        std::string path = scriptPath(s.args[0]);
        float vw = plat::virtualWidth(), vh = plat::virtualHeight();
        // The negated origin widens the capture to the whole window, borders included, at display
        // resolution.
        if (!plat::saveScreenshot(path, -letterbox.originX, -letterbox.originY, vw, vh, plat::displayWidth(),
                                  plat::displayHeight()))
            return TStepResult::fail("cannot write " + path);
        traceEvent("screenshot", {{"file", path}, {"screen", currentScreenName()}});
        return TStepResult::next();
    });
    registerScriptStep("resize-window", 2, 2, [](const TScriptStep& s, int) {
        int w, h;
        if (!scriptInt(s.args[0], kMinWindowSize, kMaxWindowSize, w))
            return badNumber("width", s.args[0], kMinWindowSize, kMaxWindowSize);
        if (!scriptInt(s.args[1], kMinWindowSize, kMaxWindowSize, h))
            return badNumber("height", s.args[1], kMinWindowSize, kMaxWindowSize);
        plat::setWindowSize(w, h);
        // Two frames pass before the next step.
        return TStepResult::wait(2);
    });
    // Long headless runs that read only the trace: the game runs on frame by
    // frame, but nothing is drawn ("draw on" again before a screenshot).
    registerScriptStep("draw", 1, 1, [](const TScriptStep& s, int) {
        const std::string v = lower(s.args[0]);
        if (v != "on" && v != "off") return TStepResult::fail("draw takes \"on\" or \"off\", not \"" + s.args[0] + "\"");
        plat::setDrawingOff(v == "off");
        return TStepResult::next();
    });
    registerScriptStep("suspend", 0, 0, [](const TScriptStep&, int) {
        plat::simulateSuspend(true);
        return TStepResult::wait(1);
    });
    registerScriptStep("unsuspend", 0, 0, [](const TScriptStep&, int) {
        plat::simulateSuspend(false);
        return TStepResult::wait(1);
    });
    // Benchmarks measure a screen at rest: the frames before this step are not counted.
    registerScriptStep("reset-frame-stats", 0, 0, [](const TScriptStep&, int) {
        plat::resetFrameStats();
        return TStepResult::next();
    });
    registerScriptStep("quit", 0, 0, [](const TScriptStep&, int) {
        traceEvent("quit");
        plat::requestClose();
        return TStepResult::stop();
    });
    registerGuiScriptSteps();
    registerBoardScriptSteps();
    registerQuestBotStep();
}

}  // namespace

void registerScriptStep(const std::string& name, int minArgs, int maxArgs, TStepHandler handler) {
    stepDefs()[lower(name)] = TStepDef{minArgs, maxArgs, std::move(handler)};
}

bool scriptInt(const std::string& word, int lo, int hi, int& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(word.c_str(), &end, 10);
    if (*end || errno == ERANGE || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool scriptFloat(const std::string& word, float lo, float hi, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // NaN and infinities are rejected as well as out-of-range values.
    if (*end || !std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<float>(v);
    return true;
}

// The whole flag only picks the wording; needXY passes false because coordinates may have
// fractions.
TStepResult badNumber(const std::string& what, const std::string& word, int lo, int hi, bool whole) {
    return TStepResult::fail("bad " + what + " \"" + word + "\" (" + (whole ? "a whole number" : "a number") +
                             " from " + std::to_string(lo) + " to " + std::to_string(hi) + ")");
}

void setScriptBaseDir(const std::string& dir) { baseDir = dir; }
void setScriptFrameLimit(long frames) { frameLimit = frames; }

std::string scriptPath(const std::string& p) {
    // Empty and absolute paths (leading '/') are kept as given; others are joined to the script's
    // base folder.
    if (p.empty() || p[0] == '/') return p;
    return plat::joinPath(baseDir, p);
}

bool loadScript(const std::string& path) {
    registerCoreSteps();
    std::string text;
    if (!readTextFile(path, text)) {
        std::fprintf(stderr, "script: cannot read %s\n", path.c_str());
        return false;
    }
    scriptFile = path;
    steps.clear();
    int lineNo = 0;
    bool ok = true;
    // Every line is counted, blank and comment lines too, so messages name the real line in the
    // file.
    for (std::string line : splitLines(text)) {
        ++lineNo;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        TScriptStep st;
        st.line = lineNo;
        // The step name is the first word, lowercased; rest begins at the first non-blank after
        // it, or is empty for a bare name.
        size_t sp = t.find_first_of(" \t");
        st.name = lower(t.substr(0, sp));
        st.rest = sp == std::string::npos ? "" : t.substr(t.find_first_not_of(" \t", sp));
        // A comment may follow the step after a blank, except in typed text.
        std::string args = st.rest;
        if (st.name != "text") {
            // Only " #" with a blank before it starts a comment, so a word such as "a#b" survives.
            size_t c = args.find(" #");
            if (c != std::string::npos) args = trim(args.substr(0, c));
        }
        for (const auto& w : split(args, " "))
            if (!trim(w).empty()) st.args.push_back(trim(w));
        auto it = stepDefs().find(st.name);
        // Bad lines are reported and skipped, so one run lists every error; the script runs only
        // if there were none.
        if (it == stepDefs().end()) {
            std::fprintf(stderr, "script %s:%d: unknown step \"%s\"\n", path.c_str(), lineNo, st.name.c_str());
            ok = false;
            continue;
        }
        int n = static_cast<int>(st.args.size());
        if (st.name != "text" && (n < it->second.minArgs || n > it->second.maxArgs)) {
            std::fprintf(stderr, "script %s:%d: \"%s\" takes %d to %d arguments\n", path.c_str(), lineNo,
                         st.name.c_str(), it->second.minArgs, it->second.maxArgs);
            ok = false;
            continue;
        }
        steps.push_back(st);
    }
    // A load resets the position, wait and frame count, so a reloaded script starts from its first
    // step.
    current = 0;
    calls = 0;
    waitLeft = 0;
    active = ok;
    finished = false;
    framesRun = 0;
    return ok;
}

bool scriptActive() { return active; }

void scriptFail(const std::string& why) {
    if (finished) return;
    // The location names the current step's file line and step, or only the file once every step
    // has run.
    std::string where = current < steps.size()
                            ? scriptFile + ":" + std::to_string(steps[current].line) + " (" + steps[current].name + ")"
                            : scriptFile;
    std::fprintf(stderr, "script failed at %s: %s\n", where.c_str(), why.c_str());
    plat::debugLog("script failed at " + where + ": " + why);
    traceEvent("script-fail", {{"where", where}, {"why", why}});
    plat::setExitCode(3);
    plat::requestClose();
    finish();
}

void scriptOnFrame() {
    if (!active || finished) return;
    // Each active frame counts against the limit, wait frames included.
    if (++framesRun > frameLimit) {
        scriptFail("the script ran for more than " + std::to_string(frameLimit) + " frames");
        return;
    }
    // A wait of n set in one frame lets the next step run n frames later. Example: wait 3 in frame
    // F counts down to 2 and 1 in frames F+1 and F+2, and reaches 0 in F+3, when the next step
    // runs.
    if (waitLeft > 0 && --waitLeft > 0) return;
    // Steps answering Next run one after another within the same frame.
    while (current < steps.size()) {
        const TScriptStep& st = steps[current];
        // The name is known to be in the table, because loading kept only steps with a registered
        // handler.
        TStepResult r = stepDefs()[st.name].handler(st, calls);
        switch (r.kind) {
        case TStepResult::Next:
            ++current;
            calls = 0;
            continue;
        case TStepResult::WaitFrames:
            ++current;
            calls = 0;
            waitLeft = r.frames;
            if (waitLeft > 0) return;
            continue;
        case TStepResult::Again:
            ++calls;
            return;
        case TStepResult::Fail:
            scriptFail(r.why);
            return;
        case TStepResult::Stop:
            finish();
            return;
        }
    }
    // The script is done: the game ends the normal way.
    traceEvent("script-end");
    plat::requestClose();
    finish();
}
