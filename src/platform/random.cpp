/*
 * One Mersenne Twister, seeded from the clock at start, with ranges mapped by plain arithmetic on
 * its 32-bit output rather than by the library's distributions.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
uint32_t currentSeed = static_cast<uint32_t>(
    std::chrono::high_resolution_clock::now().time_since_epoch().count());
std::mt19937 gen(currentSeed);
}  // namespace

void seedRnd(uint32_t seed) {
    currentSeed = seed;
    gen.seed(seed);
}

uint32_t rndSeed() { return currentSeed; }

int Rand(int min, int max) {
    if (max < min) {
        int t = min;
        min = max;
        max = t;
    }
    uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Multiply-and-shift maps a 32-bit draw onto the range. For Rand(1, 6), a draw of 2^31 gives
    // (2^31 x 6) >> 32 = 3, which becomes 4.
    uint64_t r = (static_cast<uint64_t>(gen()) * range) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(r));
}

float Rnd(float min, float max) {
    double u = gen() / 4294967296.0;
    return static_cast<float>(min + u * (static_cast<double>(max) - min));
}
