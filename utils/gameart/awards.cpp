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

enum TTier { kBronze, kSilver, kGold };
// Literal colours: the palette lives in another file and is not yet built
// when these are.
const TColor kMetal[3] = {hex("#d98c4e"), hex("#c7d0e6"), hex("#f6c453")};

struct TKind {
    TColor ribbon, enamel;
};
const TKind kStages = {hex("#55b7ff"), hex("#2f5fa8")}, kLevels = {hex("#5fd3a5"), hex("#247a5c")},
            kScore = {hex("#ff7a6b"), hex("#9a3448")}, kPowers = {hex("#5b3f8c"), hex("#3b2a6e")},
            kPark = {hex("#8fd45a"), hex("#3d7a3a")};

// The medal without its picture; returns the enamel's centre.
TPt medal(TSvg& s, const TKind& kind, TTier tier) {
    const double w = lay::kEmblem, cx = w / 2, cy = 37, r = 25;
    // Ribbon tails from the top edge to the disc.
    for (int side : {-1, 1}) {
        const std::vector<TPt> tail = {{cx + side * 4, 1}, {cx + side * 19, 1}, {cx + side * 11, 22}, {cx - side * 2, 22}};
        s.add(path(roundedPolygon(tail, 1), litFill(s, kind.ribbon, cx + side * 10, 4, 20, 0.4), outlined(kind.ribbon, 1.6)));
        s.add(path("M" + num(cx + side * 11.5) + " 2 L" + num(cx + side * 5) + " 21", "none",
                   strokeAttr(pal::white, 1.6, 0.55)));
    }
    const TColor metal = kMetal[tier];
    s.add(circle(cx + 0.8, cy + 2, r, "#140f2a", "opacity=\"0.45\" filter=\"" + s.blur(1.4) + "\""));
    if (tier == kGold) {
        // The top rank has a rayed rim.
        s.add(path(roundedPolygon(starPoints({cx, cy}, 16, r + 3.5, r, -90), 0.6),
                   litFill(s, metal, cx - 9, cy - 10, 40, 0.5), outlined(metal, 1.4)));
    }
    s.add(circle(cx, cy, r, litFill(s, metal, cx - 9, cy - 10, 40, 0.5), outlined(metal, 2)));
    s.add(circle(cx, cy, r - 5, s.radial(cx - 6, cy - 8, 30, {{0, lighten(kind.enamel, 0.35)}, {1, kind.enamel}}),
                 "stroke=\"" + css(darken(metal, 0.35)) + "\" stroke-width=\"1.2\""));
    return {cx, cy};
}

void finish(TSvg& s, TPt c) {
    gloss(s, c.x - 9, c.y - 13, 6, 2.8, -30, 0.7);
}

void number(TSvg& s, TPt c, const std::string& txt, double size) {
    outlinedText(s, c.x, c.y + size * 0.36, size, kBodyFont, txt, pal::white, hex("#ffe9a8"), pal::indigo,
                 size * 0.2, "middle", "bold");
}

// ---- pictures, in the enamel around c ----

void flag(TSvg& s, TPt c) {
    s.add(path("M" + num(c.x - 13) + " " + num(c.y + 14) + " Q" + num(c.x) + " " + num(c.y + 4) + " " + num(c.x + 13) +
                   " " + num(c.y + 14) + " Z",
               css(hex("#7cc46a")), outlined(hex("#7cc46a"), 1.2)));
    s.add(path("M" + num(c.x - 3) + " " + num(c.y + 9) + " V" + num(c.y - 13), "none", strokeAttr(pal::cream, 2.2)));
    s.add(path("M" + num(c.x - 2) + " " + num(c.y - 13) + " L" + num(c.x + 11) + " " + num(c.y - 8) + " L" +
                   num(c.x - 2) + " " + num(c.y - 3) + " Z",
               litFill(s, pal::coral, c.x, c.y - 11, 10, 0.5), outlined(pal::coral, 1.2)));
    number(s, {c.x - 10, c.y - 4}, "1", 12);
}

