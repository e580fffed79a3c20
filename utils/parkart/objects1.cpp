// The run-down park's pieces: the ground's mud and weeds, the broken
// furniture, the dry fountain and flower bed, the rotten gazebo and ruined
// kiosk, and the ten heaps of rubbish the player clears away first.
#include <cmath>

#include "objects.h"

namespace parkart {

double depthScale(double y) { return std::clamp(0.42 + (y - 300) * 0.0017, 0.3, 1.15); }

void mudAndWeeds(TSvg& s) {
    // The fixed seed makes the ground come out the same on every run. Every later draw depends on
    // how many draws came before it, so adding or reordering a call here changes all the patches
    // and tufts after it.
    TRandom rnd(401);
    // The lawn gone dull and brown, with bald, muddy patches and puddles over the lawn, weeds along the trails.
    s.add(path(TPath().M(0, 236).Q(300, 226, 520, 234).Q(760, 222, 1024, 236).V(518 + 250).H(0).Z(),
               vgrad(s, 230, 768, hex("#b0a060"), hex("#6a5a3a")), "opacity=\"0.42\""));
    // Sixteen bald patches. Each width is scaled by the depth at its own y, so a patch at y = 700
    // can be up to 110 × 1.1 = 121 wide, while far ones stay small.
    for (int i = 0; i < 16; ++i) {
        // y is drawn first because the width needs its depth scale.
        const double y = rnd.uniform(280, 700), x = rnd.uniform(20, 1000), w = rnd.uniform(40, 110) * depthScale(y);
        s.add(ellipse(x, y, w, w * 0.26, css(hex("#6a5a40")), "opacity=\"0.6\""));
        // A lighter smear sits inside each patch, half its width and shifted left and up.
        s.add(ellipse(x - w * 0.2, y - w * 0.04, w * 0.5, w * 0.1, css(hex("#7d6a4c")), "opacity=\"0.5\""));
    }
    // Three puddles at fixed places, sized by depth: the one at y = 700 is 34 × 1.1 = 37.4 wide
    // and 8.8 high.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{560, 700}, {300, 470}, {760, 420}})
        s.add(ellipse(x, y, 34 * depthScale(y), 8 * depthScale(y), css(hex("#6e6a86")), "opacity=\"0.75\""));
    // The trails are drawn faintly along the same walks that gravelPaths later covers.
    drawWalks(s, hex("#6d5d44"), 0, 0.35);
    // There are two passes of tufts. The second, in a different green and a narrower band,
    // continues the same random sequence.
    grassTufts(s, rnd, 0, 1024, 270, 740, 110, hex("#6d7440"));
    grassTufts(s, rnd, 0, 1024, 300, 740, 60, green::dull);
}

// The layers go from the widest offset to the narrowest (6, 0, then −6), so each one leaves a rim
// of the layer beneath it.
void gravelPaths(TSvg& s) {
    // Kerbs, then gravel, a lighter middle, and trim lawn edges with flowers.
    drawWalks(s, hex("#9a8468"), 6);
    drawWalks(s, hex("#e7cfb0"), 0);
    drawWalks(s, hex("#f6e6cc"), -6, 0.6);
    TRandom rnd(402);
    // Ten pebbles are scattered along each walk at random points of its curve.
    for (const TCurve& w : walks()) {
        for (int i = 0; i < 10; ++i) {
            const double t = rnd.uniform(0, 1);
            // This is the quadratic Bézier point with ends a and b and control m. For example, t =
            // 0.5 gives a/4 + m/2 + b/4.
            TPt p = w.a * ((1 - t) * (1 - t)) + w.m * (2 * t * (1 - t)) + w.b * (t * t);
            // Each pebble is sized by the depth at its own point, not at the walk's ends.
            const double k = depthScale(p.y);
            s.add(ellipse(p.x + rnd.uniform(-4, 4), p.y + rnd.uniform(-2, 2), 2.2 * k, 1.3 * k,
                          css(hex("#b89c7a")), "opacity=\"0.7\""));
        }
    }
    // A mosaic star on the plaza.
    s.add(ellipse(470, 548, 70, 26, "none", strokeAttr(hex("#c9a77a"), 2, 0.8)));
}

// The broken benches reuse the bench drawing with its broken flag set. The scale comes from the
// bench's y, just as in the catalogue's picture box.
void brokenBenches(TSvg& s, double x, double y) { bench(s, x, y, depthScale(y), true); }
void newBench(TSvg& s, double x, double y) {
    const double k = depthScale(y);
    bench(s, x, y, k, false);
    // Seeding from x gives each bench its own flowers (seeds 365 and 690), which still repeat from
    // run to run.
    TRandom rnd{uint32_t(x)};
    // A narrow strip of flowers at the bench's foot, scaled by the same depth.
    flowers(s, rnd, x - 6 * k, x + 4 * k, y - 8 * k, y, 2, k);
}

// The dead and new lamps differ only in the two flags passed to lampPost.
void deadLamp(TSvg& s, double x, double y) { lampPost(s, x, y, depthScale(y), false, true); }
void newLamp(TSvg& s, double x, double y) { lampPost(s, x, y, depthScale(y), true, false); }

// A kiosk: walls, a counter window, a roof with a stove pipe at (648, 490).
void kiosk(TSvg& s, int kind) {  // 0 ruined, 1 ice cream, 2 the café
    // The geometry is fixed in screen coordinates. The catalogue's kiosk boxes, starting at x 585
    // or 560, must still enclose the roof (590 to 720) and, for the café, the tables out to x 745.
    const double x0 = 598, x1 = 712, top = 528, ground = 592;
    shadow(s, 655, ground + 4, 70, 9);
    // Kind 0 is grey and kind 1 is cream; any other kind falls through to the café's colours. The
    // roof colour follows the same pattern.
    const TColor wall = kind == 0 ? hex("#9a8f86") : kind == 1 ? hex("#fff4dc") : hex("#ffe3c2");
    const TColor roof = kind == 0 ? hex("#6d6378") : kind == 1 ? pal::coral : hex("#5b3f8c");
    s.add(rect(x0, top, x1 - x0, ground - top, vgrad(s, top, ground, lighten(wall, 0.1), darken(wall, 0.15)),
               outlined(wall)));
    // The stove pipe.
    const TColor iron = hex("#3b3161");
    // The pipe is drawn before the roof, so the roof overlaps its foot. It is grey on the ruin and
    // iron otherwise.
    s.add(rect(642, 490, 12, 30, css(kind == 0 ? hex("#5e5a6a") : iron), outlined(iron, 1.5)));
    s.add(rect(638, 488, 20, 5, css(iron), "rx=\"1.5\""));
    // The ruin returns early, so none of the awning, window glow or kind-specific decorations
    // below are drawn for it.
    if (kind == 0) {
        // Boarded window, a torn awning, a gaping roof.
        s.add(rect(614, 544, 82, 28, css(hex("#3a3466")), outlined(wall, 2)));
        // Three boards run across the window. Their left ends sit at 548, 557 and 566 and their
        // right ends at 544, 555 and 566, so the top board slants and the bottom one is level.
        for (int i = 0; i < 3; ++i)
            s.add(path(moveLine({{610.0, 548.0 + i * 9}, {700.0, 544.0 + i * 11}}), "none", strokeAttr(hex("#8a7660"), 6)));
        // A closed, jagged roof line, with a dark hole punched into it on the next line.
        s.add(path(moveLine({{590, 530}, {626, 506}, {640, 516}, {672, 500}, {720, 530}}, true), css(roof), outlined(roof, 2.5)));
        s.add(path(moveLine({{646, 512}, {660, 506}, {664, 520}}, true), css(hex("#2a2350"))));
        // An open stroke of shreds hanging from the torn awning.
        s.add(path(moveLine({{600, 530}, {612, 548}, {624, 534}, {636, 552}}), "none", strokeAttr(hex("#a39aae"), 4)));
        return;
    }
    // Striped awning over the counter, a sign on the roof.
    s.add(rect(612, 546, 86, 30, css(hex("#3a3466")), outlined(wall, 2)));
    // The counter ledge, drawn over the bottom of the window.
    s.add(rect(610, 572, 90, 8, css(hex("#b0704a")), outlined(hex("#b0704a"), 1.5)));
    // Six stripes, 17 wide, run from x 604 to 706, each ending in a scallop. Odd stripes are
    // cream; even ones are coral for ice cream and mint for the café.
    for (int i = 0; i < 6; ++i) {
        const double ax = 604 + i * 17;
        s.add(path(TPath().M(ax, 536).H(ax + 17).V(546).Q(ax + 8.5, 554, ax, 546).Z(),
                   css(i % 2 ? pal::cream : (kind == 1 ? pal::coral : pal::mint)), outlined(roof, 1.2)));
    }
    // The roof's peak is at (655, 500). It is drawn after the awning so it covers the awning's top
    // edge.
    s.add(path(moveLine({{590, 530}, {655, 500}, {720, 530}}, true), litFill(s, roof, 620, 505, 90, 0.4), outlined(roof, 2.5)));
    // Warm light spilling from the window, drawn for both working kinds.
    glowSpot(s, 655, 560, 40, hex("#ffd879"), 0.55);
    if (kind == 1) {
        // Ice-cream cones on the counter, a big cone on the roof.
        for (int i = 0; i < 3; ++i) {
            // Cones stand at x 630, 655 and 680, each with a scoop of a different colour.
            const double cx = 630 + i * 25;
            s.add(path(moveLine({{cx - 5, 566}, {cx, 578}, {cx + 5, 566}}, true), css(pal::gold), outlined(pal::gold, 1)));
            s.add(circle(cx, 563, 5, css(i == 0 ? hex("#ff9ec4") : i == 1 ? pal::cream : pal::mint), outlined(pal::coral, 1)));
        }
        s.add(path(moveLine({{684, 506}, {692, 480}, {700, 506}}, true), css(pal::gold), outlined(pal::gold, 1.5)));
        s.add(circle(692, 478, 9, css(hex("#ff9ec4")), outlined(pal::coral, 1.5)));
    } else {
        // Cups and a teapot, fairy lights along the roof, tables in front.
        s.add(rect(622, 560, 14, 10, css(pal::cream), outlined(pal::coral, 1) + " rx=\"2\""));
        s.add(ellipse(664, 564, 9, 7, css(pal::sky), outlined(pal::sky, 1)));
        const TColor bulbs[] = {pal::gold, pal::coral, pal::mint, pal::sky};
        for (int i = 0; i < 8; ++i) {
            // The bulbs run from x 596 to 714 along a tent shape. Each end sits at y 534, and the
            // middle rises toward 506. For example, i = 3 gives t ≈ 0.43 and y ≈ 510.
            const double t = i / 7.0, bx = 596 + t * 118, by = 530 - 28 * (1 - std::abs(t * 2 - 1)) + 4;
            // The colours cycle through the four bulbs, and each gets a glow before its small
            // bright centre.
            glowSpot(s, bx, by, 7, bulbs[i % 4], 0.7);
            s.add(circle(bx, by, 2.2, css(lighten(bulbs[i % 4], 0.4))));
        }
        // Two tables stand outside the walls, one on each side, with their shadows drawn first.
        for (double tx : {730.0, 580.0}) {
            shadow(s, tx, 600, 16, 3);
            s.add(ellipse(tx, 586, 15, 4, css(pal::cream), outlined(hex("#b0704a"), 1.5)));
            s.add(path(TPath().M(tx, 588).V(600), "none", strokeAttr(hex("#3b3161"), 2.5)));
        }
    }
}

// The fountain on the plaza, dry and broken or playing.
void fountainPiece(TSvg& s, bool working) {
    // The fountain is centred on the plaza. gravelPaths puts the mosaic ellipse just behind it, at
    // (470, 548).
    const double cx = 470, cy = 560;
    const TColor stone = working ? hex("#e4d8ef") : hex("#a59cab");
    shadow(s, cx, cy + 12, 80, 14);
    // The basin's side runs down from the rim, closes along the lower half of the 72 × 16 ellipse,
    // and is shaded left to right.
    s.add(path(TPath().M(cx - 72, cy - 6).V(cy + 6).A(72, 16, 0, 0, 0, cx + 72, cy + 6).V(cy - 6).Z(),
               s.linear(cx - 72, 0, cx + 72, 0, {{0, lighten(stone, 0.1)}, {1, darken(stone, 0.25)}}), outlined(stone, 2.5)));
    // The rim is drawn after the side so it covers the side path's top edge.
    s.add(ellipse(cx, cy - 6, 72, 16, css(lighten(stone, 0.15)), outlined(stone, 2.5)));
    const TColor water = working ? hex("#6cc4ef") : hex("#6f7a5a");
    // The water surface is sky blue when working and murky green when dry.
    s.add(ellipse(cx, cy - 5, 63, 11, s.radial(cx - 20, cy - 10, 70, {{0, lighten(water, 0.3)}, {1, darken(water, 0.2)}})));
    // The broken fountain gets a jagged stump of spout, a fallen piece lying right of the basin, a
    // crack and a scrap of litter, then returns before the column and jets.
    if (!working) {
        s.add(path(moveLine({{cx - 7, cy - 8}, {cx - 7, cy - 36}, {cx - 1, cy - 30}, {cx + 3, cy - 40}, {cx + 7, cy - 33}, {cx + 7, cy - 8}}, true),
                   css(stone), outlined(stone, 2)));
        s.add(path(TPath().M(cx + 78, cy + 18).Q(cx + 98, cy + 2, cx + 124, cy + 14).L(cx + 110, cy + 24).Z(), css(stone),
                   outlined(stone, 2.5)));
        s.add(path(moveLine({{cx - 40, cy - 2}, {cx - 32, cy + 8}, {cx - 35, cy + 18}}), "none", strokeAttr(darken(stone, 0.5), 2)));
        s.add(rect(cx + 20, cy - 10, 10, 6, css(pal::coral), outlined(pal::coral, 1.2) + " rx=\"1.5\""));
        return;
    }
    // The column, topped by the upper bowl, its rim and its water on the next lines.
    s.add(rect(cx - 7, cy - 52, 14, 48, s.linear(cx - 7, 0, cx + 7, 0, {{0, lighten(stone, 0.1)}, {1, darken(stone, 0.25)}}),
               outlined(stone, 2)));
    s.add(path(TPath().M(cx - 34, cy - 54).Q(cx, cy - 32, cx + 34, cy - 54).Z(), css(stone), outlined(stone, 2.5)));
    s.add(ellipse(cx, cy - 54, 34, 6, css(lighten(stone, 0.15)), outlined(stone, 2)));
    s.add(ellipse(cx, cy - 54, 29, 4, css(lighten(water, 0.2))));
    // The central jet rises to a curve control above the bowl.
    s.add(path(TPath().M(cx, cy - 58).Q(cx, cy - 96, cx, cy - 84), "none", strokeAttr(hex("#e8f7ff"), 4, 0.9)));
    // The same two arcs are mirrored to each side: one falling from the jet's top and one spilling
    // from the bowl's rim.
    for (int side : {-1, 1}) {
        s.add(path(TPath().M(cx, cy - 86).Q(cx + side * 18, cy - 96, cx + side * 22, cy - 60), "none",
                   strokeAttr(hex("#c9ecff"), 2.5, 0.85)));
        s.add(path(TPath().M(cx + side * 32, cy - 52).Q(cx + side * 44, cy - 44, cx + side * 48, cy - 12), "none",
                   strokeAttr(hex("#c9ecff"), 2.5, 0.85)));
    }
    glowSpot(s, cx, cy - 60, 60, hex("#bfe8ff"), 0.25);
    for (int i = 0; i < 8; ++i) {
        // Eight ripples sit at angles from 200 to 326 in steps of 18, with radii cycling through
        // 48, 53 and 58.
        TPt p = polar({cx, cy - 6}, 48 + (i % 3) * 5, 200 + i * 18.0);
        s.add(ellipse(p.x, p.y + 3, 4, 1.2, "#ffffff", "opacity=\"0.6\""));
    }
}

void flowerBed(TSvg& s, double cx, double cy, double rx, bool dry, uint32_t seed) {
    // The bed is flattened to 0.3 of its width. The kerb ring is drawn 5 wider and 4 taller than
    // the soil.
    const double ry = rx * 0.3;
    // The seed comes from the caller, so the catalogue's dry bed and its two living beds each get
    // their own repeatable pattern.
    TRandom rnd(seed);
    const TColor soil = hex("#6b4a3a"), kerb = dry ? hex("#9a8f86") : hex("#e4d8ef");
    s.add(ellipse(cx, cy, rx + 5, ry + 4, css(kerb), outlined(kerb, 2)));
    s.add(ellipse(cx, cy, rx, ry, css(soil)));
    if (dry) {
        // The dry bed gets fourteen dead stalks and returns before any bush or flowers.
        for (int i = 0; i < 14; ++i) {
            const double x = rnd.uniform(cx - rx * 0.8, cx + rx * 0.8), y = rnd.uniform(cy - ry * 0.5, cy + ry * 0.6);
            s.add(path(TPath().M(x, y).Q(x + 3, y - 8, x + rnd.uniform(-6, 8), y - rnd.uniform(8, 14)), "none",
                       strokeAttr(hex("#8a7448"), 1.6)));
        }
        return;
    }
    bush(s, rnd, cx, cy + ry * 0.3, rx * 1.5, rx * 0.45, green::hedge);
    // The flower count is rx / 2.5, truncated: 16 for rx = 40 and 13 for rx = 34.
    flowers(s, rnd, cx - rx * 0.85, cx + rx * 0.85, cy - ry * 1.6, cy + ry * 0.5, int(rx / 2.5), depthScale(cy));
}

// The gazebo at the right: rotten, or white with a violet roof and lights.
void gazebo(TSvg& s, bool fresh) {
    // The geometry is fixed in screen coordinates and must fit the catalogue's gazebo boxes, from
    // x 760 and y 366 or 380.
    const double cx = 836, ground = 540, w = 104, top = 438;
    shadow(s, cx, ground + 4, 70, 10);
    const TColor wood = fresh ? hex("#fff4dc") : hex("#7a6a58"), roof = fresh ? hex("#7b5cb0") : hex("#5e5a6a");
    s.add(ellipse(cx, ground, w / 2 + 8, 12, css(fresh ? hex("#e4d8ef") : hex("#8a7f76")), outlined(wood, 2)));
    for (int i = 0; i < 4; ++i) {
        // Four posts stand w / 3 (about 34.7) apart, from 784 to 888. On the rotten gazebo their
        // tops lean by −3, −1, 10 and 3.
        const double px = cx - w / 2 + i * w / 3, lean = fresh ? 0 : (i == 2 ? 10 : (i - 1.5) * 2);
        // Each post is stroked twice, dark and wide first, then in wood and narrower, which
        // outlines it.
        s.add(path(moveLine({{px, ground - 2}, {px + lean, top + 8}}), "none", strokeAttr(darken(wood, 0.25), 7)));
        s.add(path(moveLine({{px, ground - 2}, {px + lean, top + 8}}), "none", strokeAttr(wood, 4.5)));
    }
    // A railing, broken on the old one.
    s.add(path(TPath().M(cx - w / 2, ground - 24).H(fresh ? cx + w / 2 : cx + 6), "none", strokeAttr(wood, 4)));
    if (fresh) {
        // The new roof is pointed, with its peak 42 above top and a curved lower edge.
        s.add(path(TPath().M(cx - w / 2 - 14, top + 12).L(cx, top - 42).L(cx + w / 2 + 14, top + 12).Q(cx, top + 22, cx - w / 2 - 14, top + 12).Z(),
                   litFill(s, roof, cx - 30, top - 30, 120, 0.45), outlined(roof, 2.5)));
        s.add(path(TPath().M(cx, top - 42).V(top - 56), "none", strokeAttr(hex("#3b3161"), 2.5)));
        frontart::star(s, cx, top - 60, 7, pal::gold, 1.5);
        const TColor bulbs[] = {pal::gold, pal::coral, pal::mint, pal::sky};
        for (int i = 0; i < 9; ++i) {
            // Nine bulbs sag along a sine curve: y is 452 at the ends and 460 in the middle.
            const double t = i / 8.0, bx = cx - w / 2 - 10 + t * (w + 20), by = top + 14 + 8 * std::sin(t * M_PI);
            glowSpot(s, bx, by, 9, bulbs[i % 4], 0.7);
            s.add(circle(bx, by, 2.4, css(lighten(bulbs[i % 4], 0.4))));
        }
        TRandom rnd(404);
        // A band of flowers along the base, at a fixed scale of 0.8.
        flowers(s, rnd, cx - w / 2 - 12, cx + w / 2 + 12, ground + 4, ground + 12, 10, 0.8);
    } else {
        // The rotten roof is lopsided, with a dark hole below it and a fallen rail piece.
        s.add(path(moveLine({{cx - w / 2 - 14, top + 12}, {cx - 10, top - 34}, {cx + 10, top - 20}, {cx + w / 2 + 14, top + 16}}, true),
                   css(roof), outlined(roof, 2.5)));
        s.add(path(moveLine({{cx - 6, top - 14}, {cx + 16, top - 10}, {cx + 4, top + 4}}, true), css(hex("#2a2350"))));
        s.add(path(moveLine({{cx + 14, ground - 20}, {cx + 50, ground - 6}}), "none", strokeAttr(wood, 4)));
    }
}

// ---- rubbish ----

void binBags(TSvg& s, std::vector<std::tuple<double, double, double>> bags) {
    const TColor bag = hex("#3d3a52");
    // Each bag bulges up from two cubic controls over a shallow curved base, with a tie knotted at
    // its top.
    for (auto [x, y, r] : bags) {
        s.add(path(TPath().M(x - r, y).C(x - r, y - r * 1.4, x + r, y - r * 1.4, x + r, y).Q(x, y + r * 0.3, x - r, y).Z(),
                   litFill(s, bag, x - r * 0.4, y - r, r * 2, 0.3), outlined(bag, 2)));
        s.add(path(moveLine({{x - 3, y - r * 1.02}, {x, y - r * 1.3}, {x + 3, y - r * 1.02}}), "none", strokeAttr(bag, 2.5)));
    }
}

// Items are placed by depth. Every third one (i = 0, 3, 6…) is a tilted coloured wrapper: coral
// when i is odd and sky blue when even. The rest are cream paper scraps.
void litter(TSvg& s, TRandom& rnd, double x0, double x1, double y0, double y1, int n) {
    for (int i = 0; i < n; ++i) {
        const double x = rnd.uniform(x0, x1), y = rnd.uniform(y0, y1), k = depthScale(y);
        if (i % 3 == 0) {
            const TColor c = i % 2 ? pal::coral : pal::sky;
            s.add(rect(x, y, 12 * k, 7 * k, css(c), outlined(c, 1.2) + " rx=\"2\" transform=\"rotate(" +
                                                  num(rnd.uniform(-40, 40)) + " " + num(x) + " " + num(y) + ")\""));
        } else {
            s.add(path(moveLine({{x, y}, {x + 8 * k, y - 5 * k}, {x + 15 * k, y + 1}, {x + 11 * k, y + 9 * k}, {x + 1, y + 7 * k}}, true),
                       css(pal::cream), strokeAttr(hex("#9a8f80"), 1.1)));
        }
    }
}

void rubbishHeap(TSvg& s) {
    TRandom rnd(406);
    shadow(s, 205, 642, 70, 10);
    s.add(path(TPath().M(140, 642).Q(170, 590, 205, 598).Q(240, 580, 270, 642).Z(), litFill(s, hex("#6b5d48"), 180, 600, 90, 0.3),
               outlined(hex("#6b5d48"), 2)));
    // The third bag is drawn last, so it covers the two front bags where they meet.
    binBags(s, {{172, 632, 18}, {236, 636, 16}, {206, 612, 20}});
    litter(s, rnd, 140, 270, 600, 648, 12);
}

void fallenBranch(TSvg& s) {
    TRandom rnd(407);
    const TColor bark = hex("#6a4e40");
    shadow(s, 470, 666, 80, 8);
    // The same curve is stroked three times, dark and wide, then bark, then a thin light
    // highlight, to give the branch its rounded look.
    s.add(path(TPath().M(396, 668).Q(460, 650, 548, 640), "none", strokeAttr(darken(bark, 0.3), 15)));
    s.add(path(TPath().M(396, 668).Q(460, 650, 548, 640), "none", strokeAttr(bark, 11)));
    s.add(path(TPath().M(396, 668).Q(460, 650, 548, 640), "none", strokeAttr(lighten(bark, 0.25), 3, 0.6)));
    // Four twigs, each 34 long at the given angle, with three leaves scattered around each tip.
    for (auto [x, y, a] : std::vector<std::tuple<double, double, double>>{{430, 658, -120}, {470, 652, -60}, {505, 646, -130}, {520, 646, -30}}) {
        TPt to = polar({x, y}, 34, a);
        s.add(path(moveLine({{x, y}, to}), "none", strokeAttr(bark, 4)));
        for (int i = 0; i < 3; ++i) {
            TPt l = polar(to, rnd.uniform(2, 10), rnd.uniform(0, 360));
            s.add(ellipse(l.x, l.y, 5, 2.6, css(i % 2 ? hex("#a5824e") : hex("#8a7448")),
                          "transform=\"rotate(" + num(rnd.uniform(0, 180)) + " " + num(l.x) + " " + num(l.y) + ")\""));
        }
    }
}

void oldTyres(TSvg& s) {
    const TColor rubber = hex("#2a2438");
    shadow(s, 742, 616, 46, 8);
    // Three tyre rings are drawn as thick strokes. The top one gets a thin highlight 2 higher.
    s.add(ellipse(722, 606, 22, 9, "none", strokeAttr(rubber, 9)));
    s.add(ellipse(760, 610, 20, 8, "none", strokeAttr(rubber, 9)));
    s.add(ellipse(740, 596, 21, 8, "none", strokeAttr(rubber, 9)));
    s.add(ellipse(740, 594, 21, 8, "none", strokeAttr(lighten(rubber, 0.3), 2, 0.6)));
}

void brokenCart(TSvg& s) {
    const TColor wood = hex("#8a7660"), iron = hex("#3b3161");
    shadow(s, 330, 432, 44, 6);
    // The cart's body, bar, wheel and handle are rotated together 12 degrees about (330, 420). The
    // group is closed by kEnd before the loose wheel, which is drawn outside the rotation.
    s.add("<g transform=\"rotate(12 330 420)\">");
    s.add(rect(300, 400, 60, 22, css(wood), outlined(wood, 2) + " rx=\"2\""));
    s.add(path(TPath().M(300, 410).H(360), "none", strokeAttr(darken(wood, 0.3), 1.5)));
    s.add(circle(314, 426, 9, "none", strokeAttr(iron, 3)));
    s.add(path(moveLine({{360, 404}, {386, 396}}), "none", strokeAttr(wood, 3)));
    s.add(kEnd);
    s.add(ellipse(354, 436, 9, 4, "none", strokeAttr(iron, 3)));
}

void weeds(TSvg& s) {
    TRandom rnd(409);
    // Seven clumps of leaves, 20 to 38 high, come before the five pale seed heads above them.
    for (int i = 0; i < 7; ++i) {
        const double x = rnd.uniform(760, 860), y = rnd.uniform(548, 582);
        const double h = rnd.uniform(20, 38);
        s.add(path(TPath().M(x - 12, y).Q(x - 6, y - h, x - 16, y - h * 1.2).Q(x, y - h * 0.6, x + 3, y - h * 1.3)
                       .Q(x + 6, y - h * 0.5, x + 16, y - h).Q(x + 8, y - h * 0.4, x + 12, y).Z(),
                   litFill(s, hex("#6d7440"), x - 6, y - h, h, 0.25), outlined(hex("#6d7440"), 1.5)));
    }
    for (int i = 0; i < 5; ++i) {
        const double x = rnd.uniform(770, 850), y = rnd.uniform(520, 556);
        s.add(circle(x, y, 3, css(hex("#e8e0a0")), outlined(hex("#a59a6a"), 1)));
    }
}

void crates(TSvg& s) {
    const TColor wood = hex("#a5825c");
    shadow(s, 926, 486, 44, 7);
    // Each crate turns about its own centre. The top crate is listed last, so it is drawn over the
    // two it rests on.
    for (auto [x, y, w, a] : std::vector<std::tuple<double, double, double, double>>{{896, 452, 34, 6}, {928, 456, 30, -4}, {908, 424, 28, 10}}) {
        s.add("<g transform=\"rotate(" + num(a) + " " + num(x + w / 2) + " " + num(y + w / 2) + ")\">");
        s.add(rect(x, y, w, w * 0.9, litFill(s, wood, x + 4, y + 4, w, 0.3), outlined(wood, 2)));
        s.add(path(moveLine({{x + 3, y + 3}, {x + w - 3, y + w * 0.9 - 3}}), "none", strokeAttr(darken(wood, 0.3), 2)));
        s.add(path(TPath().M(x, y + w * 0.45).H(x + w), "none", strokeAttr(darken(wood, 0.3), 1.5)));
        s.add(kEnd);
    }
}

void rubble(TSvg& s) {
    TRandom rnd(413);
    const TColor stone = hex("#9a8f96");
    shadow(s, 540, 394, 42, 6);
    for (int i = 0; i < 9; ++i) {
        // Nine rough four-cornered stones, 6 to 11 in size.
        const double x = rnd.uniform(508, 572), y = rnd.uniform(374, 392), r = rnd.uniform(6, 11);
        s.add(path(moveLine({{x - r, y}, {x - r * 0.6, y - r}, {x + r * 0.5, y - r * 0.8}, {x + r, y}}, true),
                   litFill(s, stone, x - r * 0.4, y - r, r * 2, 0.3), outlined(stone, 1.5)));
    }
    // A brick lying tilted on the heap.
    s.add(rect(520, 360, 30, 10, css(hex("#b0704a")), outlined(hex("#b0704a"), 1.5) + " transform=\"rotate(-18 535 365)\""));
}

void brokenFence(TSvg& s) {
    const TColor fence = hex("#8a7660");
    for (int i = 0; i < 9; ++i) {
        // Nine pickets stand 18 apart from x 254. Their tilt cycles −7, 0, 7, and picket 5 gets 16
        // more (23 in all). Picket 3, at x 308, is skipped to leave a gap.
        const double x = 254 + i * 18, tilt = (i % 3 - 1) * 7 + (i == 5 ? 16 : 0);
        if (i == 3) continue;
        s.add(path(moveLine({{x, 336}, {x + tilt, 304}}), "none", strokeAttr(darken(fence, 0.3), 6)));
        s.add(path(moveLine({{x, 336}, {x + tilt, 304}}), "none", strokeAttr(fence, 4)));
    }
    // The rails are split around the gap, with a fallen piece lying across its foot.
    s.add(path(TPath().M(248, 316).Q(290, 326, 316, 318), "none", strokeAttr(fence, 3.5)));
    s.add(path(TPath().M(346, 322).Q(380, 314, 414, 320), "none", strokeAttr(fence, 3.5)));
    s.add(path(moveLine({{318, 340}, {350, 334}}), "none", strokeAttr(fence, 4)));
}

void wreckedCar(TSvg& s) {
    const TColor body = hex("#9c6b5a"), rust = hex("#7a4a3a"), iron = hex("#2a2438");
    shadow(s, 128, 478, 78, 10);
    // The car's outline and cabin are filled with one lit colour.
    s.add(path(TPath().M(56, 470).L(60, 446).Q(80, 440, 96, 438).L(112, 414).H(164).L(186, 440).Q(200, 444, 202, 470).Z(),
               litFill(s, body, 90, 430, 130, 0.3), outlined(body, 2.5)));
    s.add(path(moveLine({{118, 420}, {158, 420}, {174, 440}, {106, 440}}, true), css(hex("#4a4466")), outlined(body, 1.5)));
    s.add(path(moveLine({{126, 424}, {140, 436}, {150, 426}}), "none", strokeAttr(hex("#cfc8e0"), 1.2)));
    // Three semi-transparent rust spots on the body.
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{90, 452, 9}, {150, 458, 12}, {176, 446, 7}})
        s.add(circle(x, y, r, css(rust), "opacity=\"0.7\""));
    s.add(ellipse(86, 474, 13, 6, css(iron)));
    s.add(ellipse(176, 474, 12, 5, css(iron)));
    s.add(path(moveLine({{196, 456}, {214, 470}}), "none", strokeAttr(body, 4)));
}

void thicket(TSvg& s) {
    TRandom rnd(416);
    // Two overlapping bushes, the darker one in front.
    bush(s, rnd, 972, 624, 110, 70, green::dull);
    bush(s, rnd, 940, 630, 70, 44, green::dullDark);
    for (int i = 0; i < 10; ++i) {
        TPt a{rnd.uniform(920, 1020), rnd.uniform(570, 620)};
        TPt b = polar(a, rnd.uniform(20, 36), rnd.uniform(-160, -20));
        s.add(path(moveLine({a, b}), "none", strokeAttr(hex("#5e4a44"), 2)));
        // Each stick gets three thorns, at 30, 55 and 80 percent of its length.
        for (int t = 0; t < 3; ++t) {
            TPt p = a + (b - a) * (0.3 + t * 0.25);
            s.add(path(moveLine({p, p + TPt{3, -3}}), "none", strokeAttr(hex("#5e4a44"), 1.2)));
        }
    }
}

}  // namespace parkart
