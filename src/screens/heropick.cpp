/*
 * A modal screen drawn over the calling screen, where the player picks the hero and gets back 0
 * for the girl or 1 for the boy. alpha follows the target dAlpha. Choices are read only while both
 * are 1, a choice sets dAlpha to 0, and the loop returns once both reach 0. update keeps the
 * caller's scene moving underneath and sets overHero. Both the click test and the highlight in
 * _drawHeroes read overHero.
 */
#include "screens/heropick.h"

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "screens/modalframe.h"

THeroPick* heroPick = nullptr;

void THeroPick::setup() {
    back = loadImageChecked(dataRoot + "gfx/gui/heroPick/back.png");
    if (back) plat::midHandleImage(back);
    titleFont = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 32);
    PTxtFile t = loadLangText(dataRoot + "txt/heroPick.txt");
    txtTitle = textLine(t, 1);
    txtHer = textLine(t, 2);
    txtHim = textLine(t, 3);
    Gui = loadGui(dataRoot + "gfx/gui/heroPick/heroPick.gui");
}

// alpha 0 with target 1 starts a fade-in, and wyn starts at the girl.
void THeroPick::prepare(TEkran* caller) {
    ekran = caller;
    alpha = 0;
    dAlpha = 1;
    overHero = 0;
    wyn = 0;
    forgetInput();
}

int THeroPick::mainLoop(TEkran* caller) {
    TScreenScope scope("HEROPICK");
    prepare(caller);
    for (;;) {
        modalFrame(*this);
        // Once a choice has set the target to 0, no second choice can be read during the fade-out.
        if (alpha == 1 && dAlpha == 1) {
            const bool press = mouse && mouse->leftPressed;
            // The boy is tested first, so if both would fire in one frame the boy wins.
            if ((Gui && Gui->clickedItem("his")) || (overHero == 2 && press)) goHim();
            else if ((Gui && Gui->clickedItem("her")) || (overHero == 1 && press)) goHer();
        }
        if (alpha == 0 && dAlpha == 0) break;
    }
    forgetInput();
    return wyn;
}

void THeroPick::update() {
    frameInput();
    if (ekran) ekran->_updateFromOtherScreen();
    _updateAlpha();
    _updateGui();
    _updateFade();
    _updateOverText();
}

bool THeroPick::overName(const std::string& name, float x) const {
    if (!mouse || !titleFont) return false;
    const int w = plat::textWidth(titleFont, name), h = plat::textHeight(titleFont, name);
    // Example: a name 100 wide tested at x 345 gives a box from x 295, 150 wide, starting at y
    // 555. The halving is integer, so an odd width loses half a unit.
    return mouse->inRect(x - static_cast<float>(w / 2), 555, static_cast<float>(w + 50), static_cast<float>(h + 50));
}

void THeroPick::_updateOverText() {
    overHero = 0;
    // The boy's test runs second, so where both areas meet, overHero ends as 2.
    if (overName(txtHer, 345) || (Gui && Gui->overItem("her"))) overHero = 1;
    if (overName(txtHim, 655) || (Gui && Gui->overItem("his"))) overHero = 2;
    // The hero under the pointer steps forward.
    const char* lit = overHero == 1 ? "her" : overHero == 2 ? "his" : nullptr;
    // Only the lit button's scale is set here. Nothing in this method puts the other button back.
    if (lit && Gui)
        if (auto b = Gui->getItemAs<TButton>(lit)) b->_buttonScale = 1.1f;
}

void THeroPick::draw() {
    drawCallerAndCover(*this);
    _drawPanel();
    _drawGui();
    _drawHeroes();
    _drawMouse();
}

void THeroPick::_drawPanel() {
    plat::resetDrawState();
    plat::setAlpha(alpha);
    if (back) plat::drawImage(back, 512, 384);
    plat::resetDrawState();
}

void THeroPick::_drawHeroes() {
    if (!titleFont) return;
    plat::resetDrawState();
    auto centred = [&](const std::string& s, float x, float y) {
        // The width is halved in integers, so a text 101 wide starts 50 units left of x.
        plat::drawText(titleFont, s, x - static_cast<float>(plat::textWidth(titleFont, s) / 2), y);
    };
    plat::setColor(246, 225, 141);
    plat::setAlpha(alpha);
    centred(txtTitle, 512, 150);
    centred(txtHer, 370, 570);
    centred(txtHim, 680, 570);
    // A second white pass in light blend, at a quarter of the panel's opacity, brightens the name
    // under the pointer.
    if (overHero) {
        plat::setBlend(plat::BLEND_LIGHT);
        plat::setColor(255, 255, 255);
        plat::setAlpha(0.25f * alpha);
        if (overHero == 1) centred(txtHer, 370, 570);
        else centred(txtHim, 680, 570);
    }
    plat::resetDrawState();
}

// Only the answer and the fade target change here. mainLoop returns the answer once the fade-out
// ends.
void THeroPick::goHer() {
    wyn = 0;
    dAlpha = 0;
}

void THeroPick::goHim() {
    wyn = 1;
    dAlpha = 0;
}
