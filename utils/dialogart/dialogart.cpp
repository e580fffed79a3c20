// dialogart OUTDIR
// Writes the SVG sources of the dialog screens and the profile manager: the
// panels of the yes/no question, the resume question, the name entry, the
// mode choice and the hero choice, the players' window with its title plate
// and scroll arrows, and the small buttons they need. Same look as the UI
// kit: cream faces in gold or violet frames, lit from the top-left, darker
// outlines, a soft shadow; dark wells wherever the game writes gold text.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "look.h"
#include "svg.h"

namespace fs = std::filesystem;
using namespace boardart;

namespace {

fs::path outDir;
bool allWritten = true;

void save(const std::string& rel, const TSvg& s) {
    const fs::path p = outDir / rel;
    const std::string text = s.text();
    {
        std::ifstream in(p, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) return;
        }
    }
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) allWritten = false;
}

std::string rrect(double x, double y, double w, double h, double r) {
    return "M" + num(x + r) + " " + num(y) + " H" + num(x + w - r) + " Q" + num(x + w) + " " + num(y) + " " +
           num(x + w) + " " + num(y + r) + " V" + num(y + h - r) + " Q" + num(x + w) + " " + num(y + h) + " " +
           num(x + w - r) + " " + num(y + h) + " H" + num(x + r) + " Q" + num(x) + " " + num(y + h) + " " + num(x) +
           " " + num(y + h - r) + " V" + num(y + r) + " Q" + num(x) + " " + num(y) + " " + num(x + r) + " " + num(y) +
           " Z";
}

void softShadow(TSvg& s, double x, double y, double w, double h, double r) {
    s.add("<path d=\"" + rrect(x + 4, y + 9, w - 8, h - 4, r) + "\" fill=\"#140f2a\" opacity=\"0.4\" filter=\"" +
          s.blur(5) + "\"/>");
}

void sparkleStar(TSvg& s, TPt c, double r, double opacity = 1) {
    s.add("<path d=\"" + roundedPolygon(starPoints(c, 4, r, r * 0.28, -90), r * 0.08) + "\" fill=\"" +
          css(lighten(pal::gold, 0.45)) + "\" opacity=\"" + num(opacity) + "\"/>");
}

// A panel: a frame band in `frame`, lit from the top-left, around a face.
// `face` empty: the cream face of the kit.
void panel(TSvg& s, double x, double y, double w, double h, const TColor& frame, double r = 28,
           const std::string& face = "") {
    softShadow(s, x, y, w, h, r);
    litPath(s, rrect(x, y, w, h, r), frame, litFill(s, frame, x + w * 0.25, y + h * 0.1, std::max(w, h) * 0.9, 0.4),
            3);
    const double in = 12;
    const std::string faceFill = face.empty() ? s.linear(0, y, 0, y + h, {{0, lighten(pal::cream, 0.5)}, {1, pal::cream}})
                                              : face;
    s.add("<path d=\"" + rrect(x + in, y + in, w - 2 * in, h - 2 * in, r - in + 4) + "\" fill=\"" + faceFill +
          "\" stroke=\"" + css(darken(frame, 0.25)) + "\" stroke-width=\"2\"/>");
    // the rim's highlight at the top-left
    s.add("<path d=\"M" + num(x + 8) + " " + num(y + r + 14) + " Q" + num(x + 8) + " " + num(y + 8) + " " +
          num(x + r + 18) + " " + num(y + 7) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" "
          "stroke-linecap=\"round\" opacity=\"0.75\"/>");
    for (TPt c : {TPt{x + 6, y + 6}, TPt{x + w - 6, y + 6}, TPt{x + 6, y + h - 6}, TPt{x + w - 6, y + h - 6}})
        s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"7\" fill=\"" +
              litFill(s, pal::gold, c.x - 2, c.y - 3, 10, 0.5) + "\" stroke=\"" + css(outlineOf(pal::gold)) +
              "\" stroke-width=\"2\"/>");
}

// A dark, softly lit well where the game writes gold text.
void well(TSvg& s, double x, double y, double w, double h, double r) {
    s.add("<path d=\"" + rrect(x, y, w, h, r) + "\" fill=\"" +
          s.linear(0, y, 0, y + h, {{0, mix(pal::indigo, pal::violet, 0.15)}, {1, mix(pal::indigo, pal::violet, 0.45)}}) +
          "\" stroke=\"" + css(darken(pal::gold, 0.3)) + "\" stroke-width=\"2.5\"/>");
    // an inner shadow along the top edge: the well sits below the face
    s.add("<path d=\"" + rrect(x + 3, y + 3, w - 6, 12, 6) + "\" fill=\"#0d0a1e\" opacity=\"0.35\"/>");
}

