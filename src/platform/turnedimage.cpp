/*
 * Turns a picture on the CPU, one angle step at a time, into a streaming texture large enough for
 * any angle. When the picture changes, turnTo reads its pixels and makes the texture. When the
 * angle lands on a step not yet shown, turnTo finishes or makes that step's turn and uploads it.
 * draw then works a slice of rows of the following step in the current direction. As a result,
 * reaching a step usually leaves only its remaining rows to do. begin sizes a TTurn, work fills
 * its rows, and show uploads it.
 */
#include "platform/turnedimage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl_internal.h"

namespace plat {

std::vector<uint32_t> imagePixels(const PImage& img) {
    std::vector<uint32_t> out;
    if (!img || img->width <= 0 || img->height <= 0) return out;
    // Kept pixels are used only when they are exactly one frame laid out row for row at the
    // picture's width; otherwise the file is loaded again.
    if (img->generated && img->generated->size() >= static_cast<size_t>(img->width) * img->height && img->frames == 1 &&
        img->texWidth == img->width)
        return *img->generated;
    SDL_RWops* rw = openRegularRW(img->path);
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return out;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return out;
    // The first cell's corner in the sheet: with cols 4, firstCell 5 and 32×32 cells, x0 = 32 and
    // y0 = 32.
    const int cell = img->firstCell, x0 = (cell % img->cols) * img->width, y0 = (cell / img->cols) * img->height;
    // A cell lying outside the loaded sheet leaves out empty, which turnTo treats as no pixels.
    if (x0 + img->width <= c->w && y0 + img->height <= c->h) {
        out.resize(static_cast<size_t>(img->width) * img->height);
        for (int y = 0; y < img->height; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * img->width],
                        static_cast<uint8_t*>(c->pixels) + (y0 + y) * c->pitch + x0 * 4, img->width * 4u);
    }
    SDL_FreeSurface(c);
    return out;
}

void TTurnedImage::begin(TTurn& t, int s) const {
    const float a = static_cast<float>(s) * step * 3.14159265f / 180;
    const float c = std::fabs(std::cos(a)), n = std::fabs(std::sin(a));
    t.step = s;
    // The box of the turned rectangle plus 2 for the edge pixels that sampling reaches; at step 0
    // a 100×50 picture gives 102×52.
    t.w = static_cast<int>(std::ceil(sw * c + sh * n)) + 2;
    t.h = static_cast<int>(std::ceil(sw * n + sh * c)) + 2;
    t.rowsDone = 0;
    // Pixels that work skips stay 0, fully transparent.
    t.px.assign(static_cast<size_t>(t.w) * t.h, 0);
}

// Each pixel samples the picture at the point that turns onto it, between
// its four nearest pixels, weighted by their alpha so edges keep their colour.
void TTurnedImage::work(TTurn& t, int rows) const {
    const float a = static_cast<float>(t.step) * step * 3.14159265f / 180;
    const float c = std::cos(a), n = std::sin(a);
    const float cx = t.w / 2.0f, cy = t.h / 2.0f, scx = sw / 2.0f, scy = sh / 2.0f;
    // Samples outside the picture read as transparent, so the border fades out instead of
    // repeating.
    auto at = [&](int x, int y) -> uint32_t { return x < 0 || y < 0 || x >= sw || y >= sh ? 0u : src[y * sw + x]; };
    const int end = std::min(t.h, t.rowsDone + rows);
    for (int y = t.rowsDone; y < end; ++y) {
        const float v = y + 0.5f - cy;
        for (int x = 0; x < t.w; ++x) {
            const float u = x + 0.5f - cx;
            // The inverse turn: maps this pixel's centre back to a point in the picture.
            const float fx = c * u + n * v + scx - 0.5f, fy = -n * u + c * v + scy - 0.5f;
            const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
            // ix or iy of -1 is still sampled, because its right or lower neighbour may lie inside
            // the picture.
            if (ix < -1 || iy < -1 || ix >= sw || iy >= sh) continue;
            const float dx = fx - ix, dy = fy - iy;
            const uint32_t p[4] = {at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1)};
            const float w[4] = {(1 - dx) * (1 - dy), dx * (1 - dy), (1 - dx) * dy, dx * dy};
            float A = 0, R = 0, G = 0, B = 0;
            for (int k = 0; k < 4; ++k) {
                // Colours are weighted by alpha and later divided by the total: half opaque red
                // and half transparent black give A 127.5 and red 255, not a darkened red.
                const float pa = static_cast<float>(p[k] >> 24) * w[k];
                A += pa;
                R += pa * static_cast<float>((p[k] >> 16) & 0xff);
                G += pa * static_cast<float>((p[k] >> 8) & 0xff);
                B += pa * static_cast<float>(p[k] & 0xff);
            }
            // Alpha that would round to 0 stays empty, which also avoids dividing by a tiny A.
            if (A < 0.5f) continue;
            auto ch = [&](float v) { return static_cast<uint32_t>(std::clamp(v / A + 0.5f, 0.0f, 255.0f)); };
            t.px[static_cast<size_t>(y) * t.w + x] =
                (static_cast<uint32_t>(A + 0.5f) << 24) | (ch(R) << 16) | (ch(G) << 8) | ch(B);
        }
    }
    t.rowsDone = end;
}

