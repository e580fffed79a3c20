#pragma once
#include <string>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"

class TAward;

// The awards screen, opened from the main menu ("AWARDS"): every award of the
// catalogue in two columns of ten, each with its emblem, title and
// description, those the current profile holds at full strength and the
// others faint. The wording follows the profile's hero. "OK" (or Escape)
// fades to black and returns "MAIN-MENU".
//
// Its setup loads the award catalogues, so it runs before the profiles are
// read; its fonts and the "award received" heading also serve the
// announcement overlay.
class TAwardsScreen : public TEkran {
public:
    plat::PImage back;        // "gfx/gui/awards/back.jpg"
    plat::PImage announce;    // "gfx/gui/awards/announce.png": the new award's band and burst, from the top
    plat::PImage podPrzycisk; // the game screen's corner underlay, behind "OK"
    plat::PFont font1, font2, font3, font4;  // Magic at 32, 20, 72 and 32
    std::string txtTitle, txtAwardReceived;

    void setup() override;
    void update() override;
    void draw() override;
    void _drawBack();
    void _drawAward(const TAward& award, float x, float y);
    void _drawAwards();
    void prepare();
    std::string mainloop();
    void goExit();
};

extern TAwardsScreen* awardsScreen;
