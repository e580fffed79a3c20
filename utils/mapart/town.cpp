// The map picture: the town at twilight seen from above at an angle, with the
// old town (bottom left), the castle hill (top left), the museum (top), the
// city with its chimneys (right) and the lantern quarter (bottom right)
// around the park site; the roads follow the cars' routes exactly.
#include <cmath>

#include "mapart.h"

namespace mapart {

namespace {

const TColor kGround = hex("#4d7f67");
const TColor kGroundDeep = hex("#3b5f5e");
const TColor kRoad = hex("#8d839c");
const TColor kRoadEdge = hex("#5d5472");
const TColor kCobble = hex("#b59f8a");

// The defaults for mx and my act as a marker meaning no midpoint was given: with mx left at -2500
// the midpoint is computed, otherwise the caller's (mx, my) is the curve's control point. A real
// control point with x of exactly -2500 cannot be passed.
TSeg seg(double x1, double y1, double x2, double y2, double mx = -2500, double my = 0) {
    if (mx == -2500) {
        // The game halves the segment in integers; so do we.
        mx = x1 + static_cast<int>((x2 - x1) / 2);
        my = y1 + static_cast<int>((y2 - y1) / 2);
    }
    return {{x1, y1}, {mx, my}, {x2, y2}};
}

// Needs a non-empty route, since r[0] is read unguarded. The path starts at the first segment's
// start and adds one quadratic curve per segment, using m as the control point and b as the end.
// Each later segment's a is never read, so the path assumes every segment starts where the one
// before it ended.
std::string routePath(const std::vector<TSeg>& r) {
    std::string d = "M" + num(r[0].a.x) + " " + num(r[0].a.y);
    for (const TSeg& g : r) d += " Q" + num(g.m.x) + " " + num(g.m.y) + " " + num(g.b.x) + " " + num(g.b.y);
    return d;
}

// A road along a path: dark edge, surface, faint gold dashes in the middle.
void road(TSvg& s, const std::string& d, double w) {
    // Three strokes are stacked, each drawn over the last: a translucent shadow offset by (2,4),
    // the dark edge, then the surface. With w = 20 these are 28, 25 and 20 px wide, leaving 2.5 px
    // of edge showing on each side of the surface.
    s.add(path(d, "none", "stroke=\"#1d1836\" stroke-opacity=\"0.25\" stroke-width=\"" + num(w + 8) +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" transform=\"translate(2,4)\""));
    s.add(path(d, "none", "stroke=\"" + css(kRoadEdge) + "\" stroke-width=\"" + num(w + 5) +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\""));
    s.add(path(d, "none", "stroke=\"" + css(kRoad) + "\" stroke-width=\"" + num(w) +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\""));
}

// Kept apart from road() so townArt can lay every road surface first and add the dashes
// afterwards. That way a later road's surface never hides an earlier route's dashes where routes
// cross.
void roadDashes(TSvg& s, const std::string& d) {
    s.add(path(d, "none", "stroke=\"" + css(pal::gold) +
                              "\" stroke-opacity=\"0.55\" stroke-width=\"2\" stroke-dasharray=\"9 11\""));
}

// Every call here draws from the shared generator. Adding or removing a draw shifts every random
// value used by the quarters drawn after it.
void groundAndSky(TSvg& s, TRandom& rnd) {
    s.add(rect(0, 0, 1024, 768, vgrad(s, 0, 768, kGroundDeep, kGround)));
    // Meadow patches and field stripes give the ground texture.
    for (int i = 0; i < 70; ++i) {
        const double x = rnd.uniform(0, 1024), y = rnd.uniform(60, 768);
        const double rx = rnd.uniform(20, 70), ry = rx * rnd.uniform(0.35, 0.6);
        // Each patch takes a lighter or darker shade of the ground at random, then sits at 45%
        // opacity over the gradient.
        const TColor c = rnd.range(0, 1) ? lighten(kGround, 0.12) : darken(kGround, 0.08);
        s.add(ellipse(x, y, rx, ry, css(c), "opacity=\"0.45\""));
    }
    // Twilight sky over the far hills at the top edge.
    s.add(rect(0, 0, 1024, 70,
               vgrad(s, 0, 70, pal::indigo, mix(pal::violet, pal::coral, 0.35))));
    stars(s, rnd, 40, 0, 0, 1024, 40, 1.3);
    TPath hills;
    hills.M(0, 58);
    // x runs from 0 to 1024 in steps of 64, giving 17 curves. The last one ends at x = 1088, past
    // the right edge, so the ridge covers the full width before the shape is closed down at y =
    // 90.
    for (int x = 0; x <= 1024; x += 64) hills.Q(x + 32, 34 + rnd.uniform(-8, 8), x + 64, 52 + rnd.uniform(-6, 6));
    hills.L(1024, 90).L(0, 90).Z();
    s.add(path(hills, css(hex("#4a3f78"))));
    TPath near;
    near.M(0, 70);
    // Same idea as the far hills, with 90 px waves from x = 0 to 990. The last wave ends at x =
    // 1080, and every wave ends at y = 68, so only the crests vary.
    for (int x = 0; x <= 1024; x += 90) near.Q(x + 45, 54 + rnd.uniform(-6, 6), x + 90, 68);
    near.L(1024, 110).L(0, 110).Z();
    s.add(path(near, vgrad(s, 50, 110, hex("#3e6a64"), kGroundDeep)));
}

// The park site: a round lawn with a path ring; the park picture lies on it.
void parkSite(TSvg& s) {
    // The lawn centres on the middle of the park site's rectangle. The shadow ellipse below it is
    // offset by (4, 8) and 2 px wider on each radius, so it shows as a dark rim at the lower
    // right.
    const double cx = kParkX + kParkSiteW / 2, cy = kParkY + kParkSiteH / 2;
    s.add(ellipse(cx + 4, cy + 8, 150, 96, "#1d1836", "opacity=\"0.25\""));
    s.add(ellipse(cx, cy, 148, 94, litFill(s, hex("#5f9b6c"), cx - 60, cy - 40, 180), outlined(hex("#5f9b6c"), 3)));
}

void cobbles(TSvg& s, TRandom& rnd, double cx, double cy, double rx, double ry) {
    s.add(ellipse(cx, cy, rx, ry, litFill(s, kCobble, cx - rx * 0.3, cy - ry * 0.4, rx * 1.4, 0.3),
                  outlined(kCobble, 2.5)));
    for (int i = 0; i < 90; ++i) {
        // Taking the square root of a uniform value spreads the stones evenly over the area.
        // Without it they would crowd toward the centre. The radii are shrunk by 6 and 4 so stones
        // stay inside the rim.
        const double a = rnd.uniform(0, 6.283), r = std::sqrt(rnd.uniform(0, 1));
        s.add(ellipse(cx + std::cos(a) * r * (rx - 6), cy + std::sin(a) * r * (ry - 4), 3.2, 2.2,
                      css(darken(kCobble, 0.12)), "opacity=\"0.5\""));
    }
}

// (x, y) is the foot of the tower. The body spans y-96 to y, the roof peaks at y-136, and the
// clock face, hands and glow are all centred at y-74.
void clockTower(TSvg& s, double x, double y) {
    const TColor wall = hex("#e8d3b0"), roof = hex("#5b3f8c");
    s.add(ellipse(x + 6, y + 2, 26, 7, "#1d1836", "opacity=\"0.3\""));
    s.add(rect(x - 16, y - 96, 32, 96, litFill(s, wall, x - 10, y - 80, 60), outlined(wall)));
    s.add(polygon({{x - 21, y - 96}, {x + 21, y - 96}, {x, y - 136}}, litFill(s, roof, x - 8, y - 126, 40),
                  outlined(roof)));
    s.add(circle(x, y - 74, 11, css(pal::cream), outlined(pal::cream, 2)));
    s.add(path(TPath().M(x, y - 81).L(x, y - 74).L(x + 6, y - 71), "none",
               "stroke=\"#2a2350\" stroke-width=\"2\" stroke-linecap=\"round\""));
    s.add(rect(x - 6, y - 22, 12, 22, css(hex("#6b4a3a")), "rx=\"6\""));
    glowSpot(s, x, y - 74, 26, pal::gold, 0.35);
}

void awning(TSvg& s, double x, double y, double w, const TColor& c) {
    // The stripe count is truncated, and the outline is cut to the same length. For w = 34.0 there
    // are 4 stripes of 8 px, and the outline width 34 - 34 % 8 = 32 matches them.
    for (int i = 0; i < static_cast<int>(w / 8); ++i)
        s.add(rect(x + i * 8, y, 8, 9, css(i % 2 ? pal::cream : c)));
    s.add(rect(x, y, w - static_cast<int>(w) % 8, 9, "none", outlined(c, 1.5)));
}

void oldTown(TSvg& s, TRandom& rnd) {
    cobbles(s, rnd, 205, 575, 120, 52);
    const TColor walls[] = {hex("#f1d9b5"), hex("#e9c4a0"), hex("#f4e3c8"), hex("#dcc0a6")};
    const TColor roofs[] = {pal::coral, hex("#d9604f"), hex("#c9743f"), hex("#e08a5a")};
    // Back row, then the front row, so nearer houses overlap farther ones.
    double x = 28;
    // Each house starts 8 px after the previous one ends, so the row's length depends on the
    // random widths. i % 3 cycles through all three roof kinds.
    for (int i = 0; i < 7; ++i) {
        const double w = rnd.uniform(36, 48), h = rnd.uniform(34, 46);
        // The wall and roof indices are offset by one, so no house takes the wall and roof at the
        // same position in their lists.
        house(s, rnd, x, 500 + rnd.uniform(-4, 4), w, h, walls[i % 4], roofs[(i + 1) % 4], i % 3);
        x += w + 8;
    }
    clockTower(s, 378, 560);
    x = 20;
    for (int i = 0; i < 3; ++i) {
        const double w = rnd.uniform(40, 52), h = rnd.uniform(36, 44);
        house(s, rnd, x, 680, w, h, walls[(i + 2) % 4], roofs[i % 4], (i + 1) % 3);
        // The awning sits 45% of the house height above its foot, 4 px in from each side.
        if (i == 1) awning(s, x + 4, 680 - h * 0.45, w - 8, pal::coral);
        x += w + 10;
    }
    x = 250;
    for (int i = 0; i < 3; ++i) {
        const double w = rnd.uniform(38, 48), h = rnd.uniform(34, 42);
        house(s, rnd, x, 672, w, h, walls[(i + 1) % 4], roofs[(i + 3) % 4], i % 3);
        if (i == 0) awning(s, x + 4, 672 - h * 0.45, w - 8, pal::mint);
        x += w + 8;
    }
    // Café tables on the square.
    for (int i = 0; i < 4; ++i) {
        // Odd tables sit 8 px lower, staggering the four along the square.
        const double tx = 150 + i * 34, ty = 610 + (i % 2) * 8;
        s.add(ellipse(tx, ty, 9, 4, css(pal::cream), outlined(pal::cream, 1.5)));
        s.add(path(TPath().M(tx - 9, ty - 16).Q(tx, ty - 26, tx + 9, ty - 16).Z(), css(i % 2 ? pal::coral : pal::sky),
                   outlined(i % 2 ? pal::coral : pal::sky, 1.5)));
    }
    // Trees left of x = 100 stand at y = 455 and the others at 470, so the two far-left trees sit
    // slightly farther back.
    for (double tx : {60.0, 110.0, 400.0, 30.0}) tree(s, tx, tx < 100 ? 455 : 470, 16, hex("#3f8f5a"));
}

void tower(TSvg& s, double x, double y, double w, double h, const TColor& stone, const TColor& roof, bool banner) {
    s.add(rect(x - w / 2, y - h, w, h, litFill(s, stone, x - w / 3, y - h + 10, h), outlined(stone)));
    for (int i = 0; i < 3; ++i)
        s.add(rect(x - w / 2 + 2 + i * (w - 4) / 3, y - h - 7, (w - 4) / 3 - 3, 8, css(stone), outlined(stone, 2)));
    s.add(polygon({{x - w / 2 - 4, y - h - 6}, {x + w / 2 + 4, y - h - 6}, {x, y - h - 6 - w * 1.2}},
                  litFill(s, roof, x - 6, y - h - w, w * 1.4), outlined(roof)));
    s.add(rect(x - 4, y - h * 0.6, 8, 13, css(pal::gold), "rx=\"4\""));
    if (banner) {
        const double top = y - h - 6 - w * 1.2;
        s.add(path(TPath().M(x, top).L(x, top - 16), "none", "stroke=\"#5d5472\" stroke-width=\"2\""));
        s.add(path(TPath().M(x, top - 16).Q(x + 10, top - 19, x + 20, top - 12).L(x, top - 8).Z(), css(pal::coral),
                   outlined(pal::coral, 1.5)));
    }
}

void castleHill(TSvg& s, TRandom& rnd) {
    // Draw order gives the layering: hill, curtain wall, battlements, gate, then the two corner
    // towers at the wall's foot, and finally the keep and the two small towers standing on its top
    // line.
    s.add(ellipse(170, 180, 170, 110, litFill(s, hex("#5a8f64"), 110, 110, 260, 0.3), outlined(hex("#5a8f64"), 3)));
    const TColor stone = hex("#b9b0c8"), roof = pal::violet;
    // Curtain wall with its battlements, then the towers and the keep.
    s.add(rect(70, 130, 200, 50, litFill(s, stone, 100, 130, 200), outlined(stone)));
    // Twelve merlons spaced 16.5 apart run from x = 72 to x = 253.5, inside the 70–270 span of the
    // wall.
    for (int i = 0; i < 12; ++i) s.add(rect(72 + i * 16.5, 122, 10, 9, css(stone), outlined(stone, 2)));
    s.add(path(TPath().M(150, 180).L(150, 158).Q(170, 138, 190, 158).L(190, 180).Z(), css(hex("#3b2f5c"))));
    tower(s, 70, 182, 34, 80, stone, roof, true);
    tower(s, 270, 182, 34, 80, stone, roof, true);
    tower(s, 170, 128, 46, 70, lighten(stone, 0.1), roof, true);
    tower(s, 118, 128, 26, 46, stone, hex("#7a5aa8"), false);
    tower(s, 222, 128, 26, 46, stone, hex("#7a5aa8"), false);
    // Trees right of x = 200 stand at y 250–280 and the others at y 230–290, each with a random
    // crown radius.
    for (double tx : {30.0, 300.0, 320.0, 20.0, 290.0})
        tree(s, tx, tx > 200 ? 250 + rnd.uniform(0, 30) : 230 + rnd.uniform(0, 60), rnd.uniform(13, 18),
             hex("#3f8a58"));
}

void column(TSvg& s, double x, double y, double h, const TColor& c) {
    s.add(rect(x - 5, y - h, 10, h, litFill(s, c, x - 3, y - h, h), outlined(c, 2)));
}

void museum(TSvg& s, TRandom& rnd) {
    const TColor stone = hex("#efe4d2");
    // (x, y) is the base line, 170 px wide. The plinth is drawn first, then the body, the dome,
    // and the pediment, which covers the dome's lower edge because it comes later.
    const double x = 330, y = 196, w = 170;
    s.add(rect(x - 6, y - 4, w + 12, 10, css(darken(stone, 0.1)), outlined(stone, 2)));
    s.add(rect(x, y - 78, w, 76, litFill(s, stone, x + 20, y - 70, 160), outlined(stone)));
    // Dome behind the pediment.
    s.add(path(TPath().M(x + w / 2 - 36, y - 96).A(36, 34, 0, 0, 1, x + w / 2 + 36, y - 96).Z(),
               litFill(s, pal::mint, x + w / 2 - 12, y - 124, 60), outlined(pal::mint)));
    s.add(circle(x + w / 2, y - 132, 5, css(pal::gold), outlined(pal::gold, 1.5)));
    s.add(polygon({{x - 8, y - 78}, {x + w + 8, y - 78}, {x + w / 2, y - 112}},
                  litFill(s, stone, x + w / 2 - 20, y - 104, 90), outlined(stone)));
    s.add(circle(x + w / 2, y - 90, 7, css(pal::gold), outlined(pal::gold, 1.5)));
    // Seven columns start 23.5 apart at x+14, so the last stands at x+155, inside the 170 px
    // front.
    for (int i = 0; i < 7; ++i) column(s, x + 14 + i * 23.5, y - 4, 66, lighten(stone, 0.2));
    s.add(rect(x + w / 2 - 11, y - 34, 22, 30, css(hex("#6b4a3a")), "rx=\"8\""));
    glowSpot(s, x + w / 2, y - 20, 36, pal::gold, 0.3);
    // Banners by the door: a painting and a skeleton's skull, what is inside.
    s.add(rect(x + 40, y - 64, 18, 26, css(pal::coral), outlined(pal::coral, 1.5)));
    s.add(rect(x + 112, y - 64, 18, 26, css(pal::sky), outlined(pal::sky, 1.5)));
    s.add(circle(x + 121, y - 53, 5, css(pal::cream)));
    // The lawn with its hedge lines.
    for (int i = 0; i < 2; ++i)
        s.add(rect(x + 10 + i * 110, y + 14, 40, 10, css(hex("#3f7d53")), "rx=\"5\" " + outlined(hex("#3f7d53"), 2)));
    // Only the tree at x = 540 stands lower, at y = 232.
    for (double tx : {305.0, 520.0, 540.0}) tree(s, tx, tx > 530 ? 232 : 214, rnd.uniform(13, 17), hex("#448f5d"));
}

void chimneyStack(TSvg& s, double x, double top, double foot) {
    const TColor brick = hex("#b0685a");
    // Each stack ends at the given foot. City passes 152, just below the works' roof line at 150,
    // so every stack's base is covered by the saw-tooth roof drawn before it.
    s.add(rect(x - 6, top, 12, foot - top, litFill(s, brick, x - 3, top, 50), outlined(brick, 2)));
    s.add(rect(x - 8, top - 3, 16, 6, css(darken(brick, 0.15)), outlined(brick, 1.5)));
    s.add(ellipse(x, top - 1, 4, 2, "#2a2350"));
}

void city(TSvg& s, TRandom& rnd) {
    // Rows of towers from the back; neon windows and signs.
    struct TBuilding {
        double x, w, h;
        TColor c;
    };
    const std::vector<TBuilding> back = {{690, 54, 170, hex("#5b4f8a")}, {752, 44, 130, hex("#4f6c9c")},
                                         {940, 60, 200, hex("#5b4f8a")}, {1002, 40, 150, hex("#6a5a9a")}};
    const std::vector<TBuilding> front = {{700, 48, 110, hex("#6f6aa8")}, {760, 58, 146, hex("#54709e")},
                                          {828, 50, 120, hex("#7a5e9e")}, {890, 56, 160, hex("#4f6c9c")},
                                          {956, 62, 118, hex("#6f6aa8")}};
    auto tall = [&](const TBuilding& b, double foot) {
        s.add(rect(b.x + 6, foot - b.h + 6, b.w, b.h, "#1d1836", "opacity=\"0.3\""));
        s.add(rect(b.x, foot - b.h, b.w, b.h, litFill(s, b.c, b.x + b.w * 0.2, foot - b.h, b.h, 0.35), outlined(b.c)));
        // The window grid gets one column per 12 px and one row per 16 px of the building. For
        // example, 54×170 gives 4 columns and 10 rows. Each building also picks gold or cyan light
        // at random.
        windows(s, rnd, b.x + 6, foot - b.h + 10, b.w - 12, b.h - 20, static_cast<int>(b.w / 12),
                static_cast<int>(b.h / 16), rnd.range(0, 1) ? pal::gold : hex("#7ff0e0"), darken(b.c, 0.25), 0.55);
    };
    // The back row stands on y = 250. Then come the works, its chimneys, and finally the front row
    // on y = 330, drawn last so it covers the lower parts of everything behind it.
    for (const auto& b : back) tall(b, 250);
    // The chimney cluster of the old works (the fire points sit on their tops).
    const TPt tops[] = {{791, 101}, {839, 133}, {939, 159}, {933, 89}, {884, 95},
                        {992, 140}, {852, 70},  {863, 116}, {783, 94}};
    // The works building spans y 150 to 250, the same foot as the back towers, and its saw-tooth
    // roof peaks at y = 132.
    s.add(rect(770, 150, 240, 100, litFill(s, hex("#8a6a78"), 800, 150, 220, 0.3), outlined(hex("#8a6a78"))));
    s.add(path(TPath().M(770, 150).L(800, 132).L(830, 150).L(860, 132).L(890, 150).L(920, 132).L(950, 150).L(980, 132)
                   .L(1010, 150).Z(),
               css(hex("#6d5570")), outlined(hex("#6d5570"), 2)));
    for (const TPt& t : tops) chimneyStack(s, t.x, t.y, 152);
    for (const auto& b : front) tall(b, 330);
    // Neon signs.
    s.add(rect(772, 238, 36, 12, css(hex("#ff5fa8")), "rx=\"6\" " + outlined(hex("#ff5fa8"), 2)));
    glowSpot(s, 790, 244, 30, hex("#ff5fa8"), 0.45);
    s.add(rect(900, 200, 12, 40, css(hex("#7ff0e0")), "rx=\"6\" " + outlined(hex("#55b7ff"), 2)));
    glowSpot(s, 906, 220, 30, hex("#7ff0e0"), 0.45);
    for (double tx : {680.0, 1000.0}) tree(s, tx, 338, 14, hex("#3f8a58"));
}

// Each tier is 20% narrower and 3 px lower than the one below. cy then climbs to 10 px above that
// tier's roof base, so the next tier sits on the roof. For w = 96 with 3 tiers, the widths are 96,
// 76.8 and 57.6 and the heights are 26, 23 and 20, with the gold spire on top.
void pagoda(TSvg& s, double x, double y, double w, int tiers, const TColor& roof) {
    const TColor wall = hex("#f1dcc0");
    double cy = y;
    s.add(ellipse(x + 6, y + 3, w * 0.6, 7, "#1d1836", "opacity=\"0.3\""));
    for (int i = 0; i < tiers; ++i) {
        const double ww = w * (1 - i * 0.2), h = 26 - i * 3;
        s.add(rect(x - ww / 2 + 6, cy - h, ww - 12, h, litFill(s, wall, x - ww / 3, cy - h, ww), outlined(wall, 2)));
        s.add(rect(x - 6, cy - h + 6, 12, h - 6, css(pal::gold), "opacity=\"0.8\""));
        // A roof with upturned eaves.
        const double ry = cy - h, rw = ww / 2 + 12;
        s.add(path(TPath().M(x - rw, ry - 2).Q(x - rw + 10, ry - 4, x - ww / 4, ry - 14).L(x + ww / 4, ry - 14)
                       .Q(x + rw - 10, ry - 4, x + rw, ry - 2).Q(x, ry + 4, x - rw, ry - 2).Z(),
                   litFill(s, roof, x - ww / 4, ry - 14, ww), outlined(roof)));
        cy = ry - 10;
    }
    s.add(path(TPath().M(x, cy).L(x, cy - 14), "none", "stroke=\"" + css(pal::gold) + "\" stroke-width=\"3\""));
}

void lanterns(TSvg& s, double x1, double y1, double x2, double y2) {
    // The control point sits midway in x and 14 px below the lower of the two ends, so the string
    // sags.
    const double mx = (x1 + x2) / 2, my = std::max(y1, y2) + 14;
    s.add(path(TPath().M(x1, y1).Q(mx, my, x2, y2), "none", "stroke=\"#3b2f5c\" stroke-width=\"1.5\""));
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        // This is the same quadratic Bézier the string is drawn with, evaluated at t = 1/6 to 5/6,
        // so the five lanterns hang exactly on it, 6 px below. For lanterns(560, 470, 700, 466),
        // the control point is (630, 484) and the middle lantern's string point is (630, 476).
        const double x = (1 - t) * (1 - t) * x1 + 2 * t * (1 - t) * mx + t * t * x2;
        const double y = (1 - t) * (1 - t) * y1 + 2 * t * (1 - t) * my + t * t * y2;
        glowSpot(s, x, y + 6, 12, pal::coral, 0.5);
        s.add(ellipse(x, y + 6, 5, 6, css(i % 2 ? pal::coral : pal::gold), outlined(pal::coral, 1.2)));
    }
}

void lanternQuarter(TSvg& s, TRandom& rnd) {
    // A pond with a red arched bridge.
    s.add(ellipse(860, 620, 110, 40, litFill(s, pal::sky, 820, 600, 140, 0.4), outlined(pal::sky, 3)));
    for (int i = 0; i < 5; ++i)
        s.add(ellipse(820 + i * 22, 612 + (i % 2) * 12, 8, 2, css(pal::white), "opacity=\"0.5\""));
    // The dark stroke's control point is 5 px higher than the coral one, so the red underside
    // shows as a thicker band along the top of the arch.
    s.add(path(TPath().M(800, 622).Q(860, 570, 920, 622), "none",
               "stroke=\"#c23b3b\" stroke-width=\"9\" stroke-linecap=\"round\""));
    s.add(path(TPath().M(800, 622).Q(860, 575, 920, 622), "none",
               "stroke=\"" + css(pal::coral) + "\" stroke-width=\"4\" stroke-linecap=\"round\""));
    const TColor red = hex("#d9463e");
    pagoda(s, 620, 520, 96, 3, red);
    pagoda(s, 960, 520, 80, 2, hex("#5fa88a"));
    pagoda(s, 700, 660, 70, 2, red);
    lanterns(s, 560, 470, 700, 466);
    lanterns(s, 880, 480, 1010, 470);
    lanterns(s, 600, 600, 720, 590);
    // Cherry trees.
    for (double tx : {550.0, 740.0, 1000.0, 580.0})
        tree(s, tx, tx == 580 ? 650 : 450 + rnd.uniform(0, 20), rnd.uniform(14, 18), hex("#e59ab8"));
}

// Small lanes into the quarters: the cars keep to the main roads.
void lanes(TSvg& s) {
    const std::vector<std::string> ds = {
        TPath().M(200, 440).Q(230, 500, 205, 530),  TPath().M(420, 440).Q(400, 520, 330, 575),
        TPath().M(180, 228).Q(175, 260, 170, 300),  TPath().M(420, 210).Q(470, 240, 540, 248),
        TPath().M(860, 352).Q(860, 400, 870, 470),  TPath().M(640, 420).Q(650, 470, 620, 520),
        TPath().M(760, 360).Q(780, 300, 800, 258),  TPath().M(470, 520).Q(560, 560, 700, 560),
    };
    // Lanes are 12 px wide against 20 for the main roads. townArt draws them before the routes, so
    // the main roads cover the lanes' ends where they meet.
    for (const auto& d : ds) road(s, d, 12);
}

}  // namespace

