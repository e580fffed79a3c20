#include "match3/matchfinder.h"

#include "match3/tile.h"

std::vector<TM3Node*> TAstarFinder::findRoute(std::vector<TM3Node>& grid, TM3Node* from, TM3Node* to, int rows,
                                              int cols) {
    std::vector<TM3Node*> route;
    if (!from || !to) return route;
    static const int kSteps[8][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    route.push_back(from);
    // The first node is marked too: a sideways step must not come back to it.
    from->allready = 1;
    to->n = -1;
    TM3Node* cur = from;
    while (cur->n != -1) {
        TM3Node* next = nullptr;
        for (const auto& s : kSteps) {
            int r = cur->r + s[0], c = cur->c + s[1];
            if (r < 0 || c < 0 || r >= rows || c >= cols) continue;
            TM3Node* nd = &grid[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
            if (nd->n == 0 || nd->allready) continue;
            if (nd->n == cur->n - 1 || nd->n == -1 || nd->n == cur->n) {
                next = nd;
                break;
            }
        }
        // Every node is visited once, so the walk ends; a dead end (which the
        // distances rule out) ends it too.
        if (!next) break;
        next->allready = 1;
        route.push_back(next);
        cur = next;
    }
    return route;
}

TChipList TAstarFinder::recountRoute(const std::vector<TM3Node*>& route) {
    TChipList chips;
    for (const TM3Node* nd : route)
        if (nd->tile && nd->tile->chip) chips.push_back(nd->tile->chip);
    return chips;
}
