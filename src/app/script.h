#pragma once
#include <functional>
#include <string>
#include <vector>

// Test scripts: steps of input and checks, one per line, run frame by frame
// against the real game. Other subsystems add their own steps.
struct TStepResult {
    enum Kind { Next, WaitFrames, Again, Fail, Stop } kind = Next;
    int frames = 0;
    std::string why;
    static TStepResult next() { return {}; }
    static TStepResult wait(int n) { return {WaitFrames, n, {}}; }
    static TStepResult again() { return {Again, 0, {}}; }
    static TStepResult fail(const std::string& why) { return {Fail, 0, why}; }
    static TStepResult stop() { return {Stop, 0, {}}; }
};

struct TScriptStep {
    int line = 0;
    std::string name;               // the step word
    std::vector<std::string> args;  // the words after it
    std::string rest;               // the text after the step word, as written
};

// A step handler runs on a drawn frame, before it is shown. `calls` counts
// how many times it ran before for this step (it returns Again to be called
// on the next frame).
using TStepHandler = std::function<TStepResult(const TScriptStep& step, int calls)>;
// `minArgs`/`maxArgs` are checked when the script is read.
void registerScriptStep(const std::string& name, int minArgs, int maxArgs, TStepHandler handler);

// Reads a script; false (with the reason printed) when it cannot be read or a
// step is unknown or malformed.
bool loadScript(const std::string& path);
bool scriptActive();
// Runs the due steps; called for every frame about to be shown.
void scriptOnFrame();
// Fails the script from anywhere (e.g. a watchdog): exit code 3 after the normal shutdown.
void scriptFail(const std::string& why);
// Paths in scripts are taken relative to the folder the command was started in.
void setScriptBaseDir(const std::string& dir);
std::string scriptPath(const std::string& p);
// Most frames a script may run before it fails (a safety net for hung runs).
void setScriptFrameLimit(long frames);

// Limits of the harness: a step that asks for more fails with its line.
const int kMaxWaitFrames = 36000;      // wait, wait-screen: ten minutes of play
const int kMaxAutoplayMoves = 5000;
const float kMaxCoordinate = 10000;    // pointer steps, logical units either way
const int kMinWindowSize = 64, kMaxWindowSize = 8192;
const int kDefaultWaitScreenFrames = 1200;

// Number arguments: the whole word must be a number within [lo, hi] (floats
// also finite); nothing wraps round or is cut short.
bool scriptInt(const std::string& word, int lo, int hi, int& out);
bool scriptFloat(const std::string& word, float lo, float hi, float& out);
// The failure of a step whose number is bad: what it is, the word, the range.
TStepResult badNumber(const std::string& what, const std::string& word, int lo, int hi, bool whole = true);
