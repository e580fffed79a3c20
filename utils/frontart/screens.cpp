// Full-screen pictures of the front screens: the credits' background, the
// more-games stage with its labels and buttons, and the studio's partner card.
#include <cmath>

#include "frontart.h"

namespace frontart {

namespace {

const TColor kNight = hex("#1d1838");
const TColor kDusk = hex("#e98a8f");

// Rolling hills with round trees along the bottom of a scene, darkest in front.
void hills(TSvg& s, TRandom& rnd, double baseY, const TColor& far, const TColor& near) {
    // Three ridges are drawn back to front, each 34 px lower than the last, so the later, nearer
    // ones cover the earlier; with baseY 610 the crests sit around y 610, 644 and 678.
    for (int layer = 0; layer < 3; ++layer) {
        // t runs 0, 0.5, 1 over the layers: it blends the colour from far to near and grows the
        // front layer's trees up to 1.5 times.
        const double t = layer / 2.0, y = baseY + layer * 34;
        const TColor c = mix(far, near, t);
        // The outline starts at the bottom-left corner, which assumes a scene 768 px tall like
        // every caller here.
        std::string d = "M0 768 L0 " + num(y);
        // x takes 0, 160 … 1120: eight arcs ending at x 1280, so the ridge always runs past the
        // right edge before the path is closed.
        for (double x = 0; x < 1024 + 160; x += 160) {
            // Each crest rises 18 to 46 px above the layer's line, and each arc's end wanders up
            // to 6 px up or down, so the ridge never runs flat.
            double h = rnd.uniform(18, 46);
            d += " Q" + num(x + 80) + " " + num(y - h) + " " + num(x + 160) + " " + num(y + rnd.uniform(-6, 6));
        }
        // Closing through the bottom-right corner fills everything under the ridge.
        d += " L1024 768 Z";
        s.add(path(d, css(c)));
        // Seven trees per layer at random x, so some may stand half off either side.
        for (int i = 0; i < 7; ++i) {
            double x = rnd.uniform(0, 1024), r = rnd.uniform(10, 22) * (1 + t * 0.5), ty = y + rnd.uniform(-8, 6);
            // The trunk starts a little above the ridge point ty and runs down 1.4 r, so the crown
            // drawn next covers its top.
            s.add(rect(x - 2, ty - r * 0.2, 4, r * 1.4, css(darken(c, 0.25))));
            // The crown leans 0.15 toward violet on the back layer and only 0.05 on the front one.
            s.add(circle(x, ty - r, r, css(mix(c, pal::violet, 0.15 - 0.1 * t))));
            // A smaller, lighter circle up and to the left of the crown's centre gives it a lit
            // side.
            s.add(circle(x - r * 0.35, ty - r * 1.25, r * 0.45, css(lighten(c, 0.08)), "opacity=\"0.8\""));
        }
    }
}

// A paper lantern hanging on a cord from the top edge, glowing warm.
void lantern(TSvg& s, double x, double topY, double cord, double size, const TColor& c) {
    // y is the middle of the lantern's body, cord px below the point it hangs from.
    const double y = topY + cord;
    // The cord stops at 0.6 size above the middle, where the cap begins, so it never crosses the
    // body.
    s.add(path("M" + num(x) + " " + num(topY) + " V" + num(y - size * 0.6), "none",
               "stroke=\"#2a2350\" stroke-width=\"1.6\" opacity=\"0.8\""));
    // The glow goes down first so the body and its bands cover its bright middle.
    glowSpot(s, x, y, size * 2.4, lighten(c, 0.3), 0.5);
    s.add(roundRect(x - size * 0.35, y - size * 0.72, size * 0.7, size * 0.18, 2, css(pal::indigo)));
    s.add(ellipse(x, y, size * 0.62, size * 0.58, litFill(s, c, x - size * 0.25, y - size * 0.25, size, 0.6),
                  outlined(c, 1.8)));
    // Three ribs at −0.3, 0 and 0.3 of the size; each bows outward by 1.6 times its offset at
    // mid-height, the middle one staying straight.
    for (double k : {-0.3, 0.0, 0.3})
        s.add(path("M" + num(x + k * size) + " " + num(y - size * 0.55) + " Q" + num(x + k * size * 1.6) + " " + num(y) +
                       " " + num(x + k * size) + " " + num(y + size * 0.55),
                   "none", "stroke=\"" + css(darken(c, 0.3)) + "\" stroke-width=\"1.2\" opacity=\"0.6\""));
    s.add(roundRect(x - size * 0.3, y + size * 0.52, size * 0.6, size * 0.16, 2, css(pal::indigo)));
    // The tassel hangs from just under the bottom band, 0.35 size long.
    s.add(path("M" + num(x) + " " + num(y + size * 0.68) + " v" + num(size * 0.35), "none",
               "stroke=\"" + css(pal::gold) + "\" stroke-width=\"2\" stroke-linecap=\"round\""));
}

// ---- credits ---------------------------------------------------------------------

// A tall sheet of warm paper down the middle (black text scrolls over it),
// night sky with lanterns, moon and hills at both sides.
TArtFile creditsBack() {
    TSvg s(1024, 768);
    TRandom rnd(8303);
    // kNight and kDusk are shared with the more-games sky, and kDusk also ends the partner card's
    // sky.
    sky(s, 768, {{0, kNight}, {0.55, pal::violet}, {1, kDusk}});
    // The same generator feeds the stars, the hills and the paper's grain below, so each of these
    // calls draws from what the ones before it left.
    stars(s, rnd, 90, 0, 0, 1024, 520, 2.2);
    moon(s, 118, 112, 42);
    hills(s, rnd, 610, mix(pal::violet, kNight, 0.3), hex("#2b2150"));
    // All three lanterns hang from the top edge; their cord lengths 120, 190 and 290 stagger them
    // down the sides the paper leaves free.
    lantern(s, 900, 0, 120, 34, pal::coral);
    lantern(s, 955, 0, 190, 26, pal::gold);
    lantern(s, 52, 0, 290, 24, pal::mint);
    // The paper: soft shadow, warm gradient, gold rules along its edges.
    const double px = 196, pw = 632;
    // The shadow runs 20 px past the top and the bottom (808 = 768 + 40) so its blur does not fade
    // out inside the picture.
    s.add(rect(px - 6, -20, pw + 12, 808, "#140f2a", "opacity=\"0.45\" filter=\"" + s.blur(8) + "\""));
    // Across its width the paper is darker in the outer 12 % on each side and even in between.
    s.add(rect(px, 0, pw, 768, s.linear(px, 0, px + pw, 0, {{0, hex("#f3e3c3")}, {0.12, hex("#fff8ea")},
                                                             {0.88, hex("#fff8ea")}, {1, hex("#f3e3c3")}})));
    // A second, vertical wash over the same sheet: clear at the top, a little white at mid-height,
    // a faint gold tint at the foot.
    s.add(rect(px, 0, pw, 768, s.linear(0, 0, 0, 768, {{0, hex("#fff4dc"), 0}, {0.5, hex("#ffffff"), 0.25},
                                                        {1, hex("#f6c453"), 0.12}})));
    // A gold rule 14 px inside each edge of the paper, with a thin darker line on either side of
    // it.
    for (double x : {px + 14, px + pw - 14}) {
        s.add(rect(x - 1.5, 0, 3, 768, css(pal::gold)));
        s.add(rect(x - 6, 0, 1.2, 768, css(darken(pal::gold, 0.2)), "opacity=\"0.6\""));
        s.add(rect(x + 4.8, 0, 1.2, 768, css(darken(pal::gold, 0.2)), "opacity=\"0.6\""));
    }
    // Faint dots of the paper's grain.
    for (int i = 0; i < 260; ++i)
        s.add(circle(rnd.uniform(px + 24, px + pw - 24), rnd.uniform(0, 768), rnd.uniform(0.6, 1.6), "#c9a46a",
                     "opacity=\"" + num(rnd.uniform(0.06, 0.16)) + "\""));
    // Small gold stars along the rules.
    for (double y = 40; y < 768; y += 96) {
        // The right-hand stars sit 48 px lower than the left ones (left at 40, 136 …, right at 88,
        // 184 …), so the two rows alternate.
        star(s, px + 14, y, 7, pal::gold, 1.2);
        star(s, px + pw - 14, y + 48, 7, pal::gold, 1.2);
    }
    // The .jpg.svg name is kept for the other full-screen backgrounds too (more games, partner
    // cards, awards).
    return {"gfx/gui/credits/back.jpg.svg", s.text()};
}

// ---- more games ---------------------------------------------------------------

// A little theatre at dusk: curtains at the sides, a stage floor whose planks
// run toward the back on the right (where the row of games recedes), and a
// spotlight on the front place at the left.
TArtFile moreBack() {
    TSvg s(1024, 768);
    TRandom rnd(8404);
    // Four stops here, against the credits' three, so the sky ends warm just above the town.
    sky(s, 768, {{0, kNight}, {0.45, pal::violet}, {0.72, kDusk}, {1, hex("#f7c98f")}});
    stars(s, rnd, 70, 0, 0, 1024, 360, 2.0);
    // Far town silhouette on the horizon.
    const double hz = 470;
    // Buildings are laid side by side with gaps of 4 to 20 px until x passes 1024; the last one
    // may run past the right edge.
    for (double x = 0; x < 1024;) {
        // The wall is h + 4 tall, so its foot sinks 4 px under the horizon line and no gap shows
        // above the floor.
        double w = rnd.uniform(30, 70), h = rnd.uniform(30, 110);
        s.add(rect(x, hz - h, w, h + 4, css(mix(pal::violet, kDusk, 0.35)), "opacity=\"0.8\""));
        // About half the buildings get a gable 4 px wider than the wall on each side, its peak
        // half the width above the wall.
        if (rnd.uniform(0, 1) < 0.5)
            s.add(polygon({{x - 4, hz - h}, {x + w / 2, hz - h - w * 0.5}, {x + w + 4, hz - h}},
                          css(mix(pal::violet, kDusk, 0.35)), "opacity=\"0.8\""));
        // Up to three lit windows, each with a 55 % chance, kept 6 px from the wall's sides and 10
        // px from its top.
        for (int k = 0; k < 3; ++k)
            if (rnd.uniform(0, 1) < 0.55)
                s.add(rect(x + rnd.uniform(6, w - 12), hz - h + rnd.uniform(10, h - 10), 5, 7, "#ffd879",
                           "opacity=\"0.8\""));
        x += w + rnd.uniform(4, 20);
    }
    // Stage floor in perspective toward a point far right.
    const TPt vp = {1220, 330};
    // The floor fills everything from the horizon (470) down to the bottom edge.
    s.add(rect(0, hz, 1024, 768 - hz, s.linear(0, hz, 0, 768, {{0, hex("#7a4f7e")}, {1, hex("#3b2a5c")}})));
    // 37 planks whose front ends are 60 px apart, from x −900 to 1260, so lines cross the whole
    // front edge even though they slant right.
    for (int i = -10; i <= 26; ++i) {
        TPt a = {i * 60.0 - 300, 768};
        // t is how far along the line from its front end toward the vanishing point the horizon
        // lies: (470 − 768) / (330 − 768) ≈ 0.68 for every plank.
        double t = (hz - a.y) / (vp.y - a.y);
        // So each plank stops on the horizon; for i = 5, a.x = 0 and b.x ≈ 0 + 1220 × 0.68 ≈ 830.
        TPt b = {a.x + (vp.x - a.x) * t, hz};
        s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                   "stroke=\"#2a2350\" stroke-width=\"1.5\" opacity=\"0.35\""));
    }
    // A warm haze just under the horizon, fading out 120 px down.
    s.add(rect(0, hz, 1024, 120, s.linear(0, hz, 0, hz + 120, {{0, hex("#ffb37a"), 0.35}, {1, hex("#ffb37a"), 0}})));
    // And a faint warm glow along the bottom 68 px.
    s.add(rect(0, 700, 1024, 68, s.linear(0, 700, 0, 768, {{0, hex("#ffd879"), 0}, {1, hex("#ffd879"), 0.22}})));
    // The gold rail covers the plank ends and the seam between floor and town.
    s.add(rect(0, hz - 4, 1024, 8, css(pal::gold), "opacity=\"0.85\""));
    s.add(rect(0, hz + 4, 1024, 3, css(darken(pal::gold, 0.3)), "opacity=\"0.6\""));
    // Spotlight on the front place.
    s.add(polygon({{150, -10}, {270, -10}, {390, 560}, {30, 560}},
                  s.linear(0, 0, 0, 560, {{0, hex("#fff4dc"), 0.3}, {1, hex("#fff4dc"), 0.06}}),
                  "filter=\"" + s.blur(10) + "\""));
    // The pool of light sits where the beam, spread out to x 30–390, meets the floor.
    s.add(ellipse(210, 520, 190, 34, s.radial(210, 520, 190, {{0, hex("#fff4dc"), 0.5}, {1, hex("#fff4dc"), 0}})));
    // Curtains: coral drapes at both sides and a scalloped valance along the top.
    for (int side : {0, 1}) {
        // For the right drape x0 moves to the right edge and dir turns −1, so every x offset below
        // mirrors.
        const double x0 = side ? 1024 : 0, dir = side ? -1 : 1;
        // The drape is 120 px wide at the top and narrows through two curves to about 52 px at the
        // bottom.
        std::string d = "M" + num(x0) + " 0 L" + num(x0 + dir * 120) + " 0 Q" + num(x0 + dir * 70) + " 300 " +
                        num(x0 + dir * 96) + " 560 Q" + num(x0 + dir * 40) + " 640 " + num(x0 + dir * 52) +
                        " 768 L" + num(x0) + " 768 Z";
        s.add(path(d, s.linear(x0, 0, x0 + dir * 120, 0, {{0, darken(pal::coral, 0.35)}, {0.6, pal::coral},
                                                         {1, darken(pal::coral, 0.2)}}),
                   outlined(pal::coral, 2.5)));
        // Fold lines start at 30, 55 and 80 % of the drape's top width and run in toward the outer
        // edge as they fall.
        for (double k : {0.3, 0.55, 0.8})
            s.add(path("M" + num(x0 + dir * 120 * k) + " 0 Q" + num(x0 + dir * 95 * k) + " 380 " + num(x0 + dir * 60 * k) +
                           " 768",
                       "none", "stroke=\"" + css(darken(pal::coral, 0.35)) + "\" stroke-width=\"3\" opacity=\"0.45\""));
        // The gold tie-back sits 70 px in from the outer edge at y 520.
        s.add(roundRect(x0 + dir * 70 - 14, 520, 28, 12, 6, css(pal::gold), outlined(pal::gold, 1.5)));
    }
    // The valance runs along the top and down the right edge to y 40, then scallops back to the
    // left.
    std::string v = "M0 0 H1024 V40";
    // Each 64 px scallop dips toward y 78 midway; 1024 / 64 gives sixteen, the last ending at x 0
    // before the path closes.
    for (double x = 1024; x > 0; x -= 64) v += " Q" + num(x - 32) + " 78 " + num(x - 64) + " 40";
    v += " Z";
    s.add(path(v, s.linear(0, 0, 0, 78, {{0, darken(pal::violet, 0.2)}, {1, pal::violet}}), outlined(pal::violet, 2.5)));
    // A gold bead under the middle of each scallop, at x 32, 96 … 992.
    for (double x = 32; x < 1024; x += 64) s.add(circle(x, 62, 5, css(pal::gold), outlined(pal::gold, 1.2)));
    return {"gfx/gui/more/back.jpg.svg", s.text()};
}

