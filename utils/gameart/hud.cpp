// The HUD around the board: the top bar with its level and cash plaques, the
// score bar (trough, fill and frame with the three star seats) and its lit
// stars, the digits and labels, the bottom tray with the six slot wells, the
// chip plates and the tick, the two corner underlays and the time gauge.
#include <cmath>

#include "gameart.h"

namespace gameart {

namespace {

const TColor kBarTop = hex("#6d51a6"), kBarBottom = hex("#47307a"), kTrough = hex("#1d1740");

// A violet plate of the HUD: lit from the top, an indigo outline, a gold trim
// just inside it and a faint scatter of stars.
void hudPlate(TSvg& s, const std::string& d, const std::string& trim, double y0, double y1, uint32_t seed) {
    s.add(path(d, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(3) + "\" transform=\"translate(0 4)\""));
    s.add(path(d, vgrad(s, y0, y1, kBarTop, kBarBottom), "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"3\""));
    const std::string clip = s.newId("plate");
    s.def("<clipPath id=\"" + clip + "\"><path d=\"" + d + "\"/></clipPath>");
    s.add("<g clip-path=\"url(#" + clip + ")\">");
    TRandom rnd(seed);
    const int n = static_cast<int>(s.width() * s.height() / 1400);
    for (int i = 0; i < n; ++i) {
        const double x = rnd.uniform(0, s.width()), y = rnd.uniform(0, s.height()), r = rnd.uniform(0.6, 1.5);
        s.add(circle(x, y, r, css(lighten(kBarTop, 0.5)), "opacity=\"" + num(rnd.uniform(0.12, 0.3)) + "\""));
    }
    // A soft sheen along the top half.
    s.add(rect(0, y0, s.width(), (y1 - y0) * 0.45, s.linear(0, y0, 0, y0 + (y1 - y0) * 0.45,
                                                             {{0, pal::white, 0.18}, {1, pal::white, 0}})));
    s.add("</g>");
    s.add(path(trim, "none", strokeAttr(pal::gold, 1.8, 0.9)));
}

// Bubbles rising in a gauge's liquid, in the box (x0, y0)-(x1, y1).
void bubbles(TSvg& s, uint32_t seed, int n, double x0, double y0, double x1, double y1, double rMin, double rMax) {
    TRandom rnd(seed);
    for (int i = 0; i < n; ++i) {
        const double x = rnd.uniform(x0, x1), y = rnd.uniform(y0, y1), r = rnd.uniform(rMin, rMax);
        s.add(circle(x, y, r, "none", strokeAttr(pal::white, 1, rnd.uniform(0.35, 0.7))));
    }
}

// A sunken plaque for numbers: deep indigo, a violet rim, a light lower lip.
void trough(TSvg& s, double x, double y, double w, double h) {
    const double r = h / 2;
    s.add(frontart::roundRect(x, y + 1.5, w, h, r, css(lighten(kBarTop, 0.35)), "opacity=\"0.55\""));
    s.add(frontart::roundRect(x, y, w, h, r, s.linear(0, y, 0, y + h, {{0, hex("#151031")}, {1, kTrough}}),
                              "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2\""));
    s.add(frontart::roundRect(x + 3, y + 2, w - 6, h * 0.35, h * 0.17, "#000000", "opacity=\"0.25\""));
}

// A star seat: a round dark socket with the star's faint outline in it.
void starSeat(TSvg& s, double cx, double cy, double r) {
    s.add(circle(cx, cy + 1, r + 3, css(darken(pal::gold, 0.35)), "opacity=\"0.5\""));
    s.add(circle(cx, cy, r + 2.5, litFill(s, pal::gold, cx - r * 0.5, cy - r * 0.6, r * 2.2, 0.45),
                 outlined(pal::gold, 2)));
    s.add(circle(cx, cy, r - 0.5, s.radial(cx, cy + r * 0.3, r, {{0, hex("#3a2d6e")}, {1, hex("#1a1438")}})));
    s.add(path(roundedPolygon(starPoints({cx, cy + 0.8}, 5, r * 0.72, r * 0.34), r * 0.08), "none",
               strokeAttr(lighten(pal::violet, 0.35), 1.4, 0.8)));
}

// A lit star with its halo, as the HUD shows a gained one.
void shiningStar(TSvg& s, double cx, double cy, double r) {
    s.add(softGlow(s, cx, cy, r * 1.45, hex("#fff0a0"), 0.7));
    for (int i = 0; i < 8; ++i) {
        const double a = -90 + i * 45, len = i % 2 ? r * 1.05 : r * 1.35;
        const TPt p = polar({cx, cy}, len, a);
        s.add(path("M" + num(cx) + " " + num(cy) + " L" + num(p.x) + " " + num(p.y), "none",
                   strokeAttr(hex("#fff6c8"), 1.6, 0.5)));
    }
    litStar(s, cx, cy + 0.5, r, pal::gold, 2);
}

// ---- top bar ----

std::string panelUp() {
    using namespace lay;
    const double w = kPanelUpW, ox = 512 - w / 2;  // screen x of the picture's left edge
    TSvg s(kPanelUpW, kPanelUpH);
    const double bottom = 47, r = 20;
    const std::string d = "M-4 -10 H" + num(w + 4) + " V" + num(bottom - r) + " Q" + num(w - 2) + " " + num(bottom) +
                          " " + num(w - 2 - r) + " " + num(bottom) + " H" + num(2 + r) + " Q2 " + num(bottom) + " 2 " +
                          num(bottom - r) + " V-10 Z";
    const std::string trim = "M8 -4 V" + num(bottom - r - 2) + " Q8 " + num(bottom - 6) + " " + num(8 + r) + " " +
                             num(bottom - 6) + " H" + num(w - 8 - r) + " Q" + num(w - 8) + " " + num(bottom - 6) + " " +
                             num(w - 8) + " " + num(bottom - r - 2) + " V-4";
    hudPlate(s, d, trim, 0, bottom, 77);
    // The keepers' moon at the left end, in a gold ring.
    const double mx = 118 - ox, my = 22;
    s.add(circle(mx, my + 2, 17, "#140f2a", "opacity=\"0.35\" filter=\"" + s.blur(1.5) + "\""));
    s.add(circle(mx, my, 17, s.radial(mx, my + 5, 18, {{0, hex("#3a2d6e")}, {1, hex("#1a1438")}}),
                 outlined(pal::gold, 2.2)));
    s.add(circle(mx, my, 17, "none", strokeAttr(pal::gold, 2.2)));
    frontart::moon(s, mx - 1, my, 10);
    twinkle(s, mx + 8, my - 8, 4, hex("#fff6c8"));
    twinkle(s, mx + 10, my + 7, 2.6, hex("#fff6c8"), 0.8);
    // Level plaque, and the cash plaque with the purse the cash flies into.
    trough(s, 180 - ox, 6, 122, 32);
    trough(s, 340 - ox, 6, 100, 32);
    const double px = kPurseX - ox, py = kPurseY;
    s.add(circle(px + 1, py + 3, 17, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(1.6) + "\""));
    s.add(circle(px, py, 17, litFill(s, pal::violet, px - 6, py - 7, 26, 0.45), outlined(pal::violet, 2.2)));
    coinFace(s, px + 3, py + 4, 9);
    coinFace(s, px - 4, py + 1, 9.5);
    twinkle(s, px + 9, py - 8, 4, pal::white, 0.9);
    // Gold studs between the plaques and the score bar.
    for (double x : {470.0, 490.0, 510.0}) {
        const double lx = x - ox;
        s.add(circle(lx, 22, x == 490.0 ? 4 : 3, litFill(s, pal::gold, lx - 1.5, 20, 5, 0.6), outlined(pal::gold, 1.2)));
    }
    return s.text();
}

// The outline of the score bar's trough: flat top (off the screen), round at
// the lower left, ending in a round cap around the last star.
std::string barShape(double inset) {
    using namespace lay;
    const double capX = kStarX[2] - kBarX, capR = 22 - inset, bottom = kBarH - 1 - inset, r = 16 - inset;
    const double x0 = 1 + inset;
    // Where the cap's circle meets the bar's bottom and top edges.
    const double top = -6;
    const double dyB = bottom - kStarY, dxB = std::sqrt(std::max(0.0, capR * capR - dyB * dyB));
    return "M" + num(x0) + " " + num(top) + " V" + num(bottom - r) + " Q" + num(x0) + " " + num(bottom) + " " +
           num(x0 + r) + " " + num(bottom) + " H" + num(capX - dxB) + " A" + num(capR) + " " + num(capR) +
           " 0 1 0 " + num(capX + capR) + " " + num(kStarY) + " V" + num(top) + " Z";
}

std::string barTrough() {
    TSvg s(lay::kBarW, lay::kBarH);
    const std::string d = barShape(0);
    s.add(path(d, s.linear(0, 0, 0, lay::kBarH, {{0, hex("#120d2a")}, {1, kTrough}}),
               "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2\""));
    // Faint ruling so the empty bar still reads as a gauge.
    for (int x = 20; x < lay::kFillW; x += 20)
        s.add(path("M" + num(x) + " 8 V" + num(lay::kBarH - 8), "none", strokeAttr(pal::violet, 1, 0.35)));
    return s.text();
}

std::string barFill() {
    using namespace lay;
    TSvg s(kFillW, kFillH);
    const double h = kFillH;
    // The fill keeps inside the trough's rounded lower-left corner.
    const std::string d = "M0 -4 V" + num(h - 16) + " Q0 " + num(h - 1) + " 15 " + num(h - 1) + " H" + num(kFillW) +
                          " V-4 Z";
    const std::string hue = s.linear(0, 0, kFillW, 0,
                                     {{0, hex("#38c98f")}, {0.42, hex("#3fb6f0")}, {0.6, hex("#7a6cf0")},
                                      {0.8, hex("#e872c0")}, {1, hex("#ffb347")}});
    s.add(path(d, hue));
    // Depth: light at the top, shade at the bottom.
    s.add(path(d, s.linear(0, 0, 0, h, {{0, pal::white, 0.45}, {0.45, pal::white, 0.05}, {0.55, hex("#140f2a"), 0},
                                        {1, hex("#140f2a"), 0.35}})));
    s.add(frontart::roundRect(6, 4, kFillW - 10, 8, 4, "#ffffff", "opacity=\"0.45\""));
    bubbles(s, 511, 26, 8, 14, kFillW - 4, h - 6, 1.2, 3.2);
    return s.text();
}

std::string barFrame() {
    using namespace lay;
    TSvg s(kBarW, kBarH);
    // The rim: a gold line inside an indigo one.
    s.add(path(barShape(0), "none", "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"4\""));
    s.add(path(barShape(2.5), "none", strokeAttr(pal::gold, 2)));
    // Glass: a long highlight along the top and a glint at the left end.
    s.add(frontart::roundRect(10, 3, kStarX[2] - kBarX - 30, 5, 2.5, "#ffffff", "opacity=\"0.35\""));
    s.add(path("M6 10 Q6 30 16 38", "none", strokeAttr(pal::white, 2, 0.45)));
    // Notches where the first two stars are earned.
    for (int i = 0; i < 2; ++i) {
        const double x = kThresholdX[i] - kBarX;
        s.add(path("M" + num(x) + " 3 V" + num(kBarH - 3), "none", strokeAttr(pal::indigo, 3, 0.6)));
    }
    for (double x : kStarX) starSeat(s, x - kBarX, kStarY, kStarR);
    return s.text();
}

// Stars lit in a picture centred on `centreX`, `w` wide; star i of `lit` shines.
std::string starsPicture(double centreX, int w, int lit) {
    using namespace lay;
    TSvg s(w, kBarH);
    const double ox = centreX - w / 2.0;
    for (int i = 0; i < lit; ++i) shiningStar(s, kStarX[i] - ox, kStarY, i == 2 ? kStarR + 1.5 : kStarR);
    return s.text();
}

// ---- digits and labels ----

constexpr int kDigitH = 24;
int digitW(int d) { return d == 1 ? 10 : 14; }

std::string digit(int d) {
    const int w = digitW(d);
    TSvg s(w, kDigitH);
    // The game draws 2..9 one pixel lower, so 0 and 1 sit one pixel lower here.
    const double base = d <= 1 ? 20 : 19;
    outlinedText(s, w / 2.0, base, 19.5, kBodyFont, std::to_string(d), hex("#fff7d6"), pal::gold, hex("#2a1d4a"), 4,
                 "middle", "bold");
    return s.text();
}

std::string label(const std::string& txt, int w) {
    TSvg s(w, 30);
    outlinedText(s, 2.5, 21, 20, kTitleFont, txt, pal::cream, hex("#ffd98a"), pal::indigo, 4, "start");
    return s.text();
}

// ---- bottom ----

std::string panelDown() {
    using namespace lay;
    const double w = kPanelDownW, h = kPanelDownH, ox = 512 - w / 2, oy = 768 - h;
    TSvg s(kPanelDownW, kPanelDownH);
    const double top = 12, r = 30;
    const std::string d = "M2 " + num(h + 10) + " V" + num(top + r) + " Q2 " + num(top) + " " + num(2 + r) + " " +
                          num(top) + " H" + num(w - 2 - r) + " Q" + num(w - 2) + " " + num(top) + " " + num(w - 2) +
                          " " + num(top + r) + " V" + num(h + 10) + " Z";
    const std::string trim = "M8 " + num(h + 4) + " V" + num(top + r + 2) + " Q8 " + num(top + 6) + " " + num(8 + r) +
                             " " + num(top + 6) + " H" + num(w - 8 - r) + " Q" + num(w - 8) + " " + num(top + 6) + " " +
                             num(w - 8) + " " + num(top + r + 2) + " V" + num(h + 4);
    hudPlate(s, d, trim, top, h, 91);
    // A well under each slot's icon.
    for (int i = 0; i < 6; ++i) {
        const double cx = kSlotX0 + kSlotDX * i + kIconW / 2.0 - ox, cy = kSlotY + kIconH / 2.0 - oy;
        s.add(circle(cx, cy + 1.5, 42, css(lighten(kBarTop, 0.35)), "opacity=\"0.5\""));
        s.add(circle(cx, cy, 42, s.radial(cx, cy + 12, 46, {{0, hex("#2b2258")}, {1, hex("#140f2e")}}),
                     "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2\""));
        s.add(circle(cx, cy, 37, "none", strokeAttr(pal::violet, 1.2, 0.6)));
    }
    // Small gold studs between the wells.
    for (int i = 0; i < 5; ++i) {
        const double cx = kSlotX0 + kSlotDX * i + kIconW / 2.0 + kSlotDX / 2.0 - ox + 6, cy = top + 14;
        s.add(circle(cx, cy, 3, litFill(s, pal::gold, cx - 1.5, cy - 1.5, 5, 0.6), outlined(pal::gold, 1.2)));
    }
    return s.text();
}

std::string chipPlate() {
    using namespace lay;
    TSvg s(kPlateW, kPlateH);
    const double w = kPlateW - 4, h = kPlateH - 5;
    frontart::softShadow(s, 3, 5, w - 2, h - 1, 11, 0.45, 1.6);
    s.add(frontart::roundRect(2, 2, w, h, 11, litFill(s, pal::gold, 10, 6, 40, 0.45), outlined(pal::gold, 2)));
    s.add(frontart::roundRect(6, 6, w - 8, h - 8, 8, s.radial(18, 12, 36, {{0, pal::white}, {1, pal::cream}}),
                              "stroke=\"" + css(darken(pal::gold, 0.25)) + "\" stroke-width=\"1.2\""));
    s.add(frontart::roundRect(7, 7, w - 10, 5, 2.5, "#2a2350", "opacity=\"0.08\""));
    return s.text();
}

std::string tick() {
    TSvg s(38, 34);
    const std::string d = "M3 18 L10 11 L16 17 L30 3 L36 10 L16 30 Z";
    s.add(path(d, "#140f2a", "opacity=\"0.4\" transform=\"translate(1 2.5)\" filter=\"" + s.blur(1) + "\""));
    s.add(path(roundedPolygon({{3, 18}, {10, 11}, {16, 17}, {30, 3}, {36, 10}, {16, 30}}, 1.6),
               litFill(s, pal::mint, 12, 8, 30, 0.5), outlined(pal::mint, 2.4)));
    s.add(path("M8 16 L10 14 M17 14 L28 6", "none", strokeAttr(pal::white, 1.6, 0.8)));
    return s.text();
}

// The corner plate behind the menu button (also behind the awards' OK).
std::string underlayRight() {
    using namespace lay;
    TSvg s(kPodW, kPodH);
    const double w = kPodW, h = kPodH, r = 42, top = 6, left = 4;
    const std::string d = "M" + num(w + 6) + " " + num(top) + " H" + num(left + r) + " Q" + num(left) + " " +
                          num(top) + " " + num(left) + " " + num(top + r) + " V" + num(h + 10) + " H" + num(w + 6) +
                          " Z";
    const std::string trim = "M" + num(w + 4) + " " + num(top + 6) + " H" + num(left + r) + " Q" + num(left + 6) +
                             " " + num(top + 6) + " " + num(left + 6) + " " + num(top + r + 2) + " V" + num(h + 4);
    hudPlate(s, d, trim, top, h, 131);
    // The seat the button sits in.
    const double cx = kMenuX - (1023 - w), cy = kMenuY - (767 - h), sw = 132, sh = 56;
    s.add(frontart::roundRect(cx - sw / 2, cy - sh / 2 + 1.5, sw, sh, sh / 2, css(lighten(kBarTop, 0.35)),
                              "opacity=\"0.5\""));
    s.add(frontart::roundRect(cx - sw / 2, cy - sh / 2, sw, sh, sh / 2,
                              s.linear(0, cy - sh / 2, 0, cy + sh / 2, {{0, hex("#151031")}, {1, kTrough}}),
                              "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2\""));
    return s.text();
}

// The dial in the bottom-left corner: three seats for the match-type buttons
// and the groove they fly along.
std::string underlayLeft() {
    using namespace lay;
    TSvg s(kPod2W, kPod2H);
    const double ox = -10, oy = 770 - kPod2H;  // screen position of the picture's corner
    const double R = 200, cx = -10 - ox, cy = 770 - oy;
    const std::string d = "M" + num(cx - 10) + " " + num(cy - R) + " A" + num(R) + " " + num(R) + " 0 0 1 " +
                          num(cx + R) + " " + num(cy) + " V" + num(cy + 10) + " H" + num(cx - 10) + " Z";
    const double Rt = R - 7;
    const std::string trim = "M" + num(cx - 4) + " " + num(cy - Rt) + " A" + num(Rt) + " " + num(Rt) + " 0 0 1 " +
                             num(cx + Rt) + " " + num(cy + 4);
    hudPlate(s, d, trim, cy - R, cy, 151);
    // The groove from side seat to main seat to side seat, along the buttons' flight.
    auto at = [&](int i) { return TPt{kTypePlace[i][0] - ox, kTypePlace[i][1] - oy}; };
    const TPt m = {150 - ox, 600 - oy};
    const std::string groove = "M" + num(at(0).x) + " " + num(at(0).y) + " Q" + num(m.x) + " " + num(m.y) + " " +
                               num(at(2).x) + " " + num(at(2).y);
    s.add(path(groove, "none", strokeAttr(hex("#140f2e"), 10, 0.7)));
    s.add(path(groove, "none", strokeAttr(pal::gold, 1.5, 0.5) + " stroke-dasharray=\"2 7\""));
    const double seatR[3] = {37, 51, 37};
    for (int i : {0, 2, 1}) {
        const TPt p = at(i);
        s.add(circle(p.x, p.y + 1.5, seatR[i], css(lighten(kBarTop, 0.35)), "opacity=\"0.5\""));
        s.add(circle(p.x, p.y, seatR[i], s.radial(p.x, p.y + 10, seatR[i] + 6, {{0, hex("#2b2258")}, {1, hex("#140f2e")}}),
                     "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"2\""));
        if (i == 1) s.add(circle(p.x, p.y, seatR[i] + 4, "none", strokeAttr(pal::gold, 2, 0.85)));
    }
    return s.text();
}

// ---- time gauge ----

std::string gaugeBack() {
    using namespace lay;
    TSvg s(kGaugeBackW, kGaugeBackH);
    const double w = kGaugeBackW, h = kGaugeBackH, r = w / 2 - 1.5;
    s.add(frontart::roundRect(1.5, 1.5, w - 3, h - 3, r, litFill(s, pal::violet, 6, 10, 60, 0.35),
                              "stroke=\"" + css(pal::indigo) + "\" stroke-width=\"3\""));
    s.add(frontart::roundRect(5, 5, w - 10, h - 10, r - 4,
                              s.linear(0, 0, w, 0, {{0, hex("#120d2a")}, {0.5, kTrough}, {1, hex("#120d2a")}}),
                              strokeAttr(pal::gold, 1.4, 0.8)));
    return s.text();
}

std::string gaugeLine() {
    using namespace lay;
    TSvg s(kGaugeLineW, kGaugeLineH);
    const double w = kGaugeLineW, h = kGaugeLineH, r = w / 2;
    // Plenty of time at the top, little at the bottom: the colour drains toward coral.
    const std::string hue = s.linear(0, 0, 0, h, {{0, hex("#5fd3f0")}, {0.35, pal::mint}, {0.62, pal::gold},
                                                  {0.82, hex("#ff9a5b")}, {1, pal::coral}});
    const std::string d = "M0 0 H" + num(w) + " V" + num(h - r) + " A" + num(r) + " " + num(r) + " 0 0 1 0 " +
                          num(h - r) + " Z";
    s.add(path(d, hue));
    s.add(path(d, s.linear(0, 0, w, 0, {{0, pal::white, 0.35}, {0.35, pal::white, 0.05}, {0.7, hex("#140f2a"), 0},
                                        {1, hex("#140f2a"), 0.35}})));
    bubbles(s, 733, 40, 5, 8, w - 5, h - 10, 1, 2.6);
    return s.text();
}

std::string gaugeCap() {
    using namespace lay;
    TSvg s(kGaugeCapW, kGaugeCapH);
    const double w = kGaugeCapW, h = kGaugeCapH;
    s.add(ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, s.radial(w * 0.4, h * 0.3, w * 0.6, {{0, pal::white, 0.95},
                                                                                          {1, hex("#d8fff0"), 0.6}}),
                  strokeAttr(pal::white, 1, 0.8)));
    s.add(ellipse(w * 0.38, h * 0.38, w * 0.2, h * 0.16, "#ffffff"));
    return s.text();
}

std::string gaugeGlass() {
    using namespace lay;
    TSvg s(kGaugeGlassW, kGaugeGlassH);
    const double w = kGaugeGlassW, h = kGaugeGlassH;
    s.add(frontart::roundRect(3, 6, 4, h - 30, 2, s.linear(0, 0, 0, h, {{0, pal::white, 0.85}, {0.6, pal::white, 0.45},
                                                                        {1, pal::white, 0.1}})));
    s.add(frontart::roundRect(9, 10, 2, h * 0.3, 1, "#ffffff", "opacity=\"0.35\""));
    // Graduations every tenth of the time.
    for (int i = 1; i < 10; ++i) {
        const double y = 4 + (h - 8) * i / 10.0;
        s.add(path("M" + num(w - 8) + " " + num(y) + " H" + num(w - 2), "none", strokeAttr(pal::cream, 1.6, 0.7)));
    }
    return s.text();
}

std::string gaugeFoot() {
    using namespace lay;
    TSvg s(kGaugeFootW, kGaugeFootH);
    const double cx = kGaugeFootW / 2.0, cy = 48, r = 25;
    // The collar that holds the tube.
    s.add(frontart::roundRect(cx - 18, 0, 36, 16, 5, litFill(s, pal::gold, cx - 10, 2, 30, 0.5), outlined(pal::gold, 2)));
    // A clock face.
    s.add(circle(cx + 1, cy + 4, r, "#140f2a", "opacity=\"0.4\" filter=\"" + s.blur(2) + "\""));
    s.add(circle(cx, cy, r, litFill(s, pal::gold, cx - 9, cy - 10, 40, 0.5), outlined(pal::gold, 2.4)));
    s.add(circle(cx, cy, r - 5, s.radial(cx - 5, cy - 6, 30, {{0, pal::white}, {1, pal::cream}}),
                 "stroke=\"" + css(darken(pal::gold, 0.3)) + "\" stroke-width=\"1.2\""));
    for (int i = 0; i < 12; ++i) {
        const TPt a = polar({cx, cy}, r - 8, i * 30), b = polar({cx, cy}, r - (i % 3 ? 10 : 12), i * 30);
        s.add(path("M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y), "none",
                   strokeAttr(pal::violet, i % 3 ? 1.2 : 2)));
    }
    s.add(path("M" + num(cx) + " " + num(cy) + " V" + num(cy - 12) + " M" + num(cx) + " " + num(cy) + " L" +
                   num(cx + 8) + " " + num(cy + 4),
               "none", strokeAttr(pal::indigo, 2.6)));
    s.add(circle(cx, cy, 2.5, css(pal::coral)));
    gloss(s, cx - 9, cy - 12, 6, 3, -30, 0.7);
    return s.text();
}

std::string singleStar() {
    TSvg s(40, 40);
    shiningStar(s, 20, 20, 14);
    return s.text();
}

}  // namespace

