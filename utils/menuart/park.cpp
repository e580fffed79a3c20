// The two park pictures behind the main menu (1024 x 768, twilight): the
// keepers' cottage in the middle with its tower, chimney, cauldron and lamp;
// a pond at the bottom left, a fountain below the cottage, trees at the
// sides. "back" is the park as the player finds it: shabby walls, holes in
// the roof, rubbish, a broken fountain and a murky pond. "back2" is the park
// rebuilt: fresh paint, lawns and flower beds, a playing fountain, lamps
// and lights. The left edge lies under the menu's panel and the bottom
// right under the hero, so both stay quiet.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "menuart.h"

namespace menuart {

namespace {

// Ground line of the cottage. The wall heights (kGround - 352, kGround - 420), the tower, the
// door, the cauldron's fire and the cottage bushes all measure from it, so moving it moves the
// whole building.
constexpr double kGround = 548;   // the cottage stands here
// The sky gradient ends 20 px below this line, at 490, so it runs a little past the hill tops that
// start near here.
constexpr double kHorizon = 470;  // far hills meet the sky

// The palette and switch for one of the two pictures. Every drawing function that takes a TLook
// branches on `rebuilt`, and the colours fill in the rest.
struct TLook {
    bool rebuilt;
    TColor wall, timber, roof, stone, lawnTop, lawnBottom, hedge;
};

// The braced lists follow the field order: rebuilt, wall, timber, roof, stone, lawnTop,
// lawnBottom, hedge. Reordering the struct's fields would silently swap colours.
TLook lookOf(bool rebuilt) {
    if (rebuilt)
        return {true,          hex("#f6dfc2"), hex("#7a4a3a"), hex("#7b5cb0"), hex("#d6c8e4"),
                hex("#6fae84"), hex("#2e5a55"), hex("#3f8a5f")};
    return {false,         hex("#b8ab9a"), hex("#5e4a44"), hex("#6d6378"), hex("#a79fb0"),
            hex("#8d8459"), hex("#3f3d33"), hex("#5c6142")};
}

// ---- sky -----------------------------------------------------------------------------------

void cloud(TSvg& s, double cx, double cy, double k, const TColor& c, double opacity) {
    // A flat-bottomed puff built from four quadratic humps. It spans cx - 95k to cx + 100k and
    // rises at most about 48k above cy. For example, k = 1.1 at (330, 400) runs from x 225.5 to
    // 440.
    s.add(path(TPath()
                   .M(cx - 95 * k, cy)
                   .Q(cx - 80 * k, cy - 26 * k, cx - 45 * k, cy - 20 * k)
                   .Q(cx - 25 * k, cy - 48 * k, cx + 10 * k, cy - 30 * k)
                   .Q(cx + 45 * k, cy - 44 * k, cx + 60 * k, cy - 18 * k)
                   .Q(cx + 95 * k, cy - 20 * k, cx + 100 * k, cy)
                   .Z(),
               css(c), "opacity=\"" + num(opacity) + "\""));
}

void skyAndMoon(TSvg& s, const TLook& k) {
    // A fixed seed per picture, so the stars come out the same on every run but differ between
    // back and back2.
    TRandom rnd(k.rebuilt ? 21 : 22);
    sky(s, kHorizon + 20,
        {{0, hex("#221b48")}, {0.3, hex("#3b2d70")}, {0.56, hex("#6a4992")}, {0.8, hex("#c47ba0")}, {1, hex("#f4b38c")}});
    stars(s, rnd, 70, 300, 10, 1024, 300, 1.7);
    // A crescent moon between the title and the tower.
    const double mx = 430, my = 232;
    crescentMoon(s, mx, my, 28, 12, -9, 24);
    // Soft clouds low over the horizon; a heavier sky over the neglected park.
    const TColor cl = k.rebuilt ? hex("#d99bb6") : hex("#9a86a6");
    // The three clouds shared by both pictures use the same tint `cl`. Only their placement, scale
    // and opacity differ.
    cloud(s, 330, 400, 1.1, cl, 0.45);
    cloud(s, 880, 330, 0.9, cl, 0.4);
    // The high cloud's colour is blended with the sky's #6a4992 stop, so it sits softer against
    // the upper sky.
    cloud(s, 610, 150, 0.7, mix(cl, hex("#6a4992"), 0.4), 0.35);
    // Two extra, darker and larger clouds make the heavier sky of the neglected park.
    if (!k.rebuilt) {
        cloud(s, 780, 210, 1.3, hex("#5d5275"), 0.45);
        cloud(s, 260, 300, 1.0, hex("#5d5275"), 0.35);
    }
}

void farHills(TSvg& s, const TLook& k) {
    // Two bands of hills in the haze, then a line of far trees.
    const TColor far1 = hex("#9c6f9f"), far2 = hex("#6f5690");
    // Back hill band at 0.8 opacity, closed down to y 520. The second band is drawn over it and
    // reaches y 540, covering its foot.
    s.add(path(TPath().M(0, 452).Q(160, 405, 330, 440).Q(520, 395, 700, 430).Q(860, 400, 1024, 425).V(520).H(0).Z(),
               css(far1), "opacity=\"0.8\""));
    s.add(path(TPath().M(0, 470).Q(220, 440, 420, 462).Q(650, 430, 820, 458).Q(930, 445, 1024, 452).V(540).H(0).Z(),
               css(far2)));
    // The tree line is assembled as raw path text. It starts at (0, 500) and appends one quadratic
    // bump per step, then closes down to 540 and back to x 0.
    TRandom rnd(k.rebuilt ? 31 : 32);
    const TColor line = k.rebuilt ? hex("#3f5a74") : hex("#4d4866");
    std::string d = TPath().M(0, 500).str();
    // Steps of 18 to 34 px continue while x is at most 1030. The last bump therefore ends past the
    // 1024 edge, so no gap shows at the right.
    for (double x = 0; x <= 1030; x += rnd.uniform(18, 34)) {
        // Bump tops fall between 444 and 470. Each bump's end drops 4 to 12 px below its top, so
        // neighbouring bumps join in dips.
        double top = 470 - rnd.uniform(0, 26);
        d += " Q" + num(x + 8) + " " + num(top - 8) + " " + num(x + 16) + " " + num(top + rnd.uniform(4, 12));
    }
    d += " V540 H0 Z";
    s.add(path(d, css(line)));
}

// ---- trees and bushes ---------------------------------------------------------------------------

// A bare branch that forks `depth` times; dry leaves at the tips.
void deadBranches(TSvg& s, TRandom& rnd, TPt from, double angle, double len, double width, int depth, const TColor& bark) {
    // `mid` bends the branch by up to 12 in either direction from its heading, so no two segments
    // are straight alike.
    TPt to = polar(from, len, angle);
    TPt mid = polar(from, len * 0.5, angle + rnd.uniform(-12, 12));
    s.add(path(TPath().M(from.x, from.y).Q(mid.x, mid.y, to.x, to.y), "none", strokeAttr(bark, width)));
    // At the tips (depth 0) a dry leaf appears with 60% chance, turned at random about its own
    // centre. Then the recursion stops.
    if (depth == 0) {
        if (rnd.uniform(0, 1) < 0.6) {
            const TColor dry = hex("#a5824e");
            s.add(ellipse(to.x, to.y + 3, 4, 2.4, css(dry), "transform=\"rotate(" + num(rnd.uniform(0, 180)) + " " +
                                                              num(to.x) + " " + num(to.y + 3) + ")\""));
        }
        return;
    }
    // Near the trunk (depth above 2) a branch always forks in two. Further out, rnd.range(2, 3)
    // picks the count. From the tree's depth-4 call this gives 1, 2 and 4 segments, then 8 to 12,
    // then 16 to 36 tips.
    const int forks = depth > 2 ? 2 : rnd.range(2, 3);
    for (int i = 0; i < forks; ++i) {
        // With two forks the children mirror each other: the first turns negative and the second
        // positive, each by 18 to 34. With three, (i - 1) gives -1, 0, +1, so the middle one
        // roughly continues straight on.
        const double spread = forks == 2 ? (i == 0 ? -1 : 1) * rnd.uniform(18, 34) : (i - 1) * rnd.uniform(22, 36);
        // Each level keeps 62 to 78% of the length and 66% of the width. The width 9 used by
        // parkTree thins to about 9 × 0.66^4 ≈ 1.7 at the tips.
        deadBranches(s, rnd, to, angle + spread, len * rnd.uniform(0.62, 0.78), width * 0.66, depth - 1, bark);
    }
}

// A round-crowned park tree: clumps lit from the top-left. A neglected one is
// thin, with brown leaves and bare twigs.
void parkTree(TSvg& s, TRandom& rnd, double x, double ground, double h, double crown, const TLook& k) {
    const TColor bark = hex("#5a4238");
    // A flattened dusk-coloured shadow under the crown's width.
    s.add(ellipse(x, ground + 2, crown * 0.55, 9, "#1c1636", "opacity=\"0.3\""));
    // The trunk tapers from 30 px at the ground (x - 14 to x + 16) to 10 px at height h. A
    // horizontal gradient lightens its left side.
    s.add(path(TPath()
                   .M(x - 14, ground)
                   .C(x - 8, ground - h * 0.4, x - 10, ground - h * 0.7, x - 4, ground - h)
                   .H(x + 6)
                   .C(x + 10, ground - h * 0.7, x + 9, ground - h * 0.4, x + 16, ground)
                   .Z(),
               s.linear(x - 14, 0, x + 16, 0, {{0, lighten(bark, 0.15)}, {1, darken(bark, 0.3)}}), outlined(bark)));
    // The crown centre sits 0.3 crown above the trunk top, so the clumps hide where the trunk
    // ends.
    const double cy = ground - h - crown * 0.3;
    // The neglected tree gets only bare branches, sprouting 4 px below the trunk top. It returns
    // before any leaves or blossoms are drawn.
    if (!k.rebuilt) {
        // Bare, forking branches with a few dry leaves clinging on.
        deadBranches(s, rnd, {x + 1, ground - h + 4}, -90, crown * 0.62, 9, 4, bark);
        return;
    }
    const TColor leaf = hex("#4c8a68");
    std::vector<std::pair<TPt, double>> clumps;
    // Eleven clumps are placed at angles -180 to 0 around a point 0.2 crown below the crown
    // centre. They sit 0.2 to 0.75 crown out, with radii of 0.3 to 0.45 crown.
    for (int i = 0; i < 11; ++i) {
        double a = rnd.uniform(-180, 0), d = crown * rnd.uniform(0.2, 0.75);
        clumps.push_back({polar({x, cy + crown * 0.2}, d, a), crown * rnd.uniform(0.3, 0.45)});
    }
    // One large central clump, 0.55 crown, fills the middle the random ones may leave open.
    clumps.push_back({{x, cy}, crown * 0.55});
    std::vector<std::string> shapes;
    // The shapes are passed as opening tag text, as in bush, for unionShapes to draw together as
    // one crown.
    for (auto& [p, r] : clumps)
        shapes.push_back("<circle cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" r=\"" + num(r) + "\"");
    unionShapes(s, shapes, outlineOf(leaf), litFill(s, leaf, x - crown * 0.5, cy - crown * 0.7, crown * 1.8, 0.3), 2.5);
    // A few blossoms.
    for (int i = 0; i < 10; ++i) {
        // Blossoms fall 0.2 to 0.85 crown from the centre, at angles -180 to 10. They alternate
        // pink and cream by index.
        TPt p = polar({x, cy}, crown * rnd.uniform(0.2, 0.85), rnd.uniform(-180, 10));
        s.add(circle(p.x, p.y, 3, css(i % 2 ? hex("#ffd0e0") : pal::cream), "opacity=\"0.9\""));
    }
}

// A rounded bush (green and trim, or shaggy and dull).
void bush(TSvg& s, TRandom& rnd, double x, double ground, double w, double h, const TColor& c) {
    // The clumps share the shared `rnd`. Each bush therefore changes what every later draw from
    // that generator gets.
    std::vector<std::string> shapes;
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        // Four circles are spaced evenly across w. For w = 70 at x = 300 the centres are 273.75,
        // 291.25, 308.75 and 326.25. Their radii are 45 to 60% of h.
        const double bx = x - w / 2 + w * (i + 0.5) / n, r = h * rnd.uniform(0.45, 0.6);
        // Raising the centre by 0.9 r leaves each circle's bottom 0.1 r below the ground, so the
        // bush sits on the lawn rather than floating.
        shapes.push_back("<circle cx=\"" + num(bx) + "\" cy=\"" + num(ground - r * 0.9) + "\" r=\"" + num(r) + "\"");
    }
    // A low ellipse across the full width fills the gaps between the circles' lower halves.
    shapes.push_back("<ellipse cx=\"" + num(x) + "\" cy=\"" + num(ground - h * 0.35) + "\" rx=\"" + num(w * 0.5) +
                     "\" ry=\"" + num(h * 0.38) + "\"");
    unionShapes(s, shapes, outlineOf(c), litFill(s, c, x - w * 0.3, ground - h, w, 0.3), 2.2);
}

// ---- ground -------------------------------------------------------------------------------------

void lawn(TSvg& s, const TLook& k) {
    // The lawn's top edge waves between about y 480 and 500 and runs to the bottom of the picture.
    // Its gradient spans 480 to 768.
    s.add(path(TPath().M(0, 500).Q(300, 480, 520, 492).Q(760, 478, 1024, 494).V(768).H(0).Z(),
               vgrad(s, 480, 768, k.lawnTop, k.lawnBottom)));
    TRandom rnd(k.rebuilt ? 41 : 42);
    if (!k.rebuilt) {
        // Bald, muddy patches.
        for (int i = 0; i < 9; ++i) {
            // Patches start at x 180, clear of the menu panel on the left. Each is 40 to 110 px
            // wide and 22% as tall.
            const double x = rnd.uniform(180, 1000), y = rnd.uniform(560, 750), w = rnd.uniform(40, 110);
            s.add(ellipse(x, y, w, w * 0.22, css(hex("#5a4d3a")), "opacity=\"0.55\""));
        }
    } else {
        // Mown stripes catching the light.
        for (int i = 0; i < 6; ++i) {
            // Six stripes at y 560, 598, 636, 674, 712 and 750. The control point 18 px above
            // makes each stripe's middle bow 9 px upward.
            const double y = 560 + i * 38;
            s.add(path(TPath().M(0, y).Q(512, y - 18, 1024, y), "none", strokeAttr(lighten(k.lawnTop, 0.12), 14, 0.18)));
        }
    }
}

void pathway(TSvg& s, const TLook& k) {
    const TColor gravel = k.rebuilt ? hex("#e7cfb0") : hex("#9d8e7a");
    // The path leaves the tower door (x 556 to 600 at the ground line) and widens to x 600 to 770
    // at the bottom edge. Its gradient darkens the far end.
    s.add(path(TPath().M(556, 548).C(560, 600, 640, 640, 600, 768).H(770).C(760, 660, 640, 600, 600, 548).Z(),
               vgrad(s, 548, 768, darken(gravel, 0.15), gravel), outlined(gravel, 2)));
    TRandom rnd(k.rebuilt ? 51 : 52);
    for (int i = 0; i < 60; ++i) {
        const double t = rnd.uniform(0, 1);
        // `t` sets how far down the path a pebble lies: y runs from 556 to 761 and the half width
        // from 22 to 92. `cx` drifts right with a slight sine wobble to follow the curve. At t =
        // 0.5, y = 658.5, half = 57 and cx ≈ 648.5.
        const double y = 556 + t * 205, half = 22 + t * 70, cx = 578 + t * 105 + 18 * std::sin(t * 3.1);
        // Scaling by 0.8 keeps pebbles within 80% of the half width, off the path's edges.
        const double x = cx + rnd.uniform(-half, half) * 0.8;
        // Pebble size grows with t too, so nearer pebbles look bigger.
        s.add(ellipse(x, y, 2 + t * 4, 1.2 + t * 2, css(darken(gravel, rnd.uniform(0.1, 0.3))), "opacity=\"0.6\""));
    }
    // The cracks and puddle have fixed positions on the neglected path only.
    if (!k.rebuilt) {
        // Cracks and a puddle.
        s.add(path(TPath().M(600, 640).L(620, 652).L(612, 668).L(634, 690), "none", strokeAttr(hex("#5a4d3a"), 2)));
        s.add(ellipse(680, 720, 40, 9, css(hex("#6e6a86")), "opacity=\"0.7\""));
    }
}

// ---- the cottage ------------------------------------------------------------------------------------

void timberFrame(TSvg& s, double x, double y, double w, double h, const TColor& timber) {
    const std::string st = strokeAttr(timber, 5);
    // Two horizontal beams, each 6 px in from the top and bottom of the wall.
    s.add(path(TPath().M(x, y + 6).H(x + w).M(x, y + h - 6).H(x + w), "none", st));
    // Posts start 4 px in and step w / 4. For w = 244 they fall at 630, 691, 752 and 813. The
    // next, 874, passes the edge, so there are four posts and none on the right edge.
    for (double bx = x + 4; bx < x + w; bx += w / 4) s.add(path(TPath().M(bx, y + 6).V(y + h - 6), "none", st));
}

// `shape` is the roof outline and y0, y1 its top and bottom. The scanline below finds the
// outline's leftmost and rightmost x at each row's height.
void roofTiles(TSvg& s, const std::vector<TPt>& shape, const TColor& roof, double y0, double y1) {
    s.add(polygon(shape, vgrad(s, y0, y1, lighten(roof, 0.2), darken(roof, 0.1)), outlined(roof, 3)));
    // A tile row every 14 px from y0 + 14, stopping 4 px short of the eaves. For the house roof
    // (236 to 356) that gives 8 rows, 250 to 348.
    for (double y = y0 + 14; y < y1 - 4; y += 14) {
        // Rows of scalloped tiles across the roof's width at this height.
        double xl = 1e9, xr = -1e9;
        for (size_t i = 0; i < shape.size(); ++i) {
            TPt a = shape[i], b = shape[(i + 1) % shape.size()];
            // An edge is skipped if both ends are on the same side of the row, or if it is
            // horizontal, which would divide by zero in `t`.
            if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
            // On the house roof at y = 250, the left edge gives t = 106/120 ≈ 0.883, so x ≈ 646.6.
            // The right edge gives t = 14/120 ≈ 0.117, so x ≈ 851.1.
            const double t = (y - a.y) / (b.y - a.y), x = a.x + (b.x - a.x) * t;
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        // Rows narrower than 20 px are skipped. This also covers heights where no edge was crossed
        // and xl stays above xr.
        if (xr - xl < 20) continue;
        TPath row;
        row.M(xl + 4, y);
        // Scallops are 14 px wide and dip 3 px at their middle. They start 4 px in and stop before
        // one would pass 4 px short of the right side.
        for (double x = xl + 4; x + 14 <= xr - 4; x += 14) row.Q(x + 7, y + 6, x + 14, y);
        s.add(path(row, "none", strokeAttr(darken(roof, 0.3), 1.4, 0.7)));
    }
}

void cottage(TSvg& s, const TLook& k) {
    TRandom rnd(k.rebuilt ? 61 : 62);
    // One wall gradient, spanning y 340 to the ground, is built once and reused for the house and
    // the wing.
    const TColor wall = k.wall, shade = darken(k.wall, 0.18);
    const std::string wallFill = vgrad(s, 340, kGround, lighten(wall, 0.1), shade);

    // Shadow on the ground.
    s.add(ellipse(580, kGround + 4, 320, 16, "#1c1636", "opacity=\"0.3\""));

    // Right house: walls, timber frame, roof (a hip roof seen from the front).
    s.add(rect(626, 352, 244, kGround - 352, wallFill, outlined(wall)));
    // The right house's wall runs 626 to 870. Its roof's eaves reach 20 px past each side, to 606
    // and 890, with the ridge from 652 to 846.
    timberFrame(s, 626, 352, 244, kGround - 352, k.timber);
    roofTiles(s, {{606, 356}, {652, 236}, {846, 236}, {890, 356}}, k.roof, 236, 356);
    // Ridge cap.
    s.add(rect(648, 230, 202, 9, css(darken(k.roof, 0.2)), outlined(k.roof, 2) + " rx=\"4\""));
    // Left wing.
    s.add(rect(296, 420, 230, kGround - 420, wallFill, outlined(wall)));
    // The left wing, 296 to 526, is lower. Its roof rises only from 424 to 350.
    timberFrame(s, 296, 420, 230, kGround - 420, k.timber);
    roofTiles(s, {{278, 424}, {318, 350}, {520, 350}, {540, 424}}, k.roof, 350, 424);
    s.add(rect(314, 344, 210, 9, css(darken(k.roof, 0.2)), outlined(k.roof, 2) + " rx=\"4\""));
    // A round attic vent on the wing's roof and a little dormer-less skylight on the house.
    s.add(circle(420, 386, 11, css(hex("#3a3466")), outlined(k.roof, 2.5)));

    // The tower: stone courses, a cone roof with a finial.
    const double tx0 = 522, tx1 = 626, ttop = 208;
    // The tower (522 to 626) fills the space between the wing and the house, overlapping the wing
    // by 4 px. It is drawn after both so it covers the joins.
    s.add(rect(tx0, ttop, tx1 - tx0, kGround - ttop,
               s.linear(tx0, 0, tx1, 0, {{0, lighten(k.stone, 0.18)}, {0.55, k.stone}, {1, darken(k.stone, 0.25)}}),
               outlined(k.stone)));
    // A course line every 20 px from 230 down to the ground.
    for (double y = ttop + 22; y < kGround - 6; y += 20) {
        s.add(path(TPath().M(tx0 + 2, y).H(tx1 - 2), "none", strokeAttr(darken(k.stone, 0.3), 1.3, 0.55)));
        // The joint offset alternates by course. At y = 230, (230 - 208) / 20 = 1.1 truncates to
        // 1, giving 18. At y = 250 the index is 2, giving 36. With joints 34 px apart, the stones
        // are staggered like laid masonry.
        const double off = (int((y - ttop) / 20) % 2) ? 18 : 36;
        for (double x = tx0 + off; x < tx1 - 6; x += 34)
            s.add(path(TPath().M(x, y).V(y + 20), "none", strokeAttr(darken(k.stone, 0.3), 1.2, 0.45)));
    }
    // The cone's eaves reach 16 px past the tower each side and rise to the apex (574, 90). The
    // curved return through y 224 gives it a rounded lower rim.
    s.add(path(TPath().M(tx0 - 16, ttop + 4).L(574, 90).L(tx1 + 16, ttop + 4).Q(574, ttop + 16, tx0 - 16, ttop + 4).Z(),
               vgrad(s, 90, ttop + 10, lighten(k.roof, 0.25), darken(k.roof, 0.05)), outlined(k.roof, 3)));
    for (int i = 1; i <= 4; ++i) {
        // Four tile lines sit at 1/5 to 4/5 of the cone's height, their half width scaled by t to
        // follow its sides. At i = 2: t = 0.4, y = 90 + 122 × 0.4 = 138.8, half = 68 × 0.4 = 27.2.
        // Each line sags by 5t.
        const double t = i / 5.0, y = 90 + (ttop + 4 - 90) * t, half = (tx1 - tx0 + 32) / 2 * t;
        s.add(path(TPath().M(574 - half, y).Q(574, y + 5 * t, 574 + half, y), "none",
                   strokeAttr(darken(k.roof, 0.3), 1.4, 0.6)));
    }
    // The finial pole rises from the apex to y 64. The star and pennant, or the bent vane, hang on
    // it.
    s.add(path(TPath().M(574, 90).V(64), "none", strokeAttr(hex("#3b3161"), 3)));
    if (k.rebuilt) {
        // A gold star on the finial and a little pennant.
        s.add(path(roundedPolygon(starPoints({574, 60}, 5, 11, 5), 1.5), css(pal::gold), outlined(pal::gold, 2)));
        s.add(path(TPath().M(576, 72).L(602, 77).L(576, 84).Z(), css(pal::coral), outlined(pal::coral, 1.5)));
    } else {
        // A bent weather vane.
        s.add(path(TPath().M(574, 66).L(588, 58).M(574, 66).L(562, 70), "none", strokeAttr(hex("#3b3161"), 2.5)));
    }

    // The door in the tower's foot.
    const TColor wood = k.rebuilt ? hex("#9a5b3e") : hex("#6e5446");
    // A 48 px wide stone arch of radius 24, so its top is a half circle peaking at y 470. The 40
    // px door inside it (radius 20) peaks at 476, where its gradient starts.
    s.add(path(TPath().M(550, kGround).V(494).A(24, 24, 0, 0, 1, 598, 494).V(kGround).Z(), css(k.stone),
               outlined(k.stone, 2)));
    s.add(path(TPath().M(554, kGround).V(496).A(20, 20, 0, 0, 1, 594, 496).V(kGround).Z(),
               vgrad(s, 476, kGround, lighten(wood, 0.15), darken(wood, 0.2)), outlined(wood, 2.5)));
    for (double x : {564.0, 574.0, 584.0})
        s.add(path(TPath().M(x, 480 + (x == 574 ? 0 : 4)).V(kGround - 2), "none", strokeAttr(darken(wood, 0.35), 1.4)));
    s.add(circle(587, 516, 2.6, css(pal::gold)));
    s.add(rect(546, kGround - 4, 56, 6, css(darken(k.stone, 0.2)), outlined(k.stone, 1.5) + " rx=\"2\""));

    // The three windows (lit by the menu) and the chimney (redrawn over the smoke).
    chimney(s);
    // All three panes are drawn in both pictures.
    for (int i = 0; i < 3; ++i) windowPane(s, i, false);
    if (k.rebuilt) {
        // Flower boxes under the windows, a house sign and a wreath.
        for (int i : {0, 1}) {
            const spot::TRect r = spot::window(i);
            s.add(rect(r.x - 8, r.y + r.h + 10, r.w + 16, 10, css(hex("#8a5a44")), outlined(hex("#8a5a44"), 2) + " rx=\"2\""));
            // Each box has its own seed (70, 71), so its flowers don't depend on any earlier
            // random draws.
            TRandom fr(70 + i);
            flowers(s, fr, r.x - 4, r.x + r.w + 4, r.y + r.h + 6, r.y + r.h + 10, 7);
        }
        // A green wreath centred on the arch's top. Six berries sit every 60 on its ring,
        // alternating coral and gold.
        s.add(circle(574, 470, 10, "none", strokeAttr(hex("#3f8a5f"), 5)));
        for (int i = 0; i < 6; ++i) {
            TPt p = polar({574, 470}, 10, i * 60.0);
            s.add(circle(p.x, p.y, 2, css(i % 2 ? pal::coral : pal::gold)));
        }
    } else {
        // Cracks, stains, a boarded skylight and holes in the roof.
        for (auto [x, y] : std::vector<std::pair<double, double>>{{330, 470}, {480, 500}, {800, 420}, {700, 480}}) {
            // Each crack is a fixed three-segment zigzag about 30 px tall, drawn in the wall
            // colour darkened by half.
            s.add(path(TPath().M(x, y).L(x + 8, y + 10).L(x + 3, y + 18).L(x + 12, y + 30), "none",
                       strokeAttr(darken(wall, 0.5), 1.6)));
        }
        s.add(ellipse(840, 470, 22, 40, css(hex("#6f6a55")), "opacity=\"0.35\""));
        s.add(ellipse(360, 540, 50, 12, css(hex("#5c5a3e")), "opacity=\"0.4\""));
        // Holes where tiles slipped off: dark gaps with the bare battens showing.
        for (auto [x, y, w] : std::vector<std::tuple<double, double, double>>{{712, 296, 46}, {440, 366, 36}, {790, 258, 30}}) {
            // Each hole is a rounded dark blob w wide and about 25 px tall, with two pale battens
            // across it. The first lies on the house roof and the second on the wing's.
            s.add(path(TPath().M(x, y).Q(x + w * 0.5, y - 7, x + w, y).Q(x + w + 4, y + 10, x + w - 3, y + 18)
                           .Q(x + w * 0.5, y + 24, x + 3, y + 17).Q(x - 4, y + 9, x, y).Z(),
                       css(hex("#2a2040")), strokeAttr(darken(k.roof, 0.45), 1.5)));
            s.add(path(TPath().M(x + 1, y + 6).H(x + w).M(x + 2, y + 13).H(x + w - 1), "none", strokeAttr(hex("#8a6a50"), 2.2)));
            // Fallen tiles below the hole.
            for (int t = 0; t < 3; ++t)
                s.add(path(TPath().M(x + t * 12, y + 30 + t * 3).Q(x + 6 + t * 12, y + 35 + t * 3, x + 12 + t * 12, y + 30 + t * 3),
                           "none", strokeAttr(darken(k.roof, 0.3), 2, 0.8)));
        }
        // A torn tarpaulin over the wing's roof.
        s.add(path(TPath().M(330, 372).L(392, 366).L(398, 398).L(370, 404).L(352, 396).L(334, 402).Z(), css(hex("#4f7fa6")),
                   outlined(hex("#4f7fa6"), 2) + " opacity=\"0.9\""));
        // Ivy creeping up the tower.
        TRandom ir(63);
        // Twenty-six ivy leaves sit within 150 px above the ground, on a 24 px strip by the
        // tower's left edge. They come from their own seed (63), so they are fixed regardless of
        // earlier draws.
        for (int i = 0; i < 26; ++i) {
            const double y = kGround - ir.uniform(0, 150), x = tx0 + 4 + ir.uniform(0, 24);
            s.add(ellipse(x, y, 5, 3.5, css(hex("#4f6a3a")), "transform=\"rotate(" + num(ir.uniform(-40, 40)) + " " +
                                                                  num(x) + " " + num(y) + ")\" opacity=\"0.9\""));
        }
    }
}

// ---- the cauldron and its lamp ------------------------------------------------------------------------

void cauldronAndLamp(TSvg& s) {
    // Identical in both pictures: it takes no TLook. Positions come from spot::kLantern and
    // spot::kCauldron, so moving those moves the drawing.
    const TColor iron = hex("#3b3161");
    const double lx = spot::kLantern.x, ly = spot::kLantern.y;
    // The lamp post beside the cauldron, its arm reaching over it.
    const double px = lx + 34;
    s.add(ellipse(px, kGround + 8, 16, 4, "#1c1636", "opacity=\"0.35\""));
    s.add(rect(px - 3, ly - 34, 6, kGround + 8 - (ly - 34), css(iron), outlined(iron, 1.5)));
    s.add(rect(px - 8, kGround - 2, 16, 10, css(iron), outlined(iron, 1.5) + " rx=\"2\""));
    s.add(path(TPath().M(px, ly - 30).Q(px - 20, ly - 44, lx, ly - 30), "none", strokeAttr(iron, 3)));
    s.add(path(TPath().M(lx, ly - 30).V(ly - 18), "none", strokeAttr(iron, 2)));
    // The lantern: a cap, green glass, a base.
    s.add(path(TPath().M(lx - 10, ly - 12).L(lx, ly - 20).L(lx + 10, ly - 12).Z(), css(iron), outlined(iron, 1.5)));
    // The glass runs from ly - 12 to ly + 10, with a radial gradient centred on (lx, ly) that
    // fades from pale to deep green.
    s.add(rect(lx - 8, ly - 12, 16, 22, s.radial(lx, ly, 14, {{0, hex("#e8ffe9")}, {0.5, hex("#8ff0b4")}, {1, hex("#3faa74")}}),
               outlined(iron, 2) + " rx=\"2\""));
    s.add(path(TPath().M(lx, ly - 12).V(ly + 10), "none", strokeAttr(iron, 1.5)));
    s.add(rect(lx - 10, ly + 9, 20, 4, css(iron), "rx=\"1.5\""));

    // The cauldron on a small fire.
    const double cx = spot::kCauldron.x, cy = spot::kCauldron.y;
    s.add(ellipse(cx, kGround + 6, 44, 7, "#1c1636", "opacity=\"0.35\""));
    // Three logs cross slanted under the pot, each shifted 4 px. The glow and the flames, which
    // rise 28 px above the ground line, are drawn over them.
    for (int i = -1; i <= 1; ++i)
        s.add(path(TPath().M(cx - 26 + i * 4, kGround + 4).L(cx + 26 + i * 4, kGround - 4), "none",
                   strokeAttr(hex("#6b4a3a"), 6)));
    glowSpot(s, cx, kGround - 4, 40, hex("#ffb347"), 0.5);
    s.add(path(TPath().M(cx - 16, kGround).Q(cx - 12, kGround - 22, cx - 4, kGround - 12).Q(cx, kGround - 28, cx + 6, kGround - 12)
                   .Q(cx + 12, kGround - 20, cx + 16, kGround).Z(),
               s.linear(0, kGround - 28, 0, kGround, {{0, hex("#ffe27a")}, {1, hex("#ff7a3a")}})));
    const TColor pot = hex("#34304a");
    // The pot's rim is at cy + 2 and its belly reaches cy + 50. Two short legs (cy + 44 to 56)
    // splay out from it.
    s.add(path(TPath().M(cx - 34, cy + 2).C(cx - 38, cy + 40, cx - 20, cy + 50, cx, cy + 50).C(cx + 20, cy + 50, cx + 38, cy + 40, cx + 34, cy + 2).Z(),
               litFill(s, pot, cx - 16, cy + 10, 50, 0.35), outlined(pot, 2.5)));
    for (int side : {-1, 1})
        s.add(path(TPath().M(cx + side * 22, cy + 44).L(cx + side * 28, cy + 56), "none", strokeAttr(pot, 5)));
    // The rim and the green brew inside it.
    s.add(ellipse(cx, cy + 2, 36, 8, css(lighten(pot, 0.2)), outlined(pot, 2.5)));
    // The brew's ellipse (30 × 5.5) sits inside the rim's (36 × 8). Three ring bubbles float on
    // it.
    s.add(ellipse(cx, cy + 2, 30, 5.5, s.radial(cx, cy + 2, 30, {{0, hex("#c9ffd9")}, {0.5, hex("#55e48c")}, {1, hex("#2a9a5c")}})));
    for (auto [bx, br] : std::vector<std::pair<double, double>>{{-12, 3}, {6, 2.2}, {16, 2.8}})
        s.add(circle(cx + bx, cy + 1, br, "none", strokeAttr(hex("#d9ffe6"), 1.2)));
}

// ---- fountain and pond ---------------------------------------------------------------------------------

void fountain(TSvg& s, const TLook& k) {
    // The fountain's centre is fixed, below and left of the cottage.
    const double cx = 424, cy = 668;
    const TColor stone = k.rebuilt ? hex("#e4d8ef") : hex("#a59cab");
    s.add(ellipse(cx, cy + 12, 116, 22, "#1c1636", "opacity=\"0.3\""));
    // The basin's outer wall and rim.
    s.add(path(TPath().M(cx - 108, cy - 8).V(cy + 8).A(108, 24, 0, 0, 0, cx + 108, cy + 8).V(cy - 8).Z(),
               s.linear(cx - 108, 0, cx + 108, 0, {{0, lighten(stone, 0.1)}, {1, darken(stone, 0.25)}}), outlined(stone, 2.5)));
    s.add(ellipse(cx, cy - 8, 108, 24, css(lighten(stone, 0.15)), outlined(stone, 2.5)));
    const TColor water = k.rebuilt ? hex("#6cc4ef") : hex("#6f7a5a");
    // The water, 96 × 18, is set 1 px below the rim's centre. Its radial highlight sits toward the
    // upper left.
    s.add(ellipse(cx, cy - 7, 96, 18, s.radial(cx - 30, cy - 14, 100, {{0, lighten(water, 0.3)}, {1, darken(water, 0.2)}})));
    if (k.rebuilt) {
        // Pedestal, bowl, and water falling from both.
        s.add(rect(cx - 9, cy - 70, 18, 64, s.linear(cx - 9, 0, cx + 9, 0, {{0, lighten(stone, 0.1)}, {1, darken(stone, 0.25)}}),
                   outlined(stone, 2)));
        // The pedestal runs from cy - 70 to cy - 6. The bowl hangs from its lip at cy - 72, 46 px
        // each side.
        s.add(path(TPath().M(cx - 46, cy - 72).Q(cx, cy - 44, cx + 46, cy - 72).Z(), css(stone), outlined(stone, 2.5)));
        s.add(ellipse(cx, cy - 72, 46, 8, css(lighten(stone, 0.15)), outlined(stone, 2)));
        s.add(ellipse(cx, cy - 72, 40, 5, css(lighten(water, 0.2))));
        const std::string jet = strokeAttr(hex("#c9ecff"), 3, 0.85);
        // The central jet climbs toward y cy - 120 and curls back to cy - 104. The side arcs then
        // fall from cy - 108 to the bowl's edge at ±30.
        s.add(path(TPath().M(cx, cy - 76).Q(cx, cy - 120, cx, cy - 104), "none", strokeAttr(hex("#e8f7ff"), 5, 0.9)));
        for (int side : {-1, 1}) {
            s.add(path(TPath().M(cx, cy - 108).Q(cx + side * 24, cy - 120, cx + side * 30, cy - 78), "none", jet));
            // A second pair of streams spills from the bowl's lip (±44) into the basin at ±64,
            // inside the 96 px water.
            s.add(path(TPath().M(cx + side * 44, cy - 70).Q(cx + side * 60, cy - 60, cx + side * 64, cy - 16), "none", jet));
        }
        for (int i = 0; i < 10; ++i) {
            // Ten ripple marks are placed at radii 70, 78 and 86 in turn, at angles 200 to 326 in
            // steps of 14.
            TPt p = polar({cx, cy - 8}, 70 + (i % 3) * 8, 200 + i * 14.0);
            s.add(ellipse(p.x, p.y + 4, 6, 1.6, "#ffffff", "opacity=\"0.55\""));
        }
    } else {
        // A stump of a pedestal, the bowl broken off and lying on the lawn.
        s.add(path(TPath().M(cx - 9, cy - 10).V(cy - 46).L(cx - 2, cy - 40).L(cx + 3, cy - 52).L(cx + 9, cy - 44).V(cy - 10).Z(),
                   css(stone), outlined(stone, 2)));
        // The broken bowl lies on the lawn 118 to 190 px right of the basin's centre, outside its
        // 108 px rim.
        s.add(path(TPath().M(cx + 118, cy + 30).Q(cx + 150, cy + 4, cx + 190, cy + 22).L(cx + 170, cy + 36).Z(), css(stone),
                   outlined(stone, 2.5)));
        s.add(path(TPath().M(cx - 60, cy - 4).L(cx - 48, cy + 10).L(cx - 52, cy + 24), "none", strokeAttr(darken(stone, 0.5), 2)));
        s.add(path(TPath().M(cx + 70, cy - 20).L(cx + 78, cy - 2), "none", strokeAttr(darken(stone, 0.5), 2)));
        // A can and weeds in the murk.
        s.add(rect(cx + 30, cy - 14, 14, 8, css(pal::coral), outlined(pal::coral, 1.5) + " rx=\"2\""));
    }
}

void pond(TSvg& s, const TLook& k) {
    // The pond's place and size come from spot constants; all the fixed pads, flowers and rubbish
    // below are in picture coordinates.
    const double cx = spot::kPond.x, cy = spot::kPond.y, rx = spot::kPondRx, ry = spot::kPondRy;
    const TColor bank = k.rebuilt ? hex("#8a7a66") : hex("#6b5d48");
    // The bank is a ring 10 px wider and 8 px taller than the water, lowered 3 px so more of it
    // shows at the front.
    s.add(ellipse(cx, cy + 3, rx + 10, ry + 8, css(bank), outlined(bank, 2)));
    const TColor water = k.rebuilt ? hex("#3f8fd0") : hex("#55603f");
    // The highlight's centre sits 0.3 rx left of and 0.6 ry above the middle, lighting the water
    // from the upper left.
    s.add(ellipse(cx, cy, rx, ry, s.radial(cx - rx * 0.3, cy - ry * 0.6, rx * 1.2,
                                           {{0, lighten(water, 0.35)}, {0.6, water}, {1, darken(water, 0.35)}})));
    // The evening sky's reflection.
    s.add(ellipse(cx + 10, cy - 6, rx * 0.6, ry * 0.3, k.rebuilt ? "#f0a6c0" : "#8a8660", "opacity=\"0.35\""));
    TRandom rnd(k.rebuilt ? 81 : 82);
    if (k.rebuilt) {
        // Lily pads with flowers, reeds at the back.
        for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{88, 612, 11}, {186, 600, 9}, {150, 622, 8}}) {
            // Each pad is a disc with a wedge cut out: a line to its right edge, then the large
            // arc back round to just below the start.
            s.add(path(TPath().M(x, y).L(x + r, y - 2).A(r, r * 0.45, 0, 1, 1, x + r * 0.8, y + 3).Z(), css(hex("#5fae6a")),
                       outlined(hex("#5fae6a"), 1.5)));
        }
        s.add(circle(92, 607, 4, css(hex("#ffb3d0")), outlined(hex("#ffb3d0"), 1)));
        s.add(circle(190, 596, 3.5, css(pal::cream), outlined(pal::cream, 1)));
    } else {
        // Floating rubbish and scum.
        s.add(rect(170, 612, 18, 9, css(pal::sky), outlined(pal::sky, 1.5) + " rx=\"2\" transform=\"rotate(-20 179 616)\""));
        s.add(ellipse(96, 616, 16, 5, css(hex("#7f8455")), "opacity=\"0.8\""));
        s.add(ellipse(130, 596, 22, 4, css(hex("#7f8455")), "opacity=\"0.7\""));
    }
    for (int i = 0; i < 7; ++i) {
        // Seven reeds from x 200, 7 px apart, jittered ±3 and 28 to 46 px tall. All root at y 594.
        const double x = 200 + i * 7 + rnd.uniform(-3, 3), h = rnd.uniform(28, 46);
        // Odd reeds lean their tips 3 px right, and even ones 2 px left.
        s.add(path(TPath().M(x, 594).Q(x + 2, 594 - h * 0.5, x - 2 + (i % 2) * 5, 594 - h), "none",
                   strokeAttr(k.rebuilt ? hex("#4f8a50") : hex("#6d6a42"), 2.6)));
        // Cattail heads appear on even reeds only, and only in the rebuilt park.
        if (k.rebuilt && i % 2 == 0)
            s.add(ellipse(x - 1 + (i % 2) * 5, 594 - h + 6, 2.6, 7, css(hex("#7a5a44"))));
    }
}

