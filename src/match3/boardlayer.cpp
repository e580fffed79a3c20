/*
 * Caches the board's still parts in one screen-sized picture. update chooses between rebuilding it
 * whole through `parts` and redrawing only the boxes of cells whose look or box changed. draw
 * updates it and then copies it to the screen, while show copies selected boxes at an opacity.
 * blockCover turns loose boxes into non-overlapping block-aligned rectangles for show. Patching
 * needs the stored key, cell list and size to match the next call; any mismatch rebuilds.
 */
#include "match3/boardlayer.h"

#include <algorithm>

namespace {
// More changed cells than this at once (a whole board refilled) draw the
// layer whole: one pass over it costs less than many clipped ones.
constexpr int kMostPatches = 12;

// A cell counts as unchanged only when both its look pointer and its box match. The same look in a
// moved box is a change.
bool sameCell(const TBoardLayer::TCell& a, const TBoardLayer::TCell& b) {
    return a.look == b.look && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

bool TBoardLayer::draw(uint64_t k, const std::vector<TCell>& cells, int w, int h, const std::function<void()>& parts) {
    if (!update(k, cells, w, h, parts)) return false;
    plat::drawImage(img, 0, 0);
    return true;
}

void TBoardLayer::show(float alpha, const std::vector<TBox>& boxes) const {
    if (!img || alpha <= 0) return;
    plat::setAlpha(alpha);
    for (const TBox& b : boxes)
        if (b.w > 0 && b.h > 0)
            plat::drawSubImageRect(img, static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                                   static_cast<float>(b.h), static_cast<float>(b.x), static_cast<float>(b.y),
                                   static_cast<float>(b.w), static_cast<float>(b.h));
    plat::setAlpha(1);
}

// Marks every block a box touches, then merges runs row by row. For example, with w=40, h=20 and
// block 16 the grid is 3x2. The box {30,0,10,20} marks columns 1..2 in both rows. The two equal
// runs merge into {1,0,2,2}, which scales to x=16, y=0, w=min(32,24)=24, h=min(32,20)=20.
std::vector<TBoardLayer::TBox> TBoardLayer::blockCover(const std::vector<TBox>& boxes, int w, int h, int block) {
    std::vector<TBox> out;
    if (w <= 0 || h <= 0 || block <= 0) return out;
    const int gw = (w + block - 1) / block, gh = (h + block - 1) / block;
    std::vector<char> on(static_cast<size_t>(gw) * static_cast<size_t>(gh), 0);
    for (const TBox& b : boxes) {
        const int x0 = std::max(0, b.x), y0 = std::max(0, b.y);
        const int x1 = std::min(w, b.x + b.w), y1 = std::min(h, b.y + b.h);
        if (x1 <= x0 || y1 <= y0) continue;
        for (int gy = y0 / block; gy <= (y1 - 1) / block; ++gy)
            for (int gx = x0 / block; gx <= (x1 - 1) / block; ++gx) on[static_cast<size_t>(gy) * gw + gx] = 1;
    }
    // Runs along each row of blocks; a run the row below repeats grows downward.
    std::vector<TBox> open;
    // One pass past the last row (gy == gh) finds no runs, so every box still open is flushed to
    // out.
    for (int gy = 0; gy <= gh; ++gy) {
        std::vector<TBox> runs;
        for (int gx = 0; gy < gh && gx < gw;) {
            if (!on[static_cast<size_t>(gy) * gw + gx]) {
                ++gx;
                continue;
            }
            const int from = gx;
            while (gx < gw && on[static_cast<size_t>(gy) * gw + gx]) ++gx;
            runs.push_back({from, gy, gx - from, 1});
        }
        std::vector<TBox> still;
        for (TBox& r : runs) {
            // A run continues an open box only with the exact same x and width. An open box that
            // no run continues is closed below, so boxes from different rows never overlap.
            auto same = std::find_if(open.begin(), open.end(), [&](const TBox& o) { return o.x == r.x && o.w == r.w; });
            if (same != open.end()) {
                r = *same;
                ++r.h;
                // Zero width marks the box as carried into `still`, so the flush below skips it.
                same->w = 0;  // taken on
            }
            still.push_back(r);
        }
        for (const TBox& o : open)
            if (o.w > 0) out.push_back(o);
        open = std::move(still);
    }
    for (TBox& b : out) {
        b.x *= block;
        b.y *= block;
        // The grid rounds up, so the last column and row are clipped back to w and h.
        b.w = std::min(b.w * block, w - b.x);
        b.h = std::min(b.h * block, h - b.y);
    }
    return out;
}

bool TBoardLayer::update(uint64_t k, const std::vector<TCell>& cells, int w, int h, const std::function<void()>& parts) {
    // A missing picture, a new key, a different cell count or a new size leaves nothing to patch
    // from.
    const bool whole = !img || k != key || cells.size() != shown.size() || img->width != w || img->height != h;
    std::vector<size_t> changed;
    if (!whole)
        for (size_t i = 0; i < cells.size() && changed.size() <= kMostPatches; ++i)
            if (!sameCell(cells[i], shown[i])) changed.push_back(i);
    if (whole || changed.size() > kMostPatches) {
        img = plat::renderToImage(w, h, parts, true);
        // On failure img stays empty, so the next call tries a whole build again.
        if (!img) return false;
        key = k;
        shown = cells;
        ++made;
    } else {
        for (size_t i : changed) {
            // The old picture's box and the new one's: both are drawn over.
            const TCell& a = shown[i];
            const TCell& b = cells[i];
            // Both boxes are covered by their bounding union. With old {10,10,20,20} and new
            // {10,40,20,20} the redraw covers x 10, y 10, w 20, h 50.
            const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
            const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
            if (!plat::redrawImagePart(img, x0, y0, x1 - x0, y1 - y0, parts)) {
                // With img dropped, the recursive call takes the whole-rebuild path, so it
                // recurses at most once.
                img.reset();
                return update(k, cells, w, h, parts);
            }
            // A cell's stored copy is replaced only after its patch succeeds, so a failed patch is
            // retried by the rebuild.
            shown[i] = b;
            ++patched;
        }
    }
    return true;
}
