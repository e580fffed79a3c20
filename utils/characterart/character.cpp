// The figure: body, head, face and hair in a local frame whose origin lies
// between the feet, y growing downward, about 300 units from soles to crown.
#include "character.h"

#include <cmath>

#include "look.h"
#include "parts.h"

namespace characterart {

using boardart::css;
using boardart::darken;
using boardart::lighten;
using boardart::num;
using boardart::outlineOf;

namespace {

// Where the joints are: shoulders, hips, head.
constexpr double kShoulderX = 27, kShoulderY = -176;
// Segment lengths fed to jointAt() for shoulder-to-elbow and elbow-to-hand.
constexpr double kUpperArm = 40, kForearm = 36;
// Both knees share kKneeY; only their x depends on stance.
constexpr double kHipX = 12, kHipY = -108, kKneeY = -56;
// kHeadY is the centre of the head ellipse. kNeckY is the pivot the whole head group turns around
// for headTilt.
constexpr double kHeadY = -236, kNeckY = -194;
constexpr double kEyeY = -228;

// Angles are measured from straight down: 0 gives (from.x, from.y + length), 90 gives a point out
// to the side, 180 points straight up. side mirrors x, so the same TArm bends away from the body
// on either side. Example: from (27,-176), length 40, side 1, 90 degrees gives (67,-176).
TPt jointAt(TPt from, double length, double side, double deg) {
    const double a = deg * M_PI / 180.0;
    return {from.x + side * length * std::sin(a), from.y + length * std::cos(a)};
}

// The blurred ground shadow sits under the origin between the feet. It is drawn first, so every
// other part overlaps it.
void shadow(TSvg& s) {
    s.add("<ellipse cx=\"0\" cy=\"2\" rx=\"50\" ry=\"9\" fill=\"#140f2a\" opacity=\"0.3\" filter=\"" + s.blur(3) +
          "\"/>");
}

// ---- legs ------------------------------------------------------------------------------------

void legs(TSvg& s, const TIdentity& who, const TOutfit& wear, const TPose& pose) {
    for (double side : {-1.0, 1.0}) {
        // The hip sits at y -104, the torso's lower edge. The knee lies halfway between hip x and
        // ankle x, pushed 1.5 further out. Example: with stance 12, hip x is 12, knee x is 12 +
        // 1.5 = 13.5 and ankle x is 12.
        const TPt hip{side * kHipX, kHipY + 4}, knee{side * (kHipX + pose.stance) / 2 + side * 1.5, kKneeY},
            ankle{side * pose.stance, -12};
        const std::vector<TPt> leg{hip, knee, ankle};
        switch (wear.bottom) {
        case TBottom::Trousers:
            limb(s, leg, 20, wear.bottomColor);
            break;
        case TBottom::Leggings:
            limb(s, leg, 15, wear.bottomColor);
            break;
        // Drawn back to front: the bare shin, a sock over its lower half, then the shorts over the
        // thigh from the hip to 70% of the way to the knee.
        case TBottom::Shorts: {
            limb(s, {knee, ankle}, 13.5, who.skin);
            if (wear.sockColor.r > 0) limb(s, {lerp(knee, ankle, 0.5), ankle}, 14.5, wear.sockColor);
            limb(s, {hip, lerp(hip, knee, 0.7)}, 21, wear.bottomColor);
            break;
        }
        case TBottom::Skirt:
            // The leg is drawn full length in sock colour, or in skin without socks. The skirt
            // drawn later in drawCharacter covers its upper part.
            limb(s, leg, 13.5, wear.sockColor.r > 0 ? wear.sockColor : who.skin);
            break;
        }
        // The shoe comes after the leg so it covers the ankle end.
        shoe(s, ankle, side, wear.shoeColor);
    }
}

// ---- torso and clothes -------------------------------------------------------------------------

const char* kTorso =
    "M-31 -172 Q-33 -186 -20 -189 L20 -189 Q33 -186 31 -172 L28 -116 Q27 -104 16 -104 L-16 -104 Q-27 -104 -28 -116 Z";

// hemY is negative, above the soles. The path runs from the waist at y -120, flares out to x ±42
// and ends in a hem of four scallops that dip 6 units below hemY. The side control points sit at y
// (hemY - 120) / 2, e.g. -97 for hemY -74. The trim curve runs 4 units above the hem.
void skirt(TSvg& s, const TColor& c, const TColor& trim, double hemY) {
    const std::string d = "M-27 -120 L27 -120 Q40 " + num((hemY - 120) / 2) + " 42 " + num(hemY) + " Q32 " +
                          num(hemY + 6) + " 21 " + num(hemY) + " Q10 " + num(hemY + 6) + " 0 " + num(hemY) + " Q-10 " +
                          num(hemY + 6) + " -21 " + num(hemY) + " Q-32 " + num(hemY + 6) + " -42 " + num(hemY) +
                          " Q-40 " + num((hemY - 120) / 2) + " -27 -120 Z";
    boardart::litPath(s, d, c, boardart::litFill(s, c, -18, -110, 70, 0.35));
    s.add("<path d=\"M-40 " + num(hemY - 4) + " Q-21 " + num(hemY + 1) + " 0 " + num(hemY - 4) + " Q21 " +
          num(hemY + 1) + " 40 " + num(hemY - 4) + "\" fill=\"none\" stroke=\"" + css(trim) +
          "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
}

// Open jackets and the tabard fill the body with innerColor, so that colour shows between the
// panels. The torso outline becomes a clip path with a fresh id on each call, so several figures
// in one TSvg never share ids. The wide stripe and band rectangles below are trimmed to the
// silhouette by it.
void torso(TSvg& s, const TOutfit& wear) {
    const TColor body = (wear.top == TTop::Cardigan || wear.top == TTop::Happi || wear.top == TTop::Tabard ||
                             wear.top == TTop::Varsity)
                            ? wear.innerColor
                            : wear.topColor;
    boardart::litPath(s, kTorso, wear.topColor, boardart::litFill(s, body, -16, -176, 80, 0.35));
    const std::string clip = s.newId("torso");
    s.def("<clipPath id=\"" + clip + "\"><path d=\"" + std::string(kTorso) + "\"/></clipPath>");
    const std::string inTorso = " clip-path=\"url(#" + clip + ")\"";
    const std::string accent = css(wear.topAccent), edge = css(outlineOf(wear.topColor));
    switch (wear.top) {
    case TTop::StripedShirt:
        // Stripes start at -178 every 13 units while above -104: six stripes, at -178, -165, -152,
        // -139, -126 and -113.
        for (double y = -178; y < -104; y += 13)
            s.add("<rect x=\"-40\" y=\"" + num(y) + "\" width=\"80\" height=\"5.5\" fill=\"" + accent + "\"" + inTorso +
                  "/>");
        break;
    case TTop::Dress:
    case TTop::Tunic:
        s.add("<path d=\"M-12 -189 Q0 -174 12 -189\" fill=\"none\" stroke=\"" + accent +
              "\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
        s.add("<rect x=\"-30\" y=\"-128\" width=\"60\" height=\"8\" fill=\"" + accent + "\"" + inTorso + "/>");
        break;
    case TTop::WrapTop:
        s.add("<path d=\"M-20 -189 L24 -128\" stroke=\"" + accent + "\" stroke-width=\"5\" fill=\"none\"" + inTorso +
              "/>");
        s.add("<rect x=\"-32\" y=\"-136\" width=\"64\" height=\"17\" fill=\"" + accent + "\" stroke=\"" +
              css(outlineOf(wear.topAccent)) + "\" stroke-width=\"2\"" + inTorso + "/>");
        s.add("<path d=\"M14 -128 q10 -10 16 -2 q-4 8 -16 2 q4 14 -4 22 q-6 -10 4 -22 Z\" fill=\"" + accent +
              "\" stroke=\"" + css(outlineOf(wear.topAccent)) + "\" stroke-width=\"1.8\"/>");
        break;
    case TTop::Cardigan:
    case TTop::Happi:
    // The two panels leave a gap from x ±8 at the neck down to ±3 at the hem, so the inner shirt
    // shows in a narrow V.
    case TTop::Varsity: {
        // An open jacket: two panels over the inner shirt.
        const TColor panel = wear.topColor;
        const std::string fill = boardart::litFill(s, panel, -16, -176, 80, 0.3);
        s.add("<path d=\"M-31 -172 Q-33 -186 -20 -189 L-8 -189 L-3 -104 L-16 -104 Q-27 -104 -28 -116 Z\" fill=\"" +
              fill + "\" stroke=\"" + edge + "\" stroke-width=\"2\"/>");
        s.add("<path d=\"M31 -172 Q33 -186 20 -189 L8 -189 L3 -104 L16 -104 Q27 -104 28 -116 Z\" fill=\"" + fill +
              "\" stroke=\"" + edge + "\" stroke-width=\"2\"/>");
        if (wear.top == TTop::Happi) {
            for (double side : {-1.0, 1.0})
                s.add("<path d=\"M" + num(side * 12) + " -189 L" + num(side * 4) + " -104\" stroke=\"" + accent +
                      "\" stroke-width=\"7\" fill=\"none\"/>");
            // The dots' heights vary through fmod, which keeps the sign of x. x -20 gives -140 mod
            // 13 = -10, so y is -160. The other dots land at -157, -142 and -139.
            for (double x : {-20.0, -14.0, 16.0, 22.0})
                s.add("<circle cx=\"" + num(x) + "\" cy=\"" + num(-150 + std::fmod(x * 7, 13)) +
                      "\" r=\"2.6\" fill=\"#ffffff\" opacity=\"0.8\"/>");
        } else if (wear.top == TTop::Varsity) {
            s.add("<rect x=\"-30\" y=\"-114\" width=\"60\" height=\"9\" fill=\"" + accent + "\"" + inTorso + "/>");
            s.add("<rect x=\"-30\" y=\"-111\" width=\"60\" height=\"2.5\" fill=\"" + css(wear.topColor) + "\"" +
                  inTorso + "/>");
            s.add("<text x=\"-24\" y=\"-146\" font-family=\"sans-serif\" font-weight=\"bold\" font-size=\"17\" fill=\"" +
                  accent + "\" stroke=\"" + css(outlineOf(wear.topAccent)) + "\" stroke-width=\"1\">S</text>");
        } else {
            // Only Cardigan reaches this branch; Happi and Varsity are handled above.
            for (double y : {-160.0, -142.0, -124.0})
                s.add("<circle cx=\"-7\" cy=\"" + num(y) + "\" r=\"2.4\" fill=\"" + accent + "\"/>");
        }
        break;
    }
    case TTop::Hoodie:
        s.add("<path d=\"M-18 -132 L18 -132 L22 -108 L-22 -108 Z\" fill=\"" + css(darken(wear.topColor, 0.12)) +
              "\" stroke=\"" + edge + "\" stroke-width=\"1.8\"" + inTorso + "/>");
        s.add("<path d=\"M-7 -186 L-8 -160 M7 -186 L8 -162\" stroke=\"" + css(wear.topAccent) +
              "\" stroke-width=\"2.4\" stroke-linecap=\"round\"/>");
        s.add("<rect x=\"-31\" y=\"-150\" width=\"62\" height=\"4\" fill=\"" + accent + "\"" + inTorso + "/>");
        break;
    case TTop::Tabard: {
        // The tabard panel is not clipped, so its point hangs below the torso to y -88.
        const std::string tab = "M-17 -189 L17 -189 L19 -96 L0 -88 L-19 -96 Z";
        boardart::litPath(s, tab, wear.topColor, boardart::litFill(s, wear.topColor, -8, -176, 70, 0.35), 2);
        star(s, {0, -150}, 10, wear.topAccent);
        // rings of mail at the sides
        for (double y = -170; y < -110; y += 9)
            for (double x : {-26.0, -22.0, 22.0, 26.0})
                s.add("<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"2.4\" fill=\"none\" stroke=\"" +
                      css(darken(wear.innerColor, 0.3)) + "\" stroke-width=\"1.1\"" + inTorso + "/>");
        break;
    }
    case TTop::Shirt:
        s.add("<path d=\"M-13 -189 L-4 -176 L0 -186 L4 -176 L13 -189 Z\" fill=\"" + css(lighten(wear.topColor, 0.5)) +
              "\" stroke=\"" + edge + "\" stroke-width=\"1.6\"/>");
        for (double y : {-165.0, -148.0, -131.0})
            s.add("<circle cx=\"0\" cy=\"" + num(y) + "\" r=\"2\" fill=\"" + css(outlineOf(wear.topColor)) + "\"/>");
        break;
    }
}

// ---- arms ------------------------------------------------------------------------------------------

TColor sleeveColor(const TOutfit& wear) { return wear.top == TTop::Varsity ? wear.topAccent : wear.topColor; }

// One arm: the sleeve, the bare part, and the hand. Returns the hand's centre.
TPt arm(TSvg& s, const TIdentity& who, const TOutfit& wear, const TArm& a, double side) {
    const TPt sh{side * kShoulderX, kShoulderY};
    const TPt el = jointAt(sh, kUpperArm, side, a.raise);
    const TPt hand = jointAt(el, kForearm, side, a.raise + a.bend);
    // The long sleeve reaches 80% down the forearm and the skin starts at 78%, so the two overlap
    // and leave no gap. In the short-sleeve case the skin starts halfway along the upper arm. The
    // sleeve drawn after it covers that start.
    if (wear.longSleeves) {
        limb(s, {sh, el, lerp(el, hand, 0.8)}, 16, sleeveColor(wear));
        limb(s, {lerp(el, hand, 0.78), hand}, 12, who.skin);
    } else {
        limb(s, {lerp(sh, el, 0.5), el, hand}, 12, who.skin);
        limb(s, {sh, lerp(sh, el, 0.62)}, 18, sleeveColor(wear));
    }
    return hand;
}

// Hands are drawn apart from the arms so drawCharacter can put a prop behind them or over them.
void hand(TSvg& s, const TIdentity& who, TPt at) { blob(s, at, 8.5, who.skin); }

// ---- head --------------------------------------------------------------------------------------------

void ears(TSvg& s, const TIdentity& who) {
    // The ears sit at x ±41, on the edge of the 42-wide head. The face ellipse drawn next covers
    // their inner halves.
    for (double side : {-1.0, 1.0}) blob(s, {side * 41, -230}, 8, who.skin);
}

void face(TSvg& s, const TIdentity& who, const TPose& pose) {
    const std::string fill = boardart::litFill(s, who.skin, -16, -256, 62, 0.3);
    s.add("<ellipse cx=\"0\" cy=\"" + num(kHeadY) + "\" rx=\"42\" ry=\"43\" fill=\"" + fill + "\" stroke=\"" +
          css(outlineOf(who.skin)) + "\" stroke-width=\"2.5\"/>");
    const double t = pose.turn;
    const TColor ink = darken(who.eyes, 0.55), brow = darken(who.hair, 0.35);
    for (double side : {-1.0, 1.0}) {
        // Both eyes shift by turn × 7. Example: turn 0.25 puts them at -13.25 and 16.75.
        const double x = side * 15 + t * 7, y = kEyeY;
        // Only the eye on the side the head turns toward narrows. Example: turn 0.25 gives the
        // right eye 6.2 × (1 - 0.045) ≈ 5.92; the left eye keeps 6.2.
        const double rx = 6.2 * (1 - 0.18 * std::max(0.0, side * t));  // the far eye turns away
        s.add("<ellipse cx=\"" + num(x + side * 9) + "\" cy=\"" + num(-214) + "\" rx=\"7\" ry=\"4\" fill=\"" +
              css(boardart::pal::coral) + "\" opacity=\"0.35\"/>");
        // A wink closes only the right (+x) eye, drawn as an arch instead of the pupil and
        // highlights.
        const bool wink = pose.expression == TExpression::Wink && side > 0;
        if (wink) {
            s.add("<path d=\"M" + num(x - 6) + " " + num(y + 1) + " Q" + num(x) + " " + num(y - 6) + " " + num(x + 6) +
                  " " + num(y + 1) + "\" fill=\"none\" stroke=\"" + css(ink) +
                  "\" stroke-width=\"2.6\" stroke-linecap=\"round\"/>");
        } else {
            // A surprised face gets taller eyes here and, below, brows raised 3 units higher.
            const double ry = pose.expression == TExpression::Surprised ? 9.2 : 8.2;
            s.add("<ellipse cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
                  "\" fill=\"" + css(ink) + "\"/>");
            s.add("<ellipse cx=\"" + num(x + 0.6) + "\" cy=\"" + num(y + 2.2) + "\" rx=\"" + num(rx * 0.62) +
                  "\" ry=\"" + num(ry * 0.5) + "\" fill=\"" + css(who.eyes) + "\"/>");
            s.add("<circle cx=\"" + num(x - 2) + "\" cy=\"" + num(y - 3.2) + "\" r=\"2.4\" fill=\"#ffffff\"/>");
            s.add("<circle cx=\"" + num(x + 2.2) + "\" cy=\"" + num(y + 3) + "\" r=\"1.1\" fill=\"#ffffff\"/>");
            if (who.girl)
                s.add("<path d=\"M" + num(x + side * 4.5) + " " + num(y - 6.5) + " L" + num(x + side * 8.5) + " " +
                      num(y - 9.5) + "\" stroke=\"" + css(ink) + "\" stroke-width=\"2\" stroke-linecap=\"round\"/>");
        }
        const double by = y - (pose.expression == TExpression::Surprised ? 16 : 13);
        s.add("<path d=\"M" + num(x - 6) + " " + num(by + 1.5) + " Q" + num(x) + " " + num(by - 3) + " " + num(x + 6) +
              " " + num(by + 1) + "\" fill=\"none\" stroke=\"" + css(brow) + "\" stroke-width=\"" +
              (who.girl ? "2.4" : "3.2") + "\" stroke-linecap=\"round\"/>");
    }
    // The nose shifts by turn × 9, a little more than the eyes (× 7) and the mouth (× 8).
    const double nx = t * 9;
    s.add("<path d=\"M" + num(nx - 1.5) + " -222 Q" + num(nx + 2.5) + " -219 " + num(nx - 0.5) +
          " -216\" fill=\"none\" stroke=\"" + css(darken(who.skin, 0.25)) +
          "\" stroke-width=\"2\" stroke-linecap=\"round\"/>");
    const double mx = t * 8;
    const std::string lip = css(boardart::hex("#7a3034"));
    // Smile and Wink share the default curved mouth. Grin is a filled mouth with a strip of teeth
    // and a tongue.
    switch (pose.expression) {
    case TExpression::Grin:
        s.add("<path d=\"M" + num(mx - 11) + " -210 Q" + num(mx) + " -193 " + num(mx + 11) + " -210 Z\" fill=\"" + lip +
              "\" stroke=\"" + lip + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>");
        s.add("<path d=\"M" + num(mx - 8.5) + " -208.5 L" + num(mx + 8.5) + " -208.5 L" + num(mx + 7) +
              " -205.5 L" + num(mx - 7) + " -205.5 Z\" fill=\"#ffffff\"/>");
        s.add("<ellipse cx=\"" + num(mx + 1) + "\" cy=\"-199.5\" rx=\"5\" ry=\"2.6\" fill=\"" +
              css(boardart::pal::coral) + "\"/>");
        break;
    case TExpression::Surprised:
        s.add("<ellipse cx=\"" + num(mx) + "\" cy=\"-205\" rx=\"4.5\" ry=\"5.5\" fill=\"" + lip + "\"/>");
        break;
    default:
        s.add("<path d=\"M" + num(mx - 9) + " -209 Q" + num(mx) + " -200 " + num(mx + 9) +
              " -209\" fill=\"none\" stroke=\"" + lip + "\" stroke-width=\"2.6\" stroke-linecap=\"round\"/>");
        break;
    }
}

void backHair(TSvg& s, const TIdentity& who) {
    const std::string fill = boardart::litFill(s, who.hair, -20, -270, 80, 0.3);
    const std::string edge = css(outlineOf(who.hair));
    // The tail swings out to the +x side. The second path is a curtain of hair behind the neck,
    // down to y -190.
    if (who.hairStyle == THairStyle::Ponytail) {
        // the tail, swinging out behind the head
        s.add("<path d=\"M20 -272 C48 -286 72 -262 66 -232 C62 -206 52 -190 60 -176 C40 -186 34 -214 40 -236 "
              "C42 -250 34 -258 24 -256 Z\" fill=\"" + fill + "\" stroke=\"" + edge + "\" stroke-width=\"2.5\"/>");
        s.add("<path d=\"M-46 -238 C-50 -216 -48 -198 -40 -190 L40 -190 C48 -198 50 -216 46 -238 Z\" fill=\"" +
              fill + "\" stroke=\"" + edge + "\" stroke-width=\"2.5\"/>");
    } else {
        // One ellipse a little larger than the head, so it shows around the crown and sides.
        s.add("<ellipse cx=\"0\" cy=\"-244\" rx=\"46\" ry=\"44\" fill=\"" + fill + "\" stroke=\"" + edge +
              "\" stroke-width=\"2.5\"/>");
    }
}

void frontHair(TSvg& s, const TIdentity& who, const TOutfit& wear) {
    const std::string fill = boardart::litFill(s, who.hair, -20, -276, 70, 0.35);
    const std::string edge = css(outlineOf(who.hair));
    if (who.hairStyle == THairStyle::Ponytail) {
        s.add("<path d=\"M-44 -222 C-49 -262 -26 -283 0 -283 C27 -283 49 -262 44 -222 Q41 -240 33 -247 Q29 -252 22 "
              "-249 Q15 -259 6 -254 Q0 -250 -6 -251 Q-13 -261 -24 -256 Q-30 -250 -34 -251 Q-40 -246 -44 -222 Z\" "
              "fill=\"" + fill + "\" stroke=\"" + edge + "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>");
        for (double side : {-1.0, 1.0})
            s.add("<path d=\"M" + num(side * 46) + " -240 Q" + num(side * 52) + " -214 " + num(side * 44) + " -198 Q" +
                  num(side * 39) + " -214 " + num(side * 40) + " -236 Z\" fill=\"" + fill + "\" stroke=\"" + edge +
                  "\" stroke-width=\"2\"/>");
        // shine on the crown and the hair tie
        s.add("<path d=\"M-24 -270 Q-10 -279 6 -277\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
              "stroke-linecap=\"round\" opacity=\"0.5\"/>");
        // The tie sits at (26,-268), where the tail drawn in backHair leaves the head.
        blob(s, {26, -268}, 6.5, wear.tieColor);
    } else {
        // The 22 points zigzag along the outer tips of the tufts and back along the fringe.
        // roundedPolygon softens every corner by 4.
        const std::vector<TPt> tufts{{-45, -222}, {-47, -252}, {-36, -272}, {-30, -290}, {-17, -283}, {-5, -298},
                                     {7, -286},   {21, -296},  {27, -282},  {41, -272},  {48, -248}, {45, -222},
                                     {38, -242},  {31, -254},  {22, -247},  {14, -258},  {5, -249},  {-5, -257},
                                     {-13, -248}, {-23, -256}, {-30, -247}, {-38, -251}};
        boardart::litPath(s, boardart::roundedPolygon(tufts, 4), who.hair, fill);
        s.add("<path d=\"M-20 -276 Q-6 -286 10 -282\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
              "stroke-linecap=\"round\" opacity=\"0.45\"/>");
    }
}

}  // namespace

// Parts are painted back to front: shadow, cape, legs, neck, skirt, torso, arms, props and hands,
// then the tilted head, then scarf and headphones. The figure is built in its local frame, then
// moved so its origin lands on `feet`. Scale 0.5 makes it about 150 units tall.
void drawCharacter(TSvg& s, const TIdentity& who, const TOutfit& wear, const TPose& pose, TPt feet, double scale) {
    s.add("<g transform=\"translate(" + num(feet.x) + " " + num(feet.y) + ") scale(" + num(scale) + ")\">");
    shadow(s);
    if (wear.cape) cape(s, wear.capeColor);
    legs(s, who, wear, pose);
    // the neck, shaded where the head overhangs it
    s.add("<rect x=\"-7.5\" y=\"-204\" width=\"15\" height=\"22\" rx=\"4\" fill=\"" + css(darken(who.skin, 0.12)) +
          "\" stroke=\"" + css(outlineOf(who.skin)) + "\" stroke-width=\"2\"/>");
    // Hem heights: a dress reaches -58, a skirt -74 and a tunic -88. The skirt's waist at -120
    // lies under the torso, which is drawn next and ends at -104.
    if (wear.bottom == TBottom::Skirt || wear.top == TTop::Dress)
        skirt(s, wear.top == TTop::Dress ? wear.topColor : wear.bottomColor, wear.top == TTop::Dress ? wear.topAccent
                                                                                                      : lighten(wear.bottomColor, 0.35),
              wear.top == TTop::Dress ? -58 : -74);
    else if (wear.top == TTop::Tunic)
        skirt(s, wear.topColor, wear.topAccent, -88);
    torso(s, wear);
    bodyExtras(s, wear);
    if (wear.top == TTop::Hoodie) hood(s, wear.topColor);
    // The near arm uses side -1 and the far arm side 1. The far arm is drawn second, so it
    // overlaps the near one.
    const TPt nearHand = arm(s, who, wear, pose.near, -1);
    const TPt farHand = arm(s, who, wear, pose.far, 1);
    // The prop is drawn in two passes around the hands, so a hand can close over the part of the
    // prop it grips.
    const TPt propAt = pose.propHand == 0 ? nearHand : farHand;
    const double propSide = pose.propHand == 0 ? -1 : 1;
    propBehindHand(s, wear.prop, propAt, propSide);
    hand(s, who, nearHand);
    hand(s, who, farHand);
    propOverHand(s, wear.prop, propAt, propSide);
    if (wear.shield) shieldOnArm(s, pose.propHand == 0 ? farHand : nearHand);
    // The head group turns about (0, kNeckY). In SVG's y-down frame a positive tilt turns it
    // clockwise.
    s.add("<g transform=\"rotate(" + num(pose.headTilt) + " 0 " + num(kNeckY) + ")\">");
    backHair(s, who);
    ears(s, who);
    face(s, who, pose);
    if (wear.glasses) glasses(s, pose.turn);
    frontHair(s, who, wear);
    hat(s, wear);
    s.add("</g>");
    // Scarf and headphones are added outside the head group, so headTilt does not turn them.
    if (wear.scarf) scarf(s, wear.scarfColor);
    if (wear.headphones) headphones(s);
    s.add("</g>");
}

}  // namespace characterart
