/*
 * Implements the shared piece look on top of TSvg: litFill only registers a gradient and returns
 * its reference, while the other helpers append finished elements to the body, so callers build a
 * fill first and then draw with it.
 */
#include "look.h"

namespace boardart {

// Three stops: the lightened base at the spot, the plain base at 45% of r, and the base darkened
// by 0.22 from r outward.
std::string litFill(TSvg& s, const TColor& base, double lx, double ly, double r, double lightAmount) {
    return s.radial(lx, ly, r,
                    {{0.0, lighten(base, lightAmount)}, {0.45, base}, {1.0, darken(base, 0.22)}});
}

void litPath(TSvg& s, const std::string& d, const TColor& base, const std::string& fill, double outline,
             const std::string& extra) {
    s.add("<path d=\"" + d + "\" fill=\"" + fill + "\" stroke=\"" + css(outlineOf(base)) + "\" stroke-width=\"" +
          num(outline) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" + (extra.empty() ? "" : " " + extra) +
          "/>");
}

// Each outline copy is a solid shape stroked at twice the width, so `outline` px shows outside;
// the second pass of fills then hides every inner edge.
void unionShapes(TSvg& s, const std::vector<std::string>& shapes, const TColor& outlineColor, const std::string& fill,
                 double outline) {
    std::string oc = css(outlineColor);
    for (const std::string& e : shapes)
        s.add(e + " fill=\"" + oc + "\" stroke=\"" + oc + "\" stroke-width=\"" + num(outline * 2) +
              "\" stroke-linejoin=\"round\"/>");
    for (const std::string& e : shapes) s.add(e + " fill=\"" + fill + "\"/>");
}

// Each call defines its own gradient, so the opacity can differ per spot.
void gloss(TSvg& s, double cx, double cy, double rx, double ry, double rotDeg, double opacity) {
    // Bounding-box units make the fade follow the ellipse, so the spot has no hard rim.
    std::string id = s.newId("gl");
    s.def("<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"" + num(opacity) +
          "\"/><stop offset=\"0.55\" stop-color=\"#ffffff\" stop-opacity=\"" + num(opacity * 0.8) +
          "\"/><stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></radialGradient>");
    s.add("<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
          "\" transform=\"rotate(" + num(rotDeg) + " " + num(cx) + " " + num(cy) + ")\" fill=\"url(#" + id + ")\"/>");
}

}  // namespace boardart
