/*
 * Keeps the game's fixed 1024×768 logical area on any window size and runs the per-frame cycle.
 * letterboxFigures derives the scale, virtual size and origin. setLetterbox applies them to the
 * platform and stores them in letterbox, which clearing, drawing and the mouse conversions all
 * read. Each frame, frameInput ticks the timer and handles input and close requests. presentFrame
 * then draws the cursor and border bars, flips, and clears for the next frame, or enters pauseLoop
 * while the app is suspended.
 */
#include "app/display.h"

#include <cmath>
#include <cstdio>

#include "app/deltatime.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"

TLetterbox letterbox;

namespace {
TFrameHook frameHook = nullptr;
}

void setFrameHook(TFrameHook hook) { frameHook = hook; }

TLetterboxFigures letterboxFigures(float pw, float ph, float w, float h, int flags, float cfx, float cfy) {
    TLetterboxFigures f{};
    f.scale = std::min(pw / w, ph / h);
    if (flags & 4) f.scale = std::max(std::floor(f.scale), 1.0f);
    f.virtualW = pw / f.scale;
    f.virtualH = ph / f.scale;
    f.originX = (f.virtualW - w) * cfx;
    f.originY = (f.virtualH - h) * cfy;
    if (flags & 4) {
        f.originX = std::floor(f.originX);
        f.originY = std::floor(f.originY);
    }
    // Flag 1 limits the viewport to the logical area at the origin; without it the viewport spans
    // the whole virtual area.
    if (flags & 1) {
        f.viewX = static_cast<int>(f.originX);
        f.viewY = static_cast<int>(f.originY);
        f.viewW = static_cast<int>(w);
        f.viewH = static_cast<int>(h);
    } else {
        f.viewX = 0;
        f.viewY = 0;
        f.viewW = static_cast<int>(std::ceil(f.virtualW));
        f.viewH = static_cast<int>(std::ceil(f.virtualH));
    }
    return f;
}

// The width and height asked for are not used; the size comes from the desktop and the mode.
bool openDisplay(int width, int height, int fullScreen, int wideScreen) {
    (void)width;
    (void)height;
    int dw = 0, dh = 0;
    plat::desktopSize(dw, dh);
    std::string title = windowTitle();
    bool ok = false;
    if (plat::headless()) {
        // Without a desktop there is nothing to fill: headless runs always draw
        // the full logical size, whichever mode is asked for.
        ok = plat::openDisplay(1024, 768, false, title);
    } else if (fullScreen) {
        // Full screen always takes the desktop's own resolution.
        ok = plat::openDisplay(dw, dh, true, title);
        if (!ok) ok = wideScreen ? plat::openDisplay(dw, dh, true, title) : plat::openDisplay(800, 600, true, title);
    } else {
        // A 1024×768 window is tried only on desktops taller than 768.
        if (dh > 768) ok = plat::openDisplay(1024, 768, false, title);
        if (!ok) {
            // Smaller desktops get a window that still fits with its frame.
            int w = 819, h = 614;
            if (desktopHeight <= 600) {
                w = 640;
                h = 480;
            }
            ok = plat::openDisplay(w, h, false, title);
        }
    }
    // On failure the program ends with exit code 1 after the message.
    if (!ok) {
        plat::messageBox(
            "We're very sorry but the game could not initialize required graphics mode. Please update your drivers.");
        plat::setExitCode(1);
        plat::endProgram(1);
    }
    setLetterbox(1024, 768, 3);
    traceEvent("display", {{"fullScreen", traceRaw(fullScreen ? "1" : "0")},
                           {"width", traceRaw(std::to_string(plat::displayWidth()))},
                           {"height", traceRaw(std::to_string(plat::displayHeight()))}});
    return ok;
}

