// The awards: the awards screen's background (a twilight gallery with two
// columns of ten places, the title's banner and a seat for each award's
// emblem) and the eighteen emblems, medals whose ribbon and enamel say the
// kind of milestone and whose metal says its rank:
//   1-3   stages passed (first, first three, all) - flag, castle, crown
//   4-6   levels won (first, 15, 50)
//   7-9   score reached (100 000, 250 000, 1 000 000)
//   10-15 each power-up used 25 times - its tool
//   16-18 the park cleared, rebuilt and completed - broom, fountain, tree in bloom
#include <cmath>

#include "gameart.h"

namespace gameart {

namespace {

// A tier is also the index into kMetal: bronze 0, silver 1, gold 2.
enum TTier { kBronze, kSilver, kGold };
// Literal colours: the palette lives in another file and is not yet built
// when these are.
const TColor kMetal[3] = {hex("#d98c4e"), hex("#c7d0e6"), hex("#f6c453")};

// ribbon colours the tails above the medal, enamel the disc inside its metal rim.
struct TKind {
    TColor ribbon, enamel;
};
// One kind per group of awards: stages, levels, score, power-ups, park.
const TKind kStages = {hex("#55b7ff"), hex("#2f5fa8")}, kLevels = {hex("#5fd3a5"), hex("#247a5c")},
            kScore = {hex("#ff7a6b"), hex("#9a3448")}, kPowers = {hex("#5b3f8c"), hex("#3b2a6e")},
            kPark = {hex("#8fd45a"), hex("#3d7a3a")};

// The medal without its picture; returns the enamel's centre.
TPt medal(TSvg& s, const TKind& kind, TTier tier) {
    // The disc is centred across the emblem's width at y 37 with radius 25, so it spans y 12 to
    // 62.
    const double w = lay::kEmblem, cx = w / 2, cy = 37, r = 25;
    // Ribbon tails from the top edge to the disc.
    for (int side : {-1, 1}) {
        // Each tail runs from y 1 down to y 22, where the disc (top at 12) covers its lower end;
        // side mirrors it about cx.
        const std::vector<TPt> tail = {{cx + side * 4, 1}, {cx + side * 19, 1}, {cx + side * 11, 22}, {cx - side * 2, 22}};
        s.add(path(roundedPolygon(tail, 1), litFill(s, kind.ribbon, cx + side * 10, 4, 20, 0.4), outlined(kind.ribbon, 1.6)));
        // A light stripe along each tail gives it a fold.
        s.add(path("M" + num(cx + side * 11.5) + " 2 L" + num(cx + side * 5) + " 21", "none",
                   strokeAttr(pal::white, 1.6, 0.55)));
    }
    const TColor metal = kMetal[tier];
    // The shadow is offset 0.8 right and 2 down and blurred.
    s.add(circle(cx + 0.8, cy + 2, r, "#140f2a", "opacity=\"0.45\" filter=\"" + s.blur(1.4) + "\""));
    // Only gold gets the rim of 16 rays, reaching 3.5 px past the disc; it goes down before the
    // disc so only the rays show.
    if (tier == kGold) {
        // The top rank has a rayed rim.
        s.add(path(roundedPolygon(starPoints({cx, cy}, 16, r + 3.5, r, -90), 0.6),
                   litFill(s, metal, cx - 9, cy - 10, 40, 0.5), outlined(metal, 1.4)));
    }
    s.add(circle(cx, cy, r, litFill(s, metal, cx - 9, cy - 10, 40, 0.5), outlined(metal, 2)));
    // The enamel is 5 px inside the rim, radius 20, its gradient lit from up and to the left.
    s.add(circle(cx, cy, r - 5, s.radial(cx - 6, cy - 8, 30, {{0, lighten(kind.enamel, 0.35)}, {1, kind.enamel}}),
                 "stroke=\"" + css(darken(metal, 0.35)) + "\" stroke-width=\"1.2\""));
    // The centre returned is where each picture is drawn around.
    return {cx, cy};
}

void finish(TSvg& s, TPt c) {
    // Drawn last by emblem, so the gloss lies over the picture too.
    gloss(s, c.x - 9, c.y - 13, 6, 2.8, -30, 0.7);
}

void number(TSvg& s, TPt c, const std::string& txt, double size) {
    // The baseline drops 0.36 of the size below c, so the digits sit about on c.y; the outline is
    // a fifth of the size.
    outlinedText(s, c.x, c.y + size * 0.36, size, kBodyFont, txt, pal::white, hex("#ffe9a8"), pal::indigo,
                 size * 0.2, "middle", "bold");
}

// ---- pictures, in the enamel around c ----

void flag(TSvg& s, TPt c) {
    // A green mound across the enamel's lower part, the pole standing on it.
    s.add(path("M" + num(c.x - 13) + " " + num(c.y + 14) + " Q" + num(c.x) + " " + num(c.y + 4) + " " + num(c.x + 13) +
                   " " + num(c.y + 14) + " Z",
               css(hex("#7cc46a")), outlined(hex("#7cc46a"), 1.2)));
    s.add(path("M" + num(c.x - 3) + " " + num(c.y + 9) + " V" + num(c.y - 13), "none", strokeAttr(pal::cream, 2.2)));
    s.add(path("M" + num(c.x - 2) + " " + num(c.y - 13) + " L" + num(c.x + 11) + " " + num(c.y - 8) + " L" +
                   num(c.x - 2) + " " + num(c.y - 3) + " Z",
               litFill(s, pal::coral, c.x, c.y - 11, 10, 0.5), outlined(pal::coral, 1.2)));
    // The figure 1 sits left of the pole, under the pennant.
    number(s, {c.x - 10, c.y - 4}, "1", 12);
}

void castle(TSvg& s, TPt c) {
    const TColor stone = hex("#d9d3ec");
    const double x = c.x, y = c.y;
    // The wall is 28 px wide from 6 above c to 12 below it, its top cut into battlements.
    const std::string d = "M" + num(x - 14) + " " + num(y + 12) + " V" + num(y - 6) + " h4 v3 h3 v-3 h3 v5 h8 v-5 h3 v3 h3 "
                          "v-3 h4 V" + num(y + 12) + " Z";
    s.add(path(d, litFill(s, stone, x - 6, y - 6, 20, 0.4), outlined(stone, 1.3)));
    // A tower with its own small battlements, standing on the wall's middle.
    s.add(path("M" + num(x - 4) + " " + num(y - 1) + " h8 v-9 h-2 v2 h-1.5 v-2 h-1 v2 h-1.5 v-2 h-2 Z",
               litFill(s, stone, x - 2, y - 8, 10, 0.4), outlined(stone, 1.2)));
    // An arched door on the wall's foot.
    s.add(path("M" + num(x - 3) + " " + num(y + 12) + " v-6 a3 3 0 0 1 6 0 v6 Z", css(pal::indigo)));
    // A pennant on a staff above the tower.
    s.add(path("M" + num(x) + " " + num(y - 10) + " V" + num(y - 17) + " l6 2 l-6 2", css(pal::coral),
               strokeAttr(pal::cream, 1)));
}

void crown(TSvg& s, TPt c) {
    // The whole crown is set 2 px below c.
    const double x = c.x, y = c.y + 2;
    const std::vector<TPt> pts = {{x - 14, y + 8}, {x - 15, y - 8}, {x - 7, y - 1}, {x, y - 12},
                                  {x + 7, y - 1},  {x + 15, y - 8}, {x + 14, y + 8}};
    s.add(path(roundedPolygon(pts, 1.2), litFill(s, pal::gold, x - 5, y - 8, 22, 0.55), outlined(pal::gold, 1.5)));
    // A cream ball just beyond each of the three tips.
    for (auto p : {TPt{x - 15, y - 9}, TPt{x, y - 13}, TPt{x + 15, y - 9}}) s.add(circle(p.x, p.y, 2.2, css(pal::cream)));
    // Five jewels 5.5 px apart: coral where i is odd (−1, 1), sky where it is even (−2, 0, 2).
    for (int i = -2; i <= 2; ++i) s.add(circle(x + i * 5.5, y + 4, 1.6, css(i % 2 ? pal::coral : pal::sky)));
}

void starCount(TSvg& s, TPt c, const std::string& n) {
    // The star stands above c and the number below it.
    litStar(s, c.x, c.y - 6, 9, pal::gold, 1.2);
    number(s, {c.x, c.y + 9}, n, 13);
}

void scoreText(TSvg& s, TPt c, const std::string& n) {
    twinkle(s, c.x + 11, c.y - 11, 4.5, pal::white);
    // Texts longer than three characters get the smaller size: 100K and 250K at 11.5, 1M at 15.
    number(s, {c.x, c.y + 1}, n, n.size() > 3 ? 11.5 : 15);
}

void broom(TSvg& s, TPt c) {
    const double x = c.x, y = c.y;
    // The handle runs from the upper right down to the tie near c.
    s.add(path("M" + num(x + 12) + " " + num(y - 15) + " L" + num(x - 1) + " " + num(y + 1), "none",
               strokeAttr(hex("#b7773e"), 3.2)));
    // A fan of straw spreading from the tie.
    const std::vector<TPt> fan = {{x - 4, y - 1}, {x + 3, y + 5}, {x - 3, y + 16}, {x - 17, y + 7}};
    s.add(path(roundedPolygon(fan, 1.5), litFill(s, pal::gold, x - 6, y + 2, 14, 0.45), outlined(pal::gold, 1.3)));
    for (double t : {0.3, 0.55, 0.8}) {
        // Each straw line goes from near the tie into the fan; for t = 0.55, from (x − 1.85, y +
        // 2.1) to (x − 6.3, y + 11.95).
        const TPt a = {x - 0.5 + 3 * t - 3, y + 2 + 2 * t - 1}, b = {x - 3 + (-17 + 3) * (1 - t) + 3, y + 16 - 9 * (1 - t)};
        s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                   strokeAttr(darken(pal::gold, 0.35), 0.9, 0.8)));
    }
    // The coral band is the tie across the fan's top.
    s.add(path("M" + num(x - 5) + " " + num(y - 1.5) + " L" + num(x + 3.5) + " " + num(y + 5.5), "none",
               strokeAttr(pal::coral, 2.6)));
    twinkle(s, x + 9, y + 8, 5, pal::white);
    twinkle(s, x - 12, y - 8, 4, pal::white, 0.85);
}

