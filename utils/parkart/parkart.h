// The park screen's art, written as SVG: the sky, the park ground and its
// foreground, the 44 park objects (rubbish, the fixed pieces of the run-down
// park and every build of the nine phases) with their button icons, the park
// UI, the drifting clouds and the visitors', dog walker's and birds' frame
// animations. Drawn with the board art's helpers in the look of the main
// menu's park, so the park screen reads as the same evening in the same town.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../boardart/look.h"
#include "../boardart/scene.h"
#include "../boardart/svg.h"
#include "../frontart/frontart.h"
#include "../menuart/menuart.h"

namespace parkart {

using namespace boardart;
using menuart::TPath;

using menuart::flowers;
using menuart::grassTufts;
using menuart::strokeAttr;
// Path data from a list of numbers and letters, e.g. pd("M", {0, 0}).
std::string moveLine(std::initializer_list<TPt> pts, bool closed = false);
// A group moved by (dx, dy) and its end.
std::string translated(double dx, double dy);
extern const char* const kEnd;

// Shared park pieces, drawn in the screen's coordinates.
void shadow(TSvg& s, double cx, double cy, double rx, double ry, double opacity = 0.3);
void bush(TSvg& s, TRandom& rnd, double x, double ground, double w, double h, const TColor& c);
void roundTree(TSvg& s, TRandom& rnd, double x, double ground, double h, double crown, const TColor& leaf,
               bool blossoms);
void bareTree(TSvg& s, TRandom& rnd, double x, double ground, double h, double spread);
void lampPost(TSvg& s, double x, double ground, double k, bool lit, bool broken);
void bench(TSvg& s, double x, double ground, double k, bool broken);

// The four leafy greens of the rebuilt park and the dull ones of the old.
namespace green {
extern const TColor lawn, lawnDark, leaf, hedge, dull, dullDark;
}

// One picture of a park object, with its place on the screen.
struct TPicture {
    double x, y, w, h;  // screen rectangle; the SVG is drawn in screen coordinates
    int position;       // drawing-order key: lower first (the foot line)
    std::function<void(TSvg&)> draw;
};

// One catalogue entry.
struct TParkObject {
    int id;
    const char* name;
    int price;
    int removes;
    int better;
    bool toClean;
    bool offered;  // has a button (offered in a phase)
    std::vector<TPicture> pictures;
};

const std::vector<TParkObject>& parkObjects();
// The catalogue file's text (data/parkObjects.dat).
std::string catalogueText();

std::vector<TArtFile> sceneArt();    // sky, back, first, clouds
std::vector<TArtFile> objectArt();   // the object pictures and their buttons
std::vector<TArtFile> uiArt();       // panels, buy button, used mark, price tag, PLAY and MAP
std::vector<TArtFile> figureArt();   // visitors, dog walker, children, birds

// Paths of an object's picture and button, relative to the game folder, without ".png".
std::string picturePath(int id, int picture);
std::string buttonPath(int id);

}  // namespace parkart

namespace parkart {
// The park's walks: the visitors' routes and the paths joining them, as
// quadratic curves in screen coordinates. The ground draws them as worn
// trails, the new paths as gravel, so the walkers always tread on a path.
struct TCurve {
    TPt a, m, b;
};
const std::vector<TCurve>& walks();
// Path width at a height of the screen: nearer is wider.
double walkWidth(double y);
// The walks drawn in one colour, `widen` px wider than their own width.
void drawWalks(TSvg& s, const TColor& c, double widen, double opacity = 1);
// The horizon of the park picture and the far meadow the small child plays on.
constexpr double kHorizon = 228;
}  // namespace parkart