void castle(TSvg& s, TPt c) {
    const TColor stone = hex("#d9d3ec");
    const double x = c.x, y = c.y;
    const std::string d = "M" + num(x - 14) + " " + num(y + 12) + " V" + num(y - 6) + " h4 v3 h3 v-3 h3 v5 h8 v-5 h3 v3 h3 "
                          "v-3 h4 V" + num(y + 12) + " Z";
    s.add(path(d, litFill(s, stone, x - 6, y - 6, 20, 0.4), outlined(stone, 1.3)));
    s.add(path("M" + num(x - 4) + " " + num(y - 1) + " h8 v-9 h-2 v2 h-1.5 v-2 h-1 v2 h-1.5 v-2 h-2 Z",
               litFill(s, stone, x - 2, y - 8, 10, 0.4), outlined(stone, 1.2)));
    s.add(path("M" + num(x - 3) + " " + num(y + 12) + " v-6 a3 3 0 0 1 6 0 v6 Z", css(pal::indigo)));
    s.add(path("M" + num(x) + " " + num(y - 10) + " V" + num(y - 17) + " l6 2 l-6 2", css(pal::coral),
               strokeAttr(pal::cream, 1)));
}

void crown(TSvg& s, TPt c) {
    const double x = c.x, y = c.y + 2;
    const std::vector<TPt> pts = {{x - 14, y + 8}, {x - 15, y - 8}, {x - 7, y - 1}, {x, y - 12},
                                  {x + 7, y - 1},  {x + 15, y - 8}, {x + 14, y + 8}};
    s.add(path(roundedPolygon(pts, 1.2), litFill(s, pal::gold, x - 5, y - 8, 22, 0.55), outlined(pal::gold, 1.5)));
    for (auto p : {TPt{x - 15, y - 9}, TPt{x, y - 13}, TPt{x + 15, y - 9}}) s.add(circle(p.x, p.y, 2.2, css(pal::cream)));
    for (int i = -2; i <= 2; ++i) s.add(circle(x + i * 5.5, y + 4, 1.6, css(i % 2 ? pal::coral : pal::sky)));
}

void starCount(TSvg& s, TPt c, const std::string& n) {
    litStar(s, c.x, c.y - 6, 9, pal::gold, 1.2);
    number(s, {c.x, c.y + 9}, n, 13);
}

void scoreText(TSvg& s, TPt c, const std::string& n) {
    twinkle(s, c.x + 11, c.y - 11, 4.5, pal::white);
    number(s, {c.x, c.y + 1}, n, n.size() > 3 ? 11.5 : 15);
}

void broom(TSvg& s, TPt c) {
    const double x = c.x, y = c.y;
    s.add(path("M" + num(x + 12) + " " + num(y - 15) + " L" + num(x - 1) + " " + num(y + 1), "none",
               strokeAttr(hex("#b7773e"), 3.2)));
    // A fan of straw spreading from the tie.
    const std::vector<TPt> fan = {{x - 4, y - 1}, {x + 3, y + 5}, {x - 3, y + 16}, {x - 17, y + 7}};
    s.add(path(roundedPolygon(fan, 1.5), litFill(s, pal::gold, x - 6, y + 2, 14, 0.45), outlined(pal::gold, 1.3)));
    for (double t : {0.3, 0.55, 0.8}) {
        const TPt a = {x - 0.5 + 3 * t - 3, y + 2 + 2 * t - 1}, b = {x - 3 + (-17 + 3) * (1 - t) + 3, y + 16 - 9 * (1 - t)};
        s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                   strokeAttr(darken(pal::gold, 0.35), 0.9, 0.8)));
    }
    s.add(path("M" + num(x - 5) + " " + num(y - 1.5) + " L" + num(x + 3.5) + " " + num(y + 5.5), "none",
               strokeAttr(pal::coral, 2.6)));
    twinkle(s, x + 9, y + 8, 5, pal::white);
    twinkle(s, x - 12, y - 8, 4, pal::white, 0.85);
}

