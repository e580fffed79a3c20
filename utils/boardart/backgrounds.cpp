// The five stage backgrounds (1024 x 768). The board lies over the middle, a
// little right of centre, with the HUD along the top, the bottom and the left, so
// each scene keeps its middle calm and low in contrast and puts its landmarks at
// the edges.
#include <cmath>
#include <tuple>

#include "families.h"
#include "look.h"
#include "scene.h"

namespace boardart {

namespace {

// The lit and dark panes given to every windows call in the houses, clock tower, castle and
// pagoda; the city's tower() takes its own pair. kWarmLit also colours lamp glows, the café front,
// the far skyline's lights and the headlights.
const TColor kWarmLit = hex("#ffd879");
const TColor kDarkPane = hex("#3b3161");

// ---------------------------------------------------------------- shared props

// A town house with a pitched roof standing on groundY.
void gabledHouse(TSvg& s, TRandom& rnd, double x, double groundY, double w, double h, const TColor& wall,
                 const TColor& roof, double roofH, int cols, int rows, double litShare, bool chimney = true) {
    // The chimney side and the attic pane each take a draw from rnd, and windows is handed the
    // same generator; callers share it across houses, so changing what one house draws changes
    // every house drawn after it.
    double top = groundY - h;
    if (chimney) {
        double cx = x + w * (rnd.uniform(0, 1) < 0.5 ? 0.25 : 0.7);
        TColor brick = mix(wall, hex("#b0604a"), 0.5);
        // The stack runs from 0.8 to 0.2 roof heights above the wall top (for roofH 70, from 56 to
        // 14 px above) and is added before wall and roof, so the roof, painted later, hides its
        // foot.
        s.add(rect(cx, top - roofH * 0.8, 14, roofH * 0.6, css(brick), outlined(brick, 2)));
        // The cap is 18 px wide over the 14 px stack, overhanging it by 2 px on each side, and
        // sits 4 px above it.
        s.add(rect(cx - 2, top - roofH * 0.8 - 4, 18, 5, css(darken(brick, 0.2)), outlined(brick, 2)));
    }
    s.add(rect(x, top, w, h, vgrad(s, top, groundY, lighten(wall, 0.12), darken(wall, 0.12)), outlined(wall)));
    // The triangle overhangs the wall by 8 px each side and its base sits 2 px below the wall top,
    // so no gap shows between roof and wall.
    s.add(polygon({{x - 8, top + 2}, {x + w / 2, top - roofH}, {x + w + 8, top + 2}},
                  vgrad(s, top - roofH, top, lighten(roof, 0.15), roof), outlined(roof)));
    // Roof tiles as soft stripes.
    for (int i = 1; i < 4; ++i) {
        // Stripes lie a quarter, half and three quarters of the way down from the apex, and their
        // half-width grows in the same ratio as the roof's: for w 140 and roofH 70 the middle one
        // lies 35 px below the apex and spans 39 px each side of the centre.
        double k = i / 4.0;
        double y = top - roofH + roofH * k;
        double half = (w / 2 + 8) * k;
        s.add(path("M" + num(x + w / 2 - half) + " " + num(y) + " H" + num(x + w / 2 + half), "none",
                   "stroke=\"" + css(darken(roof, 0.25)) + "\" stroke-width=\"1.5\" opacity=\"0.6\""));
    }
    // A round attic window.
    s.add(circle(x + w / 2, top - roofH * 0.38, roofH * 0.13, css(rnd.uniform(0, 1) < 0.6 ? kWarmLit : kDarkPane),
                 "stroke=\"" + css(outlineOf(roof)) + "\" stroke-width=\"2\""));
    // The window grid is inset 6 px at the sides and 10 px at top and bottom of the wall.
    windows(s, rnd, x + 6, top + 10, w - 12, h - 20, cols, rows, kWarmLit, kDarkPane, litShare);
}

// A post h tall standing on groundY with a 16 x 10 foot block; the glow is centred on the post
// top, where the lantern sits.
void lampPost(TSvg& s, double x, double groundY, double h) {
    TColor iron = hex("#3b3161");
    glowSpot(s, x, groundY - h, 70, kWarmLit, 0.55);
    s.add(rect(x - 3, groundY - h, 6, h, css(iron), outlined(iron, 1.5)));
    s.add(rect(x - 8, groundY - 10, 16, 10, css(iron), outlined(iron, 1.5) + " rx=\"2\""));
    // The lantern glass is 22 px wide at its foot, 4 px above the post, and narrows to 14 px at 26
    // px above it.
    s.add(path("M" + num(x - 11) + " " + num(groundY - h - 4) + " L" + num(x - 7) + " " + num(groundY - h - 26) +
                   " H" + num(x + 7) + " L" + num(x + 11) + " " + num(groundY - h - 4) + " Z",
               css(lighten(kWarmLit, 0.4)), outlined(iron, 2)));
    // The cap spans 20 px over the top of the glass and peaks 8 px above it.
    s.add(path("M" + num(x - 10) + " " + num(groundY - h - 26) + " L" + num(x) + " " + num(groundY - h - 34) + " L" +
                   num(x + 10) + " " + num(groundY - h - 26) + " Z",
               css(iron), outlined(iron, 1.5)));
}

// A string of little lights hanging between two points.
void lightString(TSvg& s, TPt a, TPt b, double sag, int bulbs, const std::vector<TColor>& colors) {
    // The control point sits midway across and sag px below the lower end (y grows downward, hence
    // the max), so the wire is a quadratic Bezier hanging below both ends.
    TPt m = {(a.x + b.x) / 2, std::max(a.y, b.y) + sag};
    s.add(path("M" + num(a.x) + " " + num(a.y) + " Q" + num(m.x) + " " + num(m.y) + " " + num(b.x) + " " + num(b.y),
               "none", "stroke=\"#2a2350\" stroke-width=\"1.6\" opacity=\"0.8\""));
    // Bulbs go at t = i / bulbs for i from 1 to bulbs - 1, so both ends stay bare: the 30 asked
    // for in the old town give 29.
    for (int i = 1; i < bulbs; ++i) {
        double t = double(i) / bulbs;
        // The same quadratic Bezier formula as the wire, so every bulb lands on it; bulbs are
        // spaced evenly in t.
        TPt p = a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + b * (t * t);
        // Colours repeat in order by i, so the first bulb takes the second colour.
        const TColor& c = colors[i % colors.size()];
        // Glow and bulb hang 4 px below the wire.
        glowSpot(s, p.x, p.y + 4, 14, c, 0.55);
        s.add(ellipse(p.x, p.y + 4, 3.2, 4.2, css(lighten(c, 0.35)), outlined(c, 1.2)));
    }
}

// Rows of cobbles in perspective between y0 and y1.
void cobbles(TSvg& s, TRandom& rnd, double y0, double y1, const TColor& base) {
    // A vertical gradient, darker at y0, fills the whole band across the width before the cobbles
    // go on.
    s.add(rect(0, y0, s.width(), y1 - y0, vgrad(s, y0, y1, darken(base, 0.1), base)));
    double y = y0 + 4;
    // Rows run until y passes y1 + 10, so the last row overlaps the bottom edge; the row counter
    // only picks the half-cobble offset.
    for (int row = 0; y < y1 + 10; ++row) {
        // k is the row's depth, 0 at y0 and 1 at y1; cobbles grow with it from 5 x 12 px to 21 x
        // 42 px so nearer rows look bigger. In the old town's band from 588 to 768 the first row,
        // at 592, has k of about 0.02.
        double k = (y - y0) / (y1 - y0);
        double ch = 5 + 16 * k, cw = 12 + 30 * k;
        // Odd rows shift half a cobble, and every row starts a whole cobble left of 0 so its first
        // stone covers the left edge.
        double x = (row % 2) * cw * 0.5 - cw;
        while (x < s.width() + cw) {
            // Each cobble takes two draws from rnd: one to lighten or darken, one for how much.
            TColor c = mix(base, rnd.uniform(0, 1) < 0.5 ? lighten(base, 0.25) : darken(base, 0.12), rnd.uniform(0.3, 0.9));
            s.add(ellipse(x + cw / 2, y, cw * 0.44, ch * 0.42, css(c),
                          "stroke=\"" + css(darken(base, 0.3)) + "\" stroke-width=\"" + num(0.6 + k) + "\""));
            x += cw;
        }
        // Rows advance by 0.92 of their height, so each overlaps the row behind it a little.
        y += ch * 0.92;
    }
}

// ---------------------------------------------------------------- old town

void clockTower(TSvg& s, double x, double groundY, double w, double top) {
    TColor stone = hex("#e6c9a8"), roof = pal::violet, trim = hex("#c99f7d");
    // h is the shaft height; the stone courses drawn next fall every 26 px from 30 px below its
    // top to the ground.
    double h = groundY - top;
    s.add(rect(x, top, w, h, vgrad(s, top, groundY, lighten(stone, 0.15), darken(stone, 0.15)), outlined(stone)));
    // Stone courses.
    for (double y = top + 30; y < groundY; y += 26)
        s.add(path("M" + num(x + 2) + " " + num(y) + " H" + num(x + w - 2), "none",
                   "stroke=\"" + css(darken(stone, 0.25)) + "\" stroke-width=\"1.2\" opacity=\"0.5\""));
    // Cornice and spire.
    s.add(rect(x - 10, top - 14, w + 20, 16, css(trim), outlined(trim) + " rx=\"3\""));
    // The spire rises from corners 6 px outside the tower, through two curves, to a point 150 px
    // above the top, with the gold ball centred 2 px higher; the cornice under it is 10 px wider
    // than the tower on each side.
    s.add(path("M" + num(x - 6) + " " + num(top - 14) + " Q" + num(x + w * 0.35) + " " + num(top - 60) + " " +
                   num(x + w / 2) + " " + num(top - 150) + " Q" + num(x + w * 0.65) + " " + num(top - 60) + " " +
                   num(x + w + 6) + " " + num(top - 14) + " Z",
               vgrad(s, top - 150, top, lighten(roof, 0.25), roof), outlined(roof)));
    s.add(circle(x + w / 2, top - 152, 6, css(pal::gold), outlined(pal::gold, 2)));
    // Clock face.
    double cx = x + w / 2, cy = top + 62, r = w * 0.36;
    // The face is centred 62 px below the top with radius 0.36 of the width (46.8 px for the old
    // town's 130 px tower), inside a gold ring 6 px wider.
    s.add(circle(cx, cy, r + 6, css(pal::gold), outlined(pal::gold)));
    s.add(circle(cx, cy, r, s.radial(cx - r * 0.3, cy - r * 0.3, r * 1.6, {{0, pal::white}, {1, pal::cream}}),
                 "stroke=\"" + css(hex("#c9a05a")) + "\" stroke-width=\"1.5\""));
    // Twelve ticks 30 degrees apart, starting at 0.78 r; every third one (i = 0, 3, 6, 9) reaches
    // 0.92 r instead of 0.88 r and is twice as thick.
    for (int i = 0; i < 12; ++i) {
        TPt a = polar({cx, cy}, r * 0.78, i * 30), b = polar({cx, cy}, r * (i % 3 ? 0.88 : 0.92), i * 30);
        s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                   "stroke=\"#2a2350\" stroke-width=\"" + std::string(i % 3 ? "1.5" : "3") + "\" stroke-linecap=\"round\""));
    }
    // Fixed hands: the hour hand 0.45 r long at -150 degrees, the minute hand 0.7 r long at -30.
    TPt hh = polar({cx, cy}, r * 0.45, -150), mm = polar({cx, cy}, r * 0.7, -30);
    s.add(path("M" + num(cx) + " " + num(cy) + " L" + num(hh.x) + " " + num(hh.y) + " M" + num(cx) + " " + num(cy) +
                   " L" + num(mm.x) + " " + num(mm.y),
               "none", "stroke=\"#2a2350\" stroke-width=\"3\" stroke-linecap=\"round\""));
    s.add(circle(cx, cy, 3, "#2a2350"));
    // Belfry arches and tall windows.
    TRandom r2(11);
    // These windows draw from their own generator seeded 11, so they neither take from nor shift
    // the scene's rnd. The belfry row is fully lit, the tall pair below half lit.
    windows(s, r2, x + 14, top + 130, w - 28, 70, 2, 1, kWarmLit, kDarkPane, 1.0, true);
    windows(s, r2, x + 14, top + 230, w - 28, 180, 2, 2, kWarmLit, kDarkPane, 0.5, true);
    // Door.
    s.add(path("M" + num(cx - 18) + " " + num(groundY) + " V" + num(groundY - 40) + " A18 18 0 0 1 " + num(cx + 18) +
                   " " + num(groundY - 40) + " V" + num(groundY) + " Z",
               css(hex("#7a4a3a")), outlined(hex("#7a4a3a"))));
}

