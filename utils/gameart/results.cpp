// The end of a level: the win screen's result panel (the game writes white
// labels and yellow values on it and runs a lightning frame along its edges),
// its coin, coin pile and stars, the lose screen's panel, and the buttons of
// both screens and of the game screen, in the UI kit's style with their
// captions (these live in the language folders beside the GUI files).
#include <cmath>

#include "gameart.h"

namespace gameart {

namespace {

// Builds the end-of-level art as SVG text. resultPanel draws the layers both panels share: a
// shadow, a frame with a gold trim, and a face with clipped stars. winPanel and losePanel then add
// their own decorations, converting the layout's screen coordinates to panel coordinates by
// subtracting the panel's top-left. coin, coinPile and winStar are standalone pictures. resultArt
// collects everything together with the English buttons, and resultButtons builds a language's
// captioned buttons from a fixed table.
const TColor kFaceTop = hex("#342a6a"), kFaceBottom = hex("#1f1944");

// A result panel: a frame of `frame` with a gold trim around a deep twilight
// face, so that light text reads on it.
void resultPanel(TSvg& s, double w, double h, const TColor& frame, uint32_t seed) {
    // m is the outer margin and r the frame's corner radius; the gold trim sits 7 units inside the
    // frame, and the face 14 inside with radius r - 12.
    const double r = 30, m = 6;
    frontart::softShadow(s, m + 6, m + 12, w - 2 * m - 12, h - 2 * m - 8, r, 0.5, 6);
    s.add(frontart::roundRect(m, m, w - 2 * m, h - 2 * m, r, litFill(s, frame, w * 0.3, m, w, 0.42),
                              "stroke=\"" + css(outlineOf(frame)) + "\" stroke-width=\"3\""));
    s.add(frontart::roundRect(m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, r - 6, "none", strokeAttr(pal::gold, 3)));
    // For a 600 by 500 panel the face starts at (20, 20) and is 560 by 460.
    const double fx = m + 14, fy = m + 14, fw = w - 2 * fx, fh = h - 2 * fy;
    s.add(frontart::roundRect(fx, fy, fw, fh, r - 12, vgrad(s, fy, fy + fh, kFaceTop, kFaceBottom),
                              "stroke=\"" + css(darken(pal::gold, 0.35)) + "\" stroke-width=\"1.5\""));
    const std::string clip = s.newId("face");
    // The clip is the face's own rounded rectangle, so the stars and the sheen stay inside it.
    s.def("<clipPath id=\"" + clip + "\">" + frontart::roundRect(fx, fy, fw, fh, r - 12, "#000") + "</clipPath>");
    s.add("<g clip-path=\"url(#" + clip + ")\">");
    TRandom rnd(seed);
    // One star per 2600 square units of face, from the caller's seed: 560 by 460 gives 99 after
    // truncation.
    stars(s, rnd, static_cast<int>(fw * fh / 2600), fx, fy, fx + fw, fy + fh, 1.3);
    // A white sheen over the top 30 % of the face, fading from 12 % opacity to none.
    s.add(rect(fx, fy, fw, fh * 0.3, s.linear(0, fy, 0, fy + fh * 0.3, {{0, pal::white, 0.12}, {1, pal::white, 0}})));
    s.add("</g>");
    // Highlight on the frame's top-left.
    s.add(path("M" + num(m + 6) + " " + num(m + r + 12) + " Q" + num(m + 6) + " " + num(m + 6) + " " +
                   num(m + r + 16) + " " + num(m + 5),
               "none", strokeAttr(pal::white, 3, 0.75)));
}

std::string winPanel() {
    using namespace lay;
    // (ox, oy) is the panel's top-left on screen; kWinStar and the total row at 452 are screen
    // coordinates, so subtracting oy turns them into panel y.
    const double w = kWinPanelW, h = kWinPanelH, ox = kWinPanelX - w / 2, oy = kWinPanelY - h / 2;
    TSvg s(kWinPanelW, kWinPanelH);
    resultPanel(s, w, h, pal::gold, 907);
    // Light behind the stars and a ribbon of gold under them.
    const double sy = kWinStar[2][1] - oy;
    glowSpot(s, w / 2, sy + 8, 190, hex("#ffe9a8"), 0.28);
    const double ry = kWinStar[0][1] - oy + 58;
    // A quadratic from (60, ry) to (w - 60, ry) with its control point 22 lower, so its y is ry +
    // 44 t (1 - t), its x moves evenly with t, and its middle sags 11.
    s.add(path("M60 " + num(ry) + " Q" + num(w / 2) + " " + num(ry + 22) + " " + num(w - 60) + " " + num(ry), "none",
               strokeAttr(pal::gold, 2.2, 0.8)));
    // Laurel leaves along it, growing toward the middle.
    for (int side : {-1, 1})
        for (int i = 0; i < 7; ++i) {
            // t steps from 0.12 to 0.45 inward from each end; u recovers t from x, and y then
            // follows the ribbon's own formula, so each leaf pair sits on the curve: at t 0.45, y
            // is ry + 10.89.
            const double t = 0.12 + i * 0.055, x = side < 0 ? 60 + (w - 120) * t : w - 60 - (w - 120) * t;
            const double u = (x - 60) / (w - 120), y = ry + 44 * u * (1 - u) * 0.5 * 2;
            for (int up : {-1, 1}) {
                // Each pair splays 32 degrees either side of a base angle, -25 on the left and 205
                // on the right so the sides mirror; each leaf sits 7 units from its point along
                // its angle.
                const double a = (side < 0 ? -25 : 205) + up * 32, lx = x + std::cos(a * M_PI / 180) * 7,
                             ly = y + std::sin(a * M_PI / 180) * 7;
                s.add(ellipse(lx, ly, 6.5, 2.8, litFill(s, pal::mint, lx - 2, ly - 2, 8, 0.45),
                              outlined(pal::mint, 1.1) + " transform=\"rotate(" + num(a) + " " + num(lx) + " " +
                                  num(ly) + ")\""));
            }
        }
    // The diamond sits at ry + 11, the ribbon's lowest point in its middle.
    const double dx = w / 2, dy = ry + 11;
    s.add(path(roundedPolygon({{dx, dy - 7}, {dx + 9, dy}, {dx, dy + 7}, {dx - 9, dy}}, 1), litFill(s, pal::gold, dx - 3, dy - 3, 10, 0.6),
               outlined(pal::gold, 1.4)));
    // A band behind the total, the row the player reads last.
    const double ty = 452 - oy;
    s.add(frontart::roundRect(44, ty, w - 88, 54, 27, s.linear(0, ty, 0, ty + 54, {{0, pal::gold, 0.26}, {1, pal::gold, 0.1}}),
                              strokeAttr(pal::gold, 1.5, 0.6)));
    (void)ox;
    return s.text();
}

std::string losePanel() {
    using namespace lay;
    const double w = kLosePanelW, h = kLosePanelH;
    TSvg s(kLosePanelW, kLosePanelH);
    resultPanel(s, w, h, hex("#c4566a"), 311);
    // An hourglass whose sand has run out.
    const double cx = w / 2, cy = 52;
    s.add(circle(cx, cy + 3, 30, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(2) + "\""));
    s.add(circle(cx, cy, 30, litFill(s, pal::violet, cx - 10, cy - 12, 44, 0.4), outlined(pal::violet, 2.4)));
    s.add(circle(cx, cy, 26, "none", strokeAttr(pal::gold, 2)));
    const TColor glass = hex("#dfe6fb"), sand = hex("#ffb36b");
    // The glass: two bulbs 22 wide and 34 tall in all, narrowing to a waist 4 wide at cy.
    s.add(path("M" + num(cx - 11) + " " + num(cy - 17) + " H" + num(cx + 11) + " C" + num(cx + 11) + " " + num(cy - 6) +
                   " " + num(cx + 2) + " " + num(cy - 3) + " " + num(cx + 2) + " " + num(cy) + " C" + num(cx + 2) + " " +
                   num(cy + 3) + " " + num(cx + 11) + " " + num(cy + 6) + " " + num(cx + 11) + " " + num(cy + 17) +
                   " H" + num(cx - 11) + " C" + num(cx - 11) + " " + num(cy + 6) + " " + num(cx - 2) + " " + num(cy + 3) +
                   " " + num(cx - 2) + " " + num(cy) + " C" + num(cx - 2) + " " + num(cy - 3) + " " + num(cx - 11) + " " +
                   num(cy - 6) + " " + num(cx - 11) + " " + num(cy - 17) + " Z",
               css(glass), "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2\" stroke-linejoin=\"round\""));
    // Sand only in the lower bulb, the time spent.
    s.add(path("M" + num(cx - 9) + " " + num(cy + 16) + " Q" + num(cx) + " " + num(cy + 5) + " " + num(cx + 9) + " " +
                   num(cy + 16) + " Z",
               css(sand)));
    for (double y : {cy - 19.0, cy + 19.0})
        s.add(frontart::roundRect(cx - 14, y - 2.5, 28, 5, 2.5, litFill(s, pal::gold, cx - 6, y - 2, 12, 0.5),
                                  outlined(pal::gold, 1.4)));
    // A divider above the buttons.
    const double dy = kLoseButtonsY - (kLosePanelY - h / 2) - 52;
    s.add(path("M70 " + num(dy) + " H" + num(w - 70), "none", strokeAttr(pal::gold, 1.6, 0.55)));
    return s.text();
}

std::string coin() {
    TSvg s(36, 36);
    // The shadow is offset 1.5 right and 2.5 down from the coin's centre.
    s.add(circle(19, 20, 15, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(1.2) + "\""));
    coinFace(s, 17.5, 17.5, 14.5);
    return s.text();
}

std::string coinPile() {
    TSvg s(52, 50);
    s.add(ellipse(26, 44, 24, 5, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(1.5) + "\""));
    // Coins lying flat, stacked: an edge band and a face each.
    auto flat = [&](double x, double y) {
        s.add(ellipse(x, y + 3, 13, 5.5, css(darken(hex("#e0a83a"), 0.15)), outlined(pal::gold, 1.6)));
        s.add(ellipse(x, y, 13, 5.5, s.radial(x - 4, y - 2, 14, {{0, lighten(pal::gold, 0.5)}, {1, pal::gold}}),
                      outlined(pal::gold, 1.6)));
        s.add(ellipse(x, y, 8, 3, "none", strokeAttr(hex("#e3a93e"), 1.2)));
    };
    // Each stack is drawn from its bottom coin up, 5 units apart, so every higher coin covers the
    // one below: four on the left, three on the right.
    for (int i = 0; i < 4; ++i) flat(16, 40 - i * 5);
    for (int i = 0; i < 3; ++i) flat(36, 41 - i * 5);
    coinFace(s, 38, 19, 12);
    twinkle(s, 9, 12, 5.5, pal::white, 0.95);
    return s.text();
}

// A win star: gained shines gold; not gained is an empty indigo seat.
std::string winStar(double size, bool gained) {
    // The canvas size is truncated to whole pixels, while the drawing uses size as given.
    const int n = static_cast<int>(size);
    TSvg s(n, n);
    // The outer radius is 0.36 of the size and the inner radius half of that; the star's centre is
    // set 0.06 r below the canvas centre.
    const double c = size / 2, r = size * 0.36;
    const std::string d = roundedPolygon(starPoints({c, c + r * 0.06}, 5, r, r * 0.5), r * 0.12);
    if (gained) {
        s.add(softGlow(s, c, c, c, hex("#fff0a0"), 0.75));
        // Ten rays every 36 degrees from the top: the even ones 1.38 r long, the odd ones 1.15 r.
        for (int i = 0; i < 10; ++i) {
            const TPt p = polar({c, c}, i % 2 ? r * 1.15 : r * 1.38, -90 + 36 * i);
            s.add(path("M" + num(c) + " " + num(c) + " L" + num(p.x) + " " + num(p.y), "none",
                       strokeAttr(hex("#fff6c8"), size * 0.025, 0.55)));
        }
        litStar(s, c, c + r * 0.06, r, pal::gold, size * 0.035);
        s.add(path(roundedPolygon(starPoints({c, c + r * 0.08}, 5, r * 0.55, r * 0.28), r * 0.06), "none",
                   strokeAttr(lighten(pal::gold, 0.6), size * 0.015, 0.8)));
        twinkle(s, c + r * 0.8, c - r * 0.7, r * 0.28, pal::white);
    } else {
        // An empty star still casts a blurred shadow, moved 3 % of the size down.
        s.add(path(d, "#140f2a", "opacity=\"0.5\" filter=\"" + s.blur(size * 0.02) + "\" transform=\"translate(0 " +
                          num(size * 0.03) + ")\""));
        s.add(path(d, s.radial(c, c + r * 0.4, r * 1.2, {{0, hex("#3c3175")}, {1, hex("#231c4c")}}),
                   "stroke=\"" + css(hex("#8a7cc8")) + "\" stroke-width=\"" + num(size * 0.03) + "\" stroke-linejoin=\"round\""));
        s.add(path(roundedPolygon(starPoints({c, c + r * 0.08}, 5, r * 0.6, r * 0.3), r * 0.06), "none",
                   strokeAttr(hex("#5c4f99"), size * 0.015, 0.9)));
    }
    return s.text();
}

}  // namespace

// Collects the win and lose pictures, the star files and the English buttons.
std::vector<TArtFile> resultArt() {
    std::vector<TArtFile> out = {
        {"gfx/gui/winScreen/panel.svg", winPanel()},
        {"gfx/gui/winScreen/coin.svg", coin()},
        {"gfx/gui/winScreen/coins.svg", coinPile()},
        {"gfx/gui/loseScreen/panel.svg", losePanel()},
    };
    // File star<i>_<k>: k 1 is gained and k 0 empty; star 2 is drawn 112 wide, the others 92.
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k)
            out.push_back({"gfx/gui/winScreen/star" + std::to_string(i) + "_" + std::to_string(k) + ".svg",
                           winStar(i == 2 ? 112 : 92, k == 1)});
    for (TArtFile& f : resultButtons("en")) out.push_back(std::move(f));
    return out;
}

