#include "platform/spriteblit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#define STARLIT_BLIT_AVX2 1
#include <immintrin.h>
#endif

#include "platform/sdl_internal.h"
#include "platform/spritecache.h"

namespace plat {
namespace {

// A frame's pixels premultiplied by their opacity, with its edge pixels
// repeated all round: a sample at the edge is the edge, as the renderer's
// smooth scaling clamps it, and never reads a neighbouring frame.
struct TSource {
    std::vector<uint32_t> px;
    int w = 0, h = 0;  // the frame's size; the copy is (w + 2) x (h + 2)
};

struct TSourceKey {
    SDL_Texture* tex;
    int x, y, w, h;
    bool operator==(const TSourceKey& o) const {
        return tex == o.tex && x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

struct TSourceHash {
    size_t operator()(const TSourceKey& k) const {
        uint64_t h = reinterpret_cast<uintptr_t>(k.tex);
        for (int v : {k.x, k.y, k.w, k.h}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// Frames are small and few (sparks, digits, captions); the bound only keeps
// a run that loads many pictures from growing without end.
constexpr size_t kMaxSourcePixels = 4u << 20;
constexpr int kMaxSourceSide = 1024;  // fixed-point coordinates stay well inside 32 bits

struct TSources {
    std::unordered_map<TSourceKey, TSource, TSourceHash> map;
    size_t pixels = 0;
    uint64_t generation = 0;  // on at every source dropped: what names a source by its place goes too
} sources;

const TSource* sourceFor(const TBlitJob& j) {
    const TSourceKey key{j.tex, j.src.x, j.src.y, j.src.w, j.src.h};
    if (auto it = sources.map.find(key); it != sources.map.end()) return it->second.px.empty() ? nullptr : &it->second;
    if (j.src.w <= 0 || j.src.h <= 0 || j.src.w > kMaxSourceSide || j.src.h > kMaxSourceSide) return nullptr;
    const TSpriteSource from = j.img ? spriteSourceOf(*j.img) : j.made;
    const int rows = j.img ? j.img->texHeight : j.made.rows;
    if (!from.pixels || j.src.x < 0 || j.src.y < 0 || j.src.x + j.src.w > from.pitch || j.src.y + j.src.h > rows) {
        sources.map[key] = TSource{};  // asked once: the plain way from now on
        return nullptr;
    }
    const size_t need = static_cast<size_t>(j.src.w + 2) * static_cast<size_t>(j.src.h + 2);
    if (sources.pixels + need > kMaxSourcePixels) {
        sources.map.clear();
        ++sources.generation;
        sources.pixels = 0;
    }
    TSource s;
    s.w = j.src.w;
    s.h = j.src.h;
    const int pw = s.w + 2;
    s.px.assign(need, 0);
    for (int y = 0; y < s.h + 2; ++y) {
        const int sy = std::clamp(y - 1, 0, s.h - 1);
        const uint32_t* in = from.pixels + static_cast<size_t>(j.src.y + sy) * static_cast<size_t>(from.pitch) + j.src.x;
        uint32_t* out = s.px.data() + static_cast<size_t>(y) * static_cast<size_t>(pw);
        for (int x = 0; x < s.w + 2; ++x) {
            const uint32_t p = in[std::clamp(x - 1, 0, s.w - 1)], a = p >> 24;
            auto ch = [&](int shift) { return (((p >> shift) & 255) * a + 127) / 255 << shift; };
            out[x] = a ? (a << 24 | ch(16) | ch(8) | ch(0)) : 0;
        }
    }
    sources.pixels += need;
    auto& at = sources.map[key] = std::move(s);
    return &at;
}

// Two premultiplied pixels mixed, `f` (0-255) of the way from a to b, two
// channels at a time.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0xff00ff) * g + (b & 0xff00ff) * f) >> 8) & 0xff00ff;
    const uint32_t ag = (((a >> 8) & 0xff00ff) * g + ((b >> 8) & 0xff00ff) * f) & 0xff00ff00;
    return rb | ag;
}

struct TRow {
    uint32_t* dst;
    int n;
    int x;                 // the screen column of dst[0]
    int32_t u, v, du, dv;  // 16.16, in the padded copy, of the first pixel and per pixel
};

struct TMods {
    uint32_t a, r, g, b;  // 0..256
};

// One premultiplied source pixel `c` onto the screen pixel `o`, one channel at
// a time: the plain rows' blend, the same sums as the four-at-a-time one.
template <bool Add, bool Lit>
inline void blendPixel(uint32_t& o, uint32_t c, const TMods& m, const TMods& lit) {
    const uint32_t sa = ((c >> 24) * m.a) >> 8;
    if (!Lit && sa == 0) return;  // the light may still show where the shape does not
    const uint32_t cr = (c >> 16) & 255, cg = (c >> 8) & 255, cb = c & 255;
    const uint32_t sr = (cr * m.r) >> 8, sg = (cg * m.g) >> 8, sb = (cb * m.b) >> 8;
    uint32_t dr = (o >> 16) & 255, dg = (o >> 8) & 255, db = o & 255, da = o >> 24;
    if constexpr (Add) {
        dr = std::min(255u, dr + sr);
        dg = std::min(255u, dg + sg);
        db = std::min(255u, db + sb);
    } else {
        const uint32_t keep = 256 - (sa + (sa >> 7));
        dr = std::min(255u, sr + ((dr * keep) >> 8));
        dg = std::min(255u, sg + ((dg * keep) >> 8));
        db = std::min(255u, sb + ((db * keep) >> 8));
        da = std::min(255u, sa + ((da * keep) >> 8));
        if constexpr (Lit) {
            dr = std::min(255u, dr + ((cr * lit.r) >> 8));
            dg = std::min(255u, dg + ((cg * lit.g) >> 8));
            db = std::min(255u, db + ((cb * lit.b) >> 8));
        }
    }
    o = da << 24 | dr << 16 | dg << 8 | db;
}

#if defined(STARLIT_BLIT_AVX2)
// The hot rows eight pixels at a time where the machine has AVX2, chosen once
// at start (STARLIT_NO_AVX2=1 keeps the four-at-a-time rows, to compare): the
// same sums in the same order, so the same pixels. Each returns how many of a
// row's pixels it drew; the four-at-a-time rows take the rest.
namespace avx2 {
#define STARLIT_AVX2 __attribute__((target("avx2"))) inline

// A pixel's four channels as sixteen-bit lanes, B, G, R, A, four pixels a
// half: the order unpacking eight pixels leaves them in (0, 1, 4, 5 and 2, 3, 6, 7).
STARLIT_AVX2 __m256i lanesOf(const TMods& m, bool withAlpha) {
    const auto b = static_cast<short>(m.b), g = static_cast<short>(m.g), r = static_cast<short>(m.r),
               a = static_cast<short>(withAlpha ? m.a : 0);
    return _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
}

// TBlend4's sums on eight pixels: `lo` holds pixels 0, 1, 4, 5 and `hi` 2, 3, 6, 7.
template <bool Add, bool Lit>
STARLIT_AVX2 __m256i blend8(__m256i lo, __m256i hi, __m256i dst, __m256i mods, __m256i litMods) {
    const __m256i sl = _mm256_srli_epi16(_mm256_mullo_epi16(lo, mods), 8);
    const __m256i sh = _mm256_srli_epi16(_mm256_mullo_epi16(hi, mods), 8);
    if constexpr (Add) {
        return _mm256_adds_epu8(dst, _mm256_and_si256(_mm256_packus_epi16(sl, sh), _mm256_set1_epi32(0x00ffffff)));
    } else {
        const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(256);
        const __m256i al = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sl, 0xff), 0xff);
        const __m256i ah = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sh, 0xff), 0xff);
        const __m256i kl = _mm256_sub_epi16(full, _mm256_add_epi16(al, _mm256_srli_epi16(al, 7)));
        const __m256i kh = _mm256_sub_epi16(full, _mm256_add_epi16(ah, _mm256_srli_epi16(ah, 7)));
        const __m256i ul = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), kl), 8);
        const __m256i uh = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), kh), 8);
        __m256i out = _mm256_packus_epi16(_mm256_add_epi16(sl, ul), _mm256_add_epi16(sh, uh));
        if constexpr (Lit)
            out = _mm256_adds_epu8(out, _mm256_packus_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(lo, litMods), 8),
                                                            _mm256_srli_epi16(_mm256_mullo_epi16(hi, litMods), 8)));
        return out;
    }
}

