/*
 * Starts the game: parseGameOptions fills gameOptions from the command line, then runGame enters
 * the game folder, settles the language, and hands off to a data check or tool mode when asked.
 * Otherwise it brings up the platform, user folders, settings, fonts and loading screens before
 * running the main menu, a single screen or a chosen level. Hooks installed before the platform
 * starts trace each screen change, advance virtual time and scripts per frame, and route fatal
 * data errors into the normal shutdown. onAppEnd then saves only what loadedState marks as loaded,
 * traces what was saved and memory use, and only after that shows a pending fatal message.
 */
#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/checkdata.h"
#include "app/control.h"
#include "app/deltatime.h"
#include "app/display.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/objects.h"
#include "app/screenpreview.h"
#include "app/script.h"
#include "app/toolmodes.h"
#include "app/toolsession.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "options/loadingscreen.h"
#include "options/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/framestats.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/system.h"
#include "game/gamescreens.h"
#include "tools/branding.h"
#include "tools/playlog.h"
#include "util/strings.h"

// Written by parseGameOptions and read by runGame and the helpers below.
TGameOptions gameOptions;
// Both flags start false; shutdown saves nothing whose flag is still false.
TLoadedState loadedState;
// Empty until set; saveOnLoopEnd and onAppEnd test it before calling.
std::function<bool()> saveProfiles;

namespace {
// --language: this run's language instead of data/lang.txt's ("": the file's).
std::string languageOverride;
}  // namespace

namespace {
// Empty until runGame reads it from txt/names.txt, and windowTitle falls back to the fixed name
// while it is.
std::string titleText;
// Holds the first fatal data error; onAppEnd shows it once shutdown has traced and saved.
std::string pendingFatalMessage;

// Leaves empty and '/'-rooted paths as they are and joins any other onto base, so "/tmp/x" stays
// as given while "out/t.json" is joined onto base.
std::string absoluteFrom(const std::string& base, const std::string& p) {
    if (p.empty() || p[0] == '/') return p;
    return plat::joinPath(base, p);
}

// A data file the game cannot run without is missing: the run ends after the
// normal shutdown, which saves only what was loaded, and then says why.
void onFatalDataError(const std::string& message) {
    // Only the first error is kept and ends the program; a later one changes neither the message
    // nor the exit code.
    if (!pendingFatalMessage.empty()) return;
    pendingFatalMessage = message;
    traceEvent("data-error", {{"message", message}});
    // Exit code 2; the message itself waits for onAppEnd.
    plat::endProgram(2);
}

// The process's resident and peak resident memory in kB (VmRSS and VmHWM), or -1.
void memoryKb(long& rss, long& peak) {
    // Both stay -1 when the file cannot be opened or lacks the line, as on systems without /proc.
    rss = peak = -1;
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        // atol skips the spaces after the tag and stops at the unit, so "VmRSS:   51200 kB" gives
        // 51200.
        if (std::strncmp(line, "VmRSS:", 6) == 0) rss = std::atol(line + 6);
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
    }
    std::fclose(f);
}

void onScreenChange(const std::string& name) {
    // The steady clock's reading lets the start-up benchmark say where the time goes.
    char ms[32];
    // Three decimals keep sub-millisecond steps; traceRaw puts the text into the trace as a bare
    // number rather than a quoted string.
    std::snprintf(ms, sizeof ms, "%.3f", plat::monotonicMs());
    // Resident and peak memory at each screen change: the long-run memory figures.
    long rss = 0, peak = 0;
    // On failure both figures are traced as -1 rather than left out.
    memoryKb(rss, peak);
    traceEvent("screen", {{"name", name},
                          {"monotonic_ms", traceRaw(ms)},
                          {"rss_kb", traceRaw(std::to_string(rss))},
                          {"peak_kb", traceRaw(std::to_string(peak))}});
    plat::debugLog("screen " + name);
}

// Nominal 1/60 s frames the virtual clock moves per frame (--frame-step).
int virtualFrameStep = 1;

