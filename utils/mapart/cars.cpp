// The cars: seven models, each in the fourteen headings the routes use.
// Picture n faces (10 - n) fourteenths of a turn clockwise from the top of
// the screen: 10 drives up, 7 right, 3 down, 13 left. A car is drawn from
// above and flattened a little, as the map is seen at an angle.
#include <cmath>

#include "mapart.h"

namespace mapart {

namespace {

constexpr int kW = 84, kH = 64;

struct TModel {
    const char* body;
    double length, width;
    int kind;  // 0 saloon, 1 van, 2 taxi, 3 bus, 4 sports, 5 pickup, 6 beetle
};

const TModel kModels[7] = {
    {"#ff7a6b", 50, 26, 0}, {"#55b7ff", 56, 28, 1}, {"#f6c453", 50, 26, 2}, {"#5fd3a5", 70, 30, 3},
    {"#c25bd6", 50, 24, 4}, {"#fff4dc", 54, 27, 5}, {"#ff9f43", 42, 26, 6},
};

std::string carSvg(const TModel& m, int n) {
    TSvg s(kW, kH);
    const double heading = ((10 - n + 14) % 14) * 360.0 / 14.0;
    const TColor body = hex(m.body);
    const double L = m.length, W = m.width;
    // Drawn pointing up around the origin, then turned and flattened.
    s.add("<g transform=\"translate(" + num(kW / 2.0) + "," + num(kH / 2.0) + ") scale(1,0.78)\">");
    s.add("<g transform=\"rotate(" + num(heading) + ")\">");
    s.add(rect(-W / 2 + 3, -L / 2 + 5, W, L, "#1d1836", "rx=\"" + num(W * 0.35) + "\" opacity=\"0.35\""));
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            s.add(rect(sx * (W / 2) - 3, sy * L * 0.3 - 5, 6, 10, "#2a2350", "rx=\"2\""));
    const double r = m.kind == 6 ? W * 0.48 : m.kind == 4 ? W * 0.45 : W * 0.3;
    s.add(rect(-W / 2, -L / 2, W, L, litFill(s, body, -W * 0.25, -L * 0.3, L * 0.9, 0.45),
               "rx=\"" + num(r) + "\" " + outlined(body, 2.2)));
    const TColor glass = hex("#2f3f6e");
    switch (m.kind) {
        case 1:  // van: a long roof, a short bonnet
        case 3:  // bus: a row of windows along the roof
            s.add(rect(-W / 2 + 3, -L / 2 + 4, W - 6, 7, css(glass), "rx=\"2\""));
            s.add(rect(-W / 2 + 4, -L / 2 + 13, W - 8, L - 20, css(lighten(body, 0.2)), "rx=\"3\""));
            if (m.kind == 3)
                for (int i = 0; i < 5; ++i)
                    for (double sx : {-1.0, 1.0})
                        s.add(rect(sx * (W / 2 - 2) - 1.5, -L / 2 + 14 + i * 10, 3, 7, css(glass)));
            break;
        case 5:  // pickup: cab in front, open bed behind
            s.add(rect(-W / 2 + 4, -L / 2 + 10, W - 8, 6, css(glass), "rx=\"2\""));
            s.add(rect(-W / 2 + 4, -L / 2 + 16, W - 8, 12, css(lighten(body, 0.15)), "rx=\"3\""));
            s.add(rect(-W / 2 + 4, -L / 2 + 30, W - 8, L - 34, css(hex("#a8734f")), outlined(hex("#a8734f"), 1.5)));
            break;
        default:
            s.add(rect(-W / 2 + 4, -L * 0.22, W - 8, 7, css(glass), "rx=\"2\""));
            s.add(rect(-W / 2 + 4, -L * 0.22 + 7, W - 8, L * 0.3, css(lighten(body, 0.18)), "rx=\"3\""));
            s.add(rect(-W / 2 + 5, L * 0.08 + 6, W - 10, 5, css(glass), "rx=\"2\""));
            break;
    }
    if (m.kind == 2) {  // taxi sign
        s.add(rect(-6, -L * 0.08, 12, 5, css(pal::coral), "rx=\"1\""));
    }
    if (m.kind == 4) {  // racing stripes
        s.add(rect(-3, -L / 2 + 1, 6, L - 2, css(pal::cream), "opacity=\"0.8\""));
    }
    // Headlights ahead and tail lights behind.
    for (double sx : {-1.0, 1.0}) {
        s.add(circle(sx * (W / 2 - 5), -L / 2 + 2.5, 2.6, css(pal::cream)));
        s.add(rect(sx * (W / 2 - 5) - 2.5, L / 2 - 3, 5, 2.5, css(hex("#d9463e"))));
    }
    s.add("</g></g>");
    return s.text();
}

}  // namespace

std::vector<TArtFile> carArt() {
    std::vector<TArtFile> out;
    for (int m = 0; m < 7; ++m)
        for (int n = 0; n < 14; ++n)
            out.push_back({"gfx/gui/mapa/cars/" + std::to_string(m) + "_" + std::to_string(n) + ".svg",
                           carSvg(kModels[m], n)});
    return out;
}

}  // namespace mapart
