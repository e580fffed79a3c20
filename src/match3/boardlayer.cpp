#include "match3/boardlayer.h"

#include <algorithm>

namespace {
// More changed cells than this at once (a whole board refilled) draw the
// layer whole: one pass over it costs less than many clipped ones.
constexpr int kMostPatches = 12;

bool sameCell(const TBoardLayer::TCell& a, const TBoardLayer::TCell& b) {
    return a.look == b.look && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

bool TBoardLayer::draw(uint64_t k, const std::vector<TCell>& cells, int w, int h, const std::function<void()>& parts) {
    if (!update(k, cells, w, h, parts)) return false;
    plat::drawImage(img, 0, 0);
    return true;
}

void TBoardLayer::show(float alpha, int x, int y, int w, int h) const {
    if (!img || alpha <= 0 || w <= 0 || h <= 0) return;
    plat::setAlpha(alpha);
    plat::drawSubImageRect(img, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                           static_cast<float>(h), static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                           static_cast<float>(h));
    plat::setAlpha(1);
}

bool TBoardLayer::update(uint64_t k, const std::vector<TCell>& cells, int w, int h, const std::function<void()>& parts) {
    const bool whole = !img || k != key || cells.size() != shown.size() || img->width != w || img->height != h;
    std::vector<size_t> changed;
    if (!whole)
        for (size_t i = 0; i < cells.size() && changed.size() <= kMostPatches; ++i)
            if (!sameCell(cells[i], shown[i])) changed.push_back(i);
    if (whole || changed.size() > kMostPatches) {
        img = plat::renderToImage(w, h, parts, true);
        if (!img) return false;
        key = k;
        shown = cells;
        ++made;
    } else {
        for (size_t i : changed) {
            // The old picture's box and the new one's: both are drawn over.
            const TCell& a = shown[i];
            const TCell& b = cells[i];
            const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
            const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
            if (!plat::redrawImagePart(img, x0, y0, x1 - x0, y1 - y0, parts)) {
                img.reset();
                return update(k, cells, w, h, parts);
            }
            shown[i] = b;
            ++patched;
        }
    }
    return true;
}
