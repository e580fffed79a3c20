/*
 * Loads the partner pictures that exist, in number order, and shows them one after another.
 * prepare sets fade to 1 and takes the first picture. Each frame, update reads input and sets
 * dFade to 1 once the hold time has passed or a click came in. When fade and dFade are both 1, the
 * next picture is taken, and the loop ends when none is left.
 */
#include "tools/branding.h"

#include "app/display.h"
#include "app/globals.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "screens/moregames.h"

TBranding* branding = nullptr;

void TBranding::setup() {
    imgList.clear();
    for (int i = 1; i <= 10; ++i) {
        std::string path = dataRoot + languagePicture("gfx/branding/partnerscreen-" + std::to_string(i) + ".jpg");
        if (!plat::fileExists(path)) continue;
        if (plat::PImage img = plat::loadImage(path)) imgList.push_back(img);
    }
}

void TBranding::getNextImg() {
    if (imgList.empty()) {
        aktImg = nullptr;
        return;
    }
    aktImg = imgList.front();
    imgList.erase(imgList.begin());
    dFade = 0;
    // Each picture is held for 1.5 s on the clock before _updateTime sets dFade to 1.
    time = plat::millisecs() + 1500;
}

int TBranding::prepare() {
    fade = 1;
    dFade = 0;
    _prepareDelta();
    getNextImg();
    if (mouse) mouse->clear();
    // 1 means no picture exists, so mainLoop returns before drawing a single frame.
    return aktImg ? 0 : 1;
}

void TBranding::mainLoop() {
    TScreenScope scope("BRANDING");
    if (prepare() == 1) return;
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 0);
        if (mouse && mouse->leftPressed) dFade = 1;
        if (fade == 1 && dFade == 1 && !aktImg) break;
    }
    if (mouse) mouse->clear();
}

void TBranding::update() {
    // The full input step, so that a click is seen and closing the window works.
    frameInput();
    _updateTime();
    _updateFade();
}

void TBranding::_updateTime() {
    if (plat::millisecs() > time) dFade = 1;
    if (fade == 1 && dFade == 1) getNextImg();
}

void TBranding::draw() {
    plat::resetDrawState();
    if (aktImg) plat::drawImage(aktImg, 0, 0);
    _drawFade();
}
