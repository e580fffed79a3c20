#pragma once
#include <cstdint>
#include <memory>

#include "platform/graphics.h"

// One of the three match-type buttons at the bottom left of the game screen.
// The active type's button rests in the main place at full size and cannot
// be clicked; the other two rest in the side places at 70 % and fill from the
// bottom while the match-type cooldown runs. A change flies the buttons to
// their new places along curves.
class TTypeButton {
public:
    int mt = 0;           // 0 swap, 1 chain, 2 group
    int x = 0, y = 0;     // centre on screen
    int state = 0;        // 0 resting, 1 flying
    float power = 1;      // cooldown fill 0..1; 1 = usable
    float p = 0;          // flight progress
    float s = 1;          // scale
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    // The main place, where the active type's button rests.
    int mainX = 46, mainY = 724;
    plat::PImage img;     // the button picture, 93 x 94, mid-handled

    void draw() const;
    void _updateFly();
    // 1 when the pointer is over a usable button in a side place.
    int _updateOver(int pointerX, int pointerY) const;
    // The share of the 60 s cooldown that has passed: `seconds` left on the
    // level's cooldown and `msToTick` until the level clock's next tick.
    static float CountPower(int seconds, int64_t msToTick);
    // One frame; the pointer test of _updateOver.
    int update(int seconds, int64_t msToTick, int pointerX, int pointerY);
    int iAmFlyingToRightSpot() const;
    void FlyTo(int tx, int ty);
};
using PTypeButton = std::shared_ptr<TTypeButton>;

PTypeButton createTypeButton(int mt, int x, int y);
