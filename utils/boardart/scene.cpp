/*
 * Builds the stage-background pieces. The shape functions only format element text for the caller
 * to add; sky, stars, glowSpot, windows and calmCentre append straight to a TSvg and register the
 * gradients they need in its defs. stars and windows draw from a TRandom, so the same seed and
 * call order give the same picture.
 */
#include "scene.h"

namespace boardart {

// Closes every shape: the fill, then the caller's raw attribute text if any, then "/>", so `extra`
// must be complete attributes.
static std::string tail(const std::string& fill, const std::string& extra) {
    return " fill=\"" + fill + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

std::string rect(double x, double y, double w, double h, const std::string& fill, const std::string& extra) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"" +
           tail(fill, extra);
}

std::string circle(double cx, double cy, double r, const std::string& fill, const std::string& extra) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" + tail(fill, extra);
}

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& fill, const std::string& extra) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"" +
           tail(fill, extra);
}

std::string path(const std::string& d, const std::string& fill, const std::string& extra) {
    return "<path d=\"" + d + "\"" + tail(fill, extra);
}

std::string polygon(const std::vector<TPt>& pts, const std::string& fill, const std::string& extra) {
    return "<polygon points=\"" + pointsAttr(pts) + "\"" + tail(fill, extra);
}

// Returned without a leading space, so it can go directly into `extra`.
std::string outlined(const TColor& fill, double w) {
    return "stroke=\"" + css(outlineOf(fill)) + "\" stroke-width=\"" + num(w) + "\" stroke-linejoin=\"round\"";
}

std::string vgrad(TSvg& s, double y0, double y1, const TColor& top, const TColor& bottom) {
    return s.linear(0, y0, 0, y1, {{0, top}, {1, bottom}});
}

void sky(TSvg& s, double bottom, const std::vector<TStop>& stops) {
    // Spans the full canvas width from y 0 down to `bottom`, with the gradient over the same
    // range.
    s.add(rect(0, 0, s.width(), bottom, s.linear(0, 0, 0, bottom, stops)));
}

void stars(TSvg& s, TRandom& rnd, int count, double x0, double y0, double x1, double y1, double maxR) {
    // Each star draws four numbers in fixed order (x, y, radius, opacity), so changing the count
    // shifts every later random draw.
    for (int i = 0; i < count; ++i) {
        double x = rnd.uniform(x0, x1), y = rnd.uniform(y0, y1), r = rnd.uniform(0.5, maxR);
        double op = rnd.uniform(0.35, 0.95);
        // Stars above 80% of maxR become four-point sparkles reaching 2.6·r; with maxR 1.6, r
        // above 1.28 reaches past 3.3 px. The rest are plain dots.
        if (r > maxR * 0.8) {
            s.add(path(roundedPolygon(starPoints({x, y}, 4, r * 2.6, r * 0.6, -90), r * 0.2), "#fff7e0",
                       "opacity=\"" + num(op) + "\""));
        } else {
            s.add(circle(x, y, r, "#fff7e0", "opacity=\"" + num(op) + "\""));
        }
    }
}

void glowSpot(TSvg& s, double cx, double cy, double r, const TColor& c, double opacity) {
    s.add(circle(cx, cy, r, s.radial(cx, cy, r, {{0, c, opacity}, {0.4, c, opacity * 0.45}, {1, c, 0}})));
}

void windows(TSvg& s, TRandom& rnd, double x, double y, double w, double h, int cols, int rows, const TColor& lit,
             const TColor& dark, double litShare, bool arched) {
    // Cells are w/cols by h/rows, and each window fills 55% of its cell's width and 62% of its
    // height, centred; for w = 100 and cols = 4, cells are 25 px wide and windows 13.75 px, inset
    // 5.625 px.
    double cw = w / cols, ch = h / rows;
    double ww = cw * 0.55, wh = ch * 0.62;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            double wx = x + c * cw + (cw - ww) / 2, wy = y + r * ch + (ch - wh) / 2;
            // One random draw per window, row by row; lit windows each get their own top-lit
            // gradient, dark ones a flat colour.
            bool on = rnd.uniform(0, 1) < litShare;
            TColor col = on ? lit : dark;
            std::string fill = on ? s.linear(0, wy, 0, wy + wh, {{0, lighten(lit, 0.45)}, {1, lit}}) : css(dark);
            std::string st = "stroke=\"" + css(darken(col, 0.55)) + "\" stroke-width=\"1.2\"";
            if (arched) {
                // The arched top is a half circle of radius ww/2 on the window's upper part.
                double rr = ww / 2;
                s.add(path("M" + num(wx) + " " + num(wy + wh) + " V" + num(wy + rr) + " A" + num(rr) + " " + num(rr) +
                               " 0 0 1 " + num(wx + ww) + " " + num(wy + rr) + " V" + num(wy + wh) + " Z",
                           fill, st));
            } else {
                s.add(rect(wx, wy, ww, wh, fill, st + " rx=\"1.5\""));
                // Window bars.
                s.add(path("M" + num(wx + ww / 2) + " " + num(wy) + " V" + num(wy + wh) + " M" + num(wx) + " " +
                               num(wy + wh * 0.45) + " H" + num(wx + ww),
                           "none", "stroke=\"" + css(darken(col, 0.45)) + "\" stroke-width=\"1\" opacity=\"0.7\""));
            }
        }
}

void calmCentre(TSvg& s, const TColor& tone, double opacity, double cx, double cy) {
    std::string id = s.newId("calm");
    // A 330-px gradient centred on the board, stretched 1.05 wide and 0.95 tall about its centre;
    // it holds 75% of the opacity out to 0.65 of the radius, then fades to none.
    s.def("<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) +
          "\" r=\"330\" gradientTransform=\"translate(" + num(cx) + " " + num(cy) + ") scale(1.05 0.95) translate(" +
          num(-cx) + " " + num(-cy) + ")\"><stop offset=\"0\" stop-color=\"" + css(tone) + "\" stop-opacity=\"" +
          num(opacity) + "\"/><stop offset=\"0.65\" stop-color=\"" + css(tone) + "\" stop-opacity=\"" +
          num(opacity * 0.75) + "\"/><stop offset=\"1\" stop-color=\"" + css(tone) +
          "\" stop-opacity=\"0\"/></radialGradient>");
    // Covers the whole canvas; areas beyond the radius get the zero-opacity end stop.
    s.add(rect(0, 0, s.width(), s.height(), "url(#" + id + ")"));
}

}  // namespace boardart