void fountain(TSvg& s, TPt c) {
    const double x = c.x, y = c.y;
    const TColor stone = hex("#d9d3ec"), water = hex("#8fe0ff");
    // Three jets leave one point just above c: two arcing out to each side and down, one straight
    // up.
    s.add(path("M" + num(x) + " " + num(y - 1) + " Q" + num(x - 9) + " " + num(y - 16) + " " + num(x - 13) + " " +
                   num(y + 4) + " M" + num(x) + " " + num(y - 1) + " Q" + num(x + 9) + " " + num(y - 16) + " " +
                   num(x + 13) + " " + num(y + 4) + " M" + num(x) + " " + num(y - 1) + " V" + num(y - 12),
               "none", strokeAttr(water, 2.2)));
    s.add(ellipse(x, y + 6, 15, 5, litFill(s, stone, x - 5, y + 3, 16, 0.4), outlined(stone, 1.2)));
    // The water's surface inside the basin's rim.
    s.add(ellipse(x, y + 5, 11, 2.6, css(water)));
    // The pedestal under the basin, narrowing toward its foot.
    s.add(path("M" + num(x - 5) + " " + num(y + 10) + " h10 l-2 5 h-6 Z", litFill(s, stone, x - 2, y + 10, 8, 0.4),
               outlined(stone, 1)));
}

