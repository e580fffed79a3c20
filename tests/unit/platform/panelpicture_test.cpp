// A panel drawn with an unblended middle looks as the panel drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/graphics.h"
#include "platform/layercache.h"
#include "testsupport.h"

namespace {

// The panel is centred at (130, 100) by its middle handle, so it spans 30 to 230 by 25 to 175,
// with backdrop around it. At scale 1.2 it spans 10 to 250 by 10 to 190, which still fits the 260
// x 200 area read back.
constexpr int kW = 260, kH = 200;

// A 200 x 150 panel: rounded corners, a soft shadow along its foot, a
// varied opaque middle, and (when asked) a see-through window in it.
plat::PImage panel(bool window) {
    // Pixels are filled byte by byte through b, and p[3] is the alpha.
    std::vector<uint32_t> px(200 * 150);
    auto* b = reinterpret_cast<uint8_t*>(px.data());
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            uint8_t* p = b + (y * 200 + x) * 4;
            p[0] = static_cast<uint8_t>(120 + x / 2), p[1] = static_cast<uint8_t>(90 + y), p[2] = 60;
            // Clamping to the inner box 16..183 x 16..127 makes d zero inside that box and growing
            // toward the corners. For example, (0,0) clamps to (16,16), so d is about 22.6 and the
            // pixel is clear. A d between 14 and 16 gives the half-alpha rim.
            const float cx = std::clamp(float(x), 16.f, 183.f), cy = std::clamp(float(y), 16.f, 127.f);
            const float d = std::hypot(x - cx, y - cy);
            // Rows 140 to 149 take the shadow alpha (150 - y) x 12, from 120 at row 140 down to 12
            // at row 149. That replaces the corner rule on those rows.
            p[3] = y >= 140 ? static_cast<uint8_t>((150 - y) * 12) : d > 16 ? 0 : d > 14 ? 120 : 255;
            // The window is the 39 x 39 square with |x - 100| < 20 and |y - 70| < 20.
            if (window && std::abs(x - 100) < 20 && std::abs(y - 70) < 20) p[3] = 0;
        }
    return plat::createImage(200, 150, px.data());
}

void backdrop() {
    plat::resetDrawState();
    plat::setClsColor(90, 140, 200);
    plat::cls();
    plat::setColor(230, 210, 60);
    // Stripes 6 px wide every 14 px make the backdrop uneven, so any blending error shows up as a
    // colour difference.
    for (int x = 0; x < kW; x += 14) plat::drawRect(static_cast<float>(x), 0, 6, kH);
    plat::resetDrawState();
}

// Only bytes 0 to 2 of each pixel are compared, not the top byte. A size mismatch returns 999, so
// every check of at most 1 fails.
int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int m = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int s = 0; s < 24; s += 8)
            m = std::max(m, std::abs(static_cast<int>((a[i] >> s) & 0xff) - static_cast<int>((b[i] >> s) & 0xff)));
    return a.size() == b.size() ? m : 999;
}

class PanelPicture : public ::testing::Test {
protected:
    void SetUp() override { openHeadlessDisplay(); }
    void TearDown() override {
        plat::resetDrawState();
        plat::setClsColor(0, 0, 0);
    }
};

TEST_F(PanelPicture, LooksAsThePanelDrawnWholeInEveryState) {
    struct TCase {
        const char* what;
        bool window;
        float alpha, scale;
        int r;
    };
    const TCase cases[] = {
        {"plain", false, 1, 1, 255},
        {"fading in", false, 0.5f, 1, 255},
        {"scaled", false, 1, 1.2f, 255},
        {"tinted", false, 1, 1, 128},
        {"a window in the middle", true, 1, 1, 255},
    };
    for (const TCase& c : cases) {
        plat::PImage img = panel(c.window);
        plat::midHandleImage(img);
        // backdrop ends with resetDrawState, so alpha, scale and tint must be set again before
        // each draw.
        auto pose = [&] {
            plat::setAlpha(c.alpha);
            plat::setScale(c.scale, c.scale);
            plat::setColor(c.r, 255, 255);
        };
        backdrop();
        pose();
        plat::drawImage(img, 130, 100);
        const auto whole = plat::readPixels(0, 0, kW, kH);
        plat::TPanelPicture p;
        // The same TPanelPicture draws on two successive frames, and each frame must match the
        // panel drawn whole.
        for (int frame = 0; frame < 2; ++frame) {
            backdrop();
            pose();
            p.draw(img, 130, 100);
            EXPECT_LE(largestDifference(whole, plat::readPixels(0, 0, kW, kH)), 1) << c.what << ", frame " << frame;
        }
        // With a see-through window the core must be empty (x0 >= x1). Otherwise the core must
        // cover at least half of the 200 x 150 = 30000 pixels.
        if (c.window) EXPECT_GE(p.coreX0(), p.coreX1()) << "a see-through middle is drawn whole";
        else EXPECT_GE(2 * (p.coreX1() - p.coreX0()) * (p.coreY1() - p.coreY0()), 200 * 150) << c.what;
    }
}

}  // namespace
