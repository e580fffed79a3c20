/*
 * Keeps the window and close state in file-local flags. pollEvents sets these flags from SDL
 * events, and the query functions read them back. requestClose routes a close through the SDL
 * event queue when events are running, so it is seen on the next pollEvents. endProgram runs the
 * end handler and writes the frame statistics only on its first call, then closes audio and SDL
 * and leaves with _exit, so no static destructor runs afterwards.
 */
#include "platform/system.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/framestats.h"
#include "platform/input_internal.h"
#include "platform/log.h"
#include "platform/sdl_internal.h"

namespace plat {
namespace {
// Set by a quit event, a window close event or requestClose's fallback; only clearCloseRequest
// sets it false again.
bool closeAsked = false;
bool minimized = false;
bool focusLost = false;
bool suspendSimulated = false;
bool boxesShown = true;
TEndHandler endHandler = nullptr;
// Guards the end handler and the statistics file: a second endProgram call, even one made from
// inside the handler, skips both but still closes the platform and exits.
bool ending = false;
int code = 0;
}  // namespace

bool initPlatform() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
        debugLog(std::string("platform start failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool headless() {
    // Before video starts no driver is chosen yet, so the SDL_VIDEODRIVER variable is read
    // instead; afterwards the driver actually in use decides.
    const char* drv = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    return (drv && std::strcmp(drv, "dummy") == 0) || SDL_getenv("STARLIT_HEADLESS") != nullptr;
}

void pollEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: closeAsked = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: closeAsked = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focusLost = true;
                // Keys and buttons held while the window loses the focus never get their release
                // events, so they are let go here rather than staying down.
                releaseAllInput();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost = false; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: noteWindowResized(); break;
            default: break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        // A lost render target or device is treated like a resize, so whatever noteWindowResized
        // redoes happens for these too.
        case SDL_RENDER_DEVICE_RESET: noteWindowResized(); break;
        // Everything that is not a quit, window or render event is input.
        default: handleInputEvent(e); break;
        }
    }
}

// Any one of the three makes the application count as suspended.
bool appSuspended() { return minimized || focusLost || suspendSimulated; }
void simulateSuspend(bool on) { suspendSimulated = on; }
bool closeRequested() { return closeAsked; }
void requestClose() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    // When the queued quit is accepted, closeAsked is set later, when pollEvents reads it; without
    // events, or if the push fails or is filtered, the flag is set at once.
    if (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PushEvent(&e) == 1) return;
    closeAsked = true;
}
void clearCloseRequest() { closeAsked = false; }

void messageBox(const std::string& text) {
    debugLog("message: " + text);
    // The log line is written first, so the message is kept even when no dialog may be shown.
    if (!boxesShown || headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Starlit Keepers", text.c_str(), sdlWindow());
}

void setMessageBoxesShown(bool on) { boxesShown = on; }

std::string dataHomeFrom(const char* xdg, const char* home, const char* accountHome) {
    // Only absolute paths count: with HOME="games" and an account home of "/home/a", the result is
    // "/home/a/.local/share"; if all three are null or relative, the result is "".
    auto absolute = [](const char* p) { return p && p[0] == '/'; };
    if (absolute(xdg)) return xdg;
    if (absolute(home)) return std::string(home) + "/.local/share";
    if (absolute(accountHome)) return std::string(accountHome) + "/.local/share";
    return "";
}

std::string dataHomeFolder() {
    std::string d = dataHomeFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), nullptr);
    if (!d.empty()) return d;
    // The account database is read only when neither environment variable gives an absolute path.
    const passwd* pw = ::getpwuid(::getuid());
    return dataHomeFrom(nullptr, nullptr, pw ? pw->pw_dir : nullptr);
}

void setEndHandler(TEndHandler h) { endHandler = h; }
void setExitCode(int c) { code = c; }
int exitCode() { return code; }

void endProgram(int exitCode) {
    code = exitCode;
    if (!ending) {
        ending = true;
        if (endHandler) endHandler();
        writeFrameStatsFile();
    }
    closeAudio();
    // No destructors run after this point: the platform is closed and the
    // process ends, so nothing can touch a released window or device.
    SDL_Quit();
    // _exit flushes no stdio buffers, so every open output stream is flushed here first.
    std::fflush(nullptr);
    ::_exit(exitCode);
}

}  // namespace plat
