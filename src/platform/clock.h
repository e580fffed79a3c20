#pragma once
#include <cstdint>

// The millisecond clock. On virtual time it advances exactly one nominal
// frame (1000/60 ms) each time a frame is presented, so every timed behaviour
// runs the same on any machine and as fast as the CPU allows.
namespace plat {

int64_t millisecs();
void setVirtualTime(bool on);
bool virtualTime();
// Advances the virtual clock by one nominal frame (no effect on real time).
void advanceVirtualFrame();
// Advances the virtual clock by `ms` milliseconds (tools that run without frames).
void advanceVirtualMs(double ms);
// Moves the virtual clock on to the next whole minute, so a run started there
// sees the same frame times whatever ran before it (tools playing many games).
void alignVirtualClock();
// Sleeps on real time; on virtual time it only moves the clock.
void delayMs(int ms);

// Real time whatever the mode, in fractional milliseconds: since the program
// started, and on the steady clock's own scale (comparable between processes).
double realMs();
double monotonicMs();
// CPU time of the calling thread, in ms.
double threadCpuMs();

}  // namespace plat