// A row's colours (sixteen-bit lanes, a pixel to 64 bits) onto `d`.
template <bool Add, bool Lit>
STARLIT_AVX2 int colourRow(uint32_t* d, const uint64_t* c, int n, const TMods& m, const TMods& lit) {
    const __m256i mods = lanesOf(m, true), litMods = lanesOf(lit, false);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + i + 4));
        if (_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_or_si256(a, b))) continue;
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            blend8<Add, Lit>(_mm256_permute2x128_si256(a, b, 0x20), _mm256_permute2x128_si256(a, b, 0x31),
                                             dst, mods, litMods));
    }
    return i;
}

// Whole texels onto pixels [first, last): blitRowExact's eight at a time.
template <bool Add, bool Lit>
STARLIT_AVX2 int exactRow(uint32_t* d, const uint32_t* texels, int first, int last, const TMods& m, const TMods& lit) {
    const __m256i mods = lanesOf(m, true), litMods = lanesOf(lit, false), zero = _mm256_setzero_si256();
    int i = first;
    for (; i + 8 <= last; i += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i));
        if (_mm256_testz_si256(t, t)) continue;
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            blend8<Add, Lit>(_mm256_unpacklo_epi8(t, zero), _mm256_unpackhi_epi8(t, zero), dst, mods, litMods));
    }
    return i;
}

// (256 - f, f) for each pixel's weight f, spread over its four lanes in unpacked order.
struct TWeights8 {
    __m256i gLo, gHi, fLo, fHi;
};
STARLIT_AVX2 TWeights8 weights8(__m256i f) {
    const __m256i g = _mm256_sub_epi32(_mm256_set1_epi32(256), f);
    const __m256i g2 = _mm256_or_si256(g, _mm256_slli_epi32(g, 16)), f2 = _mm256_or_si256(f, _mm256_slli_epi32(f, 16));
    return {_mm256_unpacklo_epi32(g2, g2), _mm256_unpackhi_epi32(g2, g2), _mm256_unpacklo_epi32(f2, f2),
            _mm256_unpackhi_epi32(f2, f2)};
}
STARLIT_AVX2 __m256i mix16(__m256i a, __m256i b, __m256i g, __m256i f) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, g), _mm256_mullo_epi16(b, f)), 8);
}

// blitRow's sampling eight pixels at a time, the texels gathered. Upright:
// from the row's two source rows mixed already.
template <bool Add, bool Lit, bool Upright>
STARLIT_AVX2 int sampledRow(const TRow& row, const TSource& s, const TMods& m, const TMods& lit, const uint32_t* mixed) {
    if (row.n < 8) return 0;
    const int pitch = s.w + 2;
    const __m256i mods = lanesOf(m, true), litMods = lanesOf(lit, false), zero = _mm256_setzero_si256();
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), half = _mm256_set1_epi32(1 << 15);
    // Inside the box: 0 <= u - half <= umax - 1, unsigned.
    const __m256i uLast = _mm256_set1_epi32((s.w << 16) - 1), vLast = _mm256_set1_epi32((s.h << 16) - 1);
    const __m256i pitches = _mm256_set1_epi32(pitch), byte = _mm256_set1_epi32(255);
    // Steps wrap as the one-at-a-time sums do.
    const auto du8 = static_cast<int32_t>(static_cast<uint32_t>(row.du) * 8u);
    const auto dv8 = static_cast<int32_t>(static_cast<uint32_t>(row.dv) * 8u);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(row.u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(row.du)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(row.v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(row.dv)));
    const int* texels = reinterpret_cast<const int*>(Upright ? mixed : s.px.data());
    int i = 0;
    for (; i + 8 <= row.n; i += 8, u = _mm256_add_epi32(u, _mm256_set1_epi32(du8)), v = _mm256_add_epi32(v, _mm256_set1_epi32(dv8))) {
        const __m256i ur = _mm256_sub_epi32(u, half);
        __m256i in = _mm256_cmpeq_epi32(_mm256_min_epu32(ur, uLast), ur);
        __m256i at = _mm256_srai_epi32(u, 16);
        if constexpr (!Upright) {
            const __m256i vr = _mm256_sub_epi32(v, half);
            in = _mm256_and_si256(in, _mm256_cmpeq_epi32(_mm256_min_epu32(vr, vLast), vr));
            at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(v, 16), pitches), at);
        }
        if (_mm256_testz_si256(in, in)) continue;
        // Outside the box nothing is read and the colour is nothing: the pixel stays.
        const __m256i p0 = _mm256_mask_i32gather_epi32(zero, texels, at, in, 4);
        const __m256i p1 = _mm256_mask_i32gather_epi32(zero, texels + 1, at, in, 4);
        const TWeights8 wx = weights8(_mm256_and_si256(_mm256_srli_epi32(u, 8), byte));
        __m256i left[2] = {_mm256_unpacklo_epi8(p0, zero), _mm256_unpackhi_epi8(p0, zero)};
        __m256i right[2] = {_mm256_unpacklo_epi8(p1, zero), _mm256_unpackhi_epi8(p1, zero)};
        __m256i any = _mm256_or_si256(p0, p1);
        if constexpr (!Upright) {
            const __m256i q0 = _mm256_mask_i32gather_epi32(zero, texels + pitch, at, in, 4);
            const __m256i q1 = _mm256_mask_i32gather_epi32(zero, texels + pitch + 1, at, in, 4);
            any = _mm256_or_si256(any, _mm256_or_si256(q0, q1));
            if (_mm256_testz_si256(any, any)) continue;
            const TWeights8 wy = weights8(_mm256_and_si256(_mm256_srli_epi32(v, 8), byte));
            left[0] = mix16(left[0], _mm256_unpacklo_epi8(q0, zero), wy.gLo, wy.fLo);
            left[1] = mix16(left[1], _mm256_unpackhi_epi8(q0, zero), wy.gHi, wy.fHi);
            right[0] = mix16(right[0], _mm256_unpacklo_epi8(q1, zero), wy.gLo, wy.fLo);
            right[1] = mix16(right[1], _mm256_unpackhi_epi8(q1, zero), wy.gHi, wy.fHi);
        } else if (_mm256_testz_si256(any, any)) {
            continue;
        }
        const __m256i lo = mix16(left[0], right[0], wx.gLo, wx.fLo), hi = mix16(left[1], right[1], wx.gHi, wx.fHi);
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row.dst + i), blend8<Add, Lit>(lo, hi, dst, mods, litMods));
    }
    return i;
}
// Two source rows mixed by the same weight, columns [k, k1]: mix's sums, eight
// at a time. Returns the first column not done.
STARLIT_AVX2 int mixRows(uint32_t* out, const uint32_t* top, int pitch, int k, int k1, uint32_t fy) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i gy = _mm256_set1_epi16(static_cast<short>(256 - fy)), wy = _mm256_set1_epi16(static_cast<short>(fy));
    for (; k + 7 <= k1; k += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + k));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + k + pitch));
        const __m256i lo = mix16(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(b, zero), gy, wy);
        const __m256i hi = mix16(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(b, zero), gy, wy);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_packus_epi16(lo, hi));
    }
    return k;
}

