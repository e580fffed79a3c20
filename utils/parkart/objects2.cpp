// The builds that make the park splendid: the oak and the magic tree, the
// gate, the keepers' cabin, the pond and its bridge, the playground, the
// statue, the bandstand, the pergola, lanterns, bunting and the magic portal.
#include <cmath>

#include "objects.h"

namespace parkart {

namespace {
// Colours shared by several builds below, so gate, cabin, statue, bandstand, lanterns and portal
// use the same iron, wood and stone.
const TColor kIron = hex("#3b3161");
const TColor kWood = hex("#b0704a");
const TColor kStone = hex("#e4d8ef");
}  // namespace

// A fixed seed means roundTree gets the same random draws on every run, so the oak comes out the
// same each time.
void oldOak(TSvg& s) {
    TRandom rnd(501);
    roundTree(s, rnd, 215, 332, 70, 92, hex("#557a55"), false);
}

void gateAndFence(TSvg& s) {
    const TColor paint = pal::cream;
    // White pickets either side of an iron arch with a gold star.
    for (double x = 262; x < 560; x += 13) {
        if (x > 382 && x < 430) continue;
        const double y = 336 + (x - 262) * 0.01;
        // Each picket is a closed five-point outline 6 px wide: 26 px of straight side with a
        // point 5 px higher at its middle.
        s.add(path(moveLine({{x, y}, {x, y - 26}, {x + 3, y - 31}, {x + 6, y - 26}, {x + 6, y}}, true), css(paint),
                   outlined(hex("#c9b89a"), 1.2)));
    }
    // The top rail runs at y 318 in two pieces and leaves the gateway between 382 and 430 open.
    s.add(path(TPath().M(262, 318).H(382).M(430, 318).H(560), "none", strokeAttr(hex("#c9b89a"), 3)));
    for (double px : {382.0, 430.0}) {
        // Each post is 10 px wide and centred on px, so its inner faces are at 387 and 425. Those
        // are the hinge lines the gate wings use further down.
        s.add(rect(px - 5, 286, 10, 52, litFill(s, kStone, px - 3, 290, 30, 0.4), outlined(kStone, 2)));
        s.add(circle(px, 282, 7, css(pal::gold), outlined(pal::gold, 1.5)));
    }
    // Two iron arches span the posts. The outer curve peaks at y 277, halfway between the ends
    // (292) and its control point (262), so the star at 266 sits just above it. The inner curve
    // peaks at 288.
    s.add(path(TPath().M(382, 292).Q(406, 262, 430, 292), "none", strokeAttr(kIron, 4)));
    s.add(path(TPath().M(387, 300).Q(406, 276, 425, 300), "none", strokeAttr(kIron, 2)));
    frontart::star(s, 406, 266, 8, pal::gold, 1.5);
    // Open gate wings.
    for (int side : {-1, 1}) {
        // Each wing hangs from a post's inner face and reaches 14 px toward the middle: the left
        // one from 387 to 401, the right one from 425 to 411. Its far edge is 4 px lower, so it
        // reads as a gate swung open, drawn as an unfilled outline.
        const double hx = side < 0 ? 387 : 425;
        s.add(path(moveLine({{hx, 336}, {hx + side * -14, 340}, {hx + side * -14, 306}, {hx, 302}}, true), "none",
                   strokeAttr(kIron, 2.5)));
    }
}

void sandbox(TSvg& s) {
    shadow(s, 750, 646, 56, 8);
    // The wooden frame is drawn first. The sand trapezoid inside it is inset by about 8 px, so the
    // wood shows as a border.
    s.add(path(moveLine({{700, 606}, {800, 606}, {812, 642}, {688, 642}}, true), css(kWood), outlined(kWood, 2.5)));
    s.add(path(moveLine({{708, 610}, {792, 610}, {801, 636}, {699, 636}}, true),
               s.radial(740, 614, 70, {{0, hex("#fbe3a8")}, {1, hex("#e0b870")}})));
    // A bucket and a spade, a sand castle.
    s.add(path(moveLine({{770, 618}, {786, 618}, {783, 632}, {773, 632}}, true), css(pal::coral), outlined(pal::coral, 1.2)));
    // The bucket handle arcs from rim corner to rim corner and peaks at y 613, between the rim
    // (618) and its control point (608).
    s.add(path(TPath().M(770, 618).Q(778, 608, 786, 618), "none", strokeAttr(darken(pal::coral, 0.3), 1.2)));
    // The spade is a single thick stroke. The closed zigzag after it is the sand castle with three
    // battlements.
    s.add(path(moveLine({{716, 630}, {724, 616}}), "none", strokeAttr(pal::sky, 2.5)));
    s.add(path(moveLine({{726, 632}, {730, 622}, {736, 626}, {742, 620}, {746, 632}}, true), css(hex("#d9a95e")),
               outlined(hex("#c08a48"), 1)));
}

// The `improved` flag changes the wall and roof colours. It also decides whether the extras after
// the early return are drawn; the house itself is the same either way.
void cabin(TSvg& s, bool improved) {
    const TColor wall = improved ? hex("#f6dfc2") : hex("#e9d2b0"), timber = hex("#7a4a3a");
    const TColor roof = improved ? hex("#7b5cb0") : hex("#9a6a8a");
    shadow(s, 686, 344, 92, 10);
    s.add(rect(616, 290, 140, 52, vgrad(s, 290, 342, lighten(wall, 0.1), darken(wall, 0.15)), outlined(wall)));
    s.add(path(TPath().M(616, 296).H(756).M(616, 336).H(756), "none", strokeAttr(timber, 3)));
    for (double x : {620.0, 666.0, 708.0, 752.0}) s.add(path(TPath().M(x, 296).V(336), "none", strokeAttr(timber, 3)));
    // The chimney stands where the smoke starts, at (683, 234).
    s.add(rect(676, 236, 15, 40, litFill(s, hex("#a5705a"), 678, 240, 20, 0.3), outlined(hex("#a5705a"), 1.5)));
    s.add(rect(673, 232, 21, 6, css(hex("#7a4a3a")), "rx=\"1.5\""));
    // The roof is a trapezoid with eaves from 604 to 768 at y 294, overhanging the 616–756 wall by
    // 12 px on each side. Its ridge runs from 640 to 732 at y 250.
    s.add(path(moveLine({{604, 294}, {640, 250}, {732, 250}, {768, 294}}, true),
               vgrad(s, 250, 294, lighten(roof, 0.2), darken(roof, 0.1)), outlined(roof, 2.5)));
    // Shingle lines fall at y 260, 270, 280 and 290 and widen by 0.8 px per px of drop. That is a
    // little under the roof side's slope of 36/44, so each line stays inside the outline. At y 290
    // a line runs from 608 to 764.
    for (double y = 260; y < 292; y += 10)
        s.add(path(TPath().M(640 - (y - 250) * 0.8, y).H(732 + (y - 250) * 0.8), "none", strokeAttr(darken(roof, 0.3), 1.2, 0.6)));
    // Door and two windows, warm light inside.
    s.add(path(TPath().M(676, 342).V(312).Q(686, 302, 696, 312).V(342).Z(), css(kWood), outlined(kWood, 2)));
    s.add(circle(692, 328, 1.6, css(pal::gold)));
    for (double wx : {632.0, 722.0}) {
        // The glow goes under the pane, so the warm light spills round the frame. The cross drawn
        // after the pane splits it into four lights.
        glowSpot(s, wx + 11, 316, 22, hex("#ffd879"), 0.6);
        s.add(rect(wx, 306, 22, 18, s.radial(wx + 11, 315, 14, {{0, hex("#fff6c8")}, {1, hex("#ffc46b")}}), outlined(timber, 2)));
        s.add(path(TPath().M(wx + 11, 306).V(324).M(wx, 315).H(wx + 22), "none", strokeAttr(timber, 1.5)));
    }
    // The run-down cabin stops here. Everything below is added only to the rebuilt one, on top of
    // what is already drawn.
    if (!improved) return;
    // Window boxes of flowers, a porch lamp, a weathervane, a path of stepping stones.
    TRandom rnd(522);
    for (double wx : {632.0, 722.0}) {
        // The window boxes sit just under each 18 px pane, at y 324, and the flowers grow from y
        // 320 to 324 along them.
        s.add(rect(wx - 2, 324, 26, 5, css(kWood), outlined(kWood, 1)));
        flowers(s, rnd, wx, wx + 22, 320, 324, 4, 0.6);
    }
    glowSpot(s, 704, 306, 16, hex("#ffd879"), 0.8);
    // The porch lamp hangs at x 704, just right of the 676–696 door.
    s.add(circle(704, 306, 3, css(hex("#fff0b8")), outlined(kIron, 1)));
    // The weathervane post rises from the roof ridge at y 250 to 230 and has a cross arm at 236.
    // The gold pennant on its top points right.
    s.add(path(TPath().M(700, 250).V(230).M(692, 236).H(708), "none", strokeAttr(kIron, 1.8)));
    s.add(path(moveLine({{700, 226}, {712, 230}, {700, 233}}, true), css(pal::gold)));
    bush(s, rnd, 616, 344, 34, 22, green::hedge);
    bush(s, rnd, 758, 344, 34, 22, green::hedge);
    flowers(s, rnd, 600, 640, 338, 344, 5, 0.6);
    flowers(s, rnd, 736, 776, 338, 344, 5, 0.6);
}

void pond(TSvg& s) {
    const double cx = 92, cy = 600, rx = 84, ry = 28;
    const TColor bank = hex("#8a7a66");
    // The bank is a larger ellipse lowered by 3 px and drawn first, so the rim shows thicker along
    // the front of the water than at its back.
    s.add(ellipse(cx, cy + 3, rx + 9, ry + 7, css(bank), outlined(bank, 2)));
    // The gradient's centre is moved up-left of the water's centre, so the light shallows sit
    // toward the sunlit top-left.
    s.add(ellipse(cx, cy, rx, ry, s.radial(cx - rx * 0.3, cy - ry * 0.6, rx * 1.2,
                                           {{0, hex("#9fd2f5")}, {0.6, hex("#3f8fd0")}, {1, hex("#2a5f99")}})));
    s.add(ellipse(cx + 10, cy - 6, rx * 0.55, ry * 0.28, "#f0a6c0", "opacity=\"0.35\""));
    // Each lily pad starts at its centre, runs out r px and sweeps a large arc back to near the
    // start. This leaves a wedge cut out, like a notch.
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{50, 604, 9}, {128, 594, 8}, {104, 612, 7}})
        s.add(path(TPath().M(x, y).L(x + r, y - 2).A(r, r * 0.45, 0, 1, 1, x + r * 0.8, y + 3).Z(), css(hex("#5fae6a")),
                   outlined(hex("#5fae6a"), 1.2)));
    // The pink flower sits on the first pad at (50, 604).
    s.add(circle(54, 600, 3.5, css(hex("#ffb3d0")), outlined(hex("#ffb3d0"), 1)));
    TRandom rnd(523);
    for (int i = 0; i < 7; ++i) {
        // The two draws happen in declaration order, x then h, once per reed. Seven reeds stand
        // about 5 px apart from x 150, with heights between 22 and 36.
        const double x = 150 + i * 5 + rnd.uniform(-2, 2), h = rnd.uniform(22, 36);
        // Each reed's tip leans by (i % 2) * 4 − 2: 2 px left on even reeds and 2 px right on odd
        // ones.
        s.add(path(TPath().M(x, 590).Q(x + 2, 590 - h * 0.5, x - 2 + (i % 2) * 4, 590 - h), "none", strokeAttr(hex("#4f8a50"), 2.2)));
        // Only the even reeds (0, 2, 4 and 6) get a cattail head, 5 px below their tip.
        if (i % 2 == 0) s.add(ellipse(x - 1, 590 - h + 5, 2.2, 6, css(hex("#7a5a44"))));
    }
    // A duck.
    s.add(ellipse(80, 588, 8, 5, css(pal::cream), outlined(hex("#c9b89a"), 1)));
    s.add(circle(74, 582, 4, css(hex("#5fae6a")), outlined(hex("#3f7a4a"), 1)));
    s.add(path(moveLine({{70, 582}, {66, 583}, {70, 584}}, true), css(pal::gold)));
}

