/*
 * Draws the figure's accessories and held props into an SVG as stacked path, circle and rect
 * elements. Body, clothing and hat pieces use fixed figure coordinates where x is centred on the
 * body and higher parts have more negative y: shoulders near -188, the eye line at -228, hat
 * crowns near -295. Props and the shield are placed relative to a hand point. A few helpers build
 * everything: lit shades a path and outlines it, blob and star add shaded dots and badges, and
 * limb draws a thick rounded stroke. Paint order is the order of s.add calls, so each function
 * layers outline before colour and base before trim.
 */
#include "parts.h"

#include <cmath>
#include <string>

#include "look.h"

namespace characterart {

using boardart::css;
using boardart::darken;
using boardart::hex;
using boardart::lighten;
using boardart::num;
using boardart::outlineOf;
namespace pal = boardart::pal;

namespace {
// Formats a point as "x y" for SVG path data, both coordinates through num.
std::string pt(TPt p) { return num(p.x) + " " + num(p.y); }

// Shared material colours for the wooden, leather and metal parts of props and accessories.
const TColor kWood = hex("#c98a4b"), kLeather = hex("#8a5a3a"), kSteel = hex("#b8c2d6");

// Fills path d with a litFill gradient lit from `light` with radius r and strength 0.4, then
// outlines it at the given width (2.2 unless set); most shaded shapes in this file go through it.
void lit(TSvg& s, const std::string& d, const TColor& c, TPt light, double r, double outline = 2.2) {
    boardart::litPath(s, d, c, boardart::litFill(s, c, light.x, light.y, r, 0.4), outline);
}
}  // namespace

// Linear interpolation with no clamping: a = (0, 0), b = (10, -20), t = 0.25 gives (2.5, -5), and
// a t outside 0..1 extrapolates past a or b.
TPt lerp(TPt a, TPt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Draws pts as one polyline in three passes: an outline stroke 5 wider, the colour stroke, then a
// thin highlight shifted up and left. With width 10 the outline is 15 wide and shows as a 2.5 rim
// on each side, and the highlight is 2.8 wide, moved by (-2.2, -0.8). Round caps and joins keep
// ends and bends smooth.
void limb(TSvg& s, const std::vector<TPt>& pts, double width, const TColor& c) {
    std::string d;
    // The first point opens the path with M and each later point adds an L segment; an empty list
    // leaves d empty.
    for (size_t i = 0; i < pts.size(); ++i) d += (i ? " L" : "M") + pt(pts[i]);
    s.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + css(outlineOf(c)) + "\" stroke-width=\"" + num(width + 5) +
          "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    s.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + css(c) + "\" stroke-width=\"" + num(width) +
          "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    // a lighter line along the lit side
    s.add("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + css(lighten(c, 0.28)) + "\" stroke-width=\"" +
          num(width * 0.28) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" transform=\"translate(" +
          num(-width * 0.22) + " " + num(-width * 0.08) + ")\" opacity=\"0.8\"/>");
}

// Shaded circle whose light sits up and left of centre: at r = 4 the light is at (c.x - 1.6, c.y -
// 1.8) with gradient radius 6.
void blob(TSvg& s, TPt c, double r, const TColor& col) {
    s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) + "\" fill=\"" +
          boardart::litFill(s, col, c.x - r * 0.4, c.y - r * 0.45, r * 1.5, 0.35) + "\" stroke=\"" +
          css(outlineOf(col)) + "\" stroke-width=\"2.2\"/>");
}

// Five-pointed star from starPoints with r and r × 0.45, corners rounded by r × 0.12, lit from
// up-left with a thinner 1.8 outline.
void star(TSvg& s, TPt c, double r, const TColor& col) {
    lit(s, boardart::roundedPolygon(boardart::starPoints(c, 5, r, r * 0.45), r * 0.12), col, {c.x - r * 0.3, c.y - r * 0.4},
        r * 1.4, 1.8);
}