void fountain(TSvg& s, TPt c) {
    const double x = c.x, y = c.y;
    const TColor stone = hex("#d9d3ec"), water = hex("#8fe0ff");
    s.add(path("M" + num(x) + " " + num(y - 1) + " Q" + num(x - 9) + " " + num(y - 16) + " " + num(x - 13) + " " +
                   num(y + 4) + " M" + num(x) + " " + num(y - 1) + " Q" + num(x + 9) + " " + num(y - 16) + " " +
                   num(x + 13) + " " + num(y + 4) + " M" + num(x) + " " + num(y - 1) + " V" + num(y - 12),
               "none", strokeAttr(water, 2.2)));
    s.add(ellipse(x, y + 6, 15, 5, litFill(s, stone, x - 5, y + 3, 16, 0.4), outlined(stone, 1.2)));
    s.add(ellipse(x, y + 5, 11, 2.6, css(water)));
    s.add(path("M" + num(x - 5) + " " + num(y + 10) + " h10 l-2 5 h-6 Z", litFill(s, stone, x - 2, y + 10, 8, 0.4),
               outlined(stone, 1)));
}

void tree(TSvg& s, TPt c) {
    const double x = c.x, y = c.y;
    s.add(path("M" + num(x - 2) + " " + num(y + 15) + " L" + num(x - 1.5) + " " + num(y) + " h3 L" + num(x + 2) + " " +
                   num(y + 15) + " Z",
               css(hex("#9a6236"))));
    std::vector<std::string> crownParts = {"<circle cx=\"" + num(x - 7) + "\" cy=\"" + num(y - 2) + "\" r=\"8\"",
                                           "<circle cx=\"" + num(x + 7) + "\" cy=\"" + num(y - 2) + "\" r=\"8\"",
                                           "<circle cx=\"" + num(x) + "\" cy=\"" + num(y - 9) + "\" r=\"9.5\""};
    const TColor leaf = hex("#8fd45a");
    unionShapes(s, crownParts, outlineOf(leaf), litFill(s, leaf, x - 5, y - 12, 20, 0.45), 1.2);
    for (auto p : {TPt{x - 8, y - 4}, TPt{x + 2, y - 12}, TPt{x + 8, y - 1}, TPt{x - 2, y - 3}, TPt{x + 6, y - 9}})
        s.add(circle(p.x, p.y, 1.9, css(hex("#ff9fc8")), strokeAttr(pal::white, 0.6)));
    for (auto p : {TPt{x - 12, y + 13}, TPt{x + 11, y + 13}})
        s.add(circle(p.x, p.y, 2, css(pal::gold)));
}

std::string emblem(int id) {
    TSvg s(lay::kEmblem, lay::kEmblem);
    static const struct {
        const TKind* kind;
        TTier tier;
    } kAward[18] = {{&kStages, kBronze}, {&kStages, kSilver}, {&kStages, kGold},  {&kLevels, kBronze},
                    {&kLevels, kSilver}, {&kLevels, kGold},  {&kScore, kBronze}, {&kScore, kSilver},
                    {&kScore, kGold},    {&kPowers, kGold},  {&kPowers, kGold},  {&kPowers, kGold},
                    {&kPowers, kGold},   {&kPowers, kGold},  {&kPowers, kGold},  {&kPark, kBronze},
                    {&kPark, kSilver},   {&kPark, kGold}};
    const auto& a = kAward[id - 1];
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
    default: drawTool(s, id - 10, kGirl, c.x - 17, c.y - 17, 0.34, false); break;
    }
    finish(s, c);
    return s.text();
}

// ---- background ----

