/*
 * Implements the shared GUI test environment and helpers. The constructor opens a headless
 * display, sets frameDelta to 1, turns on virtual time and points the global currentMouse at the
 * environment's own mouse. The font and picture helpers look in the game folder first and return
 * empty results when nothing is found, so callers can skip.
 */
#include "guitest.h"

#include "app/globals.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "testsupport.h"

TGuiTestEnv::TGuiTestEnv() {
    openHeadlessDisplay();
    frameDelta = 1;
    plat::setVirtualTime(true);
    currentMouse = &mouse;
}

TGuiTestEnv::~TGuiTestEnv() {
    // The global is cleared only if it still points here, so an environment made later keeps its
    // own mouse.
    if (currentMouse == &mouse) currentMouse = nullptr;
}

void TGuiTestEnv::pointer(float x, float y, bool press, bool held) {
    mouse.x = static_cast<int>(x);
    mouse.y = static_cast<int>(y);
    mouse.leftPressed = press ? 1 : 0;
    // A press also counts as held. Held alone is a drag without a new press.
    mouse.leftHolded = (press || held) ? 1 : 0;
}

std::string testFontPath() {
    std::string g = gameFolder();
    // The game's own font comes first, then two common system fonts.
    if (!g.empty() && plat::fileExists(g + "/gfx/fonts/Bookman.ttf")) return g + "/gfx/fonts/Bookman.ttf";
    for (const char* f : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (plat::fileExists(f)) return f;
    return "";
}

plat::PFont testFont(int size) {
    std::string p = testFontPath();
    return p.empty() ? nullptr : plat::loadFont(p, size);
}

std::string kitPicture(const std::string& name) {
    std::string g = gameFolder();
    std::string p = g + "/gfx/gui/kit/" + name;
    return !g.empty() && plat::fileExists(p) ? p : "";
}
