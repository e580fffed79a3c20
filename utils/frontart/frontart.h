// The art of the front screens: the options panel and its controls, the
// credits background, the more-games screen with its game cards, and the
// studio's partner card. Written as SVG on top of the board art's helpers, in
// the same look: flat shapes lit from the top-left, outlines in a darker shade
// of the fill, small white highlights, soft shadows.
#pragma once

#include <string>
#include <vector>

#include "../boardart/look.h"
#include "../boardart/scene.h"
#include "../boardart/svg.h"

namespace frontart {

using namespace boardart;

// The game's two fonts, as the system knows them.
extern const char* const kTitleFont;  // the decorative one (the game's Magic.ttf)
extern const char* const kBodyFont;   // the rounded one (the game's Bookman.ttf)

// Text made safe to stand inside an SVG element.
std::string escaped(const std::string& t);
// A line of text centred on (x, baseline y) unless `anchor` says "start" or
// "end"; with `outline` > 0 an outline of that width in `outlineColor` lies under it.
void text(TSvg& s, double x, double y, double size, const char* family, const std::string& txt, const TColor& fill,
          const std::string& anchor = "middle", double outline = 0, const TColor& outlineColor = {},
          const std::string& weight = "normal");
// A rounded rectangle element.
std::string roundRect(double x, double y, double w, double h, double r, const std::string& fill,
                      const std::string& extra = "");
// A soft shadow under a rounded shape.
void softShadow(TSvg& s, double x, double y, double w, double h, double r, double opacity = 0.32, double sd = 3);
// Four-pointed sparkle and a five-pointed star.
void sparkle(TSvg& s, double cx, double cy, double r, const TColor& c, double opacity = 1);
void star(TSvg& s, double cx, double cy, double r, const TColor& c, double outline = 2);
// A crescent moon lit from the left, with its glow.
void moon(TSvg& s, double cx, double cy, double r);

// The inside of an SVG document (its defs and shapes, without the outer
// element), every id in it given `prefix` so that it can be set into another.
std::string innerSvg(const std::string& svgText, const std::string& prefix);

// Button states, one cell each in a strip: normal, hover, pressed, inactive.
enum TState { kNormal, kHover, kPressed, kInactive };
// A round button in a cell of `cell` px: a lit disc of `base` with a glyph
// path drawn in a 100 x 100 box.
void roundButton(TSvg& s, double ox, double cell, const TColor& base, const std::string& glyph, const TColor& glyphColor,
                 TState st);
// A strip of the four states of a round button.
TArtFile roundButtonStrip(const std::string& path, int cell, const TColor& base, const std::string& glyph,
                          const TColor& glyphColor);

// Families: each returns its files (paths relative to the game folder).
// The options art embeds the game's own cursor pictures from `cursorDir`
// (the UI kit's SVG sources), so the previews are the cursors themselves.
std::vector<TArtFile> optionsArt(const std::string& cursorDir);
std::vector<TArtFile> creditsArt();
std::vector<TArtFile> moreArt();
std::vector<TArtFile> cardArt();
std::vector<TArtFile> brandingArt();
// The Polish game cards and partner card, under the pl folders beside the shared ones.
std::vector<TArtFile> polishCardArt();
std::vector<TArtFile> polishArt();

}  // namespace frontart