// A picture at its own size, upright, between pixels: every pixel mixes the
// same four texels' weights, so the texels are read in runs, not gathered.
// The sums of the upright rows (the two source rows mixed, then the two
// columns), so the same pixels. `top` is the row's first texel.
template <bool Add, bool Lit>
STARLIT_AVX2 int shiftedRow(uint32_t* d, const uint32_t* top, int pitch, int n, uint32_t fx, uint32_t fy, const TMods& m,
                            const TMods& lit) {
    const __m256i mods = lanesOf(m, true), litMods = lanesOf(lit, false), zero = _mm256_setzero_si256();
    const __m256i gy = _mm256_set1_epi16(static_cast<short>(256 - fy)), wy = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i gx = _mm256_set1_epi16(static_cast<short>(256 - fx)), wx = _mm256_set1_epi16(static_cast<short>(fx));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const uint32_t* p = top + i;
        const __m256i t0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i t1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + pitch));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + pitch + 1));
        const __m256i any = _mm256_or_si256(_mm256_or_si256(t0, t1), _mm256_or_si256(b0, b1));
        if (_mm256_testz_si256(any, any)) continue;
        const __m256i l0 = mix16(_mm256_unpacklo_epi8(t0, zero), _mm256_unpacklo_epi8(b0, zero), gy, wy);
        const __m256i l1 = mix16(_mm256_unpackhi_epi8(t0, zero), _mm256_unpackhi_epi8(b0, zero), gy, wy);
        const __m256i r0 = mix16(_mm256_unpacklo_epi8(t1, zero), _mm256_unpacklo_epi8(b1, zero), gy, wy);
        const __m256i r1 = mix16(_mm256_unpackhi_epi8(t1, zero), _mm256_unpackhi_epi8(b1, zero), gy, wy);
        const __m256i lo = mix16(l0, r0, gx, wx), hi = mix16(l1, r1, gx, wx);
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), blend8<Add, Lit>(lo, hi, dst, mods, litMods));
    }
    return i;
}
#undef STARLIT_AVX2
}  // namespace avx2
#endif

// On once at start where the machine has AVX2; tests and A/B runs switch it.
struct TWide {
    bool on = false;
    TWide() {
#if defined(STARLIT_BLIT_AVX2)
        __builtin_cpu_init();  // this runs before main: the features may not be read yet
        const char* no = std::getenv("STARLIT_NO_AVX2");
        on = __builtin_cpu_supports("avx2") && !(no && *no && std::strcmp(no, "0") != 0);
#endif
    }
} wide;

template <bool Add, bool Lit = false>
[[maybe_unused]] void blitRowPlain(const TRow& row, const TSource& s, const TMods& m, const TMods& lit = {}) {
    const int pitch = s.w + 2;
    // Drawn where the picture's own box is: half a texel into the border and no further.
    const uint32_t umax = static_cast<uint32_t>(s.w) << 16, vmax = static_cast<uint32_t>(s.h) << 16;
    constexpr int32_t half = 1 << 15;
    int32_t u = row.u, v = row.v;
    uint32_t* d = row.dst;
    for (int i = 0; i < row.n; ++i, u += row.du, v += row.dv) {
        if (static_cast<uint32_t>(u - half) >= umax || static_cast<uint32_t>(v - half) >= vmax) continue;
        const uint32_t* p = s.px.data() + static_cast<size_t>(v >> 16) * static_cast<size_t>(pitch) + (u >> 16);
        const uint32_t p00 = p[0], p10 = p[1], p01 = p[pitch], p11 = p[pitch + 1];
        if ((p00 | p10 | p01 | p11) == 0) continue;
        const uint32_t fx = (static_cast<uint32_t>(u) >> 8) & 255, fy = (static_cast<uint32_t>(v) >> 8) & 255;
        const uint32_t c = mix(mix(p00, p10, fx), mix(p01, p11, fx), fy);
        blendPixel<Add, Lit>(d[i], c, m, lit);
    }
}

#if defined(__SSE2__)
// A row's premultiplied colours, a pixel's four channels as sixteen-bit
// lanes (64 bits), blended four pixels at a time: sixteen-bit lanes hold
// every product (at most 255 x 256), so nothing carries into a neighbour.
// A colour of nothing leaves its pixel as it was, as a skipped pixel would.
template <bool Add, bool Lit>
class TBlend4 {
public:
    TBlend4(const TMods& m, const TMods& lit)
        : m_(m),
          lit_(lit),
          mods_(_mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r),
                               static_cast<short>(m.a), static_cast<short>(m.b), static_cast<short>(m.g),
                               static_cast<short>(m.r), static_cast<short>(m.a))),
          litMods_(_mm_setr_epi16(static_cast<short>(lit.b), static_cast<short>(lit.g), static_cast<short>(lit.r), 0,
                                  static_cast<short>(lit.b), static_cast<short>(lit.g), static_cast<short>(lit.r), 0)) {}

    // Four pixels' colours (two in each of `lo` and `hi`) onto `dst`.
    __m128i operator()(__m128i lo, __m128i hi, __m128i dst) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i sl = _mm_srli_epi16(_mm_mullo_epi16(lo, mods_), 8);
        const __m128i sh = _mm_srli_epi16(_mm_mullo_epi16(hi, mods_), 8);
        if constexpr (Add) {
            // The target's own opacity stays, as the renderer's additive blend leaves it.
            return _mm_adds_epu8(dst, _mm_and_si128(_mm_packus_epi16(sl, sh), _mm_set1_epi32(0x00ffffff)));
        } else {
            // Each pixel's opacity across its four lanes.
            auto keepOf = [](__m128i sv) {
                const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, _MM_SHUFFLE(3, 3, 3, 3)),
                                                       _MM_SHUFFLE(3, 3, 3, 3));
                return _mm_sub_epi16(_mm_set1_epi16(256), _mm_add_epi16(sa, _mm_srli_epi16(sa, 7)));
            };
            const __m128i ul = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), keepOf(sl)), 8);
            const __m128i uh = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), keepOf(sh)), 8);
            __m128i out = _mm_packus_epi16(_mm_add_epi16(sl, ul), _mm_add_epi16(sh, uh));
            // The light lands on the blended pixel as a second pass would.
            if constexpr (Lit)
                out = _mm_adds_epu8(out, _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(lo, litMods_), 8),
                                                          _mm_srli_epi16(_mm_mullo_epi16(hi, litMods_), 8)));
            return out;
        }
    }

    // `n` colours onto the pixels from `d` on.
    void row(uint32_t* d, const uint64_t* c, int n) const {
        int i = 0;
#if defined(STARLIT_BLIT_AVX2)
        if (wide.on) i = avx2::colourRow<Add, Lit>(d, c, n, m_, lit_);
#endif
        for (; i + 4 <= n; i += 4) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i + 2));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(lo, hi), _mm_setzero_si128())) == 0xffff) continue;
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), (*this)(lo, hi, dst));
        }
        if (i == n) return;
        // The last few through a padded copy.
        uint64_t cs[4] = {};
        uint32_t ds[4] = {};
        std::memcpy(cs, c + i, static_cast<size_t>(n - i) * 8);
        std::memcpy(ds, d + i, static_cast<size_t>(n - i) * 4);
        const __m128i out = (*this)(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cs)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(cs + 2)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(ds)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ds), out);
        std::memcpy(d + i, ds, static_cast<size_t>(n - i) * 4);
    }

