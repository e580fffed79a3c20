// The more-games cards: our own illustration of each game's kind of play,
// with the game's name. Nothing of the games' own art is used.
#include <cmath>
#include <tuple>

#include "frontart.h"

namespace frontart {

namespace {

// Each scene is drawn on a canvas of this same size, so scene coordinates equal card coordinates;
// only the window from (14, 14) to (266, 210) shows, and the name band fills the space below it.
constexpr int kW = 280, kH = 300;
// The picture window of a card.
constexpr double kPx = 14, kPy = 14, kPw = 252, kPh = 196;

// The card around a scene: frame in `accent`, the scene clipped to its window,
// the name band below.
TArtFile card(const std::string& file, const TColor& accent, const std::string& name, double nameSize,
              const std::string& kind, const TSvg& scene) {
    // Layers are added bottom to top: shadow, accent frame, cream panel, clipped scene, window
    // outline, corner highlight, then the two text lines and the sparkles, each painting over the
    // ones before.
    TSvg c(kW, kH);
    softShadow(c, 8, 10, kW - 16, kH - 14, 20, 0.35, 4);
    c.add(roundRect(4, 4, kW - 8, kH - 10, 20, litFill(c, accent, 60, 30, 380, 0.35), outlined(accent, 3)));
    // The cream panel is inset 6 px inside the frame on every side (frame 4 to 276, panel 10 to
    // 270 across), leaving a 6 px band of the accent colour visible.
    c.add(roundRect(10, 10, kW - 20, kH - 22, 15, css(pal::cream)));
    std::string clip = c.newId("clip");
    // The clip shape is the window's own rounded rectangle, so the scene's corners are cut to
    // radius 12.
    c.def("<clipPath id=\"" + clip + "\">" + roundRect(kPx, kPy, kPw, kPh, 12, "#000") + "</clipPath>");
    // innerSvg drops the scene's outer svg element and prefixes every id and url(#...) reference
    // in it with s_, keeping the scene's gradients and filters apart from the ids the card's own
    // document hands out.
    c.add("<g clip-path=\"url(#" + clip + ")\">" + innerSvg(scene.text(), "s_") + "</g>");
    // The window outline comes after the scene so it lies over the scene's clipped edge.
    c.add(roundRect(kPx, kPy, kPw, kPh, 12, "none", "stroke=\"" + css(outlineOf(accent)) + "\" stroke-width=\"2\""));
    // A white quadratic stroke from (20, 44) bending through (20, 20) to (44, 19) lays a highlight
    // along the window's top-left corner.
    c.add(path("M" + num(kPx + 6) + " " + num(kPy + 30) + " Q" + num(kPx + 6) + " " + num(kPy + 6) + " " + num(kPx + 30) +
                   " " + num(kPy + 5),
               "none", "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.7\""));
    text(c, kW / 2.0, 252, nameSize, kTitleFont, name, pal::indigo);
    text(c, kW / 2.0, 276, 13, kBodyFont, kind, pal::violet, "middle", 0, {}, "bold");
    // One sparkle on each side, at x 22 and 258, sits at y 262 between the name line and the kind
    // line.
    for (int side : {-1, 1}) sparkle(c, kW / 2.0 + side * 118, 262, 6, accent);
    return {file, c.text()};
}

// Offsets and radii are both multiplied by k, so k 0.7 shrinks the whole four-circle cloud toward
// its anchor (x, y).
void cloud(TSvg& s, double x, double y, double k) {
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 14.0}, {16.0, -8.0, 16.0}, {34.0, 0.0, 13.0}, {18.0, 4.0, 14.0}})
        s.add(circle(x + dx * k, y + dy * k, r * k, "#ffffff", "opacity=\"0.92\""));
}