void cafe(TSvg& s, double x, double groundY, double w) {
    // Striped awning over a lit shop front.
    TColor a1 = pal::coral, a2 = pal::cream;
    // The shop front stands 90 px above the ground with its lit window inset 12 px; the awning
    // starts at top and its scallops reach 39 px below it.
    double top = groundY - 120;
    s.add(rect(x, top + 30, w, 90, css(hex("#6b4a7a")), outlined(hex("#6b4a7a"))));
    s.add(rect(x + 12, top + 46, w - 24, 58, vgrad(s, top + 46, top + 104, lighten(kWarmLit, 0.4), kWarmLit),
               outlined(kWarmLit, 2) + " rx=\"3\""));
    // Eight stripes share the awning's w + 20 px, starting 10 px left of the shop; for the old
    // town's 230 px café each is 31.25 px wide.
    int stripes = 8;
    double sw = (w + 20) / stripes;
    for (int i = 0; i < stripes; ++i) {
        double sx = x - 10 + i * sw;
        // Even stripes take the first colour, odd ones the second.
        const TColor& c = i % 2 ? a2 : a1;
        // Each stripe is a 34 px band whose bottom edge curves down toward a control point 44 px
        // below the top, so its lowest point is at 39 px and the edge reads as a scallop.
        s.add(path("M" + num(sx) + " " + num(top) + " H" + num(sx + sw) + " L" + num(sx + sw) + " " + num(top + 34) +
                       " Q" + num(sx + sw / 2) + " " + num(top + 44) + " " + num(sx) + " " + num(top + 34) + " Z",
                   css(c), "stroke=\"" + css(outlineOf(a1)) + "\" stroke-width=\"1.5\""));
    }
    // A rail over the awning, 12 px wider than the shop on each side.
    s.add(rect(x - 12, top - 6, w + 24, 8, css(darken(a1, 0.2)), outlined(a1, 2) + " rx=\"3\""));
}

// A shadow, a pole 110 px tall and a canopy whose top curves toward a control point 140 px above
// the ground (its peak is at 118 px) over an underside of two shallow scallops.
void cafeTable(TSvg& s, double x, double groundY, const TColor& umbrella) {
    TColor iron = hex("#3b3161");
    s.add(ellipse(x, groundY + 2, 34, 6, "#2a2350", "opacity=\"0.25\""));
    s.add(rect(x - 2, groundY - 110, 4, 110, css(iron)));
    s.add(path("M" + num(x - 50) + " " + num(groundY - 96) + " Q" + num(x) + " " + num(groundY - 140) + " " +
                   num(x + 50) + " " + num(groundY - 96) + " Q" + num(x + 25) + " " + num(groundY - 102) + " " +
                   num(x) + " " + num(groundY - 96) + " Q" + num(x - 25) + " " + num(groundY - 102) + " " +
                   num(x - 50) + " " + num(groundY - 96) + " Z",
               vgrad(s, groundY - 140, groundY - 96, lighten(umbrella, 0.3), umbrella), outlined(umbrella)));
    // The table top sits 40 px above the ground on a short post of its own; the cup after the
    // chairs stands on it.
    s.add(ellipse(x, groundY - 40, 26, 6, css(pal::cream), outlined(pal::cream, 2)));
    s.add(rect(x - 2, groundY - 40, 4, 40, css(iron)));
    // Two chairs.
    for (int side : {-1, 1}) {
        // A chair 36 px to each side; its seat runs 14 px toward the table and its back rises from
        // the seat to 56 px.
        double cx = x + side * 36;
        s.add(path("M" + num(cx) + " " + num(groundY) + " V" + num(groundY - 30) + " H" + num(cx + side * -14) +
                       " M" + num(cx) + " " + num(groundY - 30) + " V" + num(groundY - 56),
                   "none", "stroke=\"" + css(iron) + "\" stroke-width=\"3\" stroke-linecap=\"round\""));
    }
    // A cup on the table.
    s.add(rect(x - 5, groundY - 50, 10, 8, css(pal::white), outlined(pal::white, 1.2) + " rx=\"2\""));
}

std::string oldTown() {
    TSvg s(1024, 768);
    // Seed 101 serves the stars, the cobbles and the houses, in call order; the far roofs use
    // their own generator seeded 5, so changing a house never moves them.
    TRandom rnd(101);
    sky(s, 600,
        {{0, pal::indigo}, {0.35, pal::violet}, {0.7, hex("#c9799c")}, {1, hex("#f7b98c")}});
    stars(s, rnd, 50, 0, 40, 1024, 220);
    // Crescent moon.
    s.add(circle(930, 95, 26, css(pal::cream)));
    // A darker disc offset 12 px right and 9 px up covers most of the cream one, leaving a
    // crescent on its lower left.
    s.add(circle(942, 86, 22, css(hex("#3e2f6e"))));
    glowSpot(s, 925, 100, 80, pal::cream, 0.25);
    // Soft clouds.
    for (auto [cx, cy, k] : std::vector<std::tuple<double, double, double>>{{450, 170, 1.0}, {700, 120, 0.8}, {610, 260, 0.7}}) {
        std::string f = css(hex("#d59bb4"));
        // Each cloud is three quadratic humps from cx - 90 k to cx + 95 k on a flat base at cy, at
        // 35% opacity.
        s.add(path("M" + num(cx - 90 * k) + " " + num(cy) + " Q" + num(cx - 70 * k) + " " + num(cy - 30 * k) + " " +
                       num(cx - 30 * k) + " " + num(cy - 18 * k) + " Q" + num(cx) + " " + num(cy - 45 * k) + " " +
                       num(cx + 40 * k) + " " + num(cy - 20 * k) + " Q" + num(cx + 85 * k) + " " + num(cy - 25 * k) +
                       " " + num(cx + 95 * k) + " " + num(cy) + " Z",
                   f, "opacity=\"0.35\""));
    }
    // Far roofs with a dome, low and hazy.
    TColor far = mix(hex("#c9799c"), pal::violet, 0.55);
    // The far roofline is a single path: up the left edge to 470, then one peaked roof per step,
    // then down to 600 and closed.
    std::string d = "M0 600 V470";
    double x = 0;
    TRandom fr(5);
    // Roofs are 40 to 80 px wide with eaves at h + 10 and a peak 30 px higher, h between 420 and
    // 470; the loop stops once x reaches 1024, so the last roof may run past the edge.
    while (x < 1024) {
        double w = fr.uniform(40, 80), h = fr.uniform(420, 470);
        d += " L" + num(x) + " " + num(h + 10) + " L" + num(x + w / 2) + " " + num(h - 20) + " L" + num(x + w) + " " +
             num(h + 10);
        x += w;
    }
    d += " V600 Z";
    s.add(path(d, css(far), "opacity=\"0.55\""));
    // A dome on the roofline from 470 to 590 topping out at 362, with a small lantern rising from
    // 364 to 330.
    s.add(path("M470 440 Q470 370 530 362 Q590 370 590 440 Z", css(far), "opacity=\"0.6\""));
    s.add(rect(526, 330, 8, 34, css(far), "opacity=\"0.6\""));
    // Ground.
    cobbles(s, rnd, 588, 768, hex("#a58fb9"));
    // Left: the clock tower behind two houses.
    clockTower(s, 55, 620, 130, 160);
    // Shapes added later paint over earlier ones, which is why the clock tower comes before these
    // houses and the café after the right-hand ones. The first house starts 20 px off the left
    // edge.
    gabledHouse(s, rnd, -20, 640, 140, 250, hex("#f2a08c"), hex("#6a4894"), 70, 2, 3, 0.6);
    gabledHouse(s, rnd, 150, 640, 120, 190, hex("#f3d38c"), hex("#8a4f7a"), 60, 2, 2, 0.5);
    lampPost(s, 262, 650, 120);
    // Right: houses with the café at street level.
    gabledHouse(s, rnd, 790, 640, 120, 300, hex("#9fd8c0"), hex("#5b3f8c"), 70, 2, 4, 0.5);
    // Runs to x 1050, 26 px past the right edge.
    gabledHouse(s, rnd, 920, 640, 130, 350, hex("#b8a4e0"), hex("#8a4f7a"), 80, 2, 4, 0.6);
    cafe(s, 800, 640, 230);
    // The lamp and tables come after the café so they stand in front of it.
    lampPost(s, 772, 650, 120);
    cafeTable(s, 850, 680, pal::mint);
    cafeTable(s, 960, 690, pal::coral);
    // Flower boxes on the left houses.
    for (double fx : {10.0, 70.0, 168.0}) {
        // Flower boxes 44 px wide at y 548, each with five blooms 8.5 px apart on its top edge in
        // two alternating colours.
        s.add(rect(fx, 548, 44, 10, css(hex("#8a5a3c")), outlined(hex("#8a5a3c"), 1.5) + " rx=\"2\""));
        for (int i = 0; i < 5; ++i)
            s.add(circle(fx + 5 + i * 8.5, 544, 5, css(i % 2 ? pal::coral : hex("#ff5fb4")),
                         outlined(pal::coral, 1.2)));
    }
    // Fairy lights across the square.
    lightString(s, {186, 148}, {915, 212}, 22, 30, {pal::gold, pal::coral, pal::mint, pal::sky});
    // Added last, so it lies over every shape drawn before it.
    calmCentre(s, hex("#b0789e"), 0.22);
    return s.text();
}

// ---------------------------------------------------------------- castle

