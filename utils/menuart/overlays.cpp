// The pictures the main menu draws over the park: the lit windows, the
// chimney in front of its smoke, the lamp's glow, the shimmer on the pond and
// the two branches that frame the top corners. Each is drawn in the screen's
// coordinates and shifted into its own picture, so it lands where the menu
// puts it.
#include <cmath>

#include "menuart.h"

namespace menuart {

// parkArt puts these pictures first and appends the overlays after them.
std::vector<TArtFile> parkPictures();

namespace {

// The picture is the pane plus a margin of 16 on every side. The group shift maps kWindowAt[i] to
// the picture's origin, so pane and halo keep screen coordinates: for window 0 a screen point
// (346, 455) lands at (16, 16).
std::string litWindow(int i) {
    const spot::TRect r = spot::window(i);
    const double m = spot::kWindowMargin;
    TSvg s(static_cast<int>(r.w + 2 * m), static_cast<int>(r.h + 2 * m));
    s.add(groupOpen(-spot::kWindowAt[i].x, -spot::kWindowAt[i].y));
    // Warm light spilling onto the wall around the frame.
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    // gradientUnits="userSpaceOnUse" puts the centre in the same screen coordinates as the shifted
    // group. The first stop at 0.5 keeps the inner half at flat 0.55 opacity before it fades.
    std::string id = s.newId("halo");
    s.def("<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) +
          "\" r=\"" + num(r.h / 2 + m) + "\"><stop offset=\"0.5\" stop-color=\"#ffc25a\" stop-opacity=\"0.55\"/>"
          "<stop offset=\"1\" stop-color=\"#ffc25a\" stop-opacity=\"0\"/></radialGradient>");
    // The gradient rectangle covers pane and margin; the lit pane is drawn over it.
    s.add(rect(r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m, "url(#" + id + ")"));
    windowPane(s, i, true);
    s.add(kGroupClose);
    return s.text();
}

// The chimney redrawn alone, shifted by kCoverAt, so the menu can draw it in front of its smoke.
std::string cover() {
    TSvg s(static_cast<int>(spot::kCoverW), static_cast<int>(spot::kCoverH));
    s.add(groupOpen(-spot::kCoverAt.x, -spot::kCoverAt.y));
    chimney(s);
    s.add(kGroupClose);
    return s.text();
}

// The lamp's green glow, with a bright heart where the lantern's glass is.
std::string lampLight() {
    // The picture's origin is kLightAt, so (lx, ly) is the lantern in picture coordinates:
    // kLantern = kLightAt + (56, 50) gives lx = 56, ly = 50.
    const int n = static_cast<int>(spot::kLightSize);
    TSvg s(n, n);
    const double c = n / 2.0, lx = spot::kLantern.x - spot::kLightAt.x, ly = spot::kLantern.y - spot::kLightAt.y;
    const TColor green = hex("#6dff9f");
    // A disc filling the picture, fading through four stops to fully clear at its rim.
    s.add(circle(c, c, c, s.radial(c, c, c, {{0, green, 0.75}, {0.3, green, 0.4}, {0.65, green, 0.12}, {1, green, 0}})));
    // A 16 x 22 bright pane round the lantern's glass, from lx − 8 to lx + 8 and ly − 12 to ly +
    // 10.
    s.add(rect(lx - 8, ly - 12, 16, 22, s.radial(lx, ly, 14, {{0, hex("#ffffff")}, {1, hex("#b8ffd0"), 0.6}}), "rx=\"2\""));
    return s.text();
}

// Ripples of light on the pond, kept inside its shore.
std::string waterShimmer() {
    // The picture is 212 x 64, the pond's full axes plus 4, centred on kPond.
    const double rx = spot::kPondRx, ry = spot::kPondRy;
    const int w = static_cast<int>(2 * rx + 4), h = static_cast<int>(2 * ry + 4);
    TSvg s(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    std::string clip = s.newId("pond");
    // The clip ellipse is 3 and 2 smaller than the half-axes, so no ripple reaches the shore.
    s.def("<clipPath id=\"" + clip + "\"><ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx - 3) +
          "\" ry=\"" + num(ry - 2) + "\"/></clipPath>");
    s.add("<g clip-path=\"url(#" + clip + ")\">");
    s.add(ellipse(cx, cy, rx, ry, s.radial(cx - rx * 0.25, cy - ry * 0.4, rx, {{0, hex("#bfe8ff"), 0.55}, {1, hex("#bfe8ff"), 0}})));
    TRandom rnd(7);
    for (int i = 0; i < 16; ++i) {
        // Sixteen rows from cy − ry + 6, spaced (2 × 30 − 10) / 16 = 3.125, each jittered by up to
        // 1.5.
        const double y = cy - ry + 6 + i * (2 * ry - 10) / 16.0 + rnd.uniform(-1.5, 1.5);
        // The ellipse's half-width at row y: rx × sqrt(1 − ((y − cy) / ry)²). At y = cy it is 104;
        // 24 off centre gives sqrt(1 − 0.64) × 104 = 62.4. max keeps the root's argument from
        // going negative.
        const double half = std::sqrt(std::max(0.0, 1 - std::pow((y - cy) / ry, 2))) * rx;
        const double x0 = cx - half + rnd.uniform(4, half * 0.6), len = rnd.uniform(12, 40);
        s.add(path(TPath().M(x0, y).Q(x0 + len / 2, y - 2.5, x0 + len, y), "none", strokeAttr(hex("#e8f7ff"), 2, 0.9)));
        // A second, fainter ripple only on rows wider than 40 each side; the clip trims any part
        // past the shore.
        if (half > 40) {
            const double x1 = x0 + len + rnd.uniform(10, 40), len2 = rnd.uniform(8, 24);
            s.add(path(TPath().M(x1, y + 1).Q(x1 + len2 / 2, y - 1.5, x1 + len2, y + 1), "none",
                       strokeAttr(hex("#c9ecff"), 1.6, 0.7)));
        }
    }
    // Closes the clip group opened above.
    s.add("</g>");
    return s.text();
}

// ---- the branches ---------------------------------------------------------------------------------------

const TColor kBark = {74, 52, 70};
const TColor kLeaf = {47, 107, 90};

// The leaf lies along the +x axis, `size` long and 0.42 × size wide, then is moved to `at` and
// rotated by `angle`; its colour blends the leaf green toward one of two shades.
void leaf(TSvg& s, TRandom& rnd, TPt at, double angle, double size) {
    TColor c = mix(kLeaf, rnd.uniform(0, 1) < 0.3 ? hex("#5a9a6e") : hex("#2b4f5a"), rnd.uniform(0.1, 0.6));
    std::string g = "<g transform=\"translate(" + num(at.x) + " " + num(at.y) + ") rotate(" + num(angle) + ")\">";
    const double L = size, W = size * 0.42;
    s.add(g + path(TPath().M(0, 0).Q(L * 0.45, -W, L, 0).Q(L * 0.45, W, 0, 0).Z(),
                   litFill(s, c, L * 0.3, -W * 0.5, L, 0.28), outlined(c, 1.6)) +
          path(TPath().M(L * 0.08, 0).L(L * 0.85, 0), "none", strokeAttr(darken(c, 0.3), 1, 0.7)) + kGroupClose);
}

// Five petal circles of radius 0.75 r spaced 72° apart at distance r from the centre, with a gold
// heart drawn over them.
void blossom(TSvg& s, TPt at, double r, const TColor& c) {
    for (int p = 0; p < 5; ++p) {
        TPt q = polar(at, r, p * 72.0 - 90);
        s.add(circle(q.x, q.y, r * 0.75, css(c), outlined(c, 0.9)));
    }
    s.add(circle(at.x, at.y, r * 0.45, css(pal::gold)));
}

// A little star lantern hanging on a thread from `top`.
void starLantern(TSvg& s, TPt top, double drop) {
    // The thread stops 10 above the star's centre, so it meets the star's top point (outer radius
    // 12).
    const TPt c = {top.x, top.y + drop};
    s.add(path(TPath().M(top.x, top.y).V(c.y - 10), "none", strokeAttr(hex("#2a2350"), 1.4)));
    s.add(softGlow(s, c.x, c.y, 30, pal::gold, 0.55));
    s.add(path(roundedPolygon(starPoints(c, 5, 12, 5.5), 1.6),
               s.radial(c.x - 3, c.y - 3, 14, {{0, hex("#fffbe0")}, {1, pal::gold}}), outlined(pal::gold, 1.8)));
}

// A bough from `from` through `mid` to `to`, with twigs, leaves and blossoms along it.
void bough(TSvg& s, TRandom& rnd, TPt from, TPt mid, TPt to, double width, int leaves) {
    // Three strokes along the same curve: a darker one 3 wider as an outline, the bark, then a
    // thin light line shifted up as a highlight.
    s.add(path(TPath().M(from.x, from.y).Q(mid.x, mid.y, to.x, to.y), "none", strokeAttr(darken(kBark, 0.3), width + 3)));
    s.add(path(TPath().M(from.x, from.y).Q(mid.x, mid.y, to.x, to.y), "none", strokeAttr(kBark, width)));
    s.add(path(TPath().M(from.x, from.y - width * 0.2).Q(mid.x, mid.y - width * 0.25, to.x, to.y), "none",
               strokeAttr(lighten(kBark, 0.3), width * 0.25, 0.6)));
    for (int i = 0; i < leaves; ++i) {
        // t runs from 0.15 up to 0.15 + 0.85 × (leaves − 1) / leaves and never reaches the end;
        // for 16 leaves the last twig sits at t ≈ 0.947.
        const double t = 0.15 + 0.85 * i / leaves;
        // The quadratic Bézier point at t, so twigs sit on the bough's own curve.
        TPt p = from * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + to * (t * t);
        // A short twig, then a fan of leaves at its end.
        const double down = rnd.uniform(0, 1) < 0.65 ? 1 : -1;
        TPt tip = {p.x + rnd.uniform(-14, 14), p.y + down * rnd.uniform(10, 26)};
        s.add(path(TPath().M(p.x, p.y).L(tip.x, tip.y), "none", strokeAttr(kBark, 2.2)));
        // Each leaf points straight down (90) or up (-90) by the twig's direction, turned by up to
        // 70° either way.
        const int fan = rnd.range(2, 4);
        for (int f = 0; f < fan; ++f)
            leaf(s, rnd, tip, (down > 0 ? 90 : -90) + rnd.uniform(-70, 70), rnd.uniform(18, 28));
        // About a third of twigs also get a pink blossom near their tip.
        if (rnd.uniform(0, 1) < 0.3) blossom(s, {tip.x + rnd.uniform(-6, 6), tip.y + rnd.uniform(-6, 6)}, 3.2, hex("#ffd3e4"));
    }
}

// The picture is 330 wide at the screen's right edge; shifting by −(1024 − 330) = −694 maps screen
// x 694 to 1024 onto 0 to 330. The first bough starts at x 1034, past the edge.
std::string rightBranch() {
    const int w = 330, h = 250;
    TSvg s(w, h);
    TRandom rnd(301);
    s.add(groupOpen(-(1024 - w), 0));
    bough(s, rnd, {1034, 36}, {900, 10}, {735, 30}, 11, 16);
    bough(s, rnd, {960, 22}, {950, 90}, {990, 180}, 6, 7);
    bough(s, rnd, {860, 20}, {830, 60}, {800, 96}, 4.5, 5);
    // The two lanterns hang 120 and 62 below the bough.
    starLantern(s, {878, 24}, 120);
    starLantern(s, {770, 30}, 62);
    s.add(kGroupClose);
    return s.text();
}

// Drawn at the screen's top-left, so no shift is needed; the main bough starts at x -10, off the
// left edge.
std::string leftBranch() {
    const int w = 540, h = 300;
    TSvg s(w, h);
    TRandom rnd(302);
    bough(s, rnd, {-10, 40}, {220, -10}, {520, 26}, 12, 22);
    bough(s, rnd, {30, 34}, {10, 140}, {18, 280}, 6, 8);
    bough(s, rnd, {440, 14}, {470, 60}, {500, 120}, 4.5, 5);
    starLantern(s, {486, 22}, 118);
    return s.text();
}

}  // namespace

// Park pictures first, then the overlays in a fixed order; the windows are numbered 1 to 3 for
// indices 0 to 2.
std::vector<TArtFile> parkArt() {
    std::vector<TArtFile> out = parkPictures();
    const std::string dir = "gfx/gui/mainMenu/";
    for (int i = 0; i < 3; ++i) out.push_back({dir + "okno" + std::to_string(i + 1) + ".svg", litWindow(i)});
    out.push_back({dir + "przykrywka.svg", cover()});
    out.push_back({dir + "light.svg", lampLight()});
    out.push_back({dir + "woda.svg", waterShimmer()});
    out.push_back({dir + "galaz.svg", rightBranch()});
    out.push_back({dir + "galazLeft.svg", leftBranch()});
    return out;
}

}  // namespace menuart
