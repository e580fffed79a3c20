// The four stories' pictures: two park backdrops and the comic panels laid
// over them. A panel that shows the hero exists twice, "Girl" and "Boy".
#include <cmath>

#include "../menuart/menuart.h"
#include "storyart.h"

namespace storyart {

using namespace characterart;

namespace {
// The panel's inner size as passed to panel, which adds the margins itself; panels that pass other
// sizes do so directly.
constexpr int kW = 420, kH = 320;  // a panel's frame

const TColor kLawn = hex("#5f9e58"), kDryLawn = hex("#8d8a55"), kStone = hex("#a69cb8"), kWarm = hex("#ffd98a");

// Fills the path with a lit gradient whose highlight sits at (lx, ly) with radius r, outlined in a
// shade of the same colour.
std::string lift(const std::string& d, const TColor& c, TSvg& s, double lx, double ly, double r) {
    return path(d, litFill(s, c, lx, ly, r), outlined(c));
}

// The menu's park with an extra veil: a deeper night for the neglected park,
// a warm glow of returning stars for the rebuilt one. The neglected park
// comes without its rubbish once the keepers have cleared it.
std::string parkBackdrop(bool rebuilt, bool withRubbish = true) {
    // The menu's park scene arrives as finished SVG text, so the veil is spliced in as text rather
    // than drawn on a TSvg.
    std::string svg = menuart::parkScene(rebuilt, withRubbish);
    std::string extra;
    if (rebuilt) {
        // A radial glow centred near the top middle of the 1024 x 768 screen, fading from 0.35
        // opacity to none at radius 520.
        extra = "<defs><radialGradient id=\"storyGlow\" gradientUnits=\"userSpaceOnUse\" cx=\"512\" cy=\"120\" "
                "r=\"520\"><stop offset=\"0\" stop-color=\"#ffd98a\" stop-opacity=\"0.35\"/><stop offset=\"1\" "
                "stop-color=\"#ffd98a\" stop-opacity=\"0\"/></radialGradient></defs>"
                "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"768\" fill=\"url(#storyGlow)\"/>";
        TSvg tmp(1024, 768);
        // A fixed seed, so the rebuilt park's stars land in the same places on every run.
        TRandom rnd(41);
        for (int i = 0; i < 26; ++i) {
            // 26 small stars kept in the upper band, y 20 to 260, where the sky is.
            const double x = rnd.uniform(30, 994), y = rnd.uniform(20, 260), r = rnd.uniform(3, 7);
            // Five-pointed stars with an inner radius of 0.45 of the outer radius, corners rounded
            // by 0.15 of it, and a random opacity of 0.6 to 1.
            extra += path(roundedPolygon(starPoints({x, y}, 5, r, r * 0.45), r * 0.15), "#fff1c4",
                          "opacity=\"" + num(rnd.uniform(0.6, 1)) + "\"");
        }
    } else {
        // The neglected park only gets a 28% dark wash over the whole screen.
        extra = "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"768\" fill=\"#1d1838\" opacity=\"0.28\"/>";
    }
    // The extra markup goes just before the last closing svg tag, so it is painted after, and
    // therefore on top of, everything in the scene.
    const size_t end = svg.rfind("</svg>");
    return svg.substr(0, end) + extra + svg.substr(end);
}

// A night sky over the whole screen, its lower strip dark and calm for
// subtitles drawn without a band.
std::string starfield() {
    TSvg s(1024, 768);
    // A dusk of 0.35 keeps the horizon mostly violet.
    nightSky(s, 0, 0, 1024, 768, 61, 0.35);
    TRandom rnd(67);
    sparkles(s, rnd, 9, 40, 40, 984, 420, pal::gold);
    menuart::crescentMoon(s, 860, 120, 42, 16, -10, 38);
    // A gradient from fully transparent at y 560 to opaque at 768 darkens the bottom 208 pixels,
    // the calm strip meant for subtitles.
    s.add(rect(0, 560, 1024, 208, s.linear(0, 560, 0, 768, {{0, hex("#140f2a"), 0}, {0.5, hex("#140f2a"), 0.85},
                                                          {1, hex("#140f2a"), 1}})));
    return s.text();
}

// ---- props of the scenes ------------------------------------------------------------------------

void parkGate(TSvg& s, double cx, double ground, bool broken) {
    // Two stone pillars, one 110 pixels to each side of cx.
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * 110;
        // Each pillar is 36 wide and 170 tall, standing on the ground line, with a wider cap 16
        // high just above it.
        s.add(rect(x - 18, ground - 170, 36, 170, litFill(s, kStone, x - 8, ground - 150, 80),
                   outlined(kStone) + " rx=\"4\""));
        s.add(rect(x - 24, ground - 182, 48, 16, css(lighten(kStone, 0.2)), outlined(kStone) + " rx=\"4\""));
        // The lamp on a pillar glows warm at 0.6 opacity, or in stone at 0.2 when broken, and its
        // bulb goes dark stone to match.
        glowSpot(s, x, ground - 196, 26, broken ? kStone : kWarm, broken ? 0.2 : 0.6);
        s.add(circle(x, ground - 196, 10, css(broken ? darken(kStone, 0.2) : kWarm), outlined(kStone)));
    }
    // the iron arch with its star, dim until the park is kept again
    s.add(path("M" + num(cx - 92) + " " + num(ground - 150) + " Q" + num(cx) + " " + num(ground - 240) + " " +
                   num(cx + 92) + " " + num(ground - 150),
               "none", "stroke=\"" + css(hex("#3a3360")) + "\" stroke-width=\"7\""));
    // The arch's quadratic curve peaks at ground minus 195, the average of -150, twice -240 and
    // -150, divided by four; the star at ground minus 204 sits just above that apex.
    s.add(path(roundedPolygon(starPoints({cx, ground - 204}, 5, 20, 9), 2),
               css(broken ? darken(pal::gold, 0.45) : pal::gold), outlined(pal::gold)));
    // A broken gate gets one extra dark bar slanting down from the right of the arch.
    if (broken)
        s.add(path("M" + num(cx + 40) + " " + num(ground - 186) + " L" + num(cx + 62) + " " + num(ground - 120),
                   "none", "stroke=\"" + css(hex("#3a3360")) + "\" stroke-width=\"5\" stroke-linecap=\"round\""));
}

void bareTree(TSvg& s, double x, double ground, double h) {
    const TColor bark = hex("#5a4a6e");
    // The trunk is 18 wide at the ground and narrows along two curves to a point at height h.
    s.add(path("M" + num(x - 9) + " " + num(ground) + " Q" + num(x - 4) + " " + num(ground - h * 0.5) + " " + num(x) +
                   " " + num(ground - h) + " Q" + num(x + 4) + " " + num(ground - h * 0.5) + " " + num(x + 9) + " " +
                   num(ground) + " Z",
               css(bark), outlined(bark)));
    for (int i = 0; i < 4; ++i) {
        // Four branches at 0.45, 0.58, 0.71 and 0.84 of the height; d alternates side and shrinks,
        // giving -36, 30, -24 and 18, while the stroke thins from 5 to 2.
        const double y = ground - h * (0.45 + i * 0.13), d = (i % 2 ? 1 : -1) * (36 - i * 6);
        s.add(path("M" + num(x) + " " + num(y) + " Q" + num(x + d * 0.6) + " " + num(y - 10) + " " + num(x + d) + " " +
                       num(y - 28),
                   "none", "stroke=\"" + css(bark) + "\" stroke-width=\"" + num(5 - i) + "\" stroke-linecap=\"round\""));
    }
}

void starJar(TSvg& s, double cx, double bottom, int lit) {
    const TColor glass = hex("#bfe3f2");
    // The jar's glow brightens with the number lit: 0.24 opacity for one star, 0.72 for five.
    glowSpot(s, cx, bottom - 70, 110, kWarm, 0.12 + 0.12 * lit);
    s.add(path("M" + num(cx - 48) + " " + num(bottom - 112) + " Q" + num(cx - 66) + " " + num(bottom - 60) + " " +
                   num(cx - 50) + " " + num(bottom - 6) + " Q" + num(cx) + " " + num(bottom + 6) + " " + num(cx + 50) +
                   " " + num(bottom - 6) + " Q" + num(cx + 66) + " " + num(bottom - 60) + " " + num(cx + 48) + " " +
                   num(bottom - 112) + " Z",
               css(glass), "fill-opacity=\"0.35\" " + outlined(glass)));
    // Fixed offsets of the five stars from the jar's bottom centre, scattered inside the glass.
    const TPt spots[5] = {{-22, -30}, {16, -44}, {-8, -70}, {26, -82}, {-28, -92}};
    for (int i = 0; i < 5; ++i) {
        const TPt c{cx + spots[i].x, bottom + spots[i].y};
        // The first lit stars are gold and glowing, the rest grey; a lit of 5 or more lights all
        // five, 0 or less lights none.
        const bool on = i < lit;
        if (on) glowSpot(s, c.x, c.y, 30, kWarm, 0.55);
        s.add(path(roundedPolygon(starPoints(c, 5, 13, 6), 1.5), css(on ? pal::gold : hex("#8d86a8")),
                   outlined(on ? pal::gold : hex("#8d86a8"))));
    }
    // The cork lid is drawn after the stars, so it covers the jar's open top.
    s.add(rect(cx - 54, bottom - 128, 108, 18, litFill(s, hex("#c98a4b"), cx - 20, bottom - 124, 60),
               outlined(hex("#c98a4b")) + " rx=\"6\""));
    gloss(s, cx - 30, bottom - 80, 6, 20, -10, 0.6);
}

void rubbishBag(TSvg& s, double x, double ground, const TColor& c) {
    // The bag is 52 wide at the ground, pinched into a neck whose tied top reaches 62 above it.
    s.add(path("M" + num(x - 26) + " " + num(ground) + " Q" + num(x - 34) + " " + num(ground - 40) + " " + num(x - 6) +
                   " " + num(ground - 50) + " L" + num(x - 10) + " " + num(ground - 62) + " L" + num(x + 10) + " " +
                   num(ground - 62) + " L" + num(x + 6) + " " + num(ground - 50) + " Q" + num(x + 34) + " " +
                   num(ground - 40) + " " + num(x + 26) + " " + num(ground) + " Z",
               litFill(s, c, x - 10, ground - 40, 50), outlined(c)));
}

void fountain(TSvg& s, double cx, double ground) {
    // The fountain is built from the back forward: glow, stone basin, water surface, column, top
    // bowl, then the jets.
    glowSpot(s, cx, ground - 80, 120, pal::sky, 0.25);
    s.add(ellipse(cx, ground - 14, 96, 22, litFill(s, kStone, cx - 30, ground - 30, 100), outlined(kStone)));
    s.add(ellipse(cx, ground - 20, 80, 14, css(pal::sky), "opacity=\"0.85\""));
    s.add(rect(cx - 12, ground - 92, 24, 76, litFill(s, kStone, cx - 4, ground - 80, 40), outlined(kStone)));
    s.add(ellipse(cx, ground - 92, 40, 10, litFill(s, kStone, cx - 10, ground - 96, 40), outlined(kStone)));
    for (double side : {-1.0, 1.0})
        s.add(path("M" + num(cx) + " " + num(ground - 104) + " Q" + num(cx + side * 40) + " " + num(ground - 150) + " " +
                       num(cx + side * 62) + " " + num(ground - 24),
                   "none", "stroke=\"" + css(lighten(pal::sky, 0.4)) + "\" stroke-width=\"4\" opacity=\"0.85\""));
}

void flowerBed(TSvg& s, TRandom& rnd, double x0, double x1, double ground) {
    const TColor petals[4] = {pal::coral, pal::gold, hex("#f49ac1"), pal::cream};
    // The spacing between stems is random, 14 to 22, so the number of flowers varies with the
    // range and the seed. The shared rnd advances with every flower.
    for (double x = x0; x < x1; x += rnd.uniform(14, 22)) {
        const double y = ground - rnd.uniform(4, 18);
        s.add(path("M" + num(x) + " " + num(ground + 4) + " L" + num(x) + " " + num(y), "none",
                   "stroke=\"" + css(darken(kLawn, 0.2)) + "\" stroke-width=\"2\""));
        const TColor c = petals[rnd.range(0, 3)];
        // Five petals of radius 3.4 around the centre at 1.2566 radians apart, which is a fifth of
        // a turn, with a gold centre on top.
        for (int i = 0; i < 5; ++i) s.add(circle(x + 4 * std::cos(i * 1.2566), y + 4 * std::sin(i * 1.2566), 3.4, css(c)));
        s.add(circle(x, y, 2.4, css(pal::gold)));
    }
}

void firework(TSvg& s, double cx, double cy, double r, const TColor& c) {
    glowSpot(s, cx, cy, r * 1.3, c, 0.3);
    // 14 rays, about 25.7 degrees apart, each a line from 0.3 of the radius out to the rim, ending
    // in a bright dot.
    for (int i = 0; i < 14; ++i) {
        const TPt a = polar({cx, cy}, r * 0.3, i * 360.0 / 14), b = polar({cx, cy}, r, i * 360.0 / 14);
        s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                   "stroke=\"" + css(lighten(c, 0.3)) + "\" stroke-width=\"3\" stroke-linecap=\"round\""));
        s.add(circle(b.x, b.y, 3.5, css(lighten(c, 0.6))));
    }
}