// Kart racing: a winding road through green hills, a kart leaning into the
// bend and a chequered flag.
TArtFile kartCard(const std::string& dir, const std::string& kind) {
    TSvg s(kW, kH);
    s.add(rect(0, 0, kW, kH, s.linear(0, 14, 0, 150, {{0, hex("#7cc8ff")}, {1, hex("#d8f0ff")}})));
    s.add(circle(220, 52, 20, css(hex("#ffe27a")), "stroke=\"#f6c453\" stroke-width=\"3\""));
    cloud(s, 40, 50, 1.0);
    cloud(s, 150, 36, 0.7);
    s.add(path("M0 130 Q60 96 120 120 T280 104 V300 H0 Z", css(hex("#7fd08a")), outlined(hex("#7fd08a"), 2)));
    s.add(path("M0 160 Q90 128 170 150 T280 140 V300 H0 Z", css(hex("#5cbf6b")), outlined(hex("#5cbf6b"), 2)));
    // The road curves from the front into the hills.
    const std::string road = "M-20 220 C60 200 40 170 120 160 S230 150 250 128";
    // The same road path is stroked three times, widest first: a 46 px dark edge, a 38 px surface
    // on it and a dashed white centre line on top.
    s.add(path(road, "none", "stroke=\"" + css(hex("#4a4266")) + "\" stroke-width=\"46\" stroke-linecap=\"round\""));
    s.add(path(road, "none", "stroke=\"" + css(hex("#6b6390")) + "\" stroke-width=\"38\" stroke-linecap=\"round\""));
    s.add(path(road, "none", "stroke=\"#ffffff\" stroke-width=\"3\" stroke-dasharray=\"10 9\""));
    for (int i = 0; i < 6; ++i)
        s.add(rect(-20 + i * 14, 236 - i * 3, 8, 6, i % 2 ? "#ff7a6b" : "#ffffff"));
    // The kart: body, seat, driver with helmet, big wheels.
    const double kx = 112, ky = 176;
    // Wheels at x 82 and 142, centred at y 190, come before the body so the body covers their
    // upper parts.
    for (double wx : {kx - 30, kx + 30}) {
        s.add(ellipse(wx, ky + 14, 12, 11, css(hex("#2a2350"))));
        s.add(circle(wx, ky + 14, 4.5, css(hex("#b9b3c9"))));
    }
    s.add(ellipse(kx + 2, ky + 26, 48, 6, "#140f2a", "opacity=\"0.25\""));
    // The body runs from (68, 184) over a flat top to (158, 186) at the front, filled by litFill
    // from a spot at (92, 166).
    litPath(s, "M" + num(kx - 44) + " " + num(ky + 8) + " Q" + num(kx - 40) + " " + num(ky - 10) + " " + num(kx - 10) +
                   " " + num(ky - 8) + " L" + num(kx + 30) + " " + num(ky - 6) + " Q" + num(kx + 50) + " " +
                   num(ky - 4) + " " + num(kx + 46) + " " + num(ky + 10) + " Z",
            pal::coral, litFill(s, pal::coral, kx - 20, ky - 10, 70, 0.5), 2.5);
    s.add(rect(kx + 34, ky - 16, 5, 12, css(pal::indigo), "rx=\"2\""));
    s.add(rect(kx + 28, ky - 20, 18, 6, css(pal::gold), outlined(pal::gold, 1.5) + " rx=\"2\""));
    // The mint helmet at (106, 154) gets its dark visor on the right, the side the kart faces; the
    // speed lines run off to its left.
    s.add(circle(kx - 6, ky - 22, 13, litFill(s, pal::mint, kx - 11, ky - 28, 20, 0.6), outlined(pal::mint, 2)));
    s.add(path("M" + num(kx - 2) + " " + num(ky - 27) + " h10 a5 5 0 0 1 0 9 h-10 Z", css(hex("#2a2350")), "opacity=\"0.85\""));
    s.add(path("M" + num(kx - 14) + " " + num(ky - 10) + " q8 -6 16 0", "none",
               "stroke=\"" + css(pal::sky) + "\" stroke-width=\"5\" stroke-linecap=\"round\""));
    gloss(s, kx - 24, ky - 2, 8, 3, -10, 0.8);
    // Speed lines behind the kart.
    for (int i = 0; i < 3; ++i)
        s.add(path("M" + num(kx - 58 - i * 6) + " " + num(ky - 14 + i * 10) + " h-28", "none",
                   "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.8\""));
    // Chequered flag at the roadside.
    s.add(rect(214, 96, 4, 74, css(pal::indigo), "rx=\"2\""));
    // The flag is a 3 by 4 grid of 9 x 8 cells; each column sits 1.5 px lower than the last, so
    // the flag slopes, and (r + c) % 2 alternates dark and white squares.
    std::string flag;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            flag += rect(218 + c * 9, 98 + r * 8 + c * 1.5, 9, 8, (r + c) % 2 ? "#2a2350" : "#ffffff");
    s.add(flag);
    s.add(rect(218, 98, 36, 29, "none", "stroke=\"#2a2350\" stroke-width=\"1.5\""));
    return card(dir + "game1.svg", pal::coral, "SuperTuxKart", 30, kind, s);
}