void tree(TSvg& s, TPt c) {
    const double x = c.x, y = c.y;
    // The trunk narrows from 4 px at its foot to 3 at the crown.
    s.add(path("M" + num(x - 2) + " " + num(y + 15) + " L" + num(x - 1.5) + " " + num(y) + " h3 L" + num(x + 2) + " " +
                   num(y + 15) + " Z",
               css(hex("#9a6236"))));
    // Three overlapping circles, two low at the sides and a larger one on top, handed as element
    // strings to unionShapes for the crown.
    std::vector<std::string> crownParts = {"<circle cx=\"" + num(x - 7) + "\" cy=\"" + num(y - 2) + "\" r=\"8\"",
                                           "<circle cx=\"" + num(x + 7) + "\" cy=\"" + num(y - 2) + "\" r=\"8\"",
                                           "<circle cx=\"" + num(x) + "\" cy=\"" + num(y - 9) + "\" r=\"9.5\""};
    const TColor leaf = hex("#8fd45a");
    unionShapes(s, crownParts, outlineOf(leaf), litFill(s, leaf, x - 5, y - 12, 20, 0.45), 1.2);
    // Five blossoms scattered over the crown.
    for (auto p : {TPt{x - 8, y - 4}, TPt{x + 2, y - 12}, TPt{x + 8, y - 1}, TPt{x - 2, y - 3}, TPt{x + 6, y - 9}})
        s.add(circle(p.x, p.y, 1.9, css(hex("#ff9fc8")), strokeAttr(pal::white, 0.6)));
    // Two gold dots on the ground either side of the trunk.
    for (auto p : {TPt{x - 12, y + 13}, TPt{x + 11, y + 13}})
        s.add(circle(p.x, p.y, 2, css(pal::gold)));
}