// A puffy cloud made of overlapping circles.
void cloud(TSvg& s, double cx, double cy, double k, const TColor& c, double opacity) {
    // The circles go into one group with the opacity set on the group, so where they overlap the
    // cloud is no darker than elsewhere.
    std::string g = "<g opacity=\"" + num(opacity) + "\">";
    s.add(g);
    // Offsets and radii are multiples of k around cx, cy; the rounded bar drawn after them
    // flattens the underside.
    const double parts[][3] = {{-60, 8, 26}, {-28, -10, 34}, {12, -18, 40}, {50, -4, 30}, {78, 10, 20}};
    for (const auto& p : parts) s.add(circle(cx + p[0] * k, cy + p[1] * k, p[2] * k, css(c)));
    s.add(rect(cx - 60 * k, cy + 4 * k, 140 * k, 26 * k, css(c), "rx=\"" + num(13 * k) + "\""));
    // Closes the group opened above; the two strings must stay paired.
    s.add("</g>");
}

// Stone blocks laid in courses over a wall rectangle.
void stoneCourses(TSvg& s, TRandom& rnd, double x, double y, double w, double h, double bh, const TColor& stone,
                  double opacity) {
    // All joints go into one path string, so the whole wall costs a single element.
    std::string d;
    int row = 0;
    // Horizontal joints every bh from y + bh; stopping short of y + h - 1 keeps a line off the
    // wall's bottom edge.
    for (double yy = y + bh; yy < y + h - 1; yy += bh, ++row) {
        d += "M" + num(x) + " " + num(yy) + " H" + num(x + w) + " ";
    }
    row = 0;
    for (double yy = y; yy < y + h - 1; yy += bh, ++row) {
        // Blocks are 2.1 bh wide (50.4 px for bh 24); even rows start one block in from x, odd
        // rows half a block further.
        double bw = bh * 2.1;
        // Each step adds up to 3 px either way, one draw from rnd per step, so blocks vary in
        // width; the min keeps a joint from running below the wall.
        for (double xx = x + (row % 2) * bw / 2 + bw; xx < x + w - 2; xx += bw + rnd.uniform(-3, 3))
            d += "M" + num(xx) + " " + num(yy) + " V" + num(std::min(yy + bh, y + h)) + " ";
    }
    s.add(path(d, "none", "stroke=\"" + css(darken(stone, 0.3)) + "\" stroke-width=\"1.3\" opacity=\"" +
                              num(opacity) + "\""));
}

// A row of merlons along the top of a wall.
void battlements(TSvg& s, double x, double y, double w, double mw, const TColor& stone) {
    // The outline starts 2 px below y at the left end, so the merlons' base tucks into the wall.
    std::string d = "M" + num(x) + " " + num(y + 2);
    // Every 2 mw a merlon rises 0.9 mw and spans mw, clamped at the wall end; the gap after it is
    // drawn only when a whole gap still fits. For mw 22 across 1024 px the merlons start at 0, 44,
    // 88 and so on.
    for (double xx = x; xx < x + w - 1; xx += mw * 2) {
        double e = std::min(xx + mw, x + w);
        d += " V" + num(y - mw * 0.9) + " H" + num(e) + " V" + num(y + 2);
        if (e + mw <= x + w) d += " H" + num(e + mw);
    }
    // Closes along the right end back to the starting line.
    d += " H" + num(x + w) + " V" + num(y + 2) + " Z";
    s.add(path(d, css(lighten(stone, 0.08)), outlined(stone, 2.2)));
}

// A rod 6 px beyond each side, then the cloth with a V cut from its bottom corners up to 0.4 w
// above the hem in the middle.
void banner(TSvg& s, double x, double y, double w, double h, const TColor& cloth, const TColor& emblem) {
    s.add(rect(x - 6, y - 4, w + 12, 6, css(hex("#7a4a3a")), outlined(hex("#7a4a3a"), 1.5) + " rx=\"3\""));
    s.add(path("M" + num(x) + " " + num(y) + " H" + num(x + w) + " V" + num(y + h) + " L" + num(x + w / 2) + " " +
                   num(y + h - w * 0.4) + " L" + num(x) + " " + num(y + h) + " Z",
               s.linear(x, 0, x + w, 0, {{0, lighten(cloth, 0.2)}, {0.5, cloth}, {1, darken(cloth, 0.2)}}),
               outlined(cloth)));
    // Gold edge stripes 5 px in from each side, stopping 8 px above the hem corners.
    s.add(path("M" + num(x + 5) + " " + num(y + 4) + " V" + num(y + h - 8), "none",
               "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2\" opacity=\"0.8\""));
    s.add(path("M" + num(x + w - 5) + " " + num(y + 4) + " V" + num(y + h - 8), "none",
               "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2\" opacity=\"0.8\""));
    // The emblem comes from starPoints with 5 and the radii 0.28 w and 0.12 w, centred at 38% of
    // the banner's height.
    s.add(path(roundedPolygon(starPoints({x + w / 2, y + h * 0.38}, 5, w * 0.28, w * 0.12), 1.5), css(emblem),
               outlined(emblem, 1.5)));
}

// A 60 px pole with a flag from its top that tapers to a point 52 px out and closes back to the
// pole 24 px below the top.
void pennant(TSvg& s, double x, double y, const TColor& c) {
    s.add(path("M" + num(x) + " " + num(y) + " V" + num(y - 60), "none", "stroke=\"#3b3161\" stroke-width=\"3\""));
    s.add(path("M" + num(x + 1) + " " + num(y - 60) + " Q" + num(x + 30) + " " + num(y - 62) + " " + num(x + 52) +
                   " " + num(y - 48) + " Q" + num(x + 28) + " " + num(y - 42) + " " + num(x + 1) + " " + num(y - 36) + " Z",
               css(c), outlined(c, 2)));
}

// The string uses the same sag construction as lightString.
void bunting(TSvg& s, TPt a, TPt b, double sag, int flags) {
    TPt m = {(a.x + b.x) / 2, std::max(a.y, b.y) + sag};
    s.add(path("M" + num(a.x) + " " + num(a.y) + " Q" + num(m.x) + " " + num(m.y) + " " + num(b.x) + " " + num(b.y),
               "none", "stroke=\"#3b3161\" stroke-width=\"1.8\""));
    const TColor cols[] = {pal::coral, pal::gold, pal::mint, pal::sky, hex("#b48cf0")};
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle 70% of its 1 / flags share of t, so neighbours keep a gap;
        // with 22 flags the first spans t 0.007 to 0.039.
        double t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
        auto at = [&](double t) { return a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + b * (t * t); };
        TPt p0 = at(t0), p1 = at(t1), mid = at((t0 + t1) / 2);
        TColor c = cols[i % 5];
        // Each flag is a triangle hanging 22 px below the curve point halfway along its span.
        s.add(polygon({p0, p1, {mid.x, mid.y + 22}}, css(c), outlined(c, 1.5)));
    }
}

// The glow is centred 14 px above the holder's top, where the flame is.
void torch(TSvg& s, double x, double y) {
    glowSpot(s, x, y - 14, 60, hex("#ffb347"), 0.6);
    // The holder is 12 px wide at its top and narrows to 6 px, 22 px lower.
    s.add(path("M" + num(x - 6) + " " + num(y) + " L" + num(x + 6) + " " + num(y) + " L" + num(x + 3) + " " + num(y + 22) +
                   " H" + num(x - 3) + " Z",
               css(hex("#6b4a3a")), outlined(hex("#6b4a3a"), 1.5)));
    // The flame is two cubic curves from its tip 30 px above the holder down to the rim, with a
    // bright core 8 px up.
    s.add(path("M" + num(x) + " " + num(y - 30) + " C" + num(x + 10) + " " + num(y - 16) + " " + num(x + 9) + " " +
                   num(y - 2) + " " + num(x) + " " + num(y) + " C" + num(x - 9) + " " + num(y - 2) + " " + num(x - 8) +
                   " " + num(y - 14) + " " + num(x) + " " + num(y - 30) + " Z",
               css(hex("#ffb347")), outlined(hex("#ff8a3d"), 1.5)));
    s.add(ellipse(x, y - 8, 3.5, 6, css(hex("#fff3b8"))));
}

