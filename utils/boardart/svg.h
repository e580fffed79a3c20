// Small helpers for writing the board's art as SVG text: colours, number
// formatting, gradients and a document that collects definitions and shapes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace boardart {

struct TColor {
    double r = 0, g = 0, b = 0;  // 0..255
};

TColor hex(const std::string& h);
std::string css(const TColor& c);
TColor mix(const TColor& a, const TColor& b, double t);
TColor lighten(const TColor& c, double t);  // toward white
TColor darken(const TColor& c, double t);   // toward a deep indigo-black, never pure black
// The outline colour of a shape: a darker shade of its own fill.
TColor outlineOf(const TColor& c);

// Palette of the game's art direction.
namespace pal {
extern const TColor indigo, violet, gold, coral, mint, sky, cream, white;
}

// Numbers are written with at most two decimals so the files stay small and stable.
std::string num(double v);

struct TPt {
    double x = 0, y = 0;
};
TPt operator+(TPt a, TPt b);
TPt operator-(TPt a, TPt b);
TPt operator*(TPt a, double k);
TPt polar(TPt c, double r, double deg);

std::string pointsAttr(const std::vector<TPt>& pts);
// A closed polygon whose corners are rounded by cutting `radius` off each side.
std::string roundedPolygon(const std::vector<TPt>& pts, double radius);
// Points of a star with `n` tips around c; first tip at angle `startDeg`.
std::vector<TPt> starPoints(TPt c, int n, double outer, double inner, double startDeg = -90);

// Deterministic random numbers, so the generated files do not change between runs.
class TRandom {
public:
    explicit TRandom(uint32_t seed) : s_(seed ? seed : 1) {}
    uint32_t next();
    double uniform(double lo, double hi);
    int range(int lo, int hi);  // both ends included

private:
    uint32_t s_;
};

struct TStop {
    double offset;
    TColor color;
    double opacity = 1.0;
};

class TSvg {
public:
    TSvg(int w, int h);
    // Definitions; each returns "url(#id)".
    std::string radial(double cx, double cy, double r, const std::vector<TStop>& stops, double fx = -1,
                       double fy = -1, const std::string& extra = "");
    std::string linear(double x1, double y1, double x2, double y2, const std::vector<TStop>& stops);
    // A gaussian blur filter; returns "url(#id)".
    std::string blur(double sd);
    // Raw definition text (clip paths, masks, patterns); `id` is reserved by newId.
    void def(const std::string& text);
    std::string newId(const std::string& prefix);

    void add(const std::string& element);
    std::string text() const;
    int width() const { return w_; }
    int height() const { return h_; }

private:
    int w_, h_;
    int nextId_ = 0;
    std::string defs_;
    std::string body_;
};

struct TArtFile {
    std::string path;  // relative to the game folder, ending in .svg
    std::string svg;
};

// The main of an art generator: "TOOL OUTDIR FAMILY..." writes each named
// family's files under OUTDIR. A file whose text did not change is left
// alone, so the build converts only pictures that really changed.
struct TArtFamily {
    const char* name;
    std::vector<TArtFile> (*make)();
};
int runArtGenerator(int argc, char** argv, const char* tool, const std::vector<TArtFamily>& families);

}  // namespace boardart