TPose cheerPose() {
    TPose p;
    // Both arms take the same values, so the pose is symmetric.
    p.near = {140, 30};
    p.far = {140, 30};
    p.expression = TExpression::Grin;
    return p;
}

// The pose is mirrored by the flag: toLeft turns the body negatively and gives the {140, 30} arm
// to the near side, and false swaps both.
TPose wavePose(bool toLeft) {
    TPose p;
    p.turn = toLeft ? -0.3 : 0.3;
    p.near = toLeft ? TArm{140, 30} : TArm{14, -6};
    p.far = toLeft ? TArm{14, -6} : TArm{140, 30};
    p.expression = TExpression::Smile;
    return p;
}

// The keeper's outfit with a satchel and a map in hand, for the arriving hero.
TOutfit travelOutfit(bool girl) {
    TOutfit o = keeperOutfit(girl);
    o.satchel = true;
    o.prop = TProp::Map;
    return o;
}

TOutfit lanternOutfit(bool girl) {
    TOutfit o = keeperOutfit(girl);
    o.prop = TProp::Lantern;
    return o;
}

// ---- the panels -----------------------------------------------------------------------------------

// Story 1: the hero comes to the grey park at dusk.
std::string arrive(bool girl) {
    // Layers are painted in call order, so the sky comes first and the hero, at 0.8 of the width,
    // covers the tree and the broken gate.
    return panel(kW, kH, [girl](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 3, 0.8);
        meadow(s, x, y + h - 70, w, 70, kDryLawn);
        bareTree(s, x + w * 0.62, y + h - 52, 190);
        parkGate(s, x + w * 0.42, y + h - 48, true);
        TPose p = greetingPose(girl);
        // The greeting pose is kept but its expression is replaced with a smile.
        p.expression = TExpression::Smile;
        figure(s, heroOf(girl), travelOutfit(girl), p, {x + w * 0.8, y + h - 14}, 0.78);
    });
}

