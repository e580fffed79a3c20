/*
 * Shared helpers for modal screens: one full frame of a screen, dropping buffered keys and clicks,
 * and drawing the caller beneath the screen's fade cover.
 */
#include "screens/modalframe.h"

#include "app/display.h"
#include "app/ekran.h"
#include "gui/mouse.h"
#include "platform/graphics.h"
#include "platform/input.h"

void modalFrame(TEkran& screen) {
    clearFrame();
    screen.update();
    screen.draw();
    presentFrame(0, 1);
}

void forgetInput() {
    plat::flushKeys();
    plat::flushMouse();
    if (mouse) mouse->clear();
}

void drawCallerAndCover(TEkran& screen) {
    if (screen.ekran) screen.ekran->draw();
    // State is reset on both sides of the cover so the caller's colour or alpha cannot tint it,
    // and the cover's cannot leak into what follows.
    plat::resetDrawState();
    screen._drawFade();
    plat::resetDrawState();
}
