/*
 * Per-cell behaviour of the level grid. Each frame, update fades the hover glow and the last-layer
 * burst, runs the sweep flash and the timed destroy particles, and refills creator cells.
 * updateChip turns the event its chip reports into board calls: match checks, pair removal, or a
 * request to check a fall. Hits arrive through matchHere, destroyChain and destroyChest, each
 * taking one layer and spawning effects through the board. Drawing is split into pieces so the
 * board can layer tiles, chips, chains and chests in its own order; each piece sets its own draw
 * state and restores the defaults through resetDraw.
 */
#include "match3/tile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/globals.h"
#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/tiledata.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/graphics.h"

using namespace std::string_view_literals;

namespace {
// Turns degrees into radians for std::sin. It is used to ease 0..1 progress values: sinDeg(90 * p)
// rises from 0 at p = 0 to 1 at p = 1.
float sinDeg(float deg) { return std::sin(deg * 3.14159265f / 180.0f); }

// Puts the shared draw state back to neutral: no rotation, unit scale, opaque white and alpha
// blending. Whatever draws next starts from these values.
void resetDraw() {
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
}
}  // namespace


// Null while the tile has no level; several methods below check for that before using the board.
TM3Board* TTile::board() const { return level ? level->m3Game : nullptr; }

void TTile::setChip(const PChip& newChip) {
    // The chip gets a weak back-reference to its cell, so it can reach the cell without keeping it
    // alive. A null chip simply empties the cell.
    chip = newChip;
    if (chip) chip->tile = weak_from_this();
}

void TTile::setMyAlpha(float alpha) {
    // Sets the current alpha and its target together, so no fade runs, and gives the chip the same
    // alpha.
    ta = tda = alpha;
    if (chip) chip->a = alpha;
}

// Restores full opacity, unit scale and no rotation, and has the chip finish its move.
void TTile::resetMyLook() {
    ta = 1;
    ts = 1;
    tr = 0;
    if (chip) {
        chip->a = 1;
        chip->s = 1;
        chip->finishMove();
    }
}

void TTile::shutDown() {
    // Only real cells (kind above 0) are blanked, with current and target alpha and scale all set
    // to zero; a hole keeps its values.
    if (kind() > 0) ta = tda = ts = tds = 0;
}

// ---- per frame -------------------------------------------------------------------

void TTile::update() {
    TM3Board* b = board();
    // A cell with nothing to fade, flash, refill or burst: the common case.
    if (myOverA == 0 && lastA == 0 && !startBlysk && blyskA == 0 && dBlyskA == 0 && specState.empty() &&
        (!creator || chip) && !(b && b->overTile.get() == this))
        return;
    const int64_t now = plat::millisecs();
    const float fd = frameDelta;
    // The hover glow falls by 0.08 per frame unit and the burst by 0.04. At frameDelta 1 the glow
    // is gone in about 13 frames and the burst in 25. The hovered cell is pinned back to full on
    // the next line.
    myOverA = std::max(0.0f, myOverA - 0.08f * fd);
    if (b && b->overTile.get() == this) myOverA = 1;
    lastA = std::max(0.0f, lastA - 0.04f * fd);
    // Refills an empty creator cell; updateCreator decides whether it may.
    updateCreator();
    // The sweep flash: armed by the board, it runs once up to full and back.
    if (startBlysk && now >= blyskTime) {
        // Moving blyskTime ahead keeps this branch from firing again on the following frames.
        dBlyskA = 1;
        blyskTime = now + 500000;
    }
    const float before = blyskA;
    // blyskA steps toward dBlyskA by 0.05 per frame unit and never overshoots. At frameDelta 1 it
    // takes 20 frames to reach 1 and 20 to come back.
    if (blyskA < dBlyskA) blyskA = std::min(dBlyskA, blyskA + 0.05f * fd);
    else if (blyskA > dBlyskA) blyskA = std::max(dBlyskA, blyskA - 0.05f * fd);
    // Reaching full drops the target to 0, which turns the rise into the fall.
    if (blyskA >= 1) dBlyskA = 0;
    // The run ends only after the flash has come back down from above zero, so startBlysk stays
    // set while the flash is still waiting at 0 to begin.
    if (before > 0 && blyskA <= 0) startBlysk = 0;
    if (specState == "DESTROY"sv) {
        // Particles start once destroyTime has passed and repeat at most every 15 ms. Only destroy
        // types 3 and 7 spawn a tile burst; other types just wait out the state.
        if (now >= destroyTime && now >= partTime) {
            partTime = now + 15;
            if (destrType == 3 || destrType == 7) effectsOf(b).tileBurst(destrType, dim.x, dim.y);
        }
        if (now >= destroyUseTime) specState.clear();
    }
}

