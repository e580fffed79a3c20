// The art of the main menu, the loading screen and the particles, written as
// SVG. Shapes and colours come from the board art's helpers, so the menu's
// park reads as the same game as the stage backgrounds and the UI kit.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "../boardart/look.h"
#include "../boardart/scene.h"
#include "../boardart/svg.h"

namespace menuart {

using namespace boardart;

std::vector<TArtFile> parkArt();      // both park pictures and the overlays the menu animates on them
std::vector<TArtFile> menuUiArt();    // title, ribbon, panel, pin, buttons, feathers
std::vector<TArtFile> loadingArt();   // loading background and progress picture
std::vector<TArtFile> particleArt();  // particle pictures, score digits, captions
// The pictures with words in one language ("en", "pl"; none for another).
std::vector<TArtFile> menuTitleArt(const std::string& lang);  // the title and the ribbon ("pl" only: "en" is in ui)
std::vector<TArtFile> captionArt(const std::string& lang);    // the captions over the board
// The park as the menu shows it, neglected (with or without its rubbish) or
// rebuilt (1024 x 768), for other screens' art.
std::string parkScene(bool rebuilt, bool withRubbish = true);

// Text in the game's decorative font (the one the build ships as Magic.ttf).
extern const char* const kScriptFont;
// Text in the rounded body font (shipped as Bookman.ttf).
extern const char* const kRoundFont;

// A text element; `attrs` carries fill, stroke and the rest.
std::string textEl(double x, double y, double size, const std::string& font, const std::string& text,
                   const std::string& attrs, const std::string& anchor = "middle");
// A soft round glow of colour c over a transparent ground, for light-blended pictures.
std::string softGlow(TSvg& s, double cx, double cy, double r, const TColor& c, double core = 1.0);

// Path data built step by step: TPath().M(0, 0).L(10, 0).Z().
// Stroke attributes of a line of width w (round caps and joins).
std::string strokeAttr(const TColor& c, double w, double opacity = 1);
// Little five-petal flowers and grass tufts scattered over a box; `size` scales the flowers.
void flowers(TSvg& s, TRandom& rnd, double x0, double x1, double y0, double y1, int count, double size = 1);
void grassTufts(TSvg& s, TRandom& rnd, double x0, double x1, double y0, double y1, int count, const TColor& c);

class TPath {
public:
    TPath& M(double x, double y) { return op("M", {x, y}); }
    TPath& L(double x, double y) { return op("L", {x, y}); }
    TPath& H(double x) { return op("H", {x}); }
    TPath& V(double y) { return op("V", {y}); }
    TPath& Q(double cx, double cy, double x, double y) { return op("Q", {cx, cy, x, y}); }
    TPath& C(double c1x, double c1y, double c2x, double c2y, double x, double y) {
        return op("C", {c1x, c1y, c2x, c2y, x, y});
    }
    TPath& A(double rx, double ry, double rot, int large, int sweep, double x, double y) {
        return op("A", {rx, ry, rot, double(large), double(sweep), x, y});
    }
    TPath& Z() { return op("Z", {}); }
    operator std::string() const { return d_; }
    std::string str() const { return d_; }

private:
    std::string d_;
    TPath& op(const char* o, std::initializer_list<double> v) {
        if (!d_.empty()) d_ += ' ';
        d_ += o;
        bool first = true;
        for (double x : v) {
            d_ += first ? "" : " ";
            d_ += num(x);
            first = false;
        }
        return *this;
    }
};

// A crescent moon: a disc of radius r at (cx, cy) with a bite of radius
// `bite` taken out at (cx + dx, cy + dy), and its glow.
void crescentMoon(TSvg& s, double cx, double cy, double r, double dx, double dy, double bite);

// Where the menu draws its overlays (top-left corners of the pictures) and the
// windows, chimney, lamp and pond the park pictures put right under them.
namespace spot {
struct TRect {
    double x, y, w, h;
};
// Each lit-window picture has a margin for its glow around the window itself.
constexpr double kWindowMargin = 16;
// Top-left corners the menu draws the three windows at.
constexpr TPt kWindowAt[3] = {{330, 439}, {723, 372}, {539, 221}};
// The window panes in the park picture.
TRect window(int i);
bool windowArched(int i);
// The chimney: top centre where the smoke starts; the cover's corner.
constexpr TPt kChimneyTop = {693, 174};
constexpr double kChimneyFoot = 252;  // where it stands on the roof
constexpr TPt kCoverAt = {621, 154};
constexpr double kCoverW = 104, kCoverH = 112;
// The lamp's glow picture corner and size, and the lantern's glass centre.
constexpr TPt kLightAt = {586, 398};
constexpr double kLightSize = 112;
constexpr TPt kLantern = {kLightAt.x + kLightSize / 2, kLightAt.y + kLightSize / 2 - 6};
// The cauldron's mouth (bubbles rise from it).
constexpr TPt kCauldron = {622, 492};
// The pond's middle (the water picture is centred on it) and its half-axes.
constexpr TPt kPond = {140, 608};
constexpr double kPondRx = 104, kPondRy = 30;
}  // namespace spot

// Pieces the park pictures and the overlays share, so that an overlay lands
// exactly on its picture: drawn in the screen's coordinates.
void windowPane(TSvg& s, int i, bool lit);
void chimney(TSvg& s);
// A group of elements moved by (dx, dy): open it, add the elements, close it.
std::string groupOpen(double dx, double dy);
extern const char* const kGroupClose;

}  // namespace menuart
