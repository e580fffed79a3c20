#pragma once
#include <deque>
#include <vector>

#include "match3/m3types.h"

// One cell of a finder's copy of the level.
struct TM3Node {
    int a = 1;         // 1 when the cell may take part
    int n = 0;         // visited mark; the chain finder's distance from the start (start = 1)
    TTile* tile = nullptr;
    int chip = 0;      // kind id of the cell's chip, 0 when empty
    int allready = 0;  // already on the chain route
    int listed = 0;    // its chip is in the result
    int r = 0, c = 0;
};

// What the three finders share: a fresh copy of the level per call, a
// first-in first-out queue and the result list, which never holds a chip
// twice. A cell takes no part when it is a hole, empty, holds a chip that is
// changing kind, or holds a chest; coins never match.
class TM3FinderBase {
public:
    virtual ~TM3FinderBase() = default;

protected:
    TLevel* level = nullptr;
    std::vector<TM3Node> grid;
    int rows = 0, cols = 0;
    int colour = 0;
    std::deque<TM3Node*> queue;
    TChipList result;

    static bool noTile(const TTile& t);
    TM3Node* node(int r, int c);
    void copyTilesArray();
    // Common start: false when the start cell cannot take part (`out` is then
    // none) or holds a puzzle piece (`out` is then an empty list).
    bool start(TLevel& lvl, TTile& tile, bool mark, TChipResult& out);
    // Queues the neighbour when it matches; `extra` is the finder's own rule.
    TM3Node* addM3Node(int r, int c, bool (*extra)(const TChip&));
};

// Group mode: the 4-connected region of same-kind chips around the start.
class TMatchFinder : public TM3FinderBase {
public:
    TChipResult findMatch(TLevel& lvl, TTile& tile);
};

// Swap mode: the vertical and the horizontal run through the start, each kept
// only with 3 chips or more. Chips moving other than in a swap do not count.
class TMatchFinderS : public TM3FinderBase {
public:
    TChipResult findMatch(TLevel& lvl, TTile& tile);

private:
    TChipList run(TLevel& lvl, TTile& tile, int dr);
};

// Chain mode: the 8-connected region of idle same-kind chips, reduced to one
// route from the farthest chip back to the start.
class TMatchFinderC : public TM3FinderBase {
public:
    TChipResult findMatch(TLevel& lvl, TTile& tile);
    // Only whether a chain of three exists: stops at three chips.
    TChipResult findMatchSmall(TLevel& lvl, TTile& tile);

private:
    TChipResult search(TLevel& lvl, TTile& tile, bool small);
};

// Walks the chain finder's distances from the farthest node back to the
// start. Every node is visited once, so no chip is on the route twice.
class TAstarFinder {
public:
    std::vector<TM3Node*> findRoute(std::vector<TM3Node>& grid, TM3Node* from, TM3Node* to, int rows, int cols);
    static TChipList recountRoute(const std::vector<TM3Node*>& route);
};
