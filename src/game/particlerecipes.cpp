// The spawn recipes: fixed parameter sets the board, the chips, the tiles and
// the screens ask for by name.
#include <algorithm>
#include <cmath>

#include "game/particles.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;

TRGB rgbOf(int r, int g, int b) { return TRGB{r, g, b}; }

// The control point halfway along a straight streak, in whole units.
void midpoint(float x1, float y1, float x2, float y2, float& mx, float& my) {
    auto half = [](float from, float to) {
        const float d = to - from;
        // From 10 to 3: d = -7 and trunc(3.5) = 3, giving 7, so an odd span rounds toward the
        // start.
        return from + std::trunc(std::fabs(d) / 2) * (d < 0 ? -1.0f : 1.0f);
    };
    mx = half(x1, x2);
    my = half(y1, y2);
}

void streak(int kind, float x1, float y1, float x2, float y2, TRGB colour, int delay, int life) {
    float mx, my;
    midpoint(x1, y1, x2, y2, mx, my);
    // With the control point midway the curve is a straight line; opacity falls from 1 to 0 and
    // scale grows from 0.5 to 1.
    spawnParticle(kind, x1, y1, x2, y2, mx, my, colour, 1, 0, 0.5f, 1, 0, 0, PARTICLE_LIGHT, delay, life);
}

// A spark of picture 0 or 1 thrown 24 units in a random direction.
void burst(int kind, float x, float y, TOptRGB colour, float s0, float s1, float r1, int blend, int delay, int life) {
    // A whole degree from 1 to 360, turned into radians.
    const float t = static_cast<float>(Rand(1, 360)) * kDeg;
    const float ex = x + 24 * std::cos(t), ey = y + 24 * std::sin(t);
    // Straight out to the end point, scaling s0 to s1 and turning 0 to r1 degrees.
    spawnParticle(kind, x, y, ex, ey, (x + ex) / 2, (y + ey) / 2, colour, 1, 0, s0, s1, 0, r1, blend, delay, life);
}
}  // namespace

void debrisBurst(float x, float y) {
    for (int i = 0; i < 10; ++i) {
        const float ex = x + static_cast<float>(Rand(-70, 70)), ey = y + static_cast<float>(Rand(100, 200));
        // Ten pieces of kinds 15 to 20: the control point 30 to 50 above the start makes each
        // rise, then fall 100 to 200 below, spinning and fading over a second.
        spawnParticle(Rand(15, 20), x, y, ex, ey, ex, y - static_cast<float>(Rand(30, 50)), TRGB{}, 1, 0, 1, 1, 0,
                      static_cast<float>(Rand(100, 200)), PARTICLE_ALPHA, 0, 1000);
    }
}

// A marker's stars leave these behind as they fly in, 40 a second each. Small
// star sparks that shrink and drift apart: grown soft blobs stacked where a
// star slows down added up to one white glare.
void stageSparkle(float x, float y) {
    TRGB c = Rand(0, 1) ? rgbOf(255, 255, 255) : rgbOf(200, 200, 0);
    const float ex = x + static_cast<float>(Rand(-14, 14)), ey = y + static_cast<float>(Rand(-14, 14));
    // Ends within 14 units each way, fading 0.85 to 0 and shrinking 0.7 to 0.15 over 700 ms.
    spawnParticle(Rand(0, 1), x, y, ex, ey, (x + ex) / 2, (y + ey) / 2, c, 0.85f, 0, 0.7f, 0.15f, 0,
                  static_cast<float>(Rand(-360, 360)), PARTICLE_LIGHT, 0, 700);
}

void menuSparkle(float x, float y) {
    // Start, end and control point coincide, so it stays put while it fades and shrinks to nothing
    // over a second.
    spawnParticle(0, x, y, x, y, x, y, rgbOf(Rand(201, 255), 255, 255), 1, 0, 0.5f, 0, 0, 0, PARTICLE_LIGHT, 0, 1000);
}

void flashStar(float x, float y, int delay, TOptRGB, TParticleList* list) {
    spawnParticle(7, x, y, x, y, x, y, TRGB{}, 0.5f, 0, 1.5f, 0.1f, 0, 0, PARTICLE_LIGHT, delay, 500, list);
}

