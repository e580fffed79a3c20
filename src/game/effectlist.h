#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "match3/m3types.h"  // TBoardEffect

// Base of every short-lived effect object (flying tiles, falling chips, chip
// ghosts, flying resources and cash, flying chips, flying texts, firework
// sparks). A board piece may hold one (a tile's `_flyingTile`, a chip's
// `_odpad`), so it is a board effect too. `destroy` takes it out of its list:
// it is skipped from then on and leaves the list at the end of the walk.
class TEffect : public TBoardEffect {
public:
    bool gone = false;
    void destroy() { gone = true; }
    // Still showing what it stands for (the board waits for it).
    bool onScreen() const override { return !gone; }
    // Its list was emptied before it finished: let go of what it holds.
    virtual void dropped() {}
};

// A list of live effects of one kind. Walks tolerate effects that destroy
// themselves, effects added during the walk (they wait for the next walk) and
// a list cleared during the walk.
template <class T>
class TEffectList {
public:
    using P = std::shared_ptr<T>;
    std::vector<P> items;

    void add(const P& e) {
        e->gone = false;
        items.push_back(e);
    }
    // Runs f(T&) on each live effect, then drops the ones that are gone.
    template <class F>
    void each(F f) {
        const size_t n = items.size();
        for (size_t i = 0; i < n && i < items.size(); ++i) {
            P e = items[i];  // a copy: f may add to the list
            if (!e->gone) f(*e);
        }
        prune();
    }
    void prune() {
        std::erase_if(items, [](const P& e) { return e->gone; });
    }
    void clear() {
        std::vector<P> old;
        old.swap(items);
        for (const P& e : old)
            if (!e->gone) {
                e->gone = true;
                e->dropped();
            }
    }
    // Live effects (one destroyed outside a walk no longer counts).
    size_t size() const {
        return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](const P& e) { return !e->gone; }));
    }
    bool empty() const { return size() == 0; }
};
