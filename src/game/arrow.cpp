/*
 * Moves and draws the bobbing arrow. `draw` asks `target` for the point, and `target` also tracks
 * a followed chip and starts the fade when that chip fires or leaves its tile. `update` eases the
 * opacity `a` toward `dA` and the bob phase `p` toward `dP`, and flips `dP` between 0 and 1 each
 * time `p` arrives, so the arrow bobs without end. `rot` turns the picture, and the bob pushes it
 * up to 25 units along rot + 90.
 */
#include "game/arrow.h"

#include <cmath>

#include "app/globals.h"
#include "app/ekran.h"
#include "game/tutorial.h"
#include "match3/chip.h"
#include "match3/tile.h"

plat::PImage arrowImages[2];

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
}

void TArrow::follow(const std::shared_ptr<TChip>& chip) {
    myObject = chip;
    following = chip != nullptr;
}

void TArrow::target(float& tx, float& ty) {
    if (following) {
        std::shared_ptr<TChip> ch = myObject.lock();
        std::shared_ptr<TTile> t = ch ? ch->getTile() : nullptr;
        if (t && t->chip == ch) {
            x = t->dim.x + ch->adx;
            y = t->dim.y + ch->adY - 40;
            if (ch->powerUpUsed) {
                // The bonus chip it showed has fired: the lesson is learnt.
                if (auto tip = myTip.lock()) tip->erase = 1;
                dA = 0;
            }
        } else {
            // The chip has left the board: the arrow fades where it last was.
            following = false;
            dA = 0;
        }
    }
    tx = x;
    ty = y;
}

void TArrow::update() {
    easeToward(a, dA, 0.05f);
    easeToward(p, dP, 0.05f);
    if (p == dP) dP = dP == 0 ? 1.0f : 0.0f;
}

void TArrow::draw() {
    const plat::PImage& img = arrowImages[n == 1 ? 1 : 0];
    float tx, ty;
    target(tx, ty);
    // `target` runs before this return, so a followed chip that fires or leaves its tile still
    // starts the fade even while nothing is drawn.
    if (!img || a <= 0) return;
    const float b = std::sin(90 * kDeg * p);
    plat::resetDrawState();
    plat::setAlpha(std::sin(90 * kDeg * a));
    plat::setScale(0.9f + 0.1f * b, 0.7f + 0.3f * b);
    plat::setRotation(rot);
    const float dir = (rot + 90) * kDeg;
    plat::drawImage(img, tx + 25 * b * std::cos(dir), ty + 25 * b * std::sin(dir));
    plat::resetDrawState();
}
