// The six power-up icons for each hero, charged and empty. Each is a round
// medallion with its tool: 0 hammer, 1 cross-fire torch, 2 lightning, 3
// shuffle, 4 convert wand, 5 vanish-a-colour dropper. The girl's medallions
// have a scalloped coral rim and her tools are gold and coral; the boy's have
// a riveted steel rim and his tools are steel and sky blue, as on the cursors.
// The empty picture is the charged one drained of colour, so the charge can
// rise over it line by line.
#include <cmath>

#include "gameart.h"

namespace gameart {

namespace {

// Builds each power-up icon as SVG text. icon() lays down a blurred shadow, the hero's rim, a face
// shaded from the slot's colour, the slot's tool scaled into the face, and a gloss. For an empty
// icon it wraps all of these in one group with a colour-draining filter, so both states share a
// single layout. Each tool function draws into its own frame of roughly 0 to 100 units, takes its
// colours from inkOf and builds on rod, group, flame and bolt. drawTool lets other art reuse the
// tools, and powerUpArt names and collects the 24 files: six slots by two states by two heroes.
const TColor kWood = hex("#b7773e"), kSteel = hex("#9aa6c4");

// Colours of a hero's tools.
struct TToolInk {
    // One set per hero: metal and accent colour the bodies of the hammer, torch and dropper, inner
    // is the torch flame's core, and wand and star colour the wand's shaft and its star.
    TColor metal, accent, inner, wand, star, glow;
};
TToolInk inkOf(THero h) {
    // Only kGirl gets gold and coral; every other hero value falls through to the steel and sky
    // set.
    if (h == kGirl) return {pal::gold, pal::coral, pal::gold, pal::violet, pal::gold, hex("#ffe2a0")};
    return {kSteel, pal::sky, hex("#d8f2ff"), pal::indigo, pal::mint, hex("#c8f0ff")};
}

// A thick stroke with an outline in its darker shade and a light line along it.
void rod(TSvg& s, TPt a, TPt b, const TColor& c, double w) {
    // The same path is stroked twice, first in the darker outline colour and 5 units wider, so a
    // 2.5-unit dark border shows on each side of the coloured stroke.
    const std::string d = "M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y);
    s.add(path(d, "none", strokeAttr(outlineOf(c), w + 5)));
    s.add(path(d, "none", strokeAttr(c, w)));
    const TPt m = a + (b - a) * 0.5;
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // The highlight runs from a to the midpoint, pushed sideways along the unit normal by 0.22 w:
    // for (64, 36) to (20, 84) at w 10 the push is 2.2 units and the line is 2.5 wide.
    const TPt n = {(b.y - a.y) / len * w * 0.22, -(b.x - a.x) / len * w * 0.22};
    s.add(path("M" + num(a.x + n.x) + " " + num(a.y + n.y) + " L" + num(m.x + n.x) + " " + num(m.y + n.y), "none",
               strokeAttr(pal::white, w * 0.25, 0.55)));
}

// Opens a group that the caller must close with "</g>". SVG applies the listed transforms right to
// left, so content is scaled first, then turned about the local origin, then moved to (x, y).
std::string group(double x, double y, double rot = 0, double k = 1) {
    return "<g transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" + num(rot) + ") scale(" + num(k) + ")\">";
}

void hammer(TSvg& s, THero h) {
    const TToolInk ink = inkOf(h);
    // The handle goes first and its grip over its lower end, so the head group drawn next covers
    // the handle's top.
    rod(s, {64, 36}, {20, 84}, kWood, 10);
    rod(s, {29, 74}, {19, 85}, ink.accent, 12);
    // The head is drawn level around the local origin and turned 45 degrees at (66, 32), so it
    // lies square across the handle's line.
    s.add(group(66, 32, 45));
    s.add(frontart::roundRect(-30, -14, 60, 28, 7, litFill(s, ink.metal, -14, -10, 50, 0.5), outlined(ink.metal, 3)));
    // The end caps start at x -34 and 24 and are each 10 wide, so the head spans -34 to 34 around
    // the 60-wide block.
    for (double x : {-34.0, 24.0})
        s.add(frontart::roundRect(x, -17, 10, 34, 4, litFill(s, ink.accent, x + 2, -12, 24, 0.5),
                                  outlined(ink.accent, 2.5)));
    if (h == kGirl) {
        // A heart stamped on the head.
        s.add(path("M0 9 C-9 2 -9 -6 -4.5 -6 C-2 -6 0 -3.5 0 -3.5 C0 -3.5 2 -6 4.5 -6 C9 -6 9 2 0 9 Z",
                   css(pal::coral), outlined(pal::coral, 1.6)));
    } else {
        for (double x : {-12.0, 0.0, 12.0}) s.add(circle(x, 0, 2.6, css(darken(kSteel, 0.3)), outlined(kSteel, 1)));
    }
    // A white strip across the head's upper half, drawn last in the group so it lies over the
    // heart or rivets.
    s.add(frontart::roundRect(-22, -10, 30, 5, 2.5, "#ffffff", "opacity=\"0.7\""));
    s.add("</g>");
}

// A flame pointing up from (0, 0), `len` tall.
void flame(TSvg& s, double len, const TColor& outer, const TColor& inner) {
    // The flame outline is laid out 40 units tall at scale 1, so k fits it to len: torch passes
    // 58, giving k 1.45 and a tip at y -58.
    const double k = len / 40;
    // Builds the same outline at k times sc, so the core drawn at 0.55 keeps the outer flame's
    // shape.
    auto d = [&](double sc) {
        const double q = k * sc;
        return "M0 " + num(2 * q) + " C" + num(-16 * q) + " " + num(-2 * q) + " " + num(-14 * q) + " " + num(-22 * q) +
               " " + num(-5 * q) + " " + num(-30 * q) + " C" + num(-4 * q) + " " + num(-22 * q) + " " + num(3 * q) +
               " " + num(-24 * q) + " " + num(1 * q) + " " + num(-40 * q) + " C" + num(14 * q) + " " + num(-30 * q) +
               " " + num(17 * q) + " " + num(-10 * q) + " 0 " + num(2 * q) + " Z";
    };
    s.add(path(d(1), s.linear(0, -40 * k, 0, 0, {{0, lighten(outer, 0.2)}, {1, outer}}), outlined(outer, 2.6)));
    // The core is shrunk to 0.55 and lifted by 3 k, so it sits inside the outer body rather than
    // on its base.
    s.add(path(d(0.55), css(inner), "transform=\"translate(0 " + num(-3 * k) + ")\""));
    s.add(ellipse(-2 * k, -8 * k, 2.5 * k, 4.5 * k, "#ffffff", "opacity=\"0.75\""));
}

void torch(TSvg& s, THero h) {
    const TToolInk ink = inkOf(h);
    const TColor fire = h == kGirl ? pal::coral : pal::sky;
    // Fire running out along the four diagonals, as the power-up burns them.
    for (int i = 0; i < 4; ++i) {
        // The four diagonals, 45, 135, 225 and 315 degrees, around (50, 46).
        const double a = 45 + 90 * i;
        for (int j = 0; j < 3; ++j) {
            // Three sparks on each diagonal at 24, 35 and 46 units out, their radius shrinking
            // from 6.5 to 4.9 to 3.3.
            const TPt p = polar({50, 46}, 24 + 11 * j, a);
            const double r = 6.5 - 1.6 * j;
            s.add(softGlow(s, p.x, p.y, r * 2.2, lighten(fire, 0.3), 0.7));
            // A diamond whose long point reaches 1.6 r outward along the diagonal, with 0.7 r
            // across and r back toward the centre.
            s.add(path(roundedPolygon({polar(p, r * 1.6, a), polar(p, r * 0.7, a + 90), polar(p, r, a + 180),
                                       polar(p, r * 0.7, a - 90)},
                                      r * 0.3),
                       css(lighten(fire, 0.2)), outlined(fire, 1.4)));
            s.add(circle(p.x, p.y, r * 0.35, "#ffffff", "opacity=\"0.9\""));
        }
    }
    // The sparks come before the handle and head, so the torch covers the spot where they meet.
    rod(s, {54, 50}, {20, 86}, kWood, 10);
    rod(s, {27, 79}, {19, 87}, ink.accent, 12);
    s.add(group(58, 44, 45));
    s.add(path("M-14 -6 L14 -6 L9 10 L-9 10 Z", litFill(s, ink.metal, -6, -4, 24, 0.5), outlined(ink.metal, 2.6)));
    s.add(frontart::roundRect(-16, -10, 32, 6, 3, litFill(s, ink.metal, -6, -10, 20, 0.5), outlined(ink.metal, 2)));
    s.add("</g>");
    // The flame gets its own group, turned 45 degrees like the head, so its upward tip points up
    // and to the right, away from the handle.
    s.add(group(63, 38, 45));
    flame(s, 58, fire, ink.inner);
    s.add("</g>");
}

// A zigzag bolt from top to bottom in a 1 x 1 box, scaled by (w, h) at (x, y).
void bolt(TSvg& s, double x, double y, double w, double hgt, const TColor& core, const TColor& edge) {
    // The bolt's seven corners in a unit box; each is mapped to x + px w, y + py hgt, so the bolt
    // fills the w by hgt box at (x, y).
    std::vector<TPt> pts = {{0.62, 0}, {0.2, 0.52}, {0.48, 0.52}, {0.16, 1}, {0.86, 0.4}, {0.56, 0.4}, {0.88, 0}};
    for (auto& p : pts) p = {x + p.x * w, y + p.y * hgt};
    const std::string d = roundedPolygon(pts, 1.2);
    // A blurred copy in the edge colour at 45 % opacity lies under the body as its glow.
    s.add(path(d, css(edge), "opacity=\"0.45\" filter=\"" + s.blur(3) + "\""));
    s.add(path(d, s.linear(0, y, 0, y + hgt, {{0, pal::white}, {0.5, core}, {1, lighten(core, 0.3)}}),
               "stroke=\"" + css(darken(edge, 0.35)) + "\" stroke-width=\"2.6\" stroke-linejoin=\"round\""));
}

void lightning(TSvg& s, THero h) {
    // Only kBoy gets the storm cloud; any other hero gets the flask.
    if (h == kBoy) {
        // A storm cloud throwing a cyan and magenta bolt.
        bolt(s, 22, 30, 48, 68, hex("#5ff2ff"), hex("#ff4fd8"));
        const TColor cloud = hex("#8a86c6");
        std::vector<std::string> puffs = {"<circle cx=\"38\" cy=\"34\" r=\"14\"", "<circle cx=\"56\" cy=\"24\" r=\"18\"",
                                          "<circle cx=\"74\" cy=\"33\" r=\"13\"",
                                          "<rect x=\"26\" y=\"32\" width=\"60\" height=\"16\" rx=\"8\""};
        unionShapes(s, puffs, outlineOf(cloud), litFill(s, cloud, 44, 16, 50, 0.5), 2.6);
        gloss(s, 50, 15, 7, 3.5, -20, 0.7);
        twinkle(s, 82, 58, 6, hex("#ff9be8"));
    } else {
        // A bubbling flask whose brew leaps up as a green-gold bolt.
        bolt(s, 42, 0, 48, 58, hex("#b8ff5f"), hex("#e6d21c"));
        const TColor glass = hex("#b9a7ef"), brew = hex("#7fe04a");
        s.add(frontart::roundRect(30, 40, 16, 18, 3, litFill(s, glass, 34, 42, 16, 0.5), outlined(glass, 2.6)));
        s.add(circle(38, 70, 21, litFill(s, glass, 30, 60, 34, 0.55), outlined(glass, 2.8)));
        // The clip circle has radius 18.5, inside the bulb's 21 and its 2.8 outline, so the brew
        // and its wave line stay within the glass.
        const std::string clip = s.newId("flask");
        s.def("<clipPath id=\"" + clip + "\"><circle cx=\"38\" cy=\"70\" r=\"18.5\"/></clipPath>");
        s.add("<g clip-path=\"url(#" + clip + ")\">");
        s.add(rect(16, 66, 44, 30, litFill(s, brew, 30, 66, 30, 0.5)));
        s.add(path("M16 67 Q27 62 38 67 T60 67", "none", strokeAttr(lighten(brew, 0.5), 2.2)));
        s.add("</g>");
        // Bubbles above y 60, in the neck and rising out of it, get radius 2.6; those in the brew
        // get 2.2.
        for (auto b : {TPt{31, 78}, TPt{43, 74}, TPt{37, 84}, TPt{36, 52}, TPt{41, 44}})
            s.add(circle(b.x, b.y, b.y < 60 ? 2.6 : 2.2, "none", strokeAttr(pal::white, 1.4, 0.85)));
        s.add(frontart::roundRect(28, 34, 20, 8, 3, litFill(s, pal::coral, 32, 34, 14, 0.5), outlined(pal::coral, 2)));
        gloss(s, 30, 62, 4, 7, 25, 0.8);
    }
}

void shuffle(TSvg& s, THero h) {
    const TToolInk ink = inkOf(h);
    // Both arcs and their arrowheads are placed on this one circle.
    const TPt c = {45, 43};
    const double r = 28;
    for (int half = 0; half < 2; ++half) {
        // The first pass draws 210 to 330 degrees and the second 30 to 150; with the same sweep
        // flag each turns the same way round, so the two arrows chase each other.
        const double a0 = half ? 30 : 210, a1 = half ? 150 : 330;
        const TPt p0 = polar(c, r, a0), p1 = polar(c, r, a1);
        const std::string d = "M" + num(p0.x) + " " + num(p0.y) + " A" + num(r) + " " + num(r) + " 0 0 1 " +
                              num(p1.x) + " " + num(p1.y);
        s.add(path(d, "none", strokeAttr(outlineOf(ink.accent), 16)));
        // The arrowhead at the end of each arc, pointing along the turn.
        const TPt tip = polar(c, r, a1 + 24), l = polar(c, r + 14, a1 - 4), rr = polar(c, r - 14, a1 - 4);
        // For each arc the order is outline arc, outline head, coloured arc, coloured head,
        // highlight; with both outlines first, the head's outline cannot cut across its own
        // coloured arc.
        s.add(path(roundedPolygon({l, tip, rr}, 1.5), css(outlineOf(ink.accent)),
                   "stroke=\"" + css(outlineOf(ink.accent)) + "\" stroke-width=\"5\" stroke-linejoin=\"round\""));
        s.add(path(d, "none", strokeAttr(ink.accent, 10)));
        s.add(path(roundedPolygon({l, tip, rr}, 1.5), css(ink.accent)));
        // The highlight is the same arc, moved 1 left and 1.5 up, thin and half transparent.
        s.add(path(d, "none", strokeAttr(pal::white, 2.4, 0.55) + " transform=\"translate(-1 -1.5)\""));
    }
    // Three pieces tumbling inside.
    const TColor gems[3] = {pal::coral, pal::gold, pal::sky};
    const TPt at[3] = {{38, 38}, {56, 40}, {46, 56}};
    for (int i = 0; i < 3; ++i) {
        s.add(circle(at[i].x, at[i].y, 7.5, litFill(s, gems[i], at[i].x - 3, at[i].y - 3, 11, 0.55),
                     outlined(gems[i], 2)));
        // A white glint 2.5 up and to the left of each piece's centre.
        s.add(circle(at[i].x - 2.5, at[i].y - 2.5, 1.8, "#ffffff", "opacity=\"0.85\""));
    }
}

void wand(TSvg& s, THero h) {
    const TToolInk ink = inkOf(h);
    const TColor dots = h == kGirl ? pal::coral : pal::sky;
    // A trail of magic from the star.
    s.add(path("M70 36 Q88 52 80 72", "none", strokeAttr(lighten(ink.star, 0.4), 3, 0.6) + " stroke-dasharray=\"1 6\""));
    // The shaft runs from the star's foot at (62, 42) to (20, 84); the two cream rods then cover
    // its lower end and the 6-unit stretch below the star.
    rod(s, {62, 42}, {20, 84}, ink.wand, 10);
    rod(s, {27, 77}, {19, 85}, pal::cream, 10);
    rod(s, {62, 42}, {56, 48}, pal::cream, 10);
    // Five points with outer radius 22 and inner radius 10 around (69, 33), turned by -80 degrees,
    // with corners rounded by 2.5.
    const std::string d = roundedPolygon(starPoints({69, 33}, 5, 22, 10, -80), 2.5);
    s.add(softGlow(s, 69, 33, 30, lighten(ink.star, 0.5), 0.55));
    s.add(path(d, litFill(s, ink.star, 62, 24, 30, 0.55), outlined(ink.star, 3)));
    gloss(s, 63, 26, 4.5, 2.6, -30, 0.9);
    for (auto p : {TPt{88, 18}, TPt{44, 20}, TPt{86, 60}}) twinkle(s, p.x, p.y, 6, dots);
    s.add(circle(92, 38, 3, css(dots)));
    s.add(circle(50, 10, 2.4, css(dots)));
}

void dropper(TSvg& s, THero h) {
    const TToolInk ink = inkOf(h);
    const TColor glass = hex("#e9f3fb");
    // The colour it drinks: a fading piece at its tip.
    s.add(circle(20, 80, 12, css(lighten(ink.accent, 0.3)), "opacity=\"0.35\""));
    s.add(circle(20, 80, 12, "none", strokeAttr(ink.accent, 2.2, 0.85) + " stroke-dasharray=\"3 4\""));
    // The dropper is drawn upright with its tip at local (0, 36) and its bulb at the top, then
    // enlarged 1.22 times and turned 45 degrees at (60, 38).
    s.add(group(60, 38, 45, 1.22));
    s.add(path("M-5 18 L0 36 L5 18 Z", css(glass), "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2.4\" stroke-linejoin=\"round\""));
    s.add(frontart::roundRect(-8, -18, 16, 38, 3, css(glass), "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2.6\""));
    // The liquid fills only the lower part of the tube, y 0 to 18, shaded toward the accent
    // colour.
    s.add(rect(-5.5, 0, 11, 18, s.linear(0, 0, 0, 18, {{0, lighten(ink.accent, 0.2)}, {1, ink.accent}})));
    s.add(path("M-3 -14 V14", "none", strokeAttr(pal::white, 2, 0.9)));
    s.add(frontart::roundRect(-12, -23, 24, 7, 3, css(darken(ink.accent, 0.3)), outlined(ink.accent, 2)));
    // The bulb rises from the collar at y -23 to its top at -50.
    s.add(path("M-11 -23 C-13 -40 -8 -50 0 -50 C8 -50 13 -40 11 -23 Z", litFill(s, ink.accent, -5, -44, 26, 0.5),
               outlined(ink.accent, 2.8)));
    gloss(s, -4, -40, 3, 6, 10, 0.8);
    s.add("</g>");
}

// ---- medallions ----

const TColor kFaces[6] = {hex("#6a4aa5"), hex("#8a3a74"), hex("#2f3a7e"), hex("#3fb98c"), hex("#ec7fa0"),
                          hex("#f0b94a")};

// Draws the hero's rim around (cx, cy); its inner ring of radius 35.5 sits just outside the
// 34-radius face that icon draws afterwards.
void rim(TSvg& s, double cx, double cy, THero h) {
    if (h == kGirl) {
        // A scalloped coral rim with a gold ring inside.
        const TColor c = hex("#ff8a9e");
        std::string d;
        // 14 arcs of radius 8.9 join points on a 39-radius circle, starting at the top. Each spans
        // 360 / 14, about 25.7 degrees, which is a chord of about 17.4, so 8.9 is just over half
        // the chord and each arc is a lobe just short of a half circle.
        const int lobes = 14;
        for (int i = 0; i < lobes; ++i) {
            const double a0 = 360.0 * i / lobes - 90, a1 = 360.0 * (i + 1) / lobes - 90;
            const TPt p0 = polar({cx, cy}, 39, a0), p1 = polar({cx, cy}, 39, a1);
            // Only the first lobe starts with a move-to; each later arc continues from the
            // previous end point.
            d += (i == 0 ? "M" + num(p0.x) + " " + num(p0.y) : "") + " A8.9 8.9 0 0 1 " + num(p1.x) + " " + num(p1.y);
        }
        d += " Z";
        s.add(path(d, litFill(s, c, cx - 16, cy - 20, 70, 0.45), outlined(c, 2.6)));
        s.add(circle(cx, cy, 35.5, "none", strokeAttr(pal::gold, 3.2)));
        s.add(circle(cx, cy, 35.5, "none", strokeAttr(darken(pal::gold, 0.35), 0.8, 0.8)));
    } else {
        // A round steel rim held by gold rivets.
        const TColor c = hex("#7f95c8");
        s.add(circle(cx, cy, 42, litFill(s, c, cx - 16, cy - 20, 70, 0.45), outlined(c, 2.6)));
        s.add(circle(cx, cy, 35.5, "none", strokeAttr(pal::sky, 3)));
        // Eight rivets at 22.5 + 45 i degrees on radius 39, between the 35.5 ring and the 42 edge.
        for (int i = 0; i < 8; ++i) {
            const TPt p = polar({cx, cy}, 39, 22.5 + 45 * i);
            s.add(circle(p.x, p.y, 2.4, litFill(s, pal::gold, p.x - 1, p.y - 1, 3.5, 0.6), outlined(pal::gold, 1)));
        }
    }
}

// slot must be 0 to 5, since it indexes both kFaces and the tool table; charged picks the full
// picture, otherwise the drained one.
std::string icon(int slot, THero h, bool charged) {
    using namespace lay;
    TSvg s(kIconW, kIconH);
    const double cx = kIconW / 2.0, cy = kIconH / 2.0;
    std::string body;
    if (!charged) {
        // Drained: no colour, darker, a cool violet cast.
        const std::string f = s.newId("drain");
        // The filter first cuts saturation to 0.08, then scales each channel by about half and
        // adds a small offset that is largest on blue (0.16), darkening the grey and giving it a
        // cool violet tint.
        s.def("<filter id=\"" + f + "\" color-interpolation-filters=\"sRGB\"><feColorMatrix type=\"saturate\" "
              "values=\"0.08\"/><feComponentTransfer><feFuncR type=\"linear\" slope=\"0.55\" intercept=\"0.08\"/>"
              "<feFuncG type=\"linear\" slope=\"0.52\" intercept=\"0.06\"/><feFuncB type=\"linear\" slope=\"0.6\" "
              "intercept=\"0.16\"/></feComponentTransfer></filter>");
        // This group stays open over every layer and is closed at the very end, so the drain
        // covers shadow, rim, face, tool and gloss alike.
        s.add("<g filter=\"url(#" + f + ")\">");
    }
    s.add(circle(cx + 1, cy + 3, 41, "#140f2a", "opacity=\"0.45\" filter=\"" + s.blur(2) + "\""));
    rim(s, cx, cy, h);
    const TColor face = kFaces[slot];
    // A radial gradient lit from up and to the left: the slot's colour lightened at the centre,
    // plain at 55 %, darkened at the edge.
    s.add(circle(cx, cy, 34, s.radial(cx - 10, cy - 12, 46, {{0, lighten(face, 0.45)}, {0.55, face}, {1, darken(face, 0.3)}})));
    if (charged) s.add(softGlow(s, cx - 2, cy - 3, 30, pal::white, 0.45));
    s.add(circle(cx, cy, 34, "none", strokeAttr(darken(face, 0.45), 1.6)));
    // The table's order is the slot numbering, hammer 0 to dropper 5, and it matches drawTool's
    // table.
    static void (*const tools[6])(TSvg&, THero) = {hammer, torch, lightning, shuffle, wand, dropper};
    // The tool's frame is shrunk to 0.74 and moved to (cx - 37, cy - 39), so a tool point at (50,
    // 50) lands at (cx, cy - 2).
    s.add(group(cx - 37, cy - 39, 0, 0.74));
    tools[slot](s, h);
    s.add("</g>");
    // A glassy gloss over the face.
    s.add(path("M" + num(cx - 27) + " " + num(cy - 8) + " A28 28 0 0 1 " + num(cx + 8) + " " + num(cy - 28) + " A34 34 0 0 0 " +
                   num(cx - 27) + " " + num(cy - 8) + " Z",
               "#ffffff", "opacity=\"0.35\""));
    // Only a charged icon gets twinkles; an empty one instead closes the drain group opened above.
    if (charged) {
        twinkle(s, cx + 27, cy - 28, 7, pal::white);
        twinkle(s, cx - 31, cy + 20, 4.5, pal::white, 0.85);
    } else {
        s.add("</g>");
    }
    return s.text();
}

}  // namespace

// Draws one tool alone at (x, y), scaled by k, in a half-opacity group when dim; both branches
// open an inner group, so the two closing tags always match. slot must be 0 to 5.
void drawTool(TSvg& s, int slot, THero hero, double x, double y, double k, bool dim) {
    static void (*const tools[6])(TSvg&, THero) = {hammer, torch, lightning, shuffle, wand, dropper};
    s.add(group(x, y, 0, k) + (dim ? "<g opacity=\"0.5\">" : "<g>"));
    tools[slot](s, hero);
    s.add("</g></g>");
}

std::vector<TArtFile> powerUpArt() {
    std::vector<TArtFile> out;
    const std::string dir = "gfx/gui/mainGame/";
    for (int slot = 0; slot < 6; ++slot)
        for (int j = 0; j < 2; ++j) {
            // j 0 is the charged picture and j 1 the empty one, so slot 3 yields 3_0.svg and
            // 3_1.svg; fbonus_ is the girl's set and bonus_ the boy's.
            const std::string stem = std::to_string(slot) + "_" + std::to_string(j) + ".svg";
            out.push_back({dir + "fbonus_" + stem, icon(slot, kGirl, j == 0)});
            out.push_back({dir + "bonus_" + stem, icon(slot, kBoy, j == 0)});
        }
    return out;
}

}  // namespace gameart
