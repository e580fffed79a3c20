#pragma once
#include <memory>
#include <string>

// TrueType fonts rendered at a pixel size. Text is drawn with the current
// drawing state (colour, alpha, blend, scale, rotation, handle); rendered
// strings are cached as textures, so steady text costs no re-rendering.
namespace plat {

struct TFontRef;

class TFont {
public:
    std::string path;
    int size = 0;
    int outline = 0;  // outline thickness in pixels; 0 for plain glyphs
    std::shared_ptr<TFontRef> ref;
    int height() const;    // line height in pixels
    int ascent() const;
};
using PFont = std::shared_ptr<TFont>;

// Loads a font at a pixel size (smoothed); with `outline` > 0 the glyphs are
// the outline strokes of that thickness. Returns null when the file cannot be read.
PFont loadFont(const std::string& path, int size, int outline = 0);
bool fontHasGlyph(const PFont& font, unsigned codepoint);

void setFont(const PFont& font);
PFont currentFont();
// Width and height of a text in the current (or given) font at scale 1.
int textWidth(const std::string& text);
int textHeight(const std::string& text);
int textWidth(const PFont& font, const std::string& text);
int textHeight(const PFont& font, const std::string& text);
// Draws text with its top-left corner (minus the drawing handle) at (x, y).
void drawText(const std::string& text, float x, float y);
void drawText(const PFont& font, const std::string& text, float x, float y);

// Cached text textures (for benchmarks and tests).
int textCacheSize();
void clearTextCache();

}  // namespace plat