std::string castle() {
    TSvg s(1024, 768);
    // Seed 202 serves the stars and the three stone walls in call order; the tower and keep
    // windows use their own generators, seeded 21 and 22.
    TRandom rnd(202);
    sky(s, 620, {{0, hex("#3d3278")}, {0.4, hex("#7a69c2")}, {0.75, hex("#bfaee6")}, {1, hex("#f6d2b0")}});
    stars(s, rnd, 18, 0, 40, 1024, 140, 1.3);
    // Three clouds, smaller and fainter each time.
    cloud(s, 420, 150, 1.0, hex("#fff3f4"), 0.75);
    cloud(s, 700, 110, 0.8, hex("#fff3f4"), 0.65);
    cloud(s, 600, 250, 0.6, hex("#fff3f4"), 0.45);
    // Far hills and a far castle, hazy.
    TColor haze1 = hex("#a998d4"), haze2 = hex("#8f8ac0");
    s.add(path("M0 520 Q160 430 330 480 Q520 420 700 470 Q860 430 1024 480 V640 H0 Z", css(haze1), "opacity=\"0.8\""));
    TColor farC = hex("#9d8fcf");
    // A far castle in one flat colour: a block, two side towers with pointed tops at 290 and a
    // centre tower rising higher, to 255.
    s.add(rect(470, 360, 130, 120, css(farC)));
    for (double tx : {455.0, 585.0}) {
        s.add(rect(tx, 330, 30, 150, css(farC)));
        s.add(polygon({{tx - 4, 332}, {tx + 15, 290}, {tx + 34, 332}}, css(farC)));
    }
    s.add(rect(515, 300, 40, 70, css(farC)));
    s.add(polygon({{511, 302}, {535, 255}, {559, 302}}, css(farC)));
    s.add(path("M0 560 Q200 500 420 540 Q640 500 820 545 Q940 520 1024 540 V640 H0 Z", css(haze2)));
    // The curtain wall behind the courtyard, kept soft.
    TColor wallStone = hex("#b7a6cc");
    // The curtain wall spans the whole width from 470 to 640, with 24 px courses and 22 px merlons
    // along its top.
    s.add(rect(0, 470, 1024, 170, vgrad(s, 470, 640, lighten(wallStone, 0.1), darken(wallStone, 0.05))));
    stoneCourses(s, rnd, 0, 470, 1024, 170, 24, wallStone, 0.35);
    battlements(s, 0, 470, 1024, 22, wallStone);
    // Ground: grass and flagstones.
    TColor grass = hex("#6fbf8e");
    s.add(rect(0, 630, 1024, 138, vgrad(s, 630, 768, grass, darken(grass, 0.2))));
    // The flagstone path is a trapezoid 170 px wide at the grass line (450 to 620) that opens to
    // 320 px at the bottom (380 to 700).
    s.add(path("M380 768 L450 630 H620 L700 768 Z", css(hex("#c8b8a8")), "opacity=\"0.9\""));
    // Joints across the path at three depths; the left end follows the path's left edge, which
    // moves 70 px across over its 138 px height, about 0.51 px per pixel.
    for (double y : {650.0, 680.0, 720.0})
        s.add(path("M" + num(380 + (768 - y) * 0.51) + " " + num(y) + " H" + num(700 - (768 - y) * 0.68), "none",
                   "stroke=\"#9c8a7c\" stroke-width=\"1.5\""));
    // Left: the round tower with a cone roof and a long banner.
    TColor towerStone = hex("#d8c3a6");
    // The round tower is 190 px wide and reaches from 200 down to 660.
    double tx = 30, tw = 190, ttop = 200, tbot = 660;
    // A light band at 35% of the width between darker sides makes the flat rectangle read as
    // round.
    s.add(rect(tx, ttop, tw, tbot - ttop,
               s.linear(tx, 0, tx + tw, 0, {{0, darken(towerStone, 0.12)}, {0.35, lighten(towerStone, 0.2)}, {1, darken(towerStone, 0.25)}}),
               outlined(towerStone)));
    stoneCourses(s, rnd, tx, ttop, tw, tbot - ttop, 26, towerStone, 0.45);
    s.add(rect(tx - 14, ttop - 18, tw + 28, 22, css(lighten(towerStone, 0.1)), outlined(towerStone) + " rx=\"4\""));
    // The cone rises from the cornice corners, 20 px outside the tower, to a point 190 px above
    // its top; the pennant's pole stands 4 px below that point.
    s.add(path("M" + num(tx - 20) + " " + num(ttop - 16) + " Q" + num(tx + tw / 2) + " " + num(ttop - 80) + " " +
                   num(tx + tw / 2) + " " + num(ttop - 190) + " Q" + num(tx + tw / 2) + " " + num(ttop - 80) + " " +
                   num(tx + tw + 20) + " " + num(ttop - 16) + " Z",
               s.linear(tx, 0, tx + tw, 0, {{0, pal::violet}, {0.4, lighten(pal::violet, 0.3)}, {1, darken(pal::violet, 0.2)}}),
               outlined(pal::violet)));
    pennant(s, tx + tw / 2, ttop - 186, pal::coral);
    // Own generator, seeded 21, for these windows.
    TRandom w1(21);
    windows(s, w1, tx + 40, ttop + 40, 110, 90, 2, 1, kWarmLit, kDarkPane, 1.0, true);
    // The banner spans tx + 70 to tx + 120, centred on the tower's axis at tx + 95.
    banner(s, tx + 70, ttop + 170, 50, 200, pal::coral, pal::gold);
    // An arched door 70 px wide with straight sides 60 px high and a half-circle top of radius 35;
    // the next strokes lay two bars across it and one down its middle.
    s.add(path("M" + num(tx + 60) + " " + num(tbot) + " V" + num(tbot - 60) + " A35 35 0 0 1 " + num(tx + 130) + " " +
                   num(tbot - 60) + " V" + num(tbot) + " Z",
               css(hex("#5a3f38")), outlined(hex("#5a3f38"))));
    s.add(path("M" + num(tx + 65) + " " + num(tbot - 60) + " H" + num(tx + 125) + " M" + num(tx + 65) + " " + num(tbot - 30) +
                   " H" + num(tx + 125) + " M" + num(tx + 95) + " " + num(tbot - 92) + " V" + num(tbot),
               "none", "stroke=\"#2e2030\" stroke-width=\"3\""));
    // The torches flank the courtyard at the wall's top edge, one right of the tower, one left of
    // the keep.
    torch(s, tx + tw + 30, 470);
    // Right: the square keep with battlements and banners.
    TColor keep = hex("#cdb9a0");
    // The keep runs from x 800 to 1060, past the right edge.
    double kx = 800, kw = 260, ktop = 170;
    s.add(rect(kx, ktop, kw, 660 - ktop, vgrad(s, ktop, 660, lighten(keep, 0.12), darken(keep, 0.12)), outlined(keep)));
    stoneCourses(s, rnd, kx, ktop, kw, 660 - ktop, 26, keep, 0.45);
    // The battlements reach 4 px beyond the keep on each side.
    battlements(s, kx - 4, ktop, kw + 8, 20, keep);
    pennant(s, kx + 120, ktop - 20, pal::mint);
    banner(s, kx + 40, ktop + 60, 56, 220, pal::sky, pal::cream);
    banner(s, kx + 150, ktop + 60, 56, 220, pal::violet, pal::gold);
    TRandom w2(22);
    windows(s, w2, kx + 30, ktop + 320, 200, 80, 3, 1, kWarmLit, kDarkPane, 0.7, true);
    torch(s, kx - 26, 470);
    // The bunting runs from the right end of the tower's cornice to the keep's left face, 40 px
    // below its top.
    bunting(s, {tx + tw + 14, ttop + 4}, {kx, ktop + 40}, 40, 22);
    // Bushes with a few flowers at the foot of the towers.
    for (auto [bx, by, bk] : std::vector<std::tuple<double, double, double>>{{250, 668, 1.0}, {300, 676, 0.7}, {770, 670, 1.0}, {725, 678, 0.7}}) {
        TColor leaf = hex("#4fae7e");
        // Each bush is drawn twice: outlined circles, then the same circles 2.5 px smaller (times
        // bk) and unoutlined, which cover the inner outlines and leave only the rim.
        for (auto [dx, dy, r] : std::vector<std::tuple<double, double, double>>{{-22, 4, 20}, {0, -10, 26}, {24, 2, 20}})
            s.add(circle(bx + dx * bk, by + dy * bk, r * bk, css(leaf), outlined(leaf, 2)));
        for (auto [dx, dy, r] : std::vector<std::tuple<double, double, double>>{{-22, 4, 20}, {0, -10, 26}, {24, 2, 20}})
            s.add(circle(bx + dx * bk, by + dy * bk, (r - 2.5) * bk, css(leaf)));
        s.add(ellipse(bx - 6 * bk, by - 20 * bk, 9 * bk, 5 * bk, css(lighten(leaf, 0.3)), "opacity=\"0.7\""));
        // Five flowers across each bush, the odd ones 14 px higher (times bk), in two alternating
        // colours.
        for (int i = 0; i < 5; ++i)
            s.add(circle(bx + (-26 + 13 * i) * bk, by + (i % 2 ? -14 : 0) * bk, 3.2 * bk, css(i % 2 ? pal::coral : pal::gold),
                         outlined(pal::coral, 1)));
    }
    calmCentre(s, hex("#b7a8d8"), 0.28);
    return s.text();
}

// ---------------------------------------------------------------- Asian quarter

// A roof with upturned eaves spanning [x0, x1] whose eave line is at y.
void curvedRoof(TSvg& s, double x0, double x1, double y, double h, const TColor& roof, const TColor& trim) {
    // lift = 0.45 h: the eave tips stand that far above the eave line and 18 px beyond x0 and x1.
    // The outline runs from the left tip down to the eave line at 0.3 w, across, up to the right
    // tip, then over to a ridge at y - h spanning 0.22 w to 0.78 w. For the tea house's lower roof
    // (20 to 240, y 398, h 50) the tips sit at 375.5 and the ridge at 348 from 68.4 to 191.6.
    double w = x1 - x0, lift = h * 0.45;
    std::string d = "M" + num(x0 - 18) + " " + num(y - lift) + " Q" + num(x0 + w * 0.12) + " " + num(y + 4) + " " +
                    num(x0 + w * 0.3) + " " + num(y) + " H" + num(x1 - w * 0.3) + " Q" + num(x1 - w * 0.12) + " " +
                    num(y + 4) + " " + num(x1 + 18) + " " + num(y - lift) + " Q" + num(x1 - w * 0.1) + " " +
                    num(y - h * 0.6) + " " + num(x1 - w * 0.22) + " " + num(y - h) + " H" + num(x0 + w * 0.22) + " Q" +
                    num(x0 + w * 0.1) + " " + num(y - h * 0.6) + " " + num(x0 - 18) + " " + num(y - lift) + " Z";
    s.add(path(d, vgrad(s, y - h, y, lighten(roof, 0.2), roof), outlined(roof)));
    // Tile ridges and a gold edge along the eaves.
    for (int i = 1; i < 6; ++i) {
        // Five ridge lines at sixths of the span from 0.22 w to 0.78 w, each foot leaning outward
        // by 12% of its distance from the centre.
        double xx = x0 + w * (0.22 + 0.56 * i / 6.0);
        s.add(path("M" + num(xx) + " " + num(y - h + 3) + " L" + num(xx + (xx - (x0 + x1) / 2) * 0.12) + " " + num(y - 3),
                   "none", "stroke=\"" + css(darken(roof, 0.3)) + "\" stroke-width=\"1.5\" opacity=\"0.7\""));
    }
    // The gold trim retraces only the lower edge, tip to tip.
    s.add(path("M" + num(x0 - 18) + " " + num(y - lift) + " Q" + num(x0 + w * 0.12) + " " + num(y + 4) + " " +
                   num(x0 + w * 0.3) + " " + num(y) + " H" + num(x1 - w * 0.3) + " Q" + num(x1 - w * 0.12) + " " +
                   num(y + 4) + " " + num(x1 + 18) + " " + num(y - lift),
               "none", "stroke=\"" + css(trim) + "\" stroke-width=\"3\" stroke-linecap=\"round\""));
}

void paperLantern(TSvg& s, double x, double y, double r, const TColor& c) {
    // The glow reaches 3.2 r; the cord runs from 1.9 r above down to the lantern's top, and caps
    // 0.9 r wide close it top and bottom.
    glowSpot(s, x, y, r * 3.2, c, 0.5);
    s.add(path("M" + num(x) + " " + num(y - r * 1.9) + " V" + num(y - r), "none", "stroke=\"#2a2350\" stroke-width=\"1.5\""));
    s.add(rect(x - r * 0.45, y - r * 1.15, r * 0.9, r * 0.3, css(hex("#3b3161")), "rx=\"1\""));
    s.add(ellipse(x, y, r, r * 0.85, s.radial(x - r * 0.3, y - r * 0.3, r * 1.4, {{0, lighten(c, 0.6)}, {0.5, c}, {1, darken(c, 0.25)}}),
                  outlined(c, 1.6)));
    // Three ribs; the outer two bow outward toward a control point at 1.5 times their offset, the
    // middle one stays straight.
    for (double k : {-0.5, 0.0, 0.5})
        s.add(path("M" + num(x + k * r) + " " + num(y - r * 0.82) + " Q" + num(x + k * r * 1.5) + " " + num(y) + " " +
                       num(x + k * r) + " " + num(y + r * 0.82),
                   "none", "stroke=\"" + css(darken(c, 0.35)) + "\" stroke-width=\"1\" opacity=\"0.7\""));
    s.add(rect(x - r * 0.45, y + r * 0.8, r * 0.9, r * 0.3, css(hex("#3b3161")), "rx=\"1\""));
    // A gold tassel from 1.1 r to 1.7 r below the centre.
    s.add(path("M" + num(x) + " " + num(y + r * 1.1) + " V" + num(y + r * 1.7), "none",
               "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2\""));
}