std::string back() {
    using namespace lay;
    TSvg s(1024, 768);
    sky(s, 768, {{0, hex("#1b1640")}, {0.5, pal::indigo}, {1, hex("#3b2a6e")}});
    TRandom rnd(1811);
    stars(s, rnd, 140, 0, 0, 1024, 768, 1.6);
    // Soft light from the top and the curtains' shadow at the sides.
    glowSpot(s, 512, -40, 520, hex("#8f74d8"), 0.35);
    for (int side : {0, 1}) {
        const double x = side ? 1024 : 0;
        s.add(rect(side ? 1024 - 60 : 0, 0, 60, 768,
                   s.linear(x, 0, side ? 964 : 60, 0, {{0, hex("#0f0b24"), 0.7}, {1, hex("#0f0b24"), 0}})));
    }
    // The two columns of places.
    for (int col = 0; col < 2; ++col) {
        const double x = kAwardColX[col] - 240, y = 46, w = 470, h = 710;
        frontart::softShadow(s, x + 4, y + 8, w - 8, h, 26, 0.45, 5);
        s.add(frontart::roundRect(x, y, w, h, 26, s.linear(0, y, 0, y + h, {{0, hex("#3a2d73"), 0.92},
                                                                         {1, hex("#261e52"), 0.92}}),
                                  "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2.5\""));
        s.add(frontart::roundRect(x + 7, y + 7, w - 14, h - 14, 20, "none", strokeAttr(pal::violet, 1.5, 0.8)));
        const int rows = col == 0 ? 10 : 8;
        for (int k = 0; k < rows; ++k) {
            const double ry = kAwardRowY0 + kAwardRowDY * k;
            if (k > 0)
                s.add(path("M" + num(x + 70) + " " + num(ry - 6) + " H" + num(x + w - 30), "none",
                           strokeAttr(pal::gold, 1, 0.25) + " stroke-dasharray=\"2 6\""));
            // The emblem's seat.
            const double ex = kAwardColX[col] + kEmblemDX, ey = ry + kEmblemDY;
            s.add(circle(ex, ey + 1.5, 29, css(hex("#5a4aa0")), "opacity=\"0.5\""));
            s.add(circle(ex, ey, 29, s.radial(ex, ey + 8, 32, {{0, hex("#241c4e")}, {1, hex("#130e2c")}}),
                         "stroke=\"" + css(darken(pal::gold, 0.3)) + "\" stroke-width=\"1.5\""));
        }
    }
    // The title's banner.
    const double bw = 340, bx = 512 - bw / 2;
    s.add(path("M" + num(bx - 24) + " 8 H" + num(bx + 10) + " V44 H" + num(bx - 24) + " L" + num(bx - 12) + " 26 Z",
               css(darken(pal::coral, 0.3)), outlined(pal::coral, 2)));
    s.add(path("M" + num(bx + bw + 24) + " 8 H" + num(bx + bw - 10) + " V44 H" + num(bx + bw + 24) + " L" +
                   num(bx + bw + 12) + " 26 Z",
               css(darken(pal::coral, 0.3)), outlined(pal::coral, 2)));
    s.add(path("M" + num(bx) + " 0 H" + num(bx + bw) + " V36 Q" + num(512) + " 52 " + num(bx) + " 36 Z",
               s.linear(0, 0, 0, 48, {{0, lighten(pal::violet, 0.2)}, {1, darken(pal::violet, 0.2)}}),
               "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2.5\""));
    s.add(path("M" + num(bx + 8) + " 0 V31 Q512 46 " + num(bx + bw - 8) + " 31 V0", "none", strokeAttr(pal::gold, 2, 0.9)));
    // A trophy between the columns.
    const double tx = 512, ty = 720;
    s.add(ellipse(tx, ty + 30, 26, 6, "#0f0b24", "opacity=\"0.5\""));
    s.add(path("M" + num(tx - 20) + " " + num(ty - 30) + " H" + num(tx + 20) + " C" + num(tx + 20) + " " + num(ty - 4) +
                   " " + num(tx + 8) + " " + num(ty + 4) + " " + num(tx + 4) + " " + num(ty + 8) + " V" + num(ty + 18) +
                   " H" + num(tx + 12) + " V" + num(ty + 28) + " H" + num(tx - 12) + " V" + num(ty + 18) + " H" +
                   num(tx - 4) + " V" + num(ty + 8) + " C" + num(tx - 8) + " " + num(ty + 4) + " " + num(tx - 20) + " " +
                   num(ty - 4) + " " + num(tx - 20) + " " + num(ty - 30) + " Z",
               litFill(s, pal::gold, tx - 8, ty - 24, 40, 0.55), outlined(pal::gold, 2)));
    for (int side : {-1, 1})
        s.add(path("M" + num(tx + side * 19) + " " + num(ty - 24) + " q" + num(side * 12) + " 2 " + num(side * 6) +
                       " 16",
                   "none", strokeAttr(darken(pal::gold, 0.2), 3)));
    litStar(s, tx, ty - 14, 7, pal::cream, 1.2);
    return s.text();
}

}  // namespace

std::vector<TArtFile> awardArt() {
    std::vector<TArtFile> out = {{"gfx/gui/awards/back.jpg.svg", back()}};
    for (int id = 1; id <= 18; ++id) out.push_back({"gfx/gui/awards/award" + std::to_string(id) + ".svg", emblem(id)});
    return out;
}

}  // namespace gameart
