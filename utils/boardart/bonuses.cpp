// Bonus chips: a gold medallion with a coloured field, a white emblem of the
// effect, and one to three pips on the rim for its strength.
#include <cmath>

#include "families.h"
#include "look.h"

namespace boardart {

namespace {

constexpr TPt kC = {24, 24};
constexpr double kRing = 21.5, kField = 16.5;

void medallion(TSvg& s, const TColor& field) {
    TColor gold = pal::gold;
    s.add("<circle cx=\"24\" cy=\"24\" r=\"" + num(kRing) + "\" fill=\"" + litFill(s, gold, 15, 12, 38, 0.6) +
          "\" stroke=\"" + css(outlineOf(gold)) + "\" stroke-width=\"2.2\"/>");
    // The field sits a little sunk into the ring: darker lip at the top-left.
    s.add("<circle cx=\"24\" cy=\"24\" r=\"" + num(kField + 0.6) + "\" fill=\"" + css(darken(gold, 0.45)) + "\"/>");
    s.add("<circle cx=\"24.4\" cy=\"24.4\" r=\"" + num(kField) + "\" fill=\"" +
          s.radial(18, 16, 26, {{0, lighten(field, 0.35)}, {0.5, field}, {1, darken(field, 0.35)}}) + "\"/>");
}

void pips(TSvg& s, int strength) {
    const double spread = 24;
    for (int i = 0; i < strength; ++i) {
        double a = 90 + (i - (strength - 1) / 2.0) * spread;
        TPt p = polar(kC, (kRing + kField) / 2 + 0.3, a);
        s.add("<circle cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" r=\"3.5\" fill=\"" +
              s.radial(p.x - 1, p.y - 1.2, 4, {{0, pal::white}, {0.6, pal::white}, {1, hex("#ffe6a8")}}) +
              "\" stroke=\"" + css(darken(pal::gold, 0.6)) + "\" stroke-width=\"1.4\"/>");
    }
}

void fieldGloss(TSvg& s) { gloss(s, 17.5, 14.5, 6, 3, -35, 0.45); }

// Emblem drawing helpers work in coordinates centred on the medallion.
std::string at(double scale, TPt off = {0, 0}) {
    return "translate(" + num(24 + off.x) + " " + num(24 + off.y) + ") scale(" + num(scale) + ")";
}

const TColor kInk = hex("#fffaf0");

// A white stroke with a soft dark edge, so emblems stand out on any field.
void inkStroke(TSvg& s, const std::string& d, double width, const TColor& field, const std::string& transform) {
    s.add("<path d=\"" + d + "\" transform=\"" + transform + "\" fill=\"none\" stroke=\"" + css(darken(field, 0.6)) +
          "\" stroke-width=\"" + num(width + 2.2) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.55\"/>");
    s.add("<path d=\"" + d + "\" transform=\"" + transform + "\" fill=\"none\" stroke=\"" + css(kInk) +
          "\" stroke-width=\"" + num(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
}

void inkFill(TSvg& s, const std::string& d, const TColor& field, const std::string& transform,
             const TColor& ink = kInk) {
    s.add("<path d=\"" + d + "\" transform=\"" + transform + "\" fill=\"" + css(ink) + "\" stroke=\"" +
          css(darken(field, 0.6)) + "\" stroke-width=\"1.3\" stroke-linejoin=\"round\"/>");
}

// SUCK: an air vortex whose tapering arms spiral into a dark eye.
void vortex(TSvg& s, const TColor& field, int strength) {
    std::string tr = at(1.0);
    int arms = 3;
    for (int k = 0; k < arms; ++k) {
        double a0 = k * 360.0 / arms - 90;
        std::vector<TPt> left, right;
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            double t = double(i) / steps;
            double r = 13.5 - 11 * t;
            double a = a0 + 250 * t;
            double w = 3.4 * (1 - t) + 0.6;
            TPt p = polar({0, 0}, r, a);
            TPt n = polar({0, 0}, 1, a);
            left.push_back(p + n * (w / 2));
            right.push_back(p - n * (w / 2));
        }
        std::string d = "M" + num(left[0].x) + " " + num(left[0].y);
        for (size_t i = 1; i < left.size(); ++i) d += " L" + num(left[i].x) + " " + num(left[i].y);
        for (size_t i = right.size(); i-- > 0;) d += " L" + num(right[i].x) + " " + num(right[i].y);
        d += " Z";
        inkFill(s, d, field, tr);
    }
    // Flecks of air being pulled in, more for stronger kinds.
    for (int k = 0; k < strength + 1; ++k) {
        TPt p = polar({0, 0}, 11.5, 30 + k * 360.0 / (strength + 1));
        s.add("<circle cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" r=\"1.3\" transform=\"" + tr + "\" fill=\"" +
              css(kInk) + "\" opacity=\"0.85\"/>");
    }
    s.add("<circle cx=\"24\" cy=\"24\" r=\"2.6\" fill=\"" + css(darken(field, 0.55)) + "\"/>");
}

// BOMB: a round bomb with a lit fuse.
void bomb(TSvg& s, const TColor& field, int strength) {
    (void)field;
    TColor body = hex("#3a3160");
    double k = 0.92 + 0.04 * strength;
    std::string tr = at(k, {-1, 1.5});
    s.add("<g transform=\"" + tr + "\">");
    // Fuse cap and cord.
    s.add("<rect x=\"3\" y=\"-12\" width=\"6\" height=\"5\" rx=\"1.2\" transform=\"rotate(40 6 -9.5)\" fill=\"" +
          css(lighten(body, 0.25)) + "\" stroke=\"" + css(outlineOf(body)) + "\" stroke-width=\"1.3\"/>");
    s.add("<path d=\"M8 -11.5 C 10 -15, 12 -14, 12.5 -16.5\" fill=\"none\" stroke=\"" + css(hex("#7a4a2a")) +
          "\" stroke-width=\"1.8\" stroke-linecap=\"round\"/>");
    s.add("<circle cx=\"0\" cy=\"0\" r=\"10.5\" fill=\"" +
          s.radial(-4, -4.5, 14, {{0, lighten(body, 0.45)}, {0.45, body}, {1, darken(body, 0.4)}}) + "\" stroke=\"" +
          css(outlineOf(body)) + "\" stroke-width=\"1.6\"/>");
    s.add("<ellipse cx=\"-4\" cy=\"-4.5\" rx=\"3.2\" ry=\"1.9\" transform=\"rotate(-40 -4 -4.5)\" fill=\"#ffffff\" opacity=\"0.7\"/>");
    s.add("</g>");
    // The spark at the fuse's end.
    TPt sp = {24 + (12.5 - 1) * k, 24 + 1.5 + (-16.5) * k};
    s.add("<path d=\"" + roundedPolygon(starPoints(sp, 6, 5.2 + 0.4 * strength, 2, -90), 0.4) + "\" fill=\"" +
          css(pal::gold) + "\" stroke=\"" + css(hex("#c0561e")) + "\" stroke-width=\"0.9\"/>");
    s.add("<circle cx=\"" + num(sp.x) + "\" cy=\"" + num(sp.y) + "\" r=\"1.6\" fill=\"#ffffff\"/>");
}

// One flame tongue rising from the origin toward -y, `len` long and `width` wide,
// with a second small tip so it flickers like fire rather than a plain spike.
std::string flame(double len, double width) {
    double w = width / 2, L = len;
    auto p = [](double x, double y) { return num(x) + " " + num(y); };
    return "M" + p(1.2, -L) + " C " + p(w * 0.9, -0.74 * L) + ", " + p(w * 1.15, -0.45 * L) + ", " +
           p(w * 0.75, -0.2 * L) + " Q " + p(0, 0.08 * L) + " " + p(-w * 0.75, -0.2 * L) + " C " +
           p(-w * 1.1, -0.4 * L) + ", " + p(-w * 0.95, -0.6 * L) + ", " + p(-w * 0.6, -0.8 * L) + " C " +
           p(-w * 0.45, -0.64 * L) + ", " + p(-w * 0.15, -0.6 * L) + ", " + p(-0.2, -0.64 * L) + " C " +
           p(0, -0.78 * L) + ", " + p(0.4, -0.9 * L) + ", " + p(1.2, -L) + " Z";
}

// CROSSFIRE: four flames shooting out along the row and the column.
void fireCross(TSvg& s, const TColor& field, int strength) {
    double len = 14 + 0.4 * strength;
    const TColor layers[] = {hex("#ff7a2e"), hex("#ffc23a"), hex("#fff3b8")};
    const double scale[] = {1.0, 0.74, 0.46};
    const double width[] = {10.5, 7, 3.8};
    for (int layer = 0; layer < 3; ++layer) {
        for (int k = 0; k < 4; ++k) {
            std::string tr = at(1.0) + " rotate(" + num(90 * k) + ")";
            std::string stroke = layer == 0 ? " stroke=\"" + css(darken(field, 0.5)) +
                                                  "\" stroke-width=\"1.3\" stroke-linejoin=\"round\""
                                            : "";
            s.add("<path d=\"" + flame(len * scale[layer], width[layer]) + "\" transform=\"" + tr + "\" fill=\"" +
                  css(layers[layer]) + "\"" + stroke + "/>");
        }
    }
    s.add("<circle cx=\"24\" cy=\"24\" r=\"3.6\" fill=\"#ffffff\"/>");
}

// An arrow head whose base is centred on p, pointing along `deg`.
std::string arrowHead(TPt p, double deg, double size) {
    TPt tip = polar(p, size, deg);
    TPt l = polar(p, size * 0.62, deg + 90), r = polar(p, size * 0.62, deg - 90);
    return "M" + num(tip.x) + " " + num(tip.y) + " L" + num(l.x) + " " + num(l.y) + " L" + num(r.x) + " " +
           num(r.y) + " Z";
}

// ROTATE: swirling water, two curved arrows chasing each other around a drop.
void waterSwirl(TSvg& s, const TColor& field, int strength) {
    (void)strength;
    std::string tr = at(1.0);
    const double r = 10.5;
    for (int k = 0; k < 2; ++k) {
        double a0 = -160 + 180 * k, a1 = a0 + 115;
        TPt p0 = polar({0, 0}, r, a0), p1 = polar({0, 0}, r, a1);
        std::string d = "M" + num(p0.x) + " " + num(p0.y) + " A" + num(r) + " " + num(r) + " 0 0 1 " + num(p1.x) +
                        " " + num(p1.y);
        inkStroke(s, d, 3.4, field, tr);
        // The head follows the circle: tip ahead on the ring, base across it.
        TPt tip = polar({0, 0}, r, a1 + 30), b1 = polar({0, 0}, r - 4.8, a1), b2 = polar({0, 0}, r + 4.8, a1);
        inkFill(s, "M" + num(tip.x) + " " + num(tip.y) + " L" + num(b1.x) + " " + num(b1.y) + " L" + num(b2.x) + " " +
                       num(b2.y) + " Z",
                field, tr);
    }
    std::string drop = "M0 -6.5 C 1.5 -3.5, 4.6 -0.8, 4.6 1.6 A4.6 4.6 0 0 1 -4.6 1.6 C -4.6 -0.8, -1.5 -3.5, 0 -6.5 Z";
    inkFill(s, drop, field, at(1.0, {0, 0.5}), hex("#dff3ff"));
}

// HORIZONTAL / VERTICAL: a double arrow blasting along the line.
void lineBlast(TSvg& s, const TColor& field, bool vertical) {
    std::string tr = at(1.0) + (vertical ? " rotate(90)" : "");
    std::string d = "M-14 0 L-8 -6.5 L-8 -2.6 L8 -2.6 L8 -6.5 L14 0 L8 6.5 L8 2.6 L-8 2.6 L-8 6.5 Z";
    inkFill(s, d, field, tr);
    // Speed streaks beside the shaft.
    s.add("<path d=\"M-5 -9 H5 M-3 9 H3\" transform=\"" + tr + "\" stroke=\"" + css(kInk) +
          "\" stroke-width=\"1.6\" stroke-linecap=\"round\" opacity=\"0.75\"/>");
}

// SHUFFLE: two crossing arrows.
void shuffle(TSvg& s, const TColor& field) {
    std::string tr = at(1.0);
    TColor ink = pal::gold;
    auto stroke = [&](const std::string& d) {
        s.add("<path d=\"" + d + "\" transform=\"" + tr + "\" fill=\"none\" stroke=\"" + css(darken(field, 0.5)) +
              "\" stroke-width=\"5.6\" stroke-linecap=\"round\"/>");
        s.add("<path d=\"" + d + "\" transform=\"" + tr + "\" fill=\"none\" stroke=\"" + css(ink) +
              "\" stroke-width=\"3.2\" stroke-linecap=\"round\"/>");
    };
    stroke("M-12 -6.5 C -3 -6.5, 1 6.5, 8 6.5");
    inkFill(s, arrowHead({7, 6.5}, 0, 6.4), field, tr, ink);
    stroke("M-12 6.5 C -3 6.5, 1 -6.5, 8 -6.5");
    inkFill(s, arrowHead({7, -6.5}, 0, 6.4), field, tr, ink);
}

std::string bonusChip(const std::string& typ, int strength) {
    TSvg s(48, 48);
    TColor field;
    if (typ == "SUCK") field = hex("#8a5fd6");
    else if (typ == "BOMB") field = pal::coral;
    else if (typ == "CROSSFIRE") field = hex("#a3304a");
    else if (typ == "ROTATE") field = hex("#3e9ef0");
    else if (typ == "SHUFFLE") field = hex("#3d3178");
    else field = hex("#34b887");
    medallion(s, field);
    fieldGloss(s);
    if (typ == "SUCK") vortex(s, field, strength);
    else if (typ == "BOMB") bomb(s, field, strength);
    else if (typ == "CROSSFIRE") fireCross(s, field, strength);
    else if (typ == "ROTATE") waterSwirl(s, field, strength);
    else if (typ == "HORIZONTAL") lineBlast(s, field, false);
    else if (typ == "VERTICAL") lineBlast(s, field, true);
    else if (typ == "SHUFFLE") shuffle(s, field);
    if (strength > 0) pips(s, strength);
    // The ring's own gleam, drawn last so it sits on top of everything.
    gloss(s, 11.5, 13, 3.2, 1.8, -45, 0.9);
    return s.text();
}

}  // namespace

std::vector<TArtFile> bonusArt() {
    std::vector<TArtFile> out;
    const char* kinds[] = {"SUCK", "BOMB", "CROSSFIRE", "ROTATE"};
    int id = 101;
    for (const char* k : kinds)
        for (int strength = 1; strength <= 3; ++strength, ++id)
            out.push_back({"gfx/chips/bonus" + std::to_string(id) + ".svg", bonusChip(k, strength)});
    out.push_back({"gfx/chips/bonus-horizontal.svg", bonusChip("HORIZONTAL", 0)});
    out.push_back({"gfx/chips/bonus-vertical.svg", bonusChip("VERTICAL", 0)});
    out.push_back({"gfx/chips/bonus-shuffle.svg", bonusChip("SHUFFLE", 0)});
    return out;
}

}  // namespace boardart
