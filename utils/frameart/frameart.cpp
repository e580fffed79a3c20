// Draws the board's border pieces as SVG files: frameart OUTDIR.
//
// Every piece is a 64 x 64 picture of one 48 x 48 border cell with an 8-pixel
// margin; data/frames.dat gives them the handle (32, 32), so the cell lands
// on the border cell. The band hugs the tiles: it reaches 2 pixels onto them
// and 13 pixels into the empty cell, in flat stripes (gold trim at the tiles,
// violet body, a lighter stripe, a dark rim). Straight pieces are the same
// along their whole length, corners turn the same stripes around the tile's
// corner, and inner corners repaint both bands with a clean mitre and a
// rounded rim, so any layout of holes, notches and islands joins without a
// seam. Plant decorations sit on the band and grow away from the board.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Cell corners in picture coordinates: the cell spans 8..56.
constexpr double kLo = 8, kHi = 56;
// Band profile: distance from the tile edge, negative onto the tile.
constexpr double kInner = -2;
constexpr double kOuter = 13;
constexpr double kFillet = 8;
constexpr double kPi = 3.14159265358979;

struct TStripe {
    double upTo;  // the stripe is painted from kInner up to this distance
    const char* colour;
};
// Painted in this order, each over the last.
const TStripe kStripes[] = {
    {13.0, "#241d45"},  // dark rim
    {11.5, "#5b3f8c"},  // violet body
    {8.5, "#8a6cc4"},   // light stripe
    {5.5, "#5b3f8c"},   // body again
    {3.5, "#2a2350"},   // dark line before the trim
    {2.5, "#f6c453"},   // gold trim
    {1.2, "#fff1c1"},   // its highlight
    {0.2, "#f6c453"},
};

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string fmt(const char* f, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

std::string rect(double x1, double y1, double x2, double y2, const std::string& fill) {
    return "<rect x=\"" + num(x1) + "\" y=\"" + num(y1) + "\" width=\"" + num(x2 - x1) + "\" height=\"" +
           num(y2 - y1) + "\" fill=\"" + fill + "\"/>\n";
}

std::string path(const std::string& d, const std::string& fill, const std::string& extra = "") {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + extra + "/>\n";
}

// ---- canonical pieces (tile below / to the lower right) ---------------------------------

// Top edge of the board: the tile lies below the cell.
std::string edgeTop() {
    std::string s;
    for (const auto& st : kStripes) s += rect(kLo, kHi - st.upTo, kHi, kHi - kInner, st.colour);
    return s;
}

// Outer corner: the tile touches the cell's lower-right corner only.
std::string cornerTopLeft() {
    std::string s;
    for (const auto& st : kStripes) {
        if (st.upTo <= 0) continue;
        const double r = st.upTo;
        s += path(fmt("M%g,%g L%g,%g A%g,%g 0 0 1 %g,%g Z", kHi, kHi, kHi - r, kHi, r, r, kHi, kHi - r), st.colour);
    }
    return s;
}

// Inner corner: tiles to the right and below; both bands meet at the cell's
// lower-right corner. Repaints the corner square stripe by stripe (a mitre)
// and rounds the rim and the body with a fillet.
std::string innerDownRight() {
    const double sq = kHi - kOuter - kFillet - 1;  // 34: left and top of the repainted square
    const double end = kHi - kInner;                // 58
    const double cx = kHi - kOuter - kFillet;       // 35: fillet centre (both axes)
    std::string s;
    for (size_t i = 0; i < sizeof kStripes / sizeof kStripes[0]; ++i) {
        const auto& st = kStripes[i];
        const double e = kHi - st.upTo;
        s += rect(e, sq, end, end, st.colour);
        s += rect(sq, e, end, end, st.colour);
        if (i < 2) {
            // Rounded inner corner of the rim and the body, concentric.
            const double r = kFillet + (kOuter - st.upTo);
            s += path(fmt("M%g,%g L%g,%g L%g,%g A%g,%g 0 0 0 %g,%g Z", e, cx, e, e, cx, e, r, r, e, cx), st.colour);
        }
    }
    return s;
}

// ---- plants --------------------------------------------------------------------------------

// A leaf from (x, y) pointing at `deg` degrees (0 = up, clockwise), length l, width w.
std::string leaf(double x, double y, double deg, double l, double w, const char* fill, const char* vein) {
    std::string d = "M0,0 C" + num(w) + "," + num(-l * 0.25) + " " + num(w * 0.8) + "," + num(-l * 0.8) + " 0," +
                    num(-l) + " C" + num(-w * 0.8) + "," + num(-l * 0.8) + " " + num(-w) + "," + num(-l * 0.25) +
                    " 0,0 Z";
    std::string tr = " transform=\"translate(" + num(x) + "," + num(y) + ") rotate(" + num(deg) + ")\"";
    std::string s = path(d, fill, tr + " stroke=\"#2f7f62\" stroke-width=\"1\"");
    s += "<path d=\"M0,-1 L0," + num(-l * 0.8) + "\" stroke=\"" + vein + "\" stroke-width=\"0.8\" fill=\"none\"" +
         tr + "/>\n";
    return s;
}

std::string stem(double x1, double y1, double cx, double cy, double x2, double y2) {
    return "<path d=\"M" + num(x1) + "," + num(y1) + " Q" + num(cx) + "," + num(cy) + " " + num(x2) + "," +
           num(y2) + "\" stroke=\"#2f7f62\" stroke-width=\"2\" fill=\"none\" stroke-linecap=\"round\"/>\n";
}

// A flower of `petals` round petals around (x, y).
std::string flower(double x, double y, double r, int petals, const char* fill, const char* edge,
                   const char* centre) {
    std::string s;
    for (int k = 0; k < petals; ++k) {
        double a = (360.0 / petals) * k;
        double px = x + std::sin(a * kPi / 180) * r * 0.62, py = y - std::cos(a * kPi / 180) * r * 0.62;
        s += "<ellipse cx=\"" + num(px) + "\" cy=\"" + num(py) + "\" rx=\"" + num(r * 0.42) + "\" ry=\"" +
             num(r * 0.55) + "\" transform=\"rotate(" + num(a) + "," + num(px) + "," + num(py) + ")\" fill=\"" +
             fill + "\" stroke=\"" + edge + "\" stroke-width=\"1\"/>\n";
    }
    s += "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(r * 0.32) + "\" fill=\"" + centre +
         "\" stroke=\"#c98f1e\" stroke-width=\"0.8\"/>\n";
    s += "<circle cx=\"" + num(x - r * 0.1) + "\" cy=\"" + num(y - r * 0.12) + "\" r=\"" + num(r * 0.1) +
         "\" fill=\"#fffbe8\"/>\n";
    return s;
}

std::string berry(double x, double y, double r) {
    return "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(r) +
           "\" fill=\"#ff7a6b\" stroke=\"#b84a3f\" stroke-width=\"0.9\"/>\n<circle cx=\"" + num(x - r * 0.35) +
           "\" cy=\"" + num(y - r * 0.35) + "\" r=\"" + num(r * 0.3) + "\" fill=\"#ffd9d2\"/>\n";
}

const char* const kLeaf = "#5fd3a5";
const char* const kLeafDark = "#3fae84";
const char* const kVein = "#c9f4e2";

// Run decoration on a top edge: a small coral flower on a short stem.
std::string plantRun() {
    std::string s;
    s += stem(32, 45, 30, 36, 32, 27);
    s += leaf(31.5, 41, -58, 11, 4.2, kLeaf, kVein);
    s += leaf(32.5, 38, 60, 10, 4, kLeafDark, kVein);
    s += flower(32, 24, 9, 5, "#ff7a6b", "#c9544a", "#f6c453");
    return s;
}

// Corner decoration on a top edge whose corner lies to the left: a tuft of
// leaves leaning over the corner, a gold flower and a blue bud.
std::string plantCorner() {
    std::string s;
    s += leaf(15, 45, -62, 17, 5.5, kLeafDark, kVein);
    s += leaf(17, 45, -28, 19, 6, kLeaf, kVein);
    s += leaf(21, 45, 14, 15, 5, kLeafDark, kVein);
    s += stem(26, 45, 29, 36, 36, 31);
    s += leaf(30, 41, 70, 9, 3.5, kLeaf, kVein);
    s += flower(37, 29, 7.5, 6, "#f6c453", "#c98f1e", "#ff7a6b");
    s += stem(19, 45, 14, 36, 12, 30);
    s += "<ellipse cx=\"12\" cy=\"27\" rx=\"3.4\" ry=\"4.6\" fill=\"#55b7ff\" stroke=\"#2b7fc2\" stroke-width=\"1\"/>\n";
    s += berry(25, 43, 2.6);
    return s;
}

// ---- output ----------------------------------------------------------------------------------

// transform of a canonical drawing about the cell centre (32, 32)
std::string turned(const std::string& body, int degrees, bool mirror) {
    std::string t;
    if (degrees) t += "rotate(" + std::to_string(degrees) + ",32,32) ";
    if (mirror) t += "translate(64,0) scale(-1,1)";
    if (t.empty()) return body;
    return "<g transform=\"" + t + "\">\n" + body + "</g>\n";
}

bool write(const std::string& dir, const std::string& name, const std::string& body) {
    std::filesystem::path p = std::filesystem::path(dir) / "gfx" / "frames" / (name + ".svg");
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        << body << "</svg>\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: frameart OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct TPiece {
        const char* name;
        std::function<std::string()> body;
    };
    const std::vector<TPiece> pieces = {
        {"blank", [] { return std::string(); }},
        // Edges: rotations of the top edge (rotate 90 turns "tile below" into "tile to the left").
        {"edge-top", [] { return edgeTop(); }},
        {"edge-right", [] { return turned(edgeTop(), 90, false); }},
        {"edge-bottom", [] { return turned(edgeTop(), 180, false); }},
        {"edge-left", [] { return turned(edgeTop(), -90, false); }},
        // Outer corners.
        {"corner-top-left", [] { return cornerTopLeft(); }},
        {"corner-top-right", [] { return turned(cornerTopLeft(), 90, false); }},
        {"corner-bottom-right", [] { return turned(cornerTopLeft(), 180, false); }},
        {"corner-bottom-left", [] { return turned(cornerTopLeft(), -90, false); }},
        // Inner corners, named by the direction of the tiles they join.
        {"inner-down-right", [] { return innerDownRight(); }},
        {"inner-down-left", [] { return turned(innerDownRight(), 90, false); }},
        {"inner-up-left", [] { return turned(innerDownRight(), 180, false); }},
        {"inner-up-right", [] { return turned(innerDownRight(), -90, false); }},
        // Plants by an outer corner (the canonical one: top edge, corner to the left).
        {"deco14", [] { return plantCorner(); }},
        {"deco15", [] { return turned(plantCorner(), 0, true); }},
        {"deco16", [] { return turned(turned(plantCorner(), 0, true), 180, false); }},
        {"deco17", [] { return turned(plantCorner(), 180, false); }},
        {"deco18", [] { return turned(turned(plantCorner(), 0, true), -90, false); }},
        {"deco19", [] { return turned(plantCorner(), 90, false); }},
        {"deco20", [] { return turned(turned(plantCorner(), 0, true), 90, false); }},
        {"deco21", [] { return turned(plantCorner(), -90, false); }},
        // Plants along runs of edges.
        {"deco22", [] { return plantRun(); }},
        {"deco23", [] { return turned(plantRun(), 180, false); }},
        {"deco24", [] { return turned(plantRun(), -90, false); }},
        {"deco25", [] { return turned(plantRun(), 90, false); }},
    };
    for (const auto& p : pieces)
        if (!write(dir, p.name, p.body())) {
            std::fprintf(stderr, "frameart: cannot write %s\n", p.name);
            return 1;
        }
    return 0;
}