// dir, +1 or -1, sets which way the branch grows; its tip lies len across and 0.35 len lower, its
// control point a little above the root.
void blossomBranch(TSvg& s, TRandom& rnd, TPt root, double dir, double len) {
    TColor bark = hex("#4a3050"), petal = hex("#ffb3cf");
    TPt end = {root.x + dir * len, root.y + len * 0.35};
    TPt mid = {root.x + dir * len * 0.5, root.y - len * 0.05};
    s.add(path("M" + num(root.x) + " " + num(root.y) + " Q" + num(mid.x) + " " + num(mid.y) + " " + num(end.x) + " " +
                   num(end.y),
               "none", "stroke=\"" + css(bark) + "\" stroke-width=\"7\" stroke-linecap=\"round\""));
    // Three twigs at t 0.3, 0.55 and 0.8 along the branch, two rnd draws each.
    for (int k = 0; k < 3; ++k) {
        double t = 0.3 + 0.25 * k;
        TPt p = root * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + end * (t * t);
        TPt q = {p.x + dir * rnd.uniform(20, 50), p.y + rnd.uniform(-40, 30)};
        s.add(path("M" + num(p.x) + " " + num(p.y) + " L" + num(q.x) + " " + num(q.y), "none",
                   "stroke=\"" + css(bark) + "\" stroke-width=\"3.5\" stroke-linecap=\"round\""));
    }
    // 26 blossoms, ten rnd draws each: position along the branch, two offsets, size, tint and five
    // petal angles.
    for (int i = 0; i < 26; ++i) {
        double t = rnd.uniform(0.15, 1.0);
        TPt p = root * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + end * (t * t);
        p.x += rnd.uniform(-30, 30);
        p.y += rnd.uniform(-28, 28);
        double r = rnd.uniform(5, 9);
        TColor c = mix(petal, pal::white, rnd.uniform(0, 0.5));
        std::string d;
        for (int k = 0; k < 5; ++k) {
            TPt q = polar(p, r * 0.55, k * 72 + rnd.uniform(0, 20));
            // Each petal is a full circle of radius 0.45 r made of two half-arcs (large-arc flag
            // 1), centred 0.55 r from the bloom's centre at 72-degree steps plus up to 20 degrees.
            d += "M" + num(q.x + r * 0.45) + " " + num(q.y) + " A" + num(r * 0.45) + " " + num(r * 0.45) + " 0 1 0 " +
                 num(q.x - r * 0.45) + " " + num(q.y) + " A" + num(r * 0.45) + " " + num(r * 0.45) + " 0 1 0 " +
                 num(q.x + r * 0.45) + " " + num(q.y) + " Z ";
        }
        s.add(path(d, css(c), "stroke=\"" + css(hex("#e27aa3")) + "\" stroke-width=\"0.8\""));
        s.add(circle(p.x, p.y, r * 0.22, css(pal::gold)));
    }
}

std::string asianQuarter() {
    TSvg s(1024, 768);
    // Seed 303 serves the stars and the last branch; the other branch and the pagoda windows use
    // their own generators.
    TRandom rnd(303);
    sky(s, 620, {{0, pal::indigo}, {0.4, pal::violet}, {0.78, hex("#d9708a")}, {1, hex("#ffb27a")}});
    stars(s, rnd, 40, 0, 40, 1024, 200);
    // A big pale moon.
    glowSpot(s, 880, 120, 140, hex("#ffe9c4"), 0.35);
    s.add(circle(880, 120, 56, s.radial(865, 105, 70, {{0, hex("#fff8e6")}, {1, hex("#ffe1b0")}})));
    s.add(circle(860, 110, 9, css(hex("#f5d7a6")), "opacity=\"0.7\""));
    s.add(circle(895, 140, 6, css(hex("#f5d7a6")), "opacity=\"0.7\""));
    // Hazy mountains and a far pagoda.
    TColor m1 = hex("#a46c9e"), m2 = hex("#8c5c94");
    s.add(path("M0 520 L120 430 L230 500 L380 400 L520 490 L640 410 L800 500 L920 440 L1024 500 V640 H0 Z", css(m1),
               "opacity=\"0.55\""));
    TColor farP = hex("#9a6a9c");
    // A far pagoda of five tiers, each 38 px tall, stacked up from 470; half-widths shrink from 62
    // to 26 by 9 per tier, the body takes 1.1 half-widths and the roof reaches 10 px beyond the
    // half-width. The mast on top runs from 270 to 310.
    for (int tier = 0; tier < 5; ++tier) {
        double y = 470 - tier * 38, half = 62 - tier * 9;
        s.add(rect(530 - half * 0.55, y, half * 1.1, 38, css(farP), "opacity=\"0.75\""));
        s.add(path("M" + num(530 - half - 10) + " " + num(y - 6) + " Q" + num(530) + " " + num(y + 10) + " " +
                       num(530 + half + 10) + " " + num(y - 6) + " L" + num(530 + half * 0.5) + " " + num(y + 4) + " H" +
                       num(530 - half * 0.5) + " Z",
                   css(farP), "opacity=\"0.85\""));
    }
    s.add(rect(528, 270, 4, 40, css(farP)));
    s.add(path("M0 560 Q260 520 520 550 Q780 520 1024 555 V640 H0 Z", css(m2), "opacity=\"0.8\""));
    // Street of stone slabs.
    TColor slab = hex("#b897a8");
    s.add(rect(0, 600, 1024, 168, vgrad(s, 600, 768, darken(slab, 0.1), slab)));
    // The comma step raises k first and then adds 14 + 6 k, so the lines fall at 612, 632, 658,
    // 690 and 728, deepening toward the viewer.
    for (double y = 612, k = 0; y < 768; k += 1, y += 14 + k * 6) {
        s.add(path("M0 " + num(y) + " H1024", "none", "stroke=\"" + css(darken(slab, 0.25)) + "\" stroke-width=\"1.3\" opacity=\"0.6\""));
        // Vertical joints step 60 + 24 k apart and start at 37 k modulo the step, so rows don't
        // line up; each runs 14 + 6 (k + 1) px, exactly the gap to the next line.
        double step = 60 + k * 24;
        for (double x = std::fmod(k * 37, step); x < 1024; x += step)
            s.add(path("M" + num(x) + " " + num(y) + " V" + num(y + 14 + (k + 1) * 6), "none",
                       "stroke=\"" + css(darken(slab, 0.25)) + "\" stroke-width=\"1.2\" opacity=\"0.5\""));
    }
    // Left: a two-storey tea house.
    TColor wall = hex("#f4e3c8"), pillar = hex("#e2574c"), roof = hex("#3e3a78"), trim = pal::gold;
    // The lower storey spans 10 to 250 across and 400 to 640 down; the upper one 30 to 220 and 230
    // to 380.
    s.add(rect(10, 400, 240, 240, vgrad(s, 400, 640, lighten(wall, 0.1), darken(wall, 0.1)), outlined(wall)));
    s.add(rect(30, 230, 190, 150, vgrad(s, 230, 380, lighten(wall, 0.1), darken(wall, 0.1)), outlined(wall)));
    // Three pillars on the lower storey, two on the upper.
    for (double px : {20.0, 120.0, 226.0})
        s.add(rect(px, 400, 14, 240, vgrad(s, 400, 640, lighten(pillar, 0.2), pillar), outlined(pillar, 2)));
    for (double px : {36.0, 200.0})
        s.add(rect(px, 230, 12, 150, vgrad(s, 230, 380, lighten(pillar, 0.2), pillar), outlined(pillar, 2)));
    // Lattice paper windows glowing warm.
    for (double wx : {44.0, 144.0}) {
        // Each lattice pane is 66 x 110, split by two uprights and four rails 22 px apart into 3 x
        // 5 squares.
        s.add(rect(wx, 440, 66, 110, vgrad(s, 440, 550, hex("#fff4cf"), kWarmLit), outlined(kWarmLit, 2)));
        std::string d;
        for (int i = 1; i < 3; ++i) d += "M" + num(wx + 22 * i) + " 440 V550 ";
        for (int j = 1; j < 5; ++j) d += "M" + num(wx) + " " + num(440 + 22 * j) + " H" + num(wx + 66) + " ";
        s.add(path(d, "none", "stroke=\"" + css(hex("#a5573a")) + "\" stroke-width=\"1.6\""));
    }
    s.add(rect(62, 260, 126, 80, vgrad(s, 260, 340, hex("#fff4cf"), kWarmLit), outlined(kWarmLit, 2)));
    // The upper window's bars: uprights at a third and two thirds of its 126 px width, one rail
    // halfway down its 80 px.
    s.add(path("M104 260 V340 M146 260 V340 M62 300 H188", "none", "stroke=\"#a5573a\" stroke-width=\"1.6\""));
    // Each roof's eave line sits at about the top of its storey.
    curvedRoof(s, 20, 240, 398, 50, roof, trim);
    curvedRoof(s, 40, 210, 232, 60, roof, trim);
    // Hanging cloth sign and lanterns under the eaves.
    s.add(rect(238, 420, 30, 130, vgrad(s, 420, 550, lighten(pal::coral, 0.1), darken(pal::coral, 0.1)), outlined(pal::coral, 2)));
    // Four rings down the cloth sign, 30 px apart.
    for (int i = 0; i < 4; ++i) s.add(circle(253, 440 + i * 30, 7, "none", "stroke=\"" + css(pal::cream) + "\" stroke-width=\"2\""));
    paperLantern(s, 30, 430, 16, hex("#ff6a55"));
    paperLantern(s, 230, 260, 14, hex("#ff6a55"));
    // A blossom branch behind the pagoda, reaching out toward the street.
    TRandom br(31);
    // Rooted 10 px past the right edge and growing left; added before the pagoda so the pagoda
    // covers it, with its own generator seeded 31.
    blossomBranch(s, br, {1034, 300}, -1, 190);
    // Right: a three-tier pagoda.
    TColor pw = hex("#f1dcc4"), proof = hex("#2f5f78");
    double px0 = 820, px1 = 1010;
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers are 150 px apart from the ground up, each 130 px tall and 22 px narrower each side
        // than the one below: the top tier spans 864 to 966 across and 210 to 340 down.
        double y0 = 640 - tier * 150, inset = tier * 22;
        s.add(rect(px0 + inset, y0 - 130, px1 - px0 - 2 * inset, 130, vgrad(s, y0 - 130, y0, lighten(pw, 0.1), darken(pw, 0.1)),
                   outlined(pw)));
        // Pillars every 44 px across the tier.
        for (double xx = px0 + inset + 10; xx < px1 - inset - 10; xx += 44)
            s.add(rect(xx, y0 - 130, 10, 130, vgrad(s, y0 - 130, y0, lighten(pillar, 0.2), pillar), outlined(pillar, 1.8)));
        // Each tier's windows use a generator seeded 40 + tier.
        TRandom wr(40 + tier);
        windows(s, wr, px0 + inset + 24, y0 - 110, px1 - px0 - 2 * inset - 48, 80, 2, 1, kWarmLit, kDarkPane, 0.8, true);
        // The eave line sits 2 px below the tier's top and the roof reaches 6 px past the tier on
        // each side.
        curvedRoof(s, px0 + inset - 6, px1 - inset + 6, y0 - 128, 46, proof, trim);
    }
    // The finial stands at x 915, the pagoda's centre between 820 and 1010, with three rings on
    // it.
    s.add(path("M915 130 V60", "none", "stroke=\"" + css(pal::gold) + "\" stroke-width=\"5\""));
    for (double y : {72.0, 86.0, 100.0}) s.add(ellipse(915, y, 9, 3.5, css(pal::gold), outlined(pal::gold, 1.2)));
    paperLantern(s, 812, 480, 15, hex("#ff6a55"));
    paperLantern(s, 812, 330, 13, pal::gold);
    // Strings of lanterns across the street.
    for (auto [a, b, sag] : std::vector<std::tuple<TPt, TPt, double>>{{{250, 250}, {836, 215}, 50}, {{260, 400}, {820, 372}, 40}}) {
        // Same sag construction as lightString; nine slots give eight lanterns hung 18 px below
        // the string, gold at i = 1, 4 and 7.
        TPt m = {(a.x + b.x) / 2, std::max(a.y, b.y) + sag};
        s.add(path("M" + num(a.x) + " " + num(a.y) + " Q" + num(m.x) + " " + num(m.y) + " " + num(b.x) + " " + num(b.y),
                   "none", "stroke=\"#2a2350\" stroke-width=\"1.6\""));
        int n = 9;
        for (int i = 1; i < n; ++i) {
            double t = double(i) / n;
            TPt p = a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + b * (t * t);
            paperLantern(s, p.x, p.y + 18, 10, i % 3 == 1 ? pal::gold : hex("#ff6a55"));
        }
    }
    // The second branch grows from just off the top-left corner; it is the last use of rnd, so it
    // depends on every earlier draw but changes none.
    blossomBranch(s, rnd, {-10, 60}, 1, 230);
    calmCentre(s, hex("#c07a98"), 0.25);
    return s.text();
}

