/*
 * Holds the machinery the three match finders share, plus the group-mode search. start clears the
 * queue and result, records the start chip's kind, copies the level into a node grid through
 * copyTilesArray and seeds the queue with the start cell. addM3Node admits neighbours of that
 * kind, and findMatch drains the queue breadth-first, setting oznaczony on each admitted chip. The
 * grid, queue and result are member state rebuilt on every call, so a finder keeps only its last
 * call's data.
 */
#include "match3/matchfinder.h"

#include <algorithm>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/tile.h"

// ---- common ------------------------------------------------------------------

bool TM3FinderBase::noTile(const TTile& t) {
    return t.kind() == 0 || !t.chip || t.chip->isChanging() || t.chest > 0;
}

TM3Node* TM3FinderBase::node(int r, int c) {
    // Out-of-range coordinates give nullptr, which addM3Node treats as no neighbour, so edge cells
    // need no special case.
    if (r < 0 || c < 0 || r >= rows || c >= cols) return nullptr;
    return &grid[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
}

void TM3FinderBase::copyTilesArray() {
    rows = level->rows;
    cols = level->cols;
    // Every node goes back to its defaults (a = 1, n = 0, listed = 0), so marks from an earlier
    // call never carry into this one.
    grid.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), TM3Node{});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TM3Node* nd = node(r, c);
            nd->r = r;
            nd->c = c;
            const PTile& t = level->tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            nd->tile = t.get();
            nd->chip = t->chip && t->chip->cd ? t->chip->cd->id : 0;
            if (noTile(*t)) nd->a = 0;
        }
}

bool TM3FinderBase::start(TLevel& lvl, TTile& tile, bool mark, TChipResult& out) {
    out.reset();
    queue.clear();
    result.clear();
    if (noTile(tile) || !tile.chip->cd || !lvl.inside(tile.r, tile.c)) return false;
    if (tile.chip->cd->puzzleChip) {
        out = TChipList{};
        return false;
    }
    level = &lvl;
    colour = tile.chip->cd->id;
    // Only the group and chain finders pass mark as true; the swap finder leaves chips unmarked.
    if (mark) tile.chip->oznaczony = 1;
    copyTilesArray();
    queue.push_back(node(tile.r, tile.c));
    // Because the start node is listed, addM3Node will not add the start chip to result again when
    // a neighbour's expansion reaches it.
    node(tile.r, tile.c)->listed = 1;
    result.push_back(tile.chip);
    return true;
}

TM3Node* TM3FinderBase::addM3Node(int r, int c, bool (*extra)(const TChip&)) {
    TM3Node* nd = node(r, c);
    if (!nd || nd->a == 0 || nd->n != 0) return nullptr;
    // With a coin start, colour equals kCoinId, so the coin test is what keeps neighbouring coins
    // out. A coin start therefore gathers only itself.
    if (nd->tile->chest > 0 || nd->chip == 0 || nd->chip == kCoinId || nd->chip != colour) return nullptr;
    const PChip& ch = nd->tile->chip;
    if (extra && !extra(*ch)) return nullptr;
    queue.push_back(nd);
    if (!nd->listed) {
        nd->listed = 1;
        result.push_back(ch);
    }
    return nd;
}

// ---- group -------------------------------------------------------------------

TChipResult TMatchFinder::findMatch(TLevel& lvl, TTile& tile) {
    TChipResult out;
    if (!start(lvl, tile, true, out)) return out;
    static const int kSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    while (!queue.empty()) {
        TM3Node* nd = queue.front();
        queue.pop_front();
        // A cell queued twice is expanded once: expanding it again finds
        // nothing new, and on a big region the copies would multiply without end.
        if (nd->n) continue;
        nd->n = 1;
        for (const auto& s : kSteps)
            if (TM3Node* added = addM3Node(nd->r + s[0], nd->c + s[1], nullptr)) added->tile->chip->oznaczony = 1;
    }
    // The start chip comes first in result, then the others in breadth-first order; a lone chip
    // gives a one-element list.
    return result;
}