// id runs from 1 to 18, as awardArt passes it.
std::string emblem(int id) {
    TSvg s(lay::kEmblem, lay::kEmblem);
    // The table picks kind and tier by id − 1; all six power-up awards are gold.
    static const struct {
        const TKind* kind;
        TTier tier;
    } kAward[18] = {{&kStages, kBronze}, {&kStages, kSilver}, {&kStages, kGold},  {&kLevels, kBronze},
                    {&kLevels, kSilver}, {&kLevels, kGold},  {&kScore, kBronze}, {&kScore, kSilver},
                    {&kScore, kGold},    {&kPowers, kGold},  {&kPowers, kGold},  {&kPowers, kGold},
                    {&kPowers, kGold},   {&kPowers, kGold},  {&kPowers, kGold},  {&kPark, kBronze},
                    {&kPark, kSilver},   {&kPark, kGold}};
    const auto& a = kAward[id - 1];
    // The medal is drawn first, and the picture over its enamel.
    const TPt c = medal(s, *a.kind, a.tier);
    switch (id) {
    case 1: flag(s, c); break;
    case 2: castle(s, c); break;
    case 3: crown(s, c); break;
    case 4: starCount(s, c, "1"); break;
    case 5: starCount(s, c, "15"); break;
    case 6: starCount(s, c, "50"); break;
    case 7: scoreText(s, c, "100K"); break;
    case 8: scoreText(s, c, "250K"); break;
    case 9: scoreText(s, c, "1M"); break;
    case 16: broom(s, c); break;
    case 17: fountain(s, c); break;
    case 18: tree(s, c); break;
    // Only ids 10–15 reach here, becoming tools 0–5, scaled to 0.34 and set with their corner 17
    // px up and left of the centre.
    default: drawTool(s, id - 10, kGirl, c.x - 17, c.y - 17, 0.34, false); break;
    }
    // Gloss last, over the medal and the picture alike.
    finish(s, c);
    return s.text();
}

// ---- background ----

// A cup on a foot, `k` times the size of one 40 px wide, its foot's base at (x, y).
void trophy(TSvg& s, double x, double y, double k, const TColor& metal) {
    // P turns an offset on the 40 px cup into a point: scaled by k and taken from the foot's base.
    auto P = [&](double dx, double dy) { return num(x + dx * k) + " " + num(y + dy * k); };
    // A shadow on the shelf under the foot.
    s.add(ellipse(x, y + 1, 26 * k, 5 * k, "#0f0b24", "opacity=\"0.5\""));
    // Handles bow out from the rim's sides and back in halfway down the bowl.
    for (int side : {-1, 1})
        s.add(path("M" + P(side * 19, -56) + " Q" + P(side * 34, -52) + " " + P(side * 14, -34), "none",
                   strokeAttr(darken(metal, 0.25), 4 * k)));
    // The outline: rim 40 wide at 58 above the base, a bowl curving into a stem 8 wide at 20, then
    // a foot 24 wide over the bottom 10 units.
    s.add(path("M" + P(-20, -58) + " L" + P(20, -58) + " C" + P(20, -32) + " " + P(8, -24) + " " + P(4, -20) +
                   " V" + num(y - 10 * k) + " H" + num(x + 12 * k) + " V" + num(y) + " H" + num(x - 12 * k) + " V" +
                   num(y - 10 * k) + " H" + num(x - 4 * k) + " V" + num(y - 20 * k) + " C" + P(-8, -24) + " " +
                   P(-20, -32) + " " + P(-20, -58) + " Z",
               litFill(s, metal, x - 8 * k, y - 52 * k, 40 * k, 0.55), outlined(metal, 2)));
    // A star on the bowl's face, 42 units up.
    litStar(s, x, y - 42 * k, 7 * k, pal::cream, 1.2);
    gloss(s, x - 11 * k, y - 50 * k, 2.5 * k, 6 * k, 10, 0.7);
}