// Story 1: the witch at her cottage door.
std::string witchDoor() {
    return panel(kW, kH, [](TSvg& s, double x, double y, double w, double h) {
        // No night sky here, only a flat purple gradient behind the door.
        s.add(rect(x, y, w, h, s.linear(0, y, 0, y + h, {{0, hex("#3b2f6a")}, {1, hex("#241d45")}})));
        // the door of the cottage, warm light spilling out
        const double dx = x + w * 0.28;
        glowSpot(s, dx, y + h * 0.55, 190, kWarm, 0.45);
        // The door is filled with a warm gradient first. The same outline, left unclosed, is then
        // stroked 12 wide as the frame, so the bottom edge stays without a frame.
        s.add(path("M" + num(dx - 70) + " " + num(y + h) + " L" + num(dx - 70) + " " + num(y + 110) + " Q" + num(dx) +
                       " " + num(y + 30) + " " + num(dx + 70) + " " + num(y + 110) + " L" + num(dx + 70) + " " +
                       num(y + h) + " Z",
                   s.linear(0, y + 40, 0, y + h, {{0, hex("#fff1c4")}, {1, kWarm}}), outlined(hex("#c98a4b"))));
        s.add(path("M" + num(dx - 70) + " " + num(y + h) + " L" + num(dx - 70) + " " + num(y + 110) + " Q" + num(dx) +
                       " " + num(y + 30) + " " + num(dx + 70) + " " + num(y + 110) + " L" + num(dx + 70) + " " +
                       num(y + h),
                   "none", "stroke=\"" + css(hex("#8a5a3a")) + "\" stroke-width=\"12\""));
        TRandom rnd(5);
        sparkles(s, rnd, 7, x + w * 0.5, y + 20, x + w - 20, y + h * 0.5, pal::gold);
        // The witch's feet are 40 below the scene's bottom, so the clip shows her from the knees
        // or waist up.
        figure(s, TWho::Witch, witchOutfit(), witchPose(), {x + w * 0.66, y + h + 40}, 0.9);
    });
}