void magicTree(TSvg& s) {
    TRandom rnd(527);
    const double x = 936, ground = 472;
    roundTree(s, rnd, x, ground, 92, 84, hex("#6a5cb8"), false);
    // Glowing fruit and a shimmer about the crown, where the sparkles rise.
    glowSpot(s, x, 340, 110, hex("#c99bff"), 0.25);
    // Fourteen fruit are scattered round (936, 330) at 10–70 px. Their colour cycles on i % 3,
    // which gives five gold, five cyan and four pink.
    for (int i = 0; i < 14; ++i) {
        TPt p = polar({x, 330}, rnd.uniform(10, 70), rnd.uniform(-180, 20));
        const TColor c = i % 3 == 0 ? pal::gold : i % 3 == 1 ? hex("#7ff5ff") : hex("#ff9ef0");
        // The glow is drawn before the small lighter ball, so each fruit keeps a crisp edge inside
        // its halo.
        glowSpot(s, p.x, p.y, 9, c, 0.8);
        s.add(circle(p.x, p.y, 3, css(lighten(c, 0.4)), outlined(c, 1)));
    }
    for (int i = 0; i < 5; ++i) frontart::sparkle(s, rnd.uniform(870, 1000), rnd.uniform(290, 380), rnd.uniform(4, 7), pal::cream, 0.9);
}

