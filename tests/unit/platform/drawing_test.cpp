// The fast drawing paths against the plain ones they replace: what reaches
// the screen must not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/spriteblit.h"
#include "platform/spriteblitter.h"
#include "platform/layercache.h"
#include "platform/scaleddraw.h"
#include "platform/turnedimage.h"
#include "testsupport.h"

namespace {

constexpr int kW = 120, kH = 90;  // the part of the screen the tests look at

// A two-frame sprite (20 x 16 each) with soft edges, varied colours and a hole.
plat::PImage sprite() {
    std::vector<uint32_t> px(40 * 16);
    auto* b = reinterpret_cast<uint8_t*>(px.data());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 40; ++x) {
            const int fx = x % 20;
            const float d = std::hypot(fx - 9.5f, y - 7.5f);
            uint8_t* p = b + (y * 40 + x) * 4;
            p[0] = static_cast<uint8_t>(40 + fx * 10);
            p[1] = static_cast<uint8_t>(x < 20 ? 200 : 60);
            p[2] = static_cast<uint8_t>(y * 15);
            p[3] = d > 9 ? 0 : d > 7 ? static_cast<uint8_t>((9 - d) * 127) : (d < 2 ? 0 : 255);
        }
    plat::PImage img = plat::createImage(40, 16, px.data());
    img->width = 20;
    img->frames = 2;
    img->cols = 2;
    plat::midHandleImage(img);
    return img;
}

// A backdrop with something to blend over: stripes of colour.
void backdrop() {
    plat::resetDrawState();
    plat::setClsColor(90, 140, 200);
    plat::cls();
    plat::setColor(230, 210, 60);
    for (int x = 0; x < kW; x += 14) plat::drawRect(static_cast<float>(x), 0, 6, kH);
    plat::resetDrawState();
}

std::vector<uint32_t> shot() { return plat::readPixels(0, 0, kW, kH); }

int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int m = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int s = 0; s < 24; s += 8)
            m = std::max(m, std::abs(static_cast<int>((a[i] >> s) & 0xff) - static_cast<int>((b[i] >> s) & 0xff)));
    return a.size() == b.size() ? m : 999;
}

struct TPose {
    const char* what;
    float scale, rotation, alpha;
    float dx, dy;
    int frame;
};

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        openHeadlessDisplay();
        plat::resetDrawState();
    }
    void TearDown() override {
        plat::resetDrawState();
        plat::setClsColor(0, 0, 0);
    }
};

TEST_F(Drawing, ShadowedPicturesLookAsATintedShadowCopyDid) {
    const TPose poses[] = {
        {"at rest", 1, 0, 1, 2, 2, 0},       {"second frame", 1, 0, 1, 3, 3, 1},
        {"fading", 1, 0, 0.5f, 2, 2, 0},     {"scaled", 1.3f, 0, 1, 2, 2, 0},
        {"turned", 1, 30, 1, 2, 2, 1},       {"up and left", 1, 0, 1, -2, -1, 0},
        {"half a pixel", 1, 0, 1, 2.5f, 2, 0},
    };
    plat::PImage img = sprite();
    for (const auto& p : poses) {
        auto pose = [&] {
            plat::setScale(p.scale, p.scale);
            plat::setRotation(p.rotation);
        };
        // What the board drew before: a black tinted copy, then the picture.
        backdrop();
        pose();
        for (int i = 0; i < 3; ++i) {
            const float x = 20.0f + 35 * i, y = 30.0f + 10 * i;
            plat::setColor(0, 0, 0);
            plat::setAlpha(0.4f * p.alpha);
            plat::drawImage(img, x + p.dx, y + p.dy, p.frame);
            plat::setColor(255, 255, 255);
            plat::setAlpha(p.alpha);
            plat::drawImage(img, x, y, p.frame);
        }
        const auto before = shot();
        backdrop();
        pose();
        plat::setAlpha(p.alpha);
        for (int i = 0; i < 3; ++i)
            plat::drawImageShadowed(img, 20.0f + 35 * i, 30.0f + 10 * i, p.frame, p.dx, p.dy, 0.4f);
        EXPECT_LE(largestDifference(before, shot()), 2) << p.what;
    }
    plat::resetDrawState();
    // A frame past the strip, or no picture, draws nothing and never fails.
    plat::drawImageShadowed(img, 10, 10, 2, 2, 2, 0.4f);
    plat::drawImageShadowed(nullptr, 10, 10, 0, 2, 2, 0.4f);
}

