/*
 * Runs the mode choice as a modal loop over the caller. prepare resets everything; then each
 * frame's update advances a small state machine. On showing, the panel grows (fade2) first, and
 * only then do the buttons fade in (alpha). After a click the order reverses. The answer is held
 * in wynik, and the loop leaves only once a choice exists and the panel has fully closed.
 */
#include "screens/modeselection.h"

#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "screens/modalframe.h"

TModeSelection* modeSelection = nullptr;

void TModeSelection::setup() {
    img = loadImageChecked(dataRoot + "gfx/gui/modeSelection/panel.png");
    if (img) plat::midHandleImage(img);
    Gui = loadGui(dataRoot + "gfx/gui/modeSelection/modeSelection.gui");
}

void TModeSelection::prepare(TEkran* caller) {
    ekran = caller;
    alpha = 0;
    dAlpha = 0;
    fade = 0;
    dFade = 0.5f;
    // Every visit starts from a closed panel and no answer.
    fade2 = 0;
    dFade2 = 0;
    wynik.clear();
    state = "SHOW";
    forgetInput();
}

std::string TModeSelection::mainloop(TEkran* caller) {
    TScreenScope scope("MODESELECTION");
    prepare(caller);
    for (;;) {
        modalFrame(*this);
        // Clicks count only once the buttons are fully shown and no choice has been made; when
        // both report a click in one frame, "timed" wins.
        if (alpha == 1 && state == "SHOW" && Gui) {
            if (Gui->clickedItem("timed")) wynik = "TIMED";
            else if (Gui->clickedItem("relaxed")) wynik = "RELAXED";
            if (!wynik.empty()) {
                state = "HIDE";
                // Lifting the cover's target lets the caller brighten again while the panel
                // closes.
                dFade = 0;
            }
        }
        // Leave once the panel has closed again after a choice.
        if (!wynik.empty() && fade2 == 0 && dFade2 == 0) break;
    }
    forgetInput();
    return wynik;
}

void TModeSelection::update() {
    frameInput();
    _updateState();
    _updateFade();
    _updateFade2();
    _updateAlpha();
    if (ekran) ekran->_updateFromOtherScreen();
    _updateGui();
}

void TModeSelection::_updateState() {
    // The buttons start to appear only once fade2 is exactly 1. Hiding runs the reverse: the
    // buttons go first, and the panel shrinks only after alpha has reached 0.
    if (state == "SHOW") {
        dFade2 = 1;
        if (fade2 == 1) dAlpha = 1;
    } else if (state == "HIDE") {
        dAlpha = 0;
        if (alpha == 0) dFade2 = 0;
    }
}

void TModeSelection::_updateFade2() { easeToward(fade2, dFade2, 0.05f); }

void TModeSelection::draw() {
    drawCallerAndCover(*this);
    _drawPanel();
    plat::resetDrawState();
    _drawGui();
    _drawMouse();
}

void TModeSelection::_drawPanel() {
    if (!img || fade2 <= 0) return;
    // Quarter-sine easing: fade2 0.5 gives b ≈ 0.71. The panel makes one full turn while growing
    // and lands at 360 degrees, upright, with full size and opacity.
    const float b = std::sin(static_cast<float>(M_PI) / 2.0f * fade2);
    plat::resetDrawState();
    plat::setRotation(360.0f * b);
    plat::setAlpha(b);
    plat::setScale(b, b);
    plat::drawImage(img, 512, 384);
    plat::resetDrawState();
}