// ---- the park's furnishings ------------------------------------------------------------------------------

void lampPost(TSvg& s, double x, double ground, bool lit) {
    const TColor iron = hex("#3b3161");
    // The glow is laid first, so the post and glass are drawn over it.
    if (lit) glowSpot(s, x, ground - 92, 60, hex("#ffd879"), 0.5);
    // The post is 90 px tall, with the glass from ground - 92 to ground - 112 and the cap to
    // ground - 120.
    s.add(rect(x - 3, ground - 90, 6, 90, css(iron), outlined(iron, 1.5)));
    s.add(rect(x - 8, ground - 10, 16, 10, css(iron), outlined(iron, 1.5) + " rx=\"2\""));
    s.add(path(TPath().M(x - 10, ground - 92).L(x - 7, ground - 112).H(x + 7).L(x + 10, ground - 92).Z(),
               css(lit ? hex("#fff0b8") : hex("#5e5a7a")), outlined(iron, 2)));
    s.add(path(TPath().M(x - 10, ground - 112).L(x, ground - 120).L(x + 10, ground - 112).Z(), css(iron), outlined(iron, 1.5)));
}

void bench(TSvg& s, double x, double ground, bool broken) {
    const TColor wood = broken ? hex("#7a6a58") : hex("#b0704a"), iron = hex("#3b3161");
    s.add(ellipse(x + 40, ground + 2, 48, 5, "#1c1636", "opacity=\"0.3\""));
    for (double lx : {x + 8, x + 72})
        s.add(path(TPath().M(lx, ground).V(ground - 24), "none", strokeAttr(iron, 4)));
    // The broken bench has a seat sloping 8 px down to the right and one loose back plank. A third
    // plank lies on the ground to the right. It returns before the intact rails.
    if (broken) {
        s.add(path(TPath().M(x, ground - 22).L(x + 80, ground - 14), "none", strokeAttr(wood, 7)));
        s.add(path(TPath().M(x + 4, ground - 40).L(x + 44, ground - 36), "none", strokeAttr(wood, 6)));
        s.add(path(TPath().M(x + 60, ground + 2).L(x + 96, ground - 6), "none", strokeAttr(wood, 6)));
        return;
    }
    // Intact: the seat at ground - 24, two back rails at -36 and -46, and iron uprights up to -48.
    s.add(path(TPath().M(x, ground - 24).H(x + 80), "none", strokeAttr(wood, 7)));
    s.add(path(TPath().M(x + 2, ground - 36).H(x + 78).M(x + 2, ground - 46).H(x + 78), "none", strokeAttr(wood, 6)));
    s.add(path(TPath().M(x + 8, ground - 24).V(ground - 48).M(x + 72, ground - 24).V(ground - 48), "none", strokeAttr(iron, 3.5)));
}

