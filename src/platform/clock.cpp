/*
 * Serves one millisecond clock that reads either the steady clock since start-up or a counter
 * moved only by the advance functions and delayMs, as setVirtualTime chooses; realMs, monotonicMs
 * and threadCpuMs read real clocks in either mode.
 */
#include "platform/clock.h"

#include <time.h>

#include <cmath>

#include <chrono>
#include <thread>

namespace plat {
namespace {
bool isVirtual = false;
double virtualNow = 0.0;
const auto startTime = std::chrono::steady_clock::now();
}  // namespace

int64_t millisecs() {
    // The counter is fractional and is truncated here: one frame gives 16.67, read as 16.
    if (isVirtual) return static_cast<int64_t>(virtualNow);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime)
        .count();
}

void setVirtualTime(bool on) { isVirtual = on; }
bool virtualTime() { return isVirtual; }
void advanceVirtualFrame() { virtualNow += 1000.0 / 60.0; }
void advanceVirtualMs(double ms) { virtualNow += ms; }
// Always moves forward: 125000 gives floor(2.08)+1 = 3, so 180000, and exactly 120000 also becomes
// 180000.
void alignVirtualClock() { virtualNow = (std::floor(virtualNow / 60000.0) + 1.0) * 60000.0; }

void delayMs(int ms) {
    if (ms <= 0) return;
    if (isVirtual) {
        virtualNow += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double realMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startTime).count(); }

double monotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace plat