// A globe, the sign of a web page.
void globe(TSvg& s, double cx, double cy, double size, const TColor& c, const TColor& line) {
    // The globe fills only 0.6 of size across; for the labels' size 44 that is a radius of 13.2.
    const double r = size * 0.3;
    s.add(circle(cx, cy, r, css(c), "stroke=\"" + css(line) + "\" stroke-width=\"2.2\""));
    s.add(ellipse(cx, cy, r * 0.45, r, "none", "stroke=\"" + css(line) + "\" stroke-width=\"1.6\""));
    // One subpath for the equator and two shorter ones at half the radius up and down, shortened
    // to 0.85 of it so they end near the rim.
    s.add(path("M" + num(cx - r) + " " + num(cy) + " H" + num(cx + r) + " M" + num(cx - r * 0.85) + " " +
                   num(cy - r * 0.5) + " H" + num(cx + r * 0.85) + " M" + num(cx - r * 0.85) + " " + num(cy + r * 0.5) +
                   " H" + num(cx + r * 0.85),
               "none", "stroke=\"" + css(line) + "\" stroke-width=\"1.4\""));
}

// The label under each game: a ribbon with the open-the-page sign; the
// highlighted one glows.
TArtFile readLabel(bool lit) {
    TSvg s(170, 56);
    const TColor base = lit ? lighten(pal::gold, 0.1) : pal::violet;
    // Only the lit label gets a blurred halo, drawn first so everything else lies over it.
    if (lit) s.add(roundRect(10, 6, 150, 44, 22, css(lighten(pal::gold, 0.4)), "filter=\"" + s.blur(4) + "\""));
    for (int side : {-1, 1}) {
        // The tails' inner ends sit at 85 ± 58, under the body (x 20–150), with a notch cut 16 px
        // in toward the middle.
        double ex = 85 + side * 58;
        s.add(polygon({{ex, 14}, {ex + side * 24, 14}, {ex + side * 16, 28}, {ex + side * 24, 42}, {ex, 42}},
                      css(darken(base, 0.25)), outlined(base, 2)));
    }
    softShadow(s, 22, 14, 126, 32, 14, 0.3, 2);
    s.add(roundRect(20, 10, 130, 34, 14, s.linear(0, 10, 0, 44, {{0, lighten(base, 0.25)}, {1, darken(base, 0.08)}}),
                    outlined(base, 2.5)));
    s.add(roundRect(28, 13, 114, 9, 4.5, "#ffffff", "opacity=\"0.25\""));
    // The globe's lines are dark on the lit gold ribbon and cream on the violet one.
    const TColor ink = lit ? pal::indigo : pal::cream;
    globe(s, 85, 27, 44, lit ? lighten(pal::sky, 0.3) : mix(pal::violet, pal::sky, 0.4), ink);
    // Sparkles at 85 ± 40 sit on the ribbon either side of the globe.
    for (int side : {-1, 1}) sparkle(s, 85 + side * 40, 27, 6, lit ? pal::white : pal::gold, 0.9);
    // The unlit label is read.svg and the lit one read2.svg.
    return {lit ? "gfx/gui/more/read2.svg" : "gfx/gui/more/read.svg", s.text()};
}