// A sky of small stars inside a rectangle, fixed by the seed.
void stars(TSvg& s, double x, double y, double w, double h, int n, uint32_t seed) {
    TRandom rnd(seed);
    for (int i = 0; i < n; ++i) {
        const TPt c{rnd.uniform(x, x + w), rnd.uniform(y, y + h)};
        if (i % 5 == 0) sparkleStar(s, c, rnd.uniform(4, 7), 0.8);
        else
            s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(rnd.uniform(0.8, 1.8)) +
                  "\" fill=\"#fff4dc\" opacity=\"" + num(rnd.uniform(0.35, 0.85)) + "\"/>");
    }
}

// ---- the players' window ----------------------------------------------------------------

// Drawn with its top-left at (290, 140): the list rows lie at x 357..672,
// y 191..543 (that is 67..382, 51..403 here); the buttons below them.
void profileManagerArt() {
    TSvg s(452, 534);
    panel(s, 4, 2, 444, 522, pal::violet, 30);
    well(s, 58, 44, 336, 370, 18);
    stars(s, 64, 50, 324, 358, 26, 7);
    // a faint line under every row of the list
    for (int r = 1; r < 11; ++r)
        s.add("<path d=\"M78 " + num(51 + 32 * r) + " H374\" stroke=\"#fff4dc\" stroke-width=\"1\" opacity=\"0.08\"/>");
    // the rail of the scroll arrows
    s.add("<path d=\"" + rrect(404, 60, 28, 336, 14) + "\" fill=\"" + css(darken(pal::cream, 0.08)) + "\" stroke=\"" +
          css(darken(pal::gold, 0.2)) + "\" stroke-width=\"2\"/>");
    save("gfx/gui/profileManager/panel.svg", s);

    // The title plate, drawn with its top-left at (310, 85); the title is
    // written in gold centred at y 98..140.
    TSvg t(404, 76);
    const TColor band = pal::indigo;
    for (double side : {-1.0, 1.0}) {
        const double cx = 202 + side * 178;
        const std::string d = "M" + num(cx - side * 30) + " 20 L" + num(cx + side * 22) + " 20 L" + num(cx + side * 10) +
                              " 40 L" + num(cx + side * 22) + " 60 L" + num(cx - side * 30) + " 60 Z";
        litPath(t, d, pal::violet, litFill(t, darken(pal::violet, 0.15), cx, 24, 40, 0.3), 2.5);
    }
    softShadow(t, 30, 6, 344, 60, 14);
    litPath(t, rrect(30, 6, 344, 60, 14), band, t.linear(0, 6, 0, 66, {{0, mix(band, pal::violet, 0.55)}, {1, band}}), 3);
    t.add("<path d=\"" + rrect(37, 12, 330, 48, 10) + "\" fill=\"none\" stroke=\"" + css(pal::gold) +
          "\" stroke-width=\"2.5\"/>");
    sparkleStar(t, {58, 36}, 8);
    sparkleStar(t, {346, 36}, 8);
    t.add("<path d=\"M44 16 Q120 10 200 12\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2.5\" opacity=\"0.35\" "
          "stroke-linecap=\"round\"/>");
    save("gfx/gui/profileManager/title.svg", t);

    for (bool up : {true, false}) {
        TSvg a(40, 40);
        a.add("<circle cx=\"20\" cy=\"22\" r=\"15\" fill=\"#140f2a\" opacity=\"0.3\" filter=\"" + a.blur(1.6) + "\"/>");
        a.add("<circle cx=\"20\" cy=\"19\" r=\"16\" fill=\"" + litFill(a, pal::gold, 14, 12, 22, 0.45) +
              "\" stroke=\"" + css(outlineOf(pal::gold)) + "\" stroke-width=\"2.2\"/>");
        const std::string d = up ? "M11 23 L20 13 L29 23 Z" : "M11 16 L20 26 L29 16 Z";
        a.add("<path d=\"" + d + "\" fill=\"" + css(pal::indigo) + "\" stroke=\"" + css(pal::indigo) +
              "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>");
        a.add("<ellipse cx=\"14\" cy=\"11\" rx=\"4\" ry=\"2.2\" fill=\"#ffffff\" opacity=\"0.85\" transform=\"rotate(-30 14 11)\"/>");
        save(std::string("gfx/gui/profileManager/") + (up ? "up" : "down") + ".svg", a);
    }
}

