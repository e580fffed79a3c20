#include <gtest/gtest.h>

#include <vector>

#include "platform/framestats.h"

namespace {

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
