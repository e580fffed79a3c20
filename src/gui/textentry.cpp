/*
 * A one-line text entry widget. updateMe takes at most one character per update from plat::getChar
 * and toggles the caret's blink. draw shows the text, or only its tail when it is too wide for the
 * box, with the caret after it. createFromList reads the entries, and newTextEntry sizes the box
 * and caret from the letter A.
 */
#include "gui/textentry.h"

#include <algorithm>

#include "gui/gui.h"
#include "gui/rgmfont.h"
#include "gui/textlayout.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "util/strings.h"

const int kMaxEntryChars = 1000;

// Rejects C0 controls, DEL, C1 controls, surrogate halves and anything above the Unicode range.
bool isPrintableChar(int c) {
    if (c < 32 || c == 127) return false;
    if (c >= 0x80 && c < 0xa0) return false;       // C1 controls
    if (c >= 0xd800 && c <= 0xdfff) return false;  // lone surrogates
    return c <= 0x10ffff;
}

// 0 means no character was typed and 8 deletes the last code point. 13 sets _clicked, and the
// limit counts code points, not bytes.
void TTextEntry::takeChar(int c) {
    if (c == 0) return;
    if (c == 8) {
        if (!_txt.empty()) _txt = utf8Sub(_txt, 0, utf8Length(_txt) - 1);
    } else if (c == 13) {
        _clicked = 1;
    } else if (isPrintableChar(c) && static_cast<int>(utf8Length(_txt)) < _maxZnakow) {
        utf8Append(_txt, static_cast<unsigned>(c));
    }
}

void TTextEntry::updateMe(float, float) {
    takeChar(plat::getChar());
    int64_t now = plat::millisecs();
    // The caret flips on or off once every _interwal milliseconds.
    if (now > _czas) {
        _czas = now + _interwal;
        _trigger = _trigger ? 0 : 1;
    }
}

void TTextEntry::draw(float offX, float offY) {
    // Without its own font the entry uses the current font at draw time.
    plat::PFont f = _font ? _font : plat::currentFont();
    plat::setFont(f);
    plat::setScale(_scale, _scale);
    plat::setAlpha(_alpha);
    plat::setBlend(plat::BLEND_ALPHA);
    setDrawColor(rgb);
    const int x = static_cast<int>(dim.x + offX), y = static_cast<int>(dim.y + offY);
    std::string shown = _txt;
    // Text as wide as the box or wider shows only the tail that fits. The caret then follows the
    // shown part, 2 pixels after its width.
    if (plat::textWidth(f, _txt) >= dim.w) shown = drawTextTail(_txt, x, y, static_cast<int>(dim.w));
    else plat::drawText(f, _txt, static_cast<float>(x), static_cast<float>(y));
    // The caret is drawn only in its on phase and only while the entry is active.
    if (_trigger && _a) {
        plat::setHandle(0, 0);
        plat::drawRect(static_cast<float>(x + plat::textWidth(f, shown) + 2), static_cast<float>(y), _curWidth,
                       _curHeight);
    }
    plat::setScale(1, 1);
    plat::setAlpha(1);
}

PTextEntry TTextEntry::createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries, TGui* gui) {
    // Defaults are a 300-pixel box and 25 characters.
    float x = 0, y = 0, width = 300;
    int most = 25, visible = 1, active = 1;
    TOptRGB colour = TRGB{};
    plat::PFont font;
    for (const auto& e : entries) {
        std::string key = upper(e._typ);
        const std::string& v = e._value;
        if (key == "POSITION") {
            guiPosition(v, x, y, &width);
        } else if (key == "WIDTH") {
            // The limit is kept within reason: the tail of an overlong entry is
            // measured every frame.
            most = static_cast<int>(std::clamp<long long>(toInt(v), 0, kMaxEntryChars));
        } else if (key == "RGB") {
            colour = guiColour(v);
        } else if (key == "FONT") {
            font = TRGMFont::fontByName(v, gui);
        } else if (key == "VISIBLE") {
            visible = guiBool(v);
        } else if (key == "ACTIVE") {
            active = guiBool(v);
        }
    }
    return newTextEntry(name, font, x, y, width, most, colour, visible, active);
}

PTextEntry newTextEntry(const std::string& name, const plat::PFont& font, float x, float y, float width,
                        int maxChars, const TOptRGB& colour, int visible, int active) {
    auto t = std::make_shared<TTextEntry>();
    // The fallback font is used only for measuring; _font stays null, so draw picks up the font
    // current at that time.
    plat::PFont f = font ? font : plat::currentFont();
    t->_id = name;
    t->_font = font;
    t->dim = newDimXY(x, y);
    t->dim.h = static_cast<float>(plat::textHeight(f, "A"));
    t->dim.w = width;
    t->_curWidth = static_cast<float>(plat::textWidth(f, "A"));
    t->_curHeight = static_cast<float>(plat::textHeight(f, "A"));
    // The caret starts shown, and its first flip comes one interval later.
    t->_trigger = 1;
    t->_czas = plat::millisecs() + t->_interwal;
    t->_maxZnakow = maxChars;
    t->rgb = colour;
    t->_v = visible;
    t->_a = active;
    t->_class = kGuiTextEntry;
    return t;
}
