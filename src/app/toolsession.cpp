/*
 * Sets up a tool's run the way the game does. The script and trace are opened first, then screen
 * changes, frames and shutdown are hooked into them before the platform and display start. Both
 * functions return -1 to go on, or an exit code: 3 when the script fails to load, 1 when the trace
 * or the display cannot be opened.
 */
#include "app/toolsession.h"

#include <cstdio>

#include "app/deltatime.h"
#include "app/display.h"
#include "app/ekran.h"
#include "app/script.h"
#include "app/startup.h"
#include "app/trace.h"
#include "gui/mouse.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
void traceScreen(const std::string& name) { traceEvent("screen", {{"name", name}}); }
// The shutdown event carries the exit code as a bare JSON number.
void onEnd() { traceEvent("shutdown", {{"exit", traceRaw(std::to_string(plat::exitCode()))}}); }
void onFrame() { scriptOnFrame(); }
}  // namespace

int openScriptAndTrace() {
    if (!gameOptions.scriptPath.empty()) {
        if (!loadScript(gameOptions.scriptPath)) return 3;
        plat::setMessageBoxesShown(false);
    }
    if (!gameOptions.tracePath.empty() && !openTrace(gameOptions.tracePath)) {
        std::fprintf(stderr, "cannot write the trace %s\n", gameOptions.tracePath.c_str());
        return 1;
    }
    return -1;
}

int startToolSession(const std::string& windowTitle, const char* toolName) {
    if (int code = openScriptAndTrace(); code >= 0) return code;
    setScreenChangeHook(traceScreen);
    setFrameHook(onFrame);
    plat::setEndHandler(onEnd);
    if (!plat::initPlatform() || !plat::openDisplay(1024, 768, false, windowTitle)) {
        std::fprintf(stderr, "%s: no display\n", toolName);
        return 1;
    }
    setLetterbox(1024, 768, 3);
    // The timer is made only when none exists, so a second call keeps the first one.
    if (!deltaTimer) deltaTimer = TDeltaTime::Create(60);
    // Static, so the pointer handed to the shared mouse stays valid after this function returns.
    static TMouse toolMouse;
    mouse = &toolMouse;
    // A cursor whose picture file is missing is skipped rather than loaded.
    for (const auto& [name, picture] : cursorSet())
        if (plat::fileExists(picture)) mouse->loadCursor(name, picture, 1, 1, 1, 0);
    mouse->setCursor("paw");
    mouse->_v = 1;
    plat::showPointer(false);
    return -1;
}
