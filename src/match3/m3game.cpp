/*
 * Runs the board controller's level setup, its fixed per-frame update, the rest and win checks, a
 * busy watchdog, the board flashes and the board lookups. setLevel clears every per-level list,
 * pointer tile and counter, binds the tiles to the level and gathers the creator tiles. update
 * then calls the tile, swap, chip, pointer, fall, shuffle, group, side-fall, effect and flash
 * steps in that order each frame. checkRest asks _nothingIsHappening, then whether a move is left,
 * and examines each rest once. The watchdog adds up time until it sees a rest that has a move or
 * met goals.
 */
#include "match3/m3game.h"

#include <algorithm>
#include <functional>

#include "app/globals.h"
#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/tile.h"
#include "match3/tiledata.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "util/strings.h"

namespace {
// Calls f for each non-null tile, row by row; a null level visits nothing.
template <class F>
void eachTile(const PLevel& level, F f) {
    if (!level) return;
    for (auto& row : level->tile)
        for (auto& t : row)
            if (t) f(t);
}

// Moves v toward target by at most step and never past it: approach(0.9, 1, 0.25) gives 1,
// approach(0.5, 0, 0.2) gives 0.3.
float approach(float v, float target, float step) {
    if (v < target) return std::min(target, v + step);
    if (v > target) return std::max(target, v - step);
    return v;
}
}  // namespace

// None without a level; otherwise whatever the level's getTile gives for (r, c).
PTile TM3Game::tileAt(int r, int c) const { return level ? level->getTile(r, c) : nullptr; }


// ---- level ------------------------------------------------------------------------------

void TM3Game::resetLevelState() {
    // Drops every effect, selection and pointer tile of the previous level and zeroes the counters
    // read by the rest check and the watchdog, so no state from the old board reaches checks on
    // the new one.
    swapsList.clear();
    listaPar.clear();
    ghosts.clear();
    flights.clear();
    discards.clear();
    zaznaczone.clear();
    pickedTile.reset();
    overTile.reset();
    overTilePom.reset();
    overTileAny.reset();
    overTileAnyWithChips.reset();
    _overTile.reset();
    _lastOver.reset();
    _lastAdded.reset();
    _lastChip.reset();
    swapTile.reset();
    dragging = false;
    matcheSamoistne = matcheDzwieki = 0;
    puzzles = tilesToCollect = isChest = 0;
    bylOstatniTiles = 0;
    log_matches4 = log_matches5 = log_matches6 = log_matchesMore = 0;
    movesPlayed = 0;
    checked = 0;
    busyMs = 0;
    watchdogTripped = false;
    refreshes = 0;
    checkedType = -1;
    checkedStuck = false;
    stuckLogged = false;
    cascade = 0;
    refillsInARow = 0;
    // With -1 stored, the next frame's comparison fails for any non-negative alpha, so the border
    // alpha is handed to the level again.
    frameAlphaSet = -1;
}

void TM3Game::setLevel(const PLevel& l) {
    resetLevelState();
    // A new level may reuse the old one's memory: its picture is made afresh.
    stillLayer.clear();
    bareLayer.clear();
    level = l;
    if (!l) return;
    // The level keeps a back-pointer to this controller.
    l->m3Game = this;
    // The comparison ignores case; an unrecognised type leaves matchType as it was.
    const std::string t = upper(l->matchType);
    if (t == "SWAP") matchType = MATCH_SWAP;
    else if (t == "CHAIN") matchType = MATCH_CHAIN;
    else if (t == "GROUP") matchType = MATCH_GROUP;
    swapsCount = 0;
    l->highestMatch = 0;
    l->log_iloscMatchy = 0;
    l->log_zmatchowaneChipsy = 0;
    l->log_lastTileBrakeTime = 0;
    // Every bonus kind's use count starts again at zero for the level.
    for (const auto& cd : bonusList) cd->ileRazy = 0;
    CreatorsList.clear();
    // CreatorsList is rebuilt from the tiles flagged creator; each tile also gets this level as
    // its own.
    eachTile(level, [this](const PTile& tile) {
        tile->level = level.get();
        if (tile->creator) CreatorsList.push_back(tile);
    });
    // The coin tile is picked only after the creator list and the tile back-pointers are in place.
    RandomNextCoinTile();
}

void TM3Game::setLevelPosition(float x, float y) {
    if (level) level->setPosition(x, y);
}

// ---- one frame ----------------------------------------------------------------------------

