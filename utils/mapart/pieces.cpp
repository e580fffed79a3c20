// The map's loose pieces: the park in its neglected and rebuilt states (each
// also lit for the pointer), the clouds, the rainbow, the marker star and the
// plate under the buttons.
#include <cmath>

#include "mapart.h"

namespace mapart {

namespace {

constexpr int kParkW = 300, kParkH = 200;

// Draws a rail 3 high whose top is 10 above y, with a post every 10 from x1 up to x2. When broken,
// posts at whole x divisible by 30 are left out and those divisible by 20 are sunk 4 lower. For
// the park's fence from 110 to 190, posts 120, 150 and 180 are missing and 140 and 160 sit low.
void fence(TSvg& s, double x1, double x2, double y, const TColor& c, bool broken) {
    s.add(rect(x1, y - 10, x2 - x1, 3, css(c)));
    for (double x = x1; x <= x2; x += 10) {
        if (broken && static_cast<int>(x) % 30 == 0) continue;
        s.add(rect(x - 1.5, y - 14 + (broken && static_cast<int>(x) % 20 == 0 ? 4 : 0), 3, 14, css(c)));
    }
}

// The column runs from cy-22 down to cy-2, so its foot sits in the water ellipse. A working
// fountain gets a sky-lit pool, while a dry one gets a flat murky fill.
void fountain(TSvg& s, double cx, double cy, bool working) {
    const TColor stone = hex("#c9bfd6");
    s.add(ellipse(cx, cy, 34, 14, litFill(s, stone, cx - 12, cy - 8, 50), outlined(stone)));
    s.add(ellipse(cx, cy - 2, 27, 9, working ? litFill(s, pal::sky, cx - 8, cy - 6, 30, 0.5) : css(hex("#6d6a55"))));
    s.add(rect(cx - 4, cy - 22, 8, 20, css(stone), outlined(stone, 2)));
    if (working) {
        // Three jets leave the column top and fall to cx-22, cx and cx+22 at cy-4; the middle one
        // falls straight back down.
        for (int i = -1; i <= 1; ++i)
            s.add(path(TPath().M(cx, cy - 22).Q(cx + i * 14, cy - 40, cx + i * 22, cy - 4), "none",
                       "stroke=\"" + css(lighten(pal::sky, 0.5)) + "\" stroke-width=\"3\" stroke-linecap=\"round\""));
        glowSpot(s, cx, cy - 20, 30, pal::sky, 0.35);
    } else {
        // A crack and a lost stone.
        s.add(path(TPath().M(cx - 10, cy - 12).L(cx - 4, cy - 4).L(cx - 8, cy + 4), "none",
                   "stroke=\"#3b2f5c\" stroke-width=\"2\""));
        // The stone lies at cx+40, just outside the basin's 34 half-width.
        s.add(ellipse(cx + 40, cy + 8, 6, 4, css(stone), outlined(stone, 1.5)));
    }
}

// y is the ground line: the seat sits 8 above it, the backrest 16 above, and the legs reach 3
// below.
void bench(TSvg& s, double x, double y, const TColor& c) {
    s.add(rect(x, y - 8, 26, 5, css(c), outlined(c, 1.5)));
    s.add(rect(x, y - 16, 26, 4, css(c), outlined(c, 1.5)));
    s.add(rect(x + 2, y - 3, 3, 6, css(darken(c, 0.3))));
    s.add(rect(x + 21, y - 3, 3, 6, css(darken(c, 0.3))));
}

// A tied rubbish bag, a crumpled paper and a tin beside it.
void rubbish(TSvg& s, TRandom& rnd, double x, double y) {
    const TColor bag = hex("#6f7f6a");
    s.add(ellipse(x + 2, y + 1, 11, 3, "#1d1836", "opacity=\"0.3\""));
    s.add(path(TPath().M(x - 8, y).Q(x - 11, y - 11, x - 3, y - 13).L(x + 3, y - 13).Q(x + 11, y - 11, x + 8, y).Z(),
               litFill(s, bag, x - 4, y - 10, 18), outlined(bag, 1.6)));
    s.add(path(TPath().M(x - 3, y - 13).L(x - 5, y - 18).M(x + 3, y - 13).L(x + 5, y - 18), "none",
               "stroke=\"" + css(darken(bag, 0.2)) + "\" stroke-width=\"2\" stroke-linecap=\"round\""));
    gloss(s, x - 3, y - 9, 2.5, 1.2, -30, 0.6);
    // This is the only random draw per bag, so each call advances rnd by one. Adding draws here
    // shifts every later pick in the neglected park.
    const double px = x + rnd.uniform(9, 14), py = y - 1;
    s.add(path(TPath().M(px - 4, py).L(px - 2, py - 5).L(px + 2, py - 4).L(px + 4, py - 1).Z(), css(pal::cream),
               outlined(pal::cream, 1.2)));
    s.add(rect(x - 16, y - 5, 5, 6, css(hex("#c9bfd6")), "rx=\"1\" " + outlined(hex("#c9bfd6"), 1.2)));
}

void parkPicture(TSvg& s, bool rebuilt, bool lit) {
    // Fixed seeds make each run write the same picture. The rebuilt branch makes no random draws
    // at all.
    TRandom rnd(rebuilt ? 77 : 78);
    // The centre is pushed 6 down from the picture's middle. The 138x82 lawn then spans x 12..288
    // and y 24..188, and the lit glow (146x90) still fits inside 300x200.
    const double cx = kParkW / 2.0, cy = kParkH / 2.0 + 6;
    const TColor lawn = rebuilt ? hex("#66b26f") : hex("#8a9a62");
    // The glow and the offset shadow are added before the lawn, so the lawn covers all but their
    // edges.
    if (lit) s.add(ellipse(cx, cy, 146, 90, css(pal::gold), "opacity=\"0.55\" filter=\"" + s.blur(6) + "\""));
    s.add(ellipse(cx + 4, cy + 8, 138, 82, "#1d1836", "opacity=\"0.3\" filter=\"" + s.blur(3) + "\""));
    s.add(ellipse(cx, cy, 138, 82, litFill(s, lawn, cx - 60, cy - 50, 200, 0.35), outlined(lawn, 3)));
    const TColor pathC = rebuilt ? hex("#e9d5b0") : hex("#a89a80");
    // The ring path is centred on the fountain at cy+4. The straight path runs from below the
    // lawn's edge up to cy+46, where it meets the ring's 9-wide stroke.
    s.add(ellipse(cx, cy + 4, 96, 50, "none", "stroke=\"" + css(pathC) + "\" stroke-width=\"9\""));
    s.add(path(TPath().M(cx, cy + 86).L(cx, cy + 46), "none",
               "stroke=\"" + css(pathC) + "\" stroke-width=\"10\""));
    if (rebuilt) {
        // Flower beds, lamps, a bandstand and tidy trees.
        for (int i = 0; i < 6; ++i) {
            // Beds are set at 60-degree steps on a 116x62 ellipse. For example, i=0 lands at
            // (cx+116, cy) and i=1 at about (cx+58, cy+54).
            const double a = i * 60.0 * 3.14159 / 180, fx = cx + std::cos(a) * 116, fy = cy + std::sin(a) * 62;
            s.add(ellipse(fx, fy, 12, 6, css(hex("#4f8f56")), outlined(hex("#4f8f56"), 1.5)));
            // Flowers alternate 2 up and down, and their colours cycle by k%3: coral, gold, pink,
            // then coral again.
            for (int k = 0; k < 4; ++k)
                s.add(circle(fx - 7 + k * 5, fy - 1 + (k % 2) * 2, 2.4,
                             css(k % 3 == 0 ? pal::coral : k % 3 == 1 ? pal::gold : hex("#e59ab8"))));
        }
        const TColor roof = pal::violet;
        // The bandstand's roof overhangs its 40-wide box by 6 on each side and rises 22 to its
        // apex.
        s.add(rect(cx - 60, cy - 54, 40, 20, css(pal::cream), outlined(pal::cream, 2)));
        s.add(polygon({{cx - 66, cy - 54}, {cx - 14, cy - 54}, {cx - 40, cy - 76}}, litFill(s, roof, cx - 48, cy - 72, 40),
                      outlined(roof)));
        fountain(s, cx, cy + 4, true);
        for (double lx : {cx - 80.0, cx + 80.0}) {
            s.add(rect(lx - 1.5, cy - 30, 3, 26, css(hex("#3b2f5c"))));
            s.add(circle(lx, cy - 32, 4.5, css(pal::gold)));
            glowSpot(s, lx, cy - 32, 16, pal::gold, 0.5);
        }
        bench(s, cx + 30, cy - 34, hex("#a8734f"));
        bench(s, cx - 110, cy + 24, hex("#a8734f"));
        tree(s, cx + 104, cy - 20, 17, hex("#3f9a5a"));
        tree(s, cx + 60, cy - 48, 14, hex("#4aa865"));
        tree(s, cx - 100, cy - 16, 16, hex("#3f9a5a"));
        tree(s, cx + 112, cy + 40, 13, hex("#e59ab8"));
        tree(s, cx - 116, cy + 58, 12, hex("#4aa865"));
        // The rail top is at cy+82, which is 188, and the posts reach the picture's bottom at 198.
        fence(s, cx - 40, cx + 40, cy + 92, hex("#f6c453"), false);
    } else {
        // Worn grass, a dry fountain, a broken fence and rubbish.
        for (int i = 0; i < 12; ++i)
            s.add(ellipse(cx + rnd.uniform(-110, 110), cy + rnd.uniform(-55, 55), rnd.uniform(8, 18), rnd.uniform(4, 8),
                          css(hex("#9c8a62")), "opacity=\"0.6\""));
        fountain(s, cx, cy + 4, false);
        bench(s, cx + 40, cy - 30, hex("#7d6a5a"));
        tree(s, cx - 100, cy - 16, 15, hex("#7a8a4a"));
        tree(s, cx + 104, cy - 14, 12, hex("#8a8a50"));
        // A bare, dead tree.
        s.add(path(TPath().M(cx + 70, cy + 40).L(cx + 70, cy + 10).L(cx + 60, cy - 4).M(cx + 70, cy + 16).L(cx + 82, cy),
                   "none", "stroke=\"#6b4a3a\" stroke-width=\"4\" stroke-linecap=\"round\""));
        for (int i = 0; i < 6; ++i) rubbish(s, rnd, cx + rnd.uniform(-100, 100), cy + rnd.uniform(-30, 60));
        fence(s, cx - 40, cx + 40, cy + 92, hex("#7d6a5a"), true);
    }
    // This overlay is drawn last so the white wash and the gold ring lie over every piece.
    if (lit) {
        // Under the pointer the whole park brightens inside a gold ring.
        s.add(ellipse(cx, cy, 138, 82, css(pal::white), "opacity=\"0.14\""));
        s.add(ellipse(cx, cy, 140, 84, "none",
                      "stroke=\"" + css(lighten(pal::gold, 0.3)) + "\" stroke-width=\"5\" opacity=\"0.9\""));
    }
}

// A soft puffy cloud of several lobes in a w x h picture.
std::string cloudSvg(int w, int h, uint32_t seed, double opacity) {
    TSvg s(w, h);
    TRandom rnd(seed);
    // Lobes sit with their centres 0.6 of their radius above the base line at 70% of the height.
    const double base = h * 0.7;
    const TColor body = hex("#f4eefb"), shade = hex("#b9acd6");
    std::vector<std::string> lobes;
    // Wider clouds get more lobes by integer division: 560 wide gives 9, and 180 gives 6.
    const int n = 5 + w / 120;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n, x = w * (0.1 + 0.8 * t);
        // The sine makes the middle lobes larger than the ends, and a random 0.85 to 1.15 factor
        // keeps the lobes uneven.
        const double r = h * (0.22 + 0.2 * std::sin(t * 3.14159)) * rnd.uniform(0.85, 1.15);
        // Each lobe is built with a placeholder fill "x". The loop below swaps it for a radial
        // gradient asked of s once per lobe.
        lobes.push_back(circle(x, base - r * 0.6, r, "x"));
    }
    // The blur follows 2% of the height but never goes under 1.5: 240 high gives 4.8, and 80 high
    // gives 1.6.
    const std::string blurF = s.blur(std::max(1.5, h * 0.02));
    s.add("<g opacity=\"" + num(opacity) + "\" filter=\"" + blurF + "\">");
    s.add(ellipse(w / 2.0, base + 2, w * 0.42, h * 0.1, css(shade)));
    for (const auto& l : lobes) {
        std::string e = l;
        e.replace(e.find("fill=\"x\""), 8, "fill=\"" + s.radial(w * 0.35, h * 0.2, w * 0.7, {{0, pal::white}, {0.6, body}, {1, shade}}) + "\"");
        s.add(e);
    }
    // This flat strip from base-0.15h down to base fills the gaps between the lobes' lower edges.
    s.add(rect(w * 0.12, base - h * 0.15, w * 0.76, h * 0.15, css(body)));
    s.add("</g>");
    return s.text();
}

std::string rainbowSvg() {
    const int w = 340, h = 190;
    TSvg s(w, h);
    const TColor bands[] = {hex("#ff6b6b"), hex("#ffa94d"), hex("#ffe066"), hex("#69db7c"), hex("#4dabf7"),
                            hex("#9775fa")};
    // The centre sits 20 below the picture. With sweep flag 1 each arc draws only its upper half,
    // and the outermost band's top reaches y=30.
    const double cx = w / 2.0, cy = h + 20.0;
    s.add("<g filter=\"" + s.blur(2.5) + "\">");
    for (int i = 0; i < 6; ++i) {
        // The radii step down by 11 from 180 to 125 with 12-wide strokes, so neighbouring bands
        // overlap by 1 and no gap shows.
        const double r = 180 - i * 11;
        s.add(path(TPath().M(cx - r, cy).A(r, r, 0, 0, 1, cx + r, cy), "none",
                   "stroke=\"" + css(bands[i]) + "\" stroke-width=\"12\""));
    }
    s.add("</g>");
    return s.text();
}

std::string starSvg() {
    TSvg s(60, 58);
    const TColor c = pal::gold;
    s.add(path([&] {
                   std::string d;
                   // The five points alternate between outer radius 26 and inner radius 12 around
                   // (30,31) in a 60x58 picture.
                   const auto pts = starPoints({30, 31}, 5, 26, 12);
                   return "M" + pointsAttr(pts) + " Z";
               }(),
               litFill(s, c, 22, 18, 40, 0.5), outlined(c, 2.5)));
    gloss(s, 23, 20, 5, 2.5, -30, 0.9);
    return s.text();
}

// The plate under the buttons in the bottom-right corner (the map mirrors it
// for the left one): a cream shelf in a gold frame with a violet ribbon edge.
std::string plateSvg() {
    const int w = 250, h = 110;
    TSvg s(w, h);
    // Three wedges each run from the right edge along a curve to the bottom, each starting lower
    // and ending further right: shadow, then violet, then cream. The violet shows as a ribbon
    // between the shadow and the cream.
    s.add(path(TPath().M(w, 14).Q(70, 10, 14, h).L(w, h).Z(), "#1d1836", "opacity=\"0.35\" filter=\"" + s.blur(4) + "\""));
    s.add(path(TPath().M(w, 22).Q(80, 18, 26, h).L(w, h).Z(), litFill(s, pal::violet, 120, 30, 220, 0.35),
               outlined(pal::violet, 3)));
    s.add(path(TPath().M(w, 34).Q(92, 32, 44, h).L(w, h).Z(), litFill(s, pal::cream, 140, 50, 220, 0.3),
               outlined(pal::gold, 3)));
    // The dotted gold line follows just inside the cream wedge's curved edge.
    s.add(path(TPath().M(w, 40).Q(98, 39, 52, h), "none",
               "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2\" stroke-dasharray=\"2 6\" stroke-linecap=\"round\""));
    frontart::sparkle(s, 96, 58, 7, pal::gold, 0.9);
    return s.text();
}

}  // namespace

