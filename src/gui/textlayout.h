#pragma once
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "platform/font.h"

// Text drawn for widgets and screens with the current font, colour, alpha and
// scale (or the font passed). Alignment is "LEFT", "RIGHT", "CENTER" or
// "JUSTIFY" (any other text is "LEFT").

// Word-wrapped text in a box `width` wide; lines are `gap` + the height of
// "A" apart. Returns the height of the laid-out text. `reserved` is unused.
int drawWrappedText(const std::string& text, int x, int y, int width, const std::string& alignment, float reserved,
                    const plat::PFont& font, float gap);
// The same layout; left and centred lines get a black outline and white text,
// right-aligned and justified lines are drawn once in the current colour.
int drawWrappedTextOutlined(const std::string& text, int x, int y, int width, const std::string& alignment,
                            float reserved, const plat::PFont& font, float gap);
// One line with an outline at the four diagonal neighbours (black and white
// when a colour is none); x is the left, right or centre of the line.
void drawOutlinedText(const std::string& text, int x, int y, const TOptRGB& outline, const TOptRGB& colour,
                      const std::string& alignment);
// The visible end of a text too wide for its box: ".." and the longest tail
// that fits in `maxWidth`. Returns what was drawn.
std::string drawTextTail(const std::string& text, int x, int y, int maxWidth);

// The layout alone, for tests and measuring: each line with its x, y and
// words (one entry per word when justified).
struct TLaidWord {
    std::string text;
    int x, y;
};
struct TTextLayout {
    std::vector<TLaidWord> pieces;
    int height = 0;
    int lines = 0;
};
TTextLayout layoutWrappedText(const std::string& text, int x, int y, int width, const std::string& alignment,
                              const plat::PFont& font, float gap);