std::string TTile::updateChip() {
    // Holds the chip in a local, so it stays alive through its own update even if the cell's
    // pointer is replaced meanwhile.
    PChip ch = chip;
    if (!ch) return "";
    const std::string ev = ch->update(this);
    if (ev.empty()) return "";
    TM3Board* b = board();
    if (ev == "DESTROYED"sv) {
        // Cleared only if the cell still holds the same chip; a chip placed here during the update
        // is kept.
        if (chip == ch) chip.reset();
    } else if (ev == "FALL"sv) {
        ch->setState("");
        // This is the only event that asks something of the caller: the returned string requests a
        // fall check. Every other path returns empty.
        return "CHECK-IF-CAN-FALL";
    } else if (ev == "LANDED"sv) {
        ch->setState("");
        checkIfPuzzle();
        if (b) b->_isLandedMatch(*this);
    } else if (ev == "CHECK_MATCH"sv) {
        ch->setState("");
        if (b) b->_isLandedMatch(*this);
    } else if (ev == "END_MOVE"sv) {
        // A chip counts as a bonus when its chip data has a non-empty typ.
        const bool bonus = ch->cd && !ch->cd->typ.empty();
        if (b && b->_isSwap(*ch)) {
            // A swapped bonus fires; a plain chip waits until its match drops the pair.
            if (bonus) {
                ch->setState("");
                ch->destroy(0);
            } else if (b->_isMatch(*this)) {
                b->_removePair(*ch);
            }
        } else {
            // Outside a swap the match result is not used; a plain chip then gets the puzzle
            // check.
            if (b) b->_isMatch(*this);
            ch->setState("");
            if (bonus) ch->destroy(0);
            else checkIfPuzzle();
        }
    } else if (ev == "END_CHAIN"sv) {
        ch->setState("");
    }
    return "";
}

int TTile::updateOver() {
    over = 0;
    // No hover on a flying tile, under a chest, or without a mouse.
    if (_flyingTile || chest > 0 || !mouse) return 0;
    TM3Board* b = board();
    const float w = b ? b->settings->sizeX : 48, h = b ? b->settings->sizeY : 48;
    // The hit rectangle is the cell centred on dim, 48 x 48 when there is no board. A 48 x 48 cell
    // at (100, 100) gives (76, 76, 48, 48), or (81, 81, 38, 38) in chain mode.
    float x = dim.x - w / 2, y = dim.y - h / 2, rw = w, rh = h;
    if (b && b->matchType == MATCH_CHAIN) {
        // Inset so that a diagonal neighbour is reached without touching its neighbours.
        x += 5;
        y += 5;
        rw -= 10;
        rh -= 10;
    }
    if (mouse->inRect(x, y, rw, rh)) over = 1;
    return over;
}

PTile TTile::updateOverAny() {
    if (!mouse) return nullptr;
    TM3Board* b = board();
    const float w = b ? b->settings->sizeX : 48, h = b ? b->settings->sizeY : 48;
    // Always uses the 5-pixel inset, whatever the match type, and unlike updateOver it ignores
    // flying tiles and chests.
    if (mouse->inRect(dim.x - w / 2 + 5, dim.y - h / 2 + 5, w - 10, h - 10)) return shared_from_this();
    return nullptr;
}

int TTile::canBeOver() const {
    // A moving chip can't be hovered. In swap mode a chained cell can't be either; the other match
    // types allow it.
    if (!chip || chip->isMoving()) return 0;
    TM3Board* b = board();
    if (b && b->matchType == MATCH_SWAP && chain > 0) return 0;
    return 1;
}

int TTile::haveBonus() const { return chip && chip->isBonus() ? 1 : 0; }

void TTile::destroyChip() {
    if (chip) chip->destroy(0);
}

// ---- hits ----------------------------------------------------------------------------

int TTile::destroyChain() {
    // Each hit removes one chain layer. Returns 1 when a layer was taken and 0 when the cell had
    // none.
    if (chain <= 0) return 0;
    chain -= 1;
    effectsOf(board()).chainDebris(dim.x, dim.y);
    return 1;
}

