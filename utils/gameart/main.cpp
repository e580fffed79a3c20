// gameart OUTDIR FAMILY...         writes the game screen's art as SVG
// gameart --review GAMEDIR BOARD.png OUTDIR   writes the review composites
// Also the drawing helpers the families share.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "../boardart/families.h"
#include "gameart.h"

namespace gameart {

// Round caps and joins are always set; the opacity attribute is written only when opacity is below
// 1, so 1 or more leaves the stroke fully opaque.
std::string strokeAttr(const TColor& c, double w, double opacity) {
    return "stroke=\"" + css(c) + "\" stroke-width=\"" + num(w) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" +
           (opacity < 1 ? " opacity=\"" + num(opacity) + "\"" : "");
}

// Returns circle markup for the caller to add. The radial fill fades from `core` at the centre to
// nothing at the rim: with core 0.8 the stops are 0.8, 0.48 at a quarter radius, 0.144 at 0.6 and
// 0 at the edge.
std::string softGlow(TSvg& s, double cx, double cy, double r, const TColor& c, double core) {
    return circle(cx, cy, r,
                  s.radial(cx, cy, r, {{0, c, core}, {0.25, c, core * 0.6}, {0.6, c, core * 0.18}, {1, c, 0}}));
}

using frontart::escaped;

void outlinedText(TSvg& s, double x, double y, double size, const char* font, const std::string& txt,
                  const TColor& top, const TColor& bottom, const TColor& edge, double edgeW, const std::string& anchor,
                  const std::string& weight) {
    // All three text passes share this opening tag, so position, font and anchor match exactly.
    // Each later pass is drawn on top of the earlier ones.
    const std::string head = "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"" + font +
                             "\" font-size=\"" + num(size) + "\" font-weight=\"" + weight + "\" text-anchor=\"" +
                             anchor + "\" ";
    // The gradient runs from about the letter tops (0.75 em above the baseline) to just below the
    // baseline, so `top` colours the tops of the glyphs and `bottom` their feet.
    const std::string grad = s.linear(0, y - size * 0.75, 0, y + size * 0.1, {{0, top}, {1, bottom}});
    // Drop shadow: a dark copy shifted by (1, 2) with a stroke 1.2 times wider, so it shows around
    // the edged text.
    s.add(head + "fill=\"#140f2a\" opacity=\"0.4\" stroke=\"#140f2a\" stroke-width=\"" + num(edgeW * 1.2) +
          "\" stroke-linejoin=\"round\" transform=\"translate(1 2)\">" + escaped(txt) + "</text>");
    // paint-order="stroke" paints the edge under the fill, so a wide edge does not eat into the
    // letters.
    s.add(head + "fill=\"" + grad + "\" stroke=\"" + css(edge) + "\" stroke-width=\"" + num(edgeW) +
          "\" stroke-linejoin=\"round\" paint-order=\"stroke\">" + escaped(txt) + "</text>");
    // A thin white rim at half opacity with a floor of 0.6: size 20 gives 0.5, which is raised to
    // 0.6.
    s.add(head + "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + num(std::max(0.6, size * 0.025)) +
          "\" opacity=\"0.5\">" + escaped(txt) + "</text>");
}

void litStar(TSvg& s, double cx, double cy, double r, const TColor& c, double outline) {
    frontart::star(s, cx, cy, r, c, outline);
}

void coinFace(TSvg& s, double cx, double cy, double r) {
    const TColor gold = pal::gold, rim = hex("#e3a93e");
    // Depth layer: a darker disc shifted down-right by 0.12 r, drawn before the lit face so it
    // peeks out below it.
    s.add(circle(cx + r * 0.12, cy + r * 0.12, r, css(darken(hex("#e0a83a"), 0.2)), outlined(gold, r * 0.1)));
    s.add(circle(cx, cy, r, s.radial(cx - r * 0.35, cy - r * 0.4, r * 1.6,
                                     {{0, lighten(gold, 0.55)}, {0.4, gold}, {1, darken(gold, 0.25)}}),
                 outlined(gold, r * 0.1)));
    s.add(circle(cx, cy, r * 0.76, "none", "stroke=\"" + css(rim) + "\" stroke-width=\"" + num(r * 0.09) + "\""));
    // A five-point star with outer radius 0.55 r and inner radius 0.25 r, nudged 0.05 r down. It
    // is drawn twice: a dark copy offset by 0.04 r as a shadow, then the light star.
    auto pts = starPoints({cx, cy + r * 0.05}, 5, r * 0.55, r * 0.25);
    s.add(path(roundedPolygon(pts, r * 0.07), css(darken(gold, 0.35)),
               "transform=\"translate(" + num(r * 0.04) + " " + num(r * 0.04) + ")\""));
    s.add(path(roundedPolygon(pts, r * 0.07), css(lighten(gold, 0.35)), outlined(darken(gold, 0.1), r * 0.035)));
    gloss(s, cx - r * 0.38, cy - r * 0.5, r * 0.26, r * 0.15, -30, 0.85);
}

void twinkle(TSvg& s, double cx, double cy, double r, const TColor& c, double opacity) {
    frontart::sparkle(s, cx, cy, r, c, opacity);
}

void embed(TSvg& s, const std::string& svgText, double x, double y, double k, const std::string& extra) {
    // Extra attributes are added only when non-empty, and the embedded SVG body gets a fresh id
    // from s.newId("e").
    s.add("<g transform=\"translate(" + num(x) + " " + num(y) + ") scale(" + num(k) + ")\"" +
          (extra.empty() ? "" : " " + extra) + ">" + frontart::innerSvg(svgText, s.newId("e")) + "</g>");
}

// Fills a static cache keyed by path from chipArt() on the first call. A chip number with no file
// makes operator[] insert and return an empty string. For example, n = 3 looks up
// "gfx/chips/chip3.svg".
const std::string& chipSvg(int n) {
    static std::map<std::string, std::string> chips;
    if (chips.empty())
        for (auto& f : chipArt()) chips[f.path] = f.svg;
    return chips["gfx/chips/chip" + std::to_string(n) + ".svg"];
}

namespace glyph {
// Glyph paths are drawn in a 100 x 100 box; pillButton scales them by g / 100.
const char* const kRestart =
    "M50 18 a32 32 0 1 1 -30.4 22 l11.4 3.7 a20 20 0 1 0 19 -13.7 v12 l-20 -18 l20 -18 Z";
const char* const kHome = "M50 20 L82 48 H72 V78 H58 V60 H42 V78 H28 V48 H18 Z";
const char* const kCheck = "M22 52 L32 42 L44 54 L70 26 L80 36 L44 72 Z";
const char* const kMenu = "M24 28 h52 a6 6 0 0 1 0 12 h-52 a6 6 0 0 1 0 -12 Z M24 44 h52 a6 6 0 0 1 0 12 h-52 "
                          "a6 6 0 0 1 0 -12 Z M24 60 h52 a6 6 0 0 1 0 12 h-52 a6 6 0 0 1 0 -12 Z";
}  // namespace glyph

// Draws one state frame in a cell of cw x ch starting at ox, with the w x h pill centred in it.
void pillButton(TSvg& s, double ox, double cw, double ch, double w, double h, const TColor& base, TState st,
                const std::string& caption, const std::string& glyphPath, const TColor& ink) {
    TColor fill = base;
    double lift = 0;
    if (st == kHover) fill = lighten(base, 0.16);
    if (st == kPressed) fill = darken(base, 0.12), lift = 2;
    if (st == kInactive) fill = mix(hex("#b9b3c9"), base, 0.2);
    // Pressed drops the pill 2 px and its shadow offset shrinks from 6 to 3 px, so it looks pushed
    // in. With ch = h + 18, y is 7 normally and 9 when pressed.
    const double x = ox + (cw - w) / 2, y = (ch - h) / 2 - 2 + lift, r = h / 2;
    const TColor edge = st == kInactive ? hex("#7d7690") : darken(base, 0.38);
    s.add(frontart::roundRect(x + 3, y + (st == kPressed ? 3 : 6), w - 6, h, r, "#140f2a",
                              "opacity=\"" + std::string(st == kInactive ? "0.18" : "0.32") + "\" filter=\"" +
                                  s.blur(2.4) + "\""));
    if (st == kHover)
        s.add(frontart::roundRect(x - 3, y - 3, w + 6, h + 6, r + 3, "none",
                                  strokeAttr(lighten(pal::gold, 0.5), 3.5, 0.85) + " filter=\"" + s.blur(1.6) + "\""));
    s.add(frontart::roundRect(x, y, w, h, r,
                              s.radial(x + w * 0.3, y + h * 0.15, w * 0.9,
                                       {{0, lighten(fill, st == kPressed ? 0.2 : 0.42)},
                                        {0.55, fill},
                                        {1, darken(fill, 0.18)}}),
                              "stroke=\"" + css(edge) + "\" stroke-width=\"2.5\""));
    // Gloss highlights only on the normal and hover states.
    if (st != kPressed && st != kInactive) {
        s.add(frontart::roundRect(x + r * 0.55, y + 3.5, w - r * 1.1, h * 0.38, h * 0.19,
                                  s.linear(0, y, 0, y + h * 0.4, {{0, pal::white, 0.75}, {1, pal::white, 0}}),
                                  "opacity=\"0.7\""));
        s.add(ellipse(x + r * 0.95, y + h * 0.3, h * 0.16, h * 0.09, "#ffffff", "opacity=\"0.9\""));
    }
    const TColor inkC = st == kInactive ? hex("#f1eef5") : ink;
    // Light ink gets a dark edge; dark ink a light one.
    const bool darkInk = ink.r * 0.3 + ink.g * 0.59 + ink.b * 0.11 < 110;
    const TColor inkEdge = st == kInactive ? hex("#7d7690") : darkInk ? lighten(fill, 0.55) : darken(base, 0.5);
    const double cy = y + h / 2;
    double textX = x + w / 2, room = w - r;
    if (!glyphPath.empty()) {
        const double g = h * 0.68, gx = x + r * 0.5;
        // Text room loses the glyph width plus a 6 px gap.
        room = w - r * 0.95 - g - 6;
        const double k = g / 100;
        s.add("<g transform=\"translate(" + num(gx) + " " + num(cy - g / 2) + ") scale(" + num(k) + ")\">" +
              path(glyphPath, css(inkC), "stroke=\"" + css(inkEdge) + "\" stroke-width=\"" + num(4.5 / k * 0.6) +
                                             "\" stroke-linejoin=\"round\" fill-rule=\"evenodd\" paint-order=\"stroke\"") +
              "</g>");
        // Centres the caption between the glyph's right side and the pill's inner right limit.
        textX = (gx + g + x + w - r * 0.45) / 2;
    }
    if (!caption.empty()) {
        // The decorative font runs about half an em a letter: long captions get smaller.
        const double letters = static_cast<double>(
            std::count_if(caption.begin(), caption.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
        // For example, h = 60, room = 150 and 8 letters gives min(31.2, 34.1) = 31.2. The empty
        // check above keeps letters from being zero here.
        const double size = std::min(h * 0.52, room / (0.55 * letters));
        // A baseline 0.34 em below the centre line centres the letters vertically.
        const std::string head = "<text x=\"" + num(textX) + "\" y=\"" + num(cy + size * 0.34) + "\" font-family=\"" +
                                 kTitleFont + "\" font-size=\"" + num(size) + "\" text-anchor=\"middle\" ";
        s.add(head + "fill=\"" + css(inkC) + "\" stroke=\"" + css(inkEdge) + "\" stroke-width=\"" + num(size * 0.2) +
              "\" stroke-linejoin=\"round\" paint-order=\"stroke\">" + escaped(caption) + "</text>");
    }
}

TArtFile pillStrip(const std::string& p, double w, double h, const TColor& base, const std::string& caption,
                   const std::string& glyphPath, const TColor& ink) {
    // Each state gets its own cell with 8 px of side margin, and cell i is drawn as state i. The
    // strip's four frames therefore follow the first four TState values in order.
    const double cw = w + 16, ch = h + 18;
    // The canvas size is truncated to whole pixels.
    TSvg s(static_cast<int>(cw * 4), static_cast<int>(ch));
    for (int i = 0; i < 4; ++i)
        pillButton(s, i * cw, cw, ch, w, h, base, static_cast<TState>(i), caption, glyphPath, ink);
    return {p, s.text()};
}

}  // namespace gameart

namespace {
// The Polish labels and captioned buttons; the English ones stay in their families.
std::vector<gameart::TArtFile> polishArt() {
    // Concatenates the Polish HUD labels with the Polish result buttons into one list.
    auto out = gameart::hudLabels("pl");
    for (auto& f : gameart::resultButtons("pl")) out.push_back(std::move(f));
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace gameart;
    if (argc >= 2 && std::strcmp(argv[1], "--review") == 0) {
        // Review mode needs exactly GAMEDIR, BOARD.png and OUTDIR; any other count prints the
        // usage line and exits with 2.
        if (argc != 5) {
            std::fprintf(stderr, "usage: gameart --review GAMEDIR BOARD.png OUTDIR\n");
            return 2;
        }
        return writeReview(argv[2], argv[3], argv[4]);
    }
    // Every other command line goes to the shared generator with this table of family names and
    // their art builders.
    return runArtGenerator(argc, argv, "gameart",
                           {{"hud", hudArt},
                            {"powerups", powerUpArt},
                            {"matchtype", matchTypeArt},
                            {"effects", fxArt},
                            {"results", resultArt},
                            {"awards", awardArt},
                            {"lang-pl", polishArt}});
}