// Story 1: the hero, amazed, close up.
std::string amazed(bool girl) {
    return panel(300, 260, [girl](TSvg& s, double x, double y, double w, double h) {
        s.add(rect(x, y, w, h, s.radial(x + w / 2, y + h * 0.4, w * 0.8, {{0, hex("#8a6cc4")}, {1, pal::indigo}})));
        // Sixteen faint wedges, 9 degrees wide every 22.5 degrees, reach a full width out from the
        // centre and are cut off by the panel's clip, forming a burst of rays.
        for (int i = 0; i < 16; ++i) {
            const TPt c{x + w / 2, y + h * 0.4};
            const TPt a = polar(c, w, i * 22.5), b = polar(c, w, i * 22.5 + 9);
            s.add(polygon({c, a, b}, "#ffffff", "opacity=\"0.06\""));
        }
        TPose p;
        p.expression = TExpression::Surprised;
        p.near = {40, -90};
        p.far = {40, -90};
        // The turn is mirrored between the two variants.
        p.turn = girl ? 0.2 : -0.2;
        // Feet 190 below the panel at scale 1.25 give a close-up of the upper body.
        figure(s, heroOf(girl), keeperOutfit(girl), p, {x + w / 2, y + h + 190}, 1.25);
        TRandom rnd(9);
        sparkles(s, rnd, 5, x + 10, y + 10, x + w - 10, y + h * 0.5, pal::gold);
    });
}