// ---------------------------------------------------------------- museum

void column(TSvg& s, double x, double top, double bottom, double w, const TColor& marble) {
    // The shaft's horizontal gradient puts its highlight at 30% of the width. The pieces go base,
    // base moulding, shaft from top + 40 to bottom - 40, flutes, necking, scroll bar, scrolls and
    // a top slab 24 px wider each side, each painting over the last.
    std::string shaft = s.linear(x, 0, x + w, 0,
                                 {{0, darken(marble, 0.18)}, {0.3, lighten(marble, 0.35)}, {0.7, marble}, {1, darken(marble, 0.25)}});
    // Base and capital.
    s.add(rect(x - 16, bottom - 26, w + 32, 26, css(marble), outlined(marble) + " rx=\"3\""));
    s.add(rect(x - 8, bottom - 40, w + 16, 16, css(lighten(marble, 0.15)), outlined(marble) + " rx=\"3\""));
    s.add(rect(x, top + 40, w, bottom - top - 80, shaft, outlined(marble)));
    // Four flutes at fifths of the width, stopping 4 px short of each end of the shaft.
    for (int i = 1; i < 5; ++i) {
        double fx = x + w * i / 5.0;
        s.add(path("M" + num(fx) + " " + num(top + 44) + " V" + num(bottom - 44), "none",
                   "stroke=\"" + css(darken(marble, 0.25)) + "\" stroke-width=\"1.6\" opacity=\"0.55\""));
    }
    s.add(rect(x - 8, top + 24, w + 16, 16, css(lighten(marble, 0.15)), outlined(marble) + " rx=\"3\""));
    // Ionic scrolls.
    s.add(rect(x - 18, top + 8, w + 36, 18, css(lighten(marble, 0.2)), outlined(marble) + " rx=\"8\""));
    for (int side : {-1, 1}) {
        // A scroll 12 px outside each side of the shaft, 22 px below the top, with a 4 px eye.
        double cx = side < 0 ? x - 12 : x + w + 12;
        s.add(circle(cx, top + 22, 10, css(lighten(marble, 0.2)), outlined(marble, 2)));
        s.add(circle(cx, top + 22, 4, "none", "stroke=\"" + css(darken(marble, 0.3)) + "\" stroke-width=\"1.6\""));
    }
    s.add(rect(x - 24, top, w + 48, 10, css(marble), outlined(marble) + " rx=\"2\""));
}

// A frame 10 px beyond the canvas with a diagonal gradient, then a dark 3 px liner inside it.
void painting(TSvg& s, double x, double y, double w, double h, int kind) {
    TColor frame = pal::gold;
    s.add(rect(x - 10, y - 10, w + 20, h + 20, s.linear(x, y, x + w, y + h, {{0, lighten(frame, 0.3)}, {1, darken(frame, 0.25)}}),
               outlined(frame) + " rx=\"3\""));
    s.add(rect(x - 3, y - 3, w + 6, h + 6, css(darken(frame, 0.3))));
    // newId gives each painting its own clip id, so the museum's three paintings each clip to
    // their own canvas.
    std::string clip = s.newId("pc");
    s.def("<clipPath id=\"" + clip + "\"><rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
          "\" height=\"" + num(h) + "\"/></clipPath>");
    // Everything until the closing tag is clipped to the canvas; kind 0 draws a landscape, 1 a
    // portrait and any other value a still life.
    s.add("<g clip-path=\"url(#" + clip + ")\">");
    if (kind == 0) {
        // Landscape: sky, hills, a sun.
        s.add(rect(x, y, w, h, vgrad(s, y, y + h, pal::sky, lighten(pal::sky, 0.6))));
        s.add(circle(x + w * 0.72, y + h * 0.3, h * 0.14, css(pal::gold)));
        // The T command continues the hill curve smoothly from its first bend, ending 60% down at
        // the right edge.
        s.add(path("M" + num(x) + " " + num(y + h * 0.7) + " Q" + num(x + w * 0.3) + " " + num(y + h * 0.45) + " " +
                       num(x + w * 0.6) + " " + num(y + h * 0.68) + " T" + num(x + w) + " " + num(y + h * 0.6) + " V" +
                       num(y + h) + " H" + num(x) + " Z",
                   css(pal::mint)));
        s.add(path("M" + num(x) + " " + num(y + h * 0.85) + " Q" + num(x + w * 0.5) + " " + num(y + h * 0.7) + " " +
                       num(x + w) + " " + num(y + h * 0.88) + " V" + num(y + h) + " H" + num(x) + " Z",
                   css(darken(pal::mint, 0.2))));
    } else if (kind == 1) {
        // Portrait: a lady with a pearl.
        s.add(rect(x, y, w, h, vgrad(s, y, y + h, hex("#3e3a5e"), hex("#2a2350"))));
        double cx = x + w / 2;
        s.add(path("M" + num(x + w * 0.15) + " " + num(y + h) + " Q" + num(cx) + " " + num(y + h * 0.55) + " " +
                       num(x + w * 0.85) + " " + num(y + h) + " Z",
                   css(pal::coral)));
        s.add(ellipse(cx, y + h * 0.45, w * 0.2, h * 0.18, css(hex("#f6d4b8"))));
        s.add(path("M" + num(cx - w * 0.24) + " " + num(y + h * 0.45) + " Q" + num(cx) + " " + num(y + h * 0.1) + " " +
                       num(cx + w * 0.24) + " " + num(y + h * 0.45) + " Q" + num(cx) + " " + num(y + h * 0.3) + " " +
                       num(cx - w * 0.24) + " " + num(y + h * 0.45) + " Z",
                   css(pal::sky)));
        s.add(circle(cx + w * 0.16, y + h * 0.55, 3, css(pal::white)));
    } else {
        // Still life: a bowl of fruit.
        s.add(rect(x, y, w, h, vgrad(s, y, y + h, hex("#6b4f7a"), hex("#4a3a60"))));
        s.add(circle(x + w * 0.4, y + h * 0.55, h * 0.15, css(pal::coral)));
        s.add(circle(x + w * 0.6, y + h * 0.55, h * 0.13, css(pal::gold)));
        s.add(circle(x + w * 0.5, y + h * 0.45, h * 0.12, css(pal::mint)));
        s.add(path("M" + num(x + w * 0.2) + " " + num(y + h * 0.62) + " Q" + num(x + w * 0.5) + " " + num(y + h * 0.92) +
                       " " + num(x + w * 0.8) + " " + num(y + h * 0.62) + " Z",
                   css(pal::cream)));
    }
    // Closes the clipped group; the picture light added after it is not clipped.
    s.add("</g>");
    // A picture light above.
    glowSpot(s, x + w / 2, y + 10, w * 0.7, pal::cream, 0.25);
}

// A long-necked dinosaur skeleton walking left, on a low plinth.
void skeleton(TSvg& s, double x, double groundY, double k) {
    TColor bone = hex("#f4e8cc");
    std::string ol = "stroke=\"" + css(hex("#8a7458")) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"";
    // P maps a point in the skeleton's own units, right and up from its plinth (negative y is up),
    // to canvas coordinates scaled by k.
    auto P = [&](double px, double py) { return num(x + px * k) + " " + num(groundY + py * k); };
    // Plinth.
    s.add(rect(x - 10 * k, groundY, 300 * k, 26 * k, css(hex("#5b3f8c")), outlined(pal::violet) + " rx=\"4\""));
    s.add(rect(x - 4 * k, groundY - 6 * k, 288 * k, 8 * k, css(hex("#7a5cb0")), outlined(pal::violet, 1.5)));
    // Stand posts.
    for (double px : {110.0, 200.0})
        s.add(path("M" + P(px, -6) + " L" + P(px, -150), "none", "stroke=\"#3b3161\" stroke-width=\"3\""));
    // Legs.
    std::string legs = "M" + P(95, -150) + " L" + P(80, -80) + " L" + P(92, -8) + " M" + P(125, -150) + " L" + P(130, -80) +
                       " L" + P(118, -8) + " M" + P(195, -150) + " L" + P(182, -80) + " L" + P(196, -8) + " M" +
                       P(222, -150) + " L" + P(232, -80) + " L" + P(222, -8);
    // The legs are drawn twice, thick brown then thin bone over it, which leaves a brown outline;
    // the ribs use the same trick.
    s.add(path(legs, "none", "stroke=\"" + css(hex("#8a7458")) + "\" stroke-width=\"" + num(11 * k) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\""));
    s.add(path(legs, "none", "stroke=\"" + css(bone) + "\" stroke-width=\"" + num(7 * k) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\""));
    // Ribs hanging from the spine.
    for (int i = 0; i < 8; ++i) {
        double px = 100 + i * 15;
        // Rib length peaks mid-body: 42 for i = 3 and 4, down to 24 at either end.
        double h = 45 - std::fabs(i - 3.5) * 6;
        s.add(path("M" + P(px, -158) + " Q" + P(px + 12, -158 + h * 0.6) + " " + P(px + 4, -158 + h), "none",
                   "stroke=\"" + css(hex("#8a7458")) + "\" stroke-width=\"" + num(6 * k) + "\" stroke-linecap=\"round\""));
        s.add(path("M" + P(px, -158) + " Q" + P(px + 12, -158 + h * 0.6) + " " + P(px + 4, -158 + h), "none",
                   "stroke=\"" + css(bone) + "\" stroke-width=\"" + num(3 * k) + "\" stroke-linecap=\"round\""));
    }
    // Spine: neck up to the left, tail down to the right, as a string of vertebrae.
    std::vector<TPt> spine;
    // 41 points along a cubic Bezier from the head, high on the left at (10, -330), over the back
    // to the tail tip at (300, -60).
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0;
        // Bezier from the head (left, high) through the back to the tail tip (right, low).
        TPt p0 = {10, -330}, p1 = {60, -160}, p2 = {240, -170}, p3 = {300, -60};
        double u = 1 - t;
        TPt p = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
        spine.push_back(p);
    }
    // Vertebrae start at the fifth point; the skull is drawn around the third. Their radius, times
    // k, grows from about 7.4 to 11 at the middle and falls to about 3.9 at the last, since t
    // divides by the count, 41, and never reaches 1.
    for (size_t i = 4; i < spine.size(); ++i) {
        double t = double(i) / spine.size();
        double r = (t < 0.5 ? 6.5 + 9 * t : 11 - 15 * (t - 0.5)) * k;
        s.add(ellipse(x + spine[i].x * k, groundY + spine[i].y * k, r * 1.1, r, css(bone), ol));
    }
    // Skull.
    TPt h = spine[2];
    // The skull is shaped around spine[2] with its snout to the left; an eye and a zigzag of teeth
    // follow.
    s.add(path("M" + P(h.x - 26, h.y - 4) + " Q" + P(h.x - 20, h.y - 22) + " " + P(h.x, h.y - 18) + " Q" + P(h.x + 14, h.y - 14) + " " +
                   P(h.x + 12, h.y + 2) + " L" + P(h.x - 22, h.y + 8) + " Z",
               css(bone), ol));
    s.add(circle(x + (h.x - 4) * k, groundY + (h.y - 9) * k, 4 * k, css(hex("#5b4a3a"))));
    s.add(path("M" + P(h.x - 20, h.y + 3) + " L" + P(h.x - 18, h.y + 7) + " L" + P(h.x - 15, h.y + 3) + " L" + P(h.x - 12, h.y + 6) +
                   " L" + P(h.x - 9, h.y + 2),
               "none", "stroke=\"#8a7458\" stroke-width=\"1.2\""));
}

