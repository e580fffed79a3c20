// The park's visitors as frame animations: walkers seen from the front ("A",
// heading to the lower left) and from behind ("B", heading to the upper
// left), the girl with her dog, a child on a spring rider, a boy with a
// ball, and a bird flapping toward the right. The game mirrors them for the
// other directions and tints the birds.
#include <cmath>

#include "parkart.h"

namespace parkart {

namespace {

struct TPerson {
    TColor top, bottom, hair, skin;
    bool dress;
    bool longHair;
};

const TColor kSkin = hex("#f3c9a4");

// One walking pose in a 64 x 60 frame, feet at (32, 56). `phase` 0..1 over
// the stride; `front` shows the face.
void walker(TSvg& s, const TPerson& p, double phase, bool front, double dx = 0) {
    const double a = std::sin(phase * 2 * M_PI), bob = std::abs(std::cos(phase * 2 * M_PI)) * 1.5;
    const double cx = 32 + dx, hip = 38 - bob, shoulder = 20 - bob;
    s.add(ellipse(cx, 56, 10, 2.5, "#1c1636", "opacity=\"0.3\""));
    const TColor leg = p.dress ? p.skin : p.bottom;
    // Legs and feet, the far one darker.
    for (int side : {-1, 1}) {
        const double swing = a * side * 7;
        const TColor c = side < 0 ? darken(leg, 0.15) : leg;
        s.add(path(moveLine({{cx + side * 3, hip}, {cx + side * 2 + swing, 54}}), "none", strokeAttr(outlineOf(c), 5.5)));
        s.add(path(moveLine({{cx + side * 3, hip}, {cx + side * 2 + swing, 54}}), "none", strokeAttr(c, 3.8)));
        s.add(ellipse(cx + side * 2 + swing - (front ? 0 : 0), 55, 3.2, 1.8, css(hex("#3b3161"))));
    }
    // Arms swing against the legs.
    for (int side : {-1, 1}) {
        const double swing = -a * side * 6;
        s.add(path(TPath().M(cx + side * 7, shoulder + 2).Q(cx + side * 9, shoulder + 9, cx + side * 8 + swing, shoulder + 16),
                   "none", strokeAttr(outlineOf(p.top), 5)));
        s.add(path(TPath().M(cx + side * 7, shoulder + 2).Q(cx + side * 9, shoulder + 9, cx + side * 8 + swing, shoulder + 16),
                   "none", strokeAttr(p.top, 3.4)));
        s.add(circle(cx + side * 8 + swing, shoulder + 17, 1.9, css(p.skin)));
    }
    // Body: a shirt over trousers, or a dress.
    if (p.dress)
        s.add(path(TPath().M(cx - 7, shoulder).H(cx + 7).L(cx + 11, hip + 4).Q(cx, hip + 7, cx - 11, hip + 4).Z(),
                   litFill(s, p.top, cx - 3, shoulder + 4, 24, 0.4), outlined(p.top, 1.6)));
    else {
        s.add(rect(cx - 6.5, hip - 4, 13, 7, css(p.bottom), outlined(p.bottom, 1.4) + " rx=\"2\""));
        s.add(path(TPath().M(cx - 7, shoulder).H(cx + 7).L(cx + 7.5, hip).H(cx - 7.5).Z(), litFill(s, p.top, cx - 3, shoulder + 4, 22, 0.4),
                   outlined(p.top, 1.6)));
    }
    // Head: face and hair in front, hair only from behind.
    const double hy = shoulder - 7;
    if (p.longHair) s.add(path(TPath().M(cx - 7, hy - 2).Q(cx - 9, hy + 10, cx - 5, hy + 12).H(cx + 5).Q(cx + 9, hy + 10, cx + 7, hy - 2).Z(), css(p.hair)));
    s.add(circle(cx, hy, 6.5, css(front ? p.skin : p.hair), outlined(front ? p.skin : p.hair, 1.4)));
    if (front) {
        s.add(path(TPath().M(cx - 6.5, hy - 1).Q(cx - 6, hy - 8, cx, hy - 7.5).Q(cx + 6, hy - 8, cx + 6.5, hy - 1).Q(cx, hy - 5, cx - 6.5, hy - 1).Z(),
                   css(p.hair)));
        s.add(circle(cx - 2.8, hy + 1, 0.9, css(hex("#2a2350"))));
        s.add(circle(cx + 1.8, hy + 1, 0.9, css(hex("#2a2350"))));
        s.add(circle(cx - 4, hy + 3, 1.2, css(hex("#ff9e9e")), "opacity=\"0.6\""));
    }
}

// The dog: a small terrier trotting, `front` toward the viewer.
void dog(TSvg& s, double phase, double x, double y, bool front) {
    const TColor fur = hex("#c98a4a");
    const double a = std::sin(phase * 4 * M_PI);
    s.add(ellipse(x, y + 1, 8, 2, "#1c1636", "opacity=\"0.3\""));
    for (int i = 0; i < 4; ++i) {
        const double lx = x - 5 + i * 3.3, sw = (i % 2 ? a : -a) * 2;
        s.add(path(moveLine({{lx, y - 6}, {lx + sw, y}}), "none", strokeAttr(darken(fur, 0.3), 2.2)));
    }
    s.add(ellipse(x, y - 8, 8, 4.5, litFill(s, fur, x - 3, y - 11, 12, 0.4), outlined(fur, 1.4)));
    const double hx = front ? x - 7 : x - 6, hy = y - 12;
    s.add(circle(hx, hy, 4, css(fur), outlined(fur, 1.4)));
    s.add(ellipse(hx + 2, hy - 3, 1.8, 3, css(darken(fur, 0.3))));
    if (front) {
        s.add(circle(hx - 1.5, hy, 0.8, css(hex("#2a2350"))));
        s.add(circle(hx - 3.5, hy + 1.5, 1.1, css(hex("#2a2350"))));
    }
    s.add(path(TPath().M(x + 7, y - 10).Q(x + 10, y - 16 + a * 2, x + 12, y - 15), "none", strokeAttr(fur, 2)));
}

std::string walkerFrame(const TPerson& p, int frame, bool front, bool withDog) {
    TSvg s(64, 60);
    const double phase = frame / 8.0;
    if (!withDog) {
        walker(s, p, phase, front);
        return s.text();
    }
    // The girl a little right of the handle, her dog ahead of her on a lead.
    const double dogX = front ? 12 : 14, dogY = front ? 56 : 50;
    if (!front) dog(s, phase, dogX, dogY, false);
    walker(s, p, phase, front, 6);
    s.add(path(TPath().M(38 - 8, 34).Q(24, 44, dogX - 4, dogY - 12), "none", strokeAttr(pal::coral, 1.2)));
    if (front) dog(s, phase, dogX, dogY, true);
    return s.text();
}

// A child on a spring rider, bouncing: 182 x 130, the rider's foot at (91, 118).
std::string childFrame(int frame) {
    TSvg s(182, 130);
    const double t = frame / 5.0, tilt = std::sin(t * 2 * M_PI) * 12, lift = std::abs(std::sin(t * 2 * M_PI)) * 4;
    s.add(ellipse(91, 120, 26, 5, "#1c1636", "opacity=\"0.3\""));
    s.add(rect(78, 114, 26, 6, css(hex("#9a8f96")), "rx=\"2\""));
    // The spring.
    TPath spring;
    spring.M(91, 114);
    for (int i = 0; i < 5; ++i) spring.L(i % 2 ? 85 : 97, 110 - i * 4 - lift * i / 5);
    s.add(path(spring, "none", strokeAttr(hex("#6a6a80"), 2.5)));
    s.add("<g transform=\"rotate(" + num(tilt) + " 91 92) translate(0 " + num(-lift) + ")\">");
    // The horse.
    const TColor horse = pal::coral;
    s.add(path(TPath().M(66, 92).Q(70, 80, 90, 80).H(104).L(112, 66).Q(122, 62, 124, 72).L(116, 80).Q(116, 96, 100, 96).H(74).Q(64, 98, 66, 92).Z(),
               litFill(s, horse, 84, 80, 50, 0.4), outlined(horse, 2)));
    s.add(path(TPath().M(110, 64).Q(102, 70, 104, 80), "none", strokeAttr(pal::gold, 4)));
    s.add(circle(117, 69, 1.6, css(hex("#2a2350"))));
    s.add(path(TPath().M(66, 90).Q(56, 86, 58, 98), "none", strokeAttr(pal::gold, 4)));
    // The child in the saddle, arms up for joy at the top of the bounce.
    const TPerson kid{pal::sky, hex("#5b3f8c"), hex("#7a4a3a"), kSkin, false, false};
    const double arms = std::sin(t * 2 * M_PI) * 6;
    s.add(path(moveLine({{86, 80}, {82, 94}}), "none", strokeAttr(kid.bottom, 5)));
    s.add(rect(80, 58, 14, 22, litFill(s, kid.top, 84, 62, 20, 0.4), outlined(kid.top, 1.5) + " rx=\"4\""));
    s.add(path(moveLine({{82, 62}, {76, 50 - arms}}), "none", strokeAttr(kid.top, 3.5)));
    s.add(path(moveLine({{92, 62}, {102, 68}}), "none", strokeAttr(kid.top, 3.5)));
    s.add(circle(87, 48, 8, css(kid.skin), outlined(kid.skin, 1.4)));
    s.add(path(TPath().M(79, 47).Q(80, 38, 88, 39).Q(96, 39, 95, 47).Q(88, 42, 79, 47).Z(), css(kid.hair)));
    s.add(circle(90, 49, 0.9, css(hex("#2a2350"))));
    s.add(path(TPath().M(88, 53).Q(91, 55, 93, 52), "none", strokeAttr(hex("#2a2350"), 1)));
    s.add(kEnd);
    return s.text();
}

// A boy bouncing a ball: 60 x 56, feet at (30, 52).
std::string boyFrame(int frame) {
    TSvg s(60, 56);
    const TPerson boy{pal::gold, hex("#3f8fd0"), hex("#3b2a26"), kSkin, false, false};
    const double ballY = 20 + std::abs(std::sin(frame / 4.0 * M_PI)) * 26;
    s.add("<g transform=\"translate(-2 -4)\">");
    walker(s, boy, frame % 2 ? 0.12 : 0, true);
    s.add(kEnd);
    s.add(ellipse(44, 52, 5, 1.5, "#1c1636", "opacity=\"0.3\""));
    s.add(circle(44, ballY, 5, litFill(s, pal::coral, 42, ballY - 2, 8, 0.5), outlined(pal::coral, 1.4)));
    s.add(path(TPath().M(39, ballY).H(49), "none", strokeAttr(pal::cream, 1.2)));
    return s.text();
}

// A bird flying right, pale so the game's grey tint reads as dusk: 92 x 92, centred.
std::string birdFrame(int frame) {
    TSvg s(92, 92);
    const double t = frame / 6.0, wing = std::cos(t * 2 * M_PI) * 22;
    const TColor body = hex("#f4f1fa"), edge = hex("#9a94b0");
    const std::string st = "stroke=\"" + css(edge) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"";
    s.add(path(TPath().M(38, 46).Q(30, 46 - wing * 0.6, 14, 46 - wing).Q(30, 46 - wing * 0.2, 46, 50).Z(), css(darken(body, 0.08)), st));
    s.add(path(TPath().M(30, 48).Q(46, 40, 62, 44).Q(70, 42, 74, 46).L(80, 47).L(73, 49).Q(62, 54, 44, 52).L(22, 52).Z(), css(body), st));
    s.add(path(TPath().M(48, 46).Q(54, 46 - wing * 0.7, 40, 46 - wing * 1.1).Q(52, 46 - wing * 0.3, 58, 49).Z(), css(body), st));
    s.add(circle(70, 45, 1.3, css(hex("#2a2350"))));
    return s.text();
}

}  // namespace

std::vector<TArtFile> figureArt() {
    const std::string d = "gfx/gui/park/anims/";
    const TPerson man{pal::sky, hex("#3b3161"), hex("#5a4238"), kSkin, false, false};
    const TPerson woman{pal::coral, pal::coral, hex("#8a5a3a"), kSkin, true, true};
    const TPerson girl{hex("#c99bff"), hex("#c99bff"), hex("#e0a050"), kSkin, true, true};
    std::vector<TArtFile> out;
    for (int i = 0; i < 5; ++i) out.push_back({d + "child-" + std::to_string(i + 1) + ".svg", childFrame(i)});
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1) + ".svg";
        out.push_back({d + "man-A-" + n, walkerFrame(man, i, true, false)});
        out.push_back({d + "man-B-" + n, walkerFrame(man, i, false, false)});
        out.push_back({d + "girl-dog-A-" + n, walkerFrame(girl, i, true, true)});
        out.push_back({d + "girl-dog-B-" + n, walkerFrame(girl, i, false, true)});
        out.push_back({d + "woman-A-" + n, walkerFrame(woman, i, true, false)});
        out.push_back({d + "woman-B-" + n, walkerFrame(woman, i, false, false)});
    }
    for (int i = 0; i < 6; ++i) out.push_back({d + "bird-" + std::to_string(i + 1) + ".svg", birdFrame(i)});
    for (int i = 0; i < 4; ++i) out.push_back({d + "boy-" + std::to_string(i + 1) + ".svg", boyFrame(i)});
    return out;
}

}  // namespace parkart