TEST_F(Drawing, OpaquePicturesHideWhatIsUnderThemOnlyWhenTheyShouldAndClearsAreNeverLost) {
    std::vector<uint32_t> px(30 * 30);
    for (int i = 0; i < 30 * 30; ++i) {
        auto* p = reinterpret_cast<uint8_t*>(&px[i]);
        p[0] = static_cast<uint8_t>(i % 30 * 8);
        p[1] = 100;
        p[2] = static_cast<uint8_t>(i / 30 * 8);
        p[3] = 255;
    }
    plat::PImage solid = plat::createImage(30, 30, px.data());
    ASSERT_TRUE(solid->opaque);
    plat::midHandleImage(solid);
    // Reference: the same pixels with one of them nearly opaque, which
    // blends as before everywhere.
    px[0] = (px[0] & 0x00ffffffu) | 0xfe000000u;
    plat::PImage blended = plat::createImage(30, 30, px.data());
    ASSERT_FALSE(blended->opaque);
    plat::midHandleImage(blended);

    struct TCase {
        const char* what;
        float alpha, rotation, scale;
    };
    const TCase cases[] = {{"plain", 1, 0, 1}, {"see-through", 0.5f, 0, 1}, {"turned", 1, 20, 1}, {"stretched", 1, 0, 1.5f}};
    for (const auto& c : cases) {
        std::vector<uint32_t> look[2];
        for (int k = 0; k < 2; ++k) {
            backdrop();
            plat::setAlpha(c.alpha);
            plat::setRotation(c.rotation);
            plat::setScale(c.scale, c.scale);
            plat::drawImage(k ? solid : blended, 60, 45);
            look[k] = shot();
        }
        // The one pixel that differs may differ by a level; all else matches.
        EXPECT_LE(largestDifference(look[0], look[1]), 3) << c.what;
    }

    // A clear is done even when an opaque picture covers only part of it,
    // and where nothing is drawn at all.
    plat::resetDrawState();
    backdrop();
    plat::setClsColor(10, 20, 30);
    plat::cls();
    plat::drawImage(solid, 60, 45);
    auto after = shot();
    EXPECT_EQ(after[0] & 0xffffffu, 0x0a141eu);
    EXPECT_EQ(after[60 + 45 * kW] & 0xffffffu, px[15 * 30 + 15] & 0xffffffu);
    plat::cls();
    EXPECT_EQ(shot()[60 + 45 * kW] & 0xffffffu, 0x0a141eu);
}

TEST_F(Drawing, ALayerLooksAsDrawingItDirectlyAndLeavesTheStateAsItWas) {
    plat::PImage img = sprite();
    auto scene = [&] {
        plat::setClsColor(90, 140, 200);
        plat::cls();
        plat::setColor(250, 120, 90);
        plat::drawRect(5, 5, 50, 30);
        plat::setColor(255, 255, 255);
        plat::drawImageShadowed(img, 40, 40, 1, 2, 2, 0.4f);
    };
    plat::setOrigin(0, 0);
    scene();
    const auto direct = shot();
    plat::resetDrawState();
    plat::setAlpha(0.7f);
    plat::setScale(2, 2);
    float ox, oy;
    plat::getOrigin(ox, oy);
    plat::PImage layer = plat::renderToImage(kW, kH, scene, true);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->opaque);
    float sx, sy;
    plat::getScale(sx, sy);
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(plat::getAlpha(), 0.7f);
    float ox2, oy2;
    plat::getOrigin(ox2, oy2);
    EXPECT_EQ(ox2, ox);
    plat::resetDrawState();
    plat::setClsColor(0, 0, 0);
    plat::cls();
    plat::drawImage(layer, 0, 0);
    EXPECT_LE(largestDifference(direct, shot()), 0);
}

