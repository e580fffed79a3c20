/*
 * While recording is on, collects each text that the drawing layer reports, stamped with the
 * innermost TTextBox alive at that moment. Boxes form a stack: a TTextBox's constructor pushes one
 * and its destructor pops it. newTextFrame empties the frame's list, and recordDrawnTexts also
 * empties it when turned on or off.
 */
#include "platform/textrecord.h"

#include <cmath>

#include "platform/graphics.h"

namespace plat {
namespace {
bool recording = false;
std::vector<TDrawnText> frameTexts;
struct TBox {
    std::string name;
    float x, y, w, h;
};
std::vector<TBox> boxes;
}  // namespace

void recordDrawnTexts(bool on) {
    recording = on;
    frameTexts.clear();
}

bool recordingDrawnTexts() { return recording; }

const std::vector<TDrawnText>& drawnTexts() { return frameTexts; }

// on_ keeps whether this box was pushed, so turning recording on or off while it lives never pops
// a box it did not push.
TTextBox::TTextBox(const char* kind, const std::string& id, float x, float y, float w, float h) : on_(recording) {
    if (!on_) return;
    float ox, oy;
    getOrigin(ox, oy);
    // The name is the kind alone for an empty id, else "kind id", e.g. "button OK"; the origin
    // makes the box comparable with the noted texts.
    boxes.push_back({id.empty() ? std::string(kind) : kind + (" " + id), x + ox, y + oy, w, h});
}

TTextBox::~TTextBox() {
    if (on_ && !boxes.empty()) boxes.pop_back();
}

void noteDrawnText(const std::string& text, float x, float y, float w, float h, bool missingGlyph) {
    if (!recording) return;
    // Outlines and shadows draw a text again a pixel or two off: one record.
    for (const auto& t : frameTexts)
        if (t.text == text && std::fabs(t.x - x) <= 2 && std::fabs(t.y - y) <= 2 && std::fabs(t.w - w) <= 0.5f) return;
    TDrawnText t;
    t.text = text;
    t.x = x;
    t.y = y;
    t.w = w;
    t.h = h;
    t.missingGlyph = missingGlyph;
    if (!boxes.empty()) {
        const TBox& b = boxes.back();
        t.box = b.name;
        t.bx = b.x;
        t.bw = b.w;
        // A height of 0 or less means the box limits only the width.
        t.boxHeight = b.h > 0;
        t.by = b.y;
        t.bh = b.h;
    }
    frameTexts.push_back(std::move(t));
}

void newTextFrame() {
    if (recording) frameTexts.clear();
}

}  // namespace plat
