#pragma once
#include <string>

#include "app/ekran.h"
#include "platform/graphics.h"

// The choice of the game mode, "TIMED" or "RELAXED", before a new quest: the
// panel spins and grows into place over the calling screen, then its buttons
// fade in. There is no way out without a choice.
class TModeSelection : public TEkran {
public:
    plat::PImage img;  // the panel
    float fade2 = 0, dFade2 = 0;  // the panel's appearance 0..1 and its target

    void setup() override;
    std::string mainloop(TEkran* caller);
    void prepare(TEkran* caller);
    void update() override;
    void draw() override;
    void _updateState();
    void _updateFade2();
    void _drawPanel();
};

extern TModeSelection* modeSelection;