// Soft edges blended into a transparent layer must not come out darker when
// the layer is shown over something else; the cache makes the layer once.
TEST_F(Drawing, ATransparentLayerLooksAsDrawingItsPartsDirectly) {
    plat::PImage img = sprite();
    auto parts = [&] {
        plat::drawImage(img, 30, 30, 0);
        plat::setAlpha(0.6f);
        plat::drawImage(img, 38, 34, 1);  // overlapping, half transparent
        plat::setAlpha(1);
        plat::drawImage(img, 80, 50, 1);
    };
    backdrop();
    parts();
    const auto direct = shot();
    plat::TLayerCache layer;
    for (int frame = 0; frame < 3; ++frame) {
        backdrop();
        layer.draw(7, 0, 0, kW, kH, parts);
        EXPECT_LE(largestDifference(direct, shot()), 3) << "frame " << frame;
    }
    EXPECT_EQ(layer.builds(), 1);
    layer.draw(8, 0, 0, kW, kH, parts);  // a new key makes it again
    EXPECT_EQ(layer.builds(), 2);
}

// A picture turned in steps looks like the renderer turning it, and a steady
// turn never makes a whole turn in one frame after the first.
TEST_F(Drawing, ATurnedPictureLooksAsTurningItAndTurnsAheadOfTime) {
    std::vector<uint32_t> px(60 * 40);
    auto* b = reinterpret_cast<uint8_t*>(px.data());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const float d = std::hypot((x - 29.5f) / 29, (y - 19.5f) / 19);
            uint8_t* p = b + (y * 60 + x) * 4;
            p[0] = static_cast<uint8_t>(200 + x / 2), p[1] = 230, p[2] = static_cast<uint8_t>(180 + y);
            p[3] = d > 1 ? 0 : static_cast<uint8_t>(255 * std::min(1.0f, (1 - d) * 4));
        }
    plat::PImage img = plat::createImage(60, 40, px.data());
    plat::midHandleImage(img);
    plat::TTurnedImage turned(0.2f);
    for (float deg : {12.0f, -7.4f}) {
        backdrop();
        plat::setRotation(deg);
        plat::drawImage(img, 60, 45);
        plat::setRotation(0);
        const auto direct = shot();
        backdrop();
        turned.draw(img, 60, 45, deg);
        const auto mine = shot();
        int off = 0;
        for (size_t i = 0; i < direct.size(); ++i)
            for (int s = 0; s < 24; s += 8)
                if (std::abs(int((direct[i] >> s) & 0xff) - int((mine[i] >> s) & 0xff)) > 48) ++off;
        EXPECT_LE(off, 40) << deg;  // only a few edge pixels, sampled a little differently
    }
    // Once it has seen which way the angle goes (the turn above went the other way).
    for (int f = 0; f < 30; ++f) turned.draw(img, 60, 45, -7.4f + 0.01f * static_cast<float>(f));
    const int jumps = turned.wholeTurns();
    for (int f = 30; f < 300; ++f) turned.draw(img, 60, 45, -7.4f + 0.01f * static_cast<float>(f));
    EXPECT_EQ(turned.wholeTurns(), jumps);
}

