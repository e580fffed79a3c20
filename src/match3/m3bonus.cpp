// What each bonus chip does when it fires. A kind's `typ` picks the effect,
// its id the sound and the size of the burst, its `moc` the reach.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "util/strings.h"

namespace {
// Strength 1 to 3 of the twelve bonus kinds (101-112), 1 for any other id.
int strengthOf(const TChip& ch) {
    // Bonus ids cycle through three strengths: 101 gives 1, 102 gives 2, 103 gives 3, 104 gives 1
    // again, and so on up to 112, which gives 3. A chip with no kind counts as id 0, which gives
    // 1.
    const int id = ch.cd ? ch.cd->id : 0;
    return id >= 101 && id <= 112 ? (id - 101) % 3 + 1 : 1;
}

// The corners of a square effect's reach stay untouched when it is bigger than 3 x 3.
bool cornerOf(int i, int j, int r, int c, int radius) {
    // At radius 1 nothing is a corner, so the full 3 x 3 is hit. At radius 2 the four cells at (r
    // plus or minus 2, c plus or minus 2) are skipped, leaving 21 of the 25.
    return radius > 1 && std::abs(i - r) == radius && std::abs(j - c) == radius;
}
}  // namespace

// A chip part-way through turning into a bonus completes the change first, so the effect then
// deals with the bonus chip. It returns true only in that case.
bool TM3Game::finishChangeToBonus(TChip& ch) {
    if (!ch.isChanging() || !ch.docelowyChip->isBonus()) return false;
    ch.FinishChanging();
    return true;
}

// The typ is upper-cased, so matching ignores case. A typ not listed here does nothing.
void TM3Game::firePowerUp(TChip& chip) {
    if (!chip.cd) return;
    const std::string t = upper(chip.cd->typ);
    if (t == "BOMB") BONUS_BOMB(chip);
    else if (t == "SHUFFLE") BONUS_SHUFFLE(chip);
    else if (t == "CROSSFIRE") BONUS_CROSSFIRE(chip);
    else if (t == "HORIZONTAL") BONUS_HORIZONTAL(chip);
    else if (t == "VERTICAL") BONUS_VERTICAL(chip);
    else if (t == "SUCK") BONUS_SUCK(chip);
    else if (t == "ROTATE") BONUS_ROTATE(chip);
}

void TM3Game::BONUS_BOMB(TChip& chip) {
    PTile t = chip.getTile();
    if (!t) return;
    const int k = strengthOf(chip);
    if (globalSnd) globalSnd->playBOMB(k);
    // The square's radius comes from the kind's moc, while the sound and the rings scale with the
    // id's strength.
    BOMB(t->r, t->c, chip.cd->moc);
    fx().shockRings(t->dim.x, t->dim.y, k);
}

void TM3Game::BONUS_CROSSFIRE(TChip& chip) {
    PTile t = chip.getTile();
    if (!t) return;
    const int k = strengthOf(chip);
    if (globalSnd) globalSnd->playCROSSFIRE(k);
    fx().particleRings(t->dim.x, t->dim.y, k);
    // Both lines use the same reach. CROSS_FAKE then takes the firing chip out of its own cell.
    CROSS_HORIZONTAL(t->r, t->c, chip.cd->moc);
    CROSS_VERTICAL(t->r, t->c, chip.cd->moc);
    CROSS_FAKE(t);
}

void TM3Game::BONUS_HORIZONTAL(TChip& chip) {
    if (PTile t = chip.getTile()) CROSS_HORIZONTAL(t->r, t->c, chip.cd->moc);
}

void TM3Game::BONUS_VERTICAL(TChip& chip) {
    if (PTile t = chip.getTile()) CROSS_VERTICAL(t->r, t->c, chip.cd->moc);
}

void TM3Game::BONUS_SUCK(TChip& chip) {
    PTile t = chip.getTile();
    if (!t) return;
    if (globalSnd) globalSnd->playMySound("Air " + std::to_string(strengthOf(chip)));
    plat::debugLog("Odtwarzam SUCK " + std::to_string(scr().levelNumber()));
    SUCK(t->r, t->c, chip.cd->moc);
}

void TM3Game::BONUS_ROTATE(TChip& chip) {
    PTile t = chip.getTile();
    if (!t) return;
    if (globalSnd) globalSnd->playMySound("Water " + std::to_string(strengthOf(chip)));
    ROTATE(t->r, t->c, chip.cd->moc);
}

// moc gives the number of pairs to swap, not a distance.
void TM3Game::BONUS_SHUFFLE(TChip& chip) { SHUFFLE(chip.cd->moc); }

// ---- area effects -------------------------------------------------------------------------