// With virtual time and --frame-step 4, the extra (4 - 1) * 1000 / 60 = 50 ms on top of the
// present's own step makes each frame about 66.7 ms of game time; on real time the step is
// ignored. Script steps run after the clock has moved.
void onFrame() {
    // The present moved the clock one frame; a long test run takes bigger steps.
    if (virtualFrameStep > 1 && plat::virtualTime()) plat::advanceVirtualMs((virtualFrameStep - 1) * 1000.0 / 60.0);
    scriptOnFrame();
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& cursorSet() {
    // Built once on first call and then shared; each entry pairs a cursor name with its picture
    // path, which loadCursors puts under dataRoot.
    static const std::vector<std::pair<std::string, std::string>> set = {
        {"paw0", "gfx/gui/cursor0.png"},       {"paw1", "gfx/gui/cursor1.png"},
        {"paw2", "gfx/gui/cursor2.png"},       {"paw3", "gfx/gui/cursor3.png"},
        {"cur-0-0", "gfx/gui/cursor-1-0.png"}, {"cur-1-0", "gfx/gui/cursor-1-1.png"},
        {"cur-2-0", "gfx/gui/cursor-1-2.png"}, {"cur-3-0", "gfx/gui/cursor-1-3.png"},
        {"cur-0-1", "gfx/gui/cursor-0-0.png"}, {"cur-1-1", "gfx/gui/cursor-0-1.png"},
        {"cur-2-1", "gfx/gui/cursor-0-2.png"}, {"cur-3-1", "gfx/gui/cursor-0-3.png"}};
    return set;
}

// ---- command line ------------------------------------------------------------

void printGameHelp() {
    std::printf(
        "Starlit Keepers\n"
        "usage: play [options]\n"
        "  --fullscreen         full screen at the desktop's resolution, for this run only\n"
        "  --window             a window, for this run only (default: as the settings say)\n"
        "  --user-dir DIR       per-user folder for settings, profiles and the debug log\n"
        "                       (default: $XDG_DATA_HOME/Starlit-Keepers; also STARLIT_USER_DIR)\n"
        "  --game-dir DIR       game folder to run from (default: the folder 'game' beside the program,\n"
        "                       or ../share/starlit-keepers from it once installed)\n"
        "  --seed N             seed the game's random generator\n"
        "  --virtual-time       the clock moves exactly one 1/60 s frame per frame; no waiting\n"
        "  --frame-step N       on virtual time, each frame moves the clock N 1/60 s frames (1-4):\n"
        "                       the game as at 60/N frames a second, for long test runs\n"
        "  --script FILE        drive the game from a script of input steps\n"
        "  --trace FILE         write one JSON line per screen change and notable event\n"
        "  --frame-stats FILE   write the frame count and busy time per frame when the run ends\n"
        "  --check-data         check every data file and what it names; exit 1 on any problem\n"
        "  --quick-sounds       with --check-data: sounds by their checksums, header and length,\n"
        "                       not decoded to their end (for tests whose faults lie elsewhere)\n"
        "  --language CODE      play in this language (a folder of txt/, e.g. en or pl) for this run\n"
        "                       only, whatever data/lang.txt says\n"
        "  --show-screen NAME   start normally, then open the modal screen NAME alone; the run\n"
        "                       ends when it closes, with its answer in the trace\n"
        "  --start-level N [--match-type swap|chain|group] [--mode timed|relaxed] [--hero girl|boy]\n"
        "                       play catalogue level N in the game screen for the current player\n"
        "                       (a player \"Tester\" is made when there is none)\n"
        "  --verbose            debug log also to stderr\n"
        "  --help               this text\n");
    // The tool modes' own help follows, so one --help lists both.
    printToolModeHelp();
}

int parseGameOptions(int argc, char** argv) {
    // Every global the parse writes is reset first, so a second parse starts from the defaults.
    gameOptions = TGameOptions{};
    virtualFrameStep = 1;
    languageOverride.clear();
    gameOptions.startDir = plat::currentDir();
    // Takes the next word as the option's value and moves i past it; at the end of argv it prints
    // the complaint and yields null, which each caller turns into exit code 2.
    auto need = [&](int& i, const char* opt) -> const char* {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value (see --help)\n", opt);
            return nullptr;
        }
        return argv[++i];
    };
    std::string toolMode;
    // Returns 0 after --help, 2 on the first bad option, and -1 when the run should go on; later
    // options overwrite earlier ones, e.g. --window after --fullscreen leaves 0.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            printGameHelp();
            return 0;
        } else if (a == "--fullscreen") {
            gameOptions.fullScreen = 1;
        } else if (a == "--window") {
            gameOptions.fullScreen = 0;
        } else if (a == "--virtual-time") {
            gameOptions.virtualTime = true;
        } else if (a == "--frame-step") {
            if (!(v = need(i, "--frame-step"))) return 2;
            const std::string n = v;
            // Exactly one digit from 1 to 4: "10" fails the length test and "0" fails the range,
            // so no number parsing is needed.
            if (n.size() != 1 || n[0] < '1' || n[0] > '4') {
                std::fprintf(stderr, "--frame-step takes 1 to 4, not %s (see --help)\n", v);
                return 2;
            }
            virtualFrameStep = n[0] - '0';
        } else if (a == "--check-data") {
            gameOptions.checkData = true;
        } else if (a == "--quick-sounds") {
            gameOptions.quickSounds = true;
        } else if (a == "--verbose") {
            gameOptions.verbose = true;
        } else if (a == "--user-dir") {
            if (!(v = need(i, "--user-dir"))) return 2;
            // Relative paths are fixed against the start folder now, because runGame later changes
            // into the game folder.
            gameOptions.userDir = absoluteFrom(gameOptions.startDir, v);
        } else if (a == "--game-dir") {
            if (!(v = need(i, "--game-dir"))) return 2;
            gameOptions.gameDir = absoluteFrom(gameOptions.startDir, v);
        } else if (a == "--script") {
            if (!(v = need(i, "--script"))) return 2;
            gameOptions.scriptPath = absoluteFrom(gameOptions.startDir, v);
        } else if (a == "--trace") {
            if (!(v = need(i, "--trace"))) return 2;
            gameOptions.tracePath = absoluteFrom(gameOptions.startDir, v);
        } else if (a == "--language") {
            if (!(v = need(i, "--language"))) return 2;
            // The code names a folder: nothing but a short code may become a path.
            if (!validLanguageCode(v)) {
                std::fprintf(stderr, "--language needs a language code (letters, digits, - and _), not %s\n", v);
                return 2;
            }
            // Whether txt/ holds this language is checked only in runGame, once the game folder
            // has been entered.
            languageOverride = v;
        } else if (a == "--show-screen") {
            if (!(v = need(i, "--show-screen"))) return 2;
            // Kept as given: it names a screen, not a path.
            gameOptions.showScreen = v;
        } else if (a == "--frame-stats") {
            if (!(v = need(i, "--frame-stats"))) return 2;
            gameOptions.frameStatsPath = absoluteFrom(gameOptions.startDir, v);
        } else if (a == "--seed") {
            if (!(v = need(i, "--seed"))) return 2;
            char* end = nullptr;
            // Base 10 only; any character left after the digits is refused.
            unsigned long s = std::strtoul(v, &end, 10);
            if (*end) {
                std::fprintf(stderr, "--seed needs a number\n");
                return 2;
            }
            gameOptions.seedSet = true;
            gameOptions.seed = static_cast<uint32_t>(s);
        } else if (a == "--start-level") {
            if (!(v = need(i, "--start-level"))) return 2;
            char* end = nullptr;
            const long n = std::strtol(v, &end, 10);
            // Accepts 1 to 100000; the bound keeps the value well inside int for the cast below.
            if (*end || n < 1 || n > 100000) {
                std::fprintf(stderr, "--start-level needs a level number from 1\n");
                return 2;
            }
            gameOptions.startLevel = static_cast<int>(n);
        } else if (a == "--mode" || a == "--hero") {
            if (!(v = need(i, a.c_str()))) return 2;
            const std::string w = v;
            // One branch serves both options: the option word picks which pair of values is
            // allowed and which field gets the word.
            const bool ok = a == "--mode" ? (w == "timed" || w == "relaxed") : (w == "girl" || w == "boy");
            if (!ok) {
                std::fprintf(stderr, "%s does not take %s (see --help)\n", a.c_str(), v);
                return 2;
            }
            (a == "--mode" ? gameOptions.startMode : gameOptions.startHero) = w;
        } else if (isToolModeOption(a)) {
            // Only one tool mode per run; the second one named is reported together with the
            // first.
            if (!toolMode.empty()) {
                std::fprintf(stderr, "%s and %s cannot run together (see --help)\n", toolMode.c_str(), a.c_str());
                return 2;
            }
            toolMode = a;
            // The mode word goes into extra, where the tools read it and where any entry makes
            // runGame treat the run as a tool run.
            gameOptions.extra.push_back(a);
        } else if (int n = toolOptionValues(a); n >= 0) {
            // A tool mode's own option, with its values, wherever it stands.
            if (i + n >= argc) {
                std::fprintf(stderr, "%s needs %d value%s (see --help)\n", a.c_str(), n, n == 1 ? "" : "s");
                return 2;
            }
            // The option and its n values go to extra in order; e.g. with n = 2 at i = 3, argv[3]
            // to argv[5] are copied and the loop resumes at i = 6.
            for (int j = 0; j <= n; ++j) gameOptions.extra.push_back(argv[i + j]);
            i += n;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" has size 1 and falls through to the plain words below.
            std::fprintf(stderr, "unknown option %s (see --help)\n", a.c_str());
            return 2;
        } else {
            // Plain words count as tool input too: any of them makes runGame take the tool path.
            gameOptions.extra.push_back(a);
        }
    }
    // The game screen's author entry takes its match type from the tool options.
    if (gameOptions.startLevel > 0 && !toolMode.empty()) {
        std::fprintf(stderr, "--start-level and %s cannot run together (see --help)\n", toolMode.c_str());
        return 2;
    }
    if (gameOptions.startLevel > 0) {
        auto& x = gameOptions.extra;
        // Only the first --match-type pair is taken, and a trailing --match-type with no word
        // after it is not matched. Both words are erased from extra so that they do not make a
        // --start-level run look like a tool run to runGame.
        for (size_t i = 0; i + 1 < x.size(); ++i)
            if (x[i] == "--match-type") {
                gameOptions.startMatchType = x[i + 1];
                x.erase(x.begin() + static_cast<long>(i), x.begin() + static_cast<long>(i) + 2);
                break;
            }
        const std::string& m = gameOptions.startMatchType;
        // Checked after the scan, because the word arrives unchecked through the tool options;
        // empty means the profile's type.
        if (!m.empty() && m != "swap" && m != "chain" && m != "group") {
            std::fprintf(stderr, "--match-type does not take %s (see --help)\n", m.c_str());
            return 2;
        }
    }
    // -1 is the only answer that means go on; 0 and 2 are exit codes.
    return -1;
}

