// Helpers every family of the menu art shares (and the story art with them).
#include <string>

#include "menuart.h"

namespace menuart {

// These family names go into font-family exactly as written, so whatever renders the pictures
// needs fonts installed under these names.
const char* const kScriptFont = "Kaushan Script";
const char* const kRoundFont = "Comfortaa";

// Only the text body is escaped, with & to &amp;, < to &lt; and ' to &#39;. The font name and
// attrs are written as they are, so callers pass them ready for markup. The attrs come after
// text-anchor, separated by one space.
std::string textEl(double x, double y, double size, const std::string& font, const std::string& text,
                   const std::string& attrs, const std::string& anchor) {
    std::string t;
    for (char c : text) {
        if (c == '&') t += "&amp;";
        else if (c == '<') t += "&lt;";
        else if (c == '\'') t += "&#39;";
        else t += c;
    }
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"" + font + "\" font-size=\"" + num(size) +
           "\" text-anchor=\"" + anchor + "\" " + attrs + ">" + t + "</text>";
}

std::string softGlow(TSvg& s, double cx, double cy, double r, const TColor& c, double core) {
    return circle(cx, cy, r,
                  s.radial(cx, cy, r, {{0, c, core}, {0.25, c, core * 0.6}, {0.6, c, core * 0.18}, {1, c, 0}}));
}

void crescentMoon(TSvg& s, double cx, double cy, double r, double dx, double dy, double bite) {
    // The halo is added before the moon so that it sits behind it. It spreads to 3.6 radii, so r =
    // 10 gives a glow of radius 36.
    glowSpot(s, cx, cy, r * 3.6, pal::cream, 0.24);
    const std::string id = s.newId("moon");
    // In the mask, the white disc (one unit larger than the moon) keeps the moon and the black
    // disc of radius `bite`, offset by dx and dy, cuts it away. The mask box pads the disc by 2 on
    // each side: for r = 10 at cx = 50 it starts at 38 and is 24 wide.
    s.def("<mask id=\"" + id + "\" maskUnits=\"userSpaceOnUse\" x=\"" + num(cx - r - 2) + "\" y=\"" + num(cy - r - 2) +
          "\" width=\"" + num(2 * r + 4) + "\" height=\"" + num(2 * r + 4) + "\">" + circle(cx, cy, r + 1, "#ffffff") +
          circle(cx + dx, cy + dy, bite, "#000000") + "</mask>");
    s.add(circle(cx, cy, r, s.radial(cx - r * 0.4, cy - r * 0.4, r * 1.5, {{0, pal::white}, {1, pal::cream}}),
                 "mask=\"url(#" + id + ")\""));
}

std::string strokeAttr(const TColor& c, double w, double opacity) {
    // The opacity attribute is written only below 1. A value of 0.7 adds it, while 1 or more
    // leaves it out.
    return "stroke=\"" + css(c) + "\" stroke-width=\"" + num(w) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" +
           (opacity < 1 ? " opacity=\"" + num(opacity) + "\"" : "");
}

void flowers(TSvg& s, TRandom& rnd, double x0, double x1, double y0, double y1, int count, double size) {
    const TColor colours[] = {pal::coral, pal::gold, hex("#c99bff"), pal::cream, hex("#ff9ec4")};
    for (int i = 0; i < count; ++i) {
        // Each flower draws x, y and r from rnd, then a colour, always in that order. Changing the
        // order or the number of draws changes every later flower for the same seed.
        const double x = rnd.uniform(x0, x1), y = rnd.uniform(y0, y1), r = rnd.uniform(2.4, 3.8) * size;
        const TColor& c = colours[rnd.range(0, 4)];
        s.add(path(TPath().M(x, y).V(y + 7 * size), "none", strokeAttr(hex("#2f6a4a"), 1.4)));
        for (int p = 0; p < 5; ++p) {
            // The five petals sit 72 degrees apart, starting at -90, each one r from the centre.
            TPt q = polar({x, y}, r, p * 72.0 - 90);
            s.add(circle(q.x, q.y, r * 0.72, css(c), outlined(c, 0.8)));
        }
        s.add(circle(x, y, r * 0.5, css(pal::gold)));
    }
}

void grassTufts(TSvg& s, TRandom& rnd, double x0, double x1, double y0, double y1, int count, const TColor& c) {
    for (int i = 0; i < count; ++i) {
        // Each tuft is a closed shape with a base 10 wide and three blade tips: the left at h, the
        // middle at 1.1·h and the right at 0.9·h. h is drawn from 6 to 14.
        const double x = rnd.uniform(x0, x1), y = rnd.uniform(y0, y1), h = rnd.uniform(6, 14);
        s.add(path(TPath()
                       .M(x - 5, y)
                       .Q(x - 4, y - h * 0.6, x - 7, y - h)
                       .Q(x - 1, y - h * 0.5, x, y - h * 1.1)
                       .Q(x + 2, y - h * 0.5, x + 7, y - h * 0.9)
                       .Q(x + 4, y - h * 0.4, x + 5, y)
                       .Z(),
                   css(c), "opacity=\"0.85\""));
    }
}

}  // namespace menuart
