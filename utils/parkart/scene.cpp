// The park's sky, its ground, the foreground branches and the four clouds.
// The sky and the far hills keep the main menu's twilight; the ground is a
// plain lawn with worn trails, so that the objects on it decide whether the
// park looks neglected or splendid.
#include <cmath>

#include "parkart.h"

namespace parkart {

namespace {

// Each walker's route, segment by segment, as the game walks them.
const TCurve kRoutes[] = {
    // A
    {{291, 508}, {260, 460}, {379, 429}}, {{379, 429}, {283, 462}, {200, 452}}, {{200, 452}, {232, 475}, {291, 508}},
    // B
    {{1080, 400}, {976, 416}, {925, 420}}, {{925, 420}, {937, 446}, {930, 470}}, {{930, 470}, {963, 420}, {1080, 400}},
    // C
    {{400, 661}, {516, 660}, {661, 650}}, {{661, 650}, {590, 630}, {500, 610}}, {{500, 610}, {493, 626}, {400, 661}},
    // D
    {{180, 540}, {226, 540}, {293, 515}}, {{293, 515}, {308, 572}, {337, 600}}, {{337, 600}, {240, 600}, {180, 540}},
    // E
    {{582, 384}, {604, 391}, {643, 412}}, {{643, 412}, {658, 375}, {694, 334}}, {{694, 334}, {667, 337}, {624, 337}},
    {{624, 337}, {598, 363}, {582, 384}},
};

// Paths joining the routes: the way in from the front, the plaza round the
// fountain, up to the cabin and the gate, across to the right-hand walk.
const TCurve kLinks[] = {
    {{575, 790}, {590, 700}, {560, 652}},  // from the front
    {{470, 612}, {465, 590}, {468, 560}},  // walk C to the plaza
    {{330, 520}, {380, 540}, {420, 548}},  // walk D to the plaza
    {{379, 429}, {420, 470}, {420, 530}},  // walk A to the plaza
    {{520, 540}, {560, 470}, {590, 390}},  // the plaza up to walk E
    {{694, 350}, {820, 380}, {925, 420}},  // walk E to walk B
    {{379, 429}, {400, 380}, {405, 330}},  // walk A to the gate
    {{643, 412}, {700, 470}, {660, 650}},  // walk E down to the kiosk and walk C
};

}  // namespace

const std::vector<TCurve>& walks() {
    static const std::vector<TCurve> all = [] {
        std::vector<TCurve> v(std::begin(kRoutes), std::end(kRoutes));
        v.insert(v.end(), std::begin(kLinks), std::end(kLinks));
        return v;
    }();
    return all;
}

double walkWidth(double y) { return 8 + std::max(0.0, y - kHorizon) * 0.07; }

void drawWalks(TSvg& s, const TColor& c, double widen, double opacity) {
    // Each curve in short pieces, so its width follows the perspective.
    for (const TCurve& w : walks()) {
        const int n = 12;
        TPt prev = w.a;
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n;
            TPt p = w.a * ((1 - t) * (1 - t)) + w.m * (2 * t * (1 - t)) + w.b * (t * t);
            s.add(path(moveLine({prev, p}), "none", strokeAttr(c, walkWidth((prev.y + p.y) / 2) + widen, opacity)));
            prev = p;
        }
    }
    // The plaza round the fountain.
    s.add(ellipse(470, 548, 96 + widen / 2, 38 + widen / 2, css(c), "opacity=\"" + num(opacity) + "\""));
}