// Turn-based strategy: a map of hexes (grass, forest, water, hills), a keep
// with banners on the middle one and rival flags around it, at dusk.
TArtFile strategyCard(const std::string& dir, const std::string& kind) {
    TSvg s(kW, kH);
    s.add(rect(0, 0, kW, kH, s.linear(0, 14, 0, 120, {{0, hex("#5b3f8c")}, {0.6, hex("#e98a8f")}, {1, hex("#f7c98f")}})));
    s.add(path("M0 92 L40 56 L66 80 L104 38 L146 84 L180 60 L224 92 L280 64 V120 H0 Z", css(hex("#7b5e9e")),
               outlined(hex("#7b5e9e"), 2)));
    s.add(path("M96 48 L104 38 L112 48 Z M172 68 L180 60 L188 68 Z", "#ffffff", "opacity=\"0.8\""));
    // Indexes 0 to 4 are grass, forest, water, hills and grass again; only forest (1) and hills
    // (3) get marks drawn on top, and water (2) is also forced for the lake.
    const TColor terrain[] = {hex("#8fd07a"), hex("#5cab61"), hex("#6cc3e8"), hex("#d9b77a"), hex("#8fd07a")};
    // Pointy-top hexes: hw = r·√3 ≈ 38.1 is the width across the flats, rows are 1.5 r = 33 apart,
    // and odd rows shift by hw / 2 so the rows interlock.
    const double r = 22, hw = r * std::sqrt(3.0);
    TRandom rnd(5);
    for (int row = 0; row < 7; ++row)
        for (int col = -1; col < 8; ++col) {
            double cx = col * hw + (row % 2 ? hw / 2 : 0), cy = 96 + row * r * 1.5;
            // The random draw is made for every hex before the lake override, so forcing water
            // does not change the terrain drawn for the hexes after it.
            int t = rnd.range(0, 4);
            if (row >= 3 && col >= 5 && col <= 6) t = 2;  // a lake at the right
            std::vector<TPt> pts;
            for (int k = 0; k < 6; ++k) pts.push_back(polar({cx, cy}, r, k * 60 - 90));
            s.add(polygon(pts, css(terrain[t]), "stroke=\"" + css(darken(terrain[t], 0.3)) + "\" stroke-width=\"1.5\""));
            if (t == 1)
                for (double dx : {-7.0, 6.0}) {
                    s.add(polygon({{cx + dx, cy - 11}, {cx + dx - 6, cy + 3}, {cx + dx + 6, cy + 3}},
                                  css(hex("#3f8a4a")), outlined(hex("#3f8a4a"), 1.2)));
                }
            if (t == 3)
                s.add(path("M" + num(cx - 10) + " " + num(cy + 5) + " L" + num(cx - 2) + " " + num(cy - 7) + " L" +
                               num(cx + 8) + " " + num(cy + 5) + " Z",
                           css(hex("#b8925a")), outlined(hex("#b8925a"), 1.2)));
        }
    // The keep: walls, towers, gate and a banner.
    const double kx = 128, ky = 168;
    const TColor stone = hex("#e6d3b3");
    s.add(ellipse(kx, ky + 24, 50, 9, "#140f2a", "opacity=\"0.3\""));
    s.add(rect(kx - 36, ky - 12, 72, 36, s.linear(0, ky - 12, 0, ky + 24, {{0, lighten(stone, 0.2)}, {1, darken(stone, 0.1)}}),
               outlined(stone, 2)));
    // Towers at x 84 and 156, 16 wide, overlap the wall's ends at 92 and 164 by 8 px.
    for (double tx : {kx - 44.0, kx + 28.0}) {
        s.add(rect(tx, ky - 34, 16, 58, css(stone), outlined(stone, 2)));
        s.add(polygon({{tx - 3, ky - 34}, {tx + 8, ky - 52}, {tx + 19, ky - 34}}, css(pal::coral), outlined(pal::coral, 2)));
    }
    // Five merlons 13 px apart, from x 98 to 158, straddle the wall's top at y 156.
    for (int i = 0; i < 5; ++i) s.add(rect(kx - 30 + i * 13, ky - 19, 8, 8, css(stone), outlined(stone, 1.5)));
    s.add(path("M" + num(kx - 9) + " " + num(ky + 24) + " V" + num(ky + 6) + " a9 9 0 0 1 18 0 V" + num(ky + 24) + " Z",
               css(hex("#4a3a6a"))));
    s.add(rect(kx - 1, ky - 54, 2.5, 36, css(pal::indigo)));
    // h24 l-6 7 l6 7 h-24 cuts a notch into the banner's free end; the rival flags use the same
    // shape at 14 px.
    s.add(path("M" + num(kx + 1.5) + " " + num(ky - 54) + " h24 l-6 7 l6 7 h-24 Z", css(pal::gold), outlined(pal::gold, 1.5)));
    // Rival flags on distant hexes.
    for (auto [fx, fy, c] : {std::tuple{50.0, 130.0, pal::sky}, {222.0, 124.0, pal::coral}, {206.0, 200.0, pal::violet}}) {
        s.add(rect(fx, fy - 22, 2, 22, css(pal::indigo)));
        s.add(path("M" + num(fx + 2) + " " + num(fy - 22) + " h14 l-4 5 l4 5 h-14 Z", css(c), outlined(c, 1.2)));
    }
    // Crossed swords in the corner.
    for (int side : {-1, 1}) {
        const double sx = 236, sy = 40;
        // The same sword is drawn twice, rotated by −40° and +40° about (236, 40), which crosses
        // the two.
        s.add("<g transform=\"rotate(" + num(side * 40) + " " + num(sx) + " " + num(sy) + ")\">" +
              rect(sx - 2.5, sy - 24, 5, 34, css(hex("#eef1f8")), outlined(hex("#b9c2d8"), 1.2)) +
              rect(sx - 9, sy + 8, 18, 4, css(pal::gold), outlined(pal::gold, 1.2)) +
              rect(sx - 2.5, sy + 12, 5, 10, css(hex("#8a5a3a"))) + "</g>");
    }
    return card(dir + "game2.svg", pal::violet, "The Battle for Wesnoth", 22, kind, s);
}

