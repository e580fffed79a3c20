#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics.h"

// Frame figures of a run: the busy time of every shown frame (update and
// draw, from the end of the previous frame's pacing wait to the present,
// without the wait) and the time from start to the first shown frame.
// `--frame-stats FILE` writes them when the run ends.
namespace plat {

struct TFrameSummary {
    size_t frames = 0;  // shown frames
    size_t timed = 0;   // frames with a busy time (all but the first)
    double mean = 0, median = 0, p95 = 0, p99 = 0, max = 0;  // busy ms
    double cpuMean = 0, cpuP99 = 0;  // the game thread's CPU time in the same spans, ms: steadier on a loaded machine
    double firstFrame = -1;  // ms from start to the first shown frame; -1 before it
};

// The figures of a list of busy times (percentiles by nearest rank), and of
// the CPU times of the same frames when given.
TFrameSummary summariseBusyTimes(std::vector<float> busyMs, std::vector<float> cpuMs = {});
// The file's text: one "name value" line per figure, times in ms.
std::string formatFrameStats(const TFrameSummary& s);

// Called by the presentation for every shown frame.
void noteFrameShown(double busyMs, double cpuMs, bool timed);
void noteFirstFrameShown(double msSinceStart);
TFrameSummary frameStats();
// Starts counting afresh (benchmarks measure several parts of one run).
void resetFrameStats();

// Where a frame's time goes, for profiling: with STARLIT_DRAW_PROFILE=1 a
// screen times its drawing passes (the renderer's queue is drawn at the end
// of each, so a pass is charged its own drawing) and the file gets one
// "pass NAME ms" line per pass, the mean CPU time a frame since the last
// reset.
bool drawProfiling();
void noteDrawPass(const char* name, double cpuMs);
// Runs `f`, charged to the pass `name` (a string literal) when profiling.
template <class F>
void profiledPass(const char* name, F&& f) {
    if (!drawProfiling()) {
        f();
        return;
    }
    flushDrawing();
    const double c0 = threadCpuMs();
    f();
    flushDrawing();
    noteDrawPass(name, threadCpuMs() - c0);
}

// The file written when the run ends ("" for none); the write happens once,
// from endProgram or, for runs that return from main, at exit.
void setFrameStatsFile(const std::string& path);
void writeFrameStatsFile();

}  // namespace plat
