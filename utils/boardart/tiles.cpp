// Board cells and what lies on them: the plain cell, the two breakable layers,
// chains over a chip and the treasure chest.
#include <cmath>

#include "families.h"
#include "look.h"

namespace boardart {

namespace {

// The plain plate fills the whole cell so neighbouring cells join without a gap;
// a light top-left edge and a darker bottom-right edge draw a soft groove between cells.
void plate(TSvg& s) {
    std::string fill = s.linear(0, 0, 48, 48, {{0, pal::cream}, {1, hex("#e7dcf5")}});
    s.add("<rect width=\"48\" height=\"48\" fill=\"" + fill + "\" fill-opacity=\"0.74\"/>");
    s.add("<rect width=\"48\" height=\"48\" fill=\"" +
          s.radial(20, 18, 34, {{0, pal::white, 0.28}, {1, pal::white, 0.0}}) + "\"/>");
    s.add("<path d=\"M0 0.6 H48 M0.6 0 V48\" stroke=\"#ffffff\" stroke-width=\"1.2\" opacity=\"0.6\"/>");
    s.add("<path d=\"M0 47.4 H48 M47.4 0 V48\" stroke=\"#a996c9\" stroke-width=\"1.2\" opacity=\"0.55\"/>");
}

std::string emptyCell() {
    TSvg s(48, 48);
    return s.text();
}

std::string plainCell() {
    TSvg s(48, 48);
    plate(s);
    return s.text();
}

// A small four-point glint.
std::string glint(TPt c, double r) { return roundedPolygon(starPoints(c, 4, r, r * 0.28, -90), r * 0.08); }

// One layer left: a pale frosted glaze on the plate. It is kept light and cool so
// every chip colour, gold and orange included, stays clear on it.
std::string oneLayer() {
    TSvg s(48, 48);
    plate(s);
    TColor c = hex("#b9dcfb");
    s.add("<rect x=\"2.5\" y=\"2.5\" width=\"43\" height=\"43\" rx=\"7\" fill=\"" + litFill(s, c, 14, 12, 46, 0.6) +
          "\" stroke=\"" + css(darken(hex("#6f9fd8"), 0.25)) + "\" stroke-width=\"1.8\"/>");
    // Inner bevel: light along the top-left, shade along the bottom-right.
    s.add("<path d=\"M6 40 V10 Q6 6 10 6 H40\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.8\" "
          "stroke-linecap=\"round\" opacity=\"0.85\"/>");
    s.add("<path d=\"M42 9 V38 Q42 42 38 42 H9\" fill=\"none\" stroke=\"" + css(hex("#6f9fd8")) +
          "\" stroke-width=\"1.6\" stroke-linecap=\"round\" opacity=\"0.6\"/>");
    // Frost: glints, fine cracks and flecks spread over the whole slab, so every
    // fragment of the picture shows some.
    TRandom rnd(7);
    const TPt glints[] = {{11, 12}, {35, 10}, {13, 35}, {37, 36}, {24, 20}, {25, 38}, {9, 24}, {39, 23}};
    for (const TPt& g : glints)
        s.add("<path d=\"" + glint(g, rnd.uniform(2.2, 3.2)) + "\" fill=\"#ffffff\" opacity=\"0.9\"/>");
    s.add("<path d=\"M6 18 L12 16 L15 20 M33 6 L31 12 L36 15 M42 30 L37 31 L35 36 M17 42 L19 37 L15 33\" fill=\"none\" "
          "stroke=\"#ffffff\" stroke-width=\"0.9\" stroke-linejoin=\"round\" opacity=\"0.8\"/>");
    for (int i = 0; i < 14; ++i)
        s.add("<circle cx=\"" + num(rnd.uniform(7, 41)) + "\" cy=\"" + num(rnd.uniform(7, 41)) + "\" r=\"" +
              num(rnd.uniform(0.7, 1.2)) + "\" fill=\"#ffffff\" opacity=\"0.75\"/>");
    // A diagonal sheen.
    s.add("<path d=\"M8 20 L20 8 L26 8 L8 26 Z\" fill=\"#ffffff\" opacity=\"0.3\"/>");
    return s.text();
}

// Two layers left: a thick violet slab stacked on a darker one, quilted.
std::string twoLayers() {
    TSvg s(48, 48);
    plate(s);
    TColor under = hex("#4a3377"), top = hex("#7f5cc2");
    // The lower slab shows as a thick rim on the bottom-right.
    s.add("<rect x=\"2\" y=\"2\" width=\"44\" height=\"44\" rx=\"7\" fill=\"" + css(under) + "\" stroke=\"" +
          css(outlineOf(under)) + "\" stroke-width=\"1.8\"/>");
    s.add("<rect x=\"3.5\" y=\"3.5\" width=\"39\" height=\"39\" rx=\"6\" fill=\"" + litFill(s, top, 13, 11, 44, 0.5) +
          "\" stroke=\"" + css(outlineOf(top)) + "\" stroke-width=\"1.4\"/>");
    // Quilted lattice with studs at the crossings.
    std::string clip = s.newId("c");
    s.def("<clipPath id=\"" + clip + "\"><rect x=\"5\" y=\"5\" width=\"36\" height=\"36\" rx=\"5\"/></clipPath>");
    std::string lines;
    for (int k = -3; k <= 3; ++k) {
        double o = 23 + k * 12;
        lines += "M" + num(o - 24) + " 0 L" + num(o + 24) + " 48 M" + num(o + 24) + " 0 L" + num(o - 24) + " 48 ";
    }
    s.add("<path d=\"" + lines + "\" clip-path=\"url(#" + clip + ")\" stroke=\"" + css(darken(top, 0.3)) +
          "\" stroke-width=\"1.3\" opacity=\"0.65\"/>");
    s.add("<path d=\"" + lines + "\" clip-path=\"url(#" + clip + ")\" transform=\"translate(0.9 0.9)\" stroke=\"" +
          css(lighten(top, 0.35)) + "\" stroke-width=\"0.8\" opacity=\"0.45\"/>");
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if ((i + j) % 2) continue;
            double x = 5 + 12 * i, y = 5 + 12 * j;
            if (x < 7 || y < 7 || x > 40 || y > 40) continue;
            s.add("<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"1.8\" fill=\"" + css(lighten(top, 0.55)) +
                  "\" stroke=\"" + css(darken(top, 0.35)) + "\" stroke-width=\"0.8\"/>");
        }
    s.add("<path d=\"M6.5 36 V10 Q6.5 6.5 10 6.5 H36\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.5\" "
          "stroke-linecap=\"round\" opacity=\"0.5\"/>");
    s.add("<path d=\"M8 19 L19 8 L24 8 L8 24 Z\" fill=\"#ffffff\" opacity=\"0.16\"/>");
    return s.text();
}

// Chain links along a straight run from a to b; `heavy` draws thicker, darker iron.
void chainRun(TSvg& s, TPt a, TPt b, int links, bool heavy, bool startFaceOn = true) {
    TColor steel = heavy ? hex("#9a9bb8") : hex("#cfd4e6");
    TColor ol = heavy ? hex("#2e2a4a") : hex("#4b4870");
    TPt d = b - a;
    double len = std::hypot(d.x, d.y), ang = std::atan2(d.y, d.x) * 180 / M_PI;
    double pitch = len / links;
    double thick = heavy ? 2.5 : 2.0;
    std::string faceOn, sideOn;
    for (int i = 0; i < links; ++i) {
        TPt c = a + d * ((i + 0.5) / links);
        std::string tr = " transform=\"rotate(" + num(ang) + " " + num(c.x) + " " + num(c.y) + ")\"";
        bool face = (i % 2 == 0) == startFaceOn;
        if (face) {
            double rx = pitch * 0.62, ry = heavy ? 3.4 : 3.0;
            faceOn += "<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"" + num(rx) + "\" ry=\"" +
                      num(ry) + "\"" + tr;
        } else {
            double l = pitch * 1.25;
            sideOn += "<rect x=\"" + num(c.x - l / 2) + "\" y=\"" + num(c.y - thick * 0.55) + "\" width=\"" + num(l) +
                      "\" height=\"" + num(thick * 1.1) + "\" rx=\"" + num(thick * 0.55) + "\"" + tr;
        }
        faceOn += "|";
        sideOn += "|";
    }
    auto each = [](const std::string& all, auto fn) {
        size_t p = 0;
        while (true) {
            size_t q = all.find('|', p);
            if (q == std::string::npos) break;
            if (q > p) fn(all.substr(p, q - p));
            p = q + 1;
        }
    };
    // Rings: a dark outline ring, the steel ring, and a glint on the upper side.
    each(faceOn, [&](const std::string& e) {
        s.add(e + " fill=\"none\" stroke=\"" + css(ol) + "\" stroke-width=\"" + num(thick + 2) + "\"/>");
        s.add(e + " fill=\"none\" stroke=\"" + css(steel) + "\" stroke-width=\"" + num(thick) + "\"/>");
        s.add(e + " fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.8\" stroke-dasharray=\"3 30\" opacity=\"0.85\"/>");
    });
    each(sideOn, [&](const std::string& e) {
        s.add(e + " fill=\"" + css(steel) + "\" stroke=\"" + css(ol) + "\" stroke-width=\"1.2\"/>");
    });
}

// Chains run around the chip in a diamond through the middles of the cell's sides,
// so the chip's centre stays clear and recognisable.
std::string chain(bool heavy) {
    TSvg s(48, 48);
    TPt top = {24, 3.5}, right = {44.5, 24}, bottom = {24, 44.5}, left = {3.5, 24};
    if (heavy) {
        // A second strand across each corner.
        chainRun(s, {3, 3}, {14, 14}, 2, true, false);
        chainRun(s, {45, 3}, {34, 14}, 2, true, false);
        chainRun(s, {3, 45}, {14, 34}, 2, true, false);
        chainRun(s, {45, 45}, {34, 34}, 2, true, false);
    }
    chainRun(s, top, right, 4, heavy);
    chainRun(s, right, bottom, 4, heavy);
    chainRun(s, bottom, left, 4, heavy);
    chainRun(s, left, top, 4, heavy);
    if (heavy) {
        // A padlock on the bottom corner.
        TColor g = pal::gold;
        s.add("<path d=\"M20.5 39 V36.5 A3.5 3.5 0 0 1 27.5 36.5 V39\" fill=\"none\" stroke=\"" + css(hex("#2e2a4a")) +
              "\" stroke-width=\"3.6\"/>");
        s.add("<path d=\"M20.5 39 V36.5 A3.5 3.5 0 0 1 27.5 36.5 V39\" fill=\"none\" stroke=\"" + css(hex("#b9bcd4")) +
              "\" stroke-width=\"1.8\"/>");
        s.add("<rect x=\"18\" y=\"38.5\" width=\"12\" height=\"8.5\" rx=\"2\" fill=\"" + litFill(s, g, 20, 39, 12, 0.5) +
              "\" stroke=\"" + css(outlineOf(g)) + "\" stroke-width=\"1.4\"/>");
        s.add("<path d=\"M24 41.2 V43.8\" stroke=\"" + css(outlineOf(g)) + "\" stroke-width=\"1.8\" stroke-linecap=\"round\"/>");
    }
    return s.text();
}

// The treasure chest; `cracked` is the chest with one hit left.
std::string chest(bool cracked) {
    TSvg s(48, 48);
    TColor wood = hex("#c07a45"), band = pal::gold;
    std::string ow = css(outlineOf(wood)), ob = css(outlineOf(band));
    double lidLift = cracked ? 1.8 : 0;
    // The chest fills nearly the whole cell, so the chip shut inside does not peek out.
    s.add("<g transform=\"translate(24 25) scale(1.08) translate(-24 -25)\">");
    // Treasure light leaking out under a lifted lid.
    if (cracked) {
        s.add("<rect x=\"7\" y=\"15\" width=\"34\" height=\"6\" fill=\"" +
              s.radial(24, 18, 18, {{0, hex("#fff6c8")}, {0.6, pal::gold}, {1, hex("#e08a2a")}}) + "\"/>");
    }
    // Body.
    s.add("<rect x=\"4\" y=\"19\" width=\"40\" height=\"26\" rx=\"3.5\" fill=\"" + litFill(s, wood, 14, 20, 40, 0.35) +
          "\" stroke=\"" + ow + "\" stroke-width=\"2.2\"/>");
    s.add("<path d=\"M5.5 28 H42.5 M5.5 36.5 H42.5\" stroke=\"" + css(darken(wood, 0.35)) +
          "\" stroke-width=\"1.2\" opacity=\"0.8\"/>");
    // Lid: an arched top.
    std::string lid = "M4 " + num(21 - lidLift) + " V" + num(9 - lidLift) + " Q4 " + num(4.5 - lidLift) + " 9 " +
                      num(4.5 - lidLift) + " H39 Q44 " + num(4.5 - lidLift) + " 44 " + num(9 - lidLift) + " V" +
                      num(21 - lidLift) + " Z";
    s.add("<path d=\"" + lid + "\" fill=\"" + litFill(s, wood, 14, 5, 34, 0.45) + "\" stroke=\"" + ow +
          "\" stroke-width=\"2.2\" stroke-linejoin=\"round\"" +
          (cracked ? " transform=\"rotate(-3 4 " + num(21 - lidLift) + ")\"" : "") + "/>");
    std::string lidTr = cracked ? " transform=\"rotate(-3 4 " + num(21 - lidLift) + ")\"" : "";
    s.add("<path d=\"M5.5 " + num(12.5 - lidLift) + " H42.5\" stroke=\"" + css(darken(wood, 0.35)) +
          "\" stroke-width=\"1.1\" opacity=\"0.7\"" + lidTr + "/>");
    // Gold bands over lid and body.
    for (double x : {9.0, 35.0}) {
        s.add("<rect x=\"" + num(x) + "\" y=\"" + num(5.5 - lidLift) + "\" width=\"4\" height=\"" + num(15.5) +
              "\" fill=\"" + css(band) + "\" stroke=\"" + ob + "\" stroke-width=\"1.1\"" + lidTr + "/>");
        s.add("<rect x=\"" + num(x) + "\" y=\"19.5\" width=\"4\" height=\"25\" fill=\"" + css(band) + "\" stroke=\"" + ob +
              "\" stroke-width=\"1.1\"/>");
    }
    s.add("<rect x=\"3.5\" y=\"" + num(18 - lidLift) + "\" width=\"41\" height=\"3.6\" rx=\"1.5\" fill=\"" +
          css(lighten(band, 0.1)) + "\" stroke=\"" + ob + "\" stroke-width=\"1.2\"" + lidTr + "/>");
    // Lock plate with a keyhole.
    s.add("<rect x=\"18.5\" y=\"18\" width=\"11\" height=\"12\" rx=\"2.5\" fill=\"" + litFill(s, band, 21, 20, 12, 0.6) +
          "\" stroke=\"" + ob + "\" stroke-width=\"1.4\"/>");
    s.add("<path d=\"M24 21.5 a1.9 1.9 0 1 1 -0.01 0 Z M23 24.5 H25 L25.6 27.5 H22.4 Z\" fill=\"" +
          css(hex("#3a2418")) + "\"/>");
    // Rivets.
    for (TPt p : std::vector<TPt>{{11, 24}, {37, 24}, {11, 40}, {37, 40}})
        s.add("<circle cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" r=\"1\" fill=\"" + css(darken(band, 0.4)) + "\"/>");
    gloss(s, 12, 8.5 - lidLift, 4, 1.6, -8, 0.7);
    if (cracked) {
        // Split planks: a dark crack with a pale edge, and one plank end knocked loose.
        std::string crack1 = "M16 45 L18 40 L15.5 36 L19 31 L17 27";
        std::string crack2 = "M44 33 L39.5 35 L41 38.5 L37 41";
        std::string crack3 = "M27 6 L25 9.5 L28 12.5 L26.5 16";
        for (const std::string& c : {crack1, crack2, crack3}) {
            s.add("<path d=\"" + c + "\" fill=\"none\" stroke=\"" + css(hex("#2e160c")) +
                  "\" stroke-width=\"2\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>");
            s.add("<path d=\"" + c + "\" transform=\"translate(0.9 -0.6)\" fill=\"none\" stroke=\"" +
                  css(lighten(wood, 0.45)) + "\" stroke-width=\"0.8\" stroke-linejoin=\"round\" opacity=\"0.9\"/>");
        }
        // Light through the cracks.
        s.add("<path d=\"M18 40 L15.5 36 L19 31\" fill=\"none\" stroke=\"" + css(pal::gold) +
              "\" stroke-width=\"0.9\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M4 30 L9 29 L8.5 33 L4 34 Z\" fill=\"" + css(darken(wood, 0.45)) + "\" stroke=\"" + ow +
              "\" stroke-width=\"1\"/>");
        s.add("<path d=\"" + glint({41, 9}, 3.2) + "\" fill=\"#fffbe0\"/>");
    }
    s.add("</g>");
    return s.text();
}

}  // namespace

std::vector<TArtFile> tileArt() {
    return {
        {"gfx/tiles/tile0.svg", emptyCell()},
        {"gfx/tiles/tile1.svg", plainCell()},
        {"gfx/tiles/tile2.svg", oneLayer()},
        {"gfx/tiles/tile3.svg", twoLayers()},
        {"gfx/tiles/chain.svg", chain(false)},
        {"gfx/tiles/chain2.svg", chain(true)},
        {"gfx/tiles/chest.svg", chest(true)},
        {"gfx/tiles/chest1.svg", chest(false)},
    };
}

}  // namespace boardart