// Dims and fades (black at an alpha, any colour at full alpha) take faster
// paths than a blended fill: the look must be the blend's.
TEST_F(Drawing, RectanglesLookAsBlendingThem) {
    backdrop();
    const auto under = shot();
    struct TCase {
        int r, g, b;
        float alpha;
        const char* what;
    } cases[] = {{0, 0, 0, 0.45f, "a dim"}, {0, 0, 0, 1, "black"}, {250, 120, 30, 1, "a colour"},
                 {250, 120, 30, 0.3f, "a colour at an alpha"}};
    for (const auto& c : cases) {
        backdrop();
        plat::setColor(c.r, c.g, c.b);
        plat::setAlpha(c.alpha);
        plat::drawRect(10, 12, 70, 50);
        plat::resetDrawState();
        const auto px = shot();
        const int a = static_cast<int>(std::lround(c.alpha * 255));
        int worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool in = x >= 10 && x < 80 && y >= 12 && y < 62;
                const uint32_t u = under[y * kW + x], p = px[y * kW + x];
                const int want[3] = {c.r, c.g, c.b};
                for (int k = 0; k < 3; ++k) {
                    const int d = static_cast<int>((u >> (16 - 8 * k)) & 0xff);
                    const int expect = in ? (want[k] * a + d * (255 - a) + 127) / 255 : d;
                    worst = std::max(worst, std::abs(expect - static_cast<int>((p >> (16 - 8 * k)) & 0xff)));
                }
            }
        EXPECT_LE(worst, 2) << c.what;
    }
}

TEST_F(Drawing, TextKeepsItsColour) {
    plat::PFont f = plat::loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 28);
    ASSERT_NE(f, nullptr);
    backdrop();
    plat::setColor(250, 40, 20);
    plat::drawText(f, "Hi", 10, 10);
    int r, g, b;
    plat::getColor(r, g, b);
    EXPECT_EQ(r, 250);  // the caller's colour is left as it was
    auto px = shot();
    int reddest = 0;
    for (uint32_t p : px) reddest = std::max(reddest, static_cast<int>((p >> 16) & 0xff) - static_cast<int>(p & 0xff));
    EXPECT_GE(reddest, 200);  // fully covered glyph pixels are the text's colour

    // Text drawn again and again at one alpha looks the same every time,
    // whichever way it is drawn.
    plat::setAlpha(0.6f);
    std::vector<uint32_t> looks[6];
    for (auto& look : looks) {
        backdrop();
        plat::setColor(250, 40, 20);
        plat::setAlpha(0.6f);
        plat::drawText(f, "Hi", 10, 10);
        look = shot();
    }
    EXPECT_EQ(plat::getAlpha(), 0.6f);
    EXPECT_LE(largestDifference(looks[0], looks[5]), 2);
    EXPECT_GT(largestDifference(looks[0], px), 20);  // and it is faded
}

}  // namespace

namespace {
// A 64 x 64 picture with a soft round edge and a notch, so a wrong turn,
// mirror or place shows.
// A small bar, 24 x 10, turned about its middle: its way round shows at once.
plat::PImage smallBar() {
    std::vector<uint32_t> px(24 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 24; ++x)
            px[static_cast<size_t>(y * 24 + x)] = 0xff000000u | static_cast<uint32_t>(40 + x * 9) << 16 |
                                                   static_cast<uint32_t>(200 - y * 15) << 8 | 90u;
    plat::PImage img = plat::createImage(24, 10, px.data());
    plat::midHandleImage(img);
    return img;
}

plat::PImage turnablePicture() {
    std::vector<uint32_t> px(64 * 64);
    auto* b = reinterpret_cast<uint8_t*>(px.data());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            uint8_t* p = b + (y * 64 + x) * 4;
            p[0] = static_cast<uint8_t>(60 + x * 3);
            p[1] = static_cast<uint8_t>(220 - y * 3);
            p[2] = 120;
            const bool notch = x > 40 && y < 24;
            p[3] = notch || d > 31 ? 0 : d > 28 ? static_cast<uint8_t>((31 - d) * 85) : 255;
        }
    plat::PImage img = plat::createImage(64, 64, px.data());
    plat::midHandleImage(img);
    return img;
}

double meanDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int s = 0; s < 24; s += 8)
            sum += std::abs(static_cast<int>((a[i] >> s) & 0xff) - static_cast<int>((b[i] >> s) & 0xff));
    return sum / (3.0 * static_cast<double>(a.size()));
}
}  // namespace

// The software renderer draws a turned picture from a copy made the second
// time it is asked for (the first draw is the renderer's own turn): the two
// must look alike, in place, turn, tint, scale, opacity and blend.
TEST_F(Drawing, TurnedPicturesFromTheirMadeCopiesLookAsTheRendererTurnedThem) {
    if (plat::rendererName() != "software") GTEST_SKIP() << "copies are made for the software renderer only";
    const plat::PImage img = turnablePicture();
    const struct {
        const char* what;
        float rotation, scale, alpha;
        int r, g, b;
        plat::TBlend blend;
    } poses[] = {{"a quarter turn", 90, 1, 1, 255, 255, 255, plat::BLEND_ALPHA},
                 {"turned, tinted, faded", 30, 1, 0.7f, 255, 150, 60, plat::BLEND_ALPHA},
                 {"turned back, scaled up, glowing", -48, 1.3f, 0.8f, 120, 200, 255, plat::BLEND_LIGHT},
                 {"scaled down", 200, 0.6f, 1, 255, 255, 255, plat::BLEND_ALPHA},
                 // Drawn in bands: a seam between two would be a line of wrong pixels.
                 {"turned, scaled well up, glowing", 66, 2.2f, 0.9f, 255, 190, 90, plat::BLEND_LIGHT}};
    for (const auto& p : poses) {
        std::vector<uint32_t> shots[2];
        for (auto& s : shots) {
            backdrop();
            plat::setColor(p.r, p.g, p.b);
            plat::setAlpha(p.alpha);
            plat::setBlend(p.blend);
            plat::setScale(p.scale, p.scale);
            plat::setRotation(p.rotation);
            plat::drawImage(img, 60, 45);
            plat::resetDrawState();
            s = shot();
        }
        EXPECT_LT(meanDifference(shots[0], shots[1]), 3.0) << p.what;
        // Scaled well up, an edge pixel of the smooth copy may stand further from the plain turn's.
        EXPECT_LT(largestDifference(shots[0], shots[1]), p.scale > 2 ? 160 : 120) << p.what;
        // No seam: a row blended twice or left out differs all along it, not at a few edge pixels.
        for (int y = 0; y < kH; ++y) {
            int off = 0;
            for (int x = 0; x < kW; ++x) {
                const uint32_t a = shots[0][static_cast<size_t>(y * kW + x)], b = shots[1][static_cast<size_t>(y * kW + x)];
                for (int sh = 0; sh < 24; sh += 8)
                    if (std::abs(static_cast<int>((a >> sh) & 255) - static_cast<int>((b >> sh) & 255)) > 40) {
                        ++off;
                        break;
                    }
            }
            EXPECT_LE(off, 6) << p.what << ", row " << y;
        }
    }
    // A tilt too small to see is drawn upright where it would be.
    std::vector<uint32_t> shots[2];
    for (int k = 0; k < 2; ++k) {
        backdrop();
        plat::setRotation(k == 0 ? 0 : 1.5f);
        plat::drawImage(img, 60, 45);
        plat::resetDrawState();
        shots[k] = shot();
    }
    EXPECT_LT(meanDifference(shots[0], shots[1]), 1.0);
}