std::vector<TArtFile> hudArt() {
    using namespace lay;
    const std::string dir = "gfx/gui/mainGame/";
    std::vector<TArtFile> out = {
        {dir + "panelup.svg", panelUp()},
        {dir + "panelDown.svg", panelDown()},
        {dir + "pasek0.svg", barTrough()},
        {dir + "pasek1.svg", barFill()},
        {dir + "pasek2.svg", barFrame()},
        {dir + "stars0.svg", starsPicture(kStars01X, 120, 1)},
        {dir + "stars1.svg", starsPicture(kStars01X, 120, 2)},
        {dir + "stars2.svg", starsPicture(kStars2X, 280, 3)},
        {dir + "star.svg", singleStar()},
        {dir + "tick.svg", tick()},
        {dir + "podklad-bonus.svg", chipPlate()},
        {dir + "podprzycisk.svg", underlayRight()},
        {dir + "podprzycisk2.svg", underlayLeft()},
        {dir + "time-podklad.svg", gaugeBack()},
        {dir + "timeLine.svg", gaugeLine()},
        {dir + "timeBar.svg", gaugeCap()},
        {dir + "glass.svg", gaugeGlass()},
        {dir + "timeOver.svg", gaugeFoot()},
    };
    for (const TArtFile& f : hudLabels("en")) out.push_back(f);
    for (int d = 0; d <= 9; ++d) out.push_back({dir + "n" + std::to_string(d) + ".svg", digit(d)});
    return out;
}

std::vector<TArtFile> hudLabels(const std::string& lang) {
    // Each label is as wide as its word; the number is drawn just after it.
    struct TWords {
        const char* lang;
        const char* score;
        int scoreW;
        const char* level;
        int levelW;
    };
    static const TWords words[] = {{"en", "Score", 56, "Level", 52}, {"pl", "Wynik", 60, "Poziom", 66}};
    const std::string dir = "gfx/gui/mainGame/" + lang + "/";
    for (const TWords& w : words)
        if (lang == w.lang) return {{dir + "score.svg", label(w.score, w.scoreW)}, {dir + "level.svg", label(w.level, w.levelW)}};
    return {};
}

}  // namespace gameart