// Story 1: the jar of the park's stars, nearly all of them dark.
std::string jar(int lit) {
    return panel(300, 300, [lit](TSvg& s, double x, double y, double w, double h) {
        s.add(rect(x, y, w, h, s.linear(0, y, 0, y + h, {{0, hex("#4a3a7a")}, {1, hex("#2a2350")}})));
        s.add(rect(x, y + h - 60, w, 60, litFill(s, hex("#8a5a3a"), x + 60, y + h - 50, 200), outlined(hex("#8a5a3a"))));
        starJar(s, x + w / 2, y + h - 54, lit);
        // The seed depends on lit, so the two jars draw from different sequences. Only jars with
        // more than two lit stars get sparkles: jarBright (5) does, jarDim (1) does not.
        TRandom rnd(11 + static_cast<uint32_t>(lit));
        if (lit > 2) sparkles(s, rnd, 6, x + 20, y + 20, x + w - 20, y + h * 0.4, pal::gold);
    });
}

// The two keepers side by side.
std::string team(bool girl) {
    return panel(kW, kH, [girl](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 17, 0.4);
        glowSpot(s, x + w / 2, y + h * 0.3, 160, pal::gold, 0.2);
        meadow(s, x, y + h - 64, w, 64, kLawn);
        // The hero stands left, waving with the toLeft pose. The friend stands right in the other
        // hero's outfit, taken with the flag negated.
        figure(s, heroOf(girl), keeperOutfit(girl), wavePose(true), {x + w * 0.32, y + h - 12}, 0.8);
        figure(s, friendOf(girl), keeperOutfit(!girl), wavePose(false), {x + w * 0.7, y + h - 12}, 0.8);
    });
}