// side moves the shoe 4 units sideways from the ankle. The upper is two quadratic curves from
// ankle.y + 10 up to ankle.y - 5, closed along the sole: ankle (20, -10) with side -1 gives x = 16
// and a shoe spanning x 3..30 and y -15..0.
void shoe(TSvg& s, TPt ankle, double side, const TColor& c) {
    const double x = ankle.x + side * 4;
    const std::string d = "M" + num(x - 13) + " " + num(ankle.y + 10) + " Q" + num(x - 14) + " " + num(ankle.y - 4) +
                          " " + num(x - 2) + " " + num(ankle.y - 5) + " Q" + num(x + 13) + " " + num(ankle.y - 5) + " " +
                          num(x + 14) + " " + num(ankle.y + 10) + " Z";
    lit(s, d, c, {x - 6, ankle.y - 4}, 22);
    // The light sole line sits one unit above the bottom edge and is added after the upper, so it
    // stays on top.
    s.add("<path d=\"M" + num(x - 13) + " " + num(ankle.y + 9) + " L" + num(x + 14) + " " + num(ankle.y + 9) +
          "\" stroke=\"" + css(lighten(c, 0.6)) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
}

// ---- clothing ----------------------------------------------------------------------------------

void cape(TSvg& s, const TColor& c) {
    // The top edge at y -186 is shoulder-wide, the sides flare to ±58, and the hem at the bottom
    // alternates dips between y -46 and -38; the large light radius of 160 covers the whole cape.
    lit(s,
        "M-30 -186 Q0 -194 30 -186 Q44 -120 58 -46 Q44 -40 34 -46 Q22 -38 10 -45 Q-2 -38 -12 -45 Q-24 -38 -34 -46 "
        "Q-46 -40 -58 -46 Q-44 -120 -30 -186 Z",
        c, {-20, -170}, 160);
}

// A band between y -200 and -176 across the shoulder line, 8% darker than c.
void hood(TSvg& s, const TColor& c) {
    lit(s, "M-30 -186 Q-34 -200 -20 -200 Q0 -194 20 -200 Q34 -200 30 -186 Q0 -176 -30 -186 Z", darken(c, 0.08),
        {-10, -198}, 40, 2);
}

// Adds each enabled accessory in a fixed order: suspenders, belt, star badge, satchel. Later ones
// lie over earlier ones where they meet, and unset flags add nothing.
void bodyExtras(TSvg& s, const TOutfit& wear) {
    if (wear.suspenders)
        for (double side : {-1.0, 1.0}) {
            // Side -1 draws the viewer's-left strap and side 1 the right. Each strap runs from x
            // ±18 at the shoulder to ±15 at y -106, with an outline 7 wide under colour 4.5 wide
            // and a gold button at y -114.
            s.add("<path d=\"M" + num(side * 18) + " -188 L" + num(side * 15) + " -106\" stroke=\"" +
                  css(outlineOf(wear.topAccent)) + "\" stroke-width=\"7\"/>");
            s.add("<path d=\"M" + num(side * 18) + " -188 L" + num(side * 15) + " -106\" stroke=\"" +
                  css(wear.topAccent) + "\" stroke-width=\"4.5\"/>");
            blob(s, {side * 15.5, -114}, 3, pal::gold);
        }
    if (wear.belt) {
        // The belt spans y -117 to -108 and is drawn after the suspenders, so it covers them
        // there. The buckle is a gold square outline slightly taller than the belt.
        s.add("<rect x=\"-29\" y=\"-117\" width=\"58\" height=\"9\" rx=\"2\" fill=\"" + css(kLeather) + "\" stroke=\"" +
              css(outlineOf(kLeather)) + "\" stroke-width=\"1.8\"/>");
        s.add("<rect x=\"-6\" y=\"-118.5\" width=\"12\" height=\"12\" rx=\"2\" fill=\"none\" stroke=\"" + css(pal::gold) +
              "\" stroke-width=\"2.6\"/>");
    }
    // Gold badge on the viewer's left of the chest, radius 9.
    if (wear.starBadge) star(s, {-15, -160}, 9, pal::gold);
    if (wear.satchel) {
        // The strap crosses from the shoulder at (-21, -188) to the bag's top at (26, -118). The
        // bag spans x 15..49 and y -120..-92, with a flap 10% darker and a gold clasp added last.
        s.add("<path d=\"M-21 -188 L26 -118\" stroke=\"" + css(outlineOf(kLeather)) + "\" stroke-width=\"7.5\"/>");
        s.add("<path d=\"M-21 -188 L26 -118\" stroke=\"" + css(kLeather) + "\" stroke-width=\"5\"/>");
        lit(s, "M18 -120 L46 -120 Q49 -120 49 -116 L49 -96 Q49 -92 45 -92 L19 -92 Q15 -92 15 -96 L15 -116 Q15 -120 18 "
               "-120 Z",
            kLeather, {24, -116}, 30);
        lit(s, "M15 -118 L49 -118 L49 -106 Q32 -100 15 -106 Z", darken(kLeather, 0.1), {24, -116}, 30, 1.8);
        blob(s, {32, -104}, 2.6, pal::gold);
    }
}

// A neck band at shoulder height, outline 15 wide under colour 11 wide, then a tail hanging on the
// viewer's right down to y -146 with a light stripe at y -158.
void scarf(TSvg& s, const TColor& c) {
    s.add("<path d=\"M-24 -190 Q0 -176 24 -190\" fill=\"none\" stroke=\"" + css(outlineOf(c)) +
          "\" stroke-width=\"15\" stroke-linecap=\"round\"/>");
    s.add("<path d=\"M-24 -190 Q0 -176 24 -190\" fill=\"none\" stroke=\"" + css(c) +
          "\" stroke-width=\"11\" stroke-linecap=\"round\"/>");
    lit(s, "M10 -186 L22 -186 L24 -150 L18 -146 L12 -152 Z", c, {12, -182}, 30, 2);
    s.add("<path d=\"M13 -158 L22 -158\" stroke=\"" + css(lighten(c, 0.45)) + "\" stroke-width=\"2.5\"/>");
}

// Always violet, whatever the outfit. The band dips toward y -172 between cups at x ±26 and y
// -200..-184, level with the scarf and well below the eye line at -228 that the glasses use.
void headphones(TSvg& s) {
    const TColor c = pal::violet;
    s.add("<path d=\"M-25 -190 Q0 -172 25 -190\" fill=\"none\" stroke=\"" + css(outlineOf(c)) +
          "\" stroke-width=\"7\" stroke-linecap=\"round\"/>");
    s.add("<path d=\"M-25 -190 Q0 -172 25 -190\" fill=\"none\" stroke=\"" + css(lighten(c, 0.2)) +
          "\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
    for (double side : {-1.0, 1.0}) {
        const double x = side * 26;
        lit(s, "M" + num(x - 8) + " -200 Q" + num(x) + " -206 " + num(x + 8) + " -200 L" + num(x + 8) + " -184 Q" +
                   num(x) + " -178 " + num(x - 8) + " -184 Z",
            c, {x - 3, -200}, 16);
        s.add("<ellipse cx=\"" + num(x) + "\" cy=\"-192\" rx=\"4\" ry=\"5\" fill=\"" + css(pal::mint) + "\"/>");
    }
}

// The lenses and the bridge all move sideways by turn × 7 to follow the face: turn 0.5 puts the
// lens centres at x -11.5 and 18.5 on the eye line y -228. The lenses have a faint white fill at
// 18% opacity.
void glasses(TSvg& s, double turn) {
    const std::string c = css(pal::indigo);
    for (double side : {-1.0, 1.0}) {
        const double x = side * 15 + turn * 7;
        s.add("<circle cx=\"" + num(x) + "\" cy=\"-228\" r=\"11\" fill=\"#ffffff\" fill-opacity=\"0.18\" stroke=\"" + c +
              "\" stroke-width=\"2.6\"/>");
    }
    s.add("<path d=\"M" + num(-4 + turn * 7) + " -229 Q" + num(turn * 7) + " -233 " + num(4 + turn * 7) +
          " -229\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"2.4\"/>");
}

// Each hat is drawn in fixed head coordinates from hatColor (c) and hatAccent (a); THat::None adds
// nothing.
void hat(TSvg& s, const TOutfit& wear) {
    const TColor c = wear.hatColor, a = wear.hatAccent;
    switch (wear.hat) {
    case THat::None:
        break;
    case THat::Beret:
        lit(s, "M-40 -262 Q-38 -292 4 -294 Q46 -292 48 -270 Q30 -258 -40 -262 Z", c, {-14, -288}, 60);
        blob(s, {6, -296}, 4, c);
        s.add("<path d=\"M-40 -264 Q4 -256 47 -270\" fill=\"none\" stroke=\"" + css(a) +
              "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
        break;
    case THat::FlatCap:
        lit(s, "M-46 -254 Q-46 -292 0 -294 Q44 -292 47 -256 Z", c, {-14, -286}, 70);
        // Nine panel lines at x -36, -27 … 36 fan out by 10% toward the brim. The brim and the
        // accent button come after them, so the brim covers the line ends at y -258.
        for (double x = -36; x <= 36; x += 9)
            s.add("<path d=\"M" + num(x) + " -290 L" + num(x * 1.1) + " -258\" stroke=\"" + css(darken(c, 0.15)) +
                  "\" stroke-width=\"1.2\" opacity=\"0.6\"/>");
        lit(s, "M-44 -258 Q0 -246 44 -258 Q30 -262 0 -264 Q-30 -262 -44 -258 Z", darken(c, 0.12), {-10, -262}, 50, 2);
        blob(s, {0, -292}, 3.2, a);
        break;
    case THat::Circlet:
        s.add("<path d=\"M-43 -252 Q0 -276 43 -252\" fill=\"none\" stroke=\"" + css(outlineOf(pal::gold)) +
              "\" stroke-width=\"7\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M-43 -252 Q0 -276 43 -252\" fill=\"none\" stroke=\"" + css(pal::gold) +
              "\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
        lit(s, "M0 -278 L8 -266 L0 -255 L-8 -266 Z", a, {-3, -272}, 14, 1.8);
        break;
    case THat::SquireCap:
        // a feather tucked into the band, curling back
        lit(s, "M22 -276 C30 -300 50 -318 70 -320 C64 -306 52 -292 30 -278 Z", a, {40, -304}, 40, 2);
        s.add("<path d=\"M24 -277 C38 -296 52 -310 68 -318\" fill=\"none\" stroke=\"" + css(outlineOf(a)) +
              "\" stroke-width=\"1.6\"/>");
        // The crown is added after the feather so it covers the feather's base, and the accent
        // band along the brim line comes last.
        lit(s, "M-44 -260 Q-44 -296 0 -296 Q44 -296 44 -260 Z", c, {-14, -290}, 60);
        s.add("<rect x=\"-46\" y=\"-266\" width=\"92\" height=\"10\" rx=\"5\" fill=\"" + css(a) + "\" stroke=\"" +
              css(outlineOf(a)) + "\" stroke-width=\"2\"/>");
        break;
    case THat::HairSticks:
        // Two crossed sticks, each a wide gold-outline stroke under a narrower gold one.
        for (const char* d : {"M12 -292 L46 -258", "M24 -298 L36 -254"}) {
            s.add(std::string("<path d=\"") + d + "\" stroke=\"" + css(outlineOf(pal::gold)) +
                  "\" stroke-width=\"5.5\" stroke-linecap=\"round\"/>");
            s.add(std::string("<path d=\"") + d + "\" stroke=\"" + css(pal::gold) +
                  "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
        }
        // Five accent blobs 72° apart at radius 6 around (-26, -268), with a smaller gold centre
        // added last on top of them.
        for (int i = 0; i < 5; ++i) {
            const TPt p = boardart::polar({-26, -268}, 6, i * 72 - 90);
            blob(s, p, 5, a);
        }
        blob(s, {-26, -268}, 3.5, pal::gold);
        break;
    case THat::Headband:
        // The band arches up to y -268 at the middle, knot tails hang at the viewer's right
        // between x 42 and 64, and an accent blob sits at centre front.
        s.add("<path d=\"M-45 -250 Q0 -268 45 -250\" fill=\"none\" stroke=\"" + css(outlineOf(c)) +
              "\" stroke-width=\"11\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M-45 -250 Q0 -268 45 -250\" fill=\"none\" stroke=\"" + css(c) +
              "\" stroke-width=\"7.5\" stroke-linecap=\"round\"/>");
        lit(s, "M42 -254 L62 -262 L58 -250 L64 -240 L44 -246 Z", c, {46, -254}, 20, 1.8);
        blob(s, {0, -261}, 4, a);
        break;
    case THat::PithHelmet:
        // The dome comes first, then the accent band, then a brim 116 wide that overlaps both
        // their lower edges, and finally a button at the crown, y -306.
        lit(s, "M-42 -262 Q-42 -306 0 -306 Q42 -306 42 -262 Z", c, {-14, -296}, 60);
        s.add("<rect x=\"-43\" y=\"-272\" width=\"86\" height=\"8\" fill=\"" + css(a) + "\" stroke=\"" +
              css(outlineOf(a)) + "\" stroke-width=\"1.8\"/>");
        lit(s, "M-58 -262 Q0 -248 58 -262 Q0 -272 -58 -262 Z", darken(c, 0.06), {-20, -264}, 60, 2);
        blob(s, {0, -306}, 3.2, a);
        break;
    case THat::CapBackwards:
        // The visor is drawn first, sticking out at the viewer's left, so the crown added next
        // covers its inner end; a small light arch marks the lower middle of the crown.
        lit(s, "M-60 -276 Q-62 -262 -44 -262 L-34 -266 Q-40 -282 -60 -276 Z", darken(c, 0.1), {-52, -274}, 20, 2);
        lit(s, "M-45 -256 Q-46 -294 0 -296 Q45 -294 46 -256 Q0 -264 -45 -256 Z", c, {-14, -288}, 60);
        s.add("<path d=\"M-10 -260 Q0 -270 10 -260\" fill=\"" + css(lighten(c, 0.6)) + "\" stroke=\"" +
              css(outlineOf(c)) + "\" stroke-width=\"1.6\"/>");
        blob(s, {0, -295}, 3, a);
        break;
    case THat::WitchHat:
        // a tall cone that bends back at the tip, on a wide soft brim
        lit(s, "M-36 -266 Q-26 -318 -4 -352 Q10 -374 40 -378 Q18 -362 14 -336 Q22 -300 38 -266 Z", c, {-12, -330}, 80);
        s.add("<path d=\"M-33 -278 Q2 -268 36 -278 L35 -290 Q2 -280 -31 -290 Z\" fill=\"" + css(a) + "\" stroke=\"" +
              css(outlineOf(a)) + "\" stroke-width=\"2\"/>");
        star(s, {2, -284}, 8, pal::gold);
        // The brim is added after the cone and the band, so it overlaps their lower edges.
        lit(s, "M-70 -262 Q-40 -280 0 -280 Q40 -280 72 -262 Q40 -252 0 -252 Q-40 -252 -70 -262 Z", darken(c, 0.08),
            {-24, -272}, 70, 2.2);
        // A small star at the bent tip of the cone, whose point ends at (40, -378).
        star(s, {40, -377}, 6, pal::gold);
        break;
    }
}

// ---- props -------------------------------------------------------------------------------------------

void propBehindHand(TSvg& s, TProp prop, TPt h, double side) {
    // h is the hand point and side is ±1; every sideways offset is multiplied by side, so -1
    // mirrors the prop. This function draws Pennant, WoodenSword, Lantern, Skateboard and Fan, and
    // propOverHand draws the other props, so each TProp except None is drawn by exactly one of the
    // two.
    const double x = h.x, y = h.y;
    switch (prop) {
    case TProp::Pennant: {
        // The pole runs from 22 below the hand to 104 above it: hand (100, -150) gives a pole at x
        // 100 from y -128 to -254.
        s.add("<path d=\"M" + num(x) + " " + num(y + 22) + " L" + num(x) + " " + num(y - 104) + "\" stroke=\"" +
              css(outlineOf(kWood)) + "\" stroke-width=\"6.5\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M" + num(x) + " " + num(y + 22) + " L" + num(x) + " " + num(y - 104) + "\" stroke=\"" +
              css(kWood) + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
        // a swallow-tailed banner that flutters away from the hero
        const double fx = x + 2 * side, top = y - 102;
        // X mirrors a banner offset through side. With hand x 100 and side 1, fx is 102 and X(56)
        // is 158; with side -1, fx is 98 and X(56) is 42.
        auto X = [&](double dx) { return num(fx + side * dx); };
        lit(s, "M" + X(0) + " " + num(top) + " Q" + X(26) + " " + num(top - 8) + " " + X(56) + " " + num(top + 2) +
                   " L" + X(44) + " " + num(top + 18) + " L" + X(58) + " " + num(top + 34) + " Q" + X(28) + " " +
                   num(top + 28) + " " + X(0) + " " + num(top + 38) + " Z",
            pal::mint, {fx + side * 12, top + 6}, 60);
        s.add("<path d=\"M" + X(2) + " " + num(top + 8) + " Q" + X(26) + " " + num(top + 2) + " " + X(48) + " " +
              num(top + 8) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2.5\" stroke-linecap=\"round\" "
              "opacity=\"0.55\"/>");
        // A star in the middle of the banner and a gold finial at 106 above the hand, topping the
        // pole.
        star(s, {fx + side * 22, top + 19}, 9, pal::gold);
        blob(s, {x, y - 106}, 4, pal::gold);
        break;
    }
    case TProp::WoodenSword: {
        // Uses no side. The blade is 10 wide from 10 to 80 above the hand with its point at 90.
        // The crossguard is 34 wide between 13 and 6 above, the leather grip runs through the hand
        // to 10 below it, and a gold pommel sits 14 below.
        lit(s, "M" + num(x - 5) + " " + num(y - 10) + " L" + num(x - 5) + " " + num(y - 80) + " L" + num(x) + " " +
                   num(y - 90) + " L" + num(x + 5) + " " + num(y - 80) + " L" + num(x + 5) + " " + num(y - 10) + " Z",
            lighten(kWood, 0.25), {x - 2, y - 70}, 60, 2);
        s.add("<path d=\"M" + num(x) + " " + num(y - 14) + " L" + num(x) + " " + num(y - 80) + "\" stroke=\"" +
              css(kWood) + "\" stroke-width=\"1.6\"/>");
        lit(s, "M" + num(x - 17) + " " + num(y - 13) + " L" + num(x + 17) + " " + num(y - 13) + " L" + num(x + 17) +
                   " " + num(y - 6) + " L" + num(x - 17) + " " + num(y - 6) + " Z",
            kWood, {x - 8, y - 12}, 20, 2);
        s.add("<path d=\"M" + num(x) + " " + num(y - 6) + " L" + num(x) + " " + num(y + 10) + "\" stroke=\"" +
              css(outlineOf(kLeather)) + "\" stroke-width=\"8\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M" + num(x) + " " + num(y - 6) + " L" + num(x) + " " + num(y + 10) + "\" stroke=\"" +
              css(kLeather) + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>");
        blob(s, {x, y + 14}, 4.5, pal::gold);
        break;
    }
    case TProp::Lantern: {
        // The pole leans side × 34 out and 44 up from the hand, and the lantern body hangs on a
        // 10-unit cord, its centre 30 below the pole tip. Hand (100, -150) with side 1 gives tip
        // (134, -194) and centre (134, -164).
        const TPt tip{x + side * 34, y - 44};
        s.add("<path d=\"M" + pt(h) + " L" + pt(tip) + "\" stroke=\"" + css(outlineOf(kWood)) +
              "\" stroke-width=\"6\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M" + pt(h) + " L" + pt(tip) + "\" stroke=\"" + css(kWood) +
              "\" stroke-width=\"3.5\" stroke-linecap=\"round\"/>");
        const TPt c{tip.x, tip.y + 30};
        s.add("<path d=\"M" + pt(tip) + " L" + pt({c.x, c.y - 20}) + "\" stroke=\"" + css(pal::indigo) +
              "\" stroke-width=\"1.6\"/>");
        // A glow of radius 40, fading from gold at 0.55 opacity to clear, is added before the body
        // so it shines around it rather than over it.
        s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"40\" fill=\"" +
              s.radial(c.x, c.y, 40, {{0, pal::gold, 0.55}, {1, pal::gold, 0}}) + "\"/>");
        s.add("<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"17\" ry=\"19\" fill=\"" +
              s.radial(c.x - 4, c.y - 6, 24, {{0, lighten(pal::gold, 0.5)}, {0.5, pal::coral}, {1, darken(pal::coral, 0.25)}}) +
              "\" stroke=\"" + css(outlineOf(pal::coral)) + "\" stroke-width=\"2.2\"/>");
        // Two pairs of rib lines (rx 6 and 12), then gold caps at the top and bottom edges and a
        // tassel from 21 to 32 below the centre.
        for (double rx : {6.0, 12.0})
            s.add("<ellipse cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" rx=\"" + num(rx) +
                  "\" ry=\"19\" fill=\"none\" stroke=\"" + css(darken(pal::coral, 0.3)) + "\" stroke-width=\"1.2\"/>");
        for (double dy : {-20.0, 17.0})
            s.add("<rect x=\"" + num(c.x - 8) + "\" y=\"" + num(c.y + dy) + "\" width=\"16\" height=\"4\" rx=\"1.5\" fill=\"" +
                  css(pal::gold) + "\" stroke=\"" + css(outlineOf(pal::gold)) + "\" stroke-width=\"1.4\"/>");
        s.add("<path d=\"M" + num(c.x) + " " + num(c.y + 21) + " L" + num(c.x) + " " + num(c.y + 32) + "\" stroke=\"" +
              css(pal::gold) + "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
        break;
    }
    case TProp::Skateboard: {
        // The deck is 22 wide and 102 tall, running from 36 above the hand to 66 below it, shifted
        // by side × 12. The wheels are added after it at cx + side × 14, on the side away from the
        // hand, at 8, 20, 82 and 94 below the deck top.
        const double cx = x + side * 12, top = y - 36;
        lit(s, "M" + num(cx - 11) + " " + num(top + 10) + " Q" + num(cx - 11) + " " + num(top) + " " + num(cx) + " " +
                   num(top) + " Q" + num(cx + 11) + " " + num(top) + " " + num(cx + 11) + " " + num(top + 10) + " L" +
                   num(cx + 11) + " " + num(top + 92) + " Q" + num(cx + 11) + " " + num(top + 102) + " " + num(cx) + " " +
                   num(top + 102) + " Q" + num(cx - 11) + " " + num(top + 102) + " " + num(cx - 11) + " " +
                   num(top + 92) + " Z",
            pal::coral, {cx - 4, top + 20}, 80);
        for (double dy : {30.0, 40.0})
            s.add("<rect x=\"" + num(cx - 10) + "\" y=\"" + num(top + dy) + "\" width=\"20\" height=\"4\" fill=\"" +
                  css(pal::mint) + "\"/>");
        star(s, {cx, top + 70}, 6, pal::gold);
        for (double dy : {14.0, 88.0})
            for (double dx : {-1.0, 1.0}) blob(s, {cx + side * 14, top + dy + dx * 6}, 4, kSteel);
        break;
    }
    case TProp::Fan: {
        // Eight wedges of 17.5° span -160° to -20° around a point 6 above the hand: gold for even
        // i, coral for odd, and i = 7 covers -37.5° to -20°. side is unused, so the fan is the
        // same in either hand.
        const TPt c{x, y - 6};
        for (int i = 0; i < 8; ++i) {
            const double a0 = -160 + i * 17.5, a1 = a0 + 17.5;
            const TPt p0 = boardart::polar(c, 44, a0), p1 = boardart::polar(c, 44, a1);
            const TColor col = i % 2 ? pal::coral : pal::gold;
            s.add("<path d=\"M" + pt(c) + " L" + pt(p0) + " A44 44 0 0 1 " + pt(p1) + " Z\" fill=\"" + css(col) +
                  "\" stroke=\"" + css(outlineOf(col)) + "\" stroke-width=\"1.6\" stroke-linejoin=\"round\"/>");
        }
        // A white highlight arc just inside the rim, radius 40 from -158° to -22°, slightly
        // shorter than the span of the wedges.
        s.add("<path d=\"M" + pt(boardart::polar(c, 40, -158)) + " A40 40 0 0 1 " + pt(boardart::polar(c, 40, -22)) +
              "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.6\"/>");
        break;
    }
    default:
        break;
    }
}

// Draws Map, PocketWatch, Magnifier, Fossil, Wand and Phone with the same h and side rules as
// propBehindHand; any other prop adds nothing.
void propOverHand(TSvg& s, TProp prop, TPt h, double side) {
    const double x = h.x, y = h.y;
    switch (prop) {
    case TProp::Map: {
        // The map is drawn inside a group moved 14 toward -side and 20 up, then rotated -8 × side
        // degrees, so its shape coordinates stay fixed. The case closes the group with </g> after
        // the last piece.
        const std::string g = "<g transform=\"translate(" + num(x - side * 14) + " " + num(y - 20) + ") rotate(" +
                              num(-8 * side) + ")\">";
        s.add(g);
        // A sheet 52 wide with zigzag top and bottom edges, folded at x ±8, carrying a dashed
        // coral route, a cross mark and a mint dot.
        lit(s, "M-26 -18 L-8 -21 L8 -17 L26 -20 L26 18 L8 21 L-8 17 L-26 20 Z", pal::cream, {-10, -14}, 50, 2);
        s.add("<path d=\"M-8 -21 L-8 17 M8 -17 L8 21\" stroke=\"" + css(darken(pal::cream, 0.2)) +
              "\" stroke-width=\"1.5\"/>");
        s.add("<path d=\"M-20 10 Q-10 -4 0 4 Q10 12 18 -8\" fill=\"none\" stroke=\"" + css(pal::coral) +
              "\" stroke-width=\"2\" stroke-dasharray=\"3 3\"/>");
        s.add("<path d=\"M14 -12 L22 -4 M22 -12 L14 -4\" stroke=\"" + css(darken(pal::coral, 0.2)) +
              "\" stroke-width=\"2.4\" stroke-linecap=\"round\"/>");
        s.add("<circle cx=\"-16\" cy=\"-8\" r=\"4\" fill=\"" + css(pal::mint) + "\"/>");
        s.add("</g>");
        break;
    }
    case TProp::PocketWatch: {
        // The case centres 16 above the hand, and the dashed chain starts 4 below the hand and
        // swings 36 toward -side.
        const TPt c{x, y - 16};
        s.add("<path d=\"M" + num(x) + " " + num(y + 4) + " Q" + num(x - side * 18) + " " + num(y + 26) + " " +
              num(x - side * 36) + " " + num(y + 18) + "\" fill=\"none\" stroke=\"" + css(pal::gold) +
              "\" stroke-width=\"2\" stroke-dasharray=\"3 2\"/>");
        // The ring is added before the case so the case covers its lower part. The hands point
        // straight up by 7 and down-right to (5, 2).
        blob(s, {c.x, c.y - 14}, 3.5, pal::gold);
        blob(s, c, 13, pal::gold);
        s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"9.5\" fill=\"" + css(pal::cream) + "\"/>");
        s.add("<path d=\"M" + pt(c) + " L" + num(c.x) + " " + num(c.y - 7) + " M" + pt(c) + " L" + num(c.x + 5) + " " +
              num(c.y + 2) + "\" stroke=\"" + css(pal::indigo) + "\" stroke-width=\"1.8\" stroke-linecap=\"round\"/>");
        break;
    }
    case TProp::Magnifier: {
        // The lens centres side × 10 out and 40 above the hand; the handle runs from 10 below the
        // hand to the lens edge at (lens.x - side × 8, lens.y + 14).
        const TPt lens{x + side * 10, y - 40};
        s.add("<path d=\"M" + num(x) + " " + num(y + 10) + " L" + num(lens.x - side * 8) + " " + num(lens.y + 14) +
              "\" stroke=\"" + css(outlineOf(kLeather)) + "\" stroke-width=\"9\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M" + num(x) + " " + num(y + 10) + " L" + num(lens.x - side * 8) + " " + num(lens.y + 14) +
              "\" stroke=\"" + css(kLeather) + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>");
        // The glass is sky blue at 45% opacity, ringed by a 7.5-wide outline stroke under a
        // 4.5-wide gold stroke on the same circle, leaving a 1.5 dark edge on each side of the
        // rim.
        s.add("<circle cx=\"" + num(lens.x) + "\" cy=\"" + num(lens.y) + "\" r=\"17\" fill=\"" + css(pal::sky) +
              "\" fill-opacity=\"0.45\" stroke=\"" + css(outlineOf(pal::gold)) + "\" stroke-width=\"7.5\"/>");
        s.add("<circle cx=\"" + num(lens.x) + "\" cy=\"" + num(lens.y) + "\" r=\"17\" fill=\"none\" stroke=\"" +
              css(pal::gold) + "\" stroke-width=\"4.5\"/>");
        s.add("<path d=\"M" + num(lens.x - 9) + " " + num(lens.y - 4) + " Q" + num(lens.x - 7) + " " + num(lens.y - 10) +
              " " + num(lens.x - 1) + " " + num(lens.y - 10) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
              "stroke-linecap=\"round\"/>");
        break;
    }
    case TProp::Fossil: {
        // The group is moved 4 toward -side and 6 up, then rotated -25 × side degrees. The bar and
        // four end knobs of the bone go to unionShapes together, with one outline colour, one lit
        // fill and width 1.4.
        const std::string g = "<g transform=\"translate(" + num(x - side * 4) + " " + num(y - 6) + ") rotate(" +
                              num(-25 * side) + ")\">";
        s.add(g);
        const TColor bone = hex("#f3e6c8");
        const std::vector<std::string> shapes{"<rect x=\"-22\" y=\"-5\" width=\"44\" height=\"10\" rx=\"4\"",
                                              "<circle cx=\"-23\" cy=\"-6\" r=\"7\"", "<circle cx=\"-23\" cy=\"6\" r=\"7\"",
                                              "<circle cx=\"23\" cy=\"-6\" r=\"7\"", "<circle cx=\"23\" cy=\"6\" r=\"7\""};
        boardart::unionShapes(s, shapes, outlineOf(bone), boardart::litFill(s, bone, -10, -8, 40, 0.3), 1.4);
        // Two short crack marks on the shaft, then the group is closed.
        s.add("<path d=\"M-12 -1 L-6 1 M4 -1 L10 1\" stroke=\"" + css(darken(bone, 0.3)) + "\" stroke-width=\"1.4\"/>");
        s.add("</g>");
        break;
    }
    case TProp::Wand: {
        // The tip sits side × 30 out and 58 above the hand, and a glow of radius 34, fading from
        // gold at 0.7 opacity, goes under the tip star.
        const TPt tip{x + side * 30, y - 58};
        s.add("<path d=\"M" + pt(h) + " L" + pt(tip) + "\" stroke=\"" + css(outlineOf(kWood)) +
              "\" stroke-width=\"6\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"M" + pt(h) + " L" + pt(tip) + "\" stroke=\"" + css(lighten(kWood, 0.2)) +
              "\" stroke-width=\"3.5\" stroke-linecap=\"round\"/>");
        s.add("<circle cx=\"" + num(tip.x) + "\" cy=\"" + num(tip.y) + "\" r=\"34\" fill=\"" +
              s.radial(tip.x, tip.y, 34, {{0, pal::gold, 0.7}, {1, pal::gold, 0}}) + "\"/>");
        star(s, tip, 13, pal::gold);
        // Three cream sparkles: i = 0, 1, 2 gives distances 24, 30, 36 from the tip at angles
        // -40°, 30°, 100°, with sizes 2.2, 2.6 and 3.
        for (int i = 0; i < 3; ++i) blob(s, boardart::polar(tip, 24 + i * 6, -40 + i * 70), 2.2 + i * 0.4, pal::cream);
        break;
    }
    case TProp::Phone: {
        // The phone centres 4 toward -side and 10 above the hand, over a sky glow of radius 26;
        // the body path spans px ± 13 and py ± 18 with corners rounded by 3.
        const double px = x - side * 4, py = y - 10;
        s.add("<circle cx=\"" + num(px) + "\" cy=\"" + num(py) + "\" r=\"26\" fill=\"" +
              s.radial(px, py, 26, {{0, pal::sky, 0.5}, {1, pal::sky, 0}}) + "\"/>");
        lit(s, "M" + num(px - 10) + " " + num(py - 18) + " h20 q3 0 3 3 v30 q0 3 -3 3 h-20 q-3 0 -3 -3 v-30 q0 -3 3 -3 Z",
            pal::indigo, {px - 4, py - 14}, 30, 2);
        // The screen is 18 × 27 inside the body, with a vertical gradient from its top edge to its
        // bottom edge, and a small star on it.
        s.add("<rect x=\"" + num(px - 9) + "\" y=\"" + num(py - 15) + "\" width=\"18\" height=\"27\" rx=\"2\" fill=\"" +
              s.linear(0, py - 15, 0, py + 12, {{0, lighten(pal::sky, 0.45)}, {1, pal::mint}}) + "\"/>");
        star(s, {px, py - 2}, 5, pal::gold);
        break;
    }
    default:
        break;
    }
}

void shieldOnArm(TSvg& s, TPt h) {
    const TPt c{h.x - 4, h.y - 8};
    s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"28\" fill=\"" +
          boardart::litFill(s, pal::sky, c.x - 10, c.y - 12, 40, 0.4) + "\" stroke=\"" + css(outlineOf(pal::gold)) +
          "\" stroke-width=\"8\"/>");
    s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"28\" fill=\"none\" stroke=\"" + css(pal::gold) +
          "\" stroke-width=\"5\"/>");
    star(s, c, 13, pal::gold);
    s.add("<path d=\"M" + num(c.x - 18) + " " + num(c.y - 10) + " Q" + num(c.x - 14) + " " + num(c.y - 20) + " " +
          num(c.x - 4) + " " + num(c.y - 22) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
          "stroke-linecap=\"round\" opacity=\"0.7\"/>");
}

}  // namespace characterart