// The trophy hall behind the lists: a twilight wall with arched windows,
// pillars and a carpet, kept dim so the panels over it stay calm.
void hall(TSvg& s) {
    sky(s, 768, {{0, hex("#231b4c")}, {0.6, hex("#2f2562")}, {1, hex("#3b2a6e")}});
    // Wallpaper: rows of small faint diamonds.
    for (int row = 0; row < 14; ++row)
        for (int i = 0; i < 22; ++i) {
            const double x = 24 + i * 48 + (row % 2) * 24, y = 30 + row * 44;
            s.add(path(roundedPolygon({{x, y - 5}, {x + 4, y}, {x, y + 5}, {x - 4, y}}, 0.6), css(pal::gold),
                       "opacity=\"0.12\""));
        }
    // The fixed seed only feeds the stars in the windows.
    TRandom rnd(1811);
    for (double cx : {140.0, 384.0, 640.0, 884.0}) {
        // Each window is 150 wide from y 80 to 560; its arch has radius 75, so the straight sides
        // start at y 155.
        const double w = 150, top = 80, bottom = 560, x = cx - w / 2;
        const std::string d = "M" + num(x) + " " + num(bottom) + " V" + num(top + w / 2) + " A" + num(w / 2) + " " +
                              num(w / 2) + " 0 0 1 " + num(x + w) + " " + num(top + w / 2) + " V" + num(bottom) + " Z";
        s.add(path(d, s.linear(0, top, 0, bottom, {{0, hex("#141033")}, {0.7, hex("#2d3a7a")}, {1, hex("#6a4f9c")}}),
                   "stroke=\"" + css(pal::gold) + "\" stroke-width=\"6\" stroke-opacity=\"0.6\""));
        // Fourteen stars per window, kept 10 px from its sides, 20 from its top and 60 from its
        // foot.
        stars(s, rnd, 14, x + 10, top + 20, x + w - 10, bottom - 60, 1.5);
        // A mullion down the middle and a transom at 0.9 of the width below the top (y 215).
        s.add(path("M" + num(cx) + " " + num(top) + " V" + num(bottom) + " M" + num(x) + " " + num(top + w * 0.9) + " H" +
                       num(x + w),
                   "none", strokeAttr(pal::gold, 3, 0.45)));
    }
    // The moon falls inside the third window (x 565–715).
    frontart::moon(s, 670, 190, 22);
    // Five pillars 250 px apart stand between and beside the windows; the outer two sit partly off
    // the edges.
    for (double px : {12.0, 262.0, 512.0, 762.0, 1012.0}) {
        s.add(rect(px - 16, 0, 32, 640, s.linear(px - 16, 0, px + 16, 0, {{0, hex("#4b3a85")}, {0.4, hex("#6a55a8")},
                                                                            {1, hex("#34285f")}})));
        // Each pillar stops at 640, on a wider base block just above the floor line.
        s.add(rect(px - 20, 630, 40, 14, css(hex("#5b478f")), outlined(pal::violet, 1.5)));
    }
    // Floor and carpet.
    s.add(rect(0, 640, 1024, 128, s.linear(0, 640, 0, 768, {{0, hex("#2a2052")}, {1, hex("#171233")}})));
    // The carpet widens from 264 px at the floor line to 496 at the bottom edge, running toward
    // the viewer.
    s.add(path("M380 640 H644 L760 768 H264 Z", s.linear(0, 640, 0, 768, {{0, hex("#9c3f5c")}, {1, hex("#6e2a45")}})));
    s.add(path("M392 648 H632 L740 768 M284 768 L392 648", "none", strokeAttr(pal::gold, 2, 0.6)));
    // A glow centred 40 px above the top edge lights the upper wall.
    glowSpot(s, 512, -40, 560, hex("#8f74d8"), 0.35);
}

