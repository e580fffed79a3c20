/*
 * The shared behaviour of every screen. Each frame, opacity and the black fade cover ease toward
 * their targets at a rate scaled by frameDelta. The cover is drawn over the whole logical area,
 * widget drawing and updating go to the screen's Gui, and the drawn screen can be grabbed as an
 * image. The name of the screen being shown is kept here too: the hook hears only real changes,
 * and a TScreenScope puts the previous name back when it is destroyed.
 */
#include "app/ekran.h"

#include "app/deltatime.h"
#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"

namespace {
std::string screenNameNow;
TScreenChangeHook screenHook = nullptr;
}  // namespace

// Both directions are handled, and each clamps at the target, so the value never overshoots.
// Example: value 0, target 1, speed 0.05, frameDelta 2 moves 0.1 per call and reaches 1 after ten
// calls. After the first branch clamps, the second cannot fire in the same call.
void easeToward(float& value, float target, float speed) {
    if (value < target) {
        value += speed * frameDelta;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= speed * frameDelta;
        if (value < target) value = target;
    }
}

void TEkran::_drawGui() {
    if (Gui) Gui->draw();
}

void TEkran::_drawFade() {
    // With no cover (zero or below) nothing is drawn at all.
    if (fade <= 0) return;
    // A full cover needs no blending.
    plat::setBlend(fade >= 1 ? plat::BLEND_SOLID : plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setRotation(0);
    plat::setAlpha(fade);
    plat::setColor(0, 0, 0);
    plat::setHandle(0, 0);
    plat::drawRect(0, 0, areaWidth(), areaHeight());
    // Colour, alpha and blend go back to white, 1 and alpha blending, so the drawing that follows
    // is not tinted black or faded.
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::setBlend(plat::BLEND_ALPHA);
}

void TEkran::_drawMouse() {
    if (mouse) mouse->draw();
}

void TEkran::_updateFade() { easeToward(fade, dFade, fSpeed); }
void TEkran::_updateAlpha() { easeToward(alpha, dAlpha, aSpeed); }

void TEkran::_updateGui() {
    if (!Gui) return;
    // The widgets take the screen's current opacity before they update.
    Gui->setGuiAlpha(alpha);
    Gui->update();
}

plat::PImage TEkran::_getMyScreen() {
    clearFrame();
    draw();
    // The whole logical area (the grab of old was one pixel short on each side).
    float ox, oy;
    plat::getOrigin(ox, oy);
    // The origin and the area are in virtual units; these factors turn them into display pixels
    // for the grab.
    float sx = plat::displayWidth() / plat::virtualWidth();
    float sy = plat::displayHeight() / plat::virtualHeight();
    return plat::grabPixels(static_cast<int>(ox * sx), static_cast<int>(oy * sy),
                            static_cast<int>(areaWidth() * sx), static_cast<int>(areaHeight() * sy));
}

void TEkran::_prepareDelta() {
    for (int i = 0; i < 100; ++i) tickFrameTimer();
}

void TEkran::STANDARD_DATA() {
    alpha = 1;
    dAlpha = 1;
    fade = 0;
    dFade = 0;
}

void TEkran::lockGui() {
    if (Gui) Gui->_locked = 1;
}

void TEkran::unlockGui() {
    if (Gui) Gui->_locked = 0;
}

const std::string& currentScreenName() { return screenNameNow; }

void setCurrentScreenName(const std::string& name) {
    // The same name returns early, so the hook fires only on a real change.
    if (name == screenNameNow) return;
    screenNameNow = name;
    if (screenHook) screenHook(name);
}

void setScreenChangeHook(TScreenChangeHook hook) { screenHook = hook; }

// The old name is captured before the change; nested scopes restore names in reverse order as they
// are destroyed.
TScreenScope::TScreenScope(const std::string& name) : previous(screenNameNow) { setCurrentScreenName(name); }
TScreenScope::~TScreenScope() { setCurrentScreenName(previous); }
