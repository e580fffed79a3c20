/*
 * Checks the GUI data for the data check: the default theme's picture keys and colours, the PNG
 * files of the UI kit folder, the cursor pictures, and every GUI file of the game's language
 * folders. checkGuiData runs these in that order. The GUI files come last because loading them may
 * open a hidden display, and every loader message of each file becomes a problem.
 */
#include "gui/guicheck.h"

#include <algorithm>

#include "app/checkdata.h"
#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/rcmfile.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "util/strings.h"

namespace {
const char* kTheme = "gfx/gui/themes/default/theme.dat";

// Each key is read with the "TEMAT::" prefix; an empty value is a problem, any other value is
// checked as a picture beside the theme file.
void checkTheme(TDataCheck& c) {
    PRCMFile f = c.dataFile(kTheme, "GUI theme");
    if (!f) return;
    const std::string dir = plat::extractDir(kTheme);
    static const char* keys[] = {"OKNO::leftUp", "OKNO::Up",   "OKNO::rightUp", "OKNO::right", "OKNO::rightdown",
                                 "OKNO::down",   "OKNO::leftdown", "OKNO::left", "OKNO::srodek", "BELKA::lewo",
                                 "BELKA::srodek", "BELKA::prawo", "BELKA::LU", "BELKA::U",   "BELKA::RU",
                                 "BELKA::R",     "BELKA::RD",   "BELKA::D",      "BELKA::LD",   "BELKA::L",
                                 "BELKA::Middle"};
    for (const char* k : keys) {
        std::string v = trim(f->getString(std::string("TEMAT::") + k));
        if (v.empty()) c.problem(kTheme, std::string("no picture for ") + k, "GUI theme");
        else c.image(plat::joinPath(dir, v), "GUI theme");
    }
    // Each bar colour needs at least three values.
    for (const char* k : {"textRGB", "outLineRGB", "backRGB"})
        if (f->valueCount(std::string("TEMAT::BELKA::") + k) < 3)
            c.problem(kTheme, std::string("colour ") + k + " needs three numbers", "GUI theme");
}

// An empty or missing folder is one problem. Names are sorted so reports come in a stable order,
// and only ".png" files, in any case, are checked.
void checkKit(TDataCheck& c) {
    const std::string dir = "gfx/gui/kit";
    std::vector<std::string> names = plat::listFolder(dir);
    if (names.empty()) c.problem(dir, "no UI kit pictures", "GUI");
    std::sort(names.begin(), names.end());
    for (const auto& n : names)
        if (endsWith(lower(n), ".png")) c.image(plat::joinPath(dir, n), "UI kit");
}

void checkCursors(TDataCheck& c) {
    for (const auto& [name, file] : cursorSet()) {
        // A picture that fails its own check skips the size test; otherwise a cursor needs at
        // least 2 x 2 pixels to hold the hot spot at (1, 1).
        if (!c.image(file, "cursor " + name)) continue;
        int w = 0, h = 0;
        plat::imageFileSize(file, w, h);
        if (w < 2 || h < 2) c.problem(file, "too small for its hot spot (1, 1)", "cursor " + name);
    }
}

// Every "*.gui" in a language folder of gfx/gui, for the game's languages.
void findGuiFiles(const std::string& dir, std::vector<std::string>& out, int depth) {
    // Recursion stops six levels below gfx/gui, so a deep or looping folder tree cannot run on
    // forever.
    if (depth > 6) return;
    for (const auto& n : plat::listFolder(dir)) {
        std::string p = plat::joinPath(dir, n);
        if (plat::fileType(p) == plat::FILETYPE_DIR) findGuiFiles(p, out, depth + 1);
        else if (endsWith(lower(n), ".gui")) {
            // The parent folder's name is the language, so a file lying directly in gfx/gui has
            // "gui" as its language and is skipped.
            std::string lang = plat::stripDir(dir);
            if (lang == "en" || lang == language) out.push_back(p);
        }
    }
}

void checkGuiFiles(TDataCheck& c) {
    std::vector<std::string> files;
    findGuiFiles("gfx/gui", files, 0);
    std::sort(files.begin(), files.end());
    if (files.empty()) return;
    // Loading a GUI makes its pictures: a hidden display is enough.
    if (!plat::displayOpen() && plat::openDisplay(1024, 768, false, "check")) setLetterbox(1024, 768, 3);
    for (const auto& f : files) {
        // A fresh GUI per file starts with empty messages and its own box quota.
        TGui gui;
        gui.Load(f);
        ++c.checkedFiles;
        for (const auto& e : gui._errors) c.problem(f, trim(e), "GUI file");
    }
}
}  // namespace

void checkGuiData(TDataCheck& c) {
    checkTheme(c);
    checkKit(c);
    checkCursors(c);
    checkGuiFiles(c);
}
