// imgdiff A.png B.png [DIFF.png]
// Compares two pictures of one size pixel by pixel (colour channels and alpha)
// and prints the largest difference of any channel, the number of pixels that
// differ at all and of those that differ by more than 2 levels. DIFF.png shows
// where: black where equal, brighter where the difference is larger (x16).
// Exits 0 when the pictures are equal, 1 when they differ, 2 on bad input.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
SDL_Surface* load(const char* path) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) {
        std::fprintf(stderr, "imgdiff: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

uint32_t at(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: imgdiff A.png B.png [DIFF.png]\n");
        return 2;
    }
    SDL_Surface* a = load(argv[1]);
    SDL_Surface* b = load(argv[2]);
    if (!a || !b) return 2;
    if (a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "imgdiff: sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 2;
    }
    SDL_Surface* d = argc > 3 ? SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    int maxDiff = 0;
    long differ = 0, beyond2 = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const uint32_t p = at(a, x, y), q = at(b, x, y);
            int m = 0;
            for (int shift = 0; shift < 32; shift += 8)
                m = std::max(m, std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)));
            maxDiff = std::max(maxDiff, m);
            differ += m > 0;
            beyond2 += m > 2;
            if (d) {
                const uint32_t v = static_cast<uint32_t>(std::min(255, m * 16));
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(d->pixels) + y * d->pitch)[x] =
                    0xff000000u | (v << 16) | (v << 8) | v;
            }
        }
    std::printf("%dx%d: largest channel difference %d, %ld pixels differ (%.3f%%), %ld by more than 2\n", a->w, a->h,
                maxDiff, differ, 100.0 * differ / (static_cast<double>(a->w) * a->h), beyond2);
    if (d && IMG_SavePNG(d, argv[3]) != 0) std::fprintf(stderr, "imgdiff: cannot write %s\n", argv[3]);
    return differ ? 1 : 0;
}
