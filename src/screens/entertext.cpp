/*
 * A modal text entry drawn over the screen that called it. mainloop runs modalFrame until the
 * entry has faded out, and takes clicks or typed characters only while fully faded in. The result
 * is letters and digits only, at most kMaxLength long. Cancel returns "//", which typing can never
 * produce. prepare resets the state and lays out OK alone in the middle when cancel is hidden.
 */
#include "screens/entertext.h"

#include "app/display.h"
#include "app/globals.h"
#include "datafiles/fontcache.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "screens/modalframe.h"

TEnterText* enterText = nullptr;

namespace {
// The cursor switches on or off every 500 ms.
constexpr int kBlinkMs = 500;
}

// Only ASCII digits and letters pass; anything else is ignored, so "/" can never be typed.
bool TEnterText::charOk(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

void TEnterText::setup() {
    font = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 32);
    Gui = loadGui(dataRoot + "gfx/gui/enterText/enterText.gui");
    if (PGuiObject ok = Gui ? Gui->getItem("ok") : nullptr) {
        // OK's place from the GUI file, so prepare can put it back when cancel is shown again.
        okX = ok->dim.x;
        okY = ok->dim.y;
    }
}

void TEnterText::prepare(TEkran* caller, const std::string& start, const std::string& title, int hideCancel) {
    ekran = caller;
    if (Gui)
        if (auto t = Gui->getItemAs<TText>("text")) t->_txt = title;
    // A starting text keeps only what could have been typed.
    entry.clear();
    for (char c : start)
        if (charOk(static_cast<unsigned char>(c)) && static_cast<int>(entry.size()) < kMaxLength) entry += c;
    alpha = 0;
    dAlpha = 1;
    fade = dFade = 0;
    forgetInput();
    if (Gui) {
        // Cancel gets state (0, 0) when hidden and (1, 1) otherwise.
        if (PGuiObject c = Gui->getItem("cancel")) c->setState(hideCancel ? 0 : 1, hideCancel ? 0 : 1);
        // Alone, "OK" stands in the middle of the panel.
        if (PGuiObject ok = Gui->getItem("ok")) {
            // 512 is the middle of the 1024-wide area.
            ok->setPosition(hideCancel ? 512.0f : okX, okY);
            ok->countDims();
        }
    }
    _exit = 0;
    switchOn = 1;
    // The first switch of the cursor comes 500 ms from now.
    time = plat::millisecs() + kBlinkMs;
    _updateEntry();
}

std::string TEnterText::mainloop(TEkran* caller, const std::string& start, const std::string& title, int hideCancel) {
    TScreenScope scope("ENTERTEXT");
    prepare(caller, start, title, hideCancel);
    for (;;) {
        modalFrame(*this);
        // Input is taken only once the entry is fully in and not already fading out.
        if (alpha == 1 && dAlpha == 1) {
            if (Gui && (Gui->clickedItem("ok") || Gui->clickedItem("okPanel"))) goOk();
            else if (Gui && Gui->clickedItem("cancel")) goCancel();
            else typed(plat::getChar());
        }
        if (alpha == 0 && dAlpha == 0) break;
    }
    // The key that closed the entry must not reach the screen below.
    forgetInput();
    return entry;
}

void TEnterText::typed(int code) {
    // 13 is Enter, 27 Escape and 8 Backspace; other codes must pass charOk and the length limit.
    if (code == 13) goOk();
    else if (code == 27) goCancel();
    else if (code == 8) {
        if (!entry.empty()) entry.pop_back();
    } else if (charOk(code) && static_cast<int>(entry.size()) < kMaxLength) {
        entry += static_cast<char>(code);
    }
}

void TEnterText::update() {
    frameInput();
    if (ekran) ekran->_updateFromOtherScreen();
    _updateAlpha();
    _updateGui();
    _updateEntry();
    _updateFade();
}

void TEnterText::_updateEntry() {
    if (plat::millisecs() >= time) {
        switchOn = !switchOn;
        time = plat::millisecs() + kBlinkMs;
    }
    if (!Gui) return;
    // OK and its panel get state 0 while the entry is empty, matching goOk, which refuses an empty
    // entry.
    const int on = entry.empty() ? 0 : 1;
    for (const char* name : {"ok", "okPanel"})
        if (PGuiObject w = Gui->getItem(name)) w->setState(on, on);
}

void TEnterText::draw() {
    drawCallerAndCover(*this);
    _drawGui();
    _drawEntry();
    _drawMouse();
}

void TEnterText::_drawEntry() {
    if (!font) return;
    plat::resetDrawState();
    const int half = plat::textWidth(font, entry) / 2;
    const float y = 325.0f + static_cast<float>(addY);
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.4f * alpha);
    // A shadow copy is drawn one unit right and down at 40% of the alpha.
    plat::drawText(font, entry, static_cast<float>(513 - half), y + 1);
    plat::setColor(247, 222, 113);
    plat::setAlpha(alpha);
    plat::drawText(font, entry, static_cast<float>(512 - half), y);
    if (switchOn) {
        // The cursor is as wide and high as the letter "A".
        plat::drawRect(static_cast<float>(512 + half), y, static_cast<float>(plat::textWidth(font, "A")),
                       static_cast<float>(plat::textHeight(font, "A")));
    }
    plat::resetDrawState();
}

void TEnterText::goOk() {
    // An empty entry makes OK do nothing.
    if (!entry.empty()) dAlpha = 0;
}

void TEnterText::goCancel() {
    // "//" tells the caller the entry was cancelled: charOk rejects "/", so no typed entry equals
    // it.
    entry = "//";
    dAlpha = 0;
}
