/*
 * Makes turned, flipped and tinted copies of parts of a texture as new textures and keeps them in
 * a cache limited by total pixels and entry count. A key's first request only records its hash,
 * and copies are made from the second request on, at most kSpriteNewPerFrame per frame. The list
 * keeps the most recently used entry first, the index maps keys to list nodes, and the per-texture
 * counts let forgetSprites skip textures with no copies. Forgetting or clearing also drops the
 * blitter's premultiplied sources.
 */
#include "platform/spritecache.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl_internal.h"
#include "platform/spriteblit.h"

namespace plat {

bool TSpriteKey::operator==(const TSpriteKey& o) const {
    return tex == o.tex && srcX == o.srcX && srcY == o.srcY && srcW == o.srcW && srcH == o.srcH && rotStep == o.rotStep && flip == o.flip && r == o.r && g == o.g && b == o.b;
}

namespace {
// Mixes the texture pointer with the packed fields by xor and multiply, then folds the high bits
// down. The seen set stores only this value, so two keys with equal hashes count as one there.
struct TKeyHash {
    size_t operator()(const TSpriteKey& k) const {
        uint64_t h = reinterpret_cast<uintptr_t>(k.tex);
        auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
        mix(static_cast<uint64_t>(k.srcX) << 32 | static_cast<uint32_t>(k.srcY));
        mix(static_cast<uint64_t>(k.srcW) << 32 | static_cast<uint32_t>(k.srcH));
        mix(static_cast<uint64_t>(k.rotStep) << 40 | static_cast<uint64_t>(k.flip) << 24 | k.r << 16 | k.g << 8 | k.b);
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

struct TEntry {
    TSpriteKey key;
    TSprite sprite;
};

// frame starts at ~0 so the first spriteFor call resets the per-frame count. pixels is the sum of
// w*h over all entries.
struct TCache {
    std::list<TEntry> lru;  // most recently used first
    std::unordered_map<TSpriteKey, std::list<TEntry>::iterator, TKeyHash> index;
    std::unordered_map<SDL_Texture*, int> perTexture;  // copies of each picture, so most deletions look no further
    size_t pixels = 0;
    uint64_t frame = ~0ull;
    int madeThisFrame = 0;
    // Keys asked for once: a copy is made the second time, so pictures drawn
    // once at a size (a lightning strip's random segments) never push the
    // lasting ones out.
    std::unordered_set<size_t> seen;
} cache;

// The index entry is erased before the list node, because the key it is looked up by lives in that
// node. A count reaching zero removes the texture from perTexture, so forgetSprites can skip it.
void drop(std::list<TEntry>::iterator it) {
    cache.pixels -= static_cast<size_t>(it->sprite.w) * static_cast<size_t>(it->sprite.h);
    if (it->sprite.tex) {
        SDL_DestroyTexture(it->sprite.tex);
        noteTextureDestroyed();
    }
    if (auto pt = cache.perTexture.find(it->key.tex); pt != cache.perTexture.end() && --pt->second <= 0)
        cache.perTexture.erase(pt);
    cache.index.erase(it->key);
    cache.lru.erase(it);
}

// The picture turned (about its centre, flipped first as the renderer does)
// and tinted into a new texture, sampled smoothly from its pixels.
SDL_Texture* makeCopy(SDL_Renderer* ren, const TSpriteKey& k, const TSpriteSource& from, int bw, int bh,
                      std::vector<TSpriteBand>& bands) {
    const double a = k.rotStep * kSpriteRotStep * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    const float hw = static_cast<float>(bw) / 2, hh = static_cast<float>(bh) / 2;
    const float sw = static_cast<float>(k.srcW) / 2, sh = static_cast<float>(k.srcH) / 2;
    // Kept between calls to avoid a new allocation each time. It is zeroed so pixels outside the
    // turned picture stay fully transparent.
    static std::vector<uint32_t> out;  // reused: copies are made often while new angles come up
    out.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0);
    // Reads outside the source rect give transparent black, which fades the edges under smoothing.
    // Flip mirrors the coordinate before reading, so it is applied before the turn.
    auto at = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= k.srcW || y >= k.srcH) return 0;
        if (k.flip & SDL_FLIP_HORIZONTAL) x = k.srcW - 1 - x;
        if (k.flip & SDL_FLIP_VERTICAL) y = k.srcH - 1 - y;
        return from.pixels[static_cast<size_t>(k.srcY + y) * static_cast<size_t>(from.pitch) + static_cast<size_t>(k.srcX + x)];
    };
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            // Maps the box pixel's centre back through the turn into source coordinates on pixel
            // centres. At rotStep 0 with bw = srcW+2, box pixel 1 gives dx = 0.5-sw and fx = 0,
            // exactly source pixel 0, leaving a one-pixel margin.
            const float dx = static_cast<float>(bx) + 0.5f - hw, dy = static_cast<float>(by) + 0.5f - hh;
            const float fx = dx * c + dy * s + sw - 0.5f, fy = -dx * s + dy * c + sh - 0.5f;
            // Past these bounds every weighted neighbour lies outside the source and would read
            // zero.
            if (fx <= -1 || fy <= -1 || fx >= static_cast<float>(k.srcW) || fy >= static_cast<float>(k.srcH)) continue;
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            const uint32_t p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
            const float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            // Colours weighted by their opacity, so empty neighbours add no dark edge.
            float A = 0, R = 0, G = 0, B = 0;
            for (int i = 0; i < 4; ++i) {
                const float pa = static_cast<float>(p[i] >> 24) * w[i];
                A += pa;
                R += static_cast<float>((p[i] >> 16) & 255) * pa;
                G += static_cast<float>((p[i] >> 8) & 255) * pa;
                B += static_cast<float>(p[i] & 255) * pa;
            }
            // An alpha that rounds to 0 leaves the pixel transparent and avoids dividing by nearly
            // nothing.
            if (A < 0.5f) continue;
            // Divides by A to undo the opacity weighting, then scales by the tint, giving
            // straight-alpha ARGB. A lone pixel with R 200 at full weight and tint 128 becomes
            // 200*128/255+0.5, which is 100.
            auto ch = [&](float v, uint8_t tint) {
                return static_cast<uint32_t>(std::min(255.0f, v / A * static_cast<float>(tint) / 255.0f + 0.5f));
            };
            out[static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx)] =
                static_cast<uint32_t>(std::min(255.0f, A + 0.5f)) << 24 | ch(R, k.r) << 16 | ch(G, k.g) << 8 | ch(B, k.b);
        }
    // For each group of kSpriteBandRows rows, records the narrowest column span holding every
    // non-transparent pixel. Fully empty groups are left out.
    bands.clear();
    for (int y0 = 0; y0 < bh; y0 += kSpriteBandRows) {
        const int y1 = std::min(bh, y0 + kSpriteBandRows);
        int x0 = bw, x1 = 0;
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row = out.data() + static_cast<size_t>(y) * static_cast<size_t>(bw);
            int l = 0, r = bw;
            while (l < r && row[l] >> 24 == 0) ++l;
            while (r > l && row[r - 1] >> 24 == 0) --r;
            if (l < r) x0 = std::min(x0, l), x1 = std::max(x1, r);
        }
        if (x0 < x1) bands.push_back({y0, y1, x0, x1});
    }
    SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bw, bh);
    if (!t) return nullptr;
    noteTextureCreated();
    SDL_UpdateTexture(t, nullptr, out.data(), bw * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

// Rounds to the nearest multiple of 8 so close tints share a copy: 99 becomes 96, 100 becomes 104,
// and 252 to 255 become 255.
uint8_t spriteTint(uint8_t c) { return static_cast<uint8_t>(c >= 252 ? 255 : ((c + 4) & ~7)); }

// Wraps the angle into [0,360) and rounds it to the nearest step. The modulo turns a rounding up
// to a full turn into step 0.
int spriteRotStep(float degrees) {
    constexpr int steps = 360 / kSpriteRotStep;
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360;
    return static_cast<int>(std::lround(d / kSpriteRotStep)) % steps;
}

// Returns null for unusable input, an area over kSpriteMaxArea, a key's first request or a spent
// frame quota. A returned sprite stays valid until its entry is dropped by a later eviction,
// forgetSprites or clearSprites.
const TSprite* spriteFor(SDL_Renderer* ren, const TSpriteKey& key, const TSpriteSource& from, uint64_t frame) {
    if (!ren || !key.tex || !from.pixels || key.srcW <= 0 || key.srcH <= 0 || key.srcW * key.srcH > kSpriteMaxArea) return nullptr;
    if (frame != cache.frame) {
        cache.frame = frame;
        cache.madeThisFrame = 0;
    }
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        // Splice moves the node without invalidating the iterator the index holds.
        cache.lru.splice(cache.lru.begin(), cache.lru, it->second);
        return &it->second->sprite;
    }
    // Emptying seen once it grows past 4*kSpriteMaxEntries means every unmade key again needs two
    // requests.
    if (cache.seen.insert(TKeyHash{}(key)).second) {
        if (cache.seen.size() > 4 * kSpriteMaxEntries) cache.seen.clear();
        return nullptr;
    }
    if (cache.madeThisFrame >= kSpriteNewPerFrame) {
        return nullptr;
    }
    // The box of the turned picture, with a pixel to spare for the smoothing;
    // the picture's centre on a whole pixel, as unturned.
    const double a = key.rotStep * kSpriteRotStep * M_PI / 180.0;
    // The turned rect's bounding box plus a pixel of margin on each side. A parity fix-up then
    // keeps the margin even: srcW 5 with bw 8 becomes 9, two columns per side.
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    int bw = static_cast<int>(std::ceil(key.srcW * c + key.srcH * s)) + 2;
    int bh = static_cast<int>(std::ceil(key.srcW * s + key.srcH * c)) + 2;
    bw += (bw - key.srcW) & 1;
    bh += (bh - key.srcH) & 1;
    std::vector<TSpriteBand> bands;
    SDL_Texture* t = makeCopy(ren, key, from, bw, bh, bands);
    // A failed copy still counts toward this frame's quota.
    ++cache.madeThisFrame;
    if (!t) return nullptr;
    cache.lru.push_front({key, {t, bw, bh, std::move(bands)}});
    cache.index[key] = cache.lru.begin();
    ++cache.perTexture[key.tex];
    cache.pixels += static_cast<size_t>(bw) * static_cast<size_t>(bh);
    // Evicts the least recently used entries but never the newest, so the pointer returned below
    // is always valid.
    while ((cache.pixels > kSpriteMaxPixels || cache.lru.size() > kSpriteMaxEntries) && cache.lru.size() > 1)
        drop(std::prev(cache.lru.end()));
    return &cache.lru.front().sprite;
}

void forgetSprites(SDL_Texture* tex) {
    forgetBlitSources(tex);
    if (!cache.perTexture.count(tex)) return;
    for (auto it = cache.lru.begin(); it != cache.lru.end();) {
        // Taken before drop erases the current node.
        auto next = std::next(it);
        if (it->key.tex == tex) drop(it);
        it = next;
    }
}

void clearSprites() {
    clearBlitSources();
    while (!cache.lru.empty()) drop(cache.lru.begin());
}

}  // namespace plat