private:
    const TMods m_, lit_;
    const __m128i mods_, litMods_;
};

// Room for a row's colours (a row is never wider than the screen it is cut to).
inline uint64_t* rowColours(int n) {
    static std::vector<uint64_t> colours;
    if (colours.size() < static_cast<size_t>(n)) colours.resize(static_cast<size_t>(n));
    return colours.data();
}

// The same four channels at a time: sixteen-bit lanes hold every product
// (at most 255 x 256), so nothing carries into a neighbour.
// Upright: `mixed` holds the row's two source rows mixed already (see
// blitRowUpright), so only neighbours across are mixed here.
template <bool Add, bool Lit = false, bool Upright = false>
void blitRow(const TRow& row, const TSource& s, const TMods& m, const TMods& lit = {},
             const uint32_t* mixed = nullptr) {
    const int pitch = s.w + 2;
    // Drawn where the picture's own box is: half a texel into the border and no further.
    const uint32_t umax = static_cast<uint32_t>(s.w) << 16, vmax = static_cast<uint32_t>(s.h) << 16;
    constexpr int32_t half = 1 << 15;
    const __m128i zero = _mm_setzero_si128();
    // Memory order of a pixel is B, G, R, A.
    const __m128i mods = _mm_setr_epi16(static_cast<short>(m.b), static_cast<short>(m.g), static_cast<short>(m.r),
                                        static_cast<short>(m.a), 0, 0, 0, 0);
    const __m128i litMods = _mm_setr_epi16(static_cast<short>(lit.b), static_cast<short>(lit.g),
                                           static_cast<short>(lit.r), 0, 0, 0, 0, 0);
    const __m128i noAlpha = _mm_setr_epi32(0x00ffffff, 0, 0, 0);
    int i = 0;
#if defined(STARLIT_BLIT_AVX2)
    if (wide.on) i = avx2::sampledRow<Add, Lit, Upright>(row, s, m, lit, mixed);
#endif
    // Wrapping as the steps one at a time would.
    auto u = static_cast<int32_t>(static_cast<uint32_t>(row.u) + static_cast<uint32_t>(row.du) * static_cast<uint32_t>(i));
    auto v = static_cast<int32_t>(static_cast<uint32_t>(row.v) + static_cast<uint32_t>(row.dv) * static_cast<uint32_t>(i));
    uint32_t* d = row.dst;
    for (; i < row.n; ++i, u += row.du, v += row.dv) {
        // Weights: w(256 - f, f) spread as [256 - f] x 4 then [f] x 4.
        auto weights = [](int f) {
            const __m128i w = _mm_shufflelo_epi16(_mm_cvtsi32_si128((256 - f) | f << 16), _MM_SHUFFLE(1, 1, 0, 0));
            return _mm_unpacklo_epi32(w, w);
        };
        __m128i col;
        if constexpr (Upright) {
            if (static_cast<uint32_t>(u - half) >= umax) continue;
            uint64_t top;
            std::memcpy(&top, mixed + (u >> 16), 8);
            if (top == 0) continue;
            col = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
        } else {
            if (static_cast<uint32_t>(u - half) >= umax || static_cast<uint32_t>(v - half) >= vmax) continue;
            const uint32_t* p = s.px.data() + static_cast<size_t>(v >> 16) * static_cast<size_t>(pitch) + (u >> 16);
            uint64_t top, bottom;
            std::memcpy(&top, p, 8);
            std::memcpy(&bottom, p + pitch, 8);
            if ((top | bottom) == 0) continue;
            const __m128i t16 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
            const __m128i b16 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
            const __m128i wy = weights((v >> 8) & 255);
            col = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t16, _mm_unpacklo_epi64(wy, wy)),
                                               _mm_mullo_epi16(b16, _mm_unpackhi_epi64(wy, wy))),
                                 8);
        }
        const int fx = (u >> 8) & 255;
        __m128i h = _mm_mullo_epi16(col, weights(fx));
        h = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
        const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(h, mods), 8);
        const int sa = _mm_extract_epi16(src, 3);
        if (!Lit && sa == 0) continue;  // the light may still show where the shape does not
        const __m128i dst = _mm_cvtsi32_si128(static_cast<int>(d[i]));
        __m128i out;
        if constexpr (Add) {
            // The target's own opacity stays, as the renderer's additive blend leaves it.
            out = _mm_adds_epu8(dst, _mm_and_si128(_mm_packus_epi16(src, zero), noAlpha));
        } else {
            const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - (sa + (sa >> 7))));
            const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), keep), 8);
            out = _mm_packus_epi16(_mm_add_epi16(src, under), zero);
            // The light lands on the blended pixel as a second pass would.
            if constexpr (Lit) out = _mm_adds_epu8(out, _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(h, litMods), 8), zero));
        }
        d[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(out));
    }
}

// A grown row's colours (nothing outside the picture), kept for the row
// below the next.
struct TSampledRow {
    int lo = 0, hi = -1;  // screen columns held
    std::vector<uint64_t> c;
    std::vector<uint8_t> ok;  // the column was inside the picture
    void reset(int from, int n) {
        lo = from;
        hi = from + n - 1;
        c.assign(static_cast<size_t>(std::max(0, n)), 0);
        ok.assign(static_cast<size_t>(std::max(0, n)), 0);
    }
    bool at(int x, __m128i& out) const {
        if (x < lo || x > hi || !ok[static_cast<size_t>(x - lo)]) return false;
        out = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&c[static_cast<size_t>(x - lo)]));
        return true;
    }
};

// Turned and grown to one and a half times its size or more (a shock ring's
// glow as it spreads): the picture changes little from one pixel to the
// next, so every other pixel of every other row is sampled; a pixel between
// two sampled ones takes their mean (it is sampled itself at the picture's
// edge). The blend is blitRow's.
class TGrownRows {
public:
    explicit TGrownRows(const TSource& s)
        : s_(s), pitch_(s.w + 2), umax_(static_cast<uint32_t>(s.w) << 16), vmax_(static_cast<uint32_t>(s.h) << 16) {}

    // A sampled row's colours: every other pixel, and the mean between.
    void sampled(const TRow& row, TSampledRow& keep) const {
        keep.reset(row.x, row.n);
        int32_t u = row.u, v = row.v;
        __m128i a = zero();
        bool haveA = false;  // `a` holds pixel i's sample, carried from the step before
        auto kept = [&](__m128i h, int i) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(&keep.c[static_cast<size_t>(i)]), h);
            keep.ok[static_cast<size_t>(i)] = 1;
        };
        for (int i = 0; i < row.n; i += 2, u += 2 * row.du, v += 2 * row.dv) {
            const bool inA = inside(u, v);
            if (inA && !haveA) a = sample(u, v);
            if (inA) kept(a, i);
            if (i + 1 >= row.n) break;
            const int32_t ub = u + row.du, vb = v + row.dv, uc = ub + row.du, vc = vb + row.dv;
            const bool inC = i + 2 < row.n && inside(uc, vc);
            const __m128i c = inC ? sample(uc, vc) : zero();
            if (inside(ub, vb)) kept(inA && inC ? _mm_avg_epu16(a, c) : sample(ub, vb), i + 1);
            a = c;
            haveA = inC;
        }
    }

    // The colours of a row between two sampled ones: the mean of the pixels above and below.
    void between(const TRow& row, const TSampledRow& above, const TSampledRow& below, uint64_t* out) const {
        int32_t u = row.u, v = row.v;
        for (int i = 0; i < row.n; ++i, u += row.du, v += row.dv) {
            out[i] = 0;
            if (!inside(u, v)) continue;
            __m128i a, b;
            const int x = row.x + i;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                             above.at(x, a) && below.at(x, b) ? _mm_avg_epu16(a, b) : sample(u, v));
        }
    }