// ---- start-up helpers -----------------------------------------------------------

std::string chooseUserFolder() {
    // Order of choice: --user-dir, then STARLIT_USER_DIR (an empty value counts as unset, a
    // relative one is taken from the start folder), then the platform's data home plus gameId.
    std::string base = gameOptions.userDir;
    if (base.empty()) {
        if (const char* env = std::getenv("STARLIT_USER_DIR"); env && *env) base = absoluteFrom(gameOptions.startDir, env);
    }
    if (base.empty()) {
        std::string data = plat::dataHomeFolder();
        // No data home at all gives "", which setupUserFolders reports.
        if (data.empty()) return "";
        base = data + "/" + gameId;
    }
    // Backslashes become slashes so the folder joins cleanly with the "/Data"-style suffixes added
    // elsewhere.
    return replaceAll(base, "\\", "/");
}

bool setupUserFolders() {
    userFolder = chooseUserFolder();
    if (userFolder.empty()) {
        std::fprintf(stderr, "There is no home folder to keep settings and profiles in: set HOME or use --user-dir.\n");
        return false;
    }
    // createFolders makes the whole chain; the two subfolders then need only one more level.
    plat::createFolders(userFolder);
    plat::createFolder(userFolder + "/Data");
    plat::createFolder(userFolder + "/Profiles");
    // Saves killed half-way leave their temporary files: ours, in our folders only.
    plat::removeStaleTempFiles(userFolder);
    plat::removeStaleTempFiles(userFolder + "/Data");
    plat::removeStaleTempFiles(userFolder + "/Profiles");
    // Each profile folder is cleaned too, but only real folders: a symlink under Profiles is
    // skipped, so cleaning stays inside the user folder.
    for (const auto& name : plat::listFolder(userFolder + "/Profiles")) {
        std::string sub = userFolder + "/Profiles/" + name;
        if (plat::fileType(sub) == plat::FILETYPE_DIR && !plat::isSymlink(sub)) plat::removeStaleTempFiles(sub);
    }
    // The debug log opens last, after the folder has been created.
    plat::setLogFile(userFolder + "/debug.log");
    return true;
}

