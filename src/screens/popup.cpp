/*
 * Runs the yes/no question and the one-button notice as modal loops over a caller screen. setup
 * records the "yes" button's place and caption from the GUI. Each prepare sets the question and
 * shows or hides "no"; for a notice it moves "yes" to the centre with the OK caption. mainLoop
 * fades the panel in and takes one answer from buttons or keys. It returns the answer once the
 * panel has faded out again.
 */
#include "screens/popup.h"

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text.h"
#include "platform/input.h"
#include "screens/modalframe.h"

TPopUp* popUp = nullptr;

int askYesNo(const std::string& question, TEkran* screen) {
    // Without the popup screen the answer is 0, the same as "no".
    if (!popUp) return 0;
    // Every question asked this way uses the first panel.
    popUp->img = popUp->img1;
    return popUp->mainLoop(question, screen, 1);
}

void TPopUp::setup() {
    img1 = loadImageChecked(dataRoot + "gfx/gui/popup/panel.png");
    img2 = loadImageChecked(dataRoot + "gfx/gui/popup/panel2.png");
    for (const auto& i : {img1, img2})
        if (i) plat::midHandleImage(i);
    img = img1;
    _font = loadFontCached(dataRoot + "gfx/fonts/Bookman.ttf", 18);
    Gui = loadGui(dataRoot + "gfx/gui/popUp/popUp.gui");
    txtOk = textLine(loadLangText(dataRoot + "txt/popup.txt"), 4);
    // The GUI's own place and caption are kept, so a notice can move and rename the button and the
    // next question can put them back.
    if (auto yes = Gui->getItemAs<TButton>("yes")) {
        yesX = yes->dim.x;
        yesY = yes->dim.y;
        yesCaption = yes->_txt;
    }
}

void TPopUp::prepare(const std::string& question, TEkran* screen, int withNo) {
    txt = question;
    ekran = screen;
    if (!img) img = img1;
    dFade = 0.5f;
    alpha = 0;
    dAlpha = 1;
    if (Gui) {
        if (PGuiObject no = Gui->getItem("no")) no->setState(withNo, withNo);
        // A notice has one button, in the middle, that says "OK".
        if (auto yes = Gui->getItemAs<TButton>("yes")) {
            // The notice layout is used only when the OK text is usable; an empty text or
            // kBeyondText leaves the GUI's own place and caption.
            const bool notice = withNo == 0 && !txtOk.empty() && txtOk != kBeyondText;
            yes->setPosition(notice ? 512 : yesX, yesY);
            yes->_txt = notice ? txtOk : yesCaption;
            yes->countDims();
        }
        if (auto t1 = Gui->getItemAs<TText>("t1")) {
            t1->_txt = question;
            // Centred on the panel: laid out once, unseen, for its height.
            plat::setAlpha(0);
            // The text is centred on 384 and raised 45: a text 100 high gets its top at 384 - 50 -
            // 45 = 289.
            t1->dim.y = 384.0f - static_cast<float>(t1->countH()) / 2.0f - 45.0f;
            plat::setAlpha(1);
        }
    }
    forgetInput();
    wynik = 0;
}

int TPopUp::mainLoop(const std::string& question, TEkran* screen, int withNo) {
    TScreenScope scope("POPUP");
    prepare(question, screen, withNo);
    for (;;) {
        modalFrame(*this);
        if (dAlpha == 1) {
            // Enter answers yes. "no" is only looked at when yes was not given, so one frame never
            // yields both.
            const bool yes = (Gui && Gui->clickedItem("yes")) || plat::keyHit(plat::key::RETURN) ||
                             plat::keyHit(plat::key::KP_ENTER);
            const bool no = !yes && ((Gui && Gui->clickedItem("no")) || plat::keyHit(plat::key::ESCAPE));
            if (yes || no) {
                wynik = yes ? 1 : 0;
                // Both targets drop to 0, so the cover lifts and the panel fades, and no further
                // answer is taken. The loop below waits until alpha has actually reached 0.
                dFade = 0;
                dAlpha = 0;
            }
        }
        if (alpha == 0 && dAlpha == 0) break;
    }
    forgetInput();
    return wynik;
}

void TPopUp::update() {
    frameInput();
    if (ekran) ekran->_updateFromOtherScreen();
    _updateGui();
    _updateFade();
    _updateAlpha();
}

void TPopUp::draw() {
    drawCallerAndCover(*this);
    plat::setAlpha(alpha);
    if (img) plat::drawImage(img, 512, 384);
    plat::resetDrawState();
    _drawGui();
    _drawMouse();
}
