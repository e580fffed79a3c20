/*
 * Shows the lose panel in a loop of its own over the game screen, which keeps updating through
 * _updateFromOtherScreen and draws beneath the fade and the panel. setup loads the text, GUI,
 * panel and font, and must run before mainLoop. prepare sets the panel to fade in. A button or key
 * fixes the answer and sets both targets to 0. The loop ends once the panel's alpha is back at 0
 * and returns that answer.
 */
#include "game/losescreen.h"

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "game/maingame.h"
#include "game/particles.h"
#include "gui/gui.h"
#include "gui/textlayout.h"
#include "platform/input.h"
#include "platform/textrecord.h"
#include "screens/modalframe.h"

TLoseScreen* loseScreen = nullptr;

void TLoseScreen::setup() {
    txtInfo = textLine(loadLangText(dataRoot + "txt/loseScreen.txt"), 1);
    Gui = loadGui(dataRoot + "gfx/gui/loseScreen/loseScreen.gui");
    img = loadImageChecked(dataRoot + "gfx/gui/loseScreen/panel.png");
    if (img) plat::midHandleImage(img);
    font = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 36);
}

void TLoseScreen::prepare() {
    toExit = 0;
    alpha = 0;
    // alpha starts at 0 with target 1, so the exit test cannot end the first frame.
    dAlpha = 1;
    dFade = 0.5f;
    wynik.clear();
    frames = 0;
    forgetInput();
}

std::string TLoseScreen::mainLoop() {
    TScreenScope scope("LOSESCREEN");
    ekran = mainGame;
    prepare();
    while (!toExit) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        controls();
        ++frames;
        if (dAlpha == 0 && alpha == 0) toExit = 1;
    }
    forgetInput();
    return wynik;
}

void TLoseScreen::controls() {
    // Only the first answer counts; later clicks and keys are ignored while the panel fades out.
    if (!wynik.empty()) return;
    if (Gui && Gui->clickedItem("RESTART")) goRESTART();
    else if (Gui && Gui->clickedItem("MAINMENU")) goMAIN_MENU();
    // Without its buttons the panel would never close: Return restarts,
    // Escape leaves to the menu.
    else if (plat::keyHit(plat::key::RETURN)) goRESTART();
    else if (plat::keyHit(plat::key::ESCAPE)) goMAIN_MENU();
}

void TLoseScreen::update() {
    frameInput();
    _updateBack();
    _updateAlpha();
    _updateFade();
    _updateGui();
}

void TLoseScreen::_updateBack() {
    if (mainGame) mainGame->_updateFromOtherScreen();
}

void TLoseScreen::draw() {
    _drawBack();
    _drawGui();
    drawParticles(&allParticles);
    _drawMouse();
}

void TLoseScreen::_drawBack() {
    if (mainGame) mainGame->draw();
    plat::resetDrawState();
    _drawFade();
    plat::resetDrawState();
    plat::setAlpha(alpha);
    if (img) plat::drawImage(img, 512, 370);
    plat::setColor(247, 222, 113);
    plat::TTextBox box("the lose panel", "", 360, 250, 305);
    drawWrappedText(txtInfo, 360, 250, 305, "CENTER", 0, font, 1);
    plat::resetDrawState();
}

void TLoseScreen::goRESTART() {
    wynik = "RESTART";
    dAlpha = 0;
    dFade = 0;
}

void TLoseScreen::goMAIN_MENU() {
    wynik = "MAIN-MENU";
    dAlpha = 0;
    dFade = 0;
}
