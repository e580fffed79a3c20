#pragma once
// Shared by the platform's own sources only.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Turned pictures, made once per angle step and tint at their own size. The
// software renderer turns a picture on every draw (a scratch surface and a
// rotation of it each time: a spinning spark costs four plain draws, a large
// turning flash several milliseconds); a made copy leaves only the scaling,
// the opacity and the blend to the draw. Hardware renderers never come here.
//
// The cache is bounded (pixels and entries, least recently used out first).
// A copy is made the second time its key is asked for, and only a few per
// frame, so pictures drawn once at an angle (a lightning strip's segments)
// never push the lasting ones out and a burst of new angles never stalls a
// frame: the rest draw the plain way. STARLIT_NO_SPRITE_CACHE=1 turns it off
// (to measure the plain way).
struct TSpriteKey {
    SDL_Texture* tex;
    int srcX, srcY, srcW, srcH;
    int rotStep;     // rotation in steps of kSpriteRotStep degrees
    int flip;        // SDL_RendererFlip
    uint8_t r, g, b; // tint, in steps of 8
    bool operator==(const TSpriteKey& o) const;
};

// A run of rows of a made copy and the columns that hold anything: a turned
// picture's box is mostly empty corners (a round flash turned by 45 degrees
// fills under half of it), and blending nothing still costs its pixels.
struct TSpriteBand {
    int y0, y1, x0, x1;
};

struct TSprite {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;  // the box of the turned picture
    std::vector<TSpriteBand> bands;  // top to bottom; empty runs left out
};

constexpr int kSpriteBandRows = 8;

constexpr int kSpriteRotStep = 6;         // degrees: a turn finer than this is not seen on a spark
constexpr int kSpriteMaxArea = 128 * 128; // larger pictures are not copied
constexpr int kSpriteMinArea = 48 * 48;   // smaller ones turn about as fast as a copy is made
constexpr size_t kSpriteMaxPixels = 3u << 20;
constexpr size_t kSpriteMaxEntries = 4096;
constexpr int kSpriteNewPerFrame = 48;

// The tint as the cache keeps it (nearest step of 8).
uint8_t spriteTint(uint8_t c);
// Rotation step of an angle in degrees, 0..360/kSpriteRotStep-1.
int spriteRotStep(float degrees);

// The whole picture behind a texture, ARGB, `pitch` pixels a row.
struct TSpriteSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int rows = 0;  // set for a made picture's pixels; a loaded picture's are as tall as its texture
};

class TImage;
// The picture's pixels (kept with it once asked for); none when they cannot be read again.
TSpriteSource spriteSourceOf(const TImage& img);

// The made copy for a key, or null when it is not worth one or this frame's
// budget of new copies is spent. `frame` is the current frame number.
const TSprite* spriteFor(SDL_Renderer* ren, const TSpriteKey& key, const TSpriteSource& from, uint64_t frame);
// A texture goes away: its copies with it.
void forgetSprites(SDL_Texture* tex);
void clearSprites();

}  // namespace plat
