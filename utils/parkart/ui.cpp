// The park's UI: the top bar behind the level, cash and score, the tray the
// offer buttons fly into, the leafy corners under PLAY and MAP, the buy
// panel and its button, the done mark, the price tag and the two buttons.
#include <cmath>

#include "objects.h"

namespace parkart {

namespace {

const TColor kFrame = hex("#2a2350");

std::string panelUp() {
    TSvg s(660, 60);
    frontart::softShadow(s, 6, 0, 648, 50, 18, 0.35, 3);
    s.add(path(TPath().M(4, 0).H(656).V(30).Q(656, 50, 636, 50).H(24).Q(4, 50, 4, 30).Z(),
               s.linear(0, 0, 0, 50, {{0, lighten(pal::violet, 0.15)}, {1, pal::indigo}}), outlined(pal::violet, 2.5)));
    s.add(path(TPath().M(10, 4).H(650).V(28).Q(650, 44, 634, 44).H(26).Q(10, 44, 10, 28).Z(), "none",
               strokeAttr(pal::gold, 2, 0.85)));
    // Seats for the three figures (the game draws them at x 190, 390 and 570 of
    // the screen, the bar's left edge being at 182): level, cash with its coin, score.
    for (auto [x, w] : std::vector<std::pair<double, double>>{{4, 140}, {156, 110}, {384, 176}})
        s.add(frontart::roundRect(x, 10, w, 30, 12, css(darken(pal::indigo, 0.2)), "opacity=\"0.7\""));
    const double cx = 166, cy = 25;
    s.add(circle(cx, cy, 10, litFill(s, pal::gold, cx - 3, cy - 4, 14, 0.5), outlined(pal::gold, 1.5)));
    frontart::star(s, cx, cy + 0.5, 5, lighten(pal::gold, 0.3), 0.8);
    frontart::sparkle(s, 610, 24, 8, pal::gold);
    return s.text();
}

std::string panelDown() {
    TSvg s(480, 118);
    frontart::softShadow(s, 6, 8, 468, 120, 26, 0.35, 4);
    s.add(path(TPath().M(6, 118).V(36).Q(6, 8, 36, 8).H(444).Q(474, 8, 474, 36).V(118).Z(),
               s.linear(0, 8, 0, 118, {{0, hex("#fff4dc")}, {1, hex("#f2dcb8")}}), outlined(pal::gold, 3)));
    s.add(path(TPath().M(14, 118).V(40).Q(14, 16, 40, 16).H(440).Q(466, 16, 466, 40).V(118), "none",
               strokeAttr(pal::gold, 2, 0.8)));
    // A vine along the top edge.
    TRandom rnd(601);
    s.add(path(TPath().M(30, 12).Q(240, 0, 450, 12), "none", strokeAttr(green::hedge, 2.5)));
    for (int i = 0; i < 18; ++i) {
        const double x = 40 + i * 23 + rnd.uniform(-4, 4), y = 8 + rnd.uniform(-2, 3);
        const TColor c = mix(green::leaf, pal::mint, rnd.uniform(0, 0.5));
        s.add(ellipse(x, y, 7, 3.5, css(c), outlined(c, 1) + " transform=\"rotate(" + num(rnd.uniform(-40, 40)) + " " +
                                             num(x) + " " + num(y) + ")\""));
    }
    return s.text();
}

// Leaves and a curl of vine in a bottom corner (the right one; the left is its mirror).
std::string corner(bool left) {
    const double w = 200, h = 150;
    TSvg s{int(w), int(h)};
    TRandom rnd(left ? 603 : 602);
    if (left) s.add("<g transform=\"translate(" + num(w) + " 0) scale(-1 1)\">");
    s.add(path(TPath().M(200, 30).Q(120, 60, 90, 150), "none", strokeAttr(hex("#4a3530"), 7)));
    for (int i = 0; i < 30; ++i) {
        TPt p{rnd.uniform(40, 200), rnd.uniform(40, 150)};
        if (p.x + (150 - p.y) * 0.9 < 150) continue;  // keep the inner corner light
        const double r = rnd.uniform(13, 22), a = rnd.uniform(0, 180);
        const TColor c = mix(hex("#2f6a57"), hex("#6fbf86"), rnd.uniform(0, 0.7));
        s.add(path(TPath().M(p.x - r, p.y).Q(p.x, p.y - r * 0.7, p.x + r, p.y).Q(p.x, p.y + r * 0.7, p.x - r, p.y).Z(),
                   litFill(s, c, p.x - r * 0.4, p.y - r * 0.4, r * 1.6, 0.35),
                   outlined(c, 1.6) + " transform=\"rotate(" + num(a) + " " + num(p.x) + " " + num(p.y) + ")\""));
    }
    for (int i = 0; i < 5; ++i) frontart::sparkle(s, rnd.uniform(110, 190), rnd.uniform(70, 140), 4, pal::cream, 0.8);
    if (left) s.add(kEnd);
    return s.text();
}

std::string buyPanel() {
    TSvg s(164, 90);
    frontart::softShadow(s, 2, 4, 158, 80, 20, 0.35, 3);
    s.add(frontart::roundRect(2, 2, 158, 80, 20, s.linear(0, 0, 0, 80, {{0, hex("#fff4dc")}, {1, hex("#f2dcb8")}}),
                              outlined(pal::gold, 3)));
    s.add(frontart::roundRect(8, 8, 146, 68, 15, "none", strokeAttr(pal::gold, 1.5, 0.7)));
    return s.text();
}

// The buy button: a gold coin and a tick on mint.
std::string buyButton() {
    TSvg s(80, 80);
    const double cx = 40, cy = 38, r = 32;
    s.add(circle(cx + 1, cy + 4, r, "#140f2a", "opacity=\"0.3\" filter=\"" + s.blur(2) + "\""));
    s.add(circle(cx, cy, r, litFill(s, pal::mint, cx - 12, cy - 14, r * 2, 0.5), outlined(pal::mint, 2.5)));
    s.add(circle(cx - 6, cy + 4, 15, litFill(s, pal::gold, cx - 10, cy, 20, 0.5), outlined(pal::gold, 2)));
    frontart::star(s, cx - 6, cy + 4.5, 7, lighten(pal::gold, 0.3), 1);
    s.add(path(moveLine({{cx + 2, cy - 12}, {cx + 10, cy - 4}, {cx + 24, cy - 22}}), "none", strokeAttr(darken(pal::mint, 0.4), 8)));
    s.add(path(moveLine({{cx + 2, cy - 12}, {cx + 10, cy - 4}, {cx + 24, cy - 22}}), "none", strokeAttr(pal::white, 5)));
    gloss(s, cx - 12, cy - 18, 10, 4, -30, 0.8);
    return s.text();
}

std::string usedMark() {
    TSvg s(48, 48);
    s.add(circle(24, 25, 19, "#140f2a", "opacity=\"0.3\" filter=\"" + s.blur(1.5) + "\""));
    s.add(circle(24, 23, 19, litFill(s, pal::mint, 18, 16, 30, 0.5), outlined(pal::mint, 2.5)));
    s.add(path(moveLine({{15, 23}, {22, 30}, {34, 15}}), "none", strokeAttr(darken(pal::mint, 0.45), 7)));
    s.add(path(moveLine({{15, 23}, {22, 30}, {34, 15}}), "none", strokeAttr(pal::white, 4.5)));
    return s.text();
}

// The price tag: a left end with a hole, a middle piece the game stretches,
// and a right end; the middle is one pixel wide.
std::string cashPiece(int part) {
    const TColor fill = pal::violet, rim = pal::gold;
    if (part == 1) {
        TSvg s(1, 26);
        s.add(rect(0, 0, 1, 2, css(rim)));
        s.add(rect(0, 2, 1, 22, css(fill)));
        s.add(rect(0, 24, 1, 2, css(rim)));
        return s.text();
    }
    if (part == 0) {
        TSvg s(16, 26);
        s.add(path(TPath().M(16, 1).H(12).Q(2, 1, 1, 13).Q(2, 25, 12, 25).H(16).Z(), css(fill), "stroke=\"" + css(rim) + "\" stroke-width=\"2\""));
        s.add(rect(14, 2, 2, 22, css(fill)));
        s.add(circle(8, 13, 2.6, css(pal::cream), outlined(rim, 1)));
        return s.text();
    }
    TSvg s(12, 21);
    s.add(path(TPath().M(0, -4).H(2).Q(11, -3, 11, 8).Q(11, 20, 2, 20).H(0).Z(), css(fill), "stroke=\"" + css(rim) + "\" stroke-width=\"2\""));
    s.add(rect(0, 0, 2, 19, css(fill)));
    return s.text();
}

// The glyphs of PLAY (a play arrow) and MAP (a folded map), in a 100 x 100 box.
const char* const kPlayGlyph = "M36 24 L78 50 L36 76 Z";
const char* const kMapGlyph =
    "M18 28 L38 20 L62 30 L82 22 L82 72 L62 80 L38 70 L18 78 Z M38 20 L38 70 M62 30 L62 80";

}  // namespace

std::vector<TArtFile> uiArt() {
    const std::string d = "gfx/gui/park/";
    return {{d + "panelUp.svg", panelUp()},
            {d + "panelDown.svg", panelDown()},
            {d + "leaves.svg", corner(false)},
            {d + "podprzycisk.svg", corner(true)},
            {d + "panelik.svg", buyPanel()},
            {d + "buyButton.svg", buyButton()},
            {d + "used.svg", usedMark()},
            {d + "cash0.svg", cashPiece(0)},
            {d + "cash1.svg", cashPiece(1)},
            {d + "cash2.svg", cashPiece(2)},
            frontart::roundButtonStrip(d + "play.svg", 84, pal::mint, kPlayGlyph, pal::white),
            frontart::roundButtonStrip(d + "map.svg", 84, pal::sky, kMapGlyph, pal::cream)};
}

}  // namespace parkart
