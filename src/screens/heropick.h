#pragma once
#include <string>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"

// The choice of the hero for a new quest: the girl or the boy, by their
// pictures or their names. There is no way out without a choice.
class THeroPick : public TEkran {
public:
    plat::PImage back;
    plat::PFont titleFont;
    std::string txtTitle, txtHer, txtHim;
    int overHero = 0;  // 0 none, 1 the girl, 2 the boy under the pointer
    int wyn = 0;       // 0 the girl, 1 the boy

    void setup() override;
    int mainLoop(TEkran* caller);
    void prepare(TEkran* caller);
    void update() override;
    void draw() override;
    void _updateOverText();
    void _drawPanel();
    void _drawHeroes();
    void goHer();
    void goHim();

private:
    // The pointer is over a hero's name area (the name 50 units wider and higher).
    bool overName(const std::string& name, float x) const;
};

extern THeroPick* heroPick;