std::string back() {
    using namespace lay;
    TSvg s(1024, 768);
    // The hall is the bottom layer; the panels, seats, shelf and banner all go over it.
    hall(s);
    // The two columns of places.
    for (int col = 0; col < 2; ++col) {
        // The second column's eight places leave its foot to the shelf and the OK button.
        const double x = kAwardColX[col] - 240, y = 46, w = 470, h = col == 0 ? 710 : 600;
        // Each column panel is 470 wide, centred 5 px right of its place column; the first runs
        // 710 down, the second only 600.
        frontart::softShadow(s, x + 4, y + 8, w - 8, h, 26, 0.45, 5);
        // The panel's fill is nearly opaque, so the hall shows only faintly through it.
        s.add(frontart::roundRect(x, y, w, h, 26, s.linear(0, y, 0, y + h, {{0, hex("#3a2d73"), 0.86},
                                                                         {1, hex("#261e52"), 0.9}}),
                                  "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2.5\""));
        s.add(frontart::roundRect(x + 7, y + 7, w - 14, h - 14, 20, "none", strokeAttr(pal::violet, 1.5, 0.8)));
        // Twinkles near the two top corners of each panel.
        for (double cx : {x + 22, x + w - 22}) twinkle(s, cx, y + 22, 7, lighten(pal::gold, 0.4), 0.8);
        // Ten seats in the first column and eight in the second, one for each of the 18 awards.
        const int rows = col == 0 ? 10 : 8;
        for (int k = 0; k < rows; ++k) {
            const double ry = kAwardRowY0 + kAwardRowDY * k;
            // A dotted divider 6 px above every row but the first.
            if (k > 0)
                s.add(path("M" + num(x + 70) + " " + num(ry - 6) + " H" + num(x + w - 30), "none",
                           strokeAttr(pal::gold, 1, 0.25) + " stroke-dasharray=\"2 6\""));
            // The emblem's seat.
            const double ex = kAwardColX[col] + kEmblemDX, ey = ry + kEmblemDY;
            // A lighter circle 1.5 px lower peeks out under the dark seat as a rim.
            s.add(circle(ex, ey + 1.5, 29, css(hex("#5a4aa0")), "opacity=\"0.5\""));
            s.add(circle(ex, ey, 29, s.radial(ex, ey + 8, 32, {{0, hex("#241c4e")}, {1, hex("#130e2c")}}),
                         "stroke=\"" + css(darken(pal::gold, 0.3)) + "\" stroke-width=\"1.5\""));
        }
    }
    // Below the second column's places: a shelf of cups.
    const double shelfY = 728;
    // The shelf lies at y 728, in the strip the second column's shorter panel leaves free.
    s.add(frontart::roundRect(566, shelfY, 288, 12, 4, s.linear(0, shelfY, 0, shelfY + 12, {{0, hex("#c98a52")}, {1, hex("#8a5530")}}),
                              outlined(hex("#b7773e"), 2)));
    trophy(s, 630, shelfY, 1, kMetal[kBronze]);
    trophy(s, 790, shelfY, 1, kMetal[kSilver]);
    // The gold cup goes between the others, larger, and last, so its handles lie over theirs.
    trophy(s, 710, shelfY, 1.35, kMetal[kGold]);
    // A twinkle just beside the gold cup's rim.
    twinkle(s, 742, shelfY - 86, 8, pal::white);
    // The title's banner, hanging from the top edge between the columns' tops,
    // deep enough to hold the title's letters whole.
    const double bw = 240, bx = 512 - bw / 2, bh = 58;
    for (int side : {-1, 1}) {
        // Each tail sticks out 28 px past the banner's edge and starts 10 px inside it, under the
        // body; the notch is cut 12 px in at y 30.
        const double edge = side < 0 ? bx : bx + bw, out = edge + side * 28, in = edge - side * 10;
        s.add(path("M" + num(out) + " 10 H" + num(in) + " V50 H" + num(out) + " L" + num(out - side * 12) + " 30 Z",
                   css(darken(pal::coral, 0.3)), outlined(pal::coral, 2)));
    }
    // The body hangs from the top edge, its bottom curving down at the middle toward bh + 16.
    s.add(path("M" + num(bx) + " 0 H" + num(bx + bw) + " V" + num(bh) + " Q512 " + num(bh + 16) + " " + num(bx) + " " +
                   num(bh) + " Z",
               s.linear(0, 0, 0, bh + 12, {{0, lighten(pal::violet, 0.2)}, {1, darken(pal::violet, 0.2)}}),
               "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2.5\""));
    s.add(path("M" + num(bx + 8) + " 0 V" + num(bh - 5) + " Q512 " + num(bh + 10) + " " + num(bx + bw - 8) + " " +
                   num(bh - 5) + " V0",
               "none", strokeAttr(pal::gold, 2, 0.9)));
    return s.text();
}

