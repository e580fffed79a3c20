/*
 * Builds a swap-mode match from two straight searches through the start, one vertical and one
 * horizontal. Each search is dropped below three chips, and the two are merged with duplicates
 * removed, vertical chips first. Chips are not marked, and neighbours moving other than in a swap
 * are refused.
 */
#include "match3/matchfinder.h"

#include <algorithm>

#include "match3/chip.h"
#include "match3/level.h"
#include "match3/tile.h"

namespace {
bool notMovingOutsideSwap(const TChip& ch) { return !ch.isMovingCheckSwap(); }
}  // namespace

// One straight run through the start: dr 1 searches up and down, 0 left and right.
TChipList TMatchFinderS::run(TLevel& lvl, TTile& tile, int dr) {
    TChipResult out;
    if (!start(lvl, tile, false, out)) return {};
    // With dr 1 the steps are (-1, 0) and (1, 0); with dr 0 they are (0, -1) and (0, 1).
    const int steps[2][2] = {{-dr, -(1 - dr)}, {dr, 1 - dr}};
    while (!queue.empty()) {
        TM3Node* nd = queue.front();
        queue.pop_front();
        nd->n = 1;
        for (const auto& s : steps) addM3Node(nd->r + s[0], nd->c + s[1], notMovingOutsideSwap);
    }
    return result.size() >= 3 ? result : TChipList{};
}

TChipResult TMatchFinderS::findMatch(TLevel& lvl, TTile& tile) {
    TChipResult out;
    // This first start only validates the tile; each run calls start again and rebuilds the grid.
    if (!start(lvl, tile, false, out)) return out;
    TChipList vertical = run(lvl, tile, 1);
    TChipList horizontal = run(lvl, tile, 0);
    TChipList all = vertical;
    for (const auto& ch : horizontal)
        if (std::find(all.begin(), all.end(), ch) == all.end()) all.push_back(ch);
    return all;
}
