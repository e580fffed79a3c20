#pragma once
#include "platform/graphics.h"

namespace plat {

// As drawImage, for a picture drawn over and over at the same few sizes and
// opacities (a bursting chip's light): on the software renderer, a scaled or
// faded upright frame comes from a copy made once at its size and opacity.
// drawImageShadowed does the same for its picture over its shadow.
void drawImageAtSize(const PImage& img, float x, float y, int frame = 0);

}  // namespace plat