void TM3Game::update() {
    // The bonus flags are zeroed first and set again by _updateTileChip's scan, so they describe
    // this frame's board only; without a level they stay zero.
    isBomb = isCrossFire = isBomb2 = isCrossFire2 = _isAnyBonus = 0;
    if (!level) return;
    // _updateTiles runs first: it rebinds each tile's level and recounts puzzles and tiles to
    // collect, which later steps and the game screen read.
    _updateTiles();
    _updateTileSwaps();
    _updateTileChip();
    _updateTileOver();
    _updateFrameAlpha();
    _updateChipFall();
    _updateOverAnim();
    _updatePary();
    _updateChipsGroup();
    _updateChipSIDEFall();
    _updateBoardEffects();
    _updateBlysk();
    _updatePoblysk();
    // Backdating the timer by 10 ms makes the next frame's _updatePoblysk start a sweep, as long
    // as no board flash is showing.
    if (cheatsEnabled && plat::keyHit(plat::keyForChar('B'))) poblyskTime = plat::millisecs() - 10;
    // The watchdog runs last, so it judges the board after every other step of the frame.
    _updateWatchdog();
}

void TM3Game::_updateTiles() {
    // The pointer tiles are found afresh each frame; without a mouse they stay reset.
    _overTile.reset();
    overTileAnyWithChips.reset();
    overTileAny.reset();
    puzzles = 0;
    tilesToCollect = 0;
    isChest = 0;
    eachTile(level, [this](const PTile& t) {
        t->level = level.get();
        t->update();
        // isChest ends as the largest chest value of any tile.
        isChest = std::max(isChest, t->chest);
        if (t->chip && t->chip->isPuzzle()) ++puzzles;
        const int k = t->kind();
        // A kind 2 tile adds 1 and a kind 3 tile adds 2: three kind 2 tiles and one kind 3 tile
        // give 5.
        if (k == 2) tilesToCollect += 1;
        else if (k == 3) tilesToCollect += 2;
        // Every tile's updateOverAny is called; the last tile in scan order that returns one wins.
        if (mouse)
            if (PTile o = t->updateOverAny()) overTileAnyWithChips = o;
    });
    // Pieces on their way off the board still count until they are collected.
    for (const auto& d : discards)
        if (d->special) ++puzzles;
    // The first frame with nothing left to collect records the level time once; bylOstatniTiles
    // keeps later frames from overwriting it.
    if (tilesToCollect == 0 && !bylOstatniTiles) {
        bylOstatniTiles = 1;
        level->log_lastTileBrakeTime = scr().levelTime();
    }
}

void TM3Game::_updateTileSwaps() {
    // Clears the swap mark on both chips' tiles and erases pair i; after it the caller must not
    // advance i, since the next pair now sits at i.
    auto dropPair = [this](size_t i) {
        PPara p = swapsList[i];
        for (const PChip& ch : {p->c1, p->c2})
            if (PTile t = ch ? ch->getTile() : nullptr) t->swap.reset();
        swapsList.erase(swapsList.begin() + static_cast<long>(i));
    };
    // i advances only when the pair at i is kept.
    for (size_t i = 0; i < swapsList.size();) {
        PPara p = swapsList[i];
        PChip a = p ? p->c1 : nullptr, b = p ? p->c2 : nullptr;
        PTile ta = a ? a->getTile() : nullptr, tb = b ? b->getTile() : nullptr;
        // A chip taken off the board mid-swap (an effect carried it away) never
        // arrives: the pair would hold the board busy for ever.
        if (!ta || !tb || ta->chip != a || tb->chip != b) {
            dropPair(i);
            continue;
        }
        // Both chips are in the moving state with no offset left: a match on either cell, or
        // either chip being a bonus, keeps the swap and destroys any bonus chip; otherwise the
        // bad-match sound plays and reverse sends both chips back.
        if (a->isMoving() && b->isMoving() && a->adx == 0 && a->adY == 0 && b->adx == 0 && b->adY == 0) {
            const int m1 = _isMatch(*ta);
            const int m2 = _isMatch(*tb);
            if (m1 || m2 || a->isBonus() || b->isBonus()) {
                if (a->isBonus()) a->destroy(0);
                if (b->isBonus()) b->destroy(0);
                dropPair(i);
            } else {
                dropPair(i);
                if (globalSnd) globalSnd->playBadMatch();
                reverse(ta, tb);
            }
            continue;
        }
        // A chip being destroyed mid-swap ends the pair, with the offsets of both chips zeroed.
        if (a->state == "DESTROY" || b->state == "DESTROY") {
            a->adx = a->adY = 0;
            b->adx = b->adY = 0;
            dropPair(i);
            continue;
        }
        if (cheatsEnabled && plat::keyDown(plat::keyForChar('D'))) {
            // Debug marks on both tiles of every pending pair while D is held.
            ta->oznaczony = tb->oznaczony = 1;
            ta->debugOzn = tb->debugOzn = 1;
        }
        ++i;
    }
}

