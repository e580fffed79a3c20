// Particle pictures, score digits and captions. Most particles are white so
// the code can tint them and light-blend them: their shape lives in the
// alpha. Leaves, smoke and chain fragments are alpha-blended and carry their
// own colours.
#include <algorithm>
#include <cmath>

#include "menuart.h"

namespace menuart {

namespace {

// (Not a copy of pal::white: that is set up in another file, maybe later than this one.)
const TColor kWhite = {255, 255, 255};

TArtFile file(const std::string& path, const TSvg& s) { return {path, s.text()}; }

// 0: a small soft spark.
TSvg spark() {
    TSvg s(32, 32);
    s.add(softGlow(s, 16, 16, 16, kWhite));
    s.add(circle(16, 16, 3.2, "#ffffff"));
    return s;
}

// A four-point star with a glow, `tips` long.
void fourStar(TSvg& s, double cx, double cy, double tips, double waist, double rotDeg = 0) {
    std::vector<TPt> pts;
    for (int i = 0; i < 8; ++i) pts.push_back(polar({cx, cy}, i % 2 ? waist : tips, rotDeg - 90 + i * 45));
    s.add(path(roundedPolygon(pts, waist * 0.4), "#ffffff"));
}

// 1: a star-shaped spark.
TSvg starSpark() {
    TSvg s(40, 40);
    s.add(softGlow(s, 20, 20, 15, kWhite, 0.8));
    fourStar(s, 20, 20, 19, 3.2);
    fourStar(s, 20, 20, 9, 2.2, 45);
    return s;
}

// 2: a flame-like streak blob: hot core, soft tail.
TSvg streakBlob() {
    TSvg s(40, 40);
    std::string id = s.newId("fl");
    s.def("<radialGradient id=\"" + id +
          "\" cx=\"0.5\" cy=\"0.55\" r=\"0.5\" fx=\"0.5\" fy=\"0.62\"><stop offset=\"0\" stop-color=\"#ffffff\"/>"
          "<stop offset=\"0.3\" stop-color=\"#ffffff\" stop-opacity=\"0.85\"/><stop offset=\"0.7\" "
          "stop-color=\"#ffffff\" stop-opacity=\"0.25\"/><stop offset=\"1\" stop-color=\"#ffffff\" "
          "stop-opacity=\"0\"/></radialGradient>");
    s.add(path("M20 2 C27 12 35 20 33 28 C31 36 25 39 20 39 C15 39 9 36 7 28 C5 20 13 12 20 2 Z", "url(#" + id + ")"));
    return s;
}

// 3: a bubble: clear middle, a thin bright rim, a highlight. Faint, as
// bubbles come in crowds and add up.
TSvg bubble() {
    TSvg s(28, 28);
    s.add(circle(14, 14, 12.5,
                 s.radial(14, 14, 12.5,
                          {{0, kWhite, 0.0}, {0.7, kWhite, 0.08}, {0.9, kWhite, 0.45}, {1, kWhite, 0.0}})));
    s.add(circle(14, 14, 11.2, "none", "stroke=\"#ffffff\" stroke-width=\"1\" opacity=\"0.5\""));
    s.add(ellipse(9.5, 9, 3.2, 1.9, "#ffffff", "opacity=\"0.75\" transform=\"rotate(-35 9.5 9)\""));
    return s;
}

// 4: a leaf-shaped glow (the leaf bonus's streak).
TSvg leafGlow() {
    TSvg s(40, 24);
    s.add(ellipse(20, 12, 19, 11, s.radial(20, 12, 19, {{0, kWhite, 0.55}, {1, kWhite, 0}})));
    s.add(path("M4 12 Q20 -2 36 12 Q20 26 4 12 Z", s.radial(20, 12, 16, {{0, kWhite}, {1, kWhite, 0.35}})));
    s.add(path("M6 12 H33", "none", "stroke=\"#ffffff\" stroke-width=\"1\" opacity=\"0.6\""));
    return s;
}

// 5: a small cross-shaped glint.
TSvg glint() {
    TSvg s(24, 24);
    s.add(softGlow(s, 12, 12, 9, kWhite, 0.7));
    s.add(path("M12 0 L13.3 10.7 L24 12 L13.3 13.3 L12 24 L10.7 13.3 L0 12 L10.7 10.7 Z", "#ffffff"));
    return s;
}

// 6: a soft ring.
TSvg ring() {
    TSvg s(48, 48);
    s.add(circle(24, 24, 23,
                 s.radial(24, 24, 23, {{0, kWhite, 0}, {0.62, kWhite, 0.05}, {0.82, kWhite, 0.9}, {1, kWhite, 0}})));
    return s;
}

// 7: a large star flash: rays, a bright heart and a halo ring.
TSvg flash() {
    TSvg s(96, 96);
    s.add(circle(48, 48, 46, s.radial(48, 48, 46, {{0, kWhite, 0.7}, {0.35, kWhite, 0.25}, {1, kWhite, 0}})));
    s.add(circle(48, 48, 36, "none", "stroke=\"#ffffff\" stroke-width=\"2.5\" opacity=\"0.45\""));
    fourStar(s, 48, 48, 46, 4.5);
    fourStar(s, 48, 48, 26, 3.5, 45);
    s.add(circle(48, 48, 7, "#ffffff"));
    return s;
}

// 8: a petal.
TSvg petal() {
    TSvg s(24, 24);
    s.add(path("M12 22 C3 15 2 8 6 4 C9 1 12 4 12 7 C12 4 15 1 18 4 C22 8 21 15 12 22 Z",
               s.radial(10, 8, 14, {{0, kWhite}, {1, kWhite, 0.55}})));
    return s;
}

// 9-11: leaves that drift down (their own colours).
TSvg leaf(const TColor& c, int shape) {
    TSvg s(28, 28);
    std::string d;
    if (shape == 0) d = "M4 24 C4 12 12 4 25 3 C25 16 17 24 4 24 Z";                            // round leaf
    else if (shape == 1) d = "M14 2 C20 8 22 16 14 26 C6 16 8 8 14 2 Z";                         // narrow leaf
    else d = "M14 3 L17 9 L24 8 L20 14 L25 19 L17 19 L14 26 L11 19 L3 19 L8 14 L4 8 L11 9 Z";  // maple-like
    s.add(path(d, litFill(s, c, 9, 8, 22, 0.35), outlined(c, 1.6)));
    std::string vein = shape == 0 ? "M5 23 Q13 14 22 6" : "M14 5 V24";
    s.add(path(vein, "none", "stroke=\"" + css(darken(c, 0.35)) + "\" stroke-width=\"1.1\" stroke-linecap=\"round\""));
    return s;
}

// 12, 13: puffs of smoke (and building dust), white so they take a grey
// tint. Thin: a chimney sends a puff every few hundred milliseconds and they
// overlap into one plume.
TSvg puff(int variant) {
    // Small on purpose: a puff grows by half while it rises, and every one
    // of them turns (the costliest drawing there is without a graphics card).
    TSvg s(56, 56);
    std::string f = s.blur(2.8);
    struct B {
        double x, y, r;
    };
    std::vector<B> blobs = variant == 0 ? std::vector<B>{{22, 31, 12.5}, {33, 26, 13}, {28, 36, 12}, {38, 34, 9.5}, {26, 21, 9.5}}
                                        : std::vector<B>{{20, 28, 11}, {30, 23, 12}, {38, 30, 11}, {28, 35, 12.5}, {21, 37, 8}};
    for (const B& b : blobs)
        s.add(circle(b.x, b.y, b.r, s.radial(b.x - b.r * 0.3, b.y - b.r * 0.35, b.r * 1.5,
                                             {{0, kWhite, 0.42}, {0.6, hex("#eeeaf3"), 0.3}, {1, hex("#d9d3e6"), 0.0}}),
                     "filter=\"" + f + "\""));
    return s;
}

// 14: a mote of fairy dust.
TSvg mote() {
    TSvg s(16, 16);
    s.add(softGlow(s, 8, 8, 8, kWhite, 0.9));
    s.add(circle(8, 8, 1.8, "#ffffff"));
    return s;
}

// 15-20: pieces of a broken chain link, in the chain's own steel.
TSvg chainPiece(int i) {
    const TColor steel = hex("#cfd0e8"), edge = hex("#3b3161");
    TSvg s(28, 28);
    static const char* const shapes[6] = {
        "M6 18 A8 8 0 0 1 22 18",             // half a link
        "M7 9 A9 9 0 0 1 21 12",              // a bent end
        "M6 10 L21 17",                       // a straight side
        "M9 6 A9 9 0 1 0 20 20",              // an open link
        "M10 20 A6 6 0 0 1 18 9",             // a small arc
        "M7 19 Q12 8 21 10",                  // a twisted piece
    };
    const std::string d = shapes[i % 6];
    auto stroke = [&](const std::string& colour, double w, const std::string& extra = "") {
        s.add(path(d, "none", "stroke=\"" + colour + "\" stroke-width=\"" + num(w) +
                                  "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" " + extra));
    };
    stroke(css(edge), 7.5);
    stroke(css(steel), 4.5);
    stroke("#ffffff", 1.4, "opacity=\"0.8\" transform=\"translate(-0.8 -0.9)\"");
    return s;
}

// ---- digits ----------------------------------------------------------------------------------

// A digit (or the plus sign) in a cell wide enough for the game's tight
// spacing: the game steps 0.65 of a cell, so the glyph keeps to the middle.
TSvg digit(const std::string& ch, const TColor& top, const TColor& bottom, const TColor& edge) {
    TSvg s(48, 56);
    std::string grad = s.linear(0, 12, 0, 48, {{0, top}, {1, bottom}});
    const std::string font = kRoundFont;
    s.add(textEl(24, 45, 44, font, ch,
                 "fill=\"#140f2a\" opacity=\"0.35\" font-weight=\"bold\" transform=\"translate(1.5 2.5)\" "
                 "stroke=\"#140f2a\" stroke-width=\"7\" stroke-linejoin=\"round\""));
    s.add(textEl(24, 45, 44, font, ch,
                 "fill=\"" + grad + "\" font-weight=\"bold\" stroke=\"" + css(edge) +
                     "\" stroke-width=\"6\" stroke-linejoin=\"round\" paint-order=\"stroke\""));
    s.add(textEl(24, 45, 44, font, ch,
                 "fill=\"none\" font-weight=\"bold\" stroke=\"#ffffff\" stroke-width=\"1.2\" opacity=\"0.55\""));
    return s;
}

// ---- captions ---------------------------------------------------------------------------------

struct TCaption {
    const char* file;
    const char* text;
    double size;
    TColor top, bottom;
};

TSvg caption(const TCaption& c) {
    // Room for the text at about half an em a letter, and for its outline and shadow.
    const std::string t = c.text;
    const double letters = static_cast<double>(
        std::count_if(t.begin(), t.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xc0) != 0x80; }));
    const int w = static_cast<int>(c.size * (0.56 * letters + 1.0)), h = static_cast<int>(c.size * 1.7);
    TSvg s(w, h);
    const double cx = w / 2.0, base = h * 0.66;
    const std::string font = kScriptFont, size = num(c.size);
    std::string grad = s.linear(0, base - c.size * 0.75, 0, base + c.size * 0.1, {{0, c.top}, {1, c.bottom}});
    // Shadow, a thick indigo outline, the gradient face, a light inner line.
    s.add(textEl(cx + 2, base + 4, c.size, font, c.text,
                 "fill=\"#140f2a\" opacity=\"0.4\" stroke=\"#140f2a\" stroke-width=\"" + num(c.size * 0.2) +
                     "\" stroke-linejoin=\"round\" filter=\"" + s.blur(2.5) + "\""));
    s.add(textEl(cx, base, c.size, font, c.text,
                 "fill=\"" + grad + "\" stroke=\"" + css(pal::indigo) + "\" stroke-width=\"" + num(c.size * 0.17) +
                     "\" stroke-linejoin=\"round\" paint-order=\"stroke\""));
    s.add(textEl(cx, base, c.size, font, c.text,
                 "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + num(c.size * 0.025) + "\" opacity=\"0.6\""));
    return s;
}

}  // namespace

std::vector<TArtFile> particleArt() {
    std::vector<TArtFile> out;
    const std::string dir = "gfx/particles/";
    out.push_back(file(dir + "spark.svg", spark()));
    out.push_back(file(dir + "starspark.svg", starSpark()));
    out.push_back(file(dir + "streak.svg", streakBlob()));
    out.push_back(file(dir + "bubble.svg", bubble()));
    out.push_back(file(dir + "leafglow.svg", leafGlow()));
    out.push_back(file(dir + "glint.svg", glint()));
    out.push_back(file(dir + "ring.svg", ring()));
    out.push_back(file(dir + "flash.svg", flash()));
    out.push_back(file(dir + "petal.svg", petal()));
    out.push_back(file(dir + "leaf1.svg", leaf(hex("#7cc46a"), 0)));
    out.push_back(file(dir + "leaf2.svg", leaf(pal::gold, 1)));
    out.push_back(file(dir + "leaf3.svg", leaf(hex("#f08a4b"), 2)));
    out.push_back(file(dir + "smoke1.svg", puff(0)));
    out.push_back(file(dir + "smoke2.svg", puff(1)));
    out.push_back(file(dir + "mote.svg", mote()));
    for (int i = 0; i < 6; ++i) out.push_back(file(dir + "chain" + std::to_string(i + 1) + ".svg", chainPiece(i)));

    for (int d = 0; d <= 9; ++d) {
        out.push_back(file(dir + "cyfry/" + std::to_string(d) + ".svg",
                           digit(std::to_string(d), hex("#fff3b0"), pal::gold, hex("#6b3a1f"))));
        out.push_back(file(dir + "cyfry1/" + std::to_string(d) + ".svg",
                           digit(std::to_string(d), pal::white, hex("#b9e6ff"), pal::indigo)));
    }
    out.push_back(file(dir + "cyfry/plus.svg", digit("+", hex("#fff3b0"), pal::gold, hex("#6b3a1f"))));

    for (TArtFile& f : captionArt("en")) out.push_back(std::move(f));
    return out;
}

std::vector<TArtFile> captionArt(const std::string& lang) {
    const TColor goldTop = hex("#fff0a8"), coral = pal::coral, mintTop = hex("#c9ffe6"), skyTop = hex("#d8f0ff");
    // One row per caption: file, English and Polish words, size, colours.
    struct TRow {
        const char* file;
        const char* en;
        const char* pl;
        double size;
        TColor top, bottom;
    };
    const TRow rows[] = {
        {"excellent", "Excellent!", "Doskonale!", 54, goldTop, pal::gold},
        {"great", "Great!", "Super!", 58, mintTop, pal::mint},
        {"spectacular", "Spectacular!", "Fantastycznie!", 50, hex("#ffd6e8"), coral},
        {"terrific", "Terrific!", "Wspaniale!", 54, skyTop, pal::sky},
        {"go", "Go!", "Start!", 80, mintTop, pal::mint},
        {"level_complited", "Level Complete!", "Poziom ukończony!", 56, goldTop, pal::gold},
        {"noMatch", "No more moves!", "Brak ruchów!", 50, hex("#ffe0d6"), coral},
        {"ready", "Ready?", "Gotowi?", 70, skyTop, pal::sky},
        {"times_up", "Time's up!", "Koniec czasu!", 60, hex("#ffe0d6"), coral},
        {"matched", "Matched!", "Trafione!", 34, goldTop, pal::gold},
    };
    if (lang != "en" && lang != "pl") return {};
    std::vector<TArtFile> out;
    for (const auto& r : rows) {
        const TCaption c{r.file, lang == "en" ? r.en : r.pl, r.size, r.top, r.bottom};
        out.push_back(file("gfx/captions/" + lang + "/" + std::string(c.file) + ".svg", caption(c)));
    }
    return out;
}

}  // namespace menuart