// The announcement of a new award, laid over the dimmed screen:
// a burst of light behind the emblem, then a calm night-blue band for the
// texts between gold rules, with sparkles at its ends.
std::string announce() {
    // The picture is 560 tall: the burst's centre at y 165 lies above the band that runs from 262
    // to 552.
    TSvg s(1024, 560);
    const double cx = 512, cy = 165, top = 262, bottom = 552;
    glowSpot(s, cx, cy, 140, pal::gold, 0.45);
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays every 22.5°, each 9° wide (two halves of π/40), long (140) at even i and
        // short (105) at odd.
        const double a = i * M_PI / 8, half = M_PI / 40, r = i % 2 ? 105 : 140;
        s.add(path("M" + num(cx) + " " + num(cy) + " L" + num(cx + r * std::cos(a - half)) + " " +
                       num(cy + r * std::sin(a - half)) + " L" + num(cx + r * std::cos(a + half)) + " " +
                       num(cy + r * std::sin(a + half)) + " Z",
                   s.radial(cx, cy, r, {{0, lighten(pal::gold, 0.4), 0.55}, {1, pal::gold, 0}})));
    }
    // The band is nearly opaque, so the dimmed screen barely shows through behind the texts.
    s.add(rect(0, top, 1024, bottom - top,
               s.linear(0, top, 0, bottom, {{0, hex("#2a2350"), 0.9}, {0.5, hex("#1b1540"), 0.94}, {1, hex("#2a2350"), 0.9}})));
    glowSpot(s, cx, (top + bottom) / 2, 420, hex("#8f74d8"), 0.3);
    // A rule along the band's top (262) and along its foot (549 to 552).
    for (double y : {top, bottom - 3}) {
        s.add(rect(0, y, 1024, 3, css(pal::gold), "opacity=\"0.85\""));
        // The thin inner line lies on the band's side of each rule: 8 px below the top one, 6 px
        // above the bottom one.
        const double inner = y == top ? y + 8 : y - 6;
        s.add(rect(0, inner, 1024, 1, css(pal::gold), "opacity=\"0.4\""));
        // A jewel in the middle of each rule.
        s.add(path(roundedPolygon({{cx, y - 7}, {cx + 9, y + 1.5}, {cx, y + 10}, {cx - 9, y + 1.5}}, 1.5),
                   s.linear(0, y - 7, 0, y + 10, {{0, lighten(pal::gold, 0.35)}, {1, darken(pal::gold, 0.2)}}),
                   outlined(pal::gold, 1.5)));
    }
    TRandom rnd(2207);
    for (int side : {-1, 1})
        for (int i = 0; i < 7; ++i) {
            // Seven sparkles each side, 330 to 480 px from the centre (x 32–182 and 842–992), kept
            // 30 px inside the band.
            const double x = cx + side * (330 + rnd.uniform(0, 150)), y = top + 30 + rnd.uniform(0, bottom - top - 60);
            // Every third sparkle (i = 0, 3, 6) is white, the rest pale gold.
            twinkle(s, x, y, 4 + rnd.uniform(0, 7), i % 3 ? lighten(pal::gold, 0.4) : pal::white, 0.55 + rnd.uniform(0, 0.4));
        }
    return s.text();
}

}  // namespace

std::vector<TArtFile> awardArt() {
    // The background and the announcement first, then award1 to award18 in order.
    std::vector<TArtFile> out = {{"gfx/gui/awards/back.jpg.svg", back()}, {"gfx/gui/awards/announce.svg", announce()}};
    for (int id = 1; id <= 18; ++id) out.push_back({"gfx/gui/awards/award" + std::to_string(id) + ".svg", emblem(id)});
    return out;
}

}  // namespace gameart