private:
    const TSource& s_;
    const int pitch_;
    const uint32_t umax_, vmax_;
    static constexpr int32_t kHalf = 1 << 15;

    static __m128i zero() { return _mm_setzero_si128(); }
    bool inside(int32_t u, int32_t v) const {
        return static_cast<uint32_t>(u - kHalf) < umax_ && static_cast<uint32_t>(v - kHalf) < vmax_;
    }
    static __m128i weights(int f) {
        const __m128i w = _mm_shufflelo_epi16(_mm_cvtsi32_si128((256 - f) | f << 16), _MM_SHUFFLE(1, 1, 0, 0));
        return _mm_unpacklo_epi32(w, w);
    }
    // The premultiplied colour at (u, v) in the low four lanes.
    __m128i sample(int32_t u, int32_t v) const {
        const uint32_t* p = s_.px.data() + static_cast<size_t>(v >> 16) * static_cast<size_t>(pitch_) + (u >> 16);
        uint64_t top, bottom;
        std::memcpy(&top, p, 8);
        std::memcpy(&bottom, p + pitch_, 8);
        if ((top | bottom) == 0) return zero();
        const __m128i t16 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero());
        const __m128i b16 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero());
        const __m128i wy = weights((v >> 8) & 255);
        const __m128i col = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(t16, _mm_unpacklo_epi64(wy, wy)), _mm_mullo_epi16(b16, _mm_unpackhi_epi64(wy, wy))),
            8);
        const __m128i h = _mm_mullo_epi16(col, weights((u >> 8) & 255));
        return _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
    }
};

// Rows by0..by1 of a grown, turned picture; `rowAt` gives a row (false: none).
template <bool Add, bool Lit, class RowAt>
void blitGrown(int by0, int by1, const RowAt& rowAt, const TSource& s, const TMods& m, const TMods& lit) {
    const TGrownRows rows(s);
    const TBlend4<Add, Lit> blend(m, lit);
    static TSampledRow kept[2];
    TSampledRow* above = &kept[0];
    TSampledRow* below = &kept[1];
    TRow row;
    if (rowAt(by0, row)) {
        rows.sampled(row, *above);
        blend.row(row.dst, above->c.data(), row.n);
    } else {
        above->reset(0, 0);
    }
    for (int Y = by0 + 1; Y <= by1; Y += 2) {
        if (Y + 1 <= by1 && rowAt(Y + 1, row)) {
            rows.sampled(row, *below);
            blend.row(row.dst, below->c.data(), row.n);
        } else {
            below->reset(0, 0);
        }
        if (rowAt(Y, row)) {
            uint64_t* c = rowColours(row.n);
            rows.between(row, *above, *below, c);
            blend.row(row.dst, c, row.n);
        }
        std::swap(above, below);
    }
}
#else
template <bool Add, bool Lit = false>
void blitRow(const TRow& row, const TSource& s, const TMods& m, const TMods& lit = {}) {
    blitRowPlain<Add, Lit>(row, s, m, lit);
}
#endif

// An upright row: every pixel samples the same two source rows, so they are
// mixed once per row (only the columns the row reaches) and each pixel only
// mixes two neighbours of that. The same sums as blitRow, so the same pixels.
template <bool Add, bool Lit>
void blitRowUpright(const TRow& row, const TSource& s, const TMods& m, const TMods& lit, std::vector<uint32_t>& mixed) {
    const int pitch = s.w + 2;
    [[maybe_unused]] const uint32_t umax = static_cast<uint32_t>(s.w) << 16;
    const uint32_t vmax = static_cast<uint32_t>(s.h) << 16;
    constexpr int32_t half = 1 << 15;
    if (static_cast<uint32_t>(row.v - half) >= vmax) return;
    const int32_t uLast = row.u + row.du * (row.n - 1);
    const int k0 = std::clamp(std::min(row.u, uLast) >> 16, 0, s.w);
    const int k1 = std::clamp((std::max(row.u, uLast) >> 16) + 1, 0, s.w + 1);
    const uint32_t* top = s.px.data() + static_cast<size_t>(row.v >> 16) * static_cast<size_t>(pitch);
    const uint32_t fy = (static_cast<uint32_t>(row.v) >> 8) & 255;
    mixed.resize(static_cast<size_t>(pitch));
    int k = k0;
#if defined(STARLIT_BLIT_AVX2)
    if (wide.on) k = avx2::mixRows(mixed.data(), top, pitch, k, k1, fy);
#endif
    for (; k <= k1; ++k) mixed[k] = mix(top[k], top[k + pitch], fy);
#if defined(__SSE2__)
    blitRow<Add, Lit, true>(row, s, m, lit, mixed.data());
#else
    int32_t u = row.u;
    uint32_t* d = row.dst;
    for (int i = 0; i < row.n; ++i, u += row.du) {
        if (static_cast<uint32_t>(u - half) >= umax) continue;
        const uint32_t* p = mixed.data() + (u >> 16);
        if ((p[0] | p[1]) == 0) continue;
        const uint32_t c = mix(p[0], p[1], (static_cast<uint32_t>(u) >> 8) & 255);
        blendPixel<Add, Lit>(d[i], c, m, lit);
    }
#endif
}

#if defined(__SSE2__)
// Upright, at its own size and on whole pixels (a spark at scale 1, the most
// common particle of a blast): every pixel is one texel, so nothing is mixed
// and four pixels go at a time. The same sums as blitRow with no mixing, so
// the same pixels.
template <bool Add, bool Lit>
void blitRowExact(const TRow& row, const TSource& s, const TMods& m, const TMods& lit) {
    const int v = row.v >> 16;
    if (v < 1 || v > s.h) return;
    // Texel columns 1..w are the picture; the row starts at column u0.
    const int u0 = row.u >> 16;
    const int first = std::max(0, 1 - u0), last = std::min(row.n, s.w + 1 - u0);  // pixels [first, last)
    if (first >= last) return;
    const uint32_t* texels = s.px.data() + static_cast<size_t>(v) * static_cast<size_t>(s.w + 2);
    uint32_t* d = row.dst;
    const __m128i zero = _mm_setzero_si128();
    const TBlend4<Add, Lit> blend(m, lit);
    int i = first;
#if defined(STARLIT_BLIT_AVX2)
    if (wide.on) i = avx2::exactRow<Add, Lit>(d, texels + u0, first, last, m, lit);
#endif
    for (; i + 4 <= last; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + u0 + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(t, zero)) == 0xffff) continue;  // clear: nothing lands
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         blend(_mm_unpacklo_epi8(t, zero), _mm_unpackhi_epi8(t, zero), dst));
    }
    if (i < last) {
        // The last few one at a time; the texel row is its own mix at no offset.
        TRow tail = row;
        tail.dst = d + i;
        tail.n = last - i;
        tail.u = (u0 + i) << 16;
        blitRow<Add, Lit, true>(tail, s, m, lit, texels);
    }
}
#endif

