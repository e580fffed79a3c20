/*
 * Runs the chain-mode search, a breadth-first walk over all eight neighbours that admits only idle
 * chips of the start's kind. It records each node's distance from the start in n. The full search
 * hands the grid to TAstarFinder to walk back from the farthest node; the small search stops once
 * three chips are listed.
 */
#include "match3/matchfinder.h"

#include "match3/chip.h"
#include "match3/level.h"
#include "match3/tile.h"

namespace {
bool idle(const TChip& ch) { return ch.state.empty(); }
}  // namespace

TChipResult TMatchFinderC::search(TLevel& lvl, TTile& tile, bool small) {
    TChipResult out;
    if (!start(lvl, tile, true, out)) return out;
    static const int kSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    TM3Node* first = queue.front();
    first->n = 1;
    TM3Node* farthest = first;
    while (!queue.empty()) {
        TM3Node* nd = queue.front();
        queue.pop_front();
        for (const auto& s : kSteps) {
            TM3Node* added = addM3Node(nd->r + s[0], nd->c + s[1], idle);
            if (!added) continue;
            // Setting n when a node is admitted makes addM3Node refuse that node afterwards, so
            // each cell is queued at most once.
            added->n = nd->n + 1;
            if (added->n > farthest->n) farthest = added;
            added->tile->chip->oznaczony = 1;
        }
        // The check runs only after a node's whole expansion, so result may already hold more than
        // three chips.
        if (small && result.size() >= 3) return result;
    }
    if (small) return result;
    TAstarFinder route;
    return TAstarFinder::recountRoute(route.findRoute(grid, farthest, first, rows, cols));
}

TChipResult TMatchFinderC::findMatch(TLevel& lvl, TTile& tile) { return search(lvl, tile, false); }

TChipResult TMatchFinderC::findMatchSmall(TLevel& lvl, TTile& tile) { return search(lvl, tile, true); }
