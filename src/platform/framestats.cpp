/*
 * Collects the busy and CPU time of each shown frame and the time to the first shown frame, sums
 * them up as mean, median and nearest-rank percentiles, and writes that text, with profiling pass
 * totals and the costliest frames, to a file once at the end of a run. The presentation calls
 * noteFrameShown for every frame; resetFrameStats starts a fresh span for benchmarks;
 * setFrameStatsFile names the file and hooks the write to program exit.
 */
#include "platform/framestats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "platform/files.h"
#include "platform/log.h"

namespace plat {
namespace {
// Parallel lists: entry i of each is the same timed frame since the last reset.
std::vector<float> busyTimes, cpuTimes;
// Every shown frame since the last reset, timed or not.
size_t shown = 0;
// Set once; a reset does not clear it.
double firstShownMs = -1;
std::string statsFile;
// Keeps the file from being written twice, for instance from endProgram and again at exit.
bool written = false;
// Names are string literals: their addresses are the keys, in first-seen order.
std::vector<std::pair<const char*, double>> passTimes;

// Needs a non-empty sorted list. Rank is ceil(p% of n) clamped to 1..n: with 200 times, p 99 gives
// rank 198, the value at index 197.
double nearestRank(const std::vector<float>& sorted, double p) {
    const size_t n = sorted.size();
    size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(n)));
    rank = std::clamp<size_t>(rank, 1, n);
    return sorted[rank - 1];
}
}  // namespace

// Takes copies, so sorting leaves the caller's lists alone.
TFrameSummary summariseBusyTimes(std::vector<float> busy, std::vector<float> cpu) {
    TFrameSummary s;
    s.timed = busy.size();
    // CPU figures are filled independently of the busy ones and stay 0 for an empty list.
    if (!cpu.empty()) {
        std::sort(cpu.begin(), cpu.end());
        s.cpuMean = std::accumulate(cpu.begin(), cpu.end(), 0.0) / static_cast<double>(cpu.size());
        s.cpuP99 = nearestRank(cpu, 99);
    }
    if (busy.empty()) return s;
    std::sort(busy.begin(), busy.end());
    const size_t n = busy.size();
    s.mean = std::accumulate(busy.begin(), busy.end(), 0.0) / static_cast<double>(n);
    // Odd counts take the middle value; even counts average the two middle ones, so 4 times 1, 2,
    // 3, 9 give 2.5.
    s.median = n % 2 ? busy[n / 2] : (busy[n / 2 - 1] + static_cast<double>(busy[n / 2])) / 2;
    s.p95 = nearestRank(busy, 95);
    s.p99 = nearestRank(busy, 99);
    s.max = busy.back();
    return s;
}

std::string formatFrameStats(const TFrameSummary& s) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "# busy time per frame: update and draw up to the present, without the pacing wait;\n"
                  "# every shown frame but the first, whose time is first_frame_ms\n"
                  "frames %zu\n"
                  "busy_mean_ms %.3f\n"
                  "busy_median_ms %.3f\n"
                  "busy_p95_ms %.3f\n"
                  "busy_p99_ms %.3f\n"
                  "busy_max_ms %.3f\n"
                  "first_frame_ms %.1f\n"
                  "# the game thread's CPU time in the same spans\n"
                  "cpu_mean_ms %.3f\n"
                  "cpu_p99_ms %.3f\n",
                  s.frames, s.mean, s.median, s.p95, s.p99, s.max, s.firstFrame, s.cpuMean, s.cpuP99);
    // snprintf keeps the text inside the 512-byte buffer.
    return buf;
}

void noteFrameShown(double busyMs, double cpuMs, bool timed) {
    // Counted even when untimed, so frames can exceed timed by the untimed frames.
    ++shown;
    // A run of days keeps its first fifty million frames; that is plenty.
    if (!timed || busyTimes.size() >= 50'000'000) return;
    busyTimes.push_back(static_cast<float>(busyMs));
    cpuTimes.push_back(static_cast<float>(cpuMs));
}

// Only the first call counts.
void noteFirstFrameShown(double msSinceStart) {
    if (firstShownMs < 0) firstShownMs = msSinceStart;
}

TFrameSummary frameStats() {
    TFrameSummary s = summariseBusyTimes(busyTimes, cpuTimes);
    s.frames = shown;
    s.firstFrame = firstShownMs;
    return s;
}

bool drawProfiling() {
    // The variable is read once; any non-empty value not starting with '0' turns profiling on.
    static const bool on = [] {
        const char* v = std::getenv("STARLIT_DRAW_PROFILE");
        return v && *v && *v != '0';
    }();
    return on;
}

void noteDrawPass(const char* name, double cpuMs) {
    // Compared by address, not by contents, so each call site's literal is its own pass; a pass
    // keeps its first-seen place.
    for (auto& p : passTimes)
        if (p.first == name) {
            p.second += cpuMs;
            return;
        }
    passTimes.emplace_back(name, cpuMs);
}

// firstShownMs stays, as does whether the file was written.
void resetFrameStats() {
    passTimes.clear();
    busyTimes.clear();
    cpuTimes.clear();
    shown = 0;
}

void setFrameStatsFile(const std::string& path) {
    // The exit hook is registered once, the first time a non-empty path is given.
    static bool hooked = false;
    statsFile = path;
    // A new path may be written again.
    written = false;
    if (!hooked && !path.empty()) {
        hooked = true;
        std::atexit(writeFrameStatsFile);
    }
}

void writeFrameStatsFile() {
    // Does nothing without a file or once written.
    if (statsFile.empty() || written) return;
    written = true;
    std::string text = formatFrameStats(frameStats());
    // Pass totals become per-frame means, with a floor of one frame so no division by zero.
    const double frames = static_cast<double>(std::max<size_t>(1, shown));
    for (const auto& [name, ms] : passTimes) text += "pass " + std::string(name) + " " + std::to_string(ms / frames) + "\n";
    // Where a p99 comes from: the costliest frames, counted from the last reset.
    std::vector<size_t> order(cpuTimes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // At most eight frames, fewer when fewer were timed.
    const size_t slowest = std::min<size_t>(8, order.size());
    // Only the first eight places of the index list are sorted, by CPU time, highest first.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(slowest), order.end(),
                      [](size_t a, size_t b) { return cpuTimes[a] > cpuTimes[b]; });
    text += "# the costliest frames, number:CPU ms:";
    for (size_t i = 0; i < slowest; ++i) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " %zu:%.2f", order[i], static_cast<double>(cpuTimes[order[i]]));
        text += buf;
    }
    text += "\n";
    // Written in one step through writeFileAtomic; failure is reported on standard error.
    if (!writeFileAtomic(statsFile, text))
        std::fprintf(stderr, "cannot write the frame figures to %s\n", statsFile.c_str());
}

}  // namespace plat