// String lights between two points.
void fairyLights(TSvg& s, TPt a, TPt b, double sag, int bulbs) {
    const TColor colours[] = {pal::gold, pal::coral, pal::mint, pal::sky, hex("#c99bff")};
    // The control point lies below the lower end by `sag` (y grows downward). Being a quadratic
    // control, the wire's lowest point dips less than that.
    TPt m = {(a.x + b.x) / 2, std::max(a.y, b.y) + sag};
    s.add(path(TPath().M(a.x, a.y).Q(m.x, m.y, b.x, b.y), "none", strokeAttr(hex("#2a2350"), 1.6, 0.8)));
    // There are bulbs - 1 bulbs at t = i / bulbs, none at the ends. Each point is evaluated on the
    // wire's own Bézier so the bulbs hang on it. For the first string in gardens, t = 0.5 gives
    // 0.25 a + 0.5 m + 0.25 b = (881, 347).
    for (int i = 1; i < bulbs; ++i) {
        const double t = double(i) / bulbs;
        TPt p = a * ((1 - t) * (1 - t)) + m * (2 * t * (1 - t)) + b * (t * t);
        // The colour cycles through the five from index 1, so the first bulb is coral.
        const TColor& c = colours[i % 5];
        glowSpot(s, p.x, p.y + 4, 12, c, 0.6);
        s.add(ellipse(p.x, p.y + 4, 3, 4, css(lighten(c, 0.4)), outlined(c, 1.1)));
    }
}