void TTile::destroyChest() {
    // Chest 1 breaks open. Chest 2 or more drops straight to 1, so a value of 3 still takes only
    // two hits.
    if (chest == 1) {
        chest = 0;
        effectsOf(board()).plateFragments(3, dim.x, dim.y);
        // The freed chip may complete a line.
        if (TM3Board* b = board()) b->_isLandedMatch(*this);
    } else if (chest >= 2) {
        chest = 1;
        effectsOf(board()).plateFragments(4, dim.x, dim.y);
    }
}

void TTile::DestroyNChest(int row, int col) {
    if (!level) return;
    PTile t = level->getTile(row, col);
    // Only a returned cell that has a chest is hit.
    if (t && t->chest > 0) t->destroyChest();
}

void TTile::DestroyNChests() {
    // Hits the four orthogonal neighbours (up, left, right, down); diagonals are spared.
    DestroyNChest(r - 1, c);
    DestroyNChest(r, c - 1);
    DestroyNChest(r, c + 1);
    DestroyNChest(r + 1, c);
}

void TTile::matchHere(int withChests) {
    if (withChests) DestroyNChests();
    const int k = kind();
    // Only kinds 2 and 3 lose a layer, taking the kind data the board returns for k - 1. Plain
    // cells and holes stay as they are.
    if (k != 2 && k != 3) return;
    TM3Board* b = board();
    PTileData lower = b ? b->getTileData(k - 1) : nullptr;
    if (!lower) return;
    td = lower;
    effectsOf(b).plateFragments(k - 1, dim.x, dim.y);
    lastA = 1;
    // The level's tilesCount goes up by one for each layer broken.
    if (level) level->tilesCount += 1;
    if (globalSnd) globalSnd->playTileBreak();
    effectsOf(b).flyingCash(dim.x, dim.y);
}

void TTile::checkIfPuzzle() {
    // Returns early when there is no chip, the chip is not a puzzle piece, _odpad is already set,
    // or there is no level.
    if (!chip || !chip->isPuzzle() || _odpad || !level) return;
    if (!level->tileBelowIsEmpty(r, c)) return;
    TM3Board* b = board();
    chip->sendMeDown();
    screenOf(b).puzzlePickedUp();
}

void TTile::RandomMyChip() {
    if (TM3Board* b = board()) b->RandomMyChip(*this);
}

void TTile::updateCreator() {
    // A cell held by a chip falling off the board gets its new chip when the fall ends.
    if (!creator || chip || _odpad) return;
    // Waits as long as the screen is in any state other than NORMAL.
    if (screenOf(board()).state() != "NORMAL"sv) return;
    RandomMyChip();
}

void TTile::chipFallDown() {
    // The chip is told to fall before the cell lets go of it, and the local copy keeps it alive
    // across setState.
    PChip ch = chip;
    if (!ch) return;
    ch->setState("FALL-DOWN");
    chip.reset();
}

void TTile::chipSideFallDown(int dir) {
    PChip ch = chip;
    if (!ch) return;
    // A negative dir falls to the left; zero or positive falls to the right.
    ch->setState(dir < 0 ? "FALL-LEFT-DOWN" : "FALL-RIGHT-DOWN");
    chip.reset();
}

void TTile::generateDestroyParticles(int delay, int type) {
    // Only arms the state; update spawns the particles. For example, delay 200 at time 1000 gives
    // destroyTime 1200 and destroyUseTime 1500.
    const int64_t now = plat::millisecs();
    destrType = type;
    specState = "DESTROY";
    destroyTime = now + delay;
    destroyUseTime = now + delay + 300;
}

void TTile::StopBlysk() {
    // Clears the value, the target and the armed flag together, so update can neither continue nor
    // restart the flash.
    blyskA = 0;
    dBlyskA = 0;
    startBlysk = 0;
}

// ---- drawing ------------------------------------------------------------------------------

void TTile::drawOnlyTile(int force, int withShadow) {
    // Nothing is drawn without kind data; force lets a hole be drawn too.
    if (!td) return;
    plat::setScale(ts, ts);
    plat::setRotation(tr);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setColor(255, 255, 255);
    plat::setAlpha(ta);
    // The shadow is offset by (3, 3) at 0.4 of the current alpha.
    if (withShadow) td->drawShadowed(dim.x, dim.y, 0, force, 3, 3, 0.4f);
    else td->draw(dim.x, dim.y, 0, force);
    resetDraw();
}

void TTile::draw(int force) {
    // A flying tile draws nothing here.
    if (_flyingTile || !td) return;
    drawOnlyTile(force, 1);
    drawHighlights(force);
}