void glowPop(float x, float y, int delay, TOptRGB colour, TParticleList* list, float size) {
    TRGB c = colour.value_or(TRGB{});
    // Two particles alike but for opacity and blend, the alpha one first: drawParticles recognises
    // such a neighbouring pair and draws it in one drawLit pass at the second one's opacity.
    spawnParticle(7, x, y, x, y, x, y, c, 1, 0, 0.2f, 2 * size, 0, 360, PARTICLE_ALPHA, delay, 700, list);
    spawnParticle(7, x, y, x, y, x, y, c, 0.7f, 0, 0.2f, 2 * size, 0, 360, PARTICLE_LIGHT, delay, 700, list);
}

void fireStreak(float x1, float y1, float x2, float y2, int delay) {
    const int f = Rand(100, 150);
    // Three in four are orange: f = 140 gives (255, 140, 14), since 2f is capped at 255; the rest
    // are pure red.
    TRGB c = Rand(1, 4) <= 3 ? rgbOf(std::min(2 * f, 255), f, f / 10) : rgbOf(std::min(2 * f, 255), 0, 0);
    streak(2, x1, y1, x2, y2, c, delay, 500);
}

void emberSpark(float x, float y, int delay) {
    const int c = Rand(200, 255);
    const int k = Rand(1, 10);
    // Seven in ten red, one orange, two yellow; each rises 25 to 55 and drifts up to 25 sideways.
    TRGB col = k <= 7 ? rgbOf(c, 0, 0) : k == 8 ? rgbOf(c, c / 2, c / 4) : rgbOf(c, c, 0);
    spawnParticle(2, x, y, x + static_cast<float>(Rand(-25, 25)), y - static_cast<float>(Rand(25, 55)), x, y, col, 1,
                  0, 0.25f, 1.5f, 0, 0, PARTICLE_LIGHT, delay, 800);
}

void leafStreak(float x1, float y1, float x2, float y2, int delay, int life) {
    TRGB c;
    // One in three brown, else green.
    if (Rand(1, 3) == 1) {
        const int h = Rand(100, 110);
        c = rgbOf(h, h / 2, h / 10);
    } else {
        const int g = Rand(150, 200);
        c = rgbOf(g / 10, g, g / 10);
    }
    streak(4, x1, y1, x2, y2, c, delay, life);
}

void blueStreak(float x1, float y1, float x2, float y2, int delay) {
    const int f = Rand(100, 150);
    // One in four pure blue, else green-blue.
    TRGB c = Rand(1, 4) == 1 ? rgbOf(0, 0, std::min(2 * f, 255)) : rgbOf(0, f, std::min(2 * f, 255));
    streak(2, x1, y1, x2, y2, c, delay, 500);
}

void burstSpin(float x, float y, TOptRGB colour, int delay) {
    // The six burst variants differ only in picture, sizes, turn, blend and lifetime.
    burst(Rand(0, 1), x, y, colour, 0.5f, 1, 360, PARTICLE_LIGHT, delay, 500);
}
void burstSoft(float x, float y, TOptRGB colour, int delay) {
    burst(Rand(0, 1), x, y, colour, 0.5f, 1, 0, PARTICLE_ALPHA, delay, 500);
}
void burstShort(float x, float y, TOptRGB colour, int delay) {
    burst(Rand(0, 1), x, y, colour, 0.5f, 1, 0, PARTICLE_LIGHT, delay, 300);
}
void burstLong(float x, float y, TOptRGB colour, int delay) {
    burst(Rand(0, 1), x, y, colour, 0.5f, 1, 0, PARTICLE_LIGHT, delay, 600);
}
void burstBig(float x, float y, TOptRGB colour, int delay) {
    burst(1, x, y, colour, 1, 1, 0, PARTICLE_LIGHT, delay, 200);
}
void burstBigLong(float x, float y, TOptRGB colour, int delay) {
    burst(1, x, y, colour, 1, 1, 0, PARTICLE_LIGHT, delay, 300);
}

void leafDrift(float x, float y, TParticleList* list) {
    const float ex = x + static_cast<float>(Rand(-15, 15)), ey = y + static_cast<float>(Rand(-25, 25));
    // A control point at the start makes x = (1 - t²)x1 + t²x2, slow then fast; at the end it is
    // fast then slow.
    const bool atStart = Rand(0, 1) == 0;
    spawnParticle(Rand(9, 13), x, y, ex, ey, atStart ? x : ex, atStart ? y : ey, TRGB{}, 0.8f, 0, 0, 1, 0, 0,
                  PARTICLE_ALPHA, 0, 2000, list);
}