// The town as a map: five places round the park.
std::string townMap() {
    return panel(kW, kH, [](TSvg& s, double x, double y, double w, double h) {
        const TColor paper = hex("#f3e3bd");
        s.add(rect(x, y, w, h, litFill(s, paper, x + w * 0.3, y + h * 0.3, w)));
        // The park sits just below the centre, and the five places are laid around it.
        const TPt park{x + w / 2, y + h / 2 + 6};
        const TPt places[5] = {{x + 70, y + 70}, {x + w - 70, y + 64}, {x + w - 62, y + h - 70}, {x + 80, y + h - 62},
                               {x + w / 2, y + 44}};
        // Each dashed road bends its control point 20 right and 16 up from the midpoint, so all
        // the roads curve the same way.
        for (const TPt& p : places)
            s.add(path("M" + num(park.x) + " " + num(park.y) + " Q" + num((park.x + p.x) / 2 + 20) + " " +
                           num((park.y + p.y) / 2 - 16) + " " + num(p.x) + " " + num(p.y),
                       "none", "stroke=\"" + css(hex("#b07a4a")) + "\" stroke-width=\"4\" stroke-dasharray=\"9 7\""));
        // the park, a green round with its star
        s.add(circle(park.x, park.y, 46, litFill(s, kLawn, park.x - 14, park.y - 14, 60), outlined(kLawn)));
        glowSpot(s, park.x, park.y, 60, pal::gold, 0.4);
        s.add(path(roundedPolygon(starPoints(park, 5, 24, 11), 2), css(pal::gold), outlined(pal::gold)));
        // the places: clock tower, castle, pagoda, museum, towers of the city
        const TColor cols[5] = {pal::coral, hex("#9a8fb0"), hex("#d9534f"), pal::cream, pal::sky};
        for (int i = 0; i < 5; ++i) {
            const TPt p = places[i];
            const TColor c = cols[i];
            // A soft shadow under each place, 24 below its point, where the buildings' bases
            // stand.
            s.add(ellipse(p.x, p.y + 24, 34, 9, "#000000", "opacity=\"0.12\""));
            switch (i) {
            case 0:
                s.add(lift("M" + num(p.x - 14) + " " + num(p.y + 24) + " V" + num(p.y - 22) + " L" + num(p.x) + " " +
                               num(p.y - 40) + " L" + num(p.x + 14) + " " + num(p.y - 22) + " V" + num(p.y + 24) + " Z",
                           c, s, p.x - 6, p.y - 20, 40));
                s.add(circle(p.x, p.y - 10, 7, css(pal::cream), outlined(pal::cream)));
                break;
            case 1:
                // The relative steps along the top, 10, 10, 16, 10 and 10, add up to 56 and carry
                // the line from x - 28 to x + 28, cutting the crenellations.
                s.add(lift("M" + num(p.x - 28) + " " + num(p.y + 24) + " V" + num(p.y - 18) + " h10 v8 h10 v-8 h16 v8 h10 "
                               "v-8 h10 V" + num(p.y + 24) + " Z",
                           c, s, p.x - 10, p.y - 10, 50));
                // A coral flag on a pole rising from the castle's top.
                s.add(path("M" + num(p.x) + " " + num(p.y - 18) + " V" + num(p.y - 44) + " l18 7 l-18 7", css(pal::coral),
                           outlined(pal::coral)));
                break;
            case 2:
                for (int k = 0; k < 3; ++k) {
                    // Three stacked roofs with bases at y + 16, y - 2 and y - 20, their
                    // half-widths narrowing 34, 26, 18.
                    const double yy = p.y + 16 - k * 18, ww = 34 - k * 8;
                    s.add(lift("M" + num(p.x - ww) + " " + num(yy) + " Q" + num(p.x) + " " + num(yy - 16) + " " +
                                   num(p.x + ww) + " " + num(yy) + " Z",
                               c, s, p.x - 6, yy - 10, 40));
                }
                s.add(rect(p.x - 14, p.y + 16, 28, 10, css(pal::gold), outlined(pal::gold)));
                break;
            case 3:
                s.add(lift("M" + num(p.x - 32) + " " + num(p.y - 10) + " L" + num(p.x) + " " + num(p.y - 32) + " L" +
                               num(p.x + 32) + " " + num(p.y - 10) + " Z",
                           c, s, p.x, p.y - 24, 40));
                // Five columns, 12 apart from x - 24 to x + 24, under the triangular pediment.
                for (int k = -2; k <= 2; ++k) s.add(rect(p.x + k * 12 - 3, p.y - 8, 6, 30, css(pal::cream), outlined(pal::cream)));
                break;
            default:
                // Three towers whose bottoms all end at y + 24: the middle one starts at y - 30
                // and is 54 tall, the side ones start at y - 16 and are 40 tall.
                for (int k = -1; k <= 1; ++k)
                    s.add(rect(p.x + k * 16 - 7, p.y - 30 + std::abs(k) * 14, 14, 54 - std::abs(k) * 14,
                               litFill(s, c, p.x + k * 16 - 3, p.y - 20, 30), outlined(c)));
                break;
            }
        }
    });
}

