#pragma once
#include "match3/m3types.h"

// Drawing helpers the flying objects share.

// The chip's picture (its coin frame for a coin) at (x, y) with the current
// rotation, scale and blend: a black shadow (offset by 2, or `shadowOffset`) of
// `shadowAlpha` (none at 0), then the picture in white at `alpha`. `kind`
// replaces the chip's own kind when given.
void drawChipPicture(const TChip& chip, float x, float y, float alpha, float shadowAlpha,
                     const PChipData& kind = nullptr, float shadowOffset = 2);
// The tile's chest and chain pictures at (x, y).
void drawTileOverlays(const TTile& tile, float x, float y, float alpha);
// Colour, alpha, blend, scale and rotation back to plain.
void resetEffectDraw();
