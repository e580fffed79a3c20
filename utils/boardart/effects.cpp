// Light effects of the board: the puzzle-piece glows, the chain-line segment and
// the pointer-over ring.
#include <cmath>

#include "families.h"
#include "look.h"

namespace boardart {

namespace {

// Soft white rays around a glowing core. The game tints and spins these and adds
// them to the screen, so they are white on transparent and fade to nothing at the rim.
std::string glow(int rays, double rayWidth, double coreOpacity, bool alternate) {
    const double c = 48;
    TSvg s(96, 96);
    std::string blur = s.blur(2.2);
    // Dim in the very middle so the piece under the glow stays readable; brightest
    // just outside the piece, then fading out.
    std::string fade = s.radial(c, c, 45, {{0, pal::white, 0.3}, {0.35, pal::white, 0.75}, {0.6, pal::white, 0.45},
                                           {1, pal::white, 0.0}});
    std::string rayPath;
    for (int i = 0; i < rays; ++i) {
        double a = 360.0 * i / rays;
        double len = alternate && i % 2 ? 30 : 43;
        TPt tip = polar({c, c}, len, a);
        TPt l = polar({c, c}, 3, a - 90), r = polar({c, c}, 3, a + 90);
        TPt lw = polar({c, c}, len * 0.45, a - rayWidth), rw = polar({c, c}, len * 0.45, a + rayWidth);
        rayPath += "M" + num(l.x) + " " + num(l.y) + " Q" + num(lw.x) + " " + num(lw.y) + " " + num(tip.x) + " " +
                   num(tip.y) + " Q" + num(rw.x) + " " + num(rw.y) + " " + num(r.x) + " " + num(r.y) + " Z ";
    }
    s.add("<path d=\"" + rayPath + "\" fill=\"" + fade + "\" filter=\"" + blur + "\"/>");
    s.add("<circle cx=\"48\" cy=\"48\" r=\"30\" fill=\"" +
          s.radial(c, c, 30, {{0, pal::white, coreOpacity}, {0.5, pal::white, coreOpacity * 0.45},
                              {1, pal::white, 0.0}}) +
          "\"/>");
    return s.text();
}

// The chain-line segment, pointing up. Its round ends sit 28 px either side of the
// middle: straight segments between cell centres 48 px apart overlap into one line,
// and diagonal ones (68 px apart) come close enough for the glow to bridge the joint.
std::string chainLine() {
    TSvg s(14, 68);
    std::string blur = s.blur(1.4);
    s.add("<rect x=\"2.5\" y=\"2.5\" width=\"9\" height=\"63\" rx=\"4.5\" fill=\"" + css(pal::gold) +
          "\" opacity=\"0.75\" filter=\"" + blur + "\"/>");
    std::string core = s.linear(3.8, 0, 10.2, 0,
                                {{0, hex("#f0b53c")}, {0.3, pal::cream}, {0.6, pal::white}, {1, hex("#f0b53c")}});
    s.add("<rect x=\"3.8\" y=\"2.8\" width=\"6.4\" height=\"62.4\" rx=\"3.2\" fill=\"" + core + "\" stroke=\"" +
          css(hex("#e09a2a")) + "\" stroke-width=\"0.8\"/>");
    s.add("<rect x=\"5.6\" y=\"6\" width=\"1.4\" height=\"56\" rx=\"0.7\" fill=\"#ffffff\" opacity=\"0.9\"/>");
    return s.text();
}

// The pointer-over ring: 25 frames in a 5 x 5 grid, one slow pulse.
std::string selectRing() {
    TSvg s(240, 240);
    std::string blur = s.blur(1.3);
    for (int i = 0; i < 25; ++i) {
        double ox = 48.0 * (i % 5), oy = 48.0 * (i / 5);
        double ph = 2 * M_PI * i / 25.0;
        double r = 18 + 1.6 * std::sin(ph);
        double op = 0.6 + 0.35 * std::sin(ph);
        std::string clip = s.newId("c");
        s.def("<clipPath id=\"" + clip + "\"><rect x=\"" + num(ox) + "\" y=\"" + num(oy) +
              "\" width=\"48\" height=\"48\"/></clipPath>");
        std::string cx = num(ox + 24), cy = num(oy + 24);
        s.add("<g clip-path=\"url(#" + clip + ")\" opacity=\"" + num(op) + "\">");
        s.add("<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + num(r) + "\" fill=\"none\" stroke=\"" +
              css(pal::gold) + "\" stroke-width=\"4\" filter=\"" + blur + "\"/>");
        s.add("<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + num(r) + "\" fill=\"none\" stroke=\"" +
              css(pal::cream) + "\" stroke-width=\"1.6\"/>");
        // Four small sparkles orbit the ring as it pulses.
        for (int k = 0; k < 4; ++k) {
            TPt p = polar({ox + 24, oy + 24}, r, -45 + 90 * k + 360.0 * i / 25 / 4);
            s.add("<path d=\"" + roundedPolygon(starPoints(p, 4, 2.6, 0.8, -90), 0.2) + "\" fill=\"#ffffff\"/>");
        }
        s.add("</g>");
    }
    return s.text();
}

}  // namespace

std::vector<TArtFile> effectArt() {
    return {
        {"gfx/poswiata-1.svg", glow(8, 6, 0.22, false)},
        {"gfx/poswiata-2.svg", glow(16, 3.5, 0.16, true)},
        {"gfx/gui/mainGame/linia.svg", chainLine()},
        {"gfx/select.svg", selectRing()},
    };
}

}  // namespace boardart
