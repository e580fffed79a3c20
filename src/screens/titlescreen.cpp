/*
 * Draws a simple title screen. A gradient sky sits behind 70 twinkling stars, with the window
 * title in large gold letters over a dark shadow and a pulsing "click to quit" line. The loop
 * fades in from black; the first left click after the fade-in plays a click and fades back out,
 * and the screen then returns "END". The stars and the sky picture live at file scope and are
 * reused by later visits.
 */
#include "screens/titlescreen.h"

#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

TTemporaryTitleScreen* titleScreen = nullptr;

namespace {
struct TStar {
    float x, y, size, phase;
};
std::vector<TStar> stars;

plat::PImage sky;

// Twilight indigo at the top to violet at the horizon: a one-pixel-wide
// gradient stretched over the screen.
void drawSky() {
    if (!sky) {
        std::vector<uint32_t> px(256);
        auto* b = reinterpret_cast<uint8_t*>(px.data());
        // t runs from 0 on the top row to 1 on row 255. For each of the three colour bytes, the
        // value moves linearly from its first number to its second; the red byte at row 128 is
        // about 66.
        for (int i = 0; i < 256; ++i) {
            float t = i / 255.0f;
            b[i * 4 + 0] = static_cast<uint8_t>(0x2a + (0x5b - 0x2a) * t);
            b[i * 4 + 1] = static_cast<uint8_t>(0x23 + (0x3f - 0x23) * t);
            b[i * 4 + 2] = static_cast<uint8_t>(0x50 + (0x8c - 0x50) * t);
            b[i * 4 + 3] = 255;
        }
        // The gradient is made once and kept in sky; later calls only stretch it over the 1024x768
        // screen.
        sky = plat::createImage(1, 256, px.data());
    }
    plat::drawImageRect(sky, 0, 0, 1024, 768);
}

void drawCentred(const plat::PFont& f, const std::string& text, float y) {
    // Centred on x 512, half of the 1024-wide screen.
    plat::drawText(f, text, 512.0f - plat::textWidth(f, text) / 2.0f, y);
}
}  // namespace

void TTemporaryTitleScreen::setup() {
    titleFont = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 96);
    bodyFont = loadFontCached(dataRoot + "gfx/fonts/Bookman.ttf", 28);
    // Cleared first, so running setup again gives 70 new stars rather than 140.
    stars.clear();
    for (int i = 0; i < 70; ++i)
        stars.push_back({Rnd(0, 1024), Rnd(0, 520), Rnd(1.0f, 3.0f), Rnd(0, 360)});
}

std::string TTemporaryTitleScreen::mainLoop(int) {
    wynik = "";
    fade = 1;
    dFade = 0;
    if (mouse) mouse->clear();
    plat::flushKeys();
    if (globalSnd) globalSnd->playMyMusic("main-menu");
    _prepareDelta();
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // A click is taken only once the screen is fully faded in, and only once, since a
        // non-empty wynik blocks a second.
        if (fade == 0 && wynik.empty() && mouse && mouse->leftPressed) {
            if (globalSnd) globalSnd->click();
            wynik = "END";
            dFade = 1;
        }
        // Returns only when the cover is fully closed again.
        if (fade == 1 && dFade == 1) return wynik;
    }
}

void TTemporaryTitleScreen::update() {
    frameInput();
    time += frameDelta;
    _updateFade();
}

void TTemporaryTitleScreen::draw() {
    plat::resetDrawState();
    if (fade >= 1) {  // nothing shows through a full cover
        _drawFade();
        return;
    }
    drawSky();
    for (const auto& s : stars) {
        // Time and phase are taken as degrees and converted to radians; brightness swings between
        // 0.1 and 1.
        float tw = 0.55f + 0.45f * std::sin((time * 2.0f + s.phase) * static_cast<float>(M_PI) / 180.0f);
        plat::setColor(255, 244, 220);
        plat::setAlpha(tw);
        plat::drawOval(s.x, s.y, s.size, s.size);
    }
    plat::setAlpha(1);
    const std::string title = windowTitle();
    // The shadow is drawn first, 6 units lower at 60% opacity in dark indigo, so the gold title
    // lands just above it.
    plat::setColor(42, 35, 80);
    plat::setAlpha(0.6f);
    drawCentred(titleFont, title, 254);
    plat::setAlpha(1);
    plat::setColor(246, 196, 83);
    drawCentred(titleFont, title, 248);
    // The caption's opacity pulses between 0.3 and 1, more slowly than a full swing per frame.
    float pulse = 0.65f + 0.35f * std::sin(time * 3.0f * static_cast<float>(M_PI) / 180.0f);
    plat::setColor(255, 244, 220);
    plat::setAlpha(pulse);
    drawCentred(bodyFont, "click to quit", 470);
    plat::resetDrawState();
    _drawFade();
}