void gardens(TSvg& s, const TLook& k) {
    // One seed feeds every bush, flower bed and firefly here, in call order. Adding or reordering
    // a call changes everything after it.
    TRandom rnd(91);
    // Hedges and flower beds along the cottage, a bed by the pond, flowers by the path.
    bush(s, rnd, 300, kGround + 14, 70, 44, k.hedge);
    bush(s, rnd, 520, kGround + 16, 60, 36, k.hedge);
    bush(s, rnd, 820, kGround + 16, 90, 50, k.hedge);
    flowers(s, rnd, 250, 350, kGround + 10, kGround + 24, 14);
    flowers(s, rnd, 780, 870, kGround + 12, kGround + 26, 14);
    flowers(s, rnd, 520, 560, 600, 720, 10);
    flowers(s, rnd, 700, 760, 610, 740, 10);
    flowers(s, rnd, 250, 320, 630, 700, 10);
    // Both lamp posts are lit in the rebuilt park.
    lampPost(s, 250, 600, true);
    lampPost(s, 780, 590, true);
    bench(s, 470, 585, false);
    fairyLights(s, {900, 300}, {862, 356}, 10, 5);
    // The second string runs from the house wall's top-left corner across to the wing's left end.
    fairyLights(s, {626, 352}, {296, 424}, 16, 11);
    grassTufts(s, rnd, 0, 1024, 700, 768, 30, lighten(k.lawnTop, 0.1));
    // Fireflies.
    for (int i = 0; i < 14; ++i) {
        const double x = rnd.uniform(220, 1000), y = rnd.uniform(480, 700);
        glowSpot(s, x, y, 9, hex("#f4ff9a"), 0.7);
        s.add(circle(x, y, 1.6, "#fbffd6"));
    }
}

