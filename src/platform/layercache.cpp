#include "platform/layercache.h"

namespace plat {

void TLayerCache::draw(uint64_t k, float x, float y, int lw, int lh, const std::function<void()>& parts, bool opaque) {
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
    setOrigin(ox + x, oy + y);
    parts();
    setOrigin(ox, oy);
}

uint64_t layerKey(uint64_t seed, std::string_view s) {
    for (unsigned char c : s) seed = layerKey(seed, c);
    return layerKey(seed, s.size());
}

}  // namespace plat