// Story 2: the rubbish is gone, the hero cheers.
std::string cleared(bool girl) {
    return panel(kW, kH, [girl](TSvg& s, double x, double y, double w, double h) {
        s.add(rect(x, y, w, h, s.linear(0, y, 0, y + h, {{0, hex("#6f8fd0")}, {0.7, hex("#c9a4d8")}, {1, hex("#ffd0a8")}})));
        meadow(s, x, y + h - 80, w, 80, kLawn);
        // The bags step left 36 at a time from 60 inside the right edge, and the odd one is raised
        // 6 and coloured mint.
        for (int i = 0; i < 3; ++i) rubbishBag(s, x + w - 60 - i * 36, y + h - 20 - (i % 2) * 6, i % 2 ? pal::mint : hex("#6a6f8e"));
        figure(s, heroOf(girl), keeperOutfit(girl), cheerPose(), {x + w * 0.38, y + h - 16}, 0.8);
        TRandom rnd(23);
        sparkles(s, rnd, 6, x + 20, y + 20, x + w - 20, y + h * 0.45, pal::gold);
    });
}

// Story 2: the first stars fall back into the park.
std::string starsReturn() {
    return panel(kW, kH, [](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 29, 0.3);
        TRandom rnd(31);
        for (int i = 0; i < 7; ++i) {
            const double sx = rnd.uniform(x + 20, x + w - 20), sy = rnd.uniform(y + 30, y + h * 0.6);
            // Each falling star trails a faint streak running 60 left and 50 up, the way it came.
            s.add(path("M" + num(sx) + " " + num(sy) + " L" + num(sx - 60) + " " + num(sy - 50), "none",
                       "stroke=\"" + css(pal::gold) + "\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.45\""));
            glowSpot(s, sx, sy, 26, kWarm, 0.6);
            s.add(path(roundedPolygon(starPoints({sx, sy}, 5, 11, 5), 1.2), css(pal::gold), outlined(pal::gold)));
        }
        // the park's trees waiting below
        for (int i = 0; i < 5; ++i) {
            // Five tree crowns spread evenly from x + 30 to x + w - 30, their radii alternating 36
            // and 48.
            const double tx = x + 30 + i * (w - 60) / 4, r = 36 + (i % 2) * 12;
            s.add(circle(tx, y + h - 40, r, css(hex("#2f5a4a")), outlined(hex("#2f5a4a"))));
        }
        // The ground strip is drawn after the crowns and hides their lower parts.
        s.add(rect(x, y + h - 30, w, 30, css(hex("#24463a"))));
    });
}

// Story 3: the keepers light the rebuilt fountain.
std::string fountainNight(bool girl) {
    return panel(kW, kH, [girl](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 37, 0.5);
        meadow(s, x, y + h - 76, w, 76, kLawn);
        TRandom rnd(39);
        // The flowers come before the fountain, so the fountain's basin covers the ones behind it.
        flowerBed(s, rnd, x + 10, x + w - 10, y + h - 10);
        fountain(s, x + w / 2, y + h - 40);
        TPose hp = wavePose(false);
        // The hero keeps the waving pose but with the far arm changed and propHand set, and
        // carries the lantern on the left side of the fountain.
        hp.far = {70, 40};
        hp.propHand = 1;
        figure(s, heroOf(girl), lanternOutfit(girl), hp, {x + 70, y + h - 12}, 0.66);
        TPose fp = wavePose(true);
        figure(s, friendOf(girl), keeperOutfit(!girl), fp, {x + w - 70, y + h - 12}, 0.66);
    });
}

// The witch sends the stars home with her wand.
std::string witchSpell() {
    return panel(300, 300, [](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 43, 0.6);
        TRandom rnd(47);
        for (int i = 0; i < 10; ++i) {
            // The stars wind one full turn, ten steps of 36 degrees, with the radius growing by 9
            // from 40 to 121, spiralling out from a point in the upper right.
            const double a = i * 36, r = 40 + i * 9;
            const TPt p = polar({x + w * 0.7, y + h * 0.3}, r, a);
            glowSpot(s, p.x, p.y, 16, kWarm, 0.5);
            s.add(path(roundedPolygon(starPoints(p, 5, 7, 3), 0.8), css(pal::gold)));
        }
        // Feet 30 below the scene's bottom, clipped, with the star spiral to her upper right.
        figure(s, TWho::Witch, witchOutfit(), witchPose(), {x + w * 0.42, y + h + 30}, 0.82);
    });
}