void TTurnedImage::show(const TTurn& t) {
    if (!shown || !shown->tex || !shown->tex->tex) return;
    // Only the turn's own box is written; draw reads no more of the texture than this.
    const SDL_Rect r{0, 0, t.w, t.h};
    // When the upload fails, the previous step stays the shown one.
    if (SDL_UpdateTexture(shown->tex->tex, &r, t.px.data(), t.w * 4) != 0) return;
    shownStep = t.step;
    shownW = t.w;
    shownH = t.h;
    haveShown = true;
}

bool TTurnedImage::turnTo(const PImage& img, float degrees) {
    if (!img) return false;
    if (img != source) {
        source = img;
        // A new picture drops the old pixels, the turn in progress and the texture.
        src = imagePixels(img);
        sw = img->width;
        sh = img->height;
        haveShown = false;
        next.px.clear();
        shown.reset();
        if (src.size() == static_cast<size_t>(sw) * sh) {
            // The diagonal bounds the turned box at every angle; a 300×400 picture gives 500 + 4 =
            // 504.
            const int side = static_cast<int>(std::ceil(std::hypot(float(sw), float(sh)))) + 4;
            if (SDL_Texture* tex = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STREAMING, side, side)) {
                noteTextureCreated();
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
                shown = std::make_shared<TImage>();
                shown->tex = std::make_shared<TTextureRef>();
                shown->tex->tex = tex;
                shown->width = shown->texWidth = side;
                shown->height = shown->texHeight = side;
            }
        }
    }
    if (!shown) return false;
    // For example, with a step of 0.2, an angle of 10.25 degrees gives 51.25 and rounds to step
    // 51.
    const int s = static_cast<int>(std::lround(degrees / step));
    if (!haveShown || s != shownStep) {
        // Remembered so draw works ahead toward the step the angle is moving to.
        if (haveShown) direction = s > shownStep ? 1 : -1;
        // A look-ahead already begun for this very step keeps its finished rows; only a turn
        // started from nothing counts as whole.
        if (next.px.empty() || next.step != s) {
            begin(next, s);
            ++whole;
        }
        work(next, next.h);
        show(next);
        // Empties the buffer, marking that no turn is in progress, so draw begins the next step
        // afresh.
        next.px.clear();
    }
    return true;
}

void TTurnedImage::prepare(const PImage& img, float degrees) { turnTo(img, degrees); }

void TTurnedImage::draw(const PImage& img, float x, float y, float degrees) {
    if (!img) return;
    if (!turnTo(img, degrees)) {
        // No pixels to turn: the renderer turns the picture itself.
        const float r = getRotation();
        setRotation(degrees);
        drawImage(img, x - img->width / 2.0f + img->handleX, y - img->height / 2.0f + img->handleY);
        setRotation(r);
        return;
    }
    // The next step, a slice a frame: done well within the frames it takes to get there.
    if (next.px.empty() || next.step != shownStep + direction) begin(next, shownStep + direction);
    // Works at least 4 rows, or an eighth of the height: a 200-row turn is finished in 8 frames.
    if (next.rowsDone < next.h) work(next, std::max(4, next.h / 8));
    const float hx = shownW / 2.0f, hy = shownH / 2.0f;
    // The box's middle is passed as the last two arguments, so the turned picture's middle lands
    // on (x, y).
    drawSubImageRect(shown, x, y, static_cast<float>(shownW), static_cast<float>(shownH), 0, 0,
                     static_cast<float>(shownW), static_cast<float>(shownH), hx, hy);
}

}  // namespace plat