// ---- partner card ---------------------------------------------------------------

// The studio's own splash: a lantern that keeps a star, over hills at dusk,
// with the game's name.
TArtFile partnerCard(const std::string& file, const std::string& title, double titleSize, const std::string& byline) {
    TSvg s(1024, 768);
    TRandom rnd(9303);
    sky(s, 768, {{0, hex("#15112b")}, {0.5, pal::indigo}, {0.8, pal::violet}, {1, kDusk}});
    stars(s, rnd, 160, 0, 0, 1024, 560, 2.4);
    // A broad glow behind where the emblem will stand.
    glowSpot(s, 512, 300, 360, pal::violet, 0.5);
    hills(s, rnd, 650, mix(pal::violet, hex("#15112b"), 0.25), hex("#1f1840"));
    // Fireflies over the hills.
    for (int i = 0; i < 26; ++i) {
        // Fireflies keep to y 560–740, over and among the hills whose first ridge lies at 650.
        double x = rnd.uniform(40, 984), y = rnd.uniform(560, 740);
        glowSpot(s, x, y, 10, hex("#ffe9a0"), 0.6);
        s.add(circle(x, y, 1.6, "#fff6d0"));
    }
    // The emblem: a gold ring with a lantern in it, the star inside it.
    const double cx = 512, cy = 250;
    glowSpot(s, cx, cy, 190, hex("#ffd879"), 0.35);
    // The ring is 118 px in radius; the dashed ring inside it is 14 px smaller.
    s.add(circle(cx, cy, 118, css(mix(pal::indigo, pal::violet, 0.5)), "stroke=\"" + css(pal::gold) +
                                                                          "\" stroke-width=\"7\""));
    s.add(circle(cx, cy, 104, "none", "stroke=\"" + css(lighten(pal::gold, 0.35)) +
                                          "\" stroke-width=\"2\" stroke-dasharray=\"3 9\" opacity=\"0.8\""));
    // Eight sparkles every 45° around the ring, starting at −90°, large (14) at even places and
    // small (9) at odd ones.
    for (int i = 0; i < 8; ++i) {
        TPt p = polar({cx, cy}, 118, i * 45 - 90);
        sparkle(s, p.x, p.y, i % 2 ? 9 : 14, lighten(pal::gold, 0.35));
    }
    // Lantern: hook, cap, glass with the star, base.
    s.add(path("M" + num(cx - 16) + " " + num(cy - 98) + " Q" + num(cx) + " " + num(cy - 124) + " " + num(cx + 16) + " " +
                   num(cy - 98),
               "none", "stroke=\"" + css(pal::gold) + "\" stroke-width=\"5\" stroke-linecap=\"round\""));
    // The cap is a trapezoid from 60 to 96 px above the middle, 92 px wide at its foot.
    litPath(s, "M" + num(cx - 46) + " " + num(cy - 60) + " L" + num(cx - 26) + " " + num(cy - 96) + " H" + num(cx + 26) +
                   " L" + num(cx + 46) + " " + num(cy - 60) + " Z",
            pal::violet, litFill(s, pal::violet, cx - 20, cy - 90, 80, 0.45), 3);
    // The glow lies under the glass, which is drawn part clear over it.
    glowSpot(s, cx, cy - 4, 96, hex("#ffe7a3"), 0.8);
    s.add(roundRect(cx - 42, cy - 62, 84, 118, 16, s.radial(cx, cy - 4, 80, {{0, hex("#fff6d6"), 0.95},
                                                                            {1, hex("#ffd27a"), 0.75}}),
                    "stroke=\"" + css(pal::gold) + "\" stroke-width=\"5\""));
    for (double dx : {-21.0, 21.0})
        s.add(path("M" + num(cx + dx) + " " + num(cy - 60) + " V" + num(cy + 54), "none",
                   "stroke=\"" + css(darken(pal::gold, 0.2)) + "\" stroke-width=\"3\" opacity=\"0.7\""));
    // The star sits at the glass's middle, 4 px above the emblem's centre.
    star(s, cx, cy - 4, 30, pal::gold, 2.5);
    litPath(s, "M" + num(cx - 52) + " " + num(cy + 56) + " H" + num(cx + 52) + " L" + num(cx + 40) + " " + num(cy + 80) +
                   " H" + num(cx - 40) + " Z",
            pal::violet, litFill(s, pal::violet, cx - 20, cy + 60, 80, 0.45), 3);
    // The name, and who made it.
    text(s, 512, 474, titleSize, kTitleFont, title, pal::gold, "middle", 5, pal::indigo);
    text(s, 512, 474, titleSize, kTitleFont, title, lighten(pal::gold, 0.35), "middle");
    text(s, 512, 530, 26, kBodyFont, byline, pal::cream, "middle", 0, {}, "bold");
    // Rules from x 152 to 242 and from 782 to 872, with a sparkle at 136 and at 888 just past
    // their outer ends.
    for (int side : {-1, 1}) {
        s.add(rect(512 + side * 270 - (side < 0 ? 90 : 0), 521, 90, 2, css(pal::gold), "opacity=\"0.8\""));
        sparkle(s, 512 + side * 280 + side * 96, 522, 7, pal::gold);
    }
    return {file, s.text()};
}

