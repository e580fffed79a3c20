// The art of the map screen and the stage view, written as SVG with the board
// art's helpers: a twilight town seen from above at an angle, its five
// quarters around the park site, the roads the cars drive, the cars in every
// heading, clouds, rainbow, markers and the framed level window.
#pragma once

#include <string>
#include <vector>

#include "../boardart/look.h"
#include "../boardart/scene.h"
#include "../boardart/svg.h"
#include "../frontart/frontart.h"
#include "../menuart/menuart.h"  // TPath

namespace mapart {

using namespace boardart;
using menuart::TPath;

std::vector<TArtFile> townArt();       // the map picture and the roofs the cars pass under
std::vector<TArtFile> piecesArt();     // park pictures, clouds, rainbow, marker star, button plate
std::vector<TArtFile> carArt();        // 7 models x 14 headings
std::vector<TArtFile> stageViewArt();  // window frame, button plate, level boxes, stars, lock, button

// One car route segment as the game drives it: start, control point, end.
struct TSeg {
    TPt a, m, b;
};
// The five routes, as the map screen's route table gives them ("mid" control
// points already resolved), so the roads lie exactly under the cars.
const std::vector<std::vector<TSeg>>& routes();

// The park site the park picture covers, and where the roofs picture lies.
constexpr double kParkX = 365, kParkY = 250, kParkSiteW = 280, kParkSiteH = 180;
constexpr double kRoofsY = 180;

// A small house seen from the front and a little from above: wall, roof,
// lit windows. (x, y) is the bottom-left corner of the front wall.
void house(TSvg& s, TRandom& rnd, double x, double y, double w, double h, const TColor& wall, const TColor& roof,
           int roofKind = 0);
// A round tree crown with its trunk and shadow, lit from the top-left.
void tree(TSvg& s, double x, double y, double r, const TColor& leaf);

}  // namespace mapart
