// Chips falling off the board, puzzle pieces touring to their counter, and
// chips taking another kind.
#include <cmath>

#include "app/globals.h"
#include "game/effectdraw.h"
#include "game/effectmath.h"
#include "game/flying.h"
#include "game/particles.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/m3board.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/random.h"

// Every live chip effect of this file; updateOdpady and drawOdpady walk it once per frame.
TEffectList<TOdpad> allOdpady;
// The screen point the puzzle piece's leg 6 flies to.
float puzzleCounterX = 962, puzzleCounterY = 72;

using fxm::bezier;

namespace {
// A puzzle piece's tour: below the board, over it in a loop, to the counter.
constexpr int kLastLeg = 7;
// How far a leg's progress moves per frame unit, before frameDelta and the effect's own speed
// scale it. For example, leg 5 at fd 1 and speed 1 takes about 15 frames, where the other legs
// take about 17.
float legSpeed(int leg) { return leg == 5 || leg == 6 ? 0.07f : 0.06f; }
}  // namespace

// The chip is taken off the tile before the board builds the effect, and it stays off even when
// nothing is returned. The new effect is returned only if the list grew and its last entry holds
// this chip.
POdpad createOdpad(const PTile& tile, int delay) {
    if (!tile || !tile->chip) return nullptr;
    TM3Board* b = tile->board();
    if (!b) return nullptr;
    PChip ch = tile->chip;
    tile->chip.reset();
    const size_t before = allOdpady.items.size();
    b->createOdpad(ch, tile, delay);
    if (allOdpady.items.size() > before && allOdpady.items.back()->chip == ch) return allOdpady.items.back();
    return nullptr;
}

// Starts where the tile sits, or at the chip's own screen point without a tile, with a random
// sideways drift.
POdpad startFallingChip(const PChip& chip, const PTile& tile, int delay) {
    if (!chip) return nullptr;
    auto d = std::make_shared<TOdpad>();
    d->chip = chip;
    d->tile = tile;
    d->x = tile ? tile->dim.x : chip->screenX;
    d->y = tile ? tile->dim.y : chip->screenY;
    d->ax = Rnd(-1, 1);
    d->time = plat::millisecs() + delay;
    d->drawTilesShadow = 0;  // the bare cell is drawn over the board: its shadow would fall on the next chip
    // While this weak link is still the tile's flying tile, the effect draws the bare cell and
    // later waits on it.
    if (tile) d->hold = tile->_flyingTile;
    // A puzzle piece drops straight; reaching y1, 60 pixels lower, starts its tour.
    if (chip->isPuzzle()) {
        d->specChip = 1;
        d->ax = 0;
        d->y1 = d->y + 60;
    }
    allOdpady.add(d);
    return d;
}

// The chip flies from (fromX, fromY) to its tile along a curve bent toward (fromX, tile y), and
// takes `kind` on arrival. The chip's _odpad back-link marks the effect that owns the change.
POdpad startReplacement(TChip& chip, const PChipData& kind, float fromX, float fromY) {
    PTile t = chip.getTile();
    if (!kind || !t) return nullptr;
    auto d = std::make_shared<TOdpad>();
    d->chip = chip.shared_from_this();
    d->chipData = kind;
    d->tile = t;
    d->x = d->x1 = fromX;
    d->y = d->y1 = fromY;
    d->x2 = t->dim.x;
    d->y2 = t->dim.y;
    d->mx = fromX;
    d->my = t->dim.y;
    d->time = plat::millisecs();
    chip._odpad = d;
    allOdpady.add(d);
    return d;
}

void TOdpad::dropped() {
    if (!chipData || !chip) return;
    chip->setChipData(chipData);
    chip->a = 1;
    // The back-link is cleared only when it still names this effect, so a newer replacement of the
    // same chip stays linked.
    if (chip->_odpad.lock().get() == this) chip->_odpad.reset();
}

void TOdpad::update() {
    const int64_t now = plat::millisecs();
    const float fd = frameDelta;
    if (chipData) {
        if (now < time) return;
        per = fxm::advance(per, 0.02f * fd * speed);
        const float e = fxm::eased(per);
        x = bezier(x1, mx, x2, e);
        y = bezier(y1, my, y2, e);
        // Only on arrival does the chip take its new kind, with a star flash at the landing point.
        if (per >= 1) {
            dropped();
            flashStar(x, y);
            destroy();
        }
        return;
    }
    // A chip that has left the screen keeps the effect alive until the board swaps or drops the
    // tile's flying-tile effect.
    if (finish) {
        // Holds the cell's picture until the board lets go of it.
        PTile t = tile.lock();
        PBoardEffect h = hold.lock();
        if (!t || !h || t->_flyingTile != h) destroy();
        return;
    }
    if (now < time) return;
    if (specChip) {
        updateSpecial(fd);
        return;
    }
    x += ax * fd;
    y += ay * fd;
    ay += speedUp * fd;
    // Past y 800 the fall is over, and the effect turns to holding the cell.
    if (y > 800) finish = 1;
}

