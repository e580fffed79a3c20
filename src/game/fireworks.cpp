// Firework sparks.
#include "game/fireworks.h"

#include <cmath>

#include "app/globals.h"
#include "game/effectmath.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/spriteblitter.h"

std::vector<plat::PImage> fireworkImages;
TEffectList<TFireWork> allFireWorks;

void fireworkBurst(float x, float y) {
    if (globalSnd) globalSnd->playFireWork();
    const int64_t now = plat::millisecs();
    // Angles 1, 11, ..., 351 give 36 sparks 10 degrees apart, each thrown at 2 to 3 units per
    // frame.
    for (int deg = 1; deg <= 351; deg += 10) {
        const float v = Rnd(2, 3);
        auto f = std::make_shared<TFireWork>();
        f->x = x;
        f->y = y;
        f->ax = v * fxm::cosDeg(static_cast<float>(deg));
        f->ay = v * fxm::sinDeg(static_cast<float>(deg));
        // The spark uses picture 3 when Rand(1, 3) is at most 2, and picture 2 otherwise. `adx`
        // stays 0, so only the gravity `ady` bends the path.
        f->n = Rand(1, 3) <= 2 ? 3 : 2;
        // Fading starts 500 to 1000 ms after the burst.
        f->time = now + Rand(500, 1000);
        f->ady = Rnd(0.03f, 0.05f);
        allFireWorks.add(f);
    }
}

void TFireWork::update() {
    const float fd = frameDelta;
    x += ax * fd;
    y += ay * fd;
    ax += adx * fd;
    ay += ady * fd;
    rot += 3 * fd;
    if (plat::millisecs() > time) {
        // At 0.05 per frame a full spark fades out in about 20 frames once its time has passed.
        a -= 0.05f * fd;
        if (a < 0) destroy();
    }
}

void TFireWork::draw() {
    // An index outside `fireworkImages` or a faded spark draws nothing.
    if (n < 0 || n >= static_cast<int>(fireworkImages.size()) || a <= 0) return;
    plat::drawImage(fireworkImages[static_cast<size_t>(n)], std::trunc(x), std::trunc(y));
}

void updateFireWorks() {
    allFireWorks.each([](TFireWork& f) { f.update(); });
}

void drawFireWorks() {
    // Halved, turned, tinted sparks: our own blitter's kind of picture.
    const bool wasBlitting = plat::spriteBlitter();
    plat::setSpriteBlitter(true);
    plat::setBlend(plat::BLEND_LIGHT);
    plat::setScale(0.5f, 0.5f);
    allFireWorks.each([](TFireWork& f) {
        plat::setAlpha(f.a);
        plat::setRotation(f.rot);
        plat::setColor(f.rgb.r, f.rgb.g, f.rgb.b);
        f.draw();
    });
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setRotation(0);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::setSpriteBlitter(wasBlitting);
}
