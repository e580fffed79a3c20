#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics.h"

// The still parts under the chips - the backdrop, the tiles at rest and the
// border - drawn once into one opaque picture of the whole screen and shown
// with a single copy. When a cell's look changes (a layer breaks, a chip
// falls away and leaves it bare) only its box is drawn again; a new level,
// backdrop or border draws it all again.
class TBoardLayer {
public:
    // One cell as the layer shows it: what it shows (null for nothing) and
    // the box (screen units) its picture and shadow cover.
    struct TCell {
        const void* look = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Shows the layer of w x h units at (0, 0). `key` stands for everything
    // but the cells; `parts` draws all of it (backdrop, cells, border) in
    // screen units and may be clipped to the box of a changed cell. False,
    // with nothing drawn, where the renderer cannot draw into pictures.
    bool draw(uint64_t key, const std::vector<TCell>& cells, int w, int h, const std::function<void()>& parts);
    // The same, brought up to date without showing it; then shown at an
    // opacity over some boxes alone (a border fading in).
    struct TBox {
        int x = 0, y = 0, w = 0, h = 0;
    };
    bool update(uint64_t key, const std::vector<TCell>& cells, int w, int h, const std::function<void()>& parts);
    void show(float alpha, const std::vector<TBox>& boxes) const;
    // Boxes that cover `boxes` (within w x h) in blocks of `block` units,
    // none overlapping another: each pixel is shown once.
    static std::vector<TBox> blockCover(const std::vector<TBox>& boxes, int w, int h, int block = 16);
    void clear() { img.reset(); }
    // How often the picture was made whole, and patched (tests and benchmarks).
    int builds() const { return made; }
    int patches() const { return patched; }

private:
    plat::PImage img;
    uint64_t key = 0;
    std::vector<TCell> shown;
    int made = 0, patched = 0;
};