// The columns of row Y where a texel coordinate f(X, Y) = f00 + (X - x0) * d
// + Y * dy stays in [lo0, hi0). Both ends move by the same step a row, so
// each row only moves them: no division, no rounding call.
class TSpan {
public:
    TSpan(double f00, int x0, double d, double dy, double lo0, double hi0)
        : flat_(std::fabs(d) < 1e-12), f00_(f00), dy_(dy), lo0_(lo0), hi0_(hi0) {
        if (flat_) return;
        const double inv = 1 / d;
        a0_ = x0 + (lo0 - f00) * inv;
        b0_ = x0 + (hi0 - f00) * inv;
        if (inv < 0) std::swap(a0_, b0_);  // the far end first: the ends come out in order
        step_ = -dy * inv;
    }
    void cut(int Y, int& lo, int& hi) const {
        if (flat_) {
            const double f = f00_ + Y * dy_;
            if (f < lo0_ || f >= hi0_) hi = lo - 1;
            return;
        }
        // Ends far beyond the row stay inside int; cut toward zero with two
        // pixels spare either side, the per-pixel test decides at the edge.
        const double a = std::clamp(a0_ + Y * step_, -1e9, 1e9), b = std::clamp(b0_ + Y * step_, -1e9, 1e9);
        lo = std::max(lo, static_cast<int>(a) - 2);
        hi = std::min(hi, static_cast<int>(b) + 2);
    }

private:
    bool flat_;
    double f00_, dy_, lo0_, hi0_, a0_ = 0, b0_ = 0, step_ = 0;
};

// x in 16.16 fixed point, floored, for |x| well under 65536 texels: one
// conversion, no comparison.
inline int32_t floor16(double x) {
    constexpr int64_t kBias = int64_t{1} << 32;
    return static_cast<int32_t>(static_cast<int64_t>(x * 65536.0 + static_cast<double>(kBias)) - kBias);
}

// Small pictures turned at their own size (a broken tile's pieces spinning
// away, hundreds a frame): drawn from a copy turned once per step of
// 360 / kTurnSteps degrees, an upright picture of whole texels, so a draw
// needs no row setup and reads no scattered texels. Each copy pixel is the
// picture sampled where the general rows would sample it at that angle.
constexpr int kTurnSteps = 64;
constexpr int kTurnMaxSide = 32;
constexpr size_t kTurnMaxPixels = 2u << 20;

struct TTurnKey {
    const TSource* src;
    int step;
    float px, py;  // the turning point in the picture
    bool operator==(const TTurnKey& o) const { return src == o.src && step == o.step && px == o.px && py == o.py; }
};
struct TTurnHash {
    size_t operator()(const TTurnKey& k) const {
        uint64_t h = reinterpret_cast<uintptr_t>(k.src) ^ static_cast<uint64_t>(k.step) * 0x9e3779b97f4a7c15ull;
        uint32_t a, b;
        std::memcpy(&a, &k.px, 4);
        std::memcpy(&b, &k.py, 4);
        h = (h ^ a) * 0x100000001b3ull;
        h = (h ^ b) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};
struct TTurnedCopy {
    TSource s;       // zeros round it: nothing past the turned picture's edge
    int ox = 0, oy = 0;  // its top left from the turning point, in pixels
};
struct TTurnedCopies {
    std::unordered_map<TTurnKey, TTurnedCopy, TTurnHash> map;
    size_t pixels = 0;
    uint64_t generation = 0;  // the sources' when these were made
    void clear() {
        map.clear();
        pixels = 0;
    }
} turned;

const TTurnedCopy* turnedCopyFor(const TBlitJob& j, const TSource& s) {
    if (j.rot == 0 || j.flip != SDL_FLIP_NONE || s.w > kTurnMaxSide || s.h > kTurnMaxSide ||
        j.dst.w != static_cast<float>(s.w) || j.dst.h != static_cast<float>(s.h))
        return nullptr;
    // Turned about a whole pixel (as the pieces are): the copy lands on whole pixels.
    const float tx = j.dst.x + j.px, ty = j.dst.y + j.py;
    if (tx != std::floor(tx) || ty != std::floor(ty)) return nullptr;
    double turns = static_cast<double>(j.rot) / 360.0;
    turns -= std::floor(turns);
    const int step = static_cast<int>(std::lround(turns * kTurnSteps)) % kTurnSteps;
    if (turned.generation != sources.generation) {
        turned.clear();
        turned.generation = sources.generation;
    }
    const TTurnKey key{&s, step, j.px, j.py};
    if (auto it = turned.map.find(key); it != turned.map.end()) return &it->second;
    const double a = step * (2 * M_PI / kTurnSteps), c = std::cos(a), sn = std::sin(a);
    // The turned picture's box about the turning point, a pixel spare each side.
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (int k = 0; k < 4; ++k) {
        const double lx = (k & 1 ? s.w : 0) - j.px, ly = (k & 2 ? s.h : 0) - j.py;
        const double X = lx * c - ly * sn, Y = lx * sn + ly * c;
        x0 = std::min(x0, X), x1 = std::max(x1, X), y0 = std::min(y0, Y), y1 = std::max(y1, Y);
    }
    TTurnedCopy t;
    t.ox = static_cast<int>(std::floor(x0)) - 1;
    t.oy = static_cast<int>(std::floor(y0)) - 1;
    t.s.w = static_cast<int>(std::ceil(x1)) + 1 - t.ox;
    t.s.h = static_cast<int>(std::ceil(y1)) + 1 - t.oy;
    const int pw = t.s.w + 2, pitch = s.w + 2;
    if (turned.pixels + static_cast<size_t>(pw) * static_cast<size_t>(t.s.h + 2) > kTurnMaxPixels) turned.clear();
    t.s.px.assign(static_cast<size_t>(pw) * static_cast<size_t>(t.s.h + 2), 0);
    const uint32_t umax = static_cast<uint32_t>(s.w) << 16, vmax = static_cast<uint32_t>(s.h) << 16;
    constexpr int32_t half = 1 << 15;
    for (int y = 0; y < t.s.h; ++y)
        for (int x = 0; x < t.s.w; ++x) {
            // The pixel's centre turned back into the picture, as uAt and vAt do.
            const double dx = t.ox + x + 0.5, dy = t.oy + y + 0.5;
            const int32_t u = floor16(dx * c + dy * sn + j.px + 0.5), v = floor16(-dx * sn + dy * c + j.py + 0.5);
            if (static_cast<uint32_t>(u - half) >= umax || static_cast<uint32_t>(v - half) >= vmax) continue;
            const uint32_t* p = s.px.data() + static_cast<size_t>(v >> 16) * static_cast<size_t>(pitch) + (u >> 16);
            const uint32_t fx = (static_cast<uint32_t>(u) >> 8) & 255, fy = (static_cast<uint32_t>(v) >> 8) & 255;
            t.s.px[static_cast<size_t>(y + 1) * static_cast<size_t>(pw) + static_cast<size_t>(x + 1)] =
                mix(mix(p[0], p[1], fx), mix(p[pitch], p[pitch + 1], fx), fy);
        }
    turned.pixels += t.s.px.size();
    return &(turned.map[key] = std::move(t));
}

// The job's tint at opacity `a` (0-255) as the rows take it.
TMods modsOf(const TBlitJob& j, uint8_t a) {
    auto mod = [](uint32_t ch, uint32_t m) { return ((ch + (ch >> 7)) * m) >> 8; };
    const uint32_t ma = a + (a >> 7u);
    return {ma, mod(j.r, ma), mod(j.g, ma), mod(j.b, ma)};
}

#if defined(__SSE2__)
// Upright, unflipped, at its own size on a whole pixel (a chip, a spark at
// scale 1): every row is a run of whole texels, so the box is cut to the clip
// once and nothing is worked out a row. The rows the general way would take
// for such a job, so the same pixels. False when the job is not such a one.
bool blitWhole(SDL_Surface* out, const TBlitJob& j, const TSource& s) {
    if (j.rot != 0 || j.flip != SDL_FLIP_NONE || j.dst.w != static_cast<float>(s.w) || j.dst.h != static_cast<float>(s.h))
        return false;
    // Far off any surface, the whole numbers below would not hold it.
    if (!(std::fabs(j.dst.x) < 1e6f && std::fabs(j.dst.y) < 1e6f)) return false;
    // The renderer cuts a place toward zero.
    const float fx = j.cut ? std::trunc(j.dst.x) : j.dst.x, fy = j.cut ? std::trunc(j.dst.y) : j.dst.y;
    if (fx != std::floor(fx) || fy != std::floor(fy)) return false;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    SDL_Rect box{x0, y0, s.w, s.h}, clip{0, 0, out->w, out->h};
    if (!SDL_IntersectRect(&clip, &j.clip, &clip) || !SDL_IntersectRect(&box, &clip, &box)) return true;
    const TMods m = modsOf(j, j.alpha), lit = modsOf(j, j.light);
    const bool withLight = j.mode == SDL_BLENDMODE_BLEND && j.light > 0;
    auto* base = static_cast<uint8_t*>(out->pixels);
    for (int Y = box.y; Y < box.y + box.h; ++Y) {
        TRow row;
        row.dst = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(Y) * static_cast<size_t>(out->pitch)) + box.x;
        row.n = box.w;
        row.x = box.x;
        row.u = (box.x - x0 + 1) * 65536;
        row.v = (Y - y0 + 1) * 65536;
        row.du = 65536;
        row.dv = 0;
        if (j.mode == SDL_BLENDMODE_ADD) blitRowExact<true, false>(row, s, m, lit);
        else if (withLight) blitRowExact<false, true>(row, s, m, lit);
        else blitRowExact<false, false>(row, s, m, lit);
    }
    return true;
}
#endif

