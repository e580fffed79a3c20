#include <gtest/gtest.h>

#include "app/deltatime.h"
#include "app/display.h"
#include "app/globals.h"
#include "platform/clock.h"

namespace {

TEST(FrameTiming, DeltaFollowsTheClock) {
    plat::setVirtualTime(true);
    TDeltaTime* t = TDeltaTime::Create(60);
    deltaTimer = t;
    tickFrameTimer();
    plat::advanceVirtualMs(16);
    tickFrameTimer();
    EXPECT_NEAR(frameDelta, 0.96f, 1e-4);
    plat::advanceVirtualMs(50);
    tickFrameTimer();
    EXPECT_NEAR(frameDelta, 3.0f, 1e-4);
    // A stall is capped at a few frames rather than thrown at every animation.
    plat::advanceVirtualMs(2000);
    tickFrameTimer();
    EXPECT_FLOAT_EQ(frameDelta, kMaxFrameDelta);
    EXPECT_FLOAT_EQ(t->CurrDelta(), 120.0f);
    // A burst of ticks leaves next to nothing for the next frame.
    plat::advanceVirtualMs(5000);
    for (int i = 0; i < 100; ++i) tickFrameTimer();
    EXPECT_EQ(frameDelta, 0.0f);
    t->Destroy();
    deltaTimer = nullptr;
    delete t;
}

TEST(FrameTiming, CountsFramesPerSecondWindow) {
    plat::setVirtualTime(true);
    TDeltaTime* t = TDeltaTime::Create(60);
    for (int i = 0; i < 60 * 5; ++i) {
        plat::advanceVirtualFrame();
        t->Update();
    }
    // The frame that closes each one-second window is counted in neither.
    EXPECT_GE(t->FPS(), 59);
    EXPECT_LE(t->FPS(), 60);
    t->Destroy();
    EXPECT_TRUE(TDeltaTime::all().empty());
    delete t;
}

TEST(Letterbox, FiguresOfTheExamples) {
    struct Case {
        float pw, ph, scale, vw, vh, ox, oy;
    } cases[] = {
        {1920, 1080, 1.40625f, 1365.333f, 768, 170.667f, 0},
        {1280, 1024, 1.25f, 1024, 819.2f, 0, 25.6f},
        {1024, 768, 1, 1024, 768, 0, 0},
        {819, 614, 0.79948f, 1024.42f, 768, 0.208f, 0},
    };
    for (const auto& c : cases) {
        TLetterboxFigures f = letterboxFigures(c.pw, c.ph, 1024, 768, 3);
        EXPECT_NEAR(f.scale, c.scale, 1e-3) << c.pw;
        EXPECT_NEAR(f.virtualW, c.vw, 0.5) << c.pw;
        EXPECT_NEAR(f.virtualH, c.vh, 0.5) << c.pw;
        EXPECT_NEAR(f.originX, c.ox, 0.01) << c.pw;
        EXPECT_NEAR(f.originY, c.oy, 0.01) << c.pw;
        EXPECT_EQ(f.viewW, 1024);
        EXPECT_EQ(f.viewH, 768);
    }
    // Integer scaling (flag 4) rounds the scale down, never below 1, and the origin down.
    TLetterboxFigures f = letterboxFigures(2560, 1440, 1024, 768, 5);
    EXPECT_EQ(f.scale, 1.0f);
    EXPECT_EQ(f.originX, 768.0f);
    EXPECT_EQ(f.originY, 336.0f);
    // Without the clip flag the viewport is the whole virtual area.
    f = letterboxFigures(1920, 1080, 1024, 768, 0);
    EXPECT_EQ(f.viewX, 0);
    EXPECT_EQ(f.viewW, 1366);
}

}  // namespace
