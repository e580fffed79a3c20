// The three match types, each as a big sign (shown over the board when a
// level starts or the type changes) and as a round button of exactly 93 x 94
// (the game fills it from the bottom while its cooldown runs). Both show the
// same picture made of the board's own chips: swap - two chips trading places;
// chain - a path drawn through like chips; group - a cluster of like chips.
#include <cmath>

#include "gameart.h"

namespace gameart {

namespace {

// Sky, coral and mint, as literals: the palette is not yet built when this is.
const TColor kTypeColour[3] = {hex("#55b7ff"), hex("#ff7a6b"), hex("#5fd3a5")};

// A chip of the board, `size` px wide, centred on (x, y).
void chip(TSvg& s, int n, double x, double y, double size) {
    embed(s, chipSvg(n), x - size / 2, y - size / 2, size / 48);
}

// An arc arrow from a to b bulging by `bend` (screen px, + to the left of a->b).
void arcArrow(TSvg& s, TPt a, TPt b, double bend, const TColor& c, double w) {
    const TPt m = (a + b) * 0.5;
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const TPt n = {(b.y - a.y) / len, -(b.x - a.x) / len};
    const TPt ctl = m + n * bend;
    const std::string d = "M" + num(a.x) + " " + num(a.y) + " Q" + num(ctl.x) + " " + num(ctl.y) + " " + num(b.x) +
                          " " + num(b.y);
    // The head points along the curve's last tangent.
    const TPt t = b - ctl;
    const double tl = std::hypot(t.x, t.y);
    const TPt u = {t.x / tl, t.y / tl}, v = {-u.y, u.x};
    const TPt tip = b + u * (w * 1.2), l = b - u * (w * 0.6) + v * (w * 1.25), r = b - u * (w * 0.6) - v * (w * 1.25);
    const std::string head = roundedPolygon({l, tip, r}, w * 0.12);
    s.add(path(d, "none", strokeAttr(outlineOf(c), w + w * 0.7)));
    s.add(path(head, css(outlineOf(c)), strokeAttr(outlineOf(c), w * 0.7)));
    s.add(path(d, "none", strokeAttr(c, w)));
    s.add(path(head, css(c)));
}

// The picture of match type `t` in a 100 x 100 box at (x, y) scaled by k.
void pictogram(TSvg& s, int t, double x, double y, double k) {
    auto P = [&](double bx, double by) { return TPt{x + bx * k, y + by * k}; };
    const double c = 34 * k;  // chip size
    if (t == 0) {
        arcArrow(s, P(28, 28), P(72, 30), 16 * k, kTypeColour[0], 6.5 * k);
        arcArrow(s, P(72, 74), P(28, 72), 16 * k, kTypeColour[0], 6.5 * k);
        chip(s, 1, P(26, 52).x, P(26, 52).y, c);
        chip(s, 2, P(74, 52).x, P(74, 52).y, c);
    } else if (t == 1) {
        const TPt at[4] = {P(17, 72), P(39, 38), P(62, 66), P(84, 30)};
        std::string d = "M" + num(at[0].x) + " " + num(at[0].y);
        for (int i = 1; i < 4; ++i) d += " L" + num(at[i].x) + " " + num(at[i].y);
        s.add(path(d, "none", strokeAttr(lighten(pal::gold, 0.5), 15 * k, 0.45) + " filter=\"" + s.blur(2.5 * k) + "\""));
        s.add(path(d, "none", strokeAttr(outlineOf(pal::gold), 9 * k)));
        s.add(path(d, "none", strokeAttr(lighten(pal::gold, 0.3), 5.5 * k)));
        for (const TPt& p : at) chip(s, 4, p.x, p.y, c * 0.92);
    } else {
        const TPt at[5] = {P(34, 34), P(66, 34), P(18, 63), P(50, 63), P(82, 63)};
        std::vector<std::string> halo;
        for (const TPt& p : at)
            halo.push_back("<circle cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" r=\"" + num(19 * k) + "\"");
        unionShapes(s, halo, pal::gold, css(lighten(pal::gold, 0.65)), 3 * k);
        for (const TPt& p : at) chip(s, 6, p.x, p.y, c * 0.95);
        twinkle(s, P(88, 22).x, P(88, 22).y, 9 * k, pal::white);
    }
}

// The big sign: a cream badge in a frame of the type's colour and gold.
std::string sign(int t) {
    const int w = 280, h = 230;
    TSvg s(w, h);
    const TColor c = kTypeColour[t];
    const double x = 14, y = 12, bw = w - 28, bh = h - 30, r = 60;
    frontart::softShadow(s, x + 4, y + 10, bw - 8, bh, r, 0.45, 5);
    s.add(frontart::roundRect(x, y, bw, bh, r, litFill(s, c, x + bw * 0.3, y, bw, 0.45), outlined(c, 3)));
    s.add(frontart::roundRect(x + 10, y + 10, bw - 20, bh - 20, r - 10, "none", strokeAttr(pal::gold, 3.5)));
    s.add(frontart::roundRect(x + 16, y + 16, bw - 32, bh - 32, r - 16,
                              s.radial(w * 0.4, y + 30, bw * 0.8, {{0, pal::white}, {1, pal::cream}}),
                              "stroke=\"" + css(darken(pal::gold, 0.3)) + "\" stroke-width=\"1.5\""));
    pictogram(s, t, w / 2.0 - 90, y + bh / 2 - 92, 1.8);
    s.add(path("M" + num(x + 22) + " " + num(y + r + 6) + " Q" + num(x + 22) + " " + num(y + 8) + " " + num(x + r + 30) +
                   " " + num(y + 7),
               "none", strokeAttr(pal::white, 4, 0.75)));
    twinkle(s, w - 30, 22, 12, pal::white);
    twinkle(s, 26, h - 34, 8, pal::white, 0.85);
    return s.text();
}

// The button: a lit disc of the type's colour with a gold ring and a cream face.
std::string button(int t) {
    TSvg s(lay::kTypeW, lay::kTypeH);
    const TColor c = kTypeColour[t];
    const double cx = 46.5, cy = 46, r = 42;
    s.add(circle(cx + 1, cy + 3, r, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(1.8) + "\""));
    s.add(circle(cx, cy, r, litFill(s, c, cx - 16, cy - 20, 70, 0.45), outlined(c, 2.6)));
    s.add(circle(cx, cy, r - 8, "none", strokeAttr(pal::gold, 2.6)));
    s.add(circle(cx, cy, r - 10, s.radial(cx - 8, cy - 12, 44, {{0, pal::white}, {1, pal::cream}})));
    pictogram(s, t, cx - 33, cy - 33, 0.66);
    gloss(s, cx - 16, cy - 27, 9, 4.5, -30, 0.75);
    return s.text();
}

}  // namespace

std::vector<TArtFile> matchTypeArt() {
    const std::string dir = "gfx/gui/mainGame/";
    const char* const names[3] = {"swap", "chain", "group"};
    std::vector<TArtFile> out;
    for (int t = 0; t < 3; ++t) {
        out.push_back({dir + "tryb_" + names[t] + ".svg", sign(t)});
        out.push_back({dir + "type_" + names[t] + ".svg", button(t)});
    }
    return out;
}

}  // namespace gameart