// The table is built once, on the first call, and shared by reference. Within each route, every
// segment starts where the previous one ends. Segments given an explicit midpoint use it as their
// curve's control point. Route ends lie outside the 1024×768 picture, for example y = 780 or x =
// -60.
const std::vector<std::vector<TSeg>>& routes() {
    static const std::vector<std::vector<TSeg>> table = {
        {seg(475, 780, 490, 452), seg(490, 452, 505, 437, 496, 439), seg(505, 437, 664, 363),
         seg(664, 363, 694, 359, 680, 358), seg(694, 359, 1060, 355)},
        {seg(1060, 349, 705, 350), seg(705, 350, 670, 341, 687, 350), seg(670, 341, 553, 271),
         seg(553, 271, 557, 243, 545, 263), seg(557, 243, 662, 157, 598, 192)},
        {seg(646, 162, 536, 245, 593, 188), seg(536, 245, 435, 299, 508, 270), seg(435, 299, 396, 295, 421, 306),
         seg(396, 295, 238, 219)},
        {seg(243, 225, 395, 311), seg(395, 311, 389, 333, 405, 320), seg(389, 333, 343, 366),
         seg(343, 366, 311, 376, 330, 370), seg(311, 376, -60, 450)},
        {seg(-60, 460, 327, 381, 129, 415), seg(327, 381, 363, 386, 345, 379), seg(363, 386, 458, 433),
         seg(458, 433, 474, 466, 476, 441), seg(474, 466, 458, 790)},
    };
    return table;
}