void TM3Game::BOMB(int r, int c, int radius) {
    // Scans the square of side 2 * radius + 1 around (r, c) and skips cells for which tileAt gives
    // nothing. A chest absorbs the hit instead of its chip.
    for (int i = r - radius; i <= r + radius; ++i)
        for (int j = c - radius; j <= c + radius; ++j) {
            PTile t = tileAt(i, j);
            if (!t || cornerOf(i, j, r, c, radius)) continue;
            if (t->chest > 0) {
                t->destroyChest();
                continue;
            }
            if (!t->chip) continue;
            finishChangeToBonus(*t->chip);
            if (t->chip->isCoin()) {
                collectCoin(*t);
                continue;
            }
            // The delay grows with distance: the cell two columns and one row away is about 2.236
            // cells off, which gives 111 ms. The centre itself gets 0 ms.
            const float dist = std::sqrt(static_cast<float>((i - r) * (i - r) + (j - c) * (j - c)));
            CROSS(i, j, static_cast<int>(dist * 50), 3);
        }
}

void TM3Game::CROSS(int r, int c, int delay, int kind) {
    PTile t = tileAt(r, c);
    if (!t) return;
    // Particles are made only for cells whose kind is above 0, and they appear even when the cell
    // holds no chip.
    if (t->kind() > 0) t->generateDestroyParticles(delay, kind);
    if (!t->chip) return;
    finishChangeToBonus(*t->chip);
    if (t->chip->isCoin()) {
        collectCoin(*t);
        return;
    }
    t->chip->setDestroyType(5);
    t->chip->destroy(delay);
}

// phase and step are stored on the cell before the chest check, so a chest hit still gets them.
void TM3Game::CROSS2(int r, int c, int delay, float phase, float step) {
    PTile t = tileAt(r, c);
    if (!t || !t->chip) return;
    PChip ch = t->chip;
    finishChangeToBonus(*ch);
    if (ch->isCoin()) {
        collectCoin(*t);
        return;
    }
    t->stPer = phase;
    t->perRoute = step;
    // A chip locked in a chest stays in it; the chest takes the hit, as a bomb's does.
    if (t->chest > 0) {
        t->destroyChest();
        return;
    }
    if (ch->isBonus()) {
        ch->destroy(0);
        return;
    }
    // The shake goes randomly left or right and starts after half the destroy delay, so a 300 ms
    // delay shakes at 150 ms.
    ch->zatrzas(Rand(0, 1) ? 8.0f : -8.0f, 0.3f, static_cast<int>(delay * 0.5f));
    // A chained chip only loses a layer and stays, and a puzzle piece is never
    // destroyed: neither may leave as a discard later.
    if (t->chain == 0 && !ch->isPuzzle()) ch->toOdpad = 1;
    ch->destroy(delay);
}

// With n = 2, the cells one column to each side are hit at 100 ms and those two columns away at
// 200 ms. The phase stays 0.
void TM3Game::CROSS_HORIZONTAL(int r, int c, int n) {
    for (int i = 1; i <= n; ++i) {
        CROSS2(r, c - i, i * 100, 0, 36);
        CROSS2(r, c + i, i * 100, 0, 36);
    }
}

void TM3Game::CROSS_VERTICAL(int r, int c, int n) {
    float p = 0;
    // The phase grows by 36 for each step outward, so the third cell above and below gets a 300 ms
    // delay and phase 72.
    for (int i = 1; i <= n; ++i, p += 36) {
        CROSS2(r - i, c, i * 100, p, 36);
        CROSS2(r + i, c, i * 100, p, 36);
    }
}

void TM3Game::CROSS_FAKE(const PTile& tile) {
    if (!tile) return;
    PChip ch = tile->chip;
    // The cell is emptied before the discard is made, so the chip no longer sits in the cell while
    // it falls. The returned effect is also stored on the cell.
    tile->chip.reset();
    PBoardEffect d = createOdpad(ch, tile, 1000);
    tile->_odpad = d;
    plat::debugLog("FAKE - " + std::to_string(tile->r) + ", " + std::to_string(tile->c));
}

void TM3Game::startFlight(const PTile& t, float cx, float cy, int delay, TFlightLook look) {
    // The cell must hold a chip, because ch is dereferenced at once; every caller checks this
    // first.
    PChip ch = t->chip;
    auto f = std::make_shared<TM3Flight>();
    f->chip = ch;
    f->tile = t;
    f->startTime = plat::millisecs() + delay;
    ch->_flyingChip = f;
    flights.push_back(f);
    // Distance and angle are measured from the centre to the cell, in degrees. A cell 100 px to
    // the right gives a distance of 100 and an angle of 0.
    const float dx = t->dim.x - cx, dy = t->dim.y - cy;
    const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
    f->shown.picture = fx().flyingChip(ch, cx, cy, std::sqrt(dx * dx + dy * dy), angle, delay, look);
}

