#pragma once
#include <string>

#include "app/ekran.h"
#include "platform/font.h"

// TEMPORARY: stands in for the main menu until it is built. Shows the game's
// title over the twilight sky and ends the program on a click.
class TTemporaryTitleScreen : public TEkran {
public:
    plat::PFont titleFont;
    plat::PFont bodyFont;
    float time = 0;

    void setup() override;
    std::string mainLoop(int firstEntry);
    void update() override;
    void draw() override;
};

extern TTemporaryTitleScreen* titleScreen;
