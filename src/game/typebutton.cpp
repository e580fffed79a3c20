/*
 * Runs one match-type button from frame to frame. Each frame, update derives the button's scale
 * from its distance to the main place and its fill from the level's cooldown, moves it along a
 * flight that FlyTo started, and returns whether the pointer is over it. draw then shows it whole,
 * or dim with a full-strength band rising from the bottom as the cooldown passes.
 */
#include "game/typebutton.h"

#include <algorithm>
#include <cmath>

#include "app/ekran.h"
#include "app/globals.h"
#include "platform/scaleddraw.h"

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
// The picture's size, and the handle its rows fill from.
constexpr int kW = 93, kH = 94;
constexpr float kHandleX = 46, kHandleY = 47;
}  // namespace

PTypeButton createTypeButton(int mt, int x, int y) {
    auto b = std::make_shared<TTypeButton>();
    b->mt = mt;
    b->x = x;
    b->y = y;
    b->power = 1;
    b->s = 1;
    return b;
}

// The milliseconds are clamped to one second. For example, 30 s left and 500 ms to the tick give 1
// - 29.5 / 60 ≈ 0.51, and 1 s and 0 ms give 1.
float TTypeButton::CountPower(int seconds, int64_t msToTick) {
    const float ms = static_cast<float>(std::clamp<int64_t>(msToTick, 0, 1000));
    return 1 - (static_cast<float>(seconds) - 1 + ms / 1000) / 60;
}

int TTypeButton::iAmFlyingToRightSpot() const {
    return state == 1 && static_cast<int>(x2) == mainX && static_cast<int>(y2) == mainY ? 1 : 0;
}

// Each flight starts where the button is now and bends through the fixed point (150, 600).
void TTypeButton::FlyTo(int tx, int ty) {
    state = 1;
    p = 0;
    x1 = static_cast<float>(x);
    y1 = static_cast<float>(y);
    x2 = static_cast<float>(tx);
    y2 = static_cast<float>(ty);
    mx = 150;
    my = 600;
}

void TTypeButton::_updateFly() {
    // The flight eases out: k = sin(90° · p). It takes about 100 frames at a frameDelta of 1, and
    // the button rests again once p reaches 1.
    p = std::min(1.0f, p + 0.01f * frameDelta);
    const float k = std::sin(90 * kDeg * p);
    const float a = (1 - k) * (1 - k), b = 2 * k * (1 - k), c = k * k;
    x = static_cast<int>(a * x1 + b * mx + c * x2);
    y = static_cast<int>(a * y1 + b * my + c * y2);
    if (p >= 1) state = 0;
}

int TTypeButton::_updateOver(int px, int py) const {
    // A button that is cooling down, sits in the main place (scale 1) or is flying never counts as
    // under the pointer.
    if (power < 1 || s == 1 || state != 0) return 0;
    const float w = kW * s, h = kH * s;
    const int left = static_cast<int>(static_cast<float>(x) - w / 2), top = static_cast<int>(static_cast<float>(y) - h / 2);
    return px >= left && px < left + static_cast<int>(w) && py >= top && py < top + static_cast<int>(h) ? 1 : 0;
}

int TTypeButton::update(int seconds, int64_t msToTick, int px, int py) {
    const float dist = std::hypot(static_cast<float>(mainX - x), static_cast<float>(mainY - y));
    power = CountPower(seconds, msToTick);
    // The button is full size in the main place and 70 % at 40 px away or more. At 20 px the scale
    // is 0.85.
    s = 1 - 0.3f * std::min(dist, 40.0f) / 40;
    // The active type's button, and one on its way to the main place, never shows the cooldown.
    if (s == 1 || iAmFlyingToRightSpot()) power = 1;
    if (state == 1) _updateFly();
    return _updateOver(px, py);
}

void TTypeButton::draw() const {
    if (!img) return;
    plat::resetDrawState();
    plat::setScale(s, s);
    if (power >= 1) {
        plat::drawImage(img, static_cast<float>(x), static_cast<float>(y));
    } else {
        // Faded the same every frame of the cooldown: from a copy made once.
        plat::setAlpha(0.3f);
        plat::drawImageAtSize(img, static_cast<float>(x), static_cast<float>(y));
        plat::setAlpha(1);
        // l is the number of picture rows shown at full strength, counted from the bottom. A power
        // of 0.5 gives 47 of the 94 rows.
        const int l = std::clamp(static_cast<int>(std::max(0.0f, power) * kH), 0, kH);
        if (l > 0)
            plat::drawSubImageRect(img, static_cast<float>(x), static_cast<float>(y) + static_cast<float>(kH - l) * s,
                                   kW, static_cast<float>(l), 0, static_cast<float>(kH - l), kW, static_cast<float>(l),
                                   kHandleX, kHandleY);
    }
    plat::resetDrawState();
}