#if defined(STARLIT_BLIT_AVX2)
// A picture's columns (or rows) placed at `at` that the general rows draw,
// within the screen's [lo, hi]: [first, last), and `f0`, the 16.16 step at
// pixel 0 (the general rows' X + 1 - at, floored).
inline bool shiftedRun(double at, int size, int lo, int hi, int32_t& f0, int& first, int& last) {
    const double base = std::floor((1.0 - at) * 65536.0);
    if (!(std::fabs(base) < 1e9)) return false;
    f0 = static_cast<int32_t>(base);
    // Drawn where half <= f0 + X * 65536 < size * 65536 + half.
    const int64_t half = 1 << 15;
    auto ceilDiv = [](int64_t n) { return n >= 0 ? (n + 65535) / 65536 : -((-n) / 65536); };
    first = static_cast<int>(std::max<int64_t>(lo, ceilDiv(half - f0)));
    last = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(hi) + 1, ceilDiv(int64_t{size} * 65536 + half - f0)));
    return true;
}

// Upright, unflipped, at its own size between pixels (a spark drifting at
// scale 1): every pixel mixes its four texels by the same weights, so the
// rows read runs of texels and nothing is worked out a row. The upright
// rows' sums, so the same pixels. Eight at a time only: false where that is
// off, or for another kind of job.
bool blitShifted(SDL_Surface* out, const TBlitJob& j, const TSource& s) {
    if (!wide.on || j.rot != 0 || j.flip != SDL_FLIP_NONE || j.dst.w != static_cast<float>(s.w) ||
        j.dst.h != static_cast<float>(s.h))
        return false;
    SDL_Rect clip{0, 0, out->w, out->h};
    if (!SDL_IntersectRect(&clip, &j.clip, &clip)) return true;
    int32_t u0, v0;
    int x0, x1, y0, y1;
    if (!shiftedRun(j.dst.x, s.w, clip.x, clip.x + clip.w - 1, u0, x0, x1) ||
        !shiftedRun(j.dst.y, s.h, clip.y, clip.y + clip.h - 1, v0, y0, y1))
        return false;
    if (x0 >= x1 || y0 >= y1) return true;
    const TMods m = modsOf(j, j.alpha), lit = modsOf(j, j.light);
    const bool withLight = j.mode == SDL_BLENDMODE_BLEND && j.light > 0;
    const int pitch = s.w + 2, n = x1 - x0;
    const int32_t u = u0 + x0 * 65536;
    const uint32_t fx = (static_cast<uint32_t>(u) >> 8) & 255;
    auto* base = static_cast<uint8_t*>(out->pixels);
    static std::vector<uint32_t> mixed;  // the tail's two source rows, mixed
    for (int Y = y0; Y < y1; ++Y) {
        const int32_t v = v0 + Y * 65536;
        const uint32_t fy = (static_cast<uint32_t>(v) >> 8) & 255;
        const uint32_t* top = s.px.data() + static_cast<size_t>(v >> 16) * static_cast<size_t>(pitch) + (u >> 16);
        uint32_t* d = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(Y) * static_cast<size_t>(out->pitch)) + x0;
        int i;
        if (j.mode == SDL_BLENDMODE_ADD) i = avx2::shiftedRow<true, false>(d, top, pitch, n, fx, fy, m, lit);
        else if (withLight) i = avx2::shiftedRow<false, true>(d, top, pitch, n, fx, fy, m, lit);
        else i = avx2::shiftedRow<false, false>(d, top, pitch, n, fx, fy, m, lit);
        if (i >= n) continue;
        // The last few (under eight) as the upright rows take them.
        TRow tail;
        tail.dst = d + i;
        tail.n = n - i;
        tail.x = x0 + i;
        tail.u = u + i * 65536;
        tail.v = v;
        tail.du = 65536;
        tail.dv = 0;
        if (j.mode == SDL_BLENDMODE_ADD) blitRowUpright<true, false>(tail, s, m, lit, mixed);
        else if (withLight) blitRowUpright<false, true>(tail, s, m, lit, mixed);
        else blitRowUpright<false, false>(tail, s, m, lit, mixed);
    }
    return true;
}
#endif
}  // namespace