const char* kArrowRight = "M34 24 L46 24 L72 50 L46 76 L34 76 L52 58 H26 V42 H52 Z";
const char* kArrowLeft = "M66 24 L54 24 L28 50 L54 76 L66 76 L48 58 H74 V42 H48 Z";
const char* kHome = "M50 20 L82 48 H72 V78 H58 V60 H42 V78 H28 V48 H18 Z";

}  // namespace

// The credits use a single background picture.
std::vector<TArtFile> creditsArt() { return {creditsBack()}; }

std::vector<TArtFile> moreArt() {
    // The arrows and the home sign go on 84 px round buttons, like the options' ± buttons at 48.
    return {moreBack(),
            readLabel(false),
            readLabel(true),
            roundButtonStrip("gfx/gui/more/next.svg", 84, pal::gold, kArrowRight, pal::indigo),
            roundButtonStrip("gfx/gui/more/prev.svg", 84, pal::gold, kArrowLeft, pal::indigo),
            roundButtonStrip("gfx/gui/more/exit.svg", 84, pal::violet, kHome, pal::cream)};
}

std::vector<TArtFile> brandingArt() {
    return {partnerCard("gfx/branding/partnerscreen-1.jpg.svg", "Starlit Keepers", 104,
                        "a game by the Starlit Keepers team")};
}

std::vector<TArtFile> polishArt() {
    // The Polish cards come first; the Polish partner card is added after them.
    std::vector<TArtFile> files = polishCardArt();
    // The Polish title runs wider in the decorative font, as on the main menu.
    files.push_back(partnerCard("gfx/branding/pl/partnerscreen-1.jpg.svg", "Strażnicy Gwiazd", 88,
                                "gra zespołu Strażników Gwiazd"));
    // It gets a smaller title size (88 against 104) because the Polish name is wider.
    return files;
}

}  // namespace frontart