namespace {

std::string skyPicture() {
    TSvg s(1024, 768);
    TRandom rnd(301);
    sky(s, 768,
        {{0, hex("#221b48")}, {0.2, hex("#3b2d70")}, {0.34, hex("#6a4992")}, {0.5, hex("#c47ba0")}, {0.62, hex("#f4b38c")},
         {1, hex("#f4b38c")}});
    stars(s, rnd, 80, 0, 6, 1024, 190, 1.7);
    frontart::moon(s, 300, 70, 24);
    return s.text();
}

std::string backPicture() {
    TSvg s(1024, 768);
    TRandom rnd(302);
    // Far hills in the haze, a line of trees, the town's roofs far away.
    s.add(path(TPath().M(0, 196).Q(160, 150, 330, 186).Q(520, 140, 700, 176).Q(860, 146, 1024, 170).V(300).H(0).Z(),
               css(hex("#9c6f9f")), "opacity=\"0.85\""));
    s.add(path(TPath().M(0, 214).Q(220, 186, 420, 206).Q(650, 176, 820, 202).Q(930, 190, 1024, 196).V(320).H(0).Z(),
               css(hex("#6f5690"))));
    for (double x = 760; x < 1000; x += rnd.uniform(18, 30)) {
        const double h = rnd.uniform(14, 34), w = rnd.uniform(12, 20);
        s.add(rect(x, 200 - h, w, h + 10, css(hex("#54427a")), "opacity=\"0.9\""));
        s.add(rect(x + w * 0.3, 200 - h + 6, 3, 4, css(hex("#ffd879")), "opacity=\"0.8\""));
    }
    std::string d = TPath().M(0, 236).str();
    for (double x = 0; x <= 1030; x += rnd.uniform(16, 30)) {
        const double top = 214 - rnd.uniform(0, 22);
        d += " Q" + num(x + 8) + " " + num(top - 8) + " " + num(x + 16) + " " + num(top + rnd.uniform(4, 12));
    }
    d += " V260 H0 Z";
    s.add(path(d, css(hex("#3f5a74"))));
    // The lawn, darker toward the front; a soft meadow hill at the back where a child plays.
    s.add(path(TPath().M(0, 232).Q(300, 222, 520, 230).Q(760, 218, 1024, 232).V(768).H(0).Z(),
               vgrad(s, 222, 768, hex("#86b98e"), hex("#3a6a5e"))));
    s.add(path(TPath().M(380, 252).Q(500, 212, 640, 250).Z(), css(hex("#93c497")), "opacity=\"0.8\""));
    // Mown bands catching the evening light.
    for (int i = 0; i < 8; ++i) {
        const double y = 300 + i * 58;
        s.add(path(TPath().M(0, y).Q(512, y - 22, 1024, y), "none", strokeAttr(hex("#a9d6a6"), 10 + i * 2, 0.12)));
    }
    // Worn trails where people walk.
    drawWalks(s, hex("#8f8166"), 4, 0.55);
    drawWalks(s, hex("#b19e7c"), -2, 0.7);
    grassTufts(s, rnd, 0, 1024, 260, 768, 90, hex("#4f8a5f"));
    // The light of the setting sun from the top-left.
    glowSpot(s, 120, 250, 420, hex("#ffd3a0"), 0.18);
    return s.text();
}

// Leafy branches over the bottom corners, clear of the sandbox's boy.
std::string firstPicture() {
    TSvg s(230, 200);
    TRandom rnd(303);
    s.add(translated(-794, -568));
    const TColor leaf = hex("#2f6a57"), bark = hex("#4a3530");
    s.add(path(TPath().M(1030, 600).Q(960, 640, 900, 720).Q(880, 760, 870, 780), "none", strokeAttr(bark, 10)));
    s.add(path(TPath().M(990, 660).Q(940, 640, 900, 650), "none", strokeAttr(bark, 5)));
    for (int i = 0; i < 26; ++i) {
        TPt p{rnd.uniform(850, 1030), rnd.uniform(610, 780)};
        if (p.x < 880 && p.y < 700) continue;
        const double r = rnd.uniform(14, 24), a = rnd.uniform(0, 180);
        const TColor c = mix(leaf, hex("#5fae7a"), rnd.uniform(0, 0.6));
        s.add(path(TPath().M(p.x - r, p.y).Q(p.x, p.y - r * 0.7, p.x + r, p.y).Q(p.x, p.y + r * 0.7, p.x - r, p.y).Z(),
                   litFill(s, c, p.x - r * 0.4, p.y - r * 0.4, r * 1.6, 0.3),
                   outlined(c, 1.6) + " transform=\"rotate(" + num(a) + " " + num(p.x) + " " + num(p.y) + ")\""));
    }
    s.add(kEnd);
    return s.text();
}

std::string cloudPicture(int n) {
    const double w = 150 + n * 30, h = 60 + n * 8;
    TSvg s{int(w), int(h)};
    TRandom rnd(310 + n);
    const TColor c = mix(hex("#d99bb6"), pal::cream, 0.2 + n * 0.1);
    std::vector<std::string> shapes;
    for (int i = 0; i < 5; ++i) {
        const double cx = w * (0.2 + i * 0.15), r = h * rnd.uniform(0.22, 0.36);
        shapes.push_back("<circle cx=\"" + num(cx) + "\" cy=\"" + num(h * 0.62 - r * 0.4) + "\" r=\"" + num(r) + "\"");
    }
    shapes.push_back("<ellipse cx=\"" + num(w / 2) + "\" cy=\"" + num(h * 0.7) + "\" rx=\"" + num(w * 0.46) + "\" ry=\"" +
                     num(h * 0.22) + "\"");
    s.add("<g opacity=\"0.85\">");
    unionShapes(s, shapes, mix(c, hex("#6a4992"), 0.35),
                s.linear(0, 0, 0, h, {{0, lighten(c, 0.35)}, {1, mix(c, hex("#6a4992"), 0.25)}}), 1.5);
    s.add(kEnd);
    return s.text();
}

}  // namespace

std::vector<TArtFile> sceneArt() {
    std::vector<TArtFile> out = {{"gfx/gui/park/sky.jpg.svg", skyPicture()},
                                 {"gfx/gui/park/back.svg", backPicture()},
                                 {"gfx/gui/park/first.svg", firstPicture()}};
    for (int i = 0; i < 4; ++i) out.push_back({"gfx/gui/park/cloud" + std::to_string(i) + ".svg", cloudPicture(i)});
    return out;
}

}  // namespace parkart
