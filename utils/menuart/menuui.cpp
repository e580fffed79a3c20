// The main menu's own UI: the title and its ribbon, the banner that holds the
// four main buttons, the pinned plaque under it with the two small ones, the
// six buttons (normal, hover, pressed and inactive cells, in the UI kit's
// style) and the seven feathers that drift over the park.
#include <cmath>
#include <functional>

#include "menuart.h"

namespace menuart {

namespace {

// ---- layout shared with mainMenu.gui ---------------------------------------------------------

// The banner hangs at (50, 63); the buttons sit on its seats (screen y).
constexpr double kBannerW = 88, kBannerH = 536, kBannerX = 50, kBannerY = 63;
// Seat centres in screen y; banner() subtracts kBannerY from each, so the players seat sits at 200
// − 63 = 137 in the banner picture. Each index pairs with the same index of kSeatR.
constexpr double kSeatY[4] = {200, 312, 422, 535};  // players, awards, options, play
// Each seat's radius is 6 more than half the diameter menuUiArt gives the button in it (62 / 2 =
// 31 → 37, 78 / 2 = 39 → 45), so a gold ring shows round each button.
constexpr double kSeatR[4] = {37, 37, 37, 45};
// The plaque is drawn at (68, banner height + 133).
constexpr double kPlaqueW = 184, kPlaqueH = 92;

// ---- title and ribbon --------------------------------------------------------------------------

void sparkle(TSvg& s, TPt c, double r, double opacity = 1) {
    // The halo reaches 1.6 times the star's radius, and its core is scaled by the same opacity, so
    // a dimmer sparkle also glows less.
    s.add(softGlow(s, c.x, c.y, r * 1.6, hex("#fff3c4"), 0.6 * opacity));
    std::vector<TPt> pts;
    // Eight points at 45° steps from -90: even steps at the full radius, odd steps at 0.22 r,
    // giving four long rays with four short ones between them.
    for (int i = 0; i < 8; ++i) pts.push_back(polar(c, i % 2 ? r * 0.22 : r, -90 + i * 45));
    s.add(path(roundedPolygon(pts, r * 0.08), "#fffbe8", "opacity=\"" + num(opacity) + "\""));
}

std::string title(const std::string& text, double size) {
    const int w = 440, h = 124;
    TSvg s(w, h);
    const double base = 84;
    // Copied into a std::string so it can be passed as textEl's font argument.
    const std::string font = kScriptFont;
    std::string face = s.linear(0, base - size * 0.8, 0, base + 4,
                                {{0, hex("#fff6c8")}, {0.45, hex("#ffd766")}, {0.8, pal::gold}, {1, hex("#e59a3a")}});
    // Shifted 3 right and 5 down, with a 14-wide stroke against the face's 11, so the blurred
    // shadow shows past the indigo outline on every side.
    s.add(textEl(w / 2.0 + 3, base + 5, size, font, text,
                 "fill=\"#140f2a\" opacity=\"0.45\" stroke=\"#140f2a\" stroke-width=\"14\" stroke-linejoin=\"round\" "
                 "filter=\"" + s.blur(3) + "\""));
    // paint-order="stroke" paints the 11-wide outline before the fill, so the outline only widens
    // the letters and does not eat into the gradient.
    s.add(textEl(w / 2.0, base, size, font, text,
                 "fill=\"" + face + "\" stroke=\"" + css(pal::indigo) +
                     "\" stroke-width=\"11\" stroke-linejoin=\"round\" paint-order=\"stroke\""));
    // Drawn last with no fill: a thin light line traced over each letter's edge.
    s.add(textEl(w / 2.0, base, size, font, text,
                 "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.4\" opacity=\"0.55\""));
    // Fixed spots in the 440-wide picture (two near the top corners, one near the top middle), the
    // same whatever the text's length.
    sparkle(s, {40, 24}, 14);
    sparkle(s, {404, 30}, 10, 0.9);
    sparkle(s, {246, 14}, 7, 0.8);
    return s.text();
}

// The tails are drawn before the band so the band covers their inner ends; for each side x0 is the
// outer edge and x1 the inner end.
std::string ribbon(const std::string& motto, double size) {
    const int w = 330, h = 48;
    TSvg s(w, h);
    const TColor band = pal::coral, fold = darken(pal::coral, 0.3);
    // The tails behind the band, with a notch, and the folds that tuck them in.
    for (int side : {-1, 1}) {
        // Left side: x0 = 4, x1 = 52; right side: x0 = 326, x1 = 278. `side` then flips every
        // horizontal offset, so both sides are mirror images.
        const double x0 = side < 0 ? 4 : w - 4, x1 = side < 0 ? 52 : w - 52;
        // A pentagon from the inner end out to the edge; the point x0 − 12 × side (16 on the left,
        // 314 on the right) cuts the notch inward at mid-height y 28.
        s.add(path(TPath().M(x1, 14).L(x0, 14).L(x0 + side * -12, 28).L(x0, 42).L(x1, 42).Z(), css(fold), outlined(band, 2.2)));
        // The dark fold triangle starts at the tail's lower inner corner and reaches 14 further
        // inward; the band drawn next hides its upper part.
        s.add(path(TPath().M(x1, 42).L(x1 + side * -14, 36).V(14).Z(), css(darken(band, 0.5)), outlined(band, 1.8)));
    }
    // The band runs from x 38 to 292; both edges bow upward at the middle (control points at y 0
    // and 30), so the band arches, with a top-to-bottom light-to-dark gradient.
    s.add(path(TPath().M(38, 6).Q(w / 2.0, 0, w - 38, 6).V(36).Q(w / 2.0, 30, 38, 36).Z(),
               s.linear(0, 4, 0, 36, {{0, lighten(band, 0.25)}, {0.6, band}, {1, darken(band, 0.15)}}), outlined(band, 2.4)));
    // A highlight that follows the top edge's curve, inset 6 from each end and 4 below it.
    s.add(path(TPath().M(44, 10).Q(w / 2.0, 4, w - 44, 10), "none", strokeAttr(pal::white, 1.4, 0.55)));
    // Baseline 27 sits near the band's vertical middle; paint-order keeps the dark 3-wide outline
    // under the cream fill.
    s.add(textEl(w / 2.0, 27, size, kRoundFont, motto,
                 "font-weight=\"bold\" fill=\"" + css(pal::cream) + "\" stroke=\"" + css(darken(band, 0.5)) +
                     "\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\" letter-spacing=\"0.5\""));
    return s.text();
}

// ---- banner and plaque ------------------------------------------------------------------------

// A round gold seat a button sits in.
void seat(TSvg& s, double cx, double cy, double r) {
    // A soft shadow 1 right and 4 down of the seat.
    s.add(circle(cx + 1, cy + 4, r, "#140f2a", "opacity=\"0.35\" filter=\"" + s.blur(2.5) + "\""));
    // Gold disc whose light spot sits up and to the left of centre.
    s.add(circle(cx, cy, r, litFill(s, pal::gold, cx - r * 0.5, cy - r * 0.6, r * 1.9, 0.45), outlined(pal::gold, 2.5)));
    // The inner indigo well is 5 smaller than the disc, leaving a 5-wide gold rim.
    s.add(circle(cx, cy, r - 5, s.radial(cx, cy + r * 0.3, r, {{0, hex("#3a2d6e")}, {1, pal::indigo}}),
                 strokeAttr(darken(pal::gold, 0.3), 1.5)));
}

// In the 88 x 536 picture the cloth spans x 14 to 74; with bottom = 534 and notch = 512, the
// swallowtail's two points reach 534 at the edges and rise to 512 at cx = 44.
std::string banner() {
    TSvg s(static_cast<int>(kBannerW), static_cast<int>(kBannerH));
    const double cx = kBannerW / 2, x0 = 14, x1 = kBannerW - 14, bottom = kBannerH - 2, notch = bottom - 22;
    const TColor cloth = pal::violet;
    // The cloth, a swallowtail at its foot.
    s.add(path(TPath().M(x0 + 3, 10).H(x1 + 3).V(bottom + 2).L(cx + 3, notch + 2).L(x0 + 3, bottom + 2).Z(), "#140f2a",
               "opacity=\"0.3\" filter=\"" + s.blur(3) + "\""));
    // The cloth gradient runs left to right, lighter to darker. The shadow before it is the same
    // outline shifted 3 right and 2 down.
    s.add(path(TPath().M(x0, 8).H(x1).V(bottom).L(cx, notch).L(x0, bottom).Z(),
               s.linear(x0, 0, x1, 0, {{0, lighten(cloth, 0.22)}, {0.45, cloth}, {1, darken(cloth, 0.3)}}), outlined(cloth, 2.5)));
    // Gold trim along both edges and the tails.
    const std::string trim = strokeAttr(pal::gold, 2.2, 0.9);
    // An open path (no Z) inset 5 from each edge that dips into the swallowtail 7 above the notch,
    // so the trim follows the cloth's outline without closing across the top.
    s.add(path(TPath().M(x0 + 5, 12).V(bottom - 8).L(cx, notch - 7).L(x1 - 5, bottom - 8).V(12), "none", trim));
    // A scatter of small stars woven into the cloth.
    TRandom rnd(401);
    // Stars every 26 from y 40 while y < notch − 20 = 492; the parity of int(y / 26) alternates
    // the side: y 40 gives 1 (x = 32), y 66 gives 2 (x = 56).
    for (double y = 40; y < notch - 20; y += 26) {
        const double x = cx + (int(y / 26) % 2 ? -12 : 12);
        s.add(path(roundedPolygon(starPoints({x, y}, 5, 4.2, 1.9), 0.6), css(lighten(pal::gold, 0.2)), "opacity=\"0.45\""));
    }
    // The rod it hangs from (mostly behind the title).
    s.add(rect(2, 0, kBannerW - 4, 9, s.linear(0, 0, 0, 9, {{0, lighten(pal::gold, 0.3)}, {1, darken(pal::gold, 0.2)}}),
               outlined(pal::gold, 2) + " rx=\"4.5\""));
    // Seats are drawn last, over the cloth and stars, at banner-local y (screen y − kBannerY).
    for (int i = 0; i < 4; ++i) seat(s, cx, kSeatY[i] - kBannerY, kSeatR[i]);
    return s.text();
}

// A plaque of 184 x 92: a shadow, a violet body with a light spot, and a cream panel inset 6 whose
// corner radius (12) is 6 less than the body's so the two curves stay parallel.
std::string plaque() {
    TSvg s(static_cast<int>(kPlaqueW), static_cast<int>(kPlaqueH));
    const double x = 4, y = 8, w = kPlaqueW - 8, h = kPlaqueH - 12, r = 18;
    s.add(rect(x + 3, y + 5, w - 4, h, "#140f2a", "rx=\"" + num(r) + "\" opacity=\"0.35\" filter=\"" + s.blur(2.5) + "\""));
    s.add(rect(x, y, w, h, litFill(s, pal::violet, x + w * 0.3, y, w, 0.35), outlined(pal::violet, 2.5) + " rx=\"" + num(r) + "\""));
    s.add(rect(x + 6, y + 6, w - 12, h - 12, s.radial(x + w * 0.35, y + h * 0.2, w, {{0, lighten(pal::cream, 0.5)}, {1, pal::cream}}),
               strokeAttr(pal::gold, 2) + " rx=\"" + num(r - 6) + "\""));
    // The pin that holds it.
    const double px = kPlaqueW / 2, py = 9;
    // The pin at (92, 9) straddles the body's top edge at y 8; shadow 1 right and 3 down.
    s.add(circle(px + 1, py + 3, 7, "#140f2a", "opacity=\"0.35\""));
    // A coral head lit from its upper left.
    s.add(circle(px, py, 7, litFill(s, pal::coral, px - 3, py - 3, 12, 0.5), outlined(pal::coral, 2)));
    // A small white glint up and left of the pin's centre.
    s.add(circle(px - 2.2, py - 2.4, 2, "#ffffff", "opacity=\"0.9\""));
    return s.text();
}

// ---- buttons -----------------------------------------------------------------------------------

enum TState { Normal, Hover, Pressed, Inactive };

// Luminance with weights 0.3, 0.59 and 0.11 (they sum to 1, so a grey input keeps its level), then
// blended toward a lavender grey through mix with factor 0.55.
TColor greyOf(const TColor& c) {
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix({l, l, l}, hex("#b9b3c9"), 0.55);
}

using TGlyph = std::function<void(TSvg&, const std::string& fill, const std::string& stroke)>;

// A round button in one state, in the cell at ox, drawn like the UI kit's icons.
void roundButton(TSvg& s, double ox, double cell, const TColor& base, TState st, const TGlyph& glyph, bool onGold) {
    // Each state starts from the base colour: hover lightens it, pressed darkens it and lifts
    // nothing but moves the button 2 down, and inactive greys it.
    TColor fill = base;
    double lift = 0;
    if (st == Hover) fill = lighten(base, 0.2);
    // The comma operator makes both assignments part of the single if.
    if (st == Pressed) fill = darken(base, 0.12), lift = 2;
    if (st == Inactive) fill = greyOf(base);
    // d undoes buttonStrip's cell = diameter + 14, so d is the button's diameter. For 62: cell 76,
    // r 31, cx = ox + 38, cy = 36, or 38 when pressed.
    const double d = cell - 14, cx = ox + cell / 2, cy = cell / 2 - 2 + lift, r = d / 2;
    const TColor edge = st == Inactive ? hex("#7d7690") : darken(base, 0.45);
    // The shadow sits 5 below the button, only 3 when pressed, so a pressed button looks nearer
    // the ground.
    s.add(circle(cx + 1, cy + (st == Pressed ? 3 : 5), r - 1, "#140f2a", "opacity=\"0.32\" filter=\"" + s.blur(2.2) + "\""));
    // Only hover gets a blurred pale-gold ring 3 outside the edge.
    if (st == Hover)
        s.add(circle(cx, cy, r + 3, "none", strokeAttr(lighten(pal::gold, 0.5), 4, 0.85) + " filter=\"" + s.blur(1.5) + "\""));
    // A pressed button gets a weaker light spot (0.2 against 0.45).
    s.add(circle(cx, cy, r, litFill(s, fill, cx - r * 0.4, cy - r * 0.55, r * 1.9, st == Pressed ? 0.2 : 0.45),
                 "stroke=\"" + css(edge) + "\" stroke-width=\"2.5\""));
    // Inactive glyphs are pale grey; on a gold button fill and stroke are both indigo; otherwise a
    // cream fill with a dark shade of the base as stroke.
    const TColor gf = st == Inactive ? hex("#eeeaf3") : (onGold ? pal::indigo : pal::cream);
    const TColor gs = st == Inactive ? hex("#7d7690") : (onGold ? pal::indigo : darken(base, 0.5));
    // Glyphs are drawn on a 100 x 100 grid; k fits that grid to 92% of the diameter, and the
    // translation puts the grid's (50, 50) on the centre. For d = 62: k ≈ 0.570, shifted by cx −
    // 28.5.
    const double k = d / 100.0 * 0.92;
    s.add("<g transform=\"translate(" + num(cx - 50 * k) + " " + num(cy - 50 * k) + ") scale(" + num(k) + ")\">");
    glyph(s, css(gf), css(gs));
    s.add(kGroupClose);
    // The glossy highlight, tilted -30°, is left off pressed and inactive buttons.
    if (st != Pressed && st != Inactive)
        s.add(ellipse(cx - d * 0.2, cy - d * 0.27, d * 0.13, d * 0.07, "#ffffff",
                      "opacity=\"0.85\" transform=\"rotate(-30 " + num(cx - d * 0.2) + " " + num(cy - d * 0.27) + ")\""));
}

// Four cells side by side in TState order (Normal, Hover, Pressed, Inactive); the cast from i
// depends on that enum order. Diameter 62 gives cells of 76 and a 304 x 76 strip.
std::string buttonStrip(double diameter, const TColor& base, const TGlyph& glyph, bool onGold = false) {
    const int cell = static_cast<int>(diameter + 14);
    TSvg s(cell * 4, cell);
    for (int i = 0; i < 4; ++i) roundButton(s, i * cell, cell, base, static_cast<TState>(i), glyph, onGold);
    return s.text();
}

// The width is in glyph-grid units, so roundButton's scale thins it with the button.
std::string glyphStroke(const std::string& fill, const std::string& stroke, double w = 3) {
    return "fill=\"" + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"" + num(w) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

// A rounded triangle pointing right, its points spanning x 38 to 76.
void playGlyph(TSvg& s, const std::string& f, const std::string& st) {
    s.add("<path d=\"" + roundedPolygon({{38, 26}, {76, 50}, {38, 74}}, 5) + "\" " + glyphStroke(f, st) + "/>");
}

// Two figures: the smaller one behind at x 62, then the larger one at x 40 drawn over it.
void playersGlyph(TSvg& s, const std::string& f, const std::string& st) {
    const std::string a = glyphStroke(f, st);
    s.add("<circle cx=\"62\" cy=\"34\" r=\"10\" " + a + "/>");
    s.add("<path d=\"M46 70 Q46 50 62 50 Q78 50 78 70 Z\" " + a + "/>");
    s.add("<circle cx=\"40\" cy=\"42\" r=\"12\" " + a + "/>");
    s.add("<path d=\"M21 80 Q21 58 40 58 Q59 58 59 80 Z\" " + a + "/>");
}

// Each handle is drawn twice, 9 wide in the stroke colour and 4 wide in the fill colour, so a line
// gets an outline; then the cup, stem and foot, and a star in the stroke colour.
void trophyGlyph(TSvg& s, const std::string& f, const std::string& st) {
    const std::string a = glyphStroke(f, st);
    s.add("<path d=\"M34 32 Q20 30 22 44 Q24 54 38 56 M66 32 Q80 30 78 44 Q76 54 62 56\" fill=\"none\" stroke=\"" + st +
          "\" stroke-width=\"9\" stroke-linecap=\"round\"/>");
    s.add("<path d=\"M34 32 Q20 30 22 44 Q24 54 38 56 M66 32 Q80 30 78 44 Q76 54 62 56\" fill=\"none\" stroke=\"" + f +
          "\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
    s.add("<path d=\"M32 24 H68 V40 Q68 62 50 64 Q32 62 32 40 Z\" " + a + "/>");
    s.add("<path d=\"M45 64 H55 V72 H45 Z M35 72 H65 V80 H35 Z\" " + a + "/>");
    s.add("<path d=\"" + roundedPolygon(starPoints({50, 41}, 5, 9, 4), 1) + "\" fill=\"" + st + "\"/>");
}

// One path: the outer edge with eight teeth (straight segments joined by radius-20 arcs), then a
// near-closed radius-10 circle round (50, 50) that evenodd turns into a hole.
void gearGlyph(TSvg& s, const std::string& f, const std::string& st) {
    s.add("<path d=\"M46 22 h8 l2 9 a20 20 0 0 1 7 3 l8 -5 l6 6 l-5 8 a20 20 0 0 1 3 7 l9 2 v8 l-9 2 a20 20 0 0 1 -3 7 "
          "l5 8 l-6 6 l-8 -5 a20 20 0 0 1 -7 3 l-2 9 h-8 l-2 -9 a20 20 0 0 1 -7 -3 l-8 5 l-6 -6 l5 -8 a20 20 0 0 1 -3 -7 "
          "l-9 -2 v-8 l9 -2 a20 20 0 0 1 3 -7 l-5 -8 l6 -6 l8 5 a20 20 0 0 1 7 -3 Z M50 40 a10 10 0 1 0 0.01 0 Z\" " +
          glyphStroke(f, st) + " fill-rule=\"evenodd\"/>");
}

// Door frame, a shaded door leaf, a knob, then an arrow drawn twice (11 wide, then 5) for its
// outline.
void exitGlyph(TSvg& s, const std::string& f, const std::string& st) {
    const std::string a = glyphStroke(f, st);
    s.add("<path d=\"M28 22 H60 V78 H28 Z\" " + a + "/>");
    s.add("<path d=\"M28 22 L48 30 V84 L28 78 Z\" fill=\"" + st + "\" opacity=\"0.35\"/>");
    s.add("<circle cx=\"42\" cy=\"54\" r=\"3\" fill=\"" + st + "\"/>");
    s.add("<path d=\"M56 50 H80 M71 40 L81 50 L71 60\" fill=\"none\" stroke=\"" + st +
          "\" stroke-width=\"11\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    s.add("<path d=\"M56 50 H80 M71 40 L81 50 L71 60\" fill=\"none\" stroke=\"" + f +
          "\" stroke-width=\"5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
}

// A 2 x 2 grid of rounded squares at 26 and 54 where the bottom-right slot is replaced by a plus
// sign centred at (66, 68), its two strokes giving it an outline.
void moreGlyph(TSvg& s, const std::string& f, const std::string& st) {
    const std::string a = glyphStroke(f, st);
    for (double x : {26.0, 54.0})
        for (double y : {26.0, 54.0}) {
            if (x == 54 && y == 54) {
                s.add("<path d=\"M66 56 V80 M54 68 H78\" fill=\"none\" stroke=\"" + st + "\" stroke-width=\"11\" stroke-linecap=\"round\"/>");
                s.add("<path d=\"M66 56 V80 M54 68 H78\" fill=\"none\" stroke=\"" + f + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>");
                continue;
            }
            s.add("<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"20\" height=\"20\" rx=\"5\" " + a + "/>");
        }
}

// ---- feathers --------------------------------------------------------------------------------------

std::string feather(int i) {
    // Seven colours indexed directly by i, so i must be 0 to 6.
    static const char* const colours[7] = {"#fff4dc", "#f6c453", "#b79be8", "#5fd3a5", "#ff9e8f", "#7cc4ff", "#e8e2ff"};
    const TColor c = hex(colours[i]);
    // Length 46, 52 or 58 by i % 3; half-width 11 or 14 by i % 2. For i = 1: len 52, wid 14,
    // picture 34 x 60.
    const double len = 46 + (i % 3) * 6, wid = 11 + (i % 2) * 3;
    const int w = static_cast<int>(wid * 2 + 6), h = static_cast<int>(len + 8);
    TSvg s(w, h);
    const double cx = w / 2.0, top = 3, bottom = top + len;
    // Vanes either side of the shaft, with a couple of splits.
    const double split = top + len * (0.35 + 0.1 * (i % 3));
    // Two cubics from the tip down to a 2-wide base at 0.18 × len above the quill's end, so the
    // bottom of the shaft is bare.
    std::string vane = TPath()
                           .M(cx, top)
                           .C(cx + wid * 1.1, top + len * 0.2, cx + wid, top + len * 0.6, cx + 1, bottom - len * 0.18)
                           .L(cx - 1, bottom - len * 0.18)
                           .C(cx - wid, top + len * 0.6, cx - wid * 1.1, top + len * 0.2, cx, top)
                           .Z();
    s.add(path(vane, s.linear(cx - wid, 0, cx + wid, 0, {{0, lighten(c, 0.45)}, {0.5, c}, {1, darken(c, 0.15)}}),
               outlined(c, 1.4) + " opacity=\"0.95\""));
    s.add(path(TPath().M(cx + wid * 0.95, split).L(cx + 3, split + 4), "none", strokeAttr(darken(c, 0.3), 1.6)));
    s.add(path(TPath().M(cx - wid * 0.9, split + len * 0.18).L(cx - 3, split + len * 0.18 + 4), "none",
               strokeAttr(darken(c, 0.3), 1.6)));
    // Soft barbs.
    for (int b = 1; b < 6; ++b) {
        // Five pairs of barbs at len / 7 steps, each curving up and out from the shaft.
        const double y = top + len * b / 7.0;
        s.add(path(TPath().M(cx, y + 4).Q(cx + wid * 0.4, y, cx + wid * 0.75, y - 2), "none", strokeAttr(lighten(c, 0.5), 0.9, 0.7)));
        s.add(path(TPath().M(cx, y + 4).Q(cx - wid * 0.4, y, cx - wid * 0.75, y - 2), "none", strokeAttr(lighten(c, 0.5), 0.9, 0.7)));
    }
    // The shaft is drawn last, over the vanes and barbs, and reaches all the way down.
    s.add(path(TPath().M(cx, top + 2).Q(cx + 1, top + len * 0.6, cx, bottom), "none", strokeAttr(darken(c, 0.35), 1.6)));
    return s.text();
}

}  // namespace

// The English title and ribbon go under en/; all other files here carry no words and go straight
// in the directory.
std::vector<TArtFile> menuUiArt() {
    const std::string dir = "gfx/gui/mainMenu/";
    std::vector<TArtFile> out = {
        {dir + "en/title.svg", title("Starlit Keepers", 66)},
        {dir + "en/ribon.svg", ribbon("A Puzzle Park Adventure", 16)},
        {dir + "pasek.svg", banner()},
        {dir + "pin.svg", plaque()},
        {dir + "btn-players.svg", buttonStrip(62, pal::sky, playersGlyph)},
        {dir + "btn-awards.svg", buttonStrip(62, pal::gold, trophyGlyph, true)},
        {dir + "btn-options.svg", buttonStrip(62, hex("#9b7fd4"), gearGlyph)},
        {dir + "btn-play.svg", buttonStrip(78, pal::mint, playGlyph)},
        {dir + "btn-more.svg", buttonStrip(46, pal::sky, moreGlyph)},
        {dir + "btn-exit.svg", buttonStrip(46, pal::coral, exitGlyph)},
    };
    // Seven feathers, one per entry in feather's colour table.
    for (int i = 0; i < 7; ++i) out.push_back({dir + "feather" + std::to_string(i) + ".svg", feather(i)});
    return out;
}

// Only "pl" yields files, with smaller type than the English pair (52 and 14.5 against 66 and 16).
std::vector<TArtFile> menuTitleArt(const std::string& lang) {
    const std::string dir = "gfx/gui/mainMenu/" + lang + "/";
    if (lang == "pl")
        return {{dir + "title.svg", title("Strażnicy Gwiazd", 52)},
                {dir + "ribon.svg", ribbon("Przygoda w parku łamigłówek", 14.5)}};
    // Any other language, "en" included, gives an empty list.
    return {};
}

}  // namespace menuart
