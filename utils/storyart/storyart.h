// The art of the picture stories and the comic dialogs, written as SVG. The
// heroes, their friend and the witch are the posable figures of characterart;
// the park is the menu's own park picture; shapes and colours come from the
// board art's helpers, so every panel reads as the same game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../boardart/look.h"
#include "../boardart/scene.h"
#include "../boardart/svg.h"
#include "../characterart/character.h"

namespace storyart {

using namespace boardart;

std::vector<TArtFile> storyArt();  // story backgrounds and panels (hero panels for the girl and the boy)
std::vector<TArtFile> comicArt();  // dialog portraits, the speech bubble and the bubble pictures

// The scene of a panel is drawn into the rectangle (x, y, w, h) of the document.
using TScene = std::function<void(TSvg& s, double x, double y, double w, double h)>;
// A comic panel of w x h: the scene clipped to a rounded frame of cream and
// gold, over a soft shadow; the picture has a margin for the shadow.
std::string panel(int w, int h, const TScene& scene);
constexpr int kPanelMargin = 14;

// A figure: the girl or the boy (the friend is the other one), or the witch.
enum class TWho { Girl, Boy, Witch };
void figure(TSvg& s, TWho who, const characterart::TOutfit& wear, const characterart::TPose& pose, TPt feet,
            double scale);
TWho heroOf(bool girl);
TWho friendOf(bool girl);

// Backdrops the panels share.
void nightSky(TSvg& s, double x, double y, double w, double h, uint32_t seed, double dusk = 0.5);
void meadow(TSvg& s, double x, double y, double w, double h, const TColor& grass);
void sparkles(TSvg& s, TRandom& rnd, int count, double x0, double y0, double x1, double y1, const TColor& c);

}  // namespace storyart