void swings(TSvg& s) {
    const double x0 = 446, x1 = 534, top = 404, ground = 470;
    shadow(s, 490, ground + 2, 52, 6);
    for (double px : {x0, x1}) {
        // Each A-frame leg pair is stroked twice: wide and dark, then narrower and lighter on top.
        // The dark stroke shows as a 1 px outline. The top bar uses the same trick.
        s.add(path(moveLine({{px - 10, ground}, {px, top}, {px + 10, ground}}), "none", strokeAttr(darken(pal::sky, 0.3), 5)));
        s.add(path(moveLine({{px - 10, ground}, {px, top}, {px + 10, ground}}), "none", strokeAttr(pal::sky, 3)));
    }
    s.add(path(TPath().M(x0 - 4, top).H(x1 + 4), "none", strokeAttr(darken(pal::coral, 0.2), 6)));
    s.add(path(TPath().M(x0 - 4, top).H(x1 + 4), "none", strokeAttr(pal::coral, 4)));
    for (double sx : {470.0, 508.0}) {
        // Two seats hang from the top bar. Each has two ropes 14 px apart ending at ground − 20,
        // and an 18 × 4 seat with rounded corners just below them.
        s.add(path(TPath().M(sx - 7, top).V(ground - 20).M(sx + 7, top).V(ground - 20), "none", strokeAttr(hex("#9a8f96"), 1.2)));
        s.add(rect(sx - 9, ground - 21, 18, 4, css(pal::gold), outlined(pal::gold, 1) + " rx=\"1.5\""));
    }
}

