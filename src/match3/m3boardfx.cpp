// The board's own short-lived effects: ghosts that make bonus chips, chips
// carried off by suck and whirl effects, chips falling off the board, and
// shuffle pairs crossing it.
#include <algorithm>

#include "app/globals.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/log.h"

bool TShownBy::holds(int64_t now) {
    PBoardEffect p = picture.lock();
    if (!p || !p->onScreen()) return false;
    if (overdueSince == 0) overdueSince = now;
    if (now - overdueSince <= kShowGraceMs) return true;
    plat::debugLog("board: an effect's picture outlived its effect by " + std::to_string(kShowGraceMs / 1000) +
                   " s; the board goes on without it");
    picture.reset();
    return false;
}

void TM3Game::_updateBoardEffects() {
    _updateGhosts();
    _updateFlights();
    _updateDiscards();
}

// ---- suck and whirl ---------------------------------------------------------------------

void TM3Game::_updateFlights() {
    const int64_t now = plat::millisecs();
    for (size_t i = 0; i < flights.size();) {
        PM3Flight f = flights[i];
        PChip ch = f->chip;
        PTile t = f->tile.lock();
        if (f->left) {
            // The chip is on its way into the centre: the board waits for it.
            if (f->shown.holds(now)) ++i;
            else flights.erase(flights.begin() + static_cast<long>(i));
            continue;
        }
        if (now < f->startTime) {
            ++i;
            continue;
        }
        // A chip that went another way meanwhile (matched, swapped, blown up) is not carried.
        if (!ch || !t || t->chip != ch || ch->state == "DESTROY") {
            if (ch && ch->_flyingChip.lock() == f) ch->_flyingChip.reset();
            flights.erase(flights.begin() + static_cast<long>(i));
            continue;
        }
        f->vr += 0.1f * frameDelta;
        if (f->vr <= 1) {
            ++i;
            continue;
        }
        // The chip leaves its cell: the cell breaks a layer and the chip scores.
        f->left = true;
        ch->giveScore();
        t->chip.reset();
        t->matchHere(1);
        if (ch->_flyingChip.lock() == f) ch->_flyingChip.reset();
        if (f->shown.holds(now)) ++i;
        else flights.erase(flights.begin() + static_cast<long>(i));
    }
}

// ---- discards ---------------------------------------------------------------------------

PBoardEffect TM3Game::createOdpad(const PChip& chip, const PTile& tile, int delay) {
    auto d = std::make_shared<TM3Discard>();
    d->chip = chip;
    d->tile = tile;
    d->time = plat::millisecs() + delay;
    d->y = tile ? tile->dim.y : 0;
    // Every chip gets its link, whatever its kind: the board then never draws
    // a chip that is falling away.
    if (chip) chip->_odpad = d;
    if (tile) {
        tile->_odpad = d;
        tile->_flyingTile = d;  // the cell is drawn bare and takes no clicks meanwhile
    }
    discards.push_back(d);
    if (chip) d->shown.picture = fx().fallingChip(chip, tile ? tile->dim.x : 0, d->y, delay);
    return d;
}

PBoardEffect TM3Game::carryDown(const PChip& chip, const PTile& tile) {
    auto d = std::make_shared<TM3Discard>();
    d->chip = chip;
    d->tile = tile;
    d->special = true;
    d->time = plat::millisecs();
    d->y = tile ? tile->dim.y : 0;
    d->endY = d->y + settings->sizeY;
    if (chip) chip->_odpad = d;
    discards.push_back(d);
    d->shown.picture = fx().fallingChip(chip, tile ? tile->dim.x : 0, d->y, 0);
    return d;
}

void TM3Game::_updateDiscards() {
    if (discards.empty()) {
        // A match type asked for with nothing to clear still takes effect.
        if (scr().changingMatchType() != 0) randomizeAll();
        return;
    }
    const int64_t now = plat::millisecs();
    const float fd = frameDelta;
    bool all = true;
    for (const auto& d : discards) {
        if (d->finish) continue;
        bool fallen = false;
        if (now >= d->time) {
            if (d->special && d->y >= d->endY) {
                // A puzzle piece glides to the counter after its short drop.
                d->per += 0.025f * fd;
                fallen = d->per >= 1;
            } else {
                d->y += d->ay * fd;
                d->ay += 1.0f * fd;
                fallen = !d->special && d->y > d->endY;
            }
        }
        // Its picture may still be on its way (a puzzle piece's tour to the counter).
        if (fallen && !d->shown.holds(now)) {
            d->finish = true;
            if (d->special && level) level->puzzles += 1;
        }
        if (!d->finish) all = false;
    }
    if (all) randomizeAll();
}

void TM3Game::randomizeAll() {
    std::vector<PM3Discard> done;
    done.swap(discards);
    for (const auto& d : done) {
        PTile t = d->tile.lock();
        if (d->chip && d->chip->_odpad.lock() == d) d->chip->_odpad.reset();
        if (!t) continue;
        if (t->_odpad == d) t->_odpad.reset();
        if (t->_flyingTile == d) t->_flyingTile.reset();
        // A falling chip may come to rest in the cell before its discard ends;
        // a puzzle piece that landed then was not let go, so it goes now.
        if (t->chip && t->chip->state.empty() && !t->chip->isCarried()) t->checkIfPuzzle();
        if (d->special || d->doNotReplace || t->kind() == 0 || t->chip) continue;
        if (d->refill) t->setChip(newChip(d->refill));
        else RandomMyChip(*t);
        if (!t->chip) continue;
        // The new chip drops in from above the board.
        t->chip->setState("MOVE-SHOW-2");
        t->chip->adY = static_cast<float>(t->r * 20 - 500);
    }
    // The board now plays in the type it was refilled for; the screen announces it.
    const int changing = scr().changingMatchType();
    if (changing >= 1 && changing <= 3) matchType = changing - 1;
    scr().refillDone();
}

// ---- shuffle pairs ----------------------------------------------------------------------

void TM3Game::_updatePary() {
    for (size_t i = 0; i < listaPar.size();) {
        PM3Para p = listaPar[i];
        PTile t1 = p->t1.lock(), t2 = p->t2.lock();
        // A chip still flies while its cell holds it; one that left the board
        // on the way (blown up, carried off) is not waited for.
        auto flying = [](const PChip& ch, const PTile& from) {
            return ch && ch->isFlying() && from && from->chip == ch;
        };
        if (flying(p->c1, t1) || flying(p->c2, t2)) {
            ++i;
            continue;
        }
        if (t1 && t1->chip == p->c1) t1->chip.reset();
        if (t2 && t2->chip == p->c2) t2->chip.reset();
        auto place = [this](const PChip& ch, const PTile& to, const PTile& from) {
            if (!ch) return;
            ch->tileP = 0;
            ch->docelowyTile.reset();
            // A chip destroyed or carried off on the way is gone.
            if (ch->state == "DESTROY" || ch->isCarried()) return;
            if (to && !to->chip) to->setChip(ch);
            else if (from && !from->chip) from->setChip(ch);
            else plat::debugLog("board: a shuffled chip found both its cells taken; it is dropped");
        };
        place(p->c1, t2, t1);
        if (p->c2 != p->c1) place(p->c2, t1, t2);
        if (t1) t1->swap.reset();
        if (t2) t2->swap.reset();
        listaPar.erase(listaPar.begin() + static_cast<long>(i));
    }
}
