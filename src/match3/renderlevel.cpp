/*
 * Draws one level file to a PNG with no visible window. runRenderLevel parses its arguments,
 * checks that the level and the board data files exist, and forces the dummy SDL video and audio
 * drivers. It then opens a 1024 x 768 display, loads the board data, images and the level, draws
 * the board and saves the screen to the output path. It returns 0 on success, 2 on bad usage and 1
 * on any other failure.
 */
#include "match3/renderlevel.h"

#include <cstdio>
#include <cstdlib>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "match3/background.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "util/strings.h"

namespace {
int usage(const char* why) {
    // This always returns 2, so callers can return its result directly as the usage error code.
    std::fprintf(stderr, "--render-level: %s\nusage: --render-level FILE OUT.png [--match-type swap|chain|group]\n",
                 why);
    return 2;
}
}  // namespace

bool boardDataPresent(const char* tool) {
    static const char* const kBoardData[] = {"data/settings.dat", "data/tiles.dat", "data/chips.dat",
                                             "data/bonusy.dat", "data/frames.dat"};
    std::string missing;
    for (const char* f : kBoardData)
        if (!plat::fileExists(dataRoot + f)) missing += (missing.empty() ? "" : ", ") + dataRoot + f;
    if (missing.empty()) return true;
    std::fprintf(stderr, "%s: the board data is missing: %s (is %s the game folder? see --game-dir)\n", tool,
                 missing.c_str(), plat::currentDir().c_str());
    return false;
}

int runRenderLevel(const std::vector<std::string>& args) {
    std::string file, out, type = "SWAP";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--match-type") {
            if (i + 1 >= args.size()) return usage("--match-type needs swap, chain or group");
            // The type is upper-cased, so swap, Swap and SWAP are all accepted.
            type = upper(args[++i]);
            if (type != "SWAP" && type != "CHAIN" && type != "GROUP") return usage("unknown match type");
        } else if (file.empty()) {
            // The first two plain arguments are the level and the output, in that order; a third
            // one is an error.
            file = commandPath(args[i]);
        } else if (out.empty()) {
            out = commandPath(args[i]);
        } else {
            return usage(("unexpected argument " + args[i]).c_str());
        }
    }
    if (file.empty() || out.empty()) return usage("needs a level file and a picture to write");

    if (plat::fileType(file) != plat::FILETYPE_FILE) {
        std::fprintf(stderr, "cannot read the level %s\n", file.c_str());
        return 1;
    }
    if (!boardDataPresent("render-level")) return 1;
    // The dummy drivers are set before the platform starts, so SDL opens no window and no sound
    // device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!plat::initPlatform() || !plat::openDisplay(1024, 768, false, "render-level")) {
        std::fprintf(stderr, "cannot open a headless display\n");
        return 1;
    }
    setLetterbox(1024, 768, 3);

    loadBackGroundList();
    TM3Board board;
    board.loadBoardData();
    loadBoardImages(board.img);
    board.matchType = type == "CHAIN" ? MATCH_CHAIN : type == "GROUP" ? MATCH_GROUP : MATCH_SWAP;
    PLevel level = loadLevel(file, &board, type);
    // Problems found while loading are reported but do not stop the render.
    for (const auto& p : level->loadProblems) std::fprintf(stderr, "%s: %s\n", file.c_str(), p.c_str());
    // A level with no rows is refused only after its load problems have been printed.
    if (level->rows <= 0) {
        std::fprintf(stderr, "cannot read the level %s: it has no cells\n", file.c_str());
        return 1;
    }
    board.level = level;
    // Where the game screen puts the board in the timed mode.
    level->setPosition(512, 386);
    level->setFrameAlpha(1);
    board.rAlpha = board.dRAlpha = 1;

    plat::resetDrawState();
    plat::setClsColor(0, 0, 0);
    plat::cls();
    board.drawBoard();
    std::string dir = plat::extractDir(out);
    // The output's folders are created first, so the screenshot can be written to a path that did
    // not exist yet.
    if (!dir.empty()) plat::createFolders(dir);
    if (!plat::saveScreenshot(out, 0, 0, 1024, 768, 1024, 768)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    // The summary goes to stdout, while every error above goes to stderr.
    std::printf("%s: %d x %d cells -> %s\n", file.c_str(), level->rows, level->cols, out.c_str());
    return 0;
}