// Story 4: everyone under the fireworks.
std::string celebrate(bool girl) {
    // A larger 460 x 330 panel, so three figures fit. The fireworks are drawn before the meadow
    // and the figures, so everything in front covers them.
    return panel(460, 330, [girl](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 53, 0.5);
        firework(s, x + 90, y + 70, 54, pal::coral);
        firework(s, x + w - 100, y + 60, 60, pal::mint);
        firework(s, x + w / 2, y + 40, 40, pal::gold);
        meadow(s, x, y + h - 60, w, 60, kLawn);
        // The witch is drawn before the two keepers, so where they overlap they stand in front of
        // her.
        figure(s, TWho::Witch, witchOutfit(), witchPose(), {x + w / 2, y + h - 8}, 0.62);
        figure(s, heroOf(girl), keeperOutfit(girl), cheerPose(), {x + 90, y + h - 6}, 0.7);
        figure(s, friendOf(girl), keeperOutfit(!girl), cheerPose(), {x + w - 90, y + h - 6}, 0.7);
    });
}

// Story 4: the park's big star, shining again.
std::string brightStar() {
    return panel(300, 260, [](TSvg& s, double x, double y, double w, double h) {
        nightSky(s, x, y, w, h, 59, 0.2);
        const TPt c{x + w / 2, y + h * 0.45};
        glowSpot(s, c.x, c.y, 140, kWarm, 0.6);
        for (int i = 0; i < 12; ++i) {
            // Twelve rays, every 30 degrees, run from radius 60 to 118, starting just outside the
            // star's points at 56.
            const TPt a = polar(c, 60, i * 30), b = polar(c, 118, i * 30);
            s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                       "stroke=\"" + css(kWarm) + "\" stroke-width=\"4\" stroke-linecap=\"round\" opacity=\"0.6\""));
        }
        s.add(path(roundedPolygon(starPoints(c, 5, 56, 24), 5), litFill(s, pal::gold, c.x - 16, c.y - 20, 60),
                   outlined(pal::gold, 3)));
        gloss(s, c.x - 14, c.y - 18, 9, 5, -30);
        // A dark ground strip across the bottom, drawn after the star and its rays.
        s.add(rect(x, y + h - 36, w, 36, css(hex("#24463a"))));
    });
}

// Appends two files for one panel maker: "Girl" made with true first, then "Boy" with false.
void both(std::vector<TArtFile>& out, const std::string& name, std::string (*make)(bool)) {
    out.push_back({"gfx/story/" + name + "Girl.svg", make(true)});
    out.push_back({"gfx/story/" + name + "Boy.svg", make(false)});
}
}  // namespace

std::vector<TArtFile> storyArt() {
    // Pictures that do not show the hero are made once. parkClean is the neglected park with its
    // rubbish left out.
    std::vector<TArtFile> out{
        {"gfx/story/parkOld.jpg.svg", parkBackdrop(false)},
        {"gfx/story/parkNew.jpg.svg", parkBackdrop(true)},
        {"gfx/story/parkClean.jpg.svg", parkBackdrop(false, false)},
        {"gfx/story/starfield.jpg.svg", starfield()},
        {"gfx/story/witchDoor.svg", witchDoor()},
        {"gfx/story/jarDim.svg", jar(1)},
        {"gfx/story/jarBright.svg", jar(5)},
        {"gfx/story/townMap.svg", townMap()},
        {"gfx/story/starsReturn.svg", starsReturn()},
        {"gfx/story/witchSpell.svg", witchSpell()},
        {"gfx/story/brightStar.svg", brightStar()},
    };
    both(out, "arrive", arrive);
    both(out, "amazed", amazed);
    both(out, "team", team);
    both(out, "cleared", cleared);
    // The file is named "fountain" although the maker is fountainNight.
    both(out, "fountain", fountainNight);
    both(out, "celebrate", celebrate);
    // Eleven single pictures plus six pairs give 23 files.
    return out;
}

}  // namespace storyart
