// The shared look of board pieces: soft radial gradients lit from the top-left,
// an outline in a darker shade of the fill and a small white highlight.
#pragma once

#include "svg.h"

namespace boardart {

// The fill of a piece of colour `base` whose light spot sits at (lx, ly) and fades over `r`.
std::string litFill(TSvg& s, const TColor& base, double lx, double ly, double r, double lightAmount = 0.5);

// One path, filled with `fill` and outlined in the darker shade of `base`.
void litPath(TSvg& s, const std::string& d, const TColor& base, const std::string& fill, double outline = 2.5,
             const std::string& extra = "");

// Several shapes read as one silhouette: their outlines are drawn first, all fills on top,
// so no inner outline appears where they overlap. `shapes` are complete elements without
// fill or stroke attributes, e.g. "<circle cx='1' cy='2' r='3'".
void unionShapes(TSvg& s, const std::vector<std::string>& shapes, const TColor& outlineColor, const std::string& fill,
                 double outline = 2.5);

// The small white gloss spot.
void gloss(TSvg& s, double cx, double cy, double rx, double ry, double rotDeg, double opacity = 0.8);

}  // namespace boardart