void Paths::getPaths() {
    // Needs userFolder set by setupUserFolders first; the trailing slash lets callers append a
    // file name directly.
    profilesFolder = userFolder + "/Profiles/";
    profilesFile = profilesFolder + "profiles.dat";
}

plat::PImage loadImageChecked(const std::string& path, int flags) {
    plat::PImage img = plat::loadImage(path, flags);
    // The null image is still returned after the message, so callers must cope with it.
    if (!img) plat::messageBox("Couldn't load image file: " + path + " - program will probably crash!");
    return img;
}

std::string commandPath(const std::string& p) { return absoluteFrom(gameOptions.startDir, p); }

std::string windowTitle() { return titleText.empty() ? "Starlit Keepers" : titleText; }

void startGame() {
    Control::start();
    Control::mainLoop();
}

void saveOnLoopEnd() {
    // Save results are ignored here; onAppEnd saves again and records which saves succeeded.
    if (loadedState.profiles && saveProfiles) saveProfiles();
    if (loadedState.settings && options) options->saveOptions();
}

void onAppEnd() {
    std::string saved;
    // Builds the inside of a JSON array: after both saves succeed it holds "profiles","settings",
    // which the trace wraps in brackets.
    auto note = [&](const char* what) { saved += std::string(saved.empty() ? "" : ",") + "\"" + what + "\""; };
    // A save that returns false is simply not listed.
    if (loadedState.profiles && saveProfiles && saveProfiles()) note("profiles");
    if (loadedState.settings && options && options->saveOptions()) note("settings");
    writePlayLog();
    plat::debugLog("shutdown, saved: " + (saved.empty() ? std::string("nothing") : saved));
    long rss = 0, peak = 0;
    memoryKb(rss, peak);
    // The exit code is whatever was set by then, e.g. 2 after a fatal data error.
    traceEvent("shutdown", {{"exit", traceRaw(std::to_string(plat::exitCode()))},
                            {"saved", traceRaw("[" + saved + "]")},
                            {"rss_kb", traceRaw(std::to_string(rss))},
                            {"peak_kb", traceRaw(std::to_string(peak))}});
    // Printed and shown after the trace line, so the message is the last thing the run produces.
    if (!pendingFatalMessage.empty()) {
        std::fprintf(stderr, "%s\n", pendingFatalMessage.c_str());
        plat::messageBox(pendingFatalMessage);
    }
}