void carousel(TSvg& s) {
    const double cx = 870, base = 650;
    shadow(s, cx, base + 2, 70, 10);
    // The platform fill is the same hex as kStone, so fill and outline match.
    s.add(ellipse(cx, base - 8, 62, 14, css(hex("#e4d8ef")), outlined(kStone, 2.5)));
    s.add(path(TPath().M(cx, base - 12).V(base - 96), "none", strokeAttr(pal::gold, 6)));
    const TColor horses[] = {pal::cream, pal::coral, pal::sky, pal::mint};
    for (int i = 0; i < 4; ++i) {
        // The four horses stand at x 828, 856, 884 and 912. Odd-indexed horses are raised 10 px,
        // so the row bobs up and down.
        const double hx = cx - 42 + i * 28, hy = base - 34 - (i % 2) * 10;
        // Each horse has its own pole from the canopy's eave line down to the platform, drawn
        // before the horse so the body covers it.
        s.add(path(TPath().M(hx, base - 96).V(base - 14), "none", strokeAttr(pal::gold, 2)));
        s.add(ellipse(hx, hy, 11, 6, css(horses[i]), outlined(horses[i], 1.5)));
        s.add(path(moveLine({{hx + 8, hy - 2}, {hx + 13, hy - 12}, {hx + 16, hy - 8}}), "none", strokeAttr(horses[i], 4)));
    }
    // The canopy's apex is at base − 132. Its lower edge is a curve bulging about 5 px below the
    // eave points, like a skirt.
    s.add(path(TPath().M(cx - 72, base - 94).L(cx, base - 132).L(cx + 72, base - 94).Q(cx, base - 84, cx - 72, base - 94).Z(),
               litFill(s, pal::coral, cx - 30, base - 120, 100, 0.4), outlined(pal::coral, 2.5)));
    for (int i = 0; i < 6; ++i) {
        const double t = i / 6.0;
        // Six stripes fan out from the apex to eave points every 24 px from 810 to 930.
        s.add(path(moveLine({{cx, base - 132}, {cx - 72 + t * 144 + 12, base - 92}}), "none", strokeAttr(pal::cream, 5, 0.7)));
    }
    const TColor bulbs[] = {pal::gold, pal::mint, pal::sky, pal::cream};
    // Nine bulbs (i runs to 8 inclusive) are spaced 17.5 px from 800 to 940 along the eave. Their
    // colours repeat every four.
    for (int i = 0; i <= 8; ++i) {
        const double bx = cx - 70 + i * 17.5;
        glowSpot(s, bx, base - 92, 8, bulbs[i % 4], 0.75);
        s.add(circle(bx, base - 92, 2.3, css(lighten(bulbs[i % 4], 0.4))));
    }
    frontart::star(s, cx, base - 138, 8, pal::gold, 1.5);
}

