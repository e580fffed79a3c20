#pragma once
// Shared by the platform's own sources only.
#include <SDL.h>

#include <cstdint>

#include "platform/spritecache.h"

namespace plat {

// Pictures drawn scaled or faded on the software renderer, made once at
// their size and opacity. The renderer blends such a picture a pixel at a
// time through its slowest path (scaled, with the opacity applied to every
// pixel); a bursting chip is drawn so three times a frame, over its shadow
// and lit, for a third of a second. A made copy holds the picture at its
// size with the opacity in its pixels (over its shadow, for a shadowed one),
// so the draw is one plain blend. Bounded and made the second time asked, a
// few a frame, like the turned copies (spritecache.h); the rest draw the
// plain way. STARLIT_NO_SCALED_COPIES=1 (or STARLIT_NO_SPRITE_CACHE=1) turns
// them off.
struct TScaledKey {
    SDL_Texture* tex;
    int srcX, srcY, srcW, srcH;
    int outW, outH;   // pixels
    int dx, dy;       // the shadow's offset in pixels
    uint8_t shadowA;  // the shadow's opacity before `alpha`; 0 for none
    uint8_t alpha;
    bool operator==(const TScaledKey& o) const;
};

struct TScaledCopy {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;  // outW + |dx| by outH + |dy|
};

constexpr int kScaledMaxArea = 128 * 128;  // larger outputs are drawn the plain way
constexpr int kScaledMinArea = 32 * 32;    // smaller pictures blend about as fast as a copy is found
constexpr size_t kScaledMaxPixels = 2u << 20;
constexpr size_t kScaledMaxEntries = 2048;
constexpr int kScaledNewPerFrame = 8;

// The opacity as the cache keeps it (steps of 8, full stays full).
uint8_t scaledAlpha(uint8_t a);

const TScaledCopy* scaledCopyFor(SDL_Renderer* ren, const TScaledKey& key, const TSpriteSource& from, uint64_t frame);
void forgetScaledCopies(SDL_Texture* tex);
void clearScaledCopies();

}  // namespace plat
