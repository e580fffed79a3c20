/*
 * Draws the pieces the flying effects share: a chip's picture, a tile's chest and chain, and a
 * reset of the draw state. The caller sets rotation, scale and blend before `drawChipPicture`, and
 * these helpers leave them as they find them apart from colour and alpha.
 */
#include "game/effectdraw.h"

#include <algorithm>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/m3board.h"
#include "match3/tile.h"
#include "platform/graphics.h"

void drawChipPicture(const TChip& chip, float x, float y, float alpha, float shadowAlpha, const PChipData& kind,
                     float shadowOffset) {
    const PChipData& k = kind ? kind : chip.cd;
    if (!k || alpha <= 0) return;
    plat::PImage img = k->gfx;
    // With a replacement kind the frame is 0, because the chip's own frame belongs to its own
    // picture.
    int f = kind ? 0 : chip.frame;
    if (k->isCoin) {
        if (TM3Board* b = chip.board()) {
            // The coin frame is clamped to 0..20 and shifted by one, so the board's coin pictures
            // are indexed 1..21. A missing entry falls back to the kind's own picture.
            const size_t i = static_cast<size_t>(std::clamp(chip.coinFrame, 0, 20) + 1);
            if (i < b->img.coinFrames.size() && b->img.coinFrames[i]) {
                img = b->img.coinFrames[i];
                f = 0;
            }
        }
    }
    if (!img) return;
    plat::setColor(255, 255, 255);
    plat::setAlpha(alpha);
    // The shadow alpha is divided by `alpha` because it is drawn under the global alpha already
    // set. For example, alpha 0.5 with shadowAlpha 0.25 passes 0.5.
    if (shadowAlpha > 0) plat::drawImageShadowed(img, x, y, f, shadowOffset, shadowOffset, shadowAlpha / alpha);
    else plat::drawImage(img, x, y, f);
}

void drawTileOverlays(const TTile& tile, float x, float y, float alpha) {
    TM3Board* b = tile.board();
    if (!b) return;
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(alpha);
    // Chest levels above 2 use the second chest picture. Chains of 2 and above use picture 2, a
    // chain of 1 uses picture 1.
    if (tile.chest > 0) plat::drawImage(b->img.chestImg[std::min(tile.chest, 2) - 1], x, y);
    if (tile.chain > 0) plat::drawImage(b->img.chainImages[tile.chain >= 2 ? 2 : 1], x, y);
}

void resetEffectDraw() {
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setRotation(0);
}