// lang must equal a table entry exactly; any other gives an empty list. Each file lands in its
// screen's folder under a lang subfolder, and the awards OK button reuses the ok caption.
std::vector<TArtFile> resultButtons(const std::string& lang) {
    struct TWords {
        const char* lang;
        const char* ok;
        const char* restart;
        const char* mainMenu;
        const char* menu;
    };
    static const TWords words[] = {{"en", "OK", "Restart", "Main menu", "Menu"},
                                   {"pl", "OK", "Od nowa", "Menu główne", "Menu"}};
    for (const TWords& w : words) {
        if (lang != w.lang) continue;
        const std::string l = lang + "/";
        return {pillStrip("gfx/gui/winScreen/" + l + "ok.svg", 170, 56, pal::mint, w.ok, glyph::kCheck, pal::cream),
                pillStrip("gfx/gui/loseScreen/" + l + "restart.svg", 188, 56, pal::coral, w.restart, glyph::kRestart,
                          pal::cream),
                pillStrip("gfx/gui/loseScreen/" + l + "mainmenu.svg", 188, 56, pal::gold, w.mainMenu, glyph::kHome,
                          pal::indigo),
                pillStrip("gfx/gui/mainGame/" + l + "menu.svg", 124, 48, pal::violet, w.menu, glyph::kMenu, pal::cream),
                pillStrip("gfx/gui/awards/" + l + "ok.svg", 124, 48, pal::mint, w.ok, glyph::kCheck, pal::cream)};
    }
    return {};
}

}  // namespace gameart
