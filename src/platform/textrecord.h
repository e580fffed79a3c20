#pragma once
#include <string>
#include <vector>

// A record of the texts drawn in a frame, for the check that every text fits
// the widget or panel it is drawn in. Off unless a tool turns it on; widgets
// that hold a text in a box say so with a TTextBox around their drawing.
namespace plat {

struct TDrawnText {
    std::string text;
    float x = 0, y = 0, w = 0, h = 0;  // where it landed, logical units
    std::string box;                   // the box it must stay in ("" for none: the screen alone)
    float bx = 0, bw = 0;              // the box's left and width
    bool boxHeight = false;            // the box limits the height too
    float by = 0, bh = 0;
    bool missingGlyph = false;  // a letter the font cannot draw
};

void recordDrawnTexts(bool on);
bool recordingDrawnTexts();
// The texts drawn since the last shown frame (each outline copy once per spot).
const std::vector<TDrawnText>& drawnTexts();

// While one lives, the texts drawn belong to the box (x, y, w, h), in the
// coordinates of the drawing calls (the drawing origin is added); h <= 0
// limits only the width. Boxes nest: the innermost one counts. The box is
// named `kind` and `id` ("button" "OK"), put together only while recording.
class TTextBox {
public:
    TTextBox(const char* kind, const std::string& id, float x, float y, float w, float h = 0);
    ~TTextBox();
    TTextBox(const TTextBox&) = delete;
    TTextBox& operator=(const TTextBox&) = delete;

private:
    bool on_;
};

// For the drawing layer: notes a text drawn at (x, y, w, h) after the drawing
// state's origin and scale; and forgets the frame's texts when it is shown.
void noteDrawnText(const std::string& text, float x, float y, float w, float h, bool missingGlyph);
void newTextFrame();

}  // namespace plat