void TOdpad::startLeg(int leg) {
    faza = leg;
    per = 0;
    x1 = x;
    y1 = y;
    switch (leg) {
        case 2:
            x2 = x;
            y2 = y + 70;
            break;
        // Leg 3 bends through (700, start height), so the piece first runs sideways, then rises to
        // (700, 300).
        case 3:
            x2 = 700;
            y2 = 300;
            mx = 700;
            my = y1;
            return;
        case 4:
            x2 = 512;
            y2 = 500;
            mx = x1;
            my = 500;
            return;
        case 5:
            x2 = 400;
            y2 = 300;
            break;
        case 6:
            x2 = puzzleCounterX;
            y2 = puzzleCounterY;
            break;
        // Leg 7 and any other leg keep their place; the point stays put while the last leg shrinks
        // and fades.
        default:
            x2 = x;
            y2 = y;
            break;
    }
    // With the control point at the midpoint, the leg is a straight line.
    mx = (x1 + x2) / 2;
    my = (y1 + y2) / 2;
}

void TOdpad::updateSpecial(float fd) {
    if (faza == 0) {
        y += ay * fd;
        ay += speedUp * fd;
        if (y >= y1) startLeg(2);
        return;
    }
    per = fxm::advance(per, legSpeed(faza) * fd * speed);
    const float e = fxm::eased(per);
    x = bezier(x1, mx, x2, e);
    y = bezier(y1, my, y2, e);
    // Scale climbs 1 to 1.4 on leg 3, holds through legs 4 and 5, then drops 1.4 to 0.8 on leg 6.
    // At e 0.5 on leg 6, scale is 1.1.
    if (faza == 3) scale = 1 + 0.4f * e;
    else if (faza == 6) scale = 1.4f - 0.6f * e;
    else if (faza == kLastLeg) {
        scale = 0.8f * (1 - e);
        alpha = 1 - e;
    }
    generate1();
    if (per < 1) return;
    if (faza < kLastLeg) {
        startLeg(faza + 1);
        return;
    }
    // After leg 7, a final burst of 60 × 3 short particles, then the effect ends.
    generate();
    finish = 1;
    destroy();
}

void TOdpad::generate() {
    for (int i = 1; i <= 60; ++i) {
        const int c = Rand(200, 255);
        burstShort(x, y, TRGB{c, c, 0}, i);
        burstShort(x, y, TRGB{c, c / 10, 0}, i);
        burstShort(x, y, TRGB{c, c / 2, c / 10}, i);
    }
}

void TOdpad::generate1() {
    const int64_t now = plat::millisecs();
    if (now < partTime) return;
    // Trail particles come at most once every 20 ms, twelve at a time.
    partTime = now + 20;
    for (int i = 0; i < 6; ++i) {
        const int c = Rand(200, 255);
        burstLong(x, y, TRGB{c, c, 0});
        burstLong(x, y, TRGB{255, 255, 255});
    }
}

void TOdpad::draw() {
    PTile t = tile.lock();
    if (chipData) {
        if (!chip || !t) return;
        const float e = fxm::eased(per);
        plat::setBlend(plat::BLEND_ALPHA);
        plat::setRotation(0);
        plat::setScale(1, 1);
        // Cross-fade: the old picture fades out on the tile, while the new kind grows from half
        // size with alpha at least 0.2.
        drawChipPicture(*chip, t->dim.x, t->dim.y, 1 - e, 0.4f * (1 - e));
        plat::setScale(0.5f + 0.5f * e, 0.5f + 0.5f * e);
        drawChipPicture(*chip, x, y, std::max(0.2f, e), 0.4f * e, chipData);
        resetEffectDraw();
        return;
    }
    PBoardEffect h = hold.lock();
    // The bare cell is drawn under the falling chip, and the chest and chain over it, for as long
    // as the board still holds this effect.
    if (t && h && t->_flyingTile == h) t->drawOnlyTile(0, drawTilesShadow);
    if (!finish && chip && plat::millisecs() >= time) {
        plat::setBlend(plat::BLEND_ALPHA);
        plat::setRotation(0);
        plat::setScale(scale, scale);
        drawChipPicture(*chip, x, y, alpha, 0.5f * alpha, nullptr, 4);
        resetEffectDraw();
    }
    if (t && h && t->_flyingTile == h) {
        t->drawOnlyChest();
        t->drawOnlyChain();
    }
}

void updateOdpady() {
    allOdpady.each([](TOdpad& d) { d.update(); });
}

void drawOdpady() {
    allOdpady.each([](TOdpad& d) { d.draw(); });
}
