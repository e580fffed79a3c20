#pragma once
#include <algorithm>
#include <cmath>

// Small helpers of the effects: degrees, the quadratic curve of every
// flight, and stepping a value toward a target.
namespace fxm {

constexpr float kDeg = 3.14159265f / 180.0f;

inline float sinDeg(float d) { return std::sin(d * kDeg); }
inline float cosDeg(float d) { return std::cos(d * kDeg); }

// B(t) = (1 - t)^2 p1 + 2t(1 - t) m + t^2 p2, one axis.
inline float bezier(float p1, float m, float p2, float t) {
    const float u = 1 - t;
    return u * u * p1 + 2 * t * u * m + t * t * p2;
}

// Eased curve parameter of a linear progress.
inline float eased(float per) { return sinDeg(90 * per); }

inline float approach(float v, float target, float step) {
    if (v < target) return std::min(target, v + step);
    if (v > target) return std::max(target, v - step);
    return v;
}

// A progress raised by `step` and stopped at 1; sums of float steps that
// fall short of 1 by a rounding error count as arrived.
inline float advance(float per, float step) {
    const float v = per + step;
    return v >= 1 - 1e-4f ? 1.0f : v;
}

inline int clampColour(int c) { return std::clamp(c, 0, 255); }

}  // namespace fxm