// ---- the run ---------------------------------------------------------------------

namespace {
bool enterGameFolder() {
    // Order of choice: --game-dir, STARLIT_GAME_DIR, a 'game' folder beside the program, the
    // installed share folder, and finally the start folder.
    std::string dir = gameOptions.gameDir;
    if (dir.empty()) {
        if (const char* env = std::getenv("STARLIT_GAME_DIR"); env && *env) dir = env;
    }
    if (dir.empty()) {
        // Beside the program in the build tree; PREFIX/share/starlit-keepers once
        // installed to PREFIX/bin, wherever PREFIX is.
        const std::string exe = plat::executableDir();
        for (const std::string& c : {plat::joinPath(exe, "game"), plat::joinPath(exe, "../share/starlit-keepers")})
            if (plat::fileType(c) == plat::FILETYPE_DIR) {
                dir = c;
                break;
            }
        if (dir.empty()) dir = gameOptions.startDir;
    }
    // Every later relative path (txt/, data/, marker files such as noTutorial.txt) is read from
    // here, so a failed change ends the run with 1.
    if (!plat::changeDir(dir)) {
        std::fprintf(stderr, "cannot enter the game folder %s\n", dir.c_str());
        return false;
    }
    plat::debugLog("game folder " + dir);
    return true;
}

// A font the game cannot do without: a missing or damaged one ends the run
// like a missing text file, with a message naming the file.
plat::PFont requireFont(const std::string& path, int size) {
    // A null font is still returned after the report; it is the report that ends the run.
    plat::PFont f = loadFontCached(path, size);
    if (!f) reportDataError("Couldn't load font: " + fontCacheUrl(path));
    return f;
}

void loadCursors() {
    // dataRoot must already be set, as runGame does before calling this.
    for (const auto& [name, file] : cursorSet()) mouse->loadCursor(name, dataRoot + file, 1, 1, 1, 0);
    mouse->setCursor("paw");
}
}  // namespace

