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

// Folds values into a layer key.
inline uint64_t layerKey(uint64_t seed, uint64_t v) {
    return (seed ^ (v + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2))) * 0x100000001b3ull;
}
uint64_t layerKey(uint64_t seed, std::string_view s);

}  // namespace plat
