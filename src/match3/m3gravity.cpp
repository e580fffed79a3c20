// Gravity, refill and coins: chips fall straight down into gaps, slide one
// cell diagonally into gaps nothing else can reach, creators make new chips,
// and now and then a chip turns into a coin. It all runs cell by cell every
// frame, also while the player goes on playing.
#include <algorithm>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/random.h"

bool TM3Game::movedByEffect(const TChip& ch) const {
    return ch.isCarried() || ch.isFlying() || (!listaPar.empty() && isInPair(ch));
}

// ---- straight falls ----------------------------------------------------------------------

int TM3Game::_chipMayFallDown(int r, int c) const {
    if (!level || r >= level->rows - 1) return 0;
    const TTile *t = cellAt(r, c), *below = cellAt(r + 1, c);
    if (!t || !below || !t->chip || !t->chip->state.empty()) return 0;
    if (below->chip || below->kind() == 0 || below->_odpad) return 0;
    if (t->chain > 0 || t->chest > 0) return 0;
    return movedByEffect(*t->chip) ? 0 : 1;
}

int TM3Game::_chipMayFallDownMore(int r, int c) const {
    if (!level || r >= level->rows - 1) return 0;
    const TTile *t = cellAt(r, c), *below = cellAt(r + 1, c);
    if (!t || !below || below->kind() == 0 || !t->chip || below->chip) return 0;
    return t->chain > 0 || t->chest > 0 ? 0 : 1;
}

void TM3Game::fallChip(int r, int c) {
    PTile t = tileAt(r, c), below = tileAt(r + 1, c);
    if (!t || !below || !t->chip) return;
    PChip ch = t->chip;
    below->setChip(ch);
    t->chipFallDown();
    ch->tile = below;
}

void TM3Game::openCells(std::vector<uint64_t>& rows) const {
    rows.assign(static_cast<size_t>(level->rows), 0);
    for (int r = 0; r < level->rows; ++r) {
        const auto& row = level->tile[static_cast<size_t>(r)];
        for (int c = 0; c < level->cols; ++c) {
            const TTile& t = *row[static_cast<size_t>(c)];
            if (!t.chip && !t._odpad && t.kind() != 0) rows[static_cast<size_t>(r)] |= uint64_t{1} << c;
        }
    }
}

namespace {
// A chip at (r, c) can only fall or slide into an open cell of row r + 1 at c - 1, c or c + 1.
bool openBelow(const std::vector<uint64_t>& open, int r, int c) {
    if (static_cast<size_t>(r + 1) >= open.size()) return false;
    const uint64_t near = (uint64_t{7} << c) >> 1;
    return (open[static_cast<size_t>(r + 1)] & near) != 0;
}
}  // namespace

void TM3Game::_updateChipFall() {
    // The cells a chip may go to: a full board (the common case) skips the
    // tests. A fall in this pass only opens a cell in a row already passed.
    static thread_local std::vector<uint64_t> open;
    openCells(open);
    for (int r = 0; r < level->rows - 1; ++r) {
        if (!open[static_cast<size_t>(r + 1)]) continue;
        for (int c = 0; c < level->cols; ++c)
            if ((open[static_cast<size_t>(r + 1)] >> c & 1) && _chipMayFallDown(r, c)) fallChip(r, c);
    }
}

void TM3Game::chipArrived(int r, int c) {
    PTile t = tileAt(r, c);
    if (!t || !t->chip) return;
    if (_chipMayFallDownMore(r, c)) {
        fallChip(r, c);  // it keeps its speed
        return;
    }
    if (_chipMaySideFallDown(r, c)) return;
    t->chip->setState("LAND");
}

// ---- diagonal slides --------------------------------------------------------------------------

int TM3Game::sideFallSides(int r, int c) const {
    if (!level || r >= level->rows - 1) return 0;
    const TTile* t = cellAt(r, c);
    if (!t || !t->chip || t->kind() == 0 || t->chain > 0 || t->chest > 0 || t->_odpad) return 0;
    auto cell = [this](int x, int y) -> TTile* { return cellAt(x, y); };
    auto hole = [](const TTile* x) { return x->kind() == 0; };
    auto isFree = [&](int x, int y) {
        const TTile* p = cell(x, y);
        return p && !hole(p) && !p->chip && p->chest == 0 && !p->_odpad;
    };
    // The cheap and rarely true condition first.
    if (!isFree(r + 1, c - 1) && !isFree(r + 1, c + 1)) return 0;
    if (t->chip->isMoving(matchType) || movedByEffect(*t->chip)) return 0;

    auto blocked = [](const TTile* x) { return x->chain > 0 || x->chest > 0 || x->_odpad != nullptr; };
    auto freeChip = [](const TTile* x) { return x->chip && x->chain == 0 && x->chest == 0; };
    // Nothing can come down through (x, y).
    auto beside = [&](int x, int y) {
        const TTile* p = cell(x, y);
        return p && (hole(p) || blocked(p));
    };
    auto able = [&](int x, int y) {
        const TTile* p = cell(x, y);
        return p && !hole(p) && !p->_odpad && !freeChip(p) && beside(x - 1, y);
    };
    auto aboveOk = [&](int x, int y) {
        if (x < 0) return true;
        const TTile* p = cell(x, y);
        return !p || !p->chip || p->chain > 0 || p->chest > 0 || p->_odpad;
    };
    auto upSideFree = [&](int x, int y) {
        const TTile* p = cell(x, y);
        return !p || !p->chip || blocked(p);
    };
    auto sideBlocked = [&](int x, int y) {
        const TTile* p = cell(x, y);
        return p && (p->chain > 0 || p->chest > 0);
    };
    auto sideHole = [&](int x, int y) {
        if (x < 0) return true;
        const TTile* p = cell(x, y);
        return !p || (!p->_odpad && hole(p));
    };
    auto upFree = [&](int x, int y) {
        if (x - 1 < 0) return true;
        const TTile* p = cell(x - 1, y);
        return !p || (!p->chip && !p->_odpad) || p->chain > 0 || p->chest > 0;
    };
    auto onSide = [&](int x, int y) {
        const TTile* p = cell(x, y);
        if (!p || hole(p)) return true;
        if (!p->chip) return !p->creator;
        return blocked(p);
    };
    int sides = 0;
    for (int d : {-1, 1}) {
        const int c2 = c + d;
        // The cheap and rarely true condition first.
        if (!isFree(r + 1, c2)) continue;
        const bool ok = (aboveOk(r - 1, c) || able(r + 1, c2)) &&
                        (upSideFree(r - 1, c2) || sideBlocked(r, c2) || sideHole(r, c2)) &&
                        (upFree(r, c) || able(r + 1, c2)) && onSide(r, c2);
        if (ok) sides |= d < 0 ? 1 : 2;
    }
    return sides;
}

