/*
 * Keeps scaled, faded and shadowed copies of sprite regions as textures in one least-recently-used
 * list. scaledCopyFor makes a copy only on the second request for a key, and at most
 * kScaledNewPerFrame per frame. It evicts from the back once the pixel or entry bound is passed.
 * An index map points into the list, and a per-texture count lets forgetScaledCopies skip textures
 * that have no copies.
 */
#include "platform/scaledcache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl_internal.h"

namespace plat {

bool TScaledKey::operator==(const TScaledKey& o) const {
    return tex == o.tex && srcX == o.srcX && srcY == o.srcY && srcW == o.srcW && srcH == o.srcH && outW == o.outW &&
           outH == o.outH && dx == o.dx && dy == o.dy && shadowA == o.shadowA && alpha == o.alpha;
}

namespace {
struct TKeyHash {
    size_t operator()(const TScaledKey& k) const {
        // Fields are packed in pairs into 64-bit words. dx and dy go through uint16_t so negative
        // offsets keep their low bits next to shadowA and alpha.
        uint64_t h = reinterpret_cast<uintptr_t>(k.tex);
        auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
        mix(static_cast<uint64_t>(k.srcX) << 32 | static_cast<uint32_t>(k.srcY));
        mix(static_cast<uint64_t>(k.srcW) << 32 | static_cast<uint32_t>(k.srcH));
        mix(static_cast<uint64_t>(k.outW) << 32 | static_cast<uint32_t>(k.outH));
        mix(static_cast<uint64_t>(static_cast<uint16_t>(k.dx)) << 32 | static_cast<uint64_t>(static_cast<uint16_t>(k.dy)) << 16 |
            static_cast<uint64_t>(k.shadowA) << 8 | k.alpha);
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

struct TEntry {
    TScaledKey key;
    TScaledCopy copy;
};

struct TCache {
    // Entries are list nodes, so the iterators held by the index stay valid as entries are spliced
    // to the front.
    std::list<TEntry> lru;  // most recently used first
    std::unordered_map<TScaledKey, std::list<TEntry>::iterator, TKeyHash> index;
    std::unordered_map<SDL_Texture*, int> perTexture;
    size_t pixels = 0;
    uint64_t frame = ~0ull;
    int madeThisFrame = 0;
    // Only hashes are stored, so a key whose hash is already present counts as asked for before.
    std::unordered_set<size_t> seen;  // keys asked for once
} cache;

void drop(std::list<TEntry>::iterator it) {
    cache.pixels -= static_cast<size_t>(it->copy.w) * static_cast<size_t>(it->copy.h);
    if (it->copy.tex) {
        SDL_DestroyTexture(it->copy.tex);
        noteTextureDestroyed();
    }
    if (auto pt = cache.perTexture.find(it->key.tex); pt != cache.perTexture.end() && --pt->second <= 0)
        cache.perTexture.erase(pt);
    // The index entry is erased first, because its key lives in the list node erased next.
    cache.index.erase(it->key);
    cache.lru.erase(it);
}

// The frame scaled smoothly to outW x outH, its opacity times `alpha`, over
// its shadow as blending the one over the other would leave it.
SDL_Texture* makeCopy(SDL_Renderer* ren, const TScaledKey& k, const TSpriteSource& from, int bw, int bh) {
    static std::vector<uint32_t> scaled, out;  // reused: copies come up in bursts
    scaled.assign(static_cast<size_t>(k.outW) * static_cast<size_t>(k.outH), 0);
    auto at = [&](int x, int y) -> uint32_t {
        // Samples outside the region are transparent, so the copy's edge fades and never reads a
        // neighbouring frame.
        if (x < 0 || y < 0 || x >= k.srcW || y >= k.srcH) return 0;
        return from.pixels[static_cast<size_t>(k.srcY + y) * static_cast<size_t>(from.pitch) + static_cast<size_t>(k.srcX + x)];
    };
    const float kx = static_cast<float>(k.srcW) / static_cast<float>(k.outW);
    const float ky = static_cast<float>(k.srcH) / static_cast<float>(k.outH);
    for (int y = 0; y < k.outH; ++y)
        for (int x = 0; x < k.outW; ++x) {
            // Pixel centres map onto source centres. Halving 64 pixels to 32, output pixel 0
            // samples source 0.5, between source pixels 0 and 1.
            const float fx = (static_cast<float>(x) + 0.5f) * kx - 0.5f, fy = (static_cast<float>(y) + 0.5f) * ky - 0.5f;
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
            // Below half a unit of opacity the pixel stays transparent, so the division by A below
            // never sees zero.
            if (A < 0.5f) continue;
            // Dividing by the summed opacity undoes the weighting. An opaque red pixel mixed half
            // and half with a transparent one gives A = 127.5 and R / A = 255: a half-opaque full
            // red, not a darker one.
            auto ch = [&](float v) { return static_cast<uint32_t>(std::min(255.0f, v / A + 0.5f)); };
            scaled[static_cast<size_t>(y) * static_cast<size_t>(k.outW) + static_cast<size_t>(x)] =
                static_cast<uint32_t>(std::min(255.0f, A + 0.5f)) << 24 | ch(R) << 16 | ch(G) << 8 | ch(B);
        }
    out.assign(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0);
    // A positive offset puts the shadow right of or below the picture, which stays at 0. A
    // negative offset moves the picture by its size instead, so both fit in the outW + |dx| by
    // outH + |dy| copy.
    const int ix = std::max(0, -k.dx), iy = std::max(0, -k.dy);  // the picture in the copy
    const int sx = std::max(0, k.dx), sy = std::max(0, k.dy);    // its shadow
    auto alphaOf = [&](int x, int y) -> uint32_t {
        if (x < 0 || y < 0 || x >= k.outW || y >= k.outH) return 0;
        return scaled[static_cast<size_t>(y) * static_cast<size_t>(k.outW) + static_cast<size_t>(x)] >> 24;
    };
    const float a = static_cast<float>(k.alpha) / 255.0f, sa = static_cast<float>(k.shadowA) / 255.0f;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const int px = x - ix, py = y - iy;
            const uint32_t p = px >= 0 && py >= 0 && px < k.outW && py < k.outH
                                   ? scaled[static_cast<size_t>(py) * static_cast<size_t>(k.outW) + static_cast<size_t>(px)]
                                   : 0;
            const float ai = static_cast<float>(p >> 24) / 255.0f * a;
            const float as = k.shadowA ? static_cast<float>(alphaOf(x - sx, y - sy)) / 255.0f * sa * a : 0.0f;
            // The picture over its shadow: with ai 0.5 and as 0.5, ao is 0.75.
            const float ao = ai + as * (1 - ai);
            if (ao * 255.0f < 0.5f) continue;
            auto channel = [&](int shift) {
                // The shadow adds opacity but no colour, so each channel is the picture's own
                // scaled by ai / ao. Where only the shadow shows, the pixel is black.
                return static_cast<uint32_t>(std::lround(static_cast<float>((p >> shift) & 0xff) * ai / ao)) << shift;
            };
            out[static_cast<size_t>(y) * static_cast<size_t>(bw) + static_cast<size_t>(x)] =
                static_cast<uint32_t>(std::lround(ao * 255.0f)) << 24 | channel(16) | channel(8) | channel(0);
        }
    SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bw, bh);
    if (!t) return nullptr;
    noteTextureCreated();
    SDL_UpdateTexture(t, nullptr, out.data(), bw * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

// Opacity rounds to the nearest multiple of 8, so close opacities share one copy: 99 gives 96, 100
// gives 104, and 252 and above give 255.
uint8_t scaledAlpha(uint8_t a) { return static_cast<uint8_t>(a >= 252 ? 255 : ((a + 4) & ~7)); }

const TScaledCopy* scaledCopyFor(SDL_Renderer* ren, const TScaledKey& key, const TSpriteSource& from, uint64_t frame) {
    // An offset larger than the output is refused, so a copy is at most twice the output's size
    // each way.
    if (!ren || !key.tex || !from.pixels || key.srcW <= 0 || key.srcH <= 0 || key.outW <= 0 || key.outH <= 0 ||
        key.outW * key.outH > kScaledMaxArea || key.srcW * key.srcH < kScaledMinArea || std::abs(key.dx) > key.outW || std::abs(key.dy) > key.outH)
        return nullptr;
    if (frame != cache.frame) {
        cache.frame = frame;
        cache.madeThisFrame = 0;
    }
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        cache.lru.splice(cache.lru.begin(), cache.lru, it->second);
        return &it->second->copy;
    }
    // The first request only records the key's hash and draws the plain way, so sizes asked for
    // once never cost a copy. The set is cleared past 8192 hashes.
    if (cache.seen.insert(TKeyHash{}(key)).second) {
        if (cache.seen.size() > 4 * kScaledMaxEntries) cache.seen.clear();
        return nullptr;
    }
    if (cache.madeThisFrame >= kScaledNewPerFrame) return nullptr;
    const int bw = key.outW + std::abs(key.dx), bh = key.outH + std::abs(key.dy);
    SDL_Texture* t = makeCopy(ren, key, from, bw, bh);
    // The count rises before the null check, so a failed creation still uses up one of the frame's
    // slots.
    ++cache.madeThisFrame;
    if (!t) return nullptr;
    cache.lru.push_front({key, {t, bw, bh}});
    cache.index[key] = cache.lru.begin();
    ++cache.perTexture[key.tex];
    cache.pixels += static_cast<size_t>(bw) * static_cast<size_t>(bh);
    // Evicts from the back until both bounds hold, but never the entry just made. The returned
    // pointer stays valid until a later call drops that entry.
    while ((cache.pixels > kScaledMaxPixels || cache.lru.size() > kScaledMaxEntries) && cache.lru.size() > 1)
        drop(std::prev(cache.lru.end()));
    return &cache.lru.front().copy;
}

void forgetScaledCopies(SDL_Texture* tex) {
    if (!cache.perTexture.count(tex)) return;
    for (auto it = cache.lru.begin(); it != cache.lru.end();) {
        // The next node is taken before drop erases the current one.
        auto next = std::next(it);
        if (it->key.tex == tex) drop(it);
        it = next;
    }
}

void clearScaledCopies() {
    while (!cache.lru.empty()) drop(cache.lru.begin());
}

}  // namespace plat
