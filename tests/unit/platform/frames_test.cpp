#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/framepacer.h"
#include "platform/framestats.h"

namespace {

// A clock that moves only when told: sleeps wake `late` ms after they were
// due, spins move it by a hundredth of a millisecond.
struct TFakeClock : plat::TFramePacer::TClock {
    double now = 1000;
    double late = 0.1;
    double slept = 0, spun = 0;
    double nowMs() override { return now; }
    void sleepMs(double ms) override {
        now += ms + late;
        slept += ms;
    }
    void spin() override {
        now += 0.01;
        spun += 0.01;
    }
};

// Runs `frames` frames of `busy` ms each; a display that keeps the pace makes
// each present wait for its next refresh. Returns the frame start times.
std::vector<double> runFrames(plat::TFramePacer& pacer, TFakeClock& clock, int frames, double busy,
                              bool displayPaces) {
    std::vector<double> starts;
    const double refresh = 1000.0 / 60.0;
    for (int i = 0; i < frames; ++i) {
        starts.push_back(clock.now);
        clock.now += busy;
        if (displayPaces) clock.now = std::ceil(clock.now / refresh) * refresh;
        pacer.framePresented();
    }
    return starts;
}

double meanInterval(const std::vector<double>& starts, size_t from) {
    return (starts.back() - starts[from]) / static_cast<double>(starts.size() - 1 - from);
}

TEST(FramePacer, WithoutVsyncItWaitsOutEachFrameMostlyAsleep) {
    TFakeClock clock;
    plat::TFramePacer pacer(clock);
    auto starts = runFrames(pacer, clock, 240, 2.0, false);
    EXPECT_NEAR(meanInterval(starts, 1), 1000.0 / 60.0, 0.05);
    for (size_t i = 2; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 1000.0 / 60.0 - 0.5) << i;
    // Nearly all of the wait is sleep; the spin is a sliver at the end.
    EXPECT_LT(clock.spun, clock.slept * 0.05);
}

TEST(FramePacer, TrustsVsyncOnlyWhilePresentsReallyWait) {
    TFakeClock clock;
    plat::TFramePacer pacer(clock);
    pacer.setVsyncClaimed(true);
    runFrames(pacer, clock, 120, 3.0, true);
    EXPECT_TRUE(pacer.trustingVsync());
    EXPECT_EQ(clock.slept, 0);
    EXPECT_EQ(clock.spun, 0);

    // The same renderer stops waiting (a hidden window): the pacer takes over
    // within its window of frames and the rate comes back to 60.
    auto starts = runFrames(pacer, clock, 240, 3.0, false);
    EXPECT_FALSE(pacer.trustingVsync());
    EXPECT_NEAR(meanInterval(starts, 60), 1000.0 / 60.0, 0.05);
}

TEST(FramePacer, SlowFramesUnderVsyncStayTrusted) {
    // Frames that take longer than a refresh show at every second refresh:
    // that is the display pacing, not a missing vsync.
    TFakeClock clock;
    plat::TFramePacer pacer(clock);
    pacer.setVsyncClaimed(true);
    runFrames(pacer, clock, 120, 20.0, true);
    EXPECT_TRUE(pacer.trustingVsync());
}

TEST(FramePacer, AStallIsNotMadeUpWithABurst) {
    TFakeClock clock;
    plat::TFramePacer pacer(clock);
    runFrames(pacer, clock, 30, 2.0, false);
    clock.now += 250;  // a long frame
    pacer.framePresented();
    auto starts = runFrames(pacer, clock, 30, 2.0, false);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 1000.0 / 60.0 - 0.5) << i;
}

TEST(FramePacer, TheSpinGrowsWithLateWakingButStaysBounded) {
    TFakeClock clock;
    clock.late = 5;  // a machine under heavy load
    plat::TFramePacer pacer(clock);
    auto starts = runFrames(pacer, clock, 120, 2.0, false);
    EXPECT_LE(pacer.spinMargin(), 2.0);
    EXPECT_GE(pacer.spinMargin(), 1.9);
    // Late wakes cost some frames their timing, but the rate holds on average.
    EXPECT_NEAR(meanInterval(starts, 60), 1000.0 / 60.0, 0.5);
    clock.late = 0.02;
    runFrames(pacer, clock, 600, 2.0, false);
    EXPECT_LT(pacer.spinMargin(), 0.5);
}

TEST(FrameStats, SummaryFigures) {
    struct TCase {
        std::vector<float> busy;
        double mean, median, p95, p99, max;
    };
    std::vector<float> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(static_cast<float>(i));
    const TCase cases[] = {
        {hundred, 50.5, 50.5, 95, 99, 100},
        {{3, 1, 2}, 2, 2, 3, 3, 3},
        {{4}, 4, 4, 4, 4, 4},
        {{}, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        plat::TFrameSummary s = plat::summariseBusyTimes(c.busy);
        EXPECT_EQ(s.timed, c.busy.size());
        EXPECT_DOUBLE_EQ(s.mean, c.mean);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.p95, c.p95);
        EXPECT_DOUBLE_EQ(s.p99, c.p99);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
}

}  // namespace
