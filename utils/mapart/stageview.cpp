// The stage view's pieces: a nine-part window frame (gold band, violet rim,
// twilight inside) whose edges stretch along one axis, the plate that
// hangs under its bottom-right corner with the round button on it, the level
// boxes with their stars, the question mark and the padlock.
#include <algorithm>
#include <cmath>

#include "mapart.h"

namespace mapart {

namespace {

constexpr int kBand = 34;   // frame thickness
constexpr int kStrip = 32;  // length of a stretched edge piece

// The band's colours across its thickness, outside (0) to inside (1).
std::vector<TStop> bandStops() {
    return {{0, darken(pal::violet, 0.25)}, {0.12, pal::violet},          {0.22, lighten(pal::violet, 0.15)}, {0.3, darken(pal::gold, 0.2)},
            {0.45, lighten(pal::gold, 0.35)}, {0.7, pal::gold}, {0.88, darken(pal::gold, 0.25)}, {1, hex("#7a5a2a")}};
}

// An edge piece: the band runs along it; `inward` is the side the window lies on.
std::string edge(bool horizontal, bool insideIsHigh) {
    const int w = horizontal ? kStrip : kBand, h = horizontal ? kBand : kStrip;
    TSvg s(w, h);
    const double x1 = horizontal ? 0 : (insideIsHigh ? 0 : w), x2 = horizontal ? 0 : (insideIsHigh ? w : 0);
    const double y1 = horizontal ? (insideIsHigh ? 0 : h) : 0, y2 = horizontal ? (insideIsHigh ? h : 0) : 0;
    s.add(rect(0, 0, w, h, s.linear(x1, y1, x2, y2, bandStops())));
    return s.text();
}

// A corner: a quarter ring of the band with a small gem. (ox, oy) is the
// window's corner inside the piece; the band bends around it.
std::string corner(double ox, double oy) {
    TSvg s(kBand, kBand);
    // Rounded outer corner: a radial band centred on the window corner.
    std::vector<TStop> st;
    for (const TStop& b : bandStops()) st.push_back({1 - b.offset, b.color});
    std::reverse(st.begin(), st.end());
    s.add(circle(ox, oy, kBand, s.radial(ox, oy, kBand, st)));
    const double gx = ox == 0 ? 15 : kBand - 15, gy = oy == 0 ? 15 : kBand - 15;
    s.add(circle(gx, gy, 7, litFill(s, pal::coral, gx - 2, gy - 3, 10, 0.6), outlined(pal::coral, 2)));
    gloss(s, gx - 2, gy - 3, 2.2, 1.2, -30, 0.9);
    return s.text();
}

std::string centre() {
    TSvg s(64, 64);
    // Deep twilight inside, so the cream boxes and the white captions stand out.
    s.add(rect(0, 0, 64, 64, vgrad(s, 0, 64, hex("#3d3275"), pal::indigo)));
    return s.text();
}

// Hangs under the window's bottom-right corner: its top 60 px lie behind
// the window; the round button sits in the visible tab.
std::string buttonPanel() {
    const int w = 240, h = 136;
    TSvg s(w, h);
    s.add(path(TPath().M(10, 0).L(w - 10, 0).L(w - 10, h - 30).Q(w - 10, h - 6, w - 34, h - 6).L(34, h - 6)
                   .Q(10, h - 6, 10, h - 30).Z(),
               "#1d1836", "opacity=\"0.35\" transform=\"translate(3,5)\" filter=\"" + s.blur(3) + "\""));
    s.add(path(TPath().M(10, 0).L(w - 10, 0).L(w - 10, h - 30).Q(w - 10, h - 6, w - 34, h - 6).L(34, h - 6)
                   .Q(10, h - 6, 10, h - 30).Z(),
               litFill(s, pal::violet, 60, 70, 200, 0.3), outlined(pal::violet, 3)));
    s.add(path(TPath().M(22, 60).L(w - 22, 60).L(w - 22, h - 34).Q(w - 22, h - 18, w - 40, h - 18).L(40, h - 18)
                   .Q(22, h - 18, 22, h - 34).Z(),
               litFill(s, pal::gold, 70, 70, 200, 0.45), outlined(pal::gold, 2.5)));
    frontart::sparkle(s, 48, 94, 7, pal::cream, 0.9);
    frontart::sparkle(s, w - 48, 94, 7, pal::cream, 0.9);
    return s.text();
}

// A level box: a cream tile in a thin gold frame, lit from the top-left.
void box(TSvg& s, double x, double y, double w, double h, const TColor& tint) {
    frontart::softShadow(s, x, y, w, h, 16, 0.3, 3);
    s.add(frontart::roundRect(x, y, w, h, 16, litFill(s, tint, x + w * 0.3, y + h * 0.2, w * 1.2, 0.35),
                              outlined(pal::gold, 3)));
    s.add(frontart::roundRect(x + 6, y + 6, w - 12, h - 12, 12, "none",
                              "stroke=\"" + css(lighten(pal::gold, 0.4)) + "\" stroke-width=\"1.5\" opacity=\"0.8\""));
}

constexpr int kBoxW = 110, kBoxH = 96;

std::string starBox(int stars) {
    TSvg s(kBoxW, kBoxH);
    box(s, 4, 4, kBoxW - 8, kBoxH - 12, stars == 3 ? hex("#fff1c4") : pal::cream);
    const TPt seats[3] = {{30, 56}, {55, 38}, {80, 56}};
    for (int i = 0; i < 3; ++i) {
        const auto pts = starPoints(seats[i], 5, i == 1 ? 20 : 16, i == 1 ? 9 : 7.5);
        const std::string d = "M" + pointsAttr(pts) + " Z";
        if (i < stars) {
            s.add(path(d, litFill(s, pal::gold, seats[i].x - 6, seats[i].y - 8, 26, 0.55),
                       outlined(pal::gold, 2.2)));
            gloss(s, seats[i].x - 5, seats[i].y - 7, 3.5, 1.8, -30, 0.9);
        } else {
            s.add(path(d, css(hex("#e3d6bd")), "stroke=\"#c2b294\" stroke-width=\"2\" stroke-linejoin=\"round\""));
        }
    }
    return s.text();
}

std::string unknownBox() {
    TSvg s(kBoxW, kBoxH);
    box(s, 4, 4, kBoxW - 8, kBoxH - 12, hex("#e9e1f5"));
    frontart::text(s, kBoxW / 2.0, 68, 50, frontart::kTitleFont, "?", pal::violet, "middle", 4, pal::cream);
    return s.text();
}

std::string levelBox(int i) {
    // The hit area of every level; tinted per stage for authors' previews.
    const TColor tints[5] = {pal::cream, hex("#e9e1f5"), hex("#ffe4dc"), hex("#e2f5ec"), hex("#dcecff")};
    TSvg s(120, 112);
    box(s, 5, 4, 110, 96, tints[i]);
    return s.text();
}

std::string padlock() {
    TSvg s(52, 62);
    const TColor metal = hex("#b9b0c8");
    s.add(path(TPath().M(14, 30).L(14, 18).A(12, 12, 0, 0, 1, 38, 18).L(38, 30), "none",
               "stroke=\"" + css(darken(metal, 0.3)) + "\" stroke-width=\"9\" stroke-linecap=\"round\""));
    s.add(path(TPath().M(14, 30).L(14, 18).A(12, 12, 0, 0, 1, 38, 18).L(38, 30), "none",
               "stroke=\"" + css(metal) + "\" stroke-width=\"5\" stroke-linecap=\"round\""));
    s.add(frontart::roundRect(5, 27, 42, 31, 7, litFill(s, pal::gold, 16, 32, 40, 0.5), outlined(pal::gold, 2.5)));
    s.add(circle(26, 40, 4.5, css(hex("#5a3f1f"))));
    s.add(rect(24.5, 41, 3, 9, css(hex("#5a3f1f")), "rx=\"1.5\""));
    gloss(s, 14, 33, 5, 2, -20, 0.85);
    return s.text();
}

}  // namespace

std::vector<TArtFile> stageViewArt() {
    std::vector<TArtFile> out;
    const std::string w = "gfx/gui/window/";
    out.push_back({w + "ul.svg", corner(kBand, kBand)});
    out.push_back({w + "ur.svg", corner(0, kBand)});
    out.push_back({w + "ld.svg", corner(kBand, 0)});
    out.push_back({w + "rd.svg", corner(0, 0)});
    out.push_back({w + "up.svg", edge(true, true)});
    out.push_back({w + "down.svg", edge(true, false)});
    out.push_back({w + "left.svg", edge(false, true)});
    out.push_back({w + "right.svg", edge(false, false)});
    out.push_back({w + "center.svg", centre()});
    out.push_back({w + "buttonpanel.svg", buttonPanel()});
    const std::string v = "gfx/gui/stageView/";
    for (int i = 0; i < 5; ++i) out.push_back({v + "level" + std::to_string(i) + ".svg", levelBox(i)});
    for (int i = 0; i < 4; ++i) out.push_back({v + "star" + std::to_string(i) + ".svg", starBox(i)});
    out.push_back({v + "unknown.svg", unknownBox()});
    out.push_back({v + "lock.svg", padlock()});
    {
        TSvg s(76, 76);
        frontart::roundButton(s, 0, 76, pal::mint, "M26 52 L34 44 L45 55 L68 30 L76 38 L45 71 Z", pal::cream,
                              frontart::kNormal);
        out.push_back({v + "button.svg", s.text()});
    }
    return out;
}

}  // namespace mapart