void slide(TSvg& s) {
    shadow(s, 336, 424, 42, 6);
    const TColor frame = hex("#7b5cb0");
    // The left ladder rail leans in by 4 px toward the top. The right one is upright.
    s.add(path(moveLine({{304, 422}, {308, 352}}), "none", strokeAttr(frame, 4)));
    s.add(path(moveLine({{326, 422}, {326, 352}}), "none", strokeAttr(frame, 4)));
    // Rungs fall every 11 px from y 362 while y < 420, which gives six of them.
    for (double y = 362; y < 420; y += 11) s.add(path(TPath().M(306, y).H(326), "none", strokeAttr(frame, 2.5)));
    s.add(rect(300, 348, 32, 8, css(pal::gold), outlined(pal::gold, 1.5) + " rx=\"2\""));
    // The chute is one closed shape: out along the outer curve, a short lip at the bottom (374,
    // 420), then back up the inner curve to the platform.
    s.add(path(TPath().M(330, 352).Q(352, 360, 362, 412).L(374, 420).L(380, 412).Q(366, 352, 332, 344).Z(),
               litFill(s, pal::mint, 340, 360, 60, 0.45), outlined(pal::mint, 2)));
}

void statue(TSvg& s) {
    const double cx = 291, ground = 480;
    shadow(s, cx, ground + 2, 30, 6);
    // The plinth is 28 px tall. The 48 px slab added after it overhangs it by 4 px on each side
    // and caps it at ground − 32, where the figure stands.
    s.add(rect(cx - 20, ground - 28, 40, 28, litFill(s, kStone, cx - 10, ground - 24, 40, 0.4), outlined(kStone, 2)));
    s.add(rect(cx - 24, ground - 32, 48, 6, css(lighten(kStone, 0.2)), outlined(kStone, 1.5)));
    // A keeper holding up a star.
    const TColor bronze = hex("#7fb8a8");
    // The robe is two curves meeting at ground − 74. The head circle goes 6 px above that, so its
    // lower part covers the robe's peak.
    s.add(path(TPath().M(cx - 12, ground - 32).Q(cx - 10, ground - 70, cx, ground - 74).Q(cx + 10, ground - 70, cx + 12, ground - 32).Z(),
               litFill(s, bronze, cx - 6, ground - 60, 40, 0.45), outlined(bronze, 2)));
    s.add(circle(cx, ground - 80, 8, litFill(s, bronze, cx - 3, ground - 84, 12, 0.45), outlined(bronze, 2)));
    // The raised arm runs from the shoulder to (cx + 16, ground − 92). The star is centred just
    // past the arm's end, at (cx + 17, ground − 99).
    s.add(path(moveLine({{cx + 6, ground - 64}, {cx + 16, ground - 92}}), "none", strokeAttr(bronze, 5)));
    glowSpot(s, cx + 17, ground - 99, 18, pal::gold, 0.6);
    frontart::star(s, cx + 17, ground - 99, 8, pal::gold, 1.5);
    TRandom rnd(531);
    flowers(s, rnd, cx - 28, cx + 28, ground - 2, ground + 4, 6, 0.6);
}

