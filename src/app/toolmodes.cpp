/*
 * Dispatches the executable's developer tool modes from one table: each row holds the word that
 * selects the mode, the mode's own options with their value counts, its help text and the function
 * that runs it. The command-line parser asks isToolModeOption and toolOptionValues which words
 * belong to tool modes. runToolMode then picks the first mode word among the leftover arguments,
 * refuses options that belong to other modes, and hands every other word to that mode's runner.
 */
#include "app/toolmodes.h"

#include <cstdio>

#include "app/startup.h"
#include "gui/guipreview.h"
#include "match3/levelviewer.h"
#include "match3/renderlevel.h"
#include "world/savetool.h"

namespace {
// values is how many following words the option takes; 0 makes it a flag such as --no-effects.
struct TToolOption {
    const char* name;
    int values;
};

struct TToolMode {
    const char* option;
    std::vector<TToolOption> options;  // the mode's own options, each with how many values it takes
    const char* help;
    // Gets every word left after the mode word is removed, in command-line order, and returns the
    // process exit code.
    int (*run)(const std::vector<std::string>& args);
};

// Tool modes: a mode is one row. The runner gets the mode's own options and
// words, in the order given; the game's options are read before it runs.
const std::vector<TToolMode>& toolModes() {
    // Built once, on the first call, and returned by reference, so the pointers that modeOf and
    // optionOf hand out stay valid.
    static const std::vector<TToolMode> modes = {
        {"--gui-preview",
         {{"--shot", 1}, {"--pointer", 2}},
         "--gui-preview FILE.gui [--shot OUT.png] [--pointer X Y]\n"
         "                       show a GUI file (hover and click its widgets; Ctrl+L reloads);\n"
         "                       with --shot, render it headless to a PNG and exit",
         runGuiPreview},
        {"--render-level",
         {{"--match-type", 1}},
         "--render-level FILE OUT.png [--match-type swap|chain|group]\n"
         "                       draw a level's board headless to a PNG and exit",
         runRenderLevel},
        {"--play-level",
         {{"--match-type", 1}, {"--no-effects", 0}},
         "--play-level FILE [--match-type swap|chain|group] [--no-effects]\n"
         "                       play a level's board with the mouse and the game's effects (R reloads\n"
         "                       it, L strikes lightning, Escape ends); --no-effects: the board alone",
         runPlayLevel},
        {"--save-loop",
         {},
         "--save-loop [ROUNDS]  save every profile, the list and the settings ROUNDS times (0: until\n"
         "                       ended) in the --user-dir folder; three players are made when there are none",
         runSaveLoop},
        {"--check-saves",
         {},
         "--check-saves        read every save file of the --user-dir folder strictly; exit 1 when\n"
         "                       one is damaged",
         runCheckSaves},
    };
    return modes;
}

// Exact, case-sensitive match against the words that select a mode; nullptr when no row has it.
const TToolMode* modeOf(const std::string& option) {
    for (const auto& m : toolModes())
        if (option == m.option) return &m;
    return nullptr;
}

const TToolOption* optionOf(const TToolMode& m, const std::string& option) {
    for (const auto& o : m.options)
        if (option == o.name) return &o;
    return nullptr;
}
}  // namespace

bool isToolModeOption(const std::string& option) { return modeOf(option) != nullptr; }

// The first mode listing the word decides; --match-type takes 1 in both level modes, so the order
// of rows does not change its count.
int toolOptionValues(const std::string& option) {
    for (const auto& m : toolModes())
        if (const TToolOption* o = optionOf(m, option)) return o->values;
    return -1;
}

void printToolModeHelp() {
    for (const auto& m : toolModes()) std::printf("  %s\n", m.help);
}

int runToolMode() {
    const auto& extra = gameOptions.extra;
    const TToolMode* mode = nullptr;
    // The first word naming a mode picks it, wherever it stands among the extra words.
    for (const auto& a : extra)
        if (!mode) mode = modeOf(a);
    if (!mode) {
        // No extra words at all means no tool mode, and -1 lets the game start normally.
        if (extra.empty()) return -1;
        // Extra words without any mode word are an error; only the first of them is named.
        std::fprintf(stderr, "unexpected argument %s (see --help)\n", extra[0].c_str());
        return 2;
    }
    std::vector<std::string> args;
    for (size_t i = 0; i < extra.size(); ++i) {
        // The mode word itself is not passed on; if it appears twice, both copies are skipped.
        if (extra[i] == mode->option) continue;
        // Another mode's option is not this mode's to take.
        if (toolOptionValues(extra[i]) >= 0 && !optionOf(*mode, extra[i])) {
            std::fprintf(stderr, "%s does not take %s (see --help)\n", mode->option, extra[i].c_str());
            return 2;
        }
        // Everything else, including an option's values, goes to the runner in its original order.
        args.push_back(extra[i]);
    }
    return mode->run(args);
}
