#include "platform/framepacer.h"

#include <algorithm>

namespace plat {
namespace {
// Bounds of the spin after a sleep: enough to absorb a timer's usual lateness
// on a busy machine, small enough that an idle screen stays cheap.
constexpr double kMinMargin = 0.25;
constexpr double kMaxMargin = 2.0;
}  // namespace

void TFramePacer::setVsyncClaimed(bool on) {
    trustVsync = on;
    seen = 0;
    lastPresent = -1;
    nextStart = -1;
}

void TFramePacer::framePresented() {
    if (trustVsync) {
        const double now = clock.nowMs();
        if (lastPresent >= 0) {
            intervals[seen % kWindow] = now - lastPresent;
            ++seen;
        }
        lastPresent = now;
        if (seen < kWindow) return;
        // The median ignores a few slow frames (loading) and a few quick ones.
        std::array<double, kWindow> sorted = intervals;
        std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
        if (sorted[kWindow / 2] >= frameMs * kUnpacedShare) return;
        trustVsync = false;
    }
    waitForNextStart();
}

void TFramePacer::waitForNextStart() {
    double now = clock.nowMs();
    // The first frame, or one late by more than a whole frame, starts the
    // schedule again: a stall is never made up with a burst of quick frames.
    if (nextStart < 0 || now > nextStart + frameMs) nextStart = now;
    const double left = nextStart - now;
    if (left > margin) {
        const double want = left - margin;
        clock.sleepMs(want);
        const double over = clock.nowMs() - now - want;
        // The margin follows how late the sleeps wake: up at once, down slowly.
        const double need = std::clamp(over * 1.5 + 0.05, kMinMargin, kMaxMargin);
        margin = need > margin ? need : margin + (need - margin) * 0.05;
    }
    while (clock.nowMs() < nextStart) clock.spin();
    nextStart += frameMs;
}

}  // namespace plat
