#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/effectlist.h"
#include "gui/guiobject.h"  // TRGB
#include "platform/graphics.h"

// Firework sparks: a burst of 36 sparks thrown in a ring that fall under
// gravity and fade out after half a second to a second. Gained stars of the
// game screen and the win screen burst them.
class TFireWork : public TEffect {
public:
    int64_t time = 0;  // when fading starts
    float x = 0, y = 0, ax = 0, ay = 0;
    float ady = 0;     // gravity
    float adx = 0;
    TRGB rgb;
    float a = 1;
    int n = 0;         // picture in fireworkImages
    float rot = 0;

    void update();
    void draw();
};
using PFireWork = std::shared_ptr<TFireWork>;

// 0 "gfx/particles/3.png", 1 "gfx/particles/1.png", 2 "gfx/particles/star.png", 3 "gfx/particles/star2.png".
extern std::vector<plat::PImage> fireworkImages;
extern TEffectList<TFireWork> allFireWorks;

// A burst at (x, y) with its sound.
void fireworkBurst(float x, float y);
void updateFireWorks();
void drawFireWorks();
