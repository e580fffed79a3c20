// The whole-board refresh of a board without moves: every chip but the
// puzzle pieces falls off the board and the cells get new chips, chosen
// beforehand so that the new board has a move and, in swap mode, no line
// standing that would clear itself as the chips land.
#include <algorithm>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/movefinder.h"
#include "match3/tile.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {
// Would the kind at (r, c) complete a line of three with the two cells to its
// left or the two above?
bool makesLine(const TM3MoveFinder& f, int r, int c, int kind) {
    auto same = [&](int rr, int cc) {
        if (!f.inside(rr, cc)) return false;
        const TM3Cell& x = f.at(rr, cc);
        return x.usable() && !x.puzzle && x.kind == kind;
    };
    return (same(r, c - 1) && same(r, c - 2)) || (same(r - 1, c) && same(r - 2, c));
}
}  // namespace

bool TM3Game::refillCanGiveMove() const {
    if (!level) return false;
    std::vector<PChipData> kinds = refillKinds();
    // In swap mode a refill of one kind only makes lines that clear themselves.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    if (kinds.empty() || (matchType == MATCH_SWAP && kinds.size() < 2)) return false;
    TM3MoveFinder f;
    f.snapshot(*level);
    std::vector<char> fill(f.cells.size(), 0);
    for (size_t i = 0; i < f.cells.size(); ++i) fill[i] = !f.cells[i].hole && !(f.cells[i].chip && f.cells[i].puzzle);
    return f.moveAfterRefill(matchType, fill);
}

int TM3Game::refillMatchType() const {
    const int changing = scr().changingMatchType();
    return changing >= 1 && changing <= 3 ? changing - 1 : matchType;
}

void TM3Game::sendAllToOdpady(TRefillCause cause) {
    if (!level) return;
    // Without a kind to make, every chip would go and none come back.
    if (refillKinds().empty()) {
        plat::debugLog("board: the level has no chip kinds to refill with; the chips stay");
        return;
    }
    refreshes += 1;
    const int rows = level->rows, cols = level->cols;
    const int type = refillMatchType();

    // ---- the new board ----
    std::vector<PChipData> pool = refillKinds();
    if (type == MATCH_GROUP && pool.size() > 5) pool.resize(5);
    TM3MoveFinder f;
    f.snapshot(*level);
    std::vector<int> targets;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TM3Cell& x = f.at(r, c);
            if (!x.hole && !(x.chip && x.puzzle)) targets.push_back(r * cols + c);
        }
    std::vector<PChipData> plan(static_cast<size_t>(rows * cols));
    bool good = targets.empty();
    // A board with a move and no line standing; failing that (few kinds, a
    // tight shape), one with a move whose lines clear as they land.
    for (int attempt = 0; attempt < 300 && !good; ++attempt) {
        const bool noLines = attempt < 200;
        for (int i : targets) {
            const int r = i / cols, c = i % cols;
            TM3Cell& x = f.at(r, c);
            x = TM3Cell{x.kind, x.hole, x.chest, x.chained, false, true, false, false, true, false, false};
            PChipData k;
            for (int tries = 0; tries < 12; ++tries) {
                k = pool[static_cast<size_t>(Rand(0, static_cast<int>(pool.size()) - 1))];
                if (type != MATCH_SWAP || !makesLine(f, r, c, k->id)) break;
            }
            x.kind = k->id;
            plan[static_cast<size_t>(i)] = k;
        }
        good = type == MATCH_SWAP ? (!noLines || !f.anyStandingLine()) && f.anySwap() : f.anyMove(type);
    }
    if (!good) plat::debugLog("board: no refill with a move was found for this board; it is refilled anyway");

    // ---- every chip but the puzzle pieces falls off ----
    pickedTile.reset();
    zaznaczone.clear();
    int d = 0;
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) {
            PTile t = tileAt(r, c);
            if (t->chip && t->chip->isPuzzle()) continue;
            if (t->kind() == 0) {
                if (!t->chip) d += 3;
                continue;
            }
            PChip ch = t->chip;
            t->chip.reset();
            auto disc = std::static_pointer_cast<TM3Discard>(createOdpad(ch, t, d));
            disc->refill = plan[static_cast<size_t>(r * cols + c)];
            d += 3;
        }
    if (cause == REFILL_NO_MOVE) fx().caption(6, 512, 384);
}
