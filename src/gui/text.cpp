/*
 * A word-wrapped static text widget. createFromList reads its entries and newText builds it. draw
 * lays the text out through drawWrappedText, with an optional shadow one pixel off, and stores the
 * height that results. odczytajTekst resolves "[path|line]" references into a line of a language
 * text file.
 */
#include "gui/text.h"


#include "datafiles/txtfile.h"
#include "gui/gui.h"
#include "gui/rgmfont.h"
#include "gui/textlayout.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/textrecord.h"
#include "util/strings.h"

namespace {
// Unknown names give the fallback; alignName maps the codes back and shows any unknown code as
// LEFT.
int alignCode(const std::string& name, int fallback) {
    std::string u = upper(name);
    if (u == "LEFT") return 1;
    if (u == "RIGHT") return 0;
    if (u == "CENTER") return 2;
    if (u == "JUSTIFY") return 3;
    return fallback;
}
}  // namespace

std::string TText::alignName() const {
    switch (_align) {
    case 0: return "RIGHT";
    case 2: return "CENTER";
    case 3: return "JUSTIFY";
    default: return "LEFT";
    }
}

// An unknown name keeps the current alignment.
void TText::setAlign(const std::string& name) { _align = alignCode(name, _align); }

void TText::draw(float offX, float offY) {
    // The colour is set even when nothing is drawn; at zero alpha dim.h keeps its last value.
    setDrawColor(rgb);
    if (_alpha == 0) return;
    plat::setAlpha(_alpha);
    plat::setScale(_scale, _scale);
    plat::setBlend(plat::BLEND_ALPHA);
    const int x = static_cast<int>(dim.x + offX), y = static_cast<int>(dim.y + offY), w = static_cast<int>(dim.w);
    // Lines wrap at the width; a word longer than it is what would spill out.
    plat::TTextBox box("text", _id, static_cast<float>(x), static_cast<float>(y), w * _scale);
    // The shadow needs both the flag and a colour. It is drawn one pixel right and down before the
    // text, and the text colour is then restored.
    if (_shadow && shRGB) {
        plat::setColor(shRGB->r, shRGB->g, shRGB->b);
        drawWrappedText(_txt, x + 1, y + 1, w, alignName(), _adh, _font, _adW);
        setDrawColor(rgb);
    }
    // Centred text sits one pixel lower; the height the layout returns becomes dim.h.
    dim.h = static_cast<float>(drawWrappedText(_txt, x, y + (_align == 2 ? 1 : 0), w, alignName(), _adh, _font, _adW));
    plat::setScale(1, 1);
    plat::setAlpha(1);
}

// Lays the text out at the widget's own position without any draw offset.
int TText::countH() {
    plat::setScale(_scale, _scale);
    int h = drawWrappedText(_txt, static_cast<int>(dim.x), static_cast<int>(dim.y), static_cast<int>(dim.w),
                            alignName(), _adh, _font, _adW);
    plat::setScale(1, 1);
    return h;
}

std::string TText::odczytajTekst(const std::string& reference) {
    if (reference.size() < 2) return reference;
    std::string inner = reference.substr(1, reference.size() - 2);
    size_t bar = inner.find('|');
    std::string path = trim(inner.substr(0, bar));
    int line = bar == std::string::npos ? 0 : static_cast<int>(toInt(inner.substr(bar + 1)));
    // A path missing from the working folder is tried one folder up.
    if (!plat::fileExists(path)) path = "../" + path;
    if (!guiRegularFile(langPath(path))) return kBeyondText;
    return textLine(loadLangText(path), line);
}

PText TText::createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries, TGui* gui) {
    // The huge default width means no wrapping unless POSITION supplies a width.
    float x = 0, y = 0, width = 10000000;
    TOptRGB colour = TRGB{}, shadow;
    std::string txt, align;
    plat::PFont font;
    int visible = 1, active = 1;
    for (const auto& e : entries) {
        std::string key = upper(e._typ);
        const std::string& v = e._value;
        if (key == "POSITION") {
            guiPosition(v, x, y, &width);
        } else if (key == "RGB") {
            colour = guiColour(v);
        } else if (key == "TXT") {
            // A GUI resolves the value itself. Without one, only a bracketed value is read as a
            // reference, and anything else is used as written.
            txt = gui ? gui->textValue(v) : (v.size() > 1 && v.front() == '[' && v.back() == ']' ? odczytajTekst(v) : v);
        } else if (key == "FONT") {
            font = TRGMFont::fontByName(v, gui);
        } else if (key == "VISIBLE") {
            visible = guiBool(v);
        } else if (key == "ACTIVE") {
            active = guiBool(v);
        } else if (key == "SHADOW") {
            shadow = guiColour(v);
        } else if (key == "ALIGN") {
            align = upper(v);
        }
    }
    // An empty or unknown ALIGN becomes left through alignCode's fallback of 1. The shadow is on
    // only if SHADOW was given.
    PText t = newText(name, txt, x, y, width, font, align, visible, active);
    t->rgb = colour;
    t->shRGB = shadow;
    t->_shadow = shadow ? 1 : 0;
    return t;
}

PText newText(const std::string& name, const std::string& text, float x, float y, float width,
              const plat::PFont& font, const std::string& alignment, int visible, int active) {
    auto t = std::make_shared<TText>();
    t->_id = name;
    t->_txt = text;
    // The height stays 0 until the text is first drawn.
    t->dim = newDim(x, y, width, 0);
    t->_font = font;
    t->_align = alignCode(alignment, 1);
    t->_v = visible;
    t->_a = active;
    t->_class = kGuiText;
    return t;
}
