// Regular chips, puzzle pieces and the coin with its spin.
#include <cmath>

#include "families.h"
#include "look.h"

namespace boardart {

namespace {

// The light spot sits up-left of the 48-px chip's centre at (16, 13) and fades over 36 px, so it
// reaches the far corner softly.
constexpr double kLightX = 16, kLightY = 13, kLightR = 36;

// Every call registers a new gradient in the defs of `s`; `amount` is how far the brightest stop
// is lightened toward white.
std::string chipFill(TSvg& s, const TColor& c, double amount = 0.5) {
    return litFill(s, c, kLightX, kLightY, kLightR, amount);
}

// The path is mirror-symmetric about x = 24 (3 ↔ 45, 14.2 ↔ 33.8). Like every chip drawer, it
// returns the whole document, so `s` must be fresh.
std::string heart(TSvg& s) {
    TColor c = pal::coral;
    std::string d =
        "M24 44 C 11 35, 3 26.5, 3 16.5 C 3 9.5, 8 4.5, 14.2 4.5 C 18.6 4.5, 22 7, 24 11 "
        "C 26 7, 29.4 4.5, 33.8 4.5 C 40 4.5, 45 9.5, 45 16.5 C 45 26.5, 37 35, 24 44 Z";
    litPath(s, d, c, chipFill(s, c));
    // One large tilted spot on the left lobe, where the light falls, and a faint small one on the
    // right lobe.
    gloss(s, 13.5, 13, 6, 3.6, -40, 0.85);
    gloss(s, 35, 10.5, 2.2, 1.5, 20, 0.5);
    return s.text();
}

std::string star(TSvg& s) {
    TColor c = pal::gold;
    auto pts = starPoints({24, 26}, 5, 22.5, 10.5);
    // roundedPolygon caps each corner cut at 45% of its side, so the 3.2 radius stays safe on the
    // short inner sides.
    litPath(s, roundedPolygon(pts, 3.2), c, chipFill(s, c, 0.6));
    // A faint inner star gives the piece some body.
    auto inner = starPoints({24, 26}, 5, 12, 6);
    // Drawn flat with no outline, so it reads as a lit bulge rather than a second piece.
    s.add("<path d=\"" + roundedPolygon(inner, 1.5) + "\" fill=\"" + css(lighten(c, 0.45)) +
          "\" opacity=\"0.55\"/>");
    gloss(s, 20.5, 18.5, 4, 2.4, -35, 0.85);
    return s.text();
}

std::string leaf(TSvg& s) {
    TColor c = pal::mint;
    TColor vein = darken(c, 0.35);
    // Stem first, so the blade covers its root.
    s.add("<path d=\"M10 38 L4.5 44\" stroke=\"" + css(outlineOf(c)) +
          "\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>");
    // Two strokes on the same line, a wide dark one and then a narrow tinted one, give the stem
    // its own outline.
    s.add("<path d=\"M10 38 L4.5 44\" stroke=\"" + css(darken(c, 0.15)) +
          "\" stroke-width=\"1.8\" stroke-linecap=\"round\"/>");
    std::string d = "M9 39 C 4 22, 17 5, 44 4 C 44 30, 27 44, 9 39 Z";
    litPath(s, d, c, chipFill(s, c));
    s.add("<path d=\"M10.5 37.5 C 19 28, 28 18, 40 8\" fill=\"none\" stroke=\"" + css(vein) +
          "\" stroke-width=\"1.8\" stroke-linecap=\"round\" opacity=\"0.8\"/>");
    // Side veins start at 30%, 50% and 70% along the straight chord from (10.5, 37.5) to (40, 8),
    // close to the curved midrib; at t = 0.5 they leave (25.25, 22.75) by (-5.5, -2) and (2, 5.5),
    // mirrored across the diagonal, and get shorter toward the tip.
    for (double t : {0.3, 0.5, 0.7}) {
        double x = 10.5 + 29.5 * t, y = 37.5 - 29.5 * t;
        s.add("<path d=\"M" + num(x) + " " + num(y) + " l" + num(-7 + 3 * t) + " " + num(-2) + " M" + num(x) + " " +
              num(y) + " l" + num(2) + " " + num(7 - 3 * t) + "\" fill=\"none\" stroke=\"" + css(vein) +
              "\" stroke-width=\"1.4\" stroke-linecap=\"round\" opacity=\"0.6\"/>");
    }
    gloss(s, 18, 18, 6, 2.8, -50, 0.8);
    return s.text();
}

std::string drop(TSvg& s) {
    TColor c = pal::sky;
    // The arc from (40.5, 29) to (7.5, 29) spans a 33-px chord, exactly its diameter, so the
    // bottom is a half circle centred at (24, 29).
    std::string d = "M24 3.5 C 27 9, 40.5 20.5, 40.5 29 A 16.5 16.5 0 0 1 7.5 29 C 7.5 20.5, 21 9, 24 3.5 Z";
    litPath(s, d, c, chipFill(s, c, 0.55));
    gloss(s, 17.5, 24, 3.4, 6.5, 25, 0.85);
    gloss(s, 31, 37, 2.5, 1.4, -40, 0.45);
    return s.text();
}

// The part of circle A that lies outside circle B, as a path.
std::string crescent(TPt a, double ra, TPt b, double rb) {
    double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    double x = (d * d - rb * rb + ra * ra) / (2 * d);
    double h = std::sqrt(ra * ra - x * x);
    TPt m = {a.x + dx * x / d, a.y + dy * x / d};
    TPt p1 = {m.x + h * dy / d, m.y - h * dx / d};
    TPt p2 = {m.x - h * dy / d, m.y + h * dx / d};
    // From p1 the long way round A (away from B), then back along B inside A.
    return "M" + num(p1.x) + " " + num(p1.y) + " A" + num(ra) + " " + num(ra) + " 0 1 0 " + num(p2.x) + " " +
           num(p2.y) + " A" + num(rb) + " " + num(rb) + " 0 0 1 " + num(p1.x) + " " + num(p1.y) + " Z";
}

std::string moon(TSvg& s) {
    TColor c = hex("#a97ef0");
    litPath(s, crescent({22.5, 25}, 20.5, {33, 16.5}, 15.5), c, chipFill(s, c, 0.55));
    // A small star in the hollow makes the silhouette unmistakable.
    TColor st = hex("#f3e9ff");
    // A four-point star pointing up, filled flat in the pale tint but outlined in the moon's own
    // outline colour, so both shapes read as one piece.
    litPath(s, roundedPolygon(starPoints({36.5, 13}, 4, 7, 2.4, -90), 0.8), c, css(st), 1.8);
    gloss(s, 11, 21, 2.6, 6, 15, 0.8);
    return s.text();
}

std::string flower(TSvg& s) {
    TColor c = hex("#ff5fb4");
    TPt ctr = {24, 24.5};
    std::vector<std::string> petals;
    for (int i = 0; i < 5; ++i) {
        // Petals sit at -90, -18, 54, 126 and 198 degrees; rotating each by a + 90 turns its long
        // ry axis outward along the radius.
        double a = -90 + 72 * i;
        TPt p = polar(ctr, 11.5, a);
        // The element is left open without "/>" because unionShapes appends the fill and stroke
        // attributes.
        petals.push_back("<ellipse cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" rx=\"8.6\" ry=\"10.8\" transform=\"rotate(" +
                         num(a + 90) + " " + num(p.x) + " " + num(p.y) + ")\"");
    }
    unionShapes(s, petals, outlineOf(c), chipFill(s, c, 0.55));
    // Soft seams between the petals.
    for (int i = 0; i < 5; ++i) {
        // Seams run at -54 + 72i, halfway between neighbouring petals (-90 and -18 average to
        // -54), and reach 16.5 px, past the petal centres.
        TPt p = polar(ctr, 16.5, -54 + 72 * i);
        s.add("<path d=\"M" + num(ctr.x) + " " + num(ctr.y) + " L" + num(p.x) + " " + num(p.y) +
              "\" stroke=\"" + css(darken(c, 0.25)) + "\" stroke-width=\"1.3\" stroke-linecap=\"round\" opacity=\"0.6\"/>");
    }
    TColor g = pal::gold;
    // The gold centre has its own light spot 3 px up-left of the centre, fading over 9 px.
    s.add("<circle cx=\"" + num(ctr.x) + "\" cy=\"" + num(ctr.y) + "\" r=\"7\" fill=\"" +
          litFill(s, g, ctr.x - 3, ctr.y - 3, 9, 0.6) + "\" stroke=\"" + css(outlineOf(g)) + "\" stroke-width=\"2\"/>");
    gloss(s, 17, 11, 3.5, 2.2, -30, 0.8);
    gloss(s, 22, 22, 1.8, 1.2, -30, 0.7);
    return s.text();
}

std::string sun(TSvg& s) {
    TColor ray = hex("#ffc23a"), disc = hex("#ff8a3d");
    // Eight rays starting at -90 put one ray straight up; the fill uses the chip light directly,
    // the same as chipFill with 0.55.
    litPath(s, roundedPolygon(starPoints({24, 24}, 8, 22.5, 14.5, -90), 2.2), ray,
            litFill(s, ray, kLightX, kLightY, kLightR, 0.55));
    // The arc ends at 23.99 rather than 24 because an SVG arc whose end equals its start draws
    // nothing; the large-arc flag makes it a near-full circle of radius 13.5 about (24, 24).
    litPath(s, "M24 10.5 A13.5 13.5 0 1 1 23.99 10.5 Z", disc, litFill(s, disc, 19, 18, 18, 0.55), 2.2);
    gloss(s, 19, 17.5, 4.5, 2.8, -35, 0.85);
    return s.text();
}

std::string diamond(TSvg& s) {
    TColor c = hex("#6fe6f2");
    // Table edge (13, 6)–(35, 6), girdle corners at y = 18 and the culet at (24, 44).
    std::vector<TPt> outline = {{13, 6}, {35, 6}, {45, 18}, {24, 44}, {3, 18}};
    litPath(s, roundedPolygon(outline, 1.6), c, chipFill(s, c, 0.6));
    TColor faceHi = lighten(c, 0.65), faceLo = darken(c, 0.12);
    auto poly = [&](const std::vector<TPt>& p, const TColor& col, double op) {
        s.add("<polygon points=\"" + pointsAttr(p) + "\" fill=\"" + css(col) + "\" opacity=\"" + num(op) + "\"/>");
    };
    // Crown facets, then the pavilion.
    poly({{13.5, 7}, {18, 17.5}, {4.5, 17.5}}, faceHi, 0.7);
    poly({{13.5, 7}, {24, 7}, {18, 17.5}}, faceHi, 0.45);
    poly({{24, 7}, {34.5, 7}, {30, 17.5}}, faceLo, 0.25);
    poly({{34.5, 7}, {43.5, 17.5}, {30, 17.5}}, faceLo, 0.45);
    poly({{4.5, 18.5}, {18, 18.5}, {24, 42}}, faceHi, 0.35);
    poly({{30, 18.5}, {43.5, 18.5}, {24, 42}}, faceLo, 0.45);
    std::string line = css(darken(c, 0.35));
    // One path draws the girdle line and every facet edge, so the joints share a single stroke.
    s.add("<path d=\"M4.5 18 H43.5 M13.5 7 L18 18 L24 42 L30 18 L34.5 7 M18 18 L24 7 L30 18\" fill=\"none\" stroke=\"" +
          line + "\" stroke-width=\"1.1\" stroke-linejoin=\"round\" opacity=\"0.55\"/>");
    gloss(s, 12.5, 12, 3.6, 2, -40, 0.95);
    gloss(s, 36, 28, 1.6, 1.2, 0, 0.7);
    return s.text();
}

// One side of a jigsaw piece from p to q; `tab` +1 bulges out to the left of the
// walking direction, -1 cuts in, 0 is straight.
std::string jigsawEdge(TPt p, TPt q, int tab) {
    TPt u = q - p;
    double len = std::hypot(u.x, u.y);
    TPt n = {u.y / len, -u.x / len};  // left of the walking direction in screen space
    auto at = [&](double a, double b) { return p + u * a + n * (b * len * tab); };
    if (tab == 0) return "L" + num(q.x) + " " + num(q.y) + " ";
    // A narrow neck and a round head, wide enough to read at 48 pixels.
    const double cs[][6] = {{0.40, 0.0, 0.44, 0.03, 0.42, 0.08},
                            {0.38, 0.14, 0.25, 0.31, 0.5, 0.31},
                            {0.75, 0.31, 0.62, 0.14, 0.58, 0.08},
                            {0.56, 0.03, 0.60, 0.0, 0.66, 0.0}};
    std::string d;
    TPt a = at(0.34, 0);
    d += "L" + num(a.x) + " " + num(a.y) + " ";
    for (const auto& c : cs) {
        TPt c1 = at(c[0], c[1]), c2 = at(c[2], c[3]), e = at(c[4], c[5]);
        d += "C" + num(c1.x) + " " + num(c1.y) + " " + num(c2.x) + " " + num(c2.y) + " " + num(e.x) + " " + num(e.y) +
             " ";
    }
    return d + "L" + num(q.x) + " " + num(q.y) + " ";
}

// A 28-px square from 10 to 38. Its knobs reach about 8.7 px out, to y ≈ 1.3 and 46.7 when they
// point up and down, so they stay on the 48-px canvas.
std::string puzzle(TSvg& s, const TColor& body, const TColor& emblem, bool knobsUpDown) {
    double lo = 10, hi = 38;
    TPt tl = {lo, lo}, tr = {hi, lo}, br = {hi, hi}, bl = {lo, hi};
    // Walking clockwise on screen, "left" of the direction points out of the piece.
    int vert = knobsUpDown ? 1 : -1;
    std::string d = "M" + num(tl.x) + " " + num(tl.y) + " " + jigsawEdge(tl, tr, vert) + jigsawEdge(tr, br, -vert) +
                    jigsawEdge(br, bl, vert) + jigsawEdge(bl, tl, -vert) + "Z";
    litPath(s, d, body, chipFill(s, body, 0.55), 2.5);
    litPath(s, roundedPolygon(starPoints({24, 24.8}, 5, 11.5, 5.2), 1.3), emblem,
            litFill(s, emblem, 21, 20, 12, 0.55), 1.8);
    // A tiny sparkle for the treasure feel.
    TColor sp = pal::white;
    s.add("<path d=\"" + roundedPolygon(starPoints({34, 14.5}, 4, 4.2, 1.1, -90), 0.3) + "\" fill=\"" + css(sp) +
          "\" opacity=\"0.95\"/>");
    gloss(s, 16, 15, 3.5, 2.2, -35, 0.8);
    return s.text();
}

// The coin turned by `deg` about its vertical axis; 0 faces the viewer.
std::string coin(double deg) {
    // Each call builds its own document. R is the face radius and T the thickness; rx is the
    // face's width seen at this angle, floored at 0.01 so the ellipse never gets a zero radius.
    TSvg s(48, 48);
    const double R = 21, T = 5, cx = 24, cy = 24;
    double c = std::cos(deg * M_PI / 180), sn = std::sin(deg * M_PI / 180);
    double rx = std::max(R * std::fabs(c), 0.01);
    // The faces sit T/2·sin apart, and the sign flips once cos goes negative, so the near face
    // changes sides. At 45° faceX ≈ 25.8 and backX ≈ 22.2, and at 135° they swap. At 0° both are
    // 24.
    double faceX = cx + (c >= 0 ? 1 : -1) * (T / 2) * sn;
    double backX = cx - (c >= 0 ? 1 : -1) * (T / 2) * sn;
    TColor gold = pal::gold, edge = darken(hex("#e0a83a"), 0.15), rim = hex("#e3a93e");
    std::string edgeFill = s.linear(0, 3, 0, 45, {{0, lighten(edge, 0.25)}, {0.5, edge}, {1, darken(edge, 0.3)}});
    std::string ol = css(outlineOf(gold));
    // The edge band: the far face and the strip joining both faces.
    s.add("<ellipse cx=\"" + num(backX) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(R) +
          "\" fill=\"" + edgeFill + "\" stroke=\"" + ol + "\" stroke-width=\"2.2\"/>");
    double x0 = std::min(faceX, backX), x1 = std::max(faceX, backX);
    // The strip joining the faces is drawn only when it is wider than 0.05 px; at 0° it has zero
    // width and is skipped.
    if (x1 - x0 > 0.05) {
        s.add("<rect x=\"" + num(x0) + "\" y=\"" + num(cy - R) + "\" width=\"" + num(x1 - x0) + "\" height=\"" +
              num(2 * R) + "\" fill=\"" + edgeFill + "\"/>");
        s.add("<path d=\"M" + num(x0) + " " + num(cy - R) + " H" + num(x1) + " M" + num(x0) + " " + num(cy + R) + " H" +
              num(x1) + "\" stroke=\"" + ol + "\" stroke-width=\"2.2\"/>");
        // Milled ridges along the edge.
        for (int i = -8; i <= 8; ++i) {
            double y = cy + i * 2.3;
            s.add("<path d=\"M" + num(x0) + " " + num(y) + " H" + num(x1) + "\" stroke=\"" + css(darken(edge, 0.3)) +
                  "\" stroke-width=\"0.7\" opacity=\"0.5\"/>");
        }
    }
    // The near face.
    std::string faceFill = s.radial(faceX - rx * 0.35, cy - 8, R * 1.6,
                                    {{0, lighten(gold, 0.55)}, {0.4, gold}, {1, darken(gold, 0.25)}});
    s.add("<ellipse cx=\"" + num(faceX) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(R) +
          "\" fill=\"" + faceFill + "\" stroke=\"" + ol + "\" stroke-width=\"2.2\"/>");
    double k = std::fabs(c);
    // k squeezes the stamp horizontally in the face's local frame. Below 0.12 (within about 7° of
    // edge-on) the stamp is dropped and a glint is drawn instead.
    if (k > 0.12) {
        std::string tr = "translate(" + num(faceX) + " " + num(cy) + ") scale(" + num(k) + " 1)";
        s.add("<g transform=\"" + tr + "\">");
        s.add("<circle r=\"16\" fill=\"none\" stroke=\"" + css(rim) + "\" stroke-width=\"2\"/>");
        s.add("<circle r=\"16\" fill=\"none\" stroke=\"" + css(lighten(gold, 0.6)) +
              "\" stroke-width=\"0.9\" transform=\"translate(-0.8 -0.8)\" opacity=\"0.8\"/>");
        // The stamped star: a dark lower-right side and a light face read as a relief.
        auto pts = starPoints({0, 1}, 5, 11.5, 5.2);
        s.add("<path d=\"" + roundedPolygon(pts, 1.4) + "\" fill=\"" + css(darken(gold, 0.35)) +
              "\" transform=\"translate(0.9 0.9)\"/>");
        s.add("<path d=\"" + roundedPolygon(pts, 1.4) + "\" fill=\"" + css(lighten(gold, 0.35)) + "\" stroke=\"" +
              css(darken(gold, 0.2)) + "\" stroke-width=\"0.8\"/>");
        s.add("</g>");
        // The highlight narrows with k but keeps 0.8 px, and its tilt mirrors on the far
        // half-turn.
        gloss(s, faceX - 8 * k, cy - 11, std::max(5.5 * k, 0.8), 3.2, -30 * (c >= 0 ? 1 : -1), 0.85);
    } else {
        // Seen on its edge: one glint.
        s.add("<rect x=\"" + num(std::min(faceX, backX) + 0.3) + "\" y=\"" + num(cy - 14) + "\" width=\"1.2\" height=\"11\" rx=\"0.6\" fill=\"#ffffff\" opacity=\"0.7\"/>");
    }
    return s.text();
}

}  // namespace

// Each file gets a fresh 48×48 document because every drawer returns the whole text of `s`. The
// order of `kinds` fixes chip1 to chip8.
std::vector<TArtFile> chipArt() {
    std::vector<TArtFile> out;
    using Fn = std::string (*)(TSvg&);
    const Fn kinds[] = {heart, star, leaf, drop, moon, flower, sun, diamond};
    for (int i = 0; i < 8; ++i) {
        TSvg s(48, 48);
        out.push_back({"gfx/chips/chip" + std::to_string(i + 1) + ".svg", kinds[i](s)});
    }
    {
        TSvg s(48, 48);
        out.push_back({"gfx/chips/puzzle1.svg", puzzle(s, pal::gold, hex("#8a5fd6"), true)});
    }
    {
        TSvg s(48, 48);
        out.push_back({"gfx/chips/puzzle2.svg", puzzle(s, hex("#ff6f61"), pal::gold, false)});
    }
    // coin.svg is the front view. The 21 spin frames start at 0° and step 360/21 ≈ 17.14°, ending
    // at about 342.86°, so the loop never repeats a frame.
    out.push_back({"gfx/chips/coin.svg", coin(0)});
    for (int k = 1; k <= 21; ++k)
        out.push_back({"gfx/chips/coin/coin-" + std::to_string(k) + ".svg", coin(360.0 * (k - 1) / 21.0)});
    return out;
}

}  // namespace boardart