void TM3Game::_updateTileChip() {
    // Rows are scanned from the bottom row upward, left to right within each row.
    for (int r = level->rows - 1; r >= 0; --r)
        for (int c = 0; c < level->cols; ++c) {
            TTile& t = *level->tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!t.chip) continue;
            if (const PChipData& cd = t.chip->cd; cd && cd->isBonus()) {
                _isAnyBonus = 1;
                // Every bomb sets isBomb; only bomb kinds other than id 104 also set isBomb2.
                if (equalsNoCase(cd->typ, "BOMB")) {
                    isBomb = 1;
                    if (cd->id != 104) isBomb2 = 1;
                } else if (equalsNoCase(cd->typ, "CROSSFIRE")) {
                    isCrossFire = 1;
                    // The crossfire kinds other than the first strength (107).
                    if (cd->id != 107) isCrossFire2 = 1;
                }
            }
            const std::string ev = t.updateChip();
            // A chip reporting CHECK-IF-CAN-FALL has come one cell down; chipArrived decides
            // whether it falls on, slides or lands.
            if (!ev.empty() && ev == "CHECK-IF-CAN-FALL") chipArrived(r, c);
        }
}

void TM3Game::_updateTileOver() {
    if (!mouse) {
        overTile.reset();
        return;
    }
    PTile found;
    // updateOver runs on every tile; the last one in scan order that reports the pointer and can
    // be hovered is kept.
    eachTile(level, [&found](const PTile& t) {
        if (t->updateOver() && t->canBeOver()) found = t;
    });
    overTile = found;
    // A chip still moving under the pointer gives no hover.
    if (overTile && overTile->chip && overTile->chip->isMoving()) overTile.reset();
}

void TM3Game::_updateFrameAlpha() {
    // At frameDelta 1 the step is 0.05, so going from 0 to 1 takes 20 frames.
    rAlpha = approach(rAlpha, dRAlpha, 0.05f * frameDelta);
    // The border pieces only need it when it changes (or a new level came).
    if (rAlpha == frameAlphaSet && level.get() == frameAlphaLevel) return;
    level->setFrameAlpha(rAlpha);
    frameAlphaSet = rAlpha;
    frameAlphaLevel = level.get();
}

void TM3Game::_updateOverAnim() {
    overImgF += overImgAnimSpeed * frameDelta;
    // Past maxOverImgF the frame counter restarts at 0, dropping any overshoot.
    if (overImgF > maxOverImgF) overImgF = 0;
}

void TM3Game::_updateChipsGroup() {
    if (matchType != MATCH_GROUP || !overTile) return;
    TChipList g = groupUnderPointer();
    if (g.size() < 3) return;
    // Shake strength grows by 0.1 per chip: a group of five shakes at 0.5; groups under three
    // don't shake.
    const float k = 0.1f * static_cast<float>(g.size());
    for (const auto& ch : g) ch->_update_shaking(k, 1);
}

TChipList TM3Game::groupUnderPointer() {
    // Empty outside group mode, without a hovered tile, or when getMatchedChips gives nothing.
    if (matchType != MATCH_GROUP || !overTile) return {};
    TChipResult g = getMatchedChips(*overTile);
    return g ? *g : TChipList{};
}

// ---- flashes ----------------------------------------------------------------------------

void TM3Game::_updateBlysk() {
    // Each board flash rises to 1 and fades to 0. Reaching 1 counts one flash in blyski; after the
    // first fade a second flash starts, and after the second fade the next is set 40 s away. The
    // before > 0 test catches the end of each fade only once.
    const int64_t now = plat::millisecs();
    const float before = blyskA;
    blyskA = approach(blyskA, dBlyskA, 0.05f * frameDelta);
    if (blyskA >= 1 && dBlyskA >= 1) {
        dBlyskA = 0;
        blyski += 1;
    } else if (before > 0 && blyskA <= 0) {
        if (blyski < 2) dBlyskA = 1;
        else blyskTime = now + 40000;
    }
    // When due, a flash starts only if the bottom-right tile is not in the middle of a sweep;
    // otherwise the check comes back in 5 s. The 500 s time is overwritten by the 40 s one once
    // both flashes have run.
    if (now >= blyskTime) {
        PTile last = level->rows > 0 && level->cols > 0 ? tileAt(level->rows - 1, level->cols - 1) : nullptr;
        if (last && !last->startBlysk) {
            dBlyskA = 1;
            blyski = 0;
            blyskTime = now + 500000;
        } else {
            blyskTime = now + 5000;
        }
    }
}