void TTile::drawHighlights(int force) {
    if (_flyingTile || !td) return;
    TM3Board* b = board();
    TM3Screen& scr = screenOf(b);
    plat::setScale(ts, ts);
    plat::setRotation(tr);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setColor(255, 255, 255);
    plat::setAlpha(ta);
    if (scr.showTileAfterFlash()) drawPoblysk();
    if (scr.showTiles()) {
        plat::setBlend(plat::BLEND_LIGHT);
        if (myOverA > 0) {
            // Plain cells glow at 0.15 of the hover fade and other kinds at 0.5, drawn additively
            // over the tile.
            plat::setAlpha((kind() == 1 ? 0.15f : 0.5f) * myOverA);
            td->draw(dim.x, dim.y, 0, force);
        }
        if (oznaczony) {
            // At oznP 0 a plain cell glows at 0.1 × ta and other kinds at 0.2 × ta; at oznP 1 they
            // reach 0.2 and 0.5.
            const float pulse = sinDeg(90 * scr.oznP());
            plat::setAlpha(kind() == 1 ? ta * (0.1f + 0.1f * pulse) : ta * (0.2f + 0.3f * pulse));
            td->draw(dim.x, dim.y, 0, force);
        }
        plat::setBlend(plat::BLEND_ALPHA);
        if (debugOzn) {
            // The debug box is a fixed 48 x 48 red square at half alpha, ignoring the cell's scale
            // and rotation.
            plat::setScale(1, 1);
            plat::setRotation(0);
            plat::setColor(255, 0, 0);
            plat::setAlpha(0.5f);
            plat::drawRect(dim.x - 24, dim.y - 24, 48, 48);
        }
        if (myDrawLast) drawLast();
    }
    resetDraw();
}

void TTile::drawPoblysk() {
    if (!td || blyskA <= 0) return;
    plat::setBlend(plat::BLEND_LIGHT);
    plat::setColor(255, 255, 255);
    // The flash brightness eases with a sine, so blyskA 0.5 gives about 0.71.
    plat::setAlpha(sinDeg(90 * blyskA));
    td->draw(dim.x, dim.y, 0, 0);
    plat::setBlend(plat::BLEND_ALPHA);
}

void TTile::drawChip() {
    if (chip) chip->draw(dim.x, dim.y);
}

void TTile::drawChestPicture(bool marked) {
    TM3Board* b = board();
    if (!b || chest <= 0) return;
    // Index 0 for chest 1 and index 1 for chest 2 or more, so higher values reuse the second
    // picture.
    const plat::PImage& img = b->img.chestImg[std::min(chest, 2) - 1];
    plat::setRotation(0);
    plat::setScale(ts, ts);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(ta);
    plat::drawImage(img, dim.x, dim.y);
    // Only the marked variant adds the highlight; drawOnlyChest skips it.
    if (marked && oznaczony) {
        plat::setBlend(plat::BLEND_LIGHT);
        plat::setAlpha(0.5f);
        plat::drawImage(img, dim.x, dim.y);
    }
    resetDraw();
}

void TTile::drawChainPicture() {
    TM3Board* b = board();
    if (!b || chain <= 0) return;
    plat::setRotation(tr);
    plat::setScale(ts, ts);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(ta);
    // Index 1 for a single chain layer and 2 for two or more.
    plat::drawImage(b->img.chainImages[chain >= 2 ? 2 : 1], dim.x, dim.y);
    resetDraw();
}

void TTile::_drawChest() {
    if (!_flyingTile) drawChestPicture(true);
}

void TTile::drawChain() {
    if (!_flyingTile) drawChainPicture();
}

void TTile::drawOnlyChest() { drawChestPicture(false); }

void TTile::drawOnlyChain() { drawChainPicture(); }

void TTile::drawLast() {
    TM3Board* b = board();
    // Only the values 2 and 3 select a picture.
    if (!b || (myDrawLast != 2 && myDrawLast != 3)) return;
    const plat::PImage& img = myDrawLast == 2 ? b->img.last2 : b->img.last3;
    plat::setBlend(plat::BLEND_LIGHT);
    plat::setColor(255, 255, 255);
    plat::setAlpha(lastA);
    // As lastA fades from 1 to 0, the picture shrinks from 1.3 to 1 scale while fading out.
    plat::setScale(1 + 0.3f * lastA, 1 + 0.3f * lastA);
    plat::drawImage(img, dim.x, dim.y);
    resetDraw();
}
