#include "app/toolmodes.h"

#include <cstdio>

#include "app/startup.h"
#include "gui/guipreview.h"
#include "match3/levelviewer.h"
#include "match3/renderlevel.h"

namespace {
struct TToolMode {
    const char* option;
    const char* help;
    int (*run)(const std::vector<std::string>& args);
};

// Tool modes.
const TToolMode kModes[] = {
    {"--gui-preview", "--gui-preview FILE.gui [--shot OUT.png] [--pointer X Y]\n"
                      "                       show a GUI file (hover and click its widgets; Ctrl+L reloads);\n"
                      "                       with --shot, render it headless to a PNG and exit",
     runGuiPreview},
    {"--render-level", "--render-level FILE OUT.png [--match-type swap|chain|group]\n"
                       "                       draw a level's board headless to a PNG and exit",
     runRenderLevel},
    {"--play-level", "--play-level FILE [--match-type swap|chain|group]\n"
                     "                       play a level's board with the mouse (R reloads it, Escape ends)",
     runPlayLevel},
    {nullptr, nullptr, nullptr}};
}  // namespace

bool isToolModeOption(const std::string& option) {
    for (const auto& m : kModes)
        if (m.option && option == m.option) return true;
    return false;
}

void printToolModeHelp() {
    for (const auto& m : kModes)
        if (m.option) std::printf("  %s\n", m.help);
}

int runToolMode() {
    const auto& extra = gameOptions.extra;
    for (size_t i = 0; i < extra.size(); ++i)
        for (const auto& m : kModes)
            if (m.option && extra[i] == m.option)
                return m.run(std::vector<std::string>(extra.begin() + static_cast<long>(i) + 1, extra.end()));
    if (!extra.empty()) {
        std::fprintf(stderr, "unexpected argument %s (see --help)\n", extra[0].c_str());
        return 2;
    }
    return -1;
}
