#include "screens/lisc.h"

#include <algorithm>

#include "app/globals.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/random.h"

std::vector<plat::PImage> TLisc::pictures;
std::vector<std::shared_ptr<TLisc>> TLisc::feathers;
int64_t TLisc::nextFeather = 0;

void TLisc::setup() {
    pictures.clear();
    for (int i = 0; i <= 6; ++i) {
        plat::PImage img = loadImageChecked(dataRoot + "gfx/gui/mainMenu/feather" + std::to_string(i) + ".png");
        // The first three turn about their middle; the others about their quill's end.
        if (img && i <= 2) plat::midHandleImage(img);
        pictures.push_back(img);
    }
}

std::shared_ptr<TLisc> TLisc::createNew() {
    auto f = std::make_shared<TLisc>();
    f->x = static_cast<float>(Rand(400, 700));
    f->y = static_cast<float>(Rand(-100, -50));
    f->rS = Rnd(-4, 4);
    f->ax = Rnd(0.3f, 0.6f);
    f->ay = Rnd(0.4f, 1.0f);
    f->a = 0;
    f->n = Rand(0, 6);
    f->as = Rnd(0.002f, 0.005f);
    feathers.push_back(f);
    return f;
}

void TLisc::updateAll() {
    // A copy: a feather that fades out leaves the list while it is walked.
    auto live = feathers;
    for (const auto& f : live) f->update();
    const int64_t now = plat::millisecs();
    if (now > nextFeather) {
        nextFeather = now + 500;
        createNew();
    }
}

void TLisc::drawAll() {
    for (const auto& f : feathers) f->draw();
    plat::setAlpha(1);
    plat::setRotation(0);
}

void TLisc::update() {
    x += ax * frameDelta;
    y += ay * frameDelta;
    r += rS * frameDelta;
    a += as * frameDelta;
    if (a > 1) {
        a = 1;
        as = -as / 2;
    }
    if (a < 0) {
        a = 0;
        destroy();
    }
}

void TLisc::draw() const {
    if (n < 0 || n >= static_cast<int>(pictures.size()) || !pictures[static_cast<size_t>(n)]) return;
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(a);
    plat::setScale(1, 1);
    plat::setRotation(r);
    plat::setColor(255, 255, 255);
    plat::drawImage(pictures[static_cast<size_t>(n)], x, y);
}

void TLisc::destroy() {
    gone = true;
    feathers.erase(std::remove_if(feathers.begin(), feathers.end(), [this](const auto& f) { return f.get() == this; }),
                   feathers.end());
}
