#pragma once
#include <cstdint>
#include <vector>

#include "app/ekran.h"
#include "platform/graphics.h"

// The partner screen at start-up, before the loading screen: up to ten
// full-screen pictures "gfx/branding/partnerscreen-1..10.jpg" (those that
// exist), each fading in from black, held a moment and fading out. A click
// skips the picture on screen; closing the window ends the program the normal
// way. Start-up leaves the screen out when "noLogo.txt" exists.
class TBranding : public TEkran {
public:
    std::vector<plat::PImage> imgList;  // still to show, in order
    plat::PImage aktImg;                // on screen, or none
    int64_t time = 0;                   // clock time at which the picture starts to fade out

    void setup() override;
    void update() override;
    void draw() override;
    void _updateTime();
    void getNextImg();
    int prepare();
    void mainLoop();
};

extern TBranding* branding;