int TM3Game::_chipMaySideFallDown(int r, int c) {
    const int sides = sideFallSides(r, c);
    if (!sides) return 0;
    int d;
    if (sides == 3) d = Rand(0, 1) ? 1 : -1;
    else d = sides == 2 ? 1 : -1;
    sideFallChip(r, c, d);
    return 1;
}

void TM3Game::sideFallChip(int r, int c, int d) {
    PTile t = tileAt(r, c), to = tileAt(r + 1, c + d);
    if (!t || !to || !t->chip) return;
    PChip ch = t->chip;
    to->setChip(ch);
    t->chipSideFallDown(d);
    ch->tile = to;
}

void TM3Game::_updateChipSIDEFall() {
    static thread_local std::vector<uint64_t> open;
    openCells(open);
    for (int r = 0; r < level->rows - 1; ++r) {
        if (!open[static_cast<size_t>(r + 1)]) continue;
        for (int c = 0; c < level->cols; ++c)
            if (openBelow(open, r, c)) _chipMaySideFallDown(r, c);
    }
}

// ---- refill -------------------------------------------------------------------------------------

std::vector<PChipData> TM3Game::refillKinds() const {
    std::vector<PChipData> kinds;
    if (!level) return kinds;
    kinds = level->availableChips;
    return kinds;
}

namespace {
PChipData pickFirst(const std::vector<PChipData>& kinds, size_t limit) {
    if (kinds.empty()) return nullptr;  // a level without kinds makes no chips
    const int n = static_cast<int>(std::min(kinds.size(), limit));
    return kinds[static_cast<size_t>(Rand(1, n) - 1)];
}
}  // namespace

PChipData TM3Game::getRandomChip() const {
    // Group mode plays with the first five kinds, however many the level lists.
    const size_t limit = matchType == MATCH_GROUP ? 5 : SIZE_MAX;
    return pickFirst(refillKinds(), limit);
}

PChipData TM3Game::getRandomChip2() const { return pickFirst(refillKinds(), 5); }

void TM3Game::RandomMyChip(TTile& tile) {
    if (!tile.level || tile.chip) return;
    PChipData kind;
    const int64_t now = plat::millisecs();
    const int v = Rand(0, 10);
    if (v >= 8 && now > nextCoin && myNextCoinRandomTile.get() == &tile && getChipData(kCoinId)) {
        kind = getChipData(kCoinId);
        RandomNextCoinTile();
        ResetCoin();
    } else {
        const int changing = scr().changingMatchType();
        if (changing == 3) kind = getRandomChip2();
        else if (changing != 0 || matchType != MATCH_GROUP) kind = getRandomChip();
        else kind = getRandomChip2();
    }
    if (!kind) return;
    PChip ch = newChip(kind);
    tile.setChip(ch);
    ch->setState("MOVE-SHOW");
}

// ---- coins -------------------------------------------------------------------------------------

void TM3Game::ResetCoin() { nextCoin = plat::millisecs() + 25000 + Rand(0, 8) * 1000; }

void TM3Game::RandomNextCoinTile() {
    if (CreatorsList.empty()) return;
    myNextCoinRandomTile = CreatorsList[static_cast<size_t>(Rand(0, static_cast<int>(CreatorsList.size()) - 1))];
}

TChipList TM3Game::getAllChipsForCoin() const {
    TChipList out;
    if (!level) return out;
    for (auto& row : level->tile)
        for (auto& t : row) {
            if (!t->chip || t->chain > 0 || t->chest > 0) continue;
            const TChip& ch = *t->chip;
            // A puzzle piece turned into a coin would take the level's goal with it.
            if (ch.isBonus() || ch.isPuzzle() || ch.isCoin() || ch.isChanging() || ch.state == "DESTROY") continue;
            out.push_back(t->chip);
        }
    return out;
}

void TM3Game::GiveRandomCoin() {
    if (scr().state() != "NORMAL") return;
    PChipData coin = getChipData(kCoinId);
    TChipList cand = getAllChipsForCoin();
    if (!coin || cand.empty()) return;
    cand[static_cast<size_t>(Rand(0, static_cast<int>(cand.size()) - 1))]->changeTo(coin, 1);
}

void TM3Game::collectCoin(TTile& t) {
    PChip coin = t.chip;
    if (!coin || !coin->isCoin()) return;
    scr().useCoin(t);
    // The screen counts it; the coin leaves its cell whatever the screen did.
    if (t.chip == coin) coin->DeleteMe();
}