void TM3Game::SUCK(int r, int c, int radius) {
    PTile centre = tileAt(r, c);
    if (!centre) return;
    const float x = centre->dim.x, y = centre->dim.y;
    // Only chips actually sent raise the count, so the flights leave 10 ms apart in scan order,
    // with no gaps for skipped cells.
    int sent = 0;
    for (int i = r - radius; i <= r + radius; ++i)
        for (int j = c - radius; j <= c + radius; ++j) {
            PTile t = tileAt(i, j);
            if (!t || !t->chip || cornerOf(i, j, r, c, radius)) continue;
            PChip ch = t->chip;
            finishChangeToBonus(*ch);
            if (ch->isCoin()) {
                collectCoin(*t);
                continue;
            }
            if (ch->isBonus()) {
                ch->destroy(0);
                continue;
            }
            if (ch->state == "DESTROY" || ch->isCarried() || ch->isFlying()) continue;
            // A chained cell loses a layer, and its chip stays in place.
            if (t->chain > 0) {
                t->destroyChain();
                continue;
            }
            // A chip in a chest stays in it; the chest takes the hit.
            if (t->chest > 0) {
                t->destroyChest();
                continue;
            }
            // A puzzle piece is a goal: it is never carried off.
            if (ch->isPuzzle()) {
                t->matchHere(1);
                continue;
            }
            startFlight(t, x, y, sent * 10, FLIGHT_WHIRL_IN);
            ++sent;
        }
}

void TM3Game::ROTATE(int r, int c, int n) {
    PTile centre = tileAt(r, c);
    if (!centre) return;
    const float x = centre->dim.x, y = centre->dim.y;
    // Four arms of n cells, each step adding 150 ms. The centre cell is not among them, so n = 2
    // reaches eight cells.
    for (int i = 1; i <= n; ++i) {
        ROTATE_TILE(x, y, r, c + i, i * 150);
        ROTATE_TILE(x, y, r, c - i, i * 150);
        ROTATE_TILE(x, y, r + i, c, i * 150);
        ROTATE_TILE(x, y, r - i, c, i * 150);
    }
}

void TM3Game::ROTATE_TILE(float x, float y, int r, int c, int delay) {
    PTile t = tileAt(r, c);
    if (!t || !t->chip) return;
    PChip ch = t->chip;
    // A coin is collected before any change to a bonus is finished, and a chain is handled before
    // a bonus or a chest, so this order differs from SUCK's.
    if (ch->isCoin()) {
        collectCoin(*t);
        return;
    }
    finishChangeToBonus(*ch);
    if (t->chain > 0) {
        t->destroyChain();
        return;
    }
    if (ch->isBonus()) {
        ch->destroy(0);
        return;
    }
    if (t->chest > 0) {
        t->destroyChest();
        return;
    }
    if (ch->state == "DESTROY" || ch->isCarried() || ch->isFlying()) return;
    if (ch->isPuzzle()) {
        t->matchHere(1);
        return;
    }
    startFlight(t, x, y, delay, FLIGHT_SPIN_AWAY);
}

void TM3Game::SHUFFLE(int n) {
    // Chips at rest only: a chip in the middle of a fall or a move would be
    // pulled two ways at once.
    TChipList l;
    // Leaves out chips already in a shuffle pair, along with moving ones.
    for (const auto& ch : createChipsList())
        if (ch->state.empty() && !ch->isCarried() && !ch->isFlying() && !isInPair(*ch)) l.push_back(ch);
    for (const auto& p : createChipsRandomPaires(l, n)) {
        PTile t1 = p->c1->getTile(), t2 = p->c2->getTile();
        // A pair whose chip has no cell is dropped. The two chips then fly to each other's cells
        // from the start positions recorded in d1 and d2.
        if (!t1 || !t2) continue;
        p->d1 = newDimXY(t1->dim.x, t1->dim.y);
        p->d2 = newDimXY(t2->dim.x, t2->dim.y);
        p->t1 = t1;
        p->t2 = t2;
        p->c1->flyToTile(t2);
        p->c2->flyToTile(t1);
        listaPar.push_back(p);
    }
}

// Takes the list by value, so removals never reach the caller. It makes at most 2 * n draws: the
// first draw of each round is held, and the second pairs with it.
std::vector<PM3Para> TM3Game::createChipsRandomPaires(TChipList chips, int n) const {
    std::vector<PM3Para> pairs;
    PChip first;
    for (int k = 0; k < 2 * n; ++k) {
        // The list runs out on a board with fewer chips than the effect asks for.
        if (chips.empty()) break;
        // The second draw can pick the same chip as the first. The pair then holds one chip twice,
        // and only that chip is removed.
        const size_t i = static_cast<size_t>(Rand(0, static_cast<int>(chips.size()) - 1));
        if (!first) {
            first = chips[i];
            continue;
        }
        auto p = std::make_shared<TM3Para>();
        p->c1 = first;
        p->c2 = chips[i];
        pairs.push_back(p);
        PChip second = chips[i];
        chips.erase(std::remove_if(chips.begin(), chips.end(),
                                   [&](const PChip& ch) { return ch == first || ch == second; }),
                    chips.end());
        // When the draws or the chips run out after the first pick of a round, that chip is left
        // unpaired. For example, five chips and n = 3 give at most two pairs.
        first.reset();
    }
    return pairs;
}