void setLetterbox(float w, float h, int flags) {
    // Passing 1 keeps the stored flags, which is how a resize reapplies the current mode.
    if (flags != 1) letterbox.letterboxFlags = flags;
    // With flags 0 there is no scaling: the virtual resolution equals the logical size and the
    // origin is 0.
    if (letterbox.letterboxFlags == 0) {
        letterbox.originX = letterbox.originY = 0;
        letterbox.logicalWidth = w;
        letterbox.logicalHeight = h;
        plat::setVirtualResolution(w, h);
        plat::setViewport(0, 0, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
        plat::setOrigin(0, 0);
        return;
    }
    letterbox.logicalWidth = w;
    letterbox.logicalHeight = h;
    TLetterboxFigures f = letterboxFigures(static_cast<float>(plat::displayWidth()),
                                           static_cast<float>(plat::displayHeight()), w, h, letterbox.letterboxFlags,
                                           letterbox.centreFactorX, letterbox.centreFactorY);
    plat::setVirtualResolution(f.virtualW, f.virtualH);
    letterbox.originX = f.originX;
    letterbox.originY = f.originY;
    // With flag 1 the whole virtual area is first cleared to the border colour; the viewport then
    // narrows, and the clear colour goes back to black.
    if (letterbox.letterboxFlags & 1) {
        plat::setViewport(0, 0, static_cast<int>(std::ceil(f.virtualW)), static_cast<int>(std::ceil(f.virtualH)));
        plat::setClsColor(letterbox.borderRed, letterbox.borderGreen, letterbox.borderBlue);
        plat::cls();
        plat::setClsColor(0, 0, 0);
    }
    plat::setViewport(f.viewX, f.viewY, f.viewW, f.viewH);
    plat::setOrigin(letterbox.originX, letterbox.originY);
}

void frameInput() {
    tickFrameTimer();
    // A resized window gets its letterbox again before anything reads the pointer.
    if (plat::takeDisplayResized() && letterbox.letterboxFlags != 0)
        setLetterbox(letterbox.logicalWidth, letterbox.logicalHeight, 1);
    // Mouse, sound and keys are read only after the letterbox is current.
    if (mouse) mouse->update();
    if (globalSnd) globalSnd->update();
    // With cheats on, Escape ends the program at once.
    if (cheatsEnabled == 1 && plat::keyHit(plat::key::ESCAPE)) {
        plat::debugLog("Escape with cheats: ending the program");
        plat::endProgram(plat::exitCode());
    }
    if (options) options->checkFullScreenKey();  // Alt+Enter
    bool altF4 = plat::keyDown(plat::key::LALT) && plat::keyHit(plat::key::F4);
    if (plat::closeRequested() || altF4) {
        plat::debugLog("close requested: ending the program");
        plat::endProgram(plat::exitCode());
    }
}

void drawBorderBars() {
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(0, 0, 0);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setHandle(0, 0);
    // Four black bars, 200 units deep, cover everything outside 0..1024 × 0..768 in logical
    // coordinates, hiding any drawing that spills past the area.
    plat::drawRect(-200, -200, 2000, 200);
    plat::drawRect(-200, 0, 200, 1400);
    plat::drawRect(0, 768, 2000, 200);
    plat::drawRect(1024, 0, 200, 1400);
    plat::setColor(255, 255, 255);
}

void clearFrame() {
    // The borders are cleared when there are any: a display of the logical
    // area's own shape has none, and its one clear is the area's.
    const bool borders = letterbox.originX > 0 || letterbox.originY > 0 ||
                         plat::virtualWidth() > letterbox.logicalWidth + 0.01f ||
                         plat::virtualHeight() > letterbox.logicalHeight + 0.01f;
    // The viewport reaches one pixel beyond each side, so the border clear covers rounding at the
    // edges; it is then set back to the logical area for the main clear.
    if ((letterbox.letterboxFlags & 1) && borders) {
        plat::setViewport(-1, -1, static_cast<int>(std::ceil(plat::virtualWidth())) + 2,
                          static_cast<int>(std::ceil(plat::virtualHeight())) + 2);
        plat::setClsColor(letterbox.borderRed, letterbox.borderGreen, letterbox.borderBlue);
        plat::cls();
        plat::setClsColor(0, 0, 0);
        plat::setViewport(static_cast<int>(letterbox.originX), static_cast<int>(letterbox.originY),
                          static_cast<int>(letterbox.logicalWidth), static_cast<int>(letterbox.logicalHeight));
    }
    plat::cls();
}

namespace {
// The first shown frame of the first screen, in every mode, for the start-up
// benchmark: the present's monotonic clock reading, which another process can
// compare with its own.
void traceFirstFrame() {
    // Fires only once, and only after a screen name has been set.
    static bool traced = false;
    if (traced || currentScreenName().empty()) return;
    traced = true;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", plat::lastPresentMonotonicMs());
    traceEvent("first-frame", {{"screen", currentScreenName()}, {"monotonic_ms", traceRaw(buf)}});
}

void showFrame() {
    // The hook runs just before the flip, so what it draws goes on top of the frame.
    if (frameHook) frameHook();
    plat::flip();
    traceFirstFrame();
    // Effects not played yet are decoded one per frame once the frame is out,
    // so that neither the start nor a first play waits for them.
    plat::decodePendingSounds(1);
}
}  // namespace

void presentFrame(int skipSuspendCheck, int drawCursor) {
    if (drawCursor && mouse) mouse->draw();
    drawBorderBars();
    showFrame();
    // While suspended, pauseLoop takes over and presents its own frames, so this frame is not
    // cleared here.
    if (skipSuspendCheck == 0 && plat::appSuspended()) {
        pauseLoop();
        return;
    }
    clearFrame();
}

void presentFrameNoMouse() {
    drawBorderBars();
    showFrame();
    clearFrame();
}

void pauseLoop() {
    TScreenScope scope("PAUSE");
    if (globalSnd) globalSnd->stopAllSounds();
    // The last shown frame, grabbed in display pixels. It is drawn back by its middle at the
    // area's centre, scaled from display size to virtual size.
    plat::PImage grab = plat::grabPixels(0, 0, plat::displayWidth(), plat::displayHeight());
    if (grab) plat::midHandleImage(grab);
    do {
        plat::flushKeys();
        plat::cls();
        plat::resetDrawState();
        plat::setFont(pauseFont);
        if (grab)
        {
            plat::setScale(plat::virtualWidth() / plat::displayWidth(), plat::virtualHeight() / plat::displayHeight());
            plat::drawImage(grab, 512, 384);
            plat::setScale(1, 1);
        }
        plat::setColor(0, 0, 0);
        plat::setAlpha(0.5f);
        plat::drawRect(0, 0, 1024, 768);
        // The text is drawn twice: first a black copy 4 units right and down at half alpha as a
        // shadow, then a white copy on top.
        int half = plat::textWidth(pauseText) / 2;
        plat::drawText(pauseText, static_cast<float>(516 - half), 324);
        plat::setColor(255, 255, 255);
        plat::setAlpha(1);
        plat::drawText(pauseText, static_cast<float>(512 - half), 320);
        presentFrameNoMouse();
        tickFrameTimer();
        // Closing the window while paused ends the program the normal way.
        if (plat::closeRequested()) {
            plat::debugLog("close requested while paused: ending the program");
            plat::endProgram(plat::exitCode());
        }
    } while (plat::appSuspended());
    // Three frames are shown and 100 timer ticks run, so the time spent paused is used up before
    // the game runs a frame.
    presentFrameNoMouse();
    presentFrameNoMouse();
    presentFrameNoMouse();
    plat::pollEvents();
    for (int i = 0; i < 100; ++i) tickFrameTimer();
    plat::debugLog("exit suspend loop");
    if (globalSnd) globalSnd->resumeAllSounds();
}

// Pointer and area coordinates differ by the letterbox origin; e.g. with an origin of (170.7, 0),
// pointer x 170.7 is area x 0.
float mouseXInArea() { return plat::mouseX() - letterbox.originX; }
float mouseYInArea() { return plat::mouseY() - letterbox.originY; }
void moveMouseInArea(float x, float y) { plat::movePointer(x + letterbox.originX, y + letterbox.originY); }
float areaWidth() { return letterbox.logicalWidth; }
float areaHeight() { return letterbox.logicalHeight; }