// ---- the yes/no question -------------------------------------------------------------------

void popupArt() {
    // Mid-handled at (512, 384): the question is written above the middle,
    // the buttons sit near the bottom.
    TSvg s(540, 320);
    panel(s, 10, 6, 520, 300, pal::gold, 30);
    s.add("<path d=\"M190 36 H350\" stroke=\"" + css(darken(pal::gold, 0.15)) +
          "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-dasharray=\"2 7\"/>");
    sparkleStar(s, {270, 36}, 9);
    save("gfx/gui/popup/panel.svg", s);

    TSvg p(540, 380);
    panel(p, 10, 6, 520, 360, pal::violet, 30);
    p.add("<path d=\"" + rrect(22, 18, 496, 56, 18) + "\" fill=\"" + css(mix(pal::indigo, pal::violet, 0.3)) + "\"/>");
    stars(p, 30, 22, 480, 46, 18, 3);
    save("gfx/gui/popup/panel2.svg", p);
}

// ---- resume or new quest -------------------------------------------------------------------

void resumeArt() {
    TSvg s(560, 400);
    panel(s, 10, 6, 540, 380, pal::gold, 30);
    // a small twilight scene across the top: the quest waiting
    s.add("<path d=\"" + rrect(24, 20, 512, 96, 18) + "\" fill=\"" +
          s.linear(0, 20, 0, 116, {{0, pal::indigo}, {1, mix(pal::violet, pal::coral, 0.25)}}) + "\"/>");
    stars(s, 34, 24, 492, 50, 30, 11);
    // rooftops and the clock tower of the old town
    s.add("<path d=\"M24 116 V96 L60 96 L60 84 L84 70 L108 84 L108 96 L150 96 L150 78 L176 78 L176 96 L230 96 L230 60 "
          "L244 44 L258 60 L258 96 L312 96 L312 82 L338 66 L364 82 L364 96 L420 96 L420 74 L448 74 L448 96 L536 96 "
          "V116 Z\" fill=\"" + css(mix(pal::indigo, pal::violet, 0.35)) + "\"/>");
    s.add("<circle cx=\"244\" cy=\"70\" r=\"7\" fill=\"" + css(pal::gold) + "\"/>");
    for (double x : {74.0, 162.0, 326.0, 434.0})
        s.add("<rect x=\"" + num(x) + "\" y=\"100\" width=\"7\" height=\"9\" fill=\"" + css(pal::gold) +
              "\" opacity=\"0.85\"/>");
    s.add("<circle cx=\"470\" cy=\"48\" r=\"16\" fill=\"" + css(pal::cream) + "\"/>");
    s.add("<circle cx=\"478\" cy=\"42\" r=\"14\" fill=\"" + css(pal::indigo) + "\"/>");
    s.add("<path d=\"" + rrect(24, 20, 512, 96, 18) + "\" fill=\"none\" stroke=\"" + css(darken(pal::gold, 0.3)) +
          "\" stroke-width=\"2.5\"/>");
    save("gfx/gui/resume/panel.svg", s);
}

// ---- the name entry ------------------------------------------------------------------------------