// (x, y) is the foot's left corner. Roof kind 0 is a trapezoid, kind 1 is a gable, and any other
// value gives a curved roof.
void house(TSvg& s, TRandom& rnd, double x, double y, double w, double h, const TColor& wall, const TColor& roof,
           int roofKind) {
    s.add(rect(x + 5, y - 4, w, 8, "#1d1836", "opacity=\"0.25\" rx=\"4\""));
    s.add(rect(x, y - h, w, h, litFill(s, wall, x + w * 0.25, y - h, w * 1.3, 0.35), outlined(wall)));
    const double top = y - h;
    if (roofKind == 0) {
        s.add(polygon({{x - 4, top + 2}, {x + w + 4, top + 2}, {x + w * 0.78, top - h * 0.5}, {x + w * 0.22, top - h * 0.5}},
                      litFill(s, roof, x + w * 0.3, top - h * 0.4, w), outlined(roof)));
    } else if (roofKind == 1) {
        s.add(polygon({{x - 4, top + 2}, {x + w + 4, top + 2}, {x + w / 2, top - h * 0.62}},
                      litFill(s, roof, x + w * 0.35, top - h * 0.4, w), outlined(roof)));
    } else {
        s.add(path(TPath().M(x - 4, top + 2).Q(x + w / 2, top - h * 0.7, x + w + 4, top + 2).Z(),
                   litFill(s, roof, x + w * 0.35, top - h * 0.4, w), outlined(roof)));
    }
    // Gives one window per 16 px of width and never fewer than one. For example, w = 36 gives 2
    // and w = 48 gives 3. Each window takes one random draw, so the number of draws depends on the
    // house width.
    const int cols = std::max(1, static_cast<int>(w / 16));
    for (int i = 0; i < cols; ++i) {
        const double wx = x + (i + 0.5) * w / cols - 4;
        const bool lit = rnd.uniform(0, 1) < 0.6;
        s.add(rect(wx, top + h * 0.22, 8, 9, css(lit ? pal::gold : darken(wall, 0.35)), "rx=\"2\""));
        if (lit) glowSpot(s, wx + 4, top + h * 0.22 + 4, 9, pal::gold, 0.35);
    }
    s.add(rect(x + w / 2 - 5, y - h * 0.42, 10, h * 0.42, css(hex("#6b4a3a")), "rx=\"3\""));
}

