// Tiles flying in at a level's start and out at its end.
#include <cmath>

#include "app/globals.h"
#include "game/effectdraw.h"
#include "game/effectmath.h"
#include "game/flying.h"
#include "match3/chip.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/random.h"

// Every tile now flying; a tile's _flyingTile points at its own flight.
TEffectList<TFlyingTile> allFlyingTiles;

using fxm::bezier;

PFlyingTile createFlyingTile(const PTile& tile) {
    if (!tile) return nullptr;
    auto f = std::make_shared<TFlyingTile>();
    f->tile = tile;
    // The start angle is random, and draw() turns the tile from it to 360 as it flies in.
    f->rot = static_cast<float>(Rand(0, 360));
    // All points start on the cell, so the tile stays put until one of the set-up calls gives it a
    // path.
    f->x = f->x1 = f->x2 = f->mx = tile->dim.x;
    f->y = f->y1 = f->y2 = f->my = tile->dim.y;
    // The tile records its flight; endFly() and dropped() clear the record only while it still
    // points here.
    tile->_flyingTile = f;
    allFlyingTiles.add(f);
    return f;
}

namespace {
// Start (sx, sy) to the cell, over the point half the way on from the start on each axis.
void halfway(TFlyingTile& f, float sx, float sy) {
    f.x1 = sx;
    f.y1 = sy;
    // The control point is half the distance on from the start on each axis: a start at x 100 with
    // the cell at 300 gives mx 200.
    f.mx = sx + std::fabs(f.x2 - sx) / 2;
    f.my = sy + std::fabs(f.y2 - sy) / 2;
}
}  // namespace

void TFlyingTile::setFlyInSimple(float dx, float dy) {
    PTile t = tile.lock();
    if (!t) return;
    x2 = t->dim.x;
    y2 = t->dim.y;
    // The start is the cell offset by (dx, dy).
    halfway(*this, t->dim.x + dx, t->dim.y + dy);
    per = 0;
    countPosition();
}

void TFlyingTile::setFlyInSimple1(float sx, float sy) {
    PTile t = tile.lock();
    if (!t) return;
    x2 = t->dim.x;
    y2 = t->dim.y;
    // Like setFlyInSimple(), but the start is given as a screen point.
    halfway(*this, sx, sy);
    per = 0;
    countPosition();
}

void TFlyingTile::setFlyInSimple2(float sx, float sy) {
    PTile t = tile.lock();
    if (!t) return;
    x1 = sx;
    y1 = sy;
    x2 = t->dim.x;
    y2 = t->dim.y;
    mx = sx;
    // With the control point at (sx, y2) the tile first runs along the start's column, then curves
    // into the cell's row.
    my = y2;
    per = 0;
    countPosition();
}

void TFlyingTile::setFlyingIn(float sx, float sy) {
    PTile t = tile.lock();
    if (!t) return;
    x1 = sx;
    y1 = sy;
    x2 = t->dim.x;
    y2 = t->dim.y;
    // With the control point at (x2, sy) the tile first runs along the start's row, then turns
    // into the cell's column; reverse 0 fades it in.
    mx = x2;
    my = sy;
    reverse = 0;
    per = 0;
    countPosition();
}

void TFlyingTile::setFlyingOut(float ex, float ey) {
    PTile t = tile.lock();
    if (!t) return;
    x1 = t->dim.x;
    y1 = t->dim.y;
    x2 = ex;
    y2 = ey;
    // The tile leaves its cell along its row first, then turns toward (ex, ey); reverse 1 makes
    // draw() fade it out.
    mx = ex;
    my = y1;
    reverse = 1;
    per = 0;
    countPosition();
}

void TFlyingTile::countPosition() {
    // The same eased per drives both position and fading, so a tile reaches its cell just as it
    // becomes opaque.
    const float t = fxm::eased(per);
    x = bezier(x1, mx, x2, t);
    y = bezier(y1, my, y2, t);
}

void TFlyingTile::endFly() {
    if (PTile t = tile.lock(); t && t->_flyingTile.get() == this) t->_flyingTile.reset();
    destroy();
}

void TFlyingTile::dropped() {
    if (PTile t = tile.lock(); t && t->_flyingTile.get() == this) t->_flyingTile.reset();
}

void TFlyingTile::update() {
    if (plat::millisecs() < startTime) return;
    // arrived is read before per advances, so the tile spends one more update at its end and is
    // removed on the next one, without recomputing its position.
    const bool arrived = per >= 1;
    per = fxm::advance(per, speed * frameDelta);
    if (arrived) {
        endFly();
        return;
    }
    countPosition();
}

void TFlyingTile::draw() {
    PTile t = tile.lock();
    if (!t || !t->td) return;
    float alpha = 1, shadow = 0.4f, angle = 0;
    if (plat::millisecs() < startTime) {
        // Before its start time a tile is drawn only if drawWhenBeforeTime is set, and then at
        // full alpha, unturned.
        if (!drawWhenBeforeTime) return;
    } else {
        const float e = fxm::eased(per);
        // Flying in, alpha rises with e; flying out it falls: e 0.25 gives 0.25 in and 0.75 out.
        alpha = std::fabs(reverse - e);
        shadow = 0.4f * alpha;
        // Flying in, the angle runs from rot to 360, and flying out back from 360 to rot: rot 90
        // at e 0.5 gives 225.
        if (rotate) angle = reverse == 0 ? (1 - e) * rot + e * 360 : e * rot + (1 - e) * 360;
    }
    if (alpha <= 0) return;
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setRotation(angle);
    plat::setColor(255, 255, 255);
    plat::setAlpha(alpha);
    t->td->drawShadowed(x, y, 0, 0, 3, 3, 0.4f);
    // The chip's shadow fades with the tile, while the tile's own shadow keeps 0.4.
    if (t->chip) drawChipPicture(*t->chip, x, y, alpha, shadow);
    // The rotation is set again before the overlays so they turn with the tile.
    plat::setRotation(angle);
    drawTileOverlays(*t, x, y, alpha);
    resetEffectDraw();
}

void updateFlyingTiles() {
    allFlyingTiles.each([](TFlyingTile& f) { f.update(); });
}

void drawFlyingTiles() {
    allFlyingTiles.each([](TFlyingTile& f) { f.draw(); });
}