bool blitSprite(SDL_Renderer* ren, SDL_Window* win, const TBlitJob& j) {
    if (!ren || !win || !j.tex || (!j.img && !j.made.pixels) || !(j.dst.w > 0) || !(j.dst.h > 0)) return false;
    for (float f : {j.dst.x, j.dst.y, j.dst.w, j.dst.h, j.px, j.py, j.rot})
        if (!std::isfinite(f)) return false;
    if (j.mode != SDL_BLENDMODE_BLEND && j.mode != SDL_BLENDMODE_ADD) return false;
    if (SDL_GetRenderTarget(ren)) return false;  // a layer being drawn: its surface is the renderer's own
    const TSource* s = sourceFor(j);
    if (!s) return false;
    // The software renderer draws into the window's surface; what it has
    // queued must land before our pixels do.
    SDL_Surface* out = SDL_GetWindowSurface(win);
    if (!out || (out->format->format != SDL_PIXELFORMAT_ARGB8888 && out->format->format != SDL_PIXELFORMAT_RGB888))
        return false;
    if (j.alpha == 0 && j.light == 0) return true;
    SDL_RenderFlush(ren);
#if defined(__SSE2__)
    if (blitWhole(out, j, *s)) return true;
#endif
#if defined(STARLIT_BLIT_AVX2)
    if (blitShifted(out, j, *s)) return true;
#endif
#if defined(__SSE2__)
    if (const TTurnedCopy* t = turnedCopyFor(j, *s)) {
        // Upright now, its top left from where the turning point lands.
        TBlitJob upright = j;
        upright.rot = 0;
        upright.dst = {j.dst.x + j.px + static_cast<float>(t->ox), j.dst.y + j.py + static_cast<float>(t->oy),
                       static_cast<float>(t->s.w), static_cast<float>(t->s.h)};
        upright.cut = false;
        if (blitWhole(out, upright, t->s)) return true;
    }
#endif

    const double a = static_cast<double>(j.rot) * M_PI / 180.0, c = std::cos(a), sn = std::sin(a);
    const double cx = j.dst.x + j.px, cy = j.dst.y + j.py;
    // The box's corners on screen bound what is drawn.
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (int k = 0; k < 4; ++k) {
        const double lx = (k & 1 ? j.dst.w : 0) - j.px, ly = (k & 2 ? j.dst.h : 0) - j.py;
        const double X = cx + lx * c - ly * sn, Y = cy + lx * sn + ly * c;
        x0 = std::min(x0, X), x1 = std::max(x1, X), y0 = std::min(y0, Y), y1 = std::max(y1, Y);
    }
    SDL_Rect clip{0, 0, out->w, out->h};
    if (!SDL_IntersectRect(&clip, &j.clip, &clip)) return true;
    // Off the clip (or nowhere at all, for a position that is not a number).
    if (!(x1 >= clip.x && y1 >= clip.y && x0 <= clip.x + clip.w && y0 <= clip.y + clip.h)) return true;
    const int bx0 = std::max(clip.x, static_cast<int>(std::floor(std::max(x0, clip.x - 2.0))) - 1);
    const int by0 = std::max(clip.y, static_cast<int>(std::floor(std::max(y0, clip.y - 2.0))) - 1);
    const int bx1 = std::min(clip.x + clip.w - 1, static_cast<int>(std::ceil(std::min(x1, clip.x + clip.w + 2.0))));
    const int by1 = std::min(clip.y + clip.h - 1, static_cast<int>(std::ceil(std::min(y1, clip.y + clip.h + 2.0))));
    if (bx0 > bx1 || by0 > by1) return true;

    // A screen pixel's centre to the copy's coordinates: turned back about
    // the turning point, scaled to the frame, flipped, half a pixel back to
    // the texel centres and one on for the border.
    const double kx = s->w / static_cast<double>(j.dst.w), ky = s->h / static_cast<double>(j.dst.h);
    // Shrunk to a speck, the steps would leave fixed point: the renderer's way.
    if (kx > 1024 || ky > 1024) return false;
    const double fh = (j.flip & SDL_FLIP_HORIZONTAL) ? -1 : 1, fv = (j.flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    const double dudx = kx * c * fh, dvdx = -ky * sn * fv;
    auto uAt = [&](double X, double Y) {
        const double l = (X + 0.5 - cx) * c + (Y + 0.5 - cy) * sn + j.px;
        const double u = fh > 0 ? l * kx : s->w - l * kx;
        return u + 0.5;  // - 0.5 to the texel centre, + 1 for the border
    };
    auto vAt = [&](double X, double Y) {
        const double l = -(X + 0.5 - cx) * sn + (Y + 0.5 - cy) * c + j.py;
        const double v = fv > 0 ? l * ky : s->h - l * ky;
        return v + 0.5;
    };

    const TMods m = modsOf(j, j.alpha), lit = modsOf(j, j.light);
    const bool withLight = j.mode == SDL_BLENDMODE_BLEND && j.light > 0;
    const int32_t du = static_cast<int32_t>(std::lround(dudx * 65536)), dv = static_cast<int32_t>(std::lround(dvdx * 65536));
    const double umin = 0.5, vmin = 0.5, umax = s->w + 0.5, vmax = s->h + 0.5;
    auto* base = static_cast<uint8_t*>(out->pixels);
    // A pixel and a half or more a texel (turned: the upright rows have their own way).
    [[maybe_unused]] const bool grown = static_cast<double>(du) * du + static_cast<double>(dv) * dv <= 65536.0 * 65536.0 / 2.25;
    // The row's first column in the copy's coordinates goes down by these a row.
    const double u00 = uAt(bx0, 0), v00 = vAt(bx0, 0), dudy = kx * sn * fh, dvdy = ky * c * fv;
    const TSpan spanU(u00, bx0, dudx, dudy, umin, umax), spanV(v00, bx0, dvdx, dvdy, vmin, vmax);
    auto rowAt = [&](int Y, TRow& row) {
        int lo = bx0, hi = bx1;
        spanU.cut(Y, lo, hi);
        spanV.cut(Y, lo, hi);
        if (lo > hi) return false;
        row.dst = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(Y) * static_cast<size_t>(out->pitch)) + lo;
        row.n = hi - lo + 1;
        row.x = lo;
        row.u = floor16(u00 + Y * dudy + (lo - bx0) * dudx);
        row.v = floor16(v00 + Y * dvdy + (lo - bx0) * dvdx);
        row.du = du;
        row.dv = dv;
        return true;
    };
#if defined(__SSE2__)
    // Turned and grown: every other row from the rows either side.
    if (grown && dv != 0) {
        if (j.mode == SDL_BLENDMODE_ADD) blitGrown<true, false>(by0, by1, rowAt, *s, m, lit);
        else if (withLight) blitGrown<false, true>(by0, by1, rowAt, *s, m, lit);
        else blitGrown<false, false>(by0, by1, rowAt, *s, m, lit);
        return true;
    }
#endif
    for (int Y = by0; Y <= by1; ++Y) {
        TRow row;
        if (!rowAt(Y, row)) continue;
#if defined(__SSE2__)
        if (dv == 0 && du == 65536 && (row.u & 0xffff) == 0 && (row.v & 0xffff) == 0) {
            if (j.mode == SDL_BLENDMODE_ADD) blitRowExact<true, false>(row, *s, m, lit);
            else if (withLight) blitRowExact<false, true>(row, *s, m, lit);
            else blitRowExact<false, false>(row, *s, m, lit);
            continue;
        }
#endif
        // Upright and not shrunk: fewer source columns than pixels to mix.
        if (dv == 0 && std::abs(du) <= 65536) {
            static std::vector<uint32_t> mixed;
            if (j.mode == SDL_BLENDMODE_ADD) blitRowUpright<true, false>(row, *s, m, lit, mixed);
            else if (withLight) blitRowUpright<false, true>(row, *s, m, lit, mixed);
            else blitRowUpright<false, false>(row, *s, m, lit, mixed);
            continue;
        }
        if (j.mode == SDL_BLENDMODE_ADD) blitRow<true>(row, *s, m);
        else if (withLight) blitRow<false, true>(row, *s, m, lit);
        else blitRow<false>(row, *s, m);
    }
    return true;
}

void forgetBlitSources(SDL_Texture* tex) {
    for (auto it = sources.map.begin(); it != sources.map.end();) {
        if (it->first.tex == tex) {
            sources.pixels -= it->second.px.size();
            it = sources.map.erase(it);
            ++sources.generation;
        } else {
            ++it;
        }
    }
}

bool blitWideAvailable() {
#if defined(STARLIT_BLIT_AVX2)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void setBlitWide(bool on) { wide.on = on && blitWideAvailable(); }

bool blitWide() { return wide.on; }

void clearBlitSources() {
    sources.map.clear();
    sources.pixels = 0;
    ++sources.generation;
}

}  // namespace plat