void rubbish(TSvg& s, const TLook& k) {
    // A seed of its own, so the litter does not shift with gardens' draws. Its two bushes take the
    // gardens' first and third places, a little lower.
    TRandom rnd(92);
    bush(s, rnd, 300, kGround + 14, 70, 40, k.hedge);
    bush(s, rnd, 830, kGround + 16, 90, 46, k.hedge);
    // Weeds everywhere.
    grassTufts(s, rnd, 200, 1000, 540, 768, 60, hex("#5c6a3a"));
    // A broken lamp post, leaning.
    s.add("<g transform=\"rotate(-14 250 600)\">");
    lampPost(s, 250, 600, false);
    s.add(kGroupClose);
    bench(s, 470, 588, true);
    // Bin bags, a tipped bin, papers, cans, a tyre, a crate.
    const TColor bag = hex("#3d3a52");
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{752, 602, 28}, {792, 610, 22}, {722, 612, 18}, {330, 612, 22}, {500, 640, 16}}) {
        // Each bag is a rounded sack with a pinched tie on top, rising about 1.3 r above its base.
        s.add(path(TPath().M(x - r, y).C(x - r, y - r * 1.4, x + r, y - r * 1.4, x + r, y).Q(x, y + r * 0.3, x - r, y).Z(),
                   litFill(s, bag, x - r * 0.4, y - r, r * 2, 0.3), outlined(bag, 2)));
        s.add(path(TPath().M(x - 3, y - r * 1.02).L(x, y - r * 1.3).L(x + 3, y - r * 1.02), "none", strokeAttr(bag, 2.5)));
    }
    const TColor bin = hex("#6a8a7a");
    // The tipped bin lies on its side, with its open end drawn as a dark ellipse at the left.
    s.add(path(TPath().M(690, 650).L(736, 634).L(746, 662).L(700, 678).Z(), litFill(s, bin, 700, 640, 50, 0.3), outlined(bin, 2)));
    s.add(ellipse(690, 664, 6, 14, css(darken(bin, 0.3)), outlined(bin, 2) + " transform=\"rotate(-20 690 664)\""));
    // Twenty-six attempts. Positions in the hero's corner are dropped after their two random
    // draws. Because y never goes below 570, any x above 780 is dropped.
    for (int i = 0; i < 26; ++i) {
        const double x = rnd.uniform(230, 980), y = rnd.uniform(570, 750);
        if (x > 780 && y > 560) continue;  // the hero stands there
        // Every third attempt is a can, coloured coral or sky by the index's parity and turned at
        // random. The rest are crumpled papers.
        if (i % 3 == 0) {
            s.add(rect(x, y, 14, 8, css(i % 2 ? pal::coral : pal::sky), outlined(i % 2 ? pal::coral : pal::sky, 1.2) + " rx=\"2.5\" transform=\"rotate(" +
                                                                             num(rnd.uniform(-40, 40)) + " " + num(x) + " " + num(y) + ")\""));
        } else {
            s.add(path(TPath().M(x, y).L(x + 9, y - 6).L(x + 17, y + 1).L(x + 12, y + 10).L(x + 1, y + 8).Z(), css(pal::cream),
                       strokeAttr(hex("#9a8f80"), 1.2)));
        }
    }
    // The tyre is drawn as an unfilled ellipse with a thick dark stroke.
    s.add(ellipse(560, 720, 20, 9, "none", strokeAttr(hex("#2a2438"), 7)));
    s.add(rect(880, 560, 40, 28, css(hex("#a5825c")), outlined(hex("#a5825c"), 2) + " transform=\"rotate(8 900 574)\""));
    // A sagging, broken fence.
    const TColor fence = hex("#8a7660");
    for (int i = 0; i < 6; ++i) {
        // Six posts from x 880, 24 px apart. The tilt cycles -8, 0, +8 by i % 3, so the fence
        // zigzags.
        const double x = 880 + i * 24, tilt = (i % 3 - 1) * 8;
        s.add(path(TPath().M(x, 560).L(x + tilt, 520), "none", strokeAttr(fence, 6)));
    }
    s.add(path(TPath().M(872, 534).Q(940, 546, 1024, 530), "none", strokeAttr(fence, 4)));
}

