// The loading screen: a starry night over the park's silhouette, with room
// in the middle for the title and ribbon and a dark band at the bottom for
// the progress bar and its text; and the progress picture, a golden bar with
// a trail of paw prints that the game reveals from the left.
#include <cmath>
#include <tuple>
#include <utility>

#include "menuart.h"

namespace menuart {

namespace {

std::string loadingBack() {
    TSvg s(1024, 768);
    TRandom rnd(501);
    sky(s, 768, {{0, hex("#1a1538")}, {0.4, hex("#2f2566")}, {0.7, hex("#5b3f8c")}, {0.86, hex("#a0628f")}, {1, hex("#3a2a55")}});
    // The glow the title rests in.
    s.add(ellipse(512, 400, 420, 230, s.radial(512, 400, 420, {{0, hex("#8a6bd0"), 0.55}, {0.6, hex("#6a4ab0"), 0.2},
                                                                {1, hex("#6a4ab0"), 0}})));
    stars(s, rnd, 160, 0, 0, 1024, 560, 2.0);
    // A few bright four-point stars with halos.
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{150, 120, 9}, {860, 210, 7}, {300, 250, 6},
                                                                         {700, 90, 8}, {930, 480, 6}, {90, 420, 7}}) {
        glowSpot(s, x, y, r * 4, pal::cream, 0.4);
        std::vector<TPt> pts;
        for (int i = 0; i < 8; ++i) pts.push_back(polar({x, y}, i % 2 ? r * 0.25 : r, -90 + i * 45));
        s.add(path(roundedPolygon(pts, r * 0.08), "#fffbe8"));
    }
    // A faint constellation: the keepers' star.
    const std::vector<TPt> con = {{760, 120}, {800, 150}, {850, 138}, {880, 176}, {846, 205}};
    for (size_t i = 0; i + 1 < con.size(); ++i)
        s.add(path(TPath().M(con[i].x, con[i].y).L(con[i + 1].x, con[i + 1].y), "none",
                   "stroke=\"#cbbcff\" stroke-width=\"1\" opacity=\"0.35\""));
    for (const TPt& p : con) s.add(circle(p.x, p.y, 2.2, "#fff7e0"));
    // The moon.
    crescentMoon(s, 170, 200, 46, 20, -14, 40);
    // Hills and the park's silhouette: trees, the cottage with its tower and lit windows.
    s.add(path(TPath().M(0, 600).Q(250, 560, 520, 590).Q(780, 555, 1024, 585).V(768).H(0).Z(), css(hex("#3b2c63"))));
    const TColor sil = hex("#1d1740");
    std::string trees = TPath().M(0, 640).str();
    for (double x = 0; x <= 1040; x += rnd.uniform(26, 48))
        trees += " Q" + num(x + 12) + " " + num(600 - rnd.uniform(0, 40)) + " " + num(x + 26) + " " + num(630 + rnd.uniform(-6, 6));
    trees += " V768 H0 Z";
    s.add(path(trees, css(hex("#261e50"))));
    s.add(path(TPath()
                   .M(404, 652).V(600).L(400, 600).L(428, 574).H(470).V(524).L(464, 524).L(495, 466).L(526, 524).L(520, 524)
                   .V(560).H(528).L(548, 528).V(512).H(560).V(528).H(616).L(640, 560).H(632).V(652).Z(),
               css(sil)));
    for (auto [x, y] : std::vector<std::pair<double, double>>{{488, 540}, {440, 610}, {612, 590}}) {
        glowSpot(s, x + 4, y + 5, 16, hex("#ffc25a"), 0.6);
        s.add(rect(x, y, 8, 10, css(hex("#ffd67a"))));
    }
    s.add(path(TPath().M(0, 660).Q(300, 630, 600, 655).Q(820, 640, 1024, 652).V(768).H(0).Z(), css(sil)));
    // Fireflies over the dark band.
    for (int i = 0; i < 24; ++i) {
        const double x = rnd.uniform(20, 1000), y = rnd.uniform(600, 760);
        glowSpot(s, x, y, 8, hex("#f4ff9a"), 0.55);
        s.add(circle(x, y, 1.4, "#fbffd6"));
    }
    return s.text();
}

// A paw print: a pad and four toes, pointing up at `angle` degrees.
void paw(TSvg& s, double x, double y, double k, double angle, const std::string& fill) {
    std::string g = "<g transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" + num(angle) + ") scale(" + num(k) + ")\">";
    g += path(TPath().M(-7, 4).Q(-8, -4, 0, -4).Q(8, -4, 7, 4).Q(6, 9, 0, 8).Q(-6, 9, -7, 4).Z(), fill);
    for (auto [tx, ty, r] : std::vector<std::tuple<double, double, double>>{{-8, -8, 2.8}, {-3, -12, 3}, {3, -12, 3}, {8, -8, 2.8}})
        g += ellipse(tx, ty, r, r * 1.25, fill);
    s.add(g + kGroupClose);
}

std::string progressBar() {
    const int w = 440, h = 44;
    TSvg s(w, h);
    const double r = 16, x = 4, y = 6, bw = w - 8, bh = 30;
    s.add(rect(x, y, bw, bh, s.linear(0, y, 0, y + bh, {{0, hex("#fff1a8")}, {0.5, pal::gold}, {1, hex("#e59a3a")}}),
               "rx=\"" + num(r) + "\" stroke=\"" + css(darken(pal::gold, 0.45)) + "\" stroke-width=\"3\""));
    s.add(rect(x + 10, y + 4, bw - 20, 8, "#ffffff", "rx=\"4\" opacity=\"0.45\""));
    // A trail of paw prints walking along the bar.
    for (int i = 0; i < 14; ++i) {
        const double px = 28 + i * 30.5, py = y + bh / 2 + (i % 2 ? 4 : -4);
        paw(s, px, py + 3, 0.72, 90, css(hex("#b7671f")));
    }
    s.add(circle(w - 22, y + bh / 2, 5, "#ffffff", "opacity=\"0.7\""));
    return s.text();
}

}  // namespace

std::vector<TArtFile> loadingArt() {
    return {{"gfx/gui/loading/back.jpg.svg", loadingBack()}, {"gfx/gui/loading/dog.svg", progressBar()}};
}

}  // namespace menuart
