// Helpers the park pictures share, and the generator's main.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "parkart.h"

namespace parkart {

// This closes a group opened with translated(), or the rotated group that lampPost opens for a
// broken lamp. Each opening needs exactly one of these after it.
const char* const kEnd = "</g>";

namespace green {
const TColor lawn = hex("#6fae84"), lawnDark = hex("#2e5a55"), leaf = hex("#4c8a68"), hedge = hex("#3f8a5f"),
             dull = hex("#8d8459"), dullDark = hex("#5c6142");
}

// The first point gets M and each later one gets L. closed appends Z. An empty list gives an empty
// path, or just " Z" when closed.
std::string moveLine(std::initializer_list<TPt> pts, bool closed) {
    std::string d;
    for (const TPt& p : pts) d += (d.empty() ? "M" : " L") + num(p.x) + " " + num(p.y);
    return closed ? d + " Z" : d;
}

std::string translated(double dx, double dy) {
    // This opens a group only. The caller adds kEnd once the shifted content is in place.
    return "<g transform=\"translate(" + num(dx) + " " + num(dy) + ")\">";
}

void shadow(TSvg& s, double cx, double cy, double rx, double ry, double opacity) {
    s.add(ellipse(cx, cy, rx, ry, "#1c1636", "opacity=\"" + num(opacity) + "\""));
}

void bush(TSvg& s, TRandom& rnd, double x, double ground, double w, double h, const TColor& c) {
    std::vector<std::string> shapes;
    // There is at least 3 lobes, then one per 22 units of width. For w = 110, n = 5, and the lobe
    // centres fall at x−44, x−22, x, x+22 and x+44.
    const int n = std::max(3, int(w / 22));
    for (int i = 0; i < n; ++i) {
        const double bx = x - w / 2 + w * (i + 0.5) / n, r = h * rnd.uniform(0.42, 0.6);
        // Each entry is an element opening without its closing, the form unionShapes is given
        // here. A lobe of radius r has its centre 0.9·r above the ground.
        shapes.push_back("<circle cx=\"" + num(bx) + "\" cy=\"" + num(ground - r * 0.9) + "\" r=\"" + num(r) + "\"");
    }
    shapes.push_back("<ellipse cx=\"" + num(x) + "\" cy=\"" + num(ground - h * 0.35) + "\" rx=\"" + num(w * 0.5) +
                     "\" ry=\"" + num(h * 0.38) + "\"");
    // The lobes and the base ellipse are merged into one outlined shape with a single lit fill.
    unionShapes(s, shapes, outlineOf(c), litFill(s, c, x - w * 0.3, ground - h, w, 0.3), 2.2);
}

void roundTree(TSvg& s, TRandom& rnd, double x, double ground, double h, double crown, const TColor& leaf,
               bool blossoms) {
    const TColor bark = hex("#5a4238");
    shadow(s, x, ground + 2, crown * 0.55, crown * 0.08 + 3);
    // The trunk half-width is 12% of the crown but never under 4. A crown of 20 still gets 4, and
    // a crown of 60 gets 7.2.
    const double tw = std::max(4.0, crown * 0.12);
    s.add(path(TPath()
                   .M(x - tw, ground)
                   .C(x - tw * 0.6, ground - h * 0.4, x - tw * 0.7, ground - h * 0.7, x - tw * 0.3, ground - h)
                   .H(x + tw * 0.4)
                   .C(x + tw * 0.7, ground - h * 0.7, x + tw * 0.6, ground - h * 0.4, x + tw * 1.1, ground)
                   .Z(),
               s.linear(x - tw, 0, x + tw, 0, {{0, lighten(bark, 0.15)}, {1, darken(bark, 0.3)}}), outlined(bark)));
    // The crown centre sits 0.3·crown above the top of the trunk. The eleven random lobes are
    // placed around a point 0.2·crown below that centre, plus one central disc of 0.55·crown.
    const double cy = ground - h - crown * 0.3;
    std::vector<std::string> shapes;
    for (int i = 0; i < 11; ++i) {
        TPt p = polar({x, cy + crown * 0.2}, crown * rnd.uniform(0.2, 0.75), rnd.uniform(-180, 0));
        shapes.push_back("<circle cx=\"" + num(p.x) + "\" cy=\"" + num(p.y) + "\" r=\"" +
                         num(crown * rnd.uniform(0.3, 0.45)) + "\"");
    }
    shapes.push_back("<circle cx=\"" + num(x) + "\" cy=\"" + num(cy) + "\" r=\"" + num(crown * 0.55) + "\"");
    unionShapes(s, shapes, outlineOf(leaf), litFill(s, leaf, x - crown * 0.5, cy - crown * 0.7, crown * 1.8, 0.3),
                2.5);
    // Without blossoms, the blossom draws are skipped, so rnd is left at a different point for any
    // later caller.
    if (!blossoms) return;
    // There is one blossom per 5 units of crown, alternating pink and cream. A crown of 60 gives
    // 12.
    for (int i = 0; i < int(crown / 5); ++i) {
        TPt p = polar({x, cy}, crown * rnd.uniform(0.2, 0.85), rnd.uniform(-180, 10));
        s.add(circle(p.x, p.y, std::max(1.5, crown * 0.04), css(i % 2 ? hex("#ffd0e0") : pal::cream),
                     "opacity=\"0.9\""));
    }
}

namespace {
void branch(TSvg& s, TRandom& rnd, TPt from, double angle, double len, double width, int depth, const TColor& bark) {
    TPt to = polar(from, len, angle);
    TPt mid = polar(from, len * 0.5, angle + rnd.uniform(-12, 12));
    s.add(path(TPath().M(from.x, from.y).Q(mid.x, mid.y, to.x, to.y), "none", strokeAttr(bark, width)));
    // The recursion stops at depth 0, where a half-chance seed ellipse is hung at the tip.
    if (depth == 0) {
        if (rnd.uniform(0, 1) < 0.5)
            s.add(ellipse(to.x, to.y + 2, 3.5, 2, css(hex("#a5824e")),
                          "transform=\"rotate(" + num(rnd.uniform(0, 180)) + " " + num(to.x) + " " + num(to.y + 2) + ")\""));
        return;
    }
    // Each level splits into two, turned opposite ways by 16–32 degrees. The length shrinks by
    // 0.62–0.78 and the width by 0.66. From bareTree's depth 4 and width 7 this gives 31 segments
    // and 16 tips, with the width going 7, 4.62, 3.05, 2.01 and 1.33.
    for (int i = 0; i < 2; ++i)
        branch(s, rnd, to, angle + (i ? 1 : -1) * rnd.uniform(16, 32), len * rnd.uniform(0.62, 0.78), width * 0.66,
               depth - 1, bark);
}
}  // namespace

void bareTree(TSvg& s, TRandom& rnd, double x, double ground, double h, double spread) {
    const TColor bark = hex("#5e4a44");
    shadow(s, x, ground + 2, spread * 0.5, 6);
    s.add(path(TPath().M(x - 9, ground).Q(x - 4, ground - h * 0.6, x - 2, ground - h).H(x + 4).Q(x + 5, ground - h * 0.6, x + 11, ground).Z(),
               s.linear(x - 9, 0, x + 11, 0, {{0, lighten(bark, 0.15)}, {1, darken(bark, 0.3)}}), outlined(bark)));
    // The branching starts 4 units below the top of the trunk, so the first stroke overlaps the
    // trunk.
    branch(s, rnd, {x + 1, ground - h + 4}, -90, spread * 0.5, 7, 4, bark);
}

void lampPost(TSvg& s, double x, double ground, double k, bool lit, bool broken) {
    const TColor iron = hex("#3b3161");
    // A broken lamp is drawn inside a group tilted −13 degrees about its base. The same flag
    // closes that group at the end.
    if (broken) s.add("<g transform=\"rotate(-13 " + num(x) + " " + num(ground) + ")\">");
    // The glow is added first so that it lies behind the post and the lantern.
    if (lit) glowSpot(s, x, ground - 92 * k, 60 * k, hex("#ffd879"), 0.55);
    shadow(s, x, ground + 1, 14 * k, 4 * k);
    s.add(rect(x - 3 * k, ground - 90 * k, 6 * k, 90 * k, css(iron), outlined(iron, 1.5)));
    s.add(rect(x - 8 * k, ground - 10 * k, 16 * k, 10 * k, css(iron), outlined(iron, 1.5) + " rx=\"2\""));
    const TColor glass = lit ? hex("#fff0b8") : hex("#5e5a7a");
    // A broken lamp shows only a three-point stroke of the frame in place of the glass and the
    // roof.
    if (broken) {
        // The lantern hangs empty: a cracked frame without its glass.
        s.add(path(moveLine({{x - 10 * k, ground - 92 * k}, {x - 7 * k, ground - 108 * k}, {x + 4 * k, ground - 104 * k}}), "",
                   strokeAttr(iron, 2.2)));
    } else {
        s.add(path(moveLine({{x - 10 * k, ground - 92 * k}, {x - 7 * k, ground - 112 * k}, {x + 7 * k, ground - 112 * k},
                             {x + 10 * k, ground - 92 * k}}, true),
                   css(glass), outlined(iron, 2)));
        s.add(path(moveLine({{x - 10 * k, ground - 112 * k}, {x, ground - 120 * k}, {x + 10 * k, ground - 112 * k}}, true),
                   css(iron), outlined(iron, 1.5)));
    }
    if (broken) s.add(kEnd);
}

void bench(TSvg& s, double x, double ground, double k, bool broken) {
    const TColor wood = broken ? hex("#7a6a58") : hex("#b0704a"), iron = hex("#3b3161");
    shadow(s, x + 40 * k, ground + 2, 48 * k, 5 * k);
    // The legs stand 8k and 72k from x. The broken and whole benches share them.
    for (double lx : {x + 8 * k, x + 72 * k})
        s.add(path(TPath().M(lx, ground).V(ground - 24 * k), "none", strokeAttr(iron, 4 * k)));
    // A broken bench returns after its three loose planks, so it has no backrest posts or
    // highlight.
    if (broken) {
        s.add(path(moveLine({{x, ground - 22 * k}, {x + 80 * k, ground - 14 * k}}), "none", strokeAttr(wood, 7 * k)));
        s.add(path(moveLine({{x + 4 * k, ground - 40 * k}, {x + 44 * k, ground - 36 * k}}), "none", strokeAttr(wood, 6 * k)));
        s.add(path(moveLine({{x + 60 * k, ground + 2}, {x + 96 * k, ground - 6 * k}}), "none", strokeAttr(wood, 6 * k)));
        return;
    }
    s.add(path(TPath().M(x, ground - 24 * k).H(x + 80 * k), "none", strokeAttr(wood, 7 * k)));
    s.add(path(TPath().M(x + 2 * k, ground - 36 * k).H(x + 78 * k).M(x + 2 * k, ground - 46 * k).H(x + 78 * k), "",
               strokeAttr(wood, 6 * k)));
    s.add(path(TPath().M(x + 8 * k, ground - 24 * k).V(ground - 48 * k).M(x + 72 * k, ground - 24 * k).V(ground - 48 * k),
               "none", strokeAttr(iron, 3.5 * k)));
    s.add(path(TPath().M(x + 4 * k, ground - 48 * k).H(x + 76 * k), "none", strokeAttr(lighten(wood, 0.35), 1.5 * k, 0.7)));
}

}  // namespace parkart

namespace {
int writeCatalogue(const std::string& out) {
    std::ofstream f(out, std::ios::binary);
    f << parkart::catalogueText();
    f.close();
    // The stream is checked after close(), so a failed open, write or flush all end here with exit
    // code 1.
    if (!f) {
        std::fprintf(stderr, "parkart: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
}  // namespace

// parkart OUTDIR FAMILY...   or   parkart catalogue FILE
int main(int argc, char** argv) {
    using namespace parkart;
    // Exactly three arguments with "catalogue" first write the catalogue file. Any other argument
    // list goes to the generator with the four named families.
    if (argc == 3 && std::strcmp(argv[1], "catalogue") == 0) return writeCatalogue(argv[2]);
    return runArtGenerator(argc, argv, "parkart",
                           {{"scene", sceneArt}, {"objects", objectArt}, {"ui", uiArt}, {"figures", figureArt}});
}