// y is the ground. The crown's centre is 1.2r up, so its bottom edge at y-0.2r overlaps the trunk,
// which reaches up to y-0.6r.
void tree(TSvg& s, double x, double y, double r, const TColor& leaf) {
    s.add(ellipse(x + r * 0.3, y + 2, r * 0.9, r * 0.3, "#1d1836", "opacity=\"0.3\""));
    s.add(rect(x - 2.5, y - r * 0.6, 5, r * 0.6, css(hex("#6b4a3a"))));
    s.add(circle(x, y - r * 1.2, r, litFill(s, leaf, x - r * 0.4, y - r * 1.6, r * 1.8, 0.4), outlined(leaf)));
    gloss(s, x - r * 0.35, y - r * 1.6, r * 0.25, r * 0.12, -30, 0.5);
}

std::vector<TArtFile> townArt() {
    std::vector<TArtFile> out;
    {
        TSvg s(1024, 768);
        // The fixed seed makes the picture the same on every run, as long as the sequence of
        // random draws below stays unchanged.
        TRandom rnd(1207);
        // This order is the layering: ground, lanes, roads, dashes, park, then the quarters back
        // to front, with the dusk veil last.
        groundAndSky(s, rnd);
        lanes(s);
        for (const auto& r : routes()) road(s, routePath(r), 20);
        for (const auto& r : routes()) roadDashes(s, routePath(r));
        parkSite(s);
        castleHill(s, rnd);
        museum(s, rnd);
        city(s, rnd);
        oldTown(s, rnd);
        lanternQuarter(s, rnd);
        // Dusk: the map's edges sink into twilight so the markers and buttons stand out.
        s.add(rect(0, 0, 1024, 768,
                   s.radial(512, 400, 700, {{0.55, pal::indigo, 0}, {1, pal::indigo, 0.45}})));
        out.push_back({"gfx/gui/mapa/back.jpg.svg", s.text()});
    }
    {
        // What the cars pass under, in the map's coordinates moved up by kRoofsY:
        // tree crowns over the side roads and a footbridge over the south road.
        TSvg s(1024, 588);
        // The translate lets every shape below use plain map coordinates, so they line up with the
        // roads in back.jpg.svg. The group opened here is closed before the text is taken.
        s.add("<g transform=\"translate(0," + num(-kRoofsY) + ")\">");
        tree(s, 236, 236, 20, hex("#3f8a58"));
        tree(s, 258, 246, 16, hex("#4a9a62"));
        tree(s, 96, 448, 19, hex("#3f8a58"));
        tree(s, 900, 376, 20, hex("#448f5d"));
        tree(s, 1000, 372, 17, hex("#3f8a58"));
        const TColor wood = hex("#a8734f");
        // The deck spans x 436 to 506 at y 690 to 704, with eight posts 9 px apart and a top rail
        // above it.
        s.add(rect(436, 690, 70, 14, litFill(s, wood, 450, 690, 60), outlined(wood)));
        for (int i = 0; i < 8; ++i) s.add(rect(438 + i * 9, 682, 3, 9, css(wood)));
        s.add(rect(436, 680, 70, 3, css(darken(wood, 0.1))));
        s.add("</g>");
        out.push_back({"gfx/gui/mapa/roofs.svg", s.text()});
    }
    return out;
}

}  // namespace mapart