int runGame() {
    // Logging, the seed and the clock are set before anything else runs, so every later step logs,
    // draws random numbers and keeps time under them.
    plat::setLogVerbose(gameOptions.verbose);
    if (gameOptions.seedSet) seedRnd(gameOptions.seed);
    plat::setVirtualTime(gameOptions.virtualTime);
    if (!enterGameFolder()) return 1;
    plat::setFrameStatsFile(gameOptions.frameStatsPath);
    if (!languageOverride.empty()) {
        // Checked only after entering the game folder, since txt/ is relative to it; a missing
        // folder exits with 2 before the platform starts.
        if (plat::fileType(plat::joinPath("txt", languageOverride)) != plat::FILETYPE_DIR) {
            std::fprintf(stderr, "--language %s: the game has no texts in that language (no folder txt/%s)\n",
                         languageOverride.c_str(), languageOverride.c_str());
            return 2;
        }
        // The tools read the language's GUI files and pictures too.
        language = languageOverride;
    }
    setScriptBaseDir(gameOptions.startDir);
    // Any extra word, or --check-data, makes this a tool run: user folders are set up, then the
    // data check or the tool mode returns the exit code and the game itself never starts.
    const bool toolRun = gameOptions.checkData || !gameOptions.extra.empty();
    // The tools keep their debug log in the user folder too.
    if (toolRun && !setupUserFolders()) return 1;
    if (gameOptions.checkData) return runCheckData();
    // runToolMode and openScriptAndTrace answer -1 to go on, like parseGameOptions.
    if (int code = runToolMode(); code >= 0) return code;

    if (int code = openScriptAndTrace(); code >= 0) return code;
    // The hooks and the data-error handler are installed before the platform starts and before any
    // data file is read, so even the first load reports through onFatalDataError.
    setScreenChangeHook(onScreenChange);
    setFrameHook(onFrame);
    setDataErrorHandler(onFatalDataError);
    plat::setEndHandler(onAppEnd);
    if (!plat::initPlatform()) {
        std::fprintf(stderr, "the platform layer could not start\n");
        return 1;
    }
    plat::openAudio();

    // 1-3
    noTutorial = plat::fileExists("noTutorial.txt") ? 1 : 0;
    dataRoot = "";
    deltaTimer = TDeltaTime::Create(60);
    // 4
    createGameObjects();
    // 5-9
    plat::desktopSize(desktopWidth, desktopHeight);
    playLogEnabled = plat::fileExists("playLog.txt") ? 1 : 0;
    // 10: the title is read while the language is still "en".
    language = "en";
    titleText = trim(textLine(loadLangText(dataRoot + "txt/names.txt"), 1));
    // 11: the command line's language wins over the file's, for this run only.
    if (!languageOverride.empty()) {
        language = languageOverride;
    } else {
        std::string bytes;
        if (!plat::readFileBytes(dataRoot + "data/lang.txt", bytes)) {
            reportDataError("Couldn't read " + dataRoot + "data/lang.txt");
        } else {
            std::string code = trim(bytes);  // one character per byte
            // The code names a folder: nothing but a short code may become a path.
            const bool wellFormed = validLanguageCode(code);
            if (wellFormed && plat::fileType(plat::resolvePath(dataRoot + "txt/" + code)) != plat::FILETYPE_DIR) {
                // A cut or mistyped code would otherwise end the run on some text file of it.
                reportDataError(dataRoot + "data/lang.txt names the language \"" + code + "\", which has no folder txt/" +
                                code);
            } else if (wellFormed) {
                language = code;
            } else {
                std::string shown;
                // Only the first 40 bytes are shown, each byte as its own character, so a long or
                // binary file still gives a short, readable message.
                for (unsigned char c : code.substr(0, 40)) utf8Append(shown, c);
                reportDataError(dataRoot + "data/lang.txt does not hold a language code (letters, digits, - and _): \"" +
                                shown + "\"");
            }
        }
    }
    // 12: developer keys, and the GUI reload key only with them.
    cheatsEnabled = plat::fileExists("cheats.txt") ? 1 : 0;
    // The GUI debug keys follow the cheats file exactly, so one marker file turns both on.
    guiDebugKeys = cheatsEnabled;
    // 13
    mouse->_v = 0;
    plat::showPointer(false);
    // 14: the end handler is registered above, before anything can end the run.
    // 15
    if (!setupUserFolders()) {
        // Without a folder the run ends with 1 through the platform, after the end handler is in
        // place.
        plat::messageBox("There is no home folder to keep settings and profiles in.");
        plat::endProgram(1);
    }
    Paths::getPaths();
    plat::debugLog("user folder " + userFolder + ", language " + language);
    // 16: the command line's display choice wins over the settings, for this run only.
    options->loadOptions();
    // Set only after loadOptions, so settings are saved at shutdown only once they have been read.
    loadedState.settings = true;
    options->displayOverride = gameOptions.fullScreen;
    options->openScreen();
    // 17
    loadCursors();
    // 18-19
    pauseFont = requireFont(dataRoot + "gfx/fonts/Magic.ttf", 72);
    // The body font too: without it every screen would be blank of text.
    requireFont(dataRoot + "gfx/fonts/Bookman.ttf", 28);
    // Read after the language is settled, so the pause text comes from the chosen language's
    // folder.
    pauseText = textLine(loadLangText(dataRoot + "txt/pause.txt"), 1);
    // 20
    plat::setWindowIcon(dataRoot + "gfx/icon.png");
    // 21
    options->setupMouse();
    // 22
    if (!plat::fileExists("noLogo.txt")) {
        // The logo sequence runs unless noLogo.txt exists in the game folder.
        branding->setup();
        branding->mainLoop();
    }
    // 23
    loadingScreen->PART1();
    loadingScreen->PART2();
    loadingScreen->PART3();
    loadingScreen->PART4();
    loadingScreen->PART5();
    loadingScreen->ShowEnd();
    // 24-26
    mouse->_v = 1;
    // A preview screen wins over --start-level, which wins over the normal game; a failed preview
    // or level leaves exit code 2 for endProgram.
    if (!gameOptions.showScreen.empty()) {
        options->setupMouse();
        if (!runScreenPreview(gameOptions.showScreen)) plat::setExitCode(2);
    } else if (gameOptions.startLevel > 0) {
        if (!runStartLevel(gameOptions.startLevel, gameOptions.startMatchType, gameOptions.startMode,
                           gameOptions.startHero))
            plat::setExitCode(2);
    } else {
        startGame();
    }
    saveOnLoopEnd();
    plat::endProgram(plat::exitCode());
}
