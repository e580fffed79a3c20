// The options panel: the panel itself with its title ribbon and section wells,
// the volume bar (frame, fill, knob), the on/off switch, the ± buttons and the
// four cursor previews. Positions follow the panel's GUI file and the places
// where the game draws the bars and previews.
#include <fstream>
#include <sstream>

#include "frontart.h"

namespace frontart {

namespace {

// The panel picture is 700 x 640 and sits with its centre at (512, 382): its
// (0, 0) lies at (162, 62) on the screen.
constexpr double kOx = 162, kOy = 62;

const char* kNote = "M40 26 L74 18 V64 a11 9 0 1 1 -7 -8.5 V34 L47 39 V72 a11 9 0 1 1 -7 -8.5 Z";
const char* kSpeaker =
    "M18 40 h14 l18 -16 v52 l-18 -16 h-14 Z M60 36 q9 14 0 28 l6 4 q13 -18 0 -36 Z M71 27 q17 23 0 46 l6 4 q21 -27 0 "
    "-54 Z";
const char* kPlus = "M42 22 h16 v20 h20 v16 h-20 v20 h-16 v-20 h-20 v-16 h20 Z";
const char* kMinus = "M22 42 h56 v16 h-56 Z";

TArtFile panel() {
    TSvg s(700, 640);
    const double fx = 10, fy = 38, fw = 680, fh = 590, r = 30;
    softShadow(s, fx + 6, fy + 12, fw - 12, fh - 4, r, 0.4, 6);
    // The gold frame band and the cream face.
    s.add(roundRect(fx, fy, fw, fh, r, litFill(s, pal::gold, fx + 120, fy + 60, 900, 0.4), outlined(pal::gold, 3)));
    const double in = 13;
    s.add(roundRect(fx + in, fy + in, fw - 2 * in, fh - 2 * in, r - 8,
                    s.radial(fx + 200, fy + 120, 760, {{0, hex("#fffaf0")}, {0.6, pal::cream}, {1, hex("#f6e6c6")}}),
                    "stroke=\"" + css(darken(pal::gold, 0.2)) + "\" stroke-width=\"2\""));
    s.add(path("M" + num(fx + 9) + " " + num(fy + r + 14) + " Q" + num(fx + 9) + " " + num(fy + 9) + " " +
                   num(fx + r + 18) + " " + num(fy + 8),
               "none", "stroke=\"#ffffff\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.85\""));
    // Section wells: display, sound, cursor (screen rows 140-242, 256-398, 412-526).
    const double wells[3][2] = {{140, 242}, {256, 398}, {412, 526}};
    for (const auto& w : wells) {
        double x = 188 - kOx, y = w[0] - kOy, ww = 648, hh = w[1] - w[0];
        s.add(roundRect(x, y, ww, hh, 16, css(hex("#f3e2c0")), "opacity=\"0.75\""));
        s.add(roundRect(x, y, ww, hh, 16, "none",
                        "stroke=\"" + css(hex("#e2c99a")) + "\" stroke-width=\"1.5\""));
        s.add(roundRect(x + 2, y + 2, ww - 4, 8, 4, "#2a2350", "opacity=\"0.05\""));
    }
    // Music and effect signs beside the bars.
    const std::pair<const char*, double> signs[] = {{kNote, 297}, {kSpeaker, 361}};
    for (const auto& [glyph, cy] : signs) {
        double k = 0.42, cx = 214 - kOx, y = cy - kOy;
        s.add("<g transform=\"translate(" + num(cx - 50 * k) + "," + num(y - 50 * k) + ") scale(" + num(k) + ")\">" +
              path(glyph, css(pal::violet), "stroke=\"" + css(pal::indigo) +
                                                "\" stroke-width=\"4\" stroke-linejoin=\"round\" fill-rule=\"evenodd\"") +
              "</g>");
    }
    // The title ribbon across the top, its tails folded behind.
    const double bx = 350, by = 38, bw = 380, bh = 62;
    for (int side : {-1, 1}) {
        double ex = bx + side * (bw / 2 - 10);
        double tx = ex + side * 62;
        std::vector<TPt> tail = {{ex, by - 14}, {tx, by - 14}, {tx - side * 18, by + 11}, {tx, by + 36}, {ex, by + 36}};
        s.add(polygon(tail, css(darken(pal::violet, 0.25)), outlined(pal::violet, 2.5)));
        s.add(polygon({{ex, by + 36}, {ex + side * 14, by + 48}, {ex + side * 14, by + 36}}, css(darken(pal::violet, 0.55))));
    }
    s.add(roundRect(bx - bw / 2 - 6, by - 26, bw + 12, bh, 14, "#140f2a",
                    "opacity=\"0.25\" filter=\"" + s.blur(3) + "\" transform=\"translate(0 5)\""));
    s.add(roundRect(bx - bw / 2, by - 28, bw, bh, 14, s.linear(0, by - 28, 0, by + 34, {{0, lighten(pal::violet, 0.25)},
                                                                                        {1, darken(pal::violet, 0.1)}}),
                    outlined(pal::violet, 3)));
    s.add(roundRect(bx - bw / 2 + 8, by - 22, bw - 16, 14, 7, "#ffffff", "opacity=\"0.2\""));
    s.add(roundRect(bx - bw / 2 + 6, by + 25, bw - 12, 3, 1.5, css(pal::gold), "opacity=\"0.9\""));
    for (int side : {-1, 1}) sparkle(s, bx + side * (bw / 2 - 26), by + 2, 9, lighten(pal::gold, 0.3));
    return {"gfx/gui/options/panel.svg", s.text()};
}

// The frame of a volume bar: 407 x 42, its groove holding the 323 x 24 fill at (42, 9).
TArtFile barFrame() {
    TSvg s(407, 42);
    s.add(roundRect(1.5, 1.5, 404, 39, 19.5, s.linear(0, 0, 0, 42, {{0, lighten(pal::violet, 0.2)}, {1, darken(pal::violet, 0.15)}}),
                    outlined(pal::violet, 2.5)));
    s.add(roundRect(8, 4, 391, 9, 4.5, "#ffffff", "opacity=\"0.18\""));
    s.add(roundRect(39, 6.5, 329, 29, 14, css(hex("#221b40")), "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"1.5\""));
    s.add(roundRect(41, 8, 325, 7, 3.5, "#000000", "opacity=\"0.25\""));
    // A dim star for quiet at the left, a bright one for loud at the right.
    star(s, 20, 21, 8, mix(pal::gold, pal::violet, 0.55), 1.5);
    star(s, 387, 21, 11, pal::gold, 1.5);
    return {"gfx/gui/options/soundPanel.svg", s.text()};
}

// The filled part of a bar: mint through gold to coral, drawn from the left up to the volume.
TArtFile barFill() {
    TSvg s(323, 24);
    s.add(roundRect(0, 0, 323, 24, 12,
                    s.linear(0, 0, 323, 0, {{0, pal::mint}, {0.55, pal::gold}, {1, pal::coral}})));
    s.add(roundRect(0, 0, 323, 24, 12, s.linear(0, 0, 0, 24, {{0, pal::white, 0.45}, {0.5, pal::white, 0}, {1, hex("#2a2350"), 0.18}})));
    for (int i = 1; i < 10; ++i)
        s.add(rect(i * 32.3, 5, 1.2, 14, "#ffffff", "opacity=\"0.35\""));
    return {"gfx/gui/options/pasek.svg", s.text()};
}

TArtFile knob() {
    TSvg s(40, 40);
    s.add(circle(21, 23, 16, "#140f2a", "opacity=\"0.35\" filter=\"" + s.blur(1.8) + "\""));
    s.add(circle(20, 20, 16, litFill(s, pal::gold, 14, 13, 26, 0.55), outlined(pal::gold, 2.5)));
    s.add(circle(20, 20, 10.5, "none", "stroke=\"" + css(darken(pal::gold, 0.25)) + "\" stroke-width=\"1.5\" opacity=\"0.7\""));
    sparkle(s, 20, 20, 7, pal::white, 0.9);
    gloss(s, 14, 12, 5, 2.8, -30, 0.9);
    return {"gfx/gui/options/suwak.svg", s.text()};
}

// An on/off switch in four states; `on` shows the knob at the right on mint.
TArtFile toggle(bool on) {
    const int cw = 80, ch = 50;
    TSvg s(cw * 4, ch);
    for (int i = 0; i < 4; ++i) {
        const TState st = static_cast<TState>(i);
        const double lift = st == kPressed ? 2 : 0, x = i * cw + 8, y = 8 + lift, w = 64, h = 34;
        TColor base = on ? pal::mint : hex("#a89fc0");
        if (st == kHover) base = lighten(base, 0.18);
        if (st == kPressed) base = darken(base, 0.08);
        if (st == kInactive) base = mix(hex("#cdc8d8"), base, 0.2);
        softShadow(s, x + 2, y + 4, w - 4, h, h / 2, 0.3, 2);
        if (st == kHover)
            s.add(roundRect(x - 3, y - 3, w + 6, h + 6, h / 2 + 3, "none",
                            "stroke=\"" + css(lighten(pal::gold, 0.5)) + "\" stroke-width=\"3.5\" opacity=\"0.85\" filter=\"" +
                                s.blur(1.5) + "\""));
        s.add(roundRect(x, y, w, h, h / 2, s.linear(0, y, 0, y + h, {{0, darken(base, 0.12)}, {1, lighten(base, 0.12)}}),
                        outlined(base, 2.5)));
        // The mark on the free side: a tick when on, a small ring when off.
        if (on)
            s.add(path("M" + num(x + 13) + " " + num(y + 17) + " l5 5 l9 -10", "none",
                       "stroke=\"#ffffff\" stroke-width=\"3.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\""));
        else
            s.add(circle(x + w - 17, y + h / 2, 5, "none", "stroke=\"#ffffff\" stroke-width=\"3\" opacity=\"0.85\""));
        const double kx = on ? x + w - h / 2 : x + h / 2, ky = y + h / 2;
        s.add(circle(kx, ky + 1.5, 13, "#140f2a", "opacity=\"0.25\""));
        s.add(circle(kx, ky, 13, litFill(s, pal::cream, kx - 5, ky - 6, 20, 0.8), outlined(pal::cream, 2)));
        if (st != kPressed && st != kInactive) gloss(s, kx - 4, ky - 5, 4, 2.2, -30, 0.9);
    }
    return {on ? "gfx/gui/options/switch-on.svg" : "gfx/gui/options/switch-off.svg", s.text()};
}

// One of the UI kit's cursor sources, ready to set into a preview.
std::string embeddedCursor(const std::string& cursorDir, int n) {
    std::ifstream in(cursorDir + "/gfx/gui/cursor" + std::to_string(n) + ".svg");
    std::stringstream ss;
    ss << in.rdbuf();
    return innerSvg(ss.str(), "c" + std::to_string(n) + "_");
}

// A cursor preview: the paw cursor itself on a small tile, its key number below.
TArtFile preview(const std::string& cursorDir, int n) {
    TSvg s(35, 48);
    s.add(roundRect(1.5, 1.5, 32, 45, 8, s.linear(0, 0, 0, 48, {{0, hex("#fffaf0")}, {1, hex("#f1dfbd")}}),
                    "stroke=\"" + css(pal::violet) + "\" stroke-width=\"2\""));
    std::string inner = embeddedCursor(cursorDir, n);
    if (!inner.empty())
        s.add("<g transform=\"translate(8 3) scale(0.74)\">" + inner + "</g>");
    s.add(circle(17.5, 40, 6, css(pal::violet)));
    text(s, 17.5, 43.6, 9.5, kBodyFont, std::to_string(n + 1), pal::cream, "middle", 0, {}, "bold");
    return {"gfx/gui/options/cursor" + std::to_string(n) + ".svg", s.text()};
}

}  // namespace

std::vector<TArtFile> optionsArt(const std::string& cursorDir) {
    std::vector<TArtFile> out = {panel(), barFrame(), barFill(), knob(), toggle(true), toggle(false)};
    out.push_back(roundButtonStrip("gfx/gui/options/plus.svg", 48, pal::mint, kPlus, pal::white));
    out.push_back(roundButtonStrip("gfx/gui/options/minus.svg", 48, pal::coral, kMinus, pal::white));
    for (int i = 0; i < 4; ++i) out.push_back(preview(cursorDir, i));
    return out;
}

}  // namespace frontart