std::vector<TArtFile> piecesArt() {
    std::vector<TArtFile> out;
    // The names are indexed [rebuilt][lit]: parkOld0 is the neglected park unlit, and parkNew1 is
    // the rebuilt park lit for the pointer.
    const char* names[2][2] = {{"parkOld0", "parkOld1"}, {"parkNew0", "parkNew1"}};
    for (int rebuilt = 0; rebuilt < 2; ++rebuilt)
        for (int lit = 0; lit < 2; ++lit) {
            TSvg s(kParkW, kParkH);
            parkPicture(s, rebuilt != 0, lit != 0);
            out.push_back({std::string("gfx/gui/mapa/") + names[rebuilt][lit] + ".svg", s.text()});
        }
    // Clouds 0 and 1 are the large ones and are drawn at 0.72 opacity, the rest at 0.9. Seeds 300
    // to 304 keep each cloud's shape the same from run to run.
    const int cw[5] = {560, 500, 220, 300, 180}, ch[5] = {240, 220, 96, 120, 80};
    for (int i = 0; i < 5; ++i)
        out.push_back({"gfx/gui/mapa/cloud" + std::to_string(i) + ".svg",
                       cloudSvg(cw[i], ch[i], 300 + i, i < 2 ? 0.72 : 0.9)});
    out.push_back({"gfx/gui/mapa/rainbow.svg", rainbowSvg()});
    out.push_back({"gfx/gui/mapa/star.svg", starSvg()});
    out.push_back({"gfx/gui/mapa/podprzycisk.svg", plateSvg()});
    return out;
}

}  // namespace mapart
