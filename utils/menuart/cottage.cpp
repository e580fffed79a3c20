// The keepers' cottage: its three windows and its chimney are drawn both into
// the park pictures and into the overlays the menu animates over them, from
// the same code, so each overlay lands exactly on its window.
#include "menuart.h"

namespace menuart {

const char* const kGroupClose = "</g>";

std::string groupOpen(double dx, double dy) {
    return "<g transform=\"translate(" + num(dx) + " " + num(dy) + ")\">";
}

namespace spot {
TRect window(int i) {
    static const double size[3][2] = {{46, 58}, {50, 60}, {38, 54}};
    return {kWindowAt[i].x + kWindowMargin, kWindowAt[i].y + kWindowMargin, size[i][0], size[i][1]};
}
bool windowArched(int i) { return i == 2; }
}  // namespace spot

namespace {
const TColor kFrame = {74, 52, 58};       // dark timber of the window frames
const TColor kLitPane = {255, 214, 122};  // warm lamplight
const TColor kDimPane = {58, 52, 104};    // an unlit pane at twilight

// The outline of a pane: a rectangle, or one with a round top.
std::string paneShape(const spot::TRect& r, bool arched, double grow = 0) {
    const double x = r.x - grow, y = r.y - grow, w = r.w + 2 * grow, h = r.h + 2 * grow;
    if (!arched) return TPath().M(x, y).H(x + w).V(y + h).H(x).Z();
    const double rr = w / 2;
    return TPath().M(x, y + h).V(y + rr).A(rr, rr, 0, 0, 1, x + w, y + rr).V(y + h).Z();
}
}  // namespace

void windowPane(TSvg& s, int i, bool lit) {
    const spot::TRect r = spot::window(i);
    const bool arched = spot::windowArched(i);
    // Frame, pane, glazing bars, sill.
    s.add(path(paneShape(r, arched, 5), css(kFrame), outlined(kFrame, 2)));
    std::string fill = lit ? s.radial(r.x + r.w * 0.5, r.y + r.h * 0.62, r.h * 0.75,
                                      {{0, lighten(kLitPane, 0.55)}, {0.55, kLitPane}, {1, hex("#f0a14e")}})
                           : s.linear(r.x, r.y, r.x + r.w, r.y + r.h,
                                      {{0, hex("#5d5aa0")}, {0.45, kDimPane}, {1, hex("#2c2658")}});
    s.add(path(paneShape(r, arched), fill));
    if (!lit) {
        // A pale reflection of the evening sky across the glass.
        s.add(path(TPath()
                       .M(r.x + r.w * 0.15, r.y + r.h * 0.55)
                       .L(r.x + r.w * 0.55, r.y + r.h * 0.15)
                       .L(r.x + r.w * 0.75, r.y + r.h * 0.15)
                       .L(r.x + r.w * 0.3, r.y + r.h * 0.62)
                       .Z(),
                   "#b7a6e0", "opacity=\"0.35\""));
    }
    const std::string bar = "stroke=\"" + css(kFrame) + "\" stroke-width=\"3.5\" stroke-linecap=\"square\"";
    const double midY = arched ? r.y + r.w / 2 + (r.h - r.w / 2) * 0.35 : r.y + r.h * 0.48;
    s.add(path(TPath().M(r.x + r.w / 2, r.y + (arched ? 0 : 0)).V(r.y + r.h).M(r.x, midY).H(r.x + r.w), "none", bar));
    s.add(rect(r.x - 9, r.y + r.h + 3, r.w + 18, 7, css(hex("#8a6a5c")), outlined(hex("#8a6a5c"), 2) + " rx=\"2\""));
}

void chimney(TSvg& s) {
    const TColor brick = hex("#b4654f");
    const double cx = spot::kChimneyTop.x, top = spot::kChimneyTop.y;
    const double x = cx - 14, w = 28, bottom = spot::kChimneyFoot;
    // The stack stands on the roof's face, just below the ridge.
    s.add(path(TPath().M(x, top + 6).H(x + w).V(bottom).H(x).Z(),
               s.linear(x, 0, x + w, 0, {{0, lighten(brick, 0.12)}, {0.6, brick}, {1, darken(brick, 0.25)}}),
               outlined(brick, 2.5)));
    for (int row = 1; row < 9; ++row) {
        const double y = top + 6 + row * 9.5;
        if (y > bottom - 8) break;
        s.add(path(TPath().M(x + 2, y).H(x + w - 2), "none",
                   "stroke=\"" + css(darken(brick, 0.35)) + "\" stroke-width=\"1.2\" opacity=\"0.6\""));
        const double jx = x + (row % 2 ? w * 0.35 : w * 0.7);
        s.add(path(TPath().M(jx, y).V(y + 9.5), "none",
                   "stroke=\"" + css(darken(brick, 0.35)) + "\" stroke-width=\"1.1\" opacity=\"0.5\""));
    }
    // Flashing where it meets the roof.
    s.add(rect(x - 3, bottom - 4, w + 6, 6, css(hex("#8d8aa6")), outlined(hex("#8d8aa6"), 1.8) + " rx=\"1.5\""));
    // The cap, with a dark mouth the smoke comes out of.
    s.add(rect(x - 5, top, w + 10, 9, css(hex("#8d8aa6")), outlined(hex("#8d8aa6"), 2.2) + " rx=\"2.5\""));
    s.add(ellipse(cx, top + 1, 9, 2.4, "#2a2040"));
}

}  // namespace menuart