// A big fossil skull with open jaws on a pedestal.
void skullOnPedestal(TSvg& s, double x, double groundY) {
    TColor ped = hex("#e9dcc8");
    s.add(rect(x - 40, groundY - 150, 80, 150, vgrad(s, groundY - 150, groundY, lighten(ped, 0.2), darken(ped, 0.1)), outlined(ped)));
    s.add(rect(x - 48, groundY - 162, 96, 14, css(lighten(ped, 0.1)), outlined(ped) + " rx=\"3\""));
    TColor bone = hex("#f4e8cc");
    std::string ol = "stroke=\"#8a7458\" stroke-width=\"2.5\" stroke-linejoin=\"round\"";
    // P measures from the top of the pedestal's cap, 162 px above the ground.
    auto P = [&](double px, double py) { return num(x + px) + " " + num(groundY - 162 + py); };
    // Lower jaw, then the skull with its eye and nose openings, then teeth.
    s.add(path("M" + P(-44, -40) + " L" + P(30, -14) + " Q" + P(36, -8) + " " + P(28, -4) + " L" + P(-40, -6) + " Q" + P(-52, -18) +
                   " " + P(-44, -40) + " Z",
               css(darken(bone, 0.06)), ol));
    // The skull goes over the jaw, lit by a radial gradient from up and left, followed by three
    // dark openings.
    s.add(path("M" + P(-50, -44) + " Q" + P(-56, -86) + " " + P(-20, -96) + " Q" + P(20, -100) + " " + P(50, -70) + " Q" + P(58, -58) +
                   " " + P(50, -50) + " L" + P(-20, -38) + " Q" + P(-44, -34) + " " + P(-50, -44) + " Z",
               s.radial(x - 20, groundY - 250, 80, {{0, lighten(bone, 0.4)}, {1, darken(bone, 0.12)}}), ol));
    s.add(path("M" + P(-30, -64) + " Q" + P(-28, -82) + " " + P(-12, -80) + " Q" + P(-4, -66) + " " + P(-18, -60) + " Q" + P(-28, -58) +
                   " " + P(-30, -64) + " Z",
               css(hex("#5b4a3a")), ""));
    s.add(path("M" + P(8, -70) + " Q" + P(14, -80) + " " + P(24, -74) + " Q" + P(20, -64) + " " + P(8, -70) + " Z", css(hex("#5b4a3a")), ""));
    s.add(path("M" + P(38, -70) + " Q" + P(44, -74) + " " + P(46, -66) + " Z", css(hex("#5b4a3a")), ""));
    std::string teeth;
    for (int i = 0; i < 7; ++i) {
        // Seven upper teeth 11 px apart along a line rising 1.6 px per tooth, and seven lower ones
        // rising 3.4 px per tooth, all in one path.
        double tx = -30 + i * 11;
        double ty = -39 - i * 1.6;
        teeth += "M" + P(tx, ty) + " L" + P(tx + 3, ty + 9) + " L" + P(tx + 6, ty - 1) + " Z ";
        double by = -12 - i * 3.4;
        teeth += "M" + P(tx - 4, by + 6) + " L" + P(tx - 1, by - 3) + " L" + P(tx + 2, by + 6) + " Z ";
    }
    s.add(path(teeth, css(pal::white), "stroke=\"#8a7458\" stroke-width=\"1.2\" stroke-linejoin=\"round\""));
    // A highlight rotated -10 degrees about its own centre, which lies at groundY - 246.
    s.add(ellipse(x - 20, groundY - 162 - 84, 14, 5, "#ffffff", "opacity=\"0.5\" transform=\"rotate(-10 " + num(x - 20) + " " +
                                                                   num(groundY - 246) + ")\""));
}

// The rope is drawn twice, a dark 8 px stroke under a 5 px one, for an outline. With both ends 70
// px above the ground and the control point at 30 px, the quadratic's lowest point is halfway, 50
// px above the ground.
void ropeBarrier(TSvg& s, double x0, double x1, double groundY) {
    TColor post = pal::gold, rope = hex("#c2364f");
    s.add(path("M" + num(x0) + " " + num(groundY - 70) + " Q" + num((x0 + x1) / 2) + " " + num(groundY - 30) + " " + num(x1) +
                   " " + num(groundY - 70),
               "none", "stroke=\"" + css(darken(rope, 0.4)) + "\" stroke-width=\"8\" stroke-linecap=\"round\""));
    s.add(path("M" + num(x0) + " " + num(groundY - 70) + " Q" + num((x0 + x1) / 2) + " " + num(groundY - 30) + " " + num(x1) +
                   " " + num(groundY - 70),
               "none", "stroke=\"" + css(rope) + "\" stroke-width=\"5\" stroke-linecap=\"round\""));
    // A post at each end with a ball on top and a round foot.
    for (double px : {x0, x1}) {
        s.add(rect(px - 4, groundY - 76, 8, 76, vgrad(s, groundY - 76, groundY, lighten(post, 0.3), darken(post, 0.2)), outlined(post, 1.8)));
        s.add(circle(px, groundY - 80, 7, css(post), outlined(post, 1.8)));
        s.add(ellipse(px, groundY, 16, 5, css(darken(post, 0.1)), outlined(post, 1.8)));
    }
}

std::string museum() {
    // No generator here: every shape in the museum has fixed coordinates.
    TSvg s(1024, 768);
    // Back wall, wainscot and ceiling.
    TColor wall = hex("#ecdcc8"), wains = hex("#8a6aa8"), ceil = hex("#4a3a78");
    s.add(rect(0, 0, 1024, 600, vgrad(s, 0, 600, hex("#e2cfd8"), wall)));
    // A tall arched window in the far wall, soft.
    s.add(path("M440 560 V250 A90 90 0 0 1 620 250 V560 Z", s.linear(0, 160, 0, 560, {{0, hex("#bfd9f2")}, {1, hex("#e9e2f2")}}),
               "opacity=\"0.55\""));
    // The arched window's bars: an upright on its axis at 530 from the arch top down, and a
    // transom at 330.
    s.add(path("M530 160 V560 M440 330 H620", "none", "stroke=\"#b8a6c6\" stroke-width=\"5\" opacity=\"0.5\""));
    s.add(rect(0, 0, 1024, 70, vgrad(s, 0, 70, darken(ceil, 0.2), ceil)));
    // Ceiling coffers 52 px wide every 64 px.
    for (double x = 0; x < 1024; x += 64) s.add(rect(x + 6, 12, 52, 44, css(lighten(ceil, 0.08)), "rx=\"4\""));
    s.add(rect(0, 70, 1024, 14, css(pal::gold), outlined(pal::gold, 1.5)));
    s.add(rect(0, 470, 1024, 130, vgrad(s, 470, 600, wains, darken(wains, 0.15))));
    s.add(rect(0, 462, 1024, 12, css(pal::gold), outlined(pal::gold, 1.5)));
    // Wainscot panels 90 px square every 120 px.
    for (double x = 30; x < 1024; x += 120) s.add(rect(x, 490, 90, 90, "none", "stroke=\"" + css(darken(wains, 0.25)) + "\" stroke-width=\"2\" rx=\"4\""));
    // Floor: marble checks in perspective.
    TColor f1 = hex("#efe2d0"), f2 = hex("#b9a6c9");
    s.add(rect(0, 600, 1024, 168, css(f1)));
    // The floor's lines converge on a point at (534, 300), above the floor and a little right of
    // centre.
    double horizonX = 534, horizonY = 300;
    std::vector<double> ys;
    // Seven row lines from 600 to 768, spaced by t to the power 1.35 so rows deepen toward the
    // viewer: the first row is about 15 px deep, the last about 37. The 1.0001 bound keeps t = 1
    // even if the sum of sixths rounds a little high.
    for (double t = 0; t <= 1.0001; t += 1.0 / 6) ys.push_back(600 + 168 * std::pow(t, 1.35));
    for (size_t r = 0; r + 1 < ys.size(); ++r) {
        for (int c = -14; c < 14; ++c) {
            // Only cells with c + r odd get the darker tile; % keeps the sign in C++, so -1 % 2 is
            // -1 and negative columns still alternate.
            if ((c + static_cast<int>(r)) % 2 == 0) continue;
            // X slides a bottom-edge x toward the vanishing point in proportion to height below
            // 300: at y 768 it is unchanged, and at y 600 its distance from 534 shrinks to 64%.
            auto X = [&](double xb, double y) { return horizonX + (xb - horizonX) * (y - horizonY) / (768 - horizonY); };
            // Cells are 90 px wide at the bottom edge; the 28 columns reach from -726 to 1794
            // there, so even the narrowed back row still spans about -274 to 1341 and covers the
            // width.
            double xa = horizonX + c * 90, xb = xa + 90;
            s.add(polygon({{X(xa, ys[r]), ys[r]}, {X(xb, ys[r]), ys[r]}, {X(xb, ys[r + 1]), ys[r + 1]}, {X(xa, ys[r + 1]), ys[r + 1]}},
                          css(f2), "opacity=\"0.7\""));
        }
    }
    // A dark strip over the join of wall and floor.
    s.add(rect(0, 596, 1024, 8, css(darken(wains, 0.3))));
    // Paintings between the columns.
    painting(s, 130, 150, 130, 96, 0);
    // Paintings before the columns, so the columns paint over any overlap.
    painting(s, 150, 300, 90, 120, 1);
    painting(s, 800, 160, 100, 130, 2);
    // Columns at both edges.
    column(s, 20, 84, 610, 70, hex("#f3ead9"));
    column(s, 940, 84, 610, 70, hex("#f3ead9"));
    // Exhibits.
    skeleton(s, 8, 650, 1.0);
    skullOnPedestal(s, 870, 660);
    ropeBarrier(s, 770, 990, 700);
    calmCentre(s, hex("#e6d6d4"), 0.3);
    return s.text();
}