// Particles on the software renderer go through our own blitter: it must
// look as the renderer's scaled, tinted, turned blend did, stay inside the
// viewport and never read a neighbouring frame.
TEST_F(Drawing, OwnBlitterLooksAsTheRendererDrewIt) {
    if (plat::rendererName() != "software") GTEST_SKIP() << "our own blitter serves the software renderer only";
    const plat::PImage round = turnablePicture(), strip = sprite(), bar = smallBar();
    const auto looksAlike = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, const char* what) {
        EXPECT_LT(meanDifference(a, b), 2.0) << what;
        // Only edge pixels may stand apart (the renderer places and turns to
        // whole pixels, we do not): a wrong blend, tint or place shows all over.
        int off = 0;
        for (size_t i = 0; i < a.size(); ++i) off += largestDifference({a[i]}, {b[i]}) > 48;
        // A small picture has few pixels to go wrong: its edge pixels at most.
        EXPECT_LT(off, std::strstr(what, "small") ? 40 : kW * kH / 50) << what;
    };
    // Eight pixels at a time (where the machine has AVX2) must give the very
    // pixels of four at a time: the third shot is our blitter with it off.
    const bool wide = plat::blitWideAvailable(), wasWide = plat::blitWide();
    const int shotsTaken = wide ? 3 : 2;
    const auto sameAsNarrow = [&](const std::vector<uint32_t>* shots, const char* what) {
        if (!wide) return;
        int differ = 0;
        for (size_t i = 0; i < shots[1].size(); ++i) differ += shots[1][i] != shots[2][i];
        EXPECT_EQ(differ, 0) << what;
    };
    const struct {
        const char* what;
        plat::PImage img;
        int frame;
        float sx, sy, rotation, alpha;
        int r, g, b;
        plat::TBlend blend;
        float x = 60.3f, y = 44.6f;
    } poses[] = {{"plain", round, 0, 1, 1, 0, 1, 255, 255, 255, plat::BLEND_ALPHA},
                 {"tinted, faded, shrunk", round, 0, 0.45f, 0.45f, 0, 0.6f, 255, 150, 60, plat::BLEND_ALPHA},
                 {"glowing, grown", round, 0, 1.7f, 1.7f, 0, 0.8f, 120, 200, 255, plat::BLEND_LIGHT},
                 {"glowing, turned", round, 0, 1.2f, 1.2f, 37, 0.9f, 255, 190, 90, plat::BLEND_LIGHT},
                 {"turned back, mirrored", round, 0, -0.8f, 0.8f, -120, 1, 255, 255, 255, plat::BLEND_ALPHA},
                 {"stretched", round, 0, 1.5f, 0.5f, 20, 1, 200, 255, 200, plat::BLEND_ALPHA},
                 {"second frame, grown", strip, 1, 2.5f, 2.5f, 0, 1, 255, 255, 255, plat::BLEND_ALPHA},
                 {"mirrored upright, grown", round, 0, -1.6f, 1.6f, 0, 0.9f, 255, 220, 160, plat::BLEND_LIGHT},
                 {"second frame, turned, glowing", strip, 1, 2, 2, 75, 0.7f, 255, 255, 255, plat::BLEND_LIGHT},
                 // Grown by a half or more and turned: every other pixel of every other row
                 // sampled, the ones between the mean.
                 {"turned, grown by a half", round, 0, 1.55f, 1.55f, 65, 0.9f, 255, 255, 255, plat::BLEND_ALPHA},
                 {"turned, grown well up", round, 0, 2.4f, 2.4f, 140, 0.9f, 255, 255, 255, plat::BLEND_ALPHA},
                 {"turned, grown well up, glowing", round, 0, 3.1f, 3.1f, -25, 0.8f, 255, 190, 90, plat::BLEND_LIGHT},
                 // At its own size on a whole pixel each pixel is a texel, four at a time.
                 {"own size, whole pixel", round, 0, 1, 1, 0, 1, 255, 255, 255, plat::BLEND_ALPHA, 60, 45},
                 {"own size, whole pixel, glowing", round, 0, 1, 1, 0, 0.7f, 255, 150, 60, plat::BLEND_LIGHT, 61, 44},
                 {"own size, whole pixel, cut by the edge", strip, 1, 1, 1, 0, 0.8f, 120, 200, 255, plat::BLEND_ALPHA,
                  -3, 30},
                 // Between pixels every pixel mixes four texels by the same weights: runs of texels.
                 {"own size, between pixels, glowing", round, 0, 1, 1, 0, 0.7f, 255, 150, 60, plat::BLEND_LIGHT, 61.7f,
                  44.2f},
                 {"own size, between pixels, cut by the edge", strip, 1, 1, 1, 0, 0.8f, 120, 200, 255,
                  plat::BLEND_ALPHA, -3.4f, 30.6f},
                 // Small and turned at its own size about a whole pixel: from a copy turned
                 // to the nearest of its steps, the same on either row width.
                 {"small, turned at its own size", bar, 0, 1, 1, 33, 0.85f, 255, 220, 160, plat::BLEND_ALPHA, 60, 44},
                 {"small, turned at its own size, glowing", bar, 0, 1, 1, -140, 0.7f, 120, 200, 255, plat::BLEND_LIGHT,
                  58, 47}};
    // Shot 0 by the renderer, 1 by our blitter, 2 by our blitter four pixels at a time.
    const auto compareWays = [&](const char* what, const auto& draw) {
        std::vector<uint32_t> shots[3];
        for (int k = 0; k < shotsTaken; ++k) {
            backdrop();
            plat::setSpriteBlitter(k >= 1);
            plat::setBlitWide(k == 1);
            draw(k >= 1);
            plat::setSpriteBlitter(false);
            plat::resetDrawState();
            shots[k] = shot();
        }
        looksAlike(shots[0], shots[1], what);
        sameAsNarrow(shots, what);
    };
    for (const auto& p : poses)
        compareWays(p.what, [&](bool) {
            plat::setColor(p.r, p.g, p.b);
            plat::setAlpha(p.alpha);
            plat::setBlend(p.blend);
            plat::setScale(p.sx, p.sy);
            plat::setRotation(p.rotation);
            plat::drawImage(p.img, p.x, p.y, p.frame);
        });
    // A glow and its light in one pass look as the two draws did.
    const struct {
        const char* what;
        float turn, scale, x, y;
    } litPoses[] = {{"lit, upright", 0, 2.2f, 60.3f, 44.6f},
                    {"lit, turned", 52, 2.2f, 60.3f, 44.6f},
                    {"lit, own size, whole pixel", 0, 1, 59, 45},
                    {"lit, own size, between pixels", 0, 1, 59.6f, 45.3f}};
    for (const auto& lp : litPoses)
        compareWays(lp.what, [&](bool ours) {
            plat::setColor(255, 190, 90);
            plat::setAlpha(0.8f);
            plat::setScale(lp.scale, lp.scale);
            plat::setRotation(lp.turn);
            if (ours) {
                plat::drawImageLit(round, lp.x, lp.y, 0.55f);
            } else {
                plat::drawImage(round, lp.x, lp.y);
                plat::setBlend(plat::BLEND_LIGHT);
                plat::setAlpha(0.55f);
                plat::drawImage(round, lp.x, lp.y);
            }
        });
    plat::setBlitWide(wasWide);
    // Cut by the viewport as the renderer cuts: nothing changes outside it.
    backdrop();
    const std::vector<uint32_t> before = shot();
    plat::setViewport(30, 20, 40, 30);
    plat::setSpriteBlitter(true);
    plat::setBlend(plat::BLEND_LIGHT);
    plat::setScale(2, 2);
    plat::drawImage(round, 60, 45);
    plat::setScale(1, 1);
    plat::drawImage(round, 35, 25);  // at its own size, four pixels at a time: cut as well
    // Odd poses a broken particle may ask for: nothing drawn where it must not be, no crash.
    const float nan = std::nanf("");
    const struct {
        float x, y, scale, rotation;
    } odd[] = {{1e9f, -1e9f, 1, 0}, {nan, 45, 1, 0}, {60, 45, 1e-6f, 0}, {60, 45, 4000, 33}, {60, 45, 1, nan}};
    for (const auto& o : odd) {
        plat::setScale(o.scale, o.scale);
        plat::setRotation(o.rotation);
        plat::drawImage(round, o.x, o.y);
    }
    plat::setSpriteBlitter(false);
    plat::resetDrawState();
    plat::setViewport(0, 0, static_cast<int>(plat::virtualWidth()), static_cast<int>(plat::virtualHeight()));
    const std::vector<uint32_t> after = shot();
    int outside = 0, inside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t i = static_cast<size_t>(y * kW + x);
            const bool in = x >= 30 && x < 70 && y >= 20 && y < 50;
            if (before[i] != after[i]) ++(in ? inside : outside);
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 40 * 30 / 2);
}

