// Move checks and hints: is any move left, and which is the best one. The
// fast answers come from one flat copy of the board (TM3MoveFinder); the
// slow ones run the match finders cell by cell, as the rules are written,
// and are what the fast ones are tested against.
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/movefinder.h"
#include "match3/tile.h"

int TM3Game::_MatchLeft_short() {
    if (!level) return 0;
    TM3MoveFinder f;
    f.snapshot(*level);
    // A bonus chip the player can fire is a move: a board is never thrown
    // away (or called stuck) while one waits.
    return f.anyMove(matchType) || f.anyBonusToFire(matchType) ? 1 : 0;
}

TMatchInfo TM3Game::_noMatchLeft() {
    TMatchInfo info;
    if (!level) return info;
    TM3MoveFinder f;
    f.snapshot(*level);
    if (matchType == MATCH_SWAP) {
        TM3MoveFinder::TSwap best = f.bestSwap();
        if (best.total > 0) {
            info.tile1 = tileAt(best.r1, best.c1);
            info.tile2 = tileAt(best.r2, best.c2);
            info.maxMatch = best.total;
        }
        return info;
    }
    if (matchType == MATCH_CHAIN) {
        std::vector<int> route;
        const int cell = f.bestChainCell(nullptr, &route);
        if (cell < 0) return info;
        info.tile1 = info.tile2 = tileAt(cell / f.cols, cell % f.cols);
        for (int k : route) info.zaznaczone.push_back(tileAt(k / f.cols, k % f.cols)->chip);
        info.maxMatch = static_cast<int>(info.zaznaczone.size());
        return info;
    }
    const int cell = f.bestGroupCell();
    if (cell < 0) return info;
    PTile t = tileAt(cell / f.cols, cell % f.cols);
    TChipResult chips = getMatchedChips(*t);
    if (!chips || chips->size() < 3) return info;
    info.tile1 = info.tile2 = t;
    info.maxMatch = static_cast<int>(chips->size());
    info.zaznaczone = *chips;
    return info;
}

PM3Para TM3Game::getMatchPair() {
    TMatchInfo info = _noMatchLeft();
    // No move, no pair: a hint is never built from cells that are not there.
    if (matchType != MATCH_SWAP || !info.tile1 || !info.tile2 || info.maxMatch <= 2) return nullptr;
    auto p = std::make_shared<TM3Para>();
    p->c1 = info.tile1->chip;
    p->c2 = info.tile2->chip;
    p->d1 = newDimXY(info.tile1->dim.x, info.tile1->dim.y);
    p->d2 = newDimXY(info.tile2->dim.x, info.tile2->dim.y);
    return p;
}

// ---- the literal scans ------------------------------------------------------------------

namespace {
int countOf(const TChipResult& m) { return m && m->size() >= 3 ? static_cast<int>(m->size()) : 0; }
}  // namespace

int TM3Game::_MatchLeft_shortSlow() {
    if (!level) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            const TTile& t = *tileAt(r, c);
            if (t.kind() != 0 && t.chip && t.chip->isBonus() && t.chest == 0 && t.chip->state.empty() &&
                !t.chip->isChanging() && !(matchType == MATCH_SWAP && t.chain > 0))
                return 1;
        }
    if (matchType == MATCH_SWAP) return _noMatchLeftSlow().maxMatch > 0 ? 1 : 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            PTile a = tileAt(r, c);
            if (a->kind() == 0) continue;
            TChipResult m = matchType == MATCH_CHAIN ? getMatchedChipsChainSmall(*a) : getMatchedChips(*a);
            if (m && m->size() > 2) return 1;
        }
    return 0;
}

TMatchInfo TM3Game::_noMatchLeftSlow() {
    TMatchInfo info;
    if (!level) return info;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            PTile a = tileAt(r, c);
            if (a->kind() == 0) continue;
            if (matchType == MATCH_SWAP) {
                for (PTile b : {tileAt(r, c + 1), tileAt(r + 1, c)}) {
                    if (!b || a->chain > 0 || b->chain > 0 || a->chest > 0 || b->chest > 0 || !a->chip || !b->chip)
                        continue;
                    _swapForMoment(*a, *b);
                    const int total = countOf(getMatchedChipsSwap(*a)) + countOf(getMatchedChipsSwap(*b));
                    _swapForMoment(*a, *b);
                    if (total > info.maxMatch) {
                        info.maxMatch = total;
                        info.tile1 = a;
                        info.tile2 = b;
                    }
                }
                continue;
            }
            if (matchType == MATCH_CHAIN && a->chest > 0) continue;
            TChipResult m = matchType == MATCH_CHAIN ? getMatchedChipsChain(*a) : getMatchedChips(*a);
            const int n = countOf(m);
            if (n > info.maxMatch) {
                info.maxMatch = n;
                info.tile1 = info.tile2 = a;
                info.zaznaczone = *m;
            }
        }
    return info;
}
