/*
 * Implements the shared front-art helpers on top of boardart's TSvg: text lines, rounded
 * rectangles, shadows, sparkles, stars, the moon, the nesting of one SVG document in another, and
 * round buttons. Each drawing helper appends elements to the TSvg it is given and asks that same
 * TSvg for its blurs, gradients, masks and ids, so those definitions land in the document that
 * uses them. roundButtonStrip calls roundButton once per state, side by side in one strip.
 */
#include "frontart.h"

#include <cmath>

namespace frontart {

const char* const kTitleFont = "Kaushan Script";
const char* const kBodyFont = "Comfortaa";

// Only &, < and > are replaced; quotes pass through unchanged, which is enough for element text
// such as text() writes.
std::string escaped(const std::string& t) {
    std::string out;
    for (char c : t) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// Takes everything between the end of the first <svg ...> tag and the last </svg>, or "" if either
// is missing or out of order; with prefix s_, id="a" and url(#a) become id="s_a" and url(#s_a),
// and each search resumes past the inserted text, so the prefix is never matched again.
std::string innerSvg(const std::string& t, const std::string& prefix) {
    size_t start = t.find("<svg");
    size_t open = start == std::string::npos ? start : t.find('>', start);
    size_t close = t.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos || close < open) return "";
    std::string inner = t.substr(open + 1, close - open - 1);
    for (const char* mark : {"id='", "id=\"", "url(#"}) {
        const std::string m = mark, rep = m + prefix;
        for (size_t p = inner.find(m); p != std::string::npos; p = inner.find(m, p + rep.size()))
            inner.replace(p, m.size(), rep);
    }
    return inner;
}

void text(TSvg& s, double x, double y, double size, const char* family, const std::string& txt, const TColor& fill,
          const std::string& anchor, double outline, const TColor& outlineColor, const std::string& weight) {
    std::string head = "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"" + family +
                       "\" font-size=\"" + num(size) + "\" font-weight=\"" + weight + "\" text-anchor=\"" + anchor +
                       "\"";
    // The outline is a copy of the text stroked at twice the width, drawn under the filled copy;
    // the fill hides the stroke's inner half, so `outline` px show outside the letters.
    if (outline > 0)
        s.add(head + " fill=\"" + css(outlineColor) + "\" stroke=\"" + css(outlineColor) + "\" stroke-width=\"" +
              num(outline * 2) + "\" stroke-linejoin=\"round\">" + escaped(txt) + "</text>");
    s.add(head + " fill=\"" + css(fill) + "\">" + escaped(txt) + "</text>");
}

std::string roundRect(double x, double y, double w, double h, double r, const std::string& fill,
                      const std::string& extra) {
    return rect(x, y, w, h, fill, "rx=\"" + num(r) + "\"" + (extra.empty() ? "" : " " + extra));
}

void softShadow(TSvg& s, double x, double y, double w, double h, double r, double opacity, double sd) {
    s.add(roundRect(x, y, w, h, r, "#140f2a", "opacity=\"" + num(opacity) + "\" filter=\"" + s.blur(sd) + "\""));
}

void sparkle(TSvg& s, double cx, double cy, double r, const TColor& c, double opacity) {
    // An inner radius of 0.28 r gives thin points, against 0.5 r for the star below; the corners
    // are rounded by 0.08 r.
    s.add(path(roundedPolygon(starPoints({cx, cy}, 4, r, r * 0.28, -90), r * 0.08), css(c),
               "opacity=\"" + num(opacity) + "\""));
}

void star(TSvg& s, double cx, double cy, double r, const TColor& c, double outline) {
    std::string d = roundedPolygon(starPoints({cx, cy}, 5, r, r * 0.5, -90), r * 0.12);
    litPath(s, d, c, litFill(s, c, cx - r * 0.3, cy - r * 0.4, r * 1.4, 0.55), outline);
    gloss(s, cx - r * 0.22, cy - r * 0.3, r * 0.22, r * 0.12, -30, 0.85);
}

void moon(TSvg& s, double cx, double cy, double r) {
    glowSpot(s, cx, cy, r * 2.6, hex("#fff1c9"), 0.35);
    // The crescent: the disc with a smaller disc cut away toward the top-right.
    std::string m = s.newId("moon");
    // The mask's white disc is 1 px wider than the moon so the moon's own edge is not cut; the
    // black disc of 0.86 r, moved by (0.45 r, −0.25 r), hides all but a crescent on the left.
    s.def("<mask id=\"" + m + "\">" + circle(cx, cy, r + 1, "#ffffff") +
          circle(cx + r * 0.45, cy - r * 0.25, r * 0.86, "#000000") + "</mask>");
    s.add(circle(cx, cy, r, s.radial(cx - r * 0.4, cy - r * 0.4, r * 1.6, {{0, pal::white}, {1, hex("#fde9b8")}}),
                 "mask=\"url(#" + m + ")\""));
}

void roundButton(TSvg& s, double ox, double cell, const TColor& base, const std::string& glyph, const TColor& glyphColor,
                 TState st) {
    TColor fill = base;
    double lift = 0;
    if (st == kHover) fill = lighten(base, 0.18);
    if (st == kPressed) fill = darken(base, 0.1), lift = 2;
    if (st == kInactive) fill = mix(hex("#b9b3c9"), base, 0.25);
    // For a 64 px cell: d 52, r 26 and the centre 30 px down, 32 when pressed; the 6 px margin on
    // each side leaves room for the shadow and the hover ring.
    const double d = cell - 12, cx = ox + cell / 2, cy = cell / 2 - 2 + lift, r = d / 2;
    s.add(circle(cx + 1, cy + (st == kPressed ? 3 : 5), r - 1, "#140f2a",
                 "opacity=\"0.32\" filter=\"" + s.blur(2.2) + "\""));
    if (st == kHover)
        s.add(circle(cx, cy, r + 2.5, "none",
                     "stroke=\"" + css(lighten(pal::gold, 0.5)) + "\" stroke-width=\"3.5\" opacity=\"0.85\" filter=\"" +
                         s.blur(1.5) + "\""));
    s.add(circle(cx, cy, r, litFill(s, fill, cx - r * 0.35, cy - r * 0.45, r * 1.9, st == kPressed ? 0.2 : 0.45),
                 outlined(st == kInactive ? hex("#8c86a0") : base, 2.5)));
    const TColor gc = st == kInactive ? hex("#f1eef5") : glyphColor;
    // k fits the glyph's 100 x 100 box to 90 % of the diameter and the translate centres it: for d
    // 52, k is 0.468, so the box spans about 46.8 px.
    const double k = d / 100.0 * 0.9;
    s.add("<g transform=\"translate(" + num(cx - 50 * k) + "," + num(cy - 50 * k) + ") scale(" + num(k) + ")\">" +
          path(glyph, css(gc), "stroke=\"" + css(st == kInactive ? hex("#8c86a0") : outlineOf(base)) +
                                   "\" stroke-width=\"3.5\" stroke-linejoin=\"round\" fill-rule=\"evenodd\"") +
          "</g>");
    if (st != kPressed && st != kInactive) gloss(s, cx - r * 0.35, cy - r * 0.52, r * 0.3, r * 0.15, -30, 0.85);
}

TArtFile roundButtonStrip(const std::string& p, int cell, const TColor& base, const std::string& glyph,
                          const TColor& glyphColor) {
    TSvg s(cell * 4, cell);
    // The cast relies on the TState order: cells 0 to 3 show normal, hover, pressed and inactive.
    for (int i = 0; i < 4; ++i) roundButton(s, i * cell, cell, base, glyph, glyphColor, static_cast<TState>(i));
    return {p, s.text()};
}

}  // namespace frontart