void bandstand(TSvg& s) {
    const double cx = 826, ground = 356;
    shadow(s, cx, ground + 3, 56, 8);
    // This is the front face of the drum: a 10 px band whose lower edge is an elliptical arc. The
    // top ellipse is drawn over it at ground − 10, which makes it read as a round stage.
    s.add(path(TPath().M(cx - 50, ground - 10).V(ground).A(50, 10, 0, 0, 0, cx + 50, ground).V(ground - 10).Z(), css(kStone),
               outlined(kStone, 2)));
    s.add(ellipse(cx, ground - 10, 50, 10, css(lighten(kStone, 0.2)), outlined(kStone, 2)));
    for (int i = 0; i < 5; ++i) {
        // Five pillars stand every 22 px from cx − 44 to cx + 44. They reach from the stage top up
        // to ground − 62, under the roof.
        const double px = cx - 44 + i * 22;
        s.add(path(TPath().M(px, ground - 12).V(ground - 62), "none", strokeAttr(pal::cream, 3.5)));
    }
    // The roof's two upper curves meet at the apex, ground − 108. Its lower edge bulges down to
    // about ground − 58 between the eaves.
    s.add(path(TPath().M(cx - 58, ground - 60).Q(cx - 20, ground - 100, cx, ground - 108).Q(cx + 20, ground - 100, cx + 58, ground - 60).Q(cx, ground - 52, cx - 58, ground - 60).Z(),
               litFill(s, pal::mint, cx - 20, ground - 96, 90, 0.45), outlined(pal::mint, 2.5)));
    for (int i = 0; i < 7; ++i) {
        // There are seven 18 px scallops along the eave from cx − 54, each a curve dipping 4 px.
        const double bx = cx - 54 + i * 18;
        s.add(path(TPath().M(bx, ground - 58).Q(bx + 9, ground - 50, bx + 18, ground - 58), "none", strokeAttr(pal::cream, 2)));
    }
    frontart::star(s, cx, ground - 114, 6, pal::gold, 1.2);
    // Music stands and a note in the air.
    for (double mx : {cx - 18, cx + 16}) s.add(path(TPath().M(mx, ground - 14).V(ground - 30).M(mx - 5, ground - 32).H(mx + 5), "none", strokeAttr(kIron, 1.5)));
    // The flag is drawn as a stroke. The ellipse below it at its foot is the note's head.
    s.add(path(TPath().M(cx + 38, ground - 80).V(ground - 94).L(cx + 46, ground - 90), "none", strokeAttr(pal::gold, 2)));
    s.add(ellipse(cx + 35, ground - 80, 3.5, 2.5, css(pal::gold)));
}

void birdhouses(TSvg& s) {
    const TColor colours[] = {pal::coral, pal::sky, pal::gold};
    int i = 0;
    // Each position takes the next colour through i++, so there can be at most as many positions
    // as the three colours.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{176, 250}, {246, 238}, {214, 288}}) {
        const TColor c = colours[i++];
        // The hanging string runs from y − 22 down to the roof's apex at y − 12.
        s.add(path(TPath().M(x, y - 22).V(y - 12), "none", strokeAttr(hex("#5a4238"), 1.2)));
        s.add(rect(x - 8, y - 8, 16, 16, litFill(s, c, x - 4, y - 6, 16, 0.4), outlined(c, 1.5)));
        s.add(path(moveLine({{x - 11, y - 7}, {x, y - 16}, {x + 11, y - 7}}, true), css(kWood), outlined(kWood, 1.2)));
        s.add(circle(x, y - 1, 3, css(hex("#2a2350"))));
        s.add(path(TPath().M(x, y + 5).H(x + 5), "none", strokeAttr(kWood, 1.5)));
    }
}

void pergola(TSvg& s) {
    const double x0 = 146, x1 = 214, top = 470, ground = 548;
    shadow(s, 180, ground + 2, 42, 6);
    for (double px : {x0, x1}) {
        // The posts use the same dark-under-light double stroke as the swings.
        s.add(path(TPath().M(px, ground).V(top + 6), "none", strokeAttr(darken(pal::cream, 0.3), 6)));
        s.add(path(TPath().M(px, ground).V(top + 6), "none", strokeAttr(pal::cream, 4)));
    }
    // The arch spans the posts at top + 6 with its control point 32 px higher, so it peaks at y
    // 460.
    s.add(path(TPath().M(x0 - 6, top + 6).Q(180, top - 26, x1 + 6, top + 6), "none", strokeAttr(pal::cream, 5)));
    // Roses climbing the arch.
    TRandom rnd(534);
    for (int i = 0; i < 26; ++i) {
        const double t = rnd.uniform(0, 1);
        // t decides where each leaf grows. Below 0.3 it climbs the left post, up to 70 px above
        // the ground. Above 0.7 it is on the right post, with the mirror-image height. Between
        // them it lies on a half circle of radius 34 round (180, 480), with the angle running from
        // 180 to 360. For example, t = 0.5 gives an angle of 270.
        TPt p = t < 0.3 ? TPt{x0 + rnd.uniform(-5, 5), ground - t / 0.3 * 70}
                : t > 0.7 ? TPt{x1 + rnd.uniform(-5, 5), ground - (1 - t) / 0.3 * 70}
                          : polar({180, top + 10}, 34, 180 + (t - 0.3) / 0.4 * 180);
        s.add(circle(p.x, p.y, 5, css(green::leaf), outlined(green::leaf, 1)));
        // Every odd leaf carries a bloom, 13 in all: pink when i % 4 == 1, coral when i % 4 == 3.
        if (i % 2) s.add(circle(p.x + 1, p.y - 1, 2.6, css(i % 4 == 1 ? hex("#ff9ec4") : pal::coral)));
    }
}

