#pragma once
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"

// One line of the credits and the font it is drawn in.
struct TCreditData {
    std::string txt;
    plat::PFont font;
};

// The credits: the lines of "txt/credits.txt" scroll upward over their
// background, beneath which the options panel that opened them shows through.
// A line starting with "$" is a title, one starting with "#" a heading; empty
// lines are left out. A click, Enter, Space or Escape closes the screen.
class TCredits : public TEkran {
public:
    plat::PImage img;
    std::vector<TCreditData> lista;
    float y = 768;  // top of the first line
    plat::PFont font1, font2, font3;

    void setup() override;
    void update() override;
    void draw() override;
    void prepare();
    void mainLoop(TEkran* caller);
    void _updateMove();
    void _drawBack();
    void _drawCredits();
    // Turns the text file's lines into credit lines.
    void readLines(const std::vector<std::string>& lines);
};

extern TCredits* credits;
