// Pictures of the game screen's effects: the lightning strips (white, tinted
// and light-blended by the game), the firework sparks, the cash that flies to
// the purse, and the two tutorial and hint arrows.
#include <cmath>

#include "gameart.h"

namespace gameart {

namespace {

// The bolt's start cap: the left half of a glow disc, its flat side on the
// picture's right edge (the game's handle is the last column, mid height).
std::string lineCap() {
    TSvg s(32, 64);
    const TColor w = pal::white;
    s.add(circle(31.5, 32, 31.5, s.radial(31.5, 32, 31.5, {{0, w, 1}, {0.18, w, 0.95}, {0.4, w, 0.45}, {0.7, w, 0.12},
                                                          {1, w, 0}})));
    return s.text();
}

// The bolt's body: one column, stretched along the segment by the game.
std::string lineBody() {
    TSvg s(1, 64);
    const TColor w = pal::white;
    s.add(rect(0, 0, 1, 64, s.linear(0, 0, 0, 64, {{0, w, 0}, {0.25, w, 0.12}, {0.4, w, 0.5}, {0.46, w, 0.95},
                                                   {0.5, w, 1}, {0.54, w, 0.95}, {0.6, w, 0.5}, {0.75, w, 0.12},
                                                   {1, w, 0}})));
    return s.text();
}

// A round flash where a bolt strikes.
std::string lineFlash() {
    TSvg s(64, 64);
    s.add(softGlow(s, 32, 32, 32, pal::white, 1));
    twinkle(s, 32, 32, 22, pal::white, 0.9);
    return s.text();
}

// Firework sparks, drawn at half size with light blending.
std::string sparkGlow() {
    TSvg s(48, 48);
    s.add(softGlow(s, 24, 24, 24, hex("#ff8fc8"), 0.9));
    s.add(softGlow(s, 24, 24, 13, hex("#fff1c4"), 1));
    s.add(circle(24, 24, 4.5, "#ffffff"));
    return s.text();
}

std::string sparkStar4() {
    TSvg s(48, 48);
    s.add(softGlow(s, 24, 24, 22, hex("#7fe8ff"), 0.7));
    twinkle(s, 24, 24, 20, hex("#e8fbff"));
    s.add(circle(24, 24, 3.5, "#ffffff"));
    return s.text();
}

std::string sparkStar5() {
    TSvg s(48, 48);
    s.add(softGlow(s, 24, 24, 24, pal::gold, 0.8));
    s.add(path(roundedPolygon(starPoints({24, 25}, 5, 15, 6.8), 1.6), s.radial(21, 20, 16, {{0, pal::white},
                                                                                            {1, hex("#ffd766")}})));
    return s.text();
}

std::string sparkTwinkle() {
    TSvg s(48, 48);
    s.add(softGlow(s, 24, 24, 22, hex("#d68bff"), 0.75));
    twinkle(s, 24, 24, 21, hex("#fbe8ff"));
    s.add(path(roundedPolygon(starPoints({24, 24}, 4, 12, 3, -45), 0.6), "#ffffff", "opacity=\"0.7\""));
    return s.text();
}

// Cash on its way to the purse: a glinting gold star.
std::string cash() {
    TSvg s(44, 44);
    s.add(softGlow(s, 22, 22, 22, hex("#ffe7a0"), 0.75));
    twinkle(s, 22, 22, 20, hex("#fffbe8"), 0.95);
    litStar(s, 22, 23, 11, pal::gold, 1.8);
    return s.text();
}

// An arrow pointing up whose tip is the picture's centre: the game puts the
// centre where the arrow should point and bobs it back along its shaft.
std::string arrow(const TColor& c) {
    const int w = 48, h = 108;
    TSvg s(w, h);
    const double cx = w / 2.0, tip = h / 2.0;
    const std::vector<TPt> pts = {{cx, tip + 2},       {cx + 21, tip + 25}, {cx + 9, tip + 25},
                                  {cx + 9, tip + 49},  {cx - 9, tip + 49},  {cx - 9, tip + 25},
                                  {cx - 21, tip + 25}};
    const std::string d = roundedPolygon(pts, 3);
    s.add(path(d, "#140f2a", "opacity=\"0.45\" filter=\"" + s.blur(2.2) + "\""));
    s.add(path(d, litFill(s, c, cx - 6, tip + 14, 40, 0.5), outlined(c, 3)));
    s.add(path("M" + num(cx - 3) + " " + num(tip + 10) + " L" + num(cx - 13) + " " + num(tip + 21) + " M" +
                   num(cx - 4) + " " + num(tip + 29) + " V" + num(tip + 44),
               "none", strokeAttr(pal::white, 2.4, 0.75)));
    return s.text();
}

}  // namespace

std::vector<TArtFile> fxArt() {
    const std::string game = "gfx/gui/mainGame/", parts = "gfx/particles/", tut = "gfx/gui/tutorial/";
    return {
        {game + "line0.svg", lineCap()},
        {game + "line1.svg", lineBody()},
        {game + "line2.svg", lineFlash()},
        {parts + "3.svg", sparkGlow()},
        {parts + "1.svg", sparkStar4()},
        {parts + "star.svg", sparkStar5()},
        {parts + "star2.svg", sparkTwinkle()},
        {"gfx/cash.svg", cash()},
        {tut + "arrow.svg", arrow(pal::gold)},
        {tut + "arrow2.svg", arrow(pal::coral)},
    };
}

}  // namespace gameart