void lanterns(TSvg& s) {
    const TColor colours[] = {pal::coral, pal::gold, hex("#c99bff"), pal::mint};
    const std::vector<std::pair<double, double>> poles = {{712, 352}, {800, 372}, {888, 398}};
    for (size_t i = 0; i < poles.size(); ++i) {
        auto [x, y] = poles[i];
        // depthScale of the pole's foot scales its height and stroke width, so farther poles look
        // smaller.
        const double k = depthScale(y);
        s.add(path(TPath().M(x, y).V(y - 70 * k), "none", strokeAttr(kIron, 3 * k)));
        // Strings join each pole to the next one only, so three poles carry two strings.
        if (i + 1 < poles.size()) {
            auto [nx, ny] = poles[i + 1];
            const double kn = depthScale(ny);
            // The string sags to a control point midway across and 16 px below the lower of the
            // two pole tops.
            const TPt a{x, y - 70 * k}, b{nx, ny - 70 * kn}, m{(x + nx) / 2, std::max(a.y, b.y) + 16};
            s.add(path(TPath().M(a.x, a.y).Q(m.x, m.y, b.x, b.y), "none", strokeAttr(kIron, 1.2, 0.8)));
            for (int j = 1; j < 4; ++j) {
                const double t = j / 4.0;
                // Each lantern is placed with the same quadratic Bézier formula as the string, at
                // t = 1/4, 1/2 and 3/4, so it hangs exactly on the curve.
                TPt p = a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + b * (t * t);
                // The colour index is (i * 3 + j) % 4. The first string gets gold, purple and
                // mint; the second gets coral, gold and purple.
                const TColor& c = colours[(i * 3 + j) % 4];
                glowSpot(s, p.x, p.y + 8, 16, c, 0.6);
                s.add(ellipse(p.x, p.y + 8, 6 * k, 8 * k, litFill(s, c, p.x - 2, p.y + 4, 12, 0.5), outlined(c, 1.2)));
                s.add(path(TPath().M(p.x - 4 * k, p.y + 1).H(p.x + 4 * k).M(p.x - 4 * k, p.y + 15 * k).H(p.x + 4 * k), "none",
                           strokeAttr(kIron, 1.4)));
            }
        }
    }
}

void bridge(TSvg& s) {
    // A little arched bridge over the pond's narrow middle.
    const double x0 = 62, x1 = 128, y = 604;
    // The deck is a band between two curves. The top one peaks at y 594 and the underside at about
    // 601, a deck roughly 7 px thick.
    s.add(path(TPath().M(x0, y + 6).Q(95, y - 26, x1, y + 6).L(x1, y + 12).Q(95, y - 18, x0, y + 12).Z(),
               litFill(s, kWood, 80, y - 10, 60, 0.35), outlined(kWood, 2)));
    for (int i = 0; i <= 6; ++i) {
        // The post foot starts at y + 6 and is lifted by 128·t(1 − t). The lift is 0 at both ends
        // and 32 at the middle post, t = 0.5.
        const double t = i / 6.0, bx = x0 + t * (x1 - x0), by = y + 6 - 4 * 16 * t * (1 - t) * 2;
        s.add(path(TPath().M(bx, by).V(by - 14), "none", strokeAttr(pal::cream, 2.2)));
    }
    s.add(path(TPath().M(x0, y - 8).Q(95, y - 40, x1, y - 8), "none", strokeAttr(pal::cream, 2.5)));
}