void TM3Game::_updatePoblysk() {
    const int64_t now = plat::millisecs();
    // Every 45 s the timer moves on; a sweep starts only when no board flash is showing or
    // targeted.
    if (now < poblyskTime) return;
    poblyskTime = now + 45000;
    if (blyskA == 0 && dBlyskA == 0) startPoblysk();
}

void TM3Game::startPoblysk() {
    const int64_t now = plat::millisecs();
    eachTile(level, [now](const PTile& t) {
        // Each tile starts (r + c + 2) * 100 ms from now, so the sweep runs diagonally from the
        // top-left: tile (0, 0) at 200 ms, tile (2, 3) at 700 ms.
        t->blyskTime = now + (t->r + t->c + 2) * 100;
        t->startBlysk = 1;
    });
}

void TM3Game::cleanUpFlashes() {
    // Stops the board flash and every tile flash, and puts off the next board flash by 20 s.
    blyskTime = plat::millisecs() + 20000;
    blyskA = dBlyskA = 0;
    eachTile(level, [](const PTile& t) {
        t->startBlysk = 0;
        t->blyskA = t->dBlyskA = 0;
    });
}

// ---- rest, goals, watchdog -------------------------------------------------------------------

int TM3Game::_nothingIsHappening() const {
    // Without a level the board counts as at rest.
    if (!level) return 1;
    if (!discards.empty() || !flights.empty() || !ghosts.empty() || !listaPar.empty() || !swapsList.empty()) return 0;
    // An empty creator refills on the next frame, when there is a kind to make.
    const bool refills = scr().state() == "NORMAL" && !level->availableChips.empty();
    // One vector per thread, reused between calls, holds the per-row open-cell masks.
    static thread_local std::vector<uint64_t> open;
    openCells(open);
    // For each cell, the fall and slide tests run only when the row below has an open cell among
    // columns c-1 to c+1: (7 << c) >> 1 selects exactly those bits, 0b11 for c = 0 and 0b111000
    // for c = 4.
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            const TTile& t = *level->tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!t.chip) {
                // An empty creator keeps the board busy only while a refill can come (NORMAL
                // screen state, kinds available) and its tile kind is above 0.
                if (t.creator && refills && t.kind() > 0) return 0;
                continue;
            }
            // A chip losing a chain layer is back to idle in a moment; until
            // then it takes part in no move, so the board is not at rest.
            if (!t.chip->doingNothing(matchType) || t.chip->isChanging() || t.chip->state == "DESTROY-CHAIN") return 0;
            // A chip that may fall or slide goes on the next frame.
            if (r + 1 < level->rows && (open[static_cast<size_t>(r + 1)] & ((uint64_t{7} << c) >> 1)) &&
                (_chipMayFallDown(r, c) || sideFallSides(r, c)))
                return 0;
        }
    // No cell gave a reason to wait.
    return 1;
}

bool TM3Game::goalsMet() {
    if (!level) return false;
    // The goals need every tile at kind 0 and no puzzle chip left; there are none to meet without
    // a level.
    const int tilesDone = level->allTilesAre(0);
    return tilesDone && level->thereIsNoPuzzleChip();
}

