// Drawing helpers for the stage backgrounds: simple shape elements, soft light,
// stars, windows and the calm veil over the middle where the board lies.
#pragma once

#include "svg.h"

namespace boardart {

std::string rect(double x, double y, double w, double h, const std::string& fill, const std::string& extra = "");
std::string circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "");
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                    const std::string& extra = "");
std::string path(const std::string& d, const std::string& fill, const std::string& extra = "");
std::string polygon(const std::vector<TPt>& pts, const std::string& fill, const std::string& extra = "");
// Stroke attributes for an outline of `w` px in the darker shade of `fill`.
std::string outlined(const TColor& fill, double w = 2.5);

// Vertical gradient between two colours over [y0, y1].
std::string vgrad(TSvg& s, double y0, double y1, const TColor& top, const TColor& bottom);

// A sky of several colour stops from top (y 0) to `bottom`.
void sky(TSvg& s, double bottom, const std::vector<TStop>& stops);
void stars(TSvg& s, TRandom& rnd, int count, double x0, double y0, double x1, double y1, double maxR = 1.6);
// A soft round glow of colour c, strongest at the centre.
void glowSpot(TSvg& s, double cx, double cy, double r, const TColor& c, double opacity);
// A grid of windows in a wall; about `litShare` of them lit in `lit`.
void windows(TSvg& s, TRandom& rnd, double x, double y, double w, double h, int cols, int rows, const TColor& lit,
             const TColor& dark, double litShare, bool arched = false);
// Lowers the contrast in the middle of the screen, where the board lies.
void calmCentre(TSvg& s, const TColor& tone, double opacity, double cx = 534, double cy = 386);

}  // namespace boardart
