/*
 * Runs the resume-or-new dialog as a modal loop over the caller: the dark cover moves to half and
 * the buttons fade in. Each go method sets the answer and sends both fades to zero, and the loop
 * returns once the buttons have faded out. Starting anew first asks through askYesNo, which runs
 * its own loop over this screen.
 */
#include "screens/questcontinue.h"

#include "app/display.h"
#include "app/globals.h"
#include "datafiles/txtfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "screens/popup.h"
#include "screens/modalframe.h"

TQuestContinue* questContinue = nullptr;

void TQuestContinue::setup() {
    txtAreYouSure = textLine(loadLangText(dataRoot + "txt/resume.txt"), 4);
    Gui = loadGui(dataRoot + "gfx/gui/resume/resume_quest.gui");
}

void TQuestContinue::prepare(TEkran* caller) {
    ekran = caller;
    wynik = "";
    _exit = 0;
    alpha = 0;
    dAlpha = 1;
    dFade = 0.5f;
    forgetInput();
}

std::string TQuestContinue::mainLoop(TEkran* caller) {
    TScreenScope scope("QUESTCONTINUE");
    prepare(caller);
    for (;;) {
        modalFrame(*this);
        // Choices count only while the buttons' target is visible; once a go method has lowered
        // it, further clicks or Escape are ignored.
        if (dAlpha == 1) {
            if (Gui && Gui->clickedItem("resume")) goResume();
            else if (Gui && Gui->clickedItem("new")) goStartNew();
            else if ((Gui && Gui->clickedItem("exit")) || plat::keyHit(plat::key::ESCAPE)) goExit();
        }
        if ((alpha == 0 && dAlpha == 0) || _exit) break;
    }
    forgetInput();
    return wynik;
}

void TQuestContinue::update() {
    frameInput();
    _updateFade();
    _updateAlpha();
    if (ekran) ekran->_updateFromOtherScreen();
    _updateGui();
}

void TQuestContinue::draw() {
    drawCallerAndCover(*this);
    _drawGui();
    _drawMouse();
}

void TQuestContinue::goResume() {
    dAlpha = 0;
    dFade = 0;
    wynik = "RESUME";
}

void TQuestContinue::goStartNew() {
    // A new quest replaces the saved one: only after a "yes".
    if (askYesNo(txtAreYouSure, this) != 1) return;
    // This point is reached only after a yes. A no returns above and leaves the dialog open with
    // its targets unchanged.
    dAlpha = 0;
    dFade = 0;
    wynik = "NEW";
}

void TQuestContinue::goExit() {
    dAlpha = 0;
    dFade = 0;
    // Going back answers with the empty string, the same value prepare starts from.
    wynik = "";
}