TM3Game::TRest TM3Game::checkRest() {
    if (!_nothingIsHappening()) {
        // Any activity clears checked, so the next rest is examined afresh.
        checked = 0;
        return REST_BUSY;
    }
    // A new match type asks again: the board may have a move in it, or none.
    if (checked && checkedType == matchType) {
        // A stuck rest is not reported to the watchdog as a rest.
        if (!checkedStuck) restSeen = true;
        return REST_CHECKED;
    }
    // This rest is examined once; later calls return REST_CHECKED until the board moves or the
    // match type changes.
    checked = 1;
    checkedType = matchType;
    checkedStuck = false;
    // A move is left: the rest counts for the watchdog and the goals decide between won and idle.
    if (_MatchLeft_short()) {
        restSeen = true;
        return goalsMet() ? REST_WON : REST_IDLE;
    }
    // Refills that keep giving no move (bad luck three times over is no luck)
    // wait for the player to change the board instead.
    if (refillsInARow < kMaxRefillsInARow && refillCanGiveMove()) {
        // With a limit of 3, three refills in a row are allowed; a fourth rest without a move
        // skips the refill. checked is cleared so the refilled board is examined again.
        ++refillsInARow;
        sendAllToOdpady(REFILL_NO_MOVE);
        checked = 0;
        return REST_NO_MOVE;
    }
    // No refill can help: refilling again and again would never end. The
    // goals may still be met (a level without any), else the board waits.
    if (goalsMet()) {
        restSeen = true;
        return REST_WON;
    }
    // checked stays 1, so later calls answer REST_CHECKED without a scan, and restSeen stays
    // false, so the watchdog keeps counting.
    checkedStuck = true;
    // The stuck line is logged once per level; resetLevelState clears stuckLogged.
    if (!stuckLogged) {
        stuckLogged = true;
        plat::debugLog("board: no move left and no refill can make one; the board waits");
    }
    return REST_STUCK;
}

std::string TM3Game::busyReport() const {
    std::string s = std::to_string(swapsList.size()) + " swaps, " + std::to_string(listaPar.size()) +
                    " shuffle pairs, " + std::to_string(ghosts.size()) + " ghosts, " + std::to_string(flights.size()) +
                    " flights, " + std::to_string(discards.size()) + " discards, " + std::to_string(refreshes) +
                    " refills";
    if (checked && checkedStuck) s += "; resting without a move";
    // At most four non-idle chips are listed, in scan order.
    int shown = 0;
    eachTile(level, [&](const PTile& t) {
        if (!t->chip || shown >= 4) return;
        const TChip& ch = *t->chip;
        // This idle test is the one _nothingIsHappening uses, but doingNothing gets no match type
        // here.
        if (ch.doingNothing() && !ch.isChanging() && ch.state != "DESTROY-CHAIN") return;
        s += "; [" + std::to_string(t->r) + ", " + std::to_string(t->c) + "] \"" + ch.state + "\"";
        if (ch.isChanging()) s += " changing";
        ++shown;
    });
    return s;
}

void TM3Game::_updateWatchdog() {
    const int64_t now = plat::millisecs();
    // Milliseconds since the previous frame; 0 on the first call or when the clock did not
    // advance.
    const int64_t step = watchLast > 0 && now > watchLast ? now - watchLast : 0;
    watchLast = now;
    // The game screen asks about rest every frame; without one, a look every
    // tenth frame is plenty for a limit of a minute. Only a rest with a move
    // (or with the goals met) counts: a board refilled over and over, or
    // waiting without a move, is as stuck as one that never stops.
    if (!restSeen && ++watchFrame % 10 == 0 && _nothingIsHappening() && (_MatchLeft_short() || goalsMet()))
        restSeen = true;
    // A seen rest resets the busy time; restSeen is consumed here, so each frame needs a fresh
    // rest to reset it again.
    if (restSeen) {
        restSeen = false;
        busyMs = 0;
        return;
    }
    // Each frame adds at most 1 s, so a single 5 s pause counts as 1000 ms.
    busyMs += std::min<int64_t>(step, 1000);
    // The line is logged once; watchdogTripped is cleared by resetLevelState.
    if (busyMs > busyLimitMs && !watchdogTripped) {
        watchdogTripped = true;
        plat::debugLog("board: busy for " + std::to_string(busyMs / 1000) + " s without coming to rest with a move: " +
                       busyReport());
    }
}

// ---- lookups ---------------------------------------------------------------------------------

PChip TM3Game::getChipByPos(int r, int c) const {
    PTile t = tileAt(r, c);
    // A kind 0 tile gives no chip even when one sits there.
    return t && t->kind() != 0 ? t->chip : nullptr;
}

TChipList TM3Game::getChipsSQR(int r, int c, int radius) const {
    // Covers a (2 * radius + 1) square: radius 1 around (3, 3) looks at rows and columns 2 to 4,
    // nine cells with the centre, skipping those without a chip.
    TChipList out;
    for (int i = r - radius; i <= r + radius; ++i)
        for (int j = c - radius; j <= c + radius; ++j)
            if (PChip ch = getChipByPos(i, j)) out.push_back(ch);
    return out;
}

TChipList TM3Game::getAllChips() const {
    TChipList out;
    eachTile(level, [&out](const PTile& t) {
        if (t->chip) out.push_back(t->chip);
    });
    return out;
}

