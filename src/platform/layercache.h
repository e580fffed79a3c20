#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/graphics.h"

namespace plat {

// A screen's unchanging parts drawn once into a picture and shown from it
// every frame until what they show changes. The key stands for that state
// (see layerKey); a new key draws the picture again. Where the renderer
// cannot draw into pictures, the parts are drawn directly every frame.
class TLayerCache {
public:
    // Shows the layer of w x h units at (x, y) with the current drawing
    // state; `parts` draws it in the layer's own units (origin 0).
    void draw(uint64_t key, float x, float y, int w, int h, const std::function<void()>& parts, bool opaque = false);
    // The next draw makes the picture again.
    void clear() { img.reset(); }
    // How many times the picture was made (tests and benchmarks).
    int builds() const { return made; }

private:
    PImage img;
    uint64_t key = 0;
    int w = 0, h = 0;
    int made = 0;
};

// A large picture with an opaque middle (a panel). Blending costs every
// pixel of a picture, shown through or not: the middle is kept as an opaque
// copy and drawn without blending, and only the rim around it is blended.
// Drawn the plain way while faded, tinted, scaled or turned, and for
// pictures whose opaque middle is under half of them.
class TPanelPicture {
public:
    // Draws frame 0 of `img` at (x, y), as drawImage does.
    void draw(const PImage& img, float x, float y);
    // The opaque middle in the picture's pixels (empty when it has none worth it).
    int coreX0() const { return x0; }
    int coreY0() const { return y0; }
    int coreX1() const { return x1; }
    int coreY1() const { return y1; }

private:
    PImage of;  // the picture the middle was found for
    PImage core;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void find(const PImage& img);
};

// Folds values into a layer key.
inline uint64_t layerKey(uint64_t seed, uint64_t v) {
    return (seed ^ (v + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2))) * 0x100000001b3ull;
}
uint64_t layerKey(uint64_t seed, std::string_view s);

}  // namespace plat