void topiary(TSvg& s) {
    TRandom rnd(538);
    // Each entry holds a tree's x, its ground line and its big ball's radius.
    for (auto [x, g, r] : std::vector<std::tuple<double, double, double>>{{918, 538, 16}, {956, 544, 20}, {996, 540, 17}}) {
        shadow(s, x, g + 2, r, 4);
        s.add(rect(x - 10, g - 10, 20, 10, css(kWood), outlined(kWood, 1.5) + " rx=\"2\""));
        s.add(circle(x, g - 10 - r, r, litFill(s, green::hedge, x - r * 0.4, g - 10 - r * 1.4, r * 2, 0.35),
                     outlined(green::hedge, 2)));
        // The small ball's bottom is at g − 14 − 1.75r and the big ball's top at g − 10 − 2r. For
        // r = 16 they touch, and for r = 20 they overlap by 1 px, so the upper ball always rests
        // on the lower one.
        s.add(circle(x, g - 14 - r * 2.3, r * 0.55, litFill(s, green::hedge, x - 3, g - 16 - r * 2.5, r, 0.35),
                     outlined(green::hedge, 2)));
    }
    flowers(s, rnd, 900, 1016, 538, 548, 8, 0.7);
}

void bunting(TSvg& s) {
    const TColor colours[] = {pal::coral, pal::gold, pal::sky, pal::mint, hex("#c99bff")};
    const TPt a{262, 238}, b{612, 270}, m{440, 300};
    s.add(path(TPath().M(a.x, a.y).Q(m.x, m.y, b.x, b.y), "none", strokeAttr(hex("#2a2350"), 1.4, 0.8)));
    // Nineteen flags hang at t = i/20, skipping both ends. Each is placed with the string's own
    // Bézier formula so it hangs on the string, and colours cycle every five.
    for (int i = 1; i < 20; ++i) {
        const double t = i / 20.0;
        TPt p = a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + b * (t * t);
        const TColor& c = colours[i % 5];
        s.add(path(moveLine({{p.x - 5, p.y}, {p.x + 5, p.y}, {p.x, p.y + 11}}, true), css(c), outlined(c, 1)));
    }
}

void portal(TSvg& s) {
    // A stone ring on a mound at the top-left, swirling with light.
    const double cx = 62, cy = 184;
    shadow(s, cx, 234, 54, 7);
    // The mound's curve peaks at y 221 between x 8 and 116.
    s.add(path(TPath().M(8, 236).Q(62, 206, 116, 236).Z(), css(hex("#7fae86")), outlined(hex("#5f8e66"), 1.5)));
    glowSpot(s, cx, cy, 80, hex("#7ff5ff"), 0.35);
    // The light ellipse is 30 × 40. The ring drawn later is 36 × 46 with a 12 px stroke, so its
    // inner edge lands on 30 × 40 and covers the gradient's rim exactly.
    s.add(ellipse(cx, cy, 30, 40, s.radial(cx, cy, 40, {{0, hex("#ffffff")}, {0.3, hex("#a8f8ff")}, {0.7, hex("#c99bff")}, {1, hex("#5b3f8c")}})));
    // There are three nested swirls, each 4 px narrower at its ends and 8 px flatter than the one
    // before.
    for (int i = 0; i < 3; ++i)
        s.add(path(TPath().M(cx - 20 + i * 4, cy).Q(cx, cy - 30 + i * 8, cx + 20 - i * 4, cy).Q(cx, cy + 26 - i * 8, cx - 12 + i * 4, cy),
                   "none", strokeAttr(pal::white, 1.5, 0.6)));
    s.add(ellipse(cx, cy, 36, 46, "none", strokeAttr(darken(kStone, 0.3), 12)));
    s.add(ellipse(cx, cy, 36, 46, "none", strokeAttr(hex("#b9aec8"), 9)));
    for (int i = 0; i < 10; ++i) {
        // A unit-radius polar point is stretched by 36 and 46, which puts each of the ten studs on
        // the ring's ellipse, 36° apart. They alternate gold and cyan.
        TPt p = polar({cx, cy}, 1, i * 36.0);
        s.add(circle(cx + (p.x - cx) * 36, cy + (p.y - cy) * 46, 2.5, css(i % 2 ? hex("#7ff5ff") : pal::gold)));
    }
    // The star is centred at cy − 52, 6 px above the ring's outer top at cy − 46.
    frontart::star(s, cx, cy - 52, 7, pal::gold, 1.3);
}

}  // namespace parkart