TChipList TM3Game::getAllChipsLikeThis(const PChipData& kind) const {
    TChipList out;
    eachTile(level, [&](const PTile& t) {
        // Kinds are compared as PChipData pointers, so a chip matches only when it shares the same
        // chip data object.
        if (t->chip && t->chip->cd == kind) out.push_back(t->chip);
    });
    return out;
}

TChipList TM3Game::getAllChipsLikeThisById(int id) const {
    TChipList out;
    eachTile(level, [&](const PTile& t) {
        if (t->chip && t->chip->cd && t->chip->cd->id == id) out.push_back(t->chip);
    });
    return out;
}

namespace {
TChipList randomPicks(const TChipList& from, int n) {
    // Picks n times with replacement, so one chip can come more than once; n of 0 or less gives
    // none.
    TChipList out;
    if (from.empty()) return out;  // nothing to pick from: no pick
    for (int i = 0; i < n; ++i) out.push_back(from[static_cast<size_t>(Rand(0, static_cast<int>(from.size()) - 1))]);
    return out;
}
}  // namespace

TChipList TM3Game::getRandomChips(int n) const {
    TChipList cand;
    eachTile(level, [&cand](const PTile& t) {
        // Candidates have a proper kind and no chain layer on their tile.
        if (t->chip && t->chip->cd && t->chip->cd->proper() && t->chain == 0) cand.push_back(t->chip);
    });
    return randomPicks(cand, n);
}

TChipList TM3Game::getRandomChipsWithout(int n, const PChipData& kind) const {
    TChipList cand;
    eachTile(level, [&](const PTile& t) {
        // Candidates exclude puzzle pieces and chips sharing the given kind's chip data.
        if (t->chip && t->chip->cd && !t->chip->isPuzzle() && t->chip->cd != kind) cand.push_back(t->chip);
    });
    return randomPicks(cand, n);
}

namespace {
// Finds the first tile in row order that pred accepts and writes its position and chip into out;
// out is untouched when none matches.
bool firstTile(const PLevel& level, TDim& out, const std::function<bool(const TTile&)>& pred) {
    if (!level) return false;
    for (auto& row : level->tile)
        for (auto& t : row)
            if (t && pred(*t)) {
                out = newDimXY(t->dim.x, t->dim.y);
                out.ch = t->chip;
                return true;
            }
    return false;
}
}  // namespace

bool TM3Game::getPuzzleDim(TDim& out) const {
    return firstTile(level, out, [](const TTile& t) { return t.chip && t.chip->isPuzzle(); });
}

bool TM3Game::getBonusDim(int id, TDim& out) const {
    // Ids below 100 are shifted up by 100: asking for 4 looks for id 104.
    const int want = id < 100 ? id + 100 : id;
    return firstTile(level, out, [want](const TTile& t) { return t.chip && t.chip->cd && t.chip->cd->id == want; });
}

bool TM3Game::getBonusTypeDim(const std::string& type, TDim& out) const {
    return firstTile(level, out,
                     [&type](const TTile& t) { return t.chip && t.chip->cd && equalsNoCase(t.chip->cd->typ, type); });
}

bool TM3Game::getChainDim(int layers, TDim& out) const {
    return firstTile(level, out, [layers](const TTile& t) { return t.chain == layers; });
}

int TM3Game::isBonus(int id) const {
    // Scans the board now, unlike isBonusType, which reads the flags set by the last update.
    TDim d;
    return getBonusDim(id, d) ? 1 : 0;
}

int TM3Game::isChain(int layers) const {
    TDim d;
    return getChainDim(layers, d) ? 1 : 0;
}

int TM3Game::isBonusType(const std::string& type) const {
    // Reads the flags from the last update's chip scan; other type names give 0.
    if (equalsNoCase(type, "CROSSFIRE")) return isCrossFire;
    if (equalsNoCase(type, "BOMB")) return isBomb;
    return 0;
}

int TM3Game::isBonusType2(const std::string& type) const {
    if (equalsNoCase(type, "CROSSFIRE")) return isCrossFire2;
    if (equalsNoCase(type, "BOMB")) return isBomb2;
    return 0;
}

PTile TM3Game::_updateTileOver_BEZWZGLEDNIE2() {
    // Clears overTile and returns the first tile in scan order that reports from updateOverAny;
    // after that, later tiles' updateOverAny is not called.
    overTile.reset();
    PTile found;
    eachTile(level, [&found](const PTile& t) {
        if (!found) found = t->updateOverAny();
    });
    return found;
}