// ---------------------------------------------------------------- city at night

// A neon tube: a blurred coloured glow under a bright thin core.
void neon(TSvg& s, const std::string& d, const TColor& c, double width, const std::string& blurId) {
    // Three strokes of the same path: a glow three times as wide, blurred through blurId at 70%
    // opacity, the tube in a lighter shade, and a white core 0.35 as wide.
    s.add(path(d, "none", "stroke=\"" + css(c) + "\" stroke-width=\"" + num(width * 3) +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.7\" filter=\"" + blurId + "\""));
    s.add(path(d, "none", "stroke=\"" + css(lighten(c, 0.25)) + "\" stroke-width=\"" + num(width) +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\""));
    s.add(path(d, "none", "stroke=\"#ffffff\" stroke-width=\"" + num(width * 0.35) +
                              "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.8\""));
}

void tower(TSvg& s, TRandom& rnd, double x, double top, double w, double groundY, const TColor& c, int cols,
           double litShare, const TColor& lit) {
    s.add(rect(x, top, w, groundY - top, s.linear(x, 0, x + w, 0, {{0, lighten(c, 0.12)}, {0.6, c}, {1, darken(c, 0.25)}}),
               outlined(c)));
    // Floors are 34 px apart, as many as fit after 30 px of margin: a tower from 150 to 640 gets
    // 13, in a 442 px block starting 16 px below its top.
    int rows = static_cast<int>((groundY - top - 30) / 34);
    // Unlit panes are the wall colour darkened.
    windows(s, rnd, x + 8, top + 16, w - 16, rows * 34, cols, rows, lit, darken(c, 0.3), litShare);
}

void car(TSvg& s, double x, double groundY, const TColor& c, bool facingRight) {
    // d only places the lamps: the headlight 62 px to the front with its glow 30 px further on,
    // the coral tail light 62 px to the back. The body and windows are drawn the same way either
    // way.
    double d = facingRight ? 1 : -1;
    s.add(ellipse(x, groundY + 2, 70, 8, "#000000", "opacity=\"0.25\""));
    s.add(path("M" + num(x - 64) + " " + num(groundY - 12) + " Q" + num(x - 64) + " " + num(groundY - 36) + " " + num(x - 40) +
                   " " + num(groundY - 38) + " L" + num(x - 24) + " " + num(groundY - 62) + " H" + num(x + 26) + " L" + num(x + 44) +
                   " " + num(groundY - 38) + " Q" + num(x + 66) + " " + num(groundY - 36) + " " + num(x + 66) + " " +
                   num(groundY - 12) + " Z",
               vgrad(s, groundY - 62, groundY, lighten(c, 0.2), darken(c, 0.1)), outlined(c)));
    s.add(path("M" + num(x - 18) + " " + num(groundY - 56) + " H" + num(x - 2) + " V" + num(groundY - 40) + " H" + num(x - 32) +
                   " Z M" + num(x + 4) + " " + num(groundY - 56) + " H" + num(x + 22) + " L" + num(x + 34) + " " +
                   num(groundY - 40) + " H" + num(x + 4) + " Z",
               css(hex("#9fd0f0")), outlined(hex("#9fd0f0"), 1.5)));
    // Wheels at x - 38 and x + 40, each with a hub.
    for (double wx : {x - 38, x + 40}) {
        s.add(circle(wx, groundY - 10, 13, css(hex("#2a2350")), outlined(hex("#2a2350"), 2)));
        s.add(circle(wx, groundY - 10, 5, css(hex("#b9b4d0"))));
    }
    double hx = x + d * 62;
    glowSpot(s, hx + d * 30, groundY - 22, 50, kWarmLit, 0.5);
    s.add(ellipse(hx, groundY - 24, 5, 4, css(lighten(kWarmLit, 0.5))));
    s.add(ellipse(x - d * 62, groundY - 24, 4, 3.5, css(pal::coral)));
}

std::string city() {
    TSvg s(1024, 768);
    // Seed 505 is given to the stars and the near towers' windows; the far skyline uses its own
    // generator seeded 9.
    TRandom rnd(505);
    // One blur, made before anything is drawn, shared by every neon call.
    std::string soft = s.blur(4);
    sky(s, 640, {{0, hex("#17122f")}, {0.35, pal::indigo}, {0.75, pal::violet}, {1, hex("#a25f9a")}});
    stars(s, rnd, 90, 0, 40, 1024, 330, 1.7);
    // Moon.
    glowSpot(s, 190, 110, 110, pal::cream, 0.3);
    s.add(circle(190, 110, 34, s.radial(180, 100, 44, {{0, hex("#fffbea")}, {1, hex("#f3e2b8")}})));
    // Far skyline, hazy, with a few lights.
    TColor far = hex("#654a93");
    double x = 0;
    TRandom fr(9);
    while (x < 1024) {
        // Each far block is 40 to 90 px wide and drawn 1 px wider, overlapping its neighbour so no
        // seam shows.
        double w = fr.uniform(40, 90), top = fr.uniform(360, 470);
        s.add(rect(x, top, w + 1, 640 - top, css(far)));
        // Six faint lit windows per block, two draws each.
        for (int i = 0; i < 6; ++i)
            s.add(rect(x + fr.uniform(5, w - 8), fr.uniform(top + 10, 600), 4, 5, css(kWarmLit), "opacity=\"0.45\""));
        // One more draw per block decides, one time in four, on an antenna, so every block takes
        // 15 draws.
        if (fr.uniform(0, 1) < 0.25) s.add(rect(x + w / 2 - 2, top - 30, 4, 30, css(far)));
        x += w;
    }
    // A bridge far away, its lamps dotting the haze.
    s.add(path("M300 560 Q530 470 760 560", "none", "stroke=\"#7a5a9e\" stroke-width=\"5\" opacity=\"0.8\""));
    s.add(path("M280 560 H780", "none", "stroke=\"#7a5a9e\" stroke-width=\"7\" opacity=\"0.8\""));
    for (int i = 0; i <= 12; ++i) {
        // Thirteen hangers evenly from 300 to 760. The arch's control x, 530, is the midpoint of
        // its ends, so its x grows linearly in t and each hanger meets the arch at the y computed
        // here, which peaks at 515 mid-span.
        double bx = 300 + 460 * i / 12.0;
        double t = i / 12.0;
        double by = 560 * (1 - t) * (1 - t) + 470 * 2 * t * (1 - t) + 560 * t * t;
        s.add(path("M" + num(bx) + " " + num(by) + " V560", "none", "stroke=\"#7a5a9e\" stroke-width=\"1.5\" opacity=\"0.7\""));
        // Lamps along the deck, 4 px above it.
        s.add(circle(bx, 556, 2.5, css(kWarmLit), "opacity=\"0.8\""));
    }
    // Street.
    TColor road = hex("#2f2752");
    s.add(rect(0, 630, 1024, 138, vgrad(s, 630, 768, hex("#3a3063"), road)));
    s.add(rect(0, 630, 1024, 12, css(hex("#6a5a92"))));
    // Lane dashes 60 px long every 110 px.
    for (double dx = 20; dx < 1024; dx += 110) s.add(rect(dx, 705, 60, 6, css(pal::cream), "opacity=\"0.5\" rx=\"3\""));
    // Left towers with neon.
    tower(s, rnd, -10, 150, 130, 640, hex("#4a3a80"), 3, 0.55, kWarmLit);
    // The three left towers overlap left to right, each later one in front.
    tower(s, rnd, 110, 260, 110, 640, hex("#5b4696"), 3, 0.5, hex("#9fd8ff"));
    tower(s, rnd, 205, 380, 90, 640, hex("#3e336e"), 2, 0.6, kWarmLit);
    // An antenna with a red light at the first tower's roof centre.
    s.add(path("M55 150 V90", "none", "stroke=\"#3b3161\" stroke-width=\"4\""));
    glowSpot(s, 55, 88, 16, hex("#ff4a4a"), 0.9);
    s.add(circle(55, 88, 3.5, "#ff6a6a"));
    // A neon outline of two lobes meeting at (165, 326) and closing to a point at (165, 366), on
    // the second tower's face.
    neon(s, "M140 330 C 140 312, 164 308, 165 326 C 166 308, 190 312, 190 330 C 190 348, 165 362, 165 366 C 165 362, 140 348, 140 330 Z",
         hex("#ff5fb4"), 3, soft);
    // A dark sign board with four mint bars and a star above it.
    s.add(rect(228, 420, 44, 150, css(hex("#2a2350")), outlined(hex("#2a2350"), 2) + " rx=\"6\""));
    neon(s, "M240 436 H260 M240 470 H260 M240 504 H260 M240 538 H260", pal::mint, 3, soft);
    neon(s, roundedPolygon(starPoints({250, 400}, 5, 16, 7), 1), pal::gold, 2.5, soft);
    // Right towers with neon.
    tower(s, rnd, 790, 300, 100, 640, hex("#4e3d88"), 3, 0.5, kWarmLit);
    tower(s, rnd, 880, 130, 160, 640, hex("#3d3170"), 4, 0.55, hex("#9fd8ff"));
    // The tall tower's antenna is centred on its 160 px width and crossed by a short bar.
    s.add(path("M960 130 V70 M945 100 H975", "none", "stroke=\"#3b3161\" stroke-width=\"4\""));
    glowSpot(s, 960, 68, 16, hex("#ff4a4a"), 0.9);
    s.add(circle(960, 68, 3.5, "#ff6a6a"));
    // A billboard with a neon coffee cup.
    s.add(rect(800, 200, 120, 80, css(hex("#2a2350")), outlined(hex("#2a2350"), 2) + " rx=\"8\""));
    // A cup 34 px wide with a rounded bottom and a handle reaching x 880; the coral strokes above
    // it are two curls, the violet ones run near the board's sides.
    neon(s, "M832 228 H866 V252 Q866 264 849 264 Q832 264 832 252 Z M866 234 Q880 234 880 244 Q880 252 866 252", pal::sky, 3, soft);
    neon(s, "M842 220 Q838 212 844 206 M854 220 Q850 212 856 206", pal::coral, 2, soft);
    neon(s, "M808 210 V270 M912 210 V270", hex("#b48cf0"), 2, soft);
    // Street lamps and cars.
    lampPost(s, 280, 645, 130);
    lampPost(s, 790, 645, 130);
    // The cars face inward, toward the middle of the street.
    car(s, 110, 700, pal::coral, true);
    car(s, 920, 720, pal::sky, false);
    calmCentre(s, hex("#4a3a78"), 0.25);
    return s.text();
}

}  // namespace

// Returns the five scenes paired with their output paths, back1 to back5. Each scene function
// creates every generator it uses itself, with a fixed seed, so no generator is shared between
// scenes.
std::vector<TArtFile> backgroundArt() {
    return {
        {"gfx/backgrounds/back1.jpg.svg", oldTown()},
        {"gfx/backgrounds/back2.jpg.svg", castle()},
        {"gfx/backgrounds/back3.jpg.svg", asianQuarter()},
        {"gfx/backgrounds/back4.jpg.svg", museum()},
        {"gfx/backgrounds/back5.jpg.svg", city()},
    };
}

}  // namespace boardart