void vignette(TSvg& s) {
    // A fresh id for each picture, so its gradient can't clash with any other definition in the
    // same SVG.
    std::string id = s.newId("vig");
    // The gradient is clear out to 55% of its 700 px radius around (560, 420), then darkens to
    // 0.55 opacity at the rim.
    s.def("<radialGradient id=\"" + id +
          "\" gradientUnits=\"userSpaceOnUse\" cx=\"560\" cy=\"420\" r=\"700\"><stop offset=\"0.55\" "
          "stop-color=\"#140f2a\" stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"#140f2a\" "
          "stop-opacity=\"0.55\"/></radialGradient>");
    // Drawn last, over the whole 1024 × 768 picture, so every layer is darkened alike.
    s.add(rect(0, 0, 1024, 768, "url(#" + id + ")"));
}

std::string parkPicture(bool rebuilt, bool withRubbish = true) {
    // Each layer below is drawn in this order. The cottage comes before the cauldron, pathway,
    // pond and fountain, so those are drawn on top of anything they overlap.
    const TLook k = lookOf(rebuilt);
    TSvg s(1024, 768);
    skyAndMoon(s, k);
    farHills(s, k);
    // Both trees share one generator, so the second tree's shape depends on how many numbers the
    // first used. The seed differs per picture.
    TRandom trees(rebuilt ? 11 : 12);
    parkTree(s, trees, 215, 556, 150, 120, k);
    parkTree(s, trees, 940, 560, 170, 110, k);
    lawn(s, k);
    cottage(s, k);
    cauldronAndLamp(s);
    pathway(s, k);
    pond(s, k);
    fountain(s, k);
    // The rebuilt park always gets the gardens. The neglected one gets rubbish unless withRubbish
    // is false, which leaves the bare neglected park.
    if (rebuilt) gardens(s, k);
    else if (withRubbish) rubbish(s, k);
    vignette(s);
    return s.text();
}

}  // namespace

// Lets a caller choose whether the neglected picture carries its rubbish.
std::string parkScene(bool rebuilt, bool withRubbish) { return parkPicture(rebuilt, withRubbish); }

std::vector<TArtFile> parkPictures() {
    // The neglected park, with rubbish by default, becomes back.jpg.svg and the rebuilt park
    // becomes back2.jpg.svg.
    return {{"gfx/gui/mainMenu/back.jpg.svg", parkPicture(false)}, {"gfx/gui/mainMenu/back2.jpg.svg", parkPicture(true)}};
}

}  // namespace menuart
