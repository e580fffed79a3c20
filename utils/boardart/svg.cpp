/*
 * Provides the colour, number and geometry formatting the art families share, a small seeded
 * random source, the TSvg document builder and the command-line driver. TSvg keeps two text
 * buffers: gradients, filters and clip paths go into defs_ under ids from one counter, and shape
 * elements go into body_. text() then wraps both in one svg root. runArtGenerator asks each named
 * family for its files and writes them below the output directory, rewriting a file only when its
 * content differs.
 */
#include "svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace boardart {

TColor hex(const std::string& h) {
    // The '#' is optional; the top, middle and low bytes of the hex value become red, green and
    // blue.
    std::string s = h[0] == '#' ? h.substr(1) : h;
    unsigned v = static_cast<unsigned>(std::strtoul(s.c_str(), nullptr, 16));
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

std::string css(const TColor& c) {
    // Channels are rounded and clamped to 0..255, so mixes that overshoot still print; the 8-byte
    // buffer fits "#rrggbb" and its terminator.
    auto clamp = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", clamp(c.r), clamp(c.g), clamp(c.b));
    return buf;
}

TColor mix(const TColor& a, const TColor& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

TColor lighten(const TColor& c, double t) { return mix(c, {255, 255, 255}, t); }

// Shades toward a dark violet rather than black; outlineOf goes 55% of the way.
TColor darken(const TColor& c, double t) { return mix(c, {22, 14, 40}, t); }

TColor outlineOf(const TColor& c) { return darken(c, 0.55); }

namespace pal {
const TColor indigo = hex("#2a2350");
const TColor violet = hex("#5b3f8c");
const TColor gold = hex("#f6c453");
const TColor coral = hex("#ff7a6b");
const TColor mint = hex("#5fd3a5");
const TColor sky = hex("#55b7ff");
const TColor cream = hex("#fff4dc");
const TColor white = hex("#ffffff");
}  // namespace pal

// Two decimals with trailing zeros and the dot stripped: 1.50 gives "1.5", 2.00 gives "2", and
// -0.001 goes "-0.00" → "-0." → "-0" and then "0".
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0" || s.empty()) s = "0";
    return s;
}

TPt operator+(TPt a, TPt b) { return {a.x + b.x, a.y + b.y}; }
TPt operator-(TPt a, TPt b) { return {a.x - b.x, a.y - b.y}; }
TPt operator*(TPt a, double k) { return {a.x * k, a.y * k}; }

// Degrees; 0 points along +x, and positive angles turn clockwise on screen because y grows
// downward.
TPt polar(TPt c, double r, double deg) {
    double a = deg * M_PI / 180.0;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

std::string pointsAttr(const std::vector<TPt>& pts) {
    std::string s;
    for (const TPt& p : pts) {
        if (!s.empty()) s += ' ';
        s += num(p.x) + "," + num(p.y);
    }
    return s;
}

// Each corner becomes a quadratic with the vertex as control point, starting and ending `radius`
// along the adjacent sides but at most 45% of each side, so neighbouring cuts never meet. A 10-px
// side takes the full 3.2; a 5-px side takes 2.25. The path opens at the cut before vertex 0.
std::string roundedPolygon(const std::vector<TPt>& pts, double radius) {
    size_t n = pts.size();
    std::string d;
    for (size_t i = 0; i < n; ++i) {
        TPt prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        auto toward = [&](TPt from, TPt to) {
            TPt v = to - from;
            double len = std::hypot(v.x, v.y);
            double k = std::min(radius, len * 0.45) / (len > 0 ? len : 1);
            return from + v * k;
        };
        TPt a = toward(cur, prev), b = toward(cur, next);
        d += (i == 0 ? "M" : "L") + num(a.x) + " " + num(a.y) + " Q" + num(cur.x) + " " + num(cur.y) + " " +
             num(b.x) + " " + num(b.y) + " ";
    }
    return d + "Z";
}

// 2n points, 180/n degrees apart (36° for five points), starting with an outer point at startDeg.
std::vector<TPt> starPoints(TPt c, int n, double outer, double inner, double startDeg) {
    std::vector<TPt> pts;
    for (int i = 0; i < 2 * n; ++i) {
        double a = startDeg + 180.0 * i / n;
        pts.push_back(polar(c, i % 2 ? inner : outer, a));
    }
    return pts;
}

uint32_t TRandom::next() {
    // xorshift32: small, fast and the same everywhere.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

// next() is divided by 2^32, so the result lies in [lo, hi).
double TRandom::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

// Both ends are inclusive: range(1, 6) takes next() mod 6.
int TRandom::range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }

TSvg::TSvg(int w, int h) : w_(w), h_(h) {}

// One counter serves every prefix, so ids run r1, l2, f3 and so on and stay unique within one
// document only.
std::string TSvg::newId(const std::string& prefix) { return prefix + std::to_string(++nextId_); }

static std::string stopsText(const std::vector<TStop>& stops) {
    std::string s;
    for (const TStop& st : stops) {
        s += "<stop offset=\"" + num(st.offset) + "\" stop-color=\"" + css(st.color) + "\"";
        // stop-opacity is written only below 1, keeping opaque stops short.
        if (st.opacity < 1.0) s += " stop-opacity=\"" + num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

std::string TSvg::radial(double cx, double cy, double r, const std::vector<TStop>& stops, double fx, double fy,
                         const std::string& extra) {
    std::string id = newId("r");
    defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" +
             num(cy) + "\" r=\"" + num(r) + "\"";
    // A negative fx means no focal point; `extra` goes into the tag as raw attribute text.
    if (fx >= 0) defs_ += " fx=\"" + num(fx) + "\" fy=\"" + num(fy) + "\"";
    if (!extra.empty()) defs_ += " " + extra;
    defs_ += ">" + stopsText(stops) + "</radialGradient>\n";
    return "url(#" + id + ")";
}

std::string TSvg::linear(double x1, double y1, double x2, double y2, const std::vector<TStop>& stops) {
    std::string id = newId("l");
    defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) + "\" y1=\"" +
             num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">" + stopsText(stops) +
             "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string TSvg::blur(double sd) {
    std::string id = newId("f");
    // The filter region is doubled around the shape's box so the blur is not cut off at its edges.
    defs_ += "<filter id=\"" + id +
             "\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur stdDeviation=\"" + num(sd) +
             "\"/></filter>\n";
    return "url(#" + id + ")";
}

void TSvg::def(const std::string& text) { defs_ += text + "\n"; }

void TSvg::add(const std::string& element) { body_ += element + "\n"; }

std::string TSvg::text() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w_) + "\" height=\"" +
                    std::to_string(h_) + "\" viewBox=\"0 0 " + std::to_string(w_) + " " + std::to_string(h_) + "\">\n";
    // The defs block is left out when nothing was defined.
    if (!defs_.empty()) s += "<defs>\n" + defs_ + "</defs>\n";
    return s + body_ + "</svg>\n";
}

namespace {
// Returns true without touching a file whose bytes already match. Otherwise it creates the parent
// directories, ignoring their error so that the open fails instead, and truncates. Success is the
// stream state after close.
bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) return true;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}
}  // namespace

// Needs OUTDIR and at least one family. Families run in argument order, and the first failure
// stops the run: exit 2 for usage or an unknown name, 1 for a failed write.
int runArtGenerator(int argc, char** argv, const char* tool, const std::vector<TArtFamily>& families) {
    std::string names;
    for (const TArtFamily& f : families) names += std::string(names.empty() ? "" : " ") + f.name;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR FAMILY...  (%s)\n", tool, names.c_str());
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const TArtFamily* family = nullptr;
        for (const TArtFamily& f : families)
            if (argv[i] == std::string(f.name)) family = &f;
        if (!family) {
            std::fprintf(stderr, "%s: unknown family %s\n", tool, argv[i]);
            return 2;
        }
        for (const TArtFile& f : family->make()) {
            if (!writeIfChanged(outDir / f.path, f.svg)) {
                std::fprintf(stderr, "%s: cannot write %s\n", tool, (outDir / f.path).c_str());
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace boardart