// Transport simulation: a train crossing a bridge over a river between
// fields, a little town and a factory with smoke.
TArtFile transportCard(const std::string& dir, const std::string& kind) {
    TSvg s(kW, kH);
    s.add(rect(0, 0, kW, kH, s.linear(0, 14, 0, 120, {{0, hex("#88d0ff")}, {1, hex("#e4f5ff")}})));
    cloud(s, 60, 40, 0.8);
    cloud(s, 190, 58, 0.6);
    // Town and factory on the horizon.
    const TColor walls[] = {hex("#ffd6a0"), hex("#ffb3a8"), hex("#c9e6ff"), hex("#fff1c4")};
    // Houses stand on the horizon at y 112, each 6 px after the last: widths alternate 24 and 32
    // and heights are 28 + (7 i mod 16), giving 28, 35, 42, 33 and 40, so the row ends at x 180,
    // before the factory at 196.
    double x = 20;
    for (int i = 0; i < 5; ++i) {
        double w = 24 + (i % 2) * 8, h = 28 + (i * 7) % 16;
        const TColor& c = walls[i % 4];
        s.add(rect(x, 112 - h, w, h, css(c), outlined(c, 1.5)));
        s.add(polygon({{x - 3, 112 - h}, {x + w / 2, 112 - h - 12}, {x + w + 3, 112 - h}}, css(pal::coral),
                      outlined(pal::coral, 1.5)));
        s.add(rect(x + 6, 120 - h, 6, 7, "#ffd879", "stroke=\"#8a6a3a\" stroke-width=\"0.8\""));
        x += w + 6;
    }
    const TColor brick = hex("#c97b63");
    s.add(rect(196, 74, 58, 40, css(brick), outlined(brick, 1.5)));
    s.add(path("M196 74 l14 -12 v12 l14 -12 v12 l14 -12 v12 l16 -12 v12 Z", css(darken(brick, 0.1)), outlined(brick, 1.5)));
    s.add(rect(236, 36, 10, 30, css(darken(brick, 0.15)), outlined(brick, 1.5)));
    for (auto [dx, dy, rr] : {std::tuple{241.0, 28.0, 7.0}, {250.0, 18.0, 9.0}, {262.0, 8.0, 11.0}})
        s.add(circle(dx, dy, rr, "#ffffff", "opacity=\"0.8\""));
    // Fields, river and bridge.
    s.add(rect(0, 112, kW, 100, css(hex("#9bd77f"))));
    for (int i = 0; i < 5; ++i)
        s.add(path("M" + num(-10 + i * 60) + " 212 L" + num(30 + i * 60) + " 112", "none",
                   "stroke=\"#7cc466\" stroke-width=\"6\" opacity=\"0.6\""));
    s.add(path("M150 112 C140 150 190 170 170 212 H222 C240 170 196 150 200 112 Z", css(hex("#6cc3e8")),
               "stroke=\"#4ea3cc\" stroke-width=\"2\""));
    s.add(path("M158 150 q12 -4 22 0 M172 176 q12 -4 22 0", "none", "stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.7\""));
    // Rails across the scene, on a bridge over the river.
    s.add(rect(0, 166, kW, 8, css(hex("#8a6a4a"))));
    // Rails are layered: the bed, sleepers every 12 px on it, then the two rails at y 164 and 172
    // over the sleepers.
    for (double tx = 2; tx < kW; tx += 12) s.add(rect(tx, 163, 5, 14, css(hex("#6a4e36"))));
    s.add(rect(0, 164, kW, 2.5, css(hex("#b9b3c9"))));
    s.add(rect(0, 172, kW, 2.5, css(hex("#b9b3c9"))));
    s.add(path("M150 174 h66 v6 h-66 Z M156 180 q27 24 54 0", "none", "stroke=\"" + css(hex("#6b6390")) +
                                                                    "\" stroke-width=\"4\""));
    // The train: engine with a funnel and cab, two wagons.
    auto wagon = [&](double wx, const TColor& c, double w) {
        // The wagon lambda draws a 22 px tall body at y 140 and two wheels at y 164, each 8 px in
        // from an end.
        s.add(rect(wx, 140, w, 22, litFill(s, c, wx + 6, 142, w, 0.4), outlined(c, 2) + " rx=\"3\""));
        for (double wh : {wx + 8, wx + w - 8}) s.add(circle(wh, 164, 5.5, css(pal::indigo)));
    };
    // Wagons at 18 and 70, 46 wide, each leave a 6 px gap before the next car; the engine starts
    // at 122.
    wagon(18, pal::sky, 46);
    wagon(70, pal::mint, 46);
    const double ex = 122;
    // The engine is a tall cab at its left end (122 to 146), a boiler from x 144 to 182 and a
    // funnel at 166.
    s.add(rect(ex, 130, 24, 32, litFill(s, pal::coral, ex + 4, 132, 30, 0.4), outlined(pal::coral, 2) + " rx=\"3\""));
    s.add(rect(ex + 4, 135, 12, 10, "#ffe9b0", "stroke=\"#8a5a4a\" stroke-width=\"1\""));
    s.add(rect(ex + 22, 140, 38, 22, litFill(s, pal::gold, ex + 28, 142, 40, 0.4), outlined(pal::gold, 2) + " rx=\"6\""));
    s.add(rect(ex + 44, 126, 9, 16, css(pal::indigo), "rx=\"2\""));
    for (double wh : {ex + 8, ex + 30, ex + 50}) {
        s.add(circle(wh, 163, 7, css(pal::indigo)));
        s.add(circle(wh, 163, 2.5, css(pal::gold)));
    }
    for (auto [dx, dy, rr] : {std::tuple{ex + 50, 118.0, 6.0}, {ex + 42, 106.0, 8.0}, {ex + 28, 96.0, 10.0}})
        s.add(circle(dx, dy, rr, "#ffffff", "opacity=\"0.85\""));
    gloss(s, ex + 30, 145, 6, 2.5, -10, 0.8);
    return card(dir + "game3.svg", pal::sky, "OpenTTD", 32, kind, s);
}

}  // namespace

// Cards are written as game1.svg to game3.svg under gfx/gui/more/, with the kind-of-play line in
// English.
std::vector<TArtFile> cardArt() {
    const std::string dir = "gfx/gui/more/";
    return {kartCard(dir, "Kart racing"), strategyCard(dir, "Turn-based strategy"),
            transportCard(dir, "Transport simulation")};
}

std::vector<TArtFile> polishCardArt() {
    // The games' own names stay as their makers write them; only the kind of play is ours to translate.
    const std::string dir = "gfx/gui/more/pl/";
    // The same three scenes and names; only the folder and the kind line change.
    return {kartCard(dir, "Wyścigi gokartów"), strategyCard(dir, "Strategia turowa"),
            transportCard(dir, "Symulacja transportu")};
}

}  // namespace frontart
