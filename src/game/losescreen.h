#pragma once
#include <string>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"

// The lose screen: the game screen dimmed under a panel with one line and the
// "RESTART" and "MAINMENU" buttons. Returns "RESTART" or "MAIN-MENU" once its
// panel has faded out.
class TLoseScreen : public TEkran {
public:
    plat::PImage img;
    int toExit = 0;
    std::string txtInfo;
    plat::PFont font;
    // Frames the loop has run; a screen whose GUI lost its buttons still answers to keys.
    int frames = 0;

    TLoseScreen() { id = "LOSESCREEN"; }
    void setup() override;
    void draw() override;
    void update() override;
    void _drawBack();
    void _updateBack();
    void prepare();
    std::string mainLoop();
    void goMAIN_MENU();
    void goRESTART();
    // One frame's answer to the buttons and keys.
    void controls();
};

extern TLoseScreen* loseScreen;
