/*
 * Two ways to spare the renderer per-frame work. TLayerCache renders a layer's parts into one
 * picture and remakes it only when the key or the size changes. TPanelPicture splits a picture
 * into an opaque core, drawn from an opaque copy, and a rim of up to four blended strips. Both
 * draw the plain way when renderToImage gives no picture.
 */
#include "platform/layercache.h"

#include <vector>

#include "platform/turnedimage.h"

namespace plat {

void TLayerCache::draw(uint64_t k, float x, float y, int lw, int lh, const std::function<void()>& parts, bool opaque) {
    // The picture is remade when there is none yet, when the key is new or when the size is new.
    // With no picture to draw into, each call tries again and counts another build.
    if (!img || k != key || lw != w || lh != h) {
        img = renderToImage(lw, lh, parts, opaque);
        key = k;
        w = lw;
        h = lh;
        ++made;
    }
    if (img) {
        drawImage(img, x, y);
        return;
    }
    // No pictures to draw into: the parts themselves, where the layer stands.
    float ox, oy;
    getOrigin(ox, oy);
    // The origin moves by (x, y), so parts drawn at origin 0 land where the picture would have
    // been; it is put back afterwards.
    setOrigin(ox + x, oy + y);
    parts();
    setOrigin(ox, oy);
}

void TPanelPicture::find(const PImage& img) {
    of = img;
    core.reset();
    x0 = y0 = x1 = y1 = 0;
    const int w = img->width, h = img->height;
    // Small, animated or already opaque pictures get no core, and x1 == x0 keeps draw on the plain
    // path.
    if (w < 8 || h < 8 || img->frames != 1 || img->opaque) return;
    // The opaque run through the middle of the middle row, then the rows
    // above and below it that are opaque all along that run.
    const std::vector<uint32_t> px = imagePixels(img);
    if (px.size() < size_t(w) * size_t(h)) return;
    const int cy = h / 2, cx = w / 2;
    auto solid = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)] >> 24 == 255; };
    if (!solid(cx, cy)) return;
    int l = cx, r = cx + 1;
    while (l > 0 && solid(l - 1, cy)) --l;
    while (r < w && solid(r, cy)) ++r;
    auto solidRow = [&](int y) {
        for (int x = l; x < r; ++x)
            if (!solid(x, y)) return false;
        return true;
    };
    int t = cy, b = cy + 1;
    while (t > 0 && solidRow(t - 1)) --t;
    while (b < h && solidRow(b)) ++b;
    // The core must cover at least half the picture. For a 100 x 80 picture with a 90 x 50 core, 2
    // x 4500 = 9000 >= 8000, so the core is kept.
    if (2 * (r - l) * (b - t) < w * h) return;
    x0 = l, y0 = t, x1 = r, y1 = b;
}

void TPanelPicture::draw(const PImage& img, float x, float y) {
    if (!img) return;
    // A different picture resets both the core found and its copy.
    if (img != of) find(img);
    float sx, sy;
    getScale(sx, sy);
    int r, g, b;
    getColor(r, g, b);
    const bool plain = getAlpha() >= 1 && getBlend() == BLEND_ALPHA && sx == 1 && sy == 1 && getRotation() == 0 &&
                       r == 255 && g == 255 && b == 255;
    if (x1 <= x0 || !plain) {
        drawImage(img, x, y);
        return;
    }
    const int cw = x1 - x0, ch = y1 - y0;
    if (!core) {
        core = renderToImage(cw, ch, [&] { drawSubImageRect(img, 0, 0, float(cw), float(ch), float(x0), float(y0), float(cw), float(ch)); }, true);
        if (!core) {
            x0 = x1 = 0;  // no pictures to draw into: the plain way from now on
            drawImage(img, x, y);
            return;
        }
    }
    // The handle is taken off so the strips are placed from the picture's top left, as drawImage
    // places the whole picture.
    const float left = x - img->handleX, top = y - img->handleY;
    const float w = float(img->width), h = float(img->height);
    auto part = [&](int px, int py, int pw, int ph) {
        if (pw > 0 && ph > 0)
            drawSubImageRect(img, left + float(px), top + float(py), float(pw), float(ph), float(px), float(py), float(pw), float(ph));
    };
    drawImage(core, left + float(x0), top + float(y0));
    // The top and bottom strips span the full width, and the side strips only the core's rows, so
    // no pixel is drawn twice.
    part(0, 0, int(w), y0);
    part(0, y1, int(w), int(h) - y1);
    part(0, y0, x0, ch);
    part(x1, y0, int(w) - x1, ch);
}

uint64_t layerKey(uint64_t seed, std::string_view s) {
    for (unsigned char c : s) seed = layerKey(seed, c);
    // The length is folded in after the bytes, so strings split at different places give different
    // keys: "ab" then "c" differs from "a" then "bc".
    return layerKey(seed, s.size());
}

}  // namespace plat