// A scaled or faded picture over its shadow, and one lit, are drawn from a
// copy made at that size and opacity the second time they are asked for: the
// copy must look as the renderer's own scaled and faded blends did. The
// board's chips go through our own blitter instead, placed on whole pixels as
// the renderer cuts them (the third shot), which must look the same.
TEST_F(Drawing, ScaledAndFadedPicturesFromTheirMadeCopiesLookAsTheRendererDrewThem) {
    if (plat::rendererName() != "software") GTEST_SKIP() << "copies are made for the software renderer only";
    const plat::PImage img = turnablePicture();
    const struct {
        const char* what;
        float scale, alpha;
        bool shadowed;
        plat::TBlend blend;
    } poses[] = {{"faded over its shadow", 1, 0.55f, true, plat::BLEND_ALPHA},
                 {"swollen over its shadow", 1.22f, 0.8f, true, plat::BLEND_ALPHA},
                 {"shrunk, nearly gone", 0.78f, 0.15f, true, plat::BLEND_ALPHA},
                 {"swollen and lit", 1.17f, 0.6f, false, plat::BLEND_LIGHT},
                 {"faded", 1, 0.4f, false, plat::BLEND_ALPHA},
                 {"at rest over its shadow", 1, 1, true, plat::BLEND_ALPHA},
                 {"at rest over its shadow, between pixels", 1, 1, true, plat::BLEND_ALPHA}};
    for (const auto& p : poses) {
        const bool atRest = p.scale == 1 && p.alpha == 1;
        // At rest on a whole pixel the blitter's blend is a level or two from the renderer's.
        const float x = atRest && !std::strstr(p.what, "between") ? 60 : 60.4f, y = x == 60 ? 45 : 45.7f;
        std::vector<uint32_t> shots[3];
        for (int k = 0; k < 3; ++k) {
            backdrop();
            plat::setSpriteBlitter(k == 2, true);
            plat::setAlpha(p.alpha);
            plat::setBlend(p.blend);
            plat::setScale(p.scale, p.scale);
            if (p.shadowed) plat::drawImageShadowed(img, x, y, 0, 2, 2, 0.4f);
            else plat::drawImageAtSize(img, x, y);
            plat::setSpriteBlitter(false);
            plat::resetDrawState();
            shots[k] = shot();
        }
        // The renderer scales by picking pixels, the copy smoothly: edges differ a little, nothing else.
        EXPECT_LT(meanDifference(shots[0], shots[1]), p.scale == 1 ? 0.5 : 2.5) << p.what;
        // Faded, the copy keeps the opacity in steps of 8.
        EXPECT_LE(largestDifference(shots[0], shots[1]), p.scale == 1 ? 6 : 120) << p.what;
        // Our blitter scales smoothly as the copy does and places at rest as the renderer does.
        EXPECT_LT(meanDifference(shots[0], shots[2]), p.scale == 1 ? 0.5 : 2.5) << p.what;
        if (atRest) EXPECT_LE(largestDifference(shots[0], shots[2]), 2) << p.what;
    }
}
