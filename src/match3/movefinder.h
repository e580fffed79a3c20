#pragma once
#include <cstdint>
#include <vector>

#include "match3/m3types.h"

// One cell of a move search: the chip's kind and the few flags the match
// finders read. Chip flags move with the chip when two cells swap; cell
// flags stay.
struct TM3Cell {
    int kind = 0;  // the chip's kind id; 0 without a chip or a kind
    // cell flags
    bool hole = false;
    bool chest = false;
    bool chained = false;
    bool tileSwap = false;  // the cell is one of a swap in progress
    // chip flags
    bool chip = false;
    bool changing = false;
    bool puzzle = false;
    bool idle = false;        // the chip's state is empty
    bool chipMoving = false;  // its state is a move or a fall
    bool chipBusy = false;    // flying, changing kind or being destroyed

    // The finders' "cell may take part" (a hole, no chip, a chip changing kind, a chest: no).
    bool usable() const { return !hole && chip && !changing && !chest; }
    bool movingCheckSwap() const { return (chipMoving && !tileSwap) || chipBusy; }
    void swapChipWith(TM3Cell& o);
};

// A fast move search over a flat copy of the board, made once per question
// instead of once per finder call. It gives the same answers as the match
// finders run cell by cell (the tests hold it to that): the chip count of a
// swap-mode match through a cell, group sizes, chain routes.
class TM3MoveFinder {
public:
    int rows = 0, cols = 0;
    std::vector<TM3Cell> cells;

    void snapshot(const TLevel& level);
    TM3Cell& at(int r, int c) { return cells[static_cast<size_t>(r * cols + c)]; }
    const TM3Cell& at(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }

    // ---- swap ----
    // The swap finder's chip count through the cell, 0 below 3; with `out`,
    // the cells of the match (r * cols + c), the vertical run first.
    int swapCountAt(int r, int c, std::vector<int>* out = nullptr) const;
    struct TSwap {
        int r1 = -1, c1 = -1, r2 = -1, c2 = -1;
        int total = 0;
    };
    // Whether the pair may be tried: both cells hold chips, neither is chained or holds a chest.
    bool swapAllowed(int r1, int c1, int r2, int c2) const;
    // The counts at both cells with their chips exchanged.
    int swapTotal(int r1, int c1, int r2, int c2);
    bool anySwap();
    // The best swap: largest total, the first in row-major order (right before
    // lower neighbour) on ties; total 0 when there is none.
    TSwap bestSwap();
    // Any line of three standing on the board.
    bool anyStandingLine() const;

    // ---- group ----
    // Sizes of the groups (4-connected same kinds) through every cell; 0 where
    // the group finder gives none or nothing.
    void groupSizes(std::vector<int>& size) const;
    bool anyGroup() const;
    // The first cell (row-major) of a largest group of 3 or more, -1 when none.
    int bestGroupCell(int* sizeOut = nullptr) const;

    // ---- chain ----
    bool anyChain() const;
    // The length of the chain finder's route from the cell (0 when none).
    int chainRouteLength(int r, int c, std::vector<int>* route = nullptr) const;
    // The first cell (row-major) with a longest route of 3 or more, -1 when
    // none; with `route`, that route's cells.
    int bestChainCell(int* lengthOut = nullptr, std::vector<int>* route = nullptr) const;

    bool anyMove(int matchType);
    // A bonus chip the player can fire (a click, or in swap mode a second
    // click or a swap): not in a chest, in swap mode not chained.
    bool anyBonusToFire(int matchType) const;
    // Whether some choice of kinds for the cells marked in `fill` (r * cols
    // + c; each gets a chip of any kind, the other cells keep theirs) gives a
    // move in the match type: three cells that could ever match together in
    // its way, in swap mode with a cell of them that may swap with one beside.
    bool moveAfterRefill(int matchType, const std::vector<char>& fill) const;

private:
    // The chain searches' scratch space, reused between searches.
    mutable std::vector<unsigned> stamp;
    mutable std::vector<int> dist, queue;
    mutable std::vector<char> onRoute;
    mutable std::vector<int> padKind;
    mutable unsigned searchId = 0;

    void padChain() const;
    int paddedRoute(int r, int c, std::vector<int>* route) const;

    bool chainable(const TM3Cell& x, int colour) const;
    void chainRegions(std::vector<int>& comp, std::vector<int>& compSize, bool stopAtThree) const;
    // How many chips the chain finder reaches from cell i (1 + its regions for a busy start).
    int chainReach(int i, const std::vector<int>& comp, const std::vector<int>& compSize) const;
};