void enterTextArt() {
    // Mid-handled at (512, 330); the typed name is written in gold at y 300..345.
    TSvg s(540, 280);
    panel(s, 10, 6, 520, 260, pal::violet, 30);
    well(s, 80, 108, 380, 66, 24);
    stars(s, 92, 116, 356, 50, 10, 5);
    save("gfx/gui/enterText/panel.svg", s);

    TSvg k(44, 44);
    k.add("<circle cx=\"22\" cy=\"24\" r=\"16\" fill=\"#140f2a\" opacity=\"0.3\" filter=\"" + k.blur(1.6) + "\"/>");
    k.add("<circle cx=\"22\" cy=\"21\" r=\"17\" fill=\"" + litFill(k, pal::mint, 16, 14, 24, 0.45) + "\" stroke=\"" +
          css(outlineOf(pal::mint)) + "\" stroke-width=\"2.2\"/>");
    k.add("<path d=\"M13 22 L19 28 L31 15\" fill=\"none\" stroke=\"" + css(pal::cream) +
          "\" stroke-width=\"4.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    save("gfx/gui/enterText/ok.svg", k);
}

// ---- the mode choice -----------------------------------------------------------------------------

void modeCard(const std::string& rel, bool timed) {
    TSvg s(200, 200);
    const TColor base = timed ? pal::sky : pal::mint;
    softShadow(s, 8, 6, 184, 184, 26);
    litPath(s, rrect(8, 6, 184, 184, 26), base, litFill(s, base, 50, 30, 200, 0.45), 3);
    s.add("<path d=\"" + rrect(16, 14, 168, 168, 20) + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\" "
          "opacity=\"0.5\"/>");
    const TPt c{100, 84};
    if (timed) {
        // an alarm clock
        for (double side : {-1.0, 1.0})
            s.add("<circle cx=\"" + num(c.x + side * 34) + "\" cy=\"" + num(c.y - 42) + "\" r=\"14\" fill=\"" +
                  litFill(s, pal::gold, c.x + side * 34 - 4, c.y - 46, 18, 0.5) + "\" stroke=\"" +
                  css(outlineOf(pal::gold)) + "\" stroke-width=\"2.4\"/>");
        for (double side : {-1.0, 1.0})
            s.add("<path d=\"M" + num(c.x + side * 30) + " " + num(c.y + 40) + " L" + num(c.x + side * 40) + " " +
                  num(c.y + 56) + "\" stroke=\"" + css(outlineOf(pal::coral)) + "\" stroke-width=\"7\" stroke-linecap=\"round\"/>");
        s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"50\" fill=\"" +
              litFill(s, pal::coral, c.x - 18, c.y - 22, 70, 0.45) + "\" stroke=\"" + css(outlineOf(pal::coral)) +
              "\" stroke-width=\"3\"/>");
        s.add("<circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"38\" fill=\"" + css(pal::cream) +
              "\" stroke=\"" + css(darken(pal::coral, 0.2)) + "\" stroke-width=\"2\"/>");
        for (int i = 0; i < 12; ++i) {
            const TPt a = polar(c, 32, i * 30), b = polar(c, i % 3 ? 29 : 26, i * 30);
            s.add("<path d=\"M" + num(a.x) + " " + num(a.y) + " L" + num(b.x) + " " + num(b.y) + "\" stroke=\"" +
                  css(pal::indigo) + "\" stroke-width=\"" + (i % 3 ? "1.6" : "3") + "\" stroke-linecap=\"round\"/>");
        }
        s.add("<path d=\"M100 84 L100 58 M100 84 L118 94\" stroke=\"" + css(pal::indigo) +
              "\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
        s.add("<circle cx=\"100\" cy=\"84\" r=\"4\" fill=\"" + css(pal::coral) + "\"/>");
        s.add("<ellipse cx=\"80\" cy=\"52\" rx=\"10\" ry=\"5\" fill=\"#ffffff\" opacity=\"0.8\" transform=\"rotate(-35 80 52)\"/>");
    } else {
        // a steaming cup under the moon: no hurry
        s.add("<circle cx=\"146\" cy=\"44\" r=\"16\" fill=\"" + css(pal::cream) + "\"/>");
        s.add("<circle cx=\"154\" cy=\"38\" r=\"14\" fill=\"" + css(mix(base, pal::white, 0.1)) + "\"/>");
        sparkleStar(s, {44, 40}, 8);
        sparkleStar(s, {64, 24}, 5);
        for (double x : {82.0, 100.0, 118.0})
            s.add("<path d=\"M" + num(x) + " 66 q-8 -10 0 -20 q8 -10 0 -20\" fill=\"none\" stroke=\"#ffffff\" "
                  "stroke-width=\"4\" stroke-linecap=\"round\" opacity=\"0.75\"/>");
        litPath(s, "M140 88 q26 0 26 18 q0 18 -28 20", pal::cream, "none", 8);
        s.add("<path d=\"M140 88 q26 0 26 18 q0 18 -28 20\" fill=\"none\" stroke=\"" + css(pal::cream) +
              "\" stroke-width=\"5\"/>");
        litPath(s, "M56 78 H144 L138 122 Q134 140 116 140 H84 Q66 140 62 122 Z", pal::coral,
                litFill(s, pal::coral, 76, 88, 80, 0.45), 3);
        s.add("<ellipse cx=\"100\" cy=\"79\" rx=\"44\" ry=\"7\" fill=\"" + css(darken(pal::gold, 0.45)) + "\"/>");
        s.add("<path d=\"M76 102 q6 -8 12 0 q6 8 12 0 q6 -8 12 0\" fill=\"none\" stroke=\"" + css(pal::cream) +
              "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
        s.add("<ellipse cx=\"100\" cy=\"148\" rx=\"56\" ry=\"6\" fill=\"" + css(darken(base, 0.3)) + "\" opacity=\"0.5\"/>");
    }
    save(rel, s);
}

void modeSelectionArt() {
    // Mid-handled at (512, 384); it spins and grows into place.
    TSvg s(660, 420);
    panel(s, 10, 6, 640, 400, pal::violet, 34,
          s.linear(0, 6, 0, 406, {{0, mix(pal::indigo, pal::violet, 0.2)}, {1, mix(pal::indigo, pal::violet, 0.6)}}));
    stars(s, 30, 24, 600, 360, 40, 17);
    // the title's ribbon
    s.add("<path d=\"" + rrect(170, 26, 320, 50, 25) + "\" fill=\"" + css(pal::cream) + "\" stroke=\"" +
          css(darken(pal::gold, 0.25)) + "\" stroke-width=\"2.5\"/>");
    save("gfx/gui/modeSelection/panel.svg", s);
    modeCard("gfx/gui/modeSelection/timed.svg", true);
    modeCard("gfx/gui/modeSelection/relaxed.svg", false);
}

// ---- the hero choice -------------------------------------------------------------------------------

void heroPickArt() {
    // Mid-handled at (512, 384). The title is written at y 150, the heroes
    // stand on their podiums at about (360, 400) and (670, 400), their names
    // at y 570.
    TSvg s(800, 580);
    panel(s, 10, 6, 780, 560, pal::violet, 36,
          s.linear(0, 6, 0, 566, {{0, pal::indigo}, {0.7, mix(pal::indigo, pal::violet, 0.55)}, {1, pal::violet}}));
    stars(s, 40, 30, 720, 300, 60, 23);
    // two spotlights from above
    for (double cx : {248.0, 558.0}) {
        s.add("<path d=\"M" + num(cx - 40) + " 24 L" + num(cx + 40) + " 24 L" + num(cx + 120) + " 462 L" +
              num(cx - 120) + " 462 Z\" fill=\"" + s.linear(0, 24, 0, 462, {{0, pal::gold, 0.28}, {1, pal::gold, 0.04}}) +
              "\"/>");
        // the podium the hero stands on, and the plate of the name below it
        s.add("<ellipse cx=\"" + num(cx) + "\" cy=\"462\" rx=\"104\" ry=\"22\" fill=\"" +
              litFill(s, pal::gold, cx - 40, 452, 130, 0.45) + "\" stroke=\"" + css(outlineOf(pal::gold)) +
              "\" stroke-width=\"3\"/>");
        s.add("<ellipse cx=\"" + num(cx) + "\" cy=\"457\" rx=\"84\" ry=\"13\" fill=\"" + css(lighten(pal::gold, 0.35)) +
              "\"/>");
        s.add("<path d=\"" + rrect(cx - 96, 472, 212, 52, 24) + "\" fill=\"" + css(mix(pal::indigo, pal::violet, 0.3)) +
              "\" stroke=\"" + css(pal::gold) + "\" stroke-width=\"2.5\"/>");
    }
    // the title's band
    s.add("<path d=\"" + rrect(210, 46, 380, 60, 30) + "\" fill=\"" + css(mix(pal::indigo, pal::violet, 0.3)) +
          "\" stroke=\"" + css(pal::gold) + "\" stroke-width=\"2.5\"/>");
    sparkleStar(s, {236, 76}, 8);
    sparkleStar(s, {564, 76}, 8);
    save("gfx/gui/heroPick/back.svg", s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dialogart OUTDIR\n");
        return 2;
    }
    outDir = argv[1];
    profileManagerArt();
    popupArt();
    resumeArt();
    enterTextArt();
    modeSelectionArt();
    heroPickArt();
    if (!allWritten) std::fprintf(stderr, "dialogart: cannot write under %s\n", outDir.c_str());
    return allWritten ? 0 : 1;
}
