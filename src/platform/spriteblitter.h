#pragma once
// While on, blended pictures are drawn by our own blitter on the software
// renderer (many small scaled, tinted, turned copies: particles); other
// renderers and pictures drawn into layers go the renderer's way as always.
#include "platform/graphics.h"

namespace plat {
// With `cut`, pictures upright at their own size land on the whole pixel the
// renderer cuts their place to, where the plain way draws them (the board's
// chips), instead of between pixels.
void setSpriteBlitter(bool on, bool cut = false);
bool spriteBlitter();
bool spriteBlitterCuts();
// drawImage blended as set, then the same picture added on top at opacity
// `light` (a glow and its light): one pass over the pixels where our own
// blitter draws it, two draws elsewhere. Blend, opacity and colour stay as set.
void drawImageLit(const PImage& img, float x, float y, float light, int frame = 0);
}  // namespace plat
