#pragma once
#include <string>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"

// The yes/no question over the calling screen, which it darkens: "yes" or
// Enter answer 1, "no" or Escape 0. Without its "no" button it is a notice
// with a single "OK".
class TPopUp : public TEkran {
public:
    std::string txt;    // the question
    plat::PImage img;   // panel in use
    plat::PImage img1, img2;
    int wynik = 0;      // the answer (an int here, unlike a screen's result name)
    plat::PFont _font;
    std::string txtOk;  // caption of the single button of a notice

    void setup() override;
    int mainLoop(const std::string& question, TEkran* screen, int withNo);
    void prepare(const std::string& question, TEkran* screen, int withNo);
    void update() override;
    void draw() override;

private:
    // The "yes" button as the GUI file places and names it; a notice moves it to the middle.
    float yesX = 0, yesY = 0;
    std::string yesCaption;
};

extern TPopUp* popUp;

// Asks a question over `screen` with "yes" and "no": 1 yes, 0 no.
int askYesNo(const std::string& question, TEkran* screen);
