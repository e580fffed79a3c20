#pragma once
#include <string>

#include "app/ekran.h"

// Asked when "Play" is chosen with a quest to resume: resume it, start a new
// one (after a confirmation), or go back. The calling screen's scene keeps
// moving below it.
class TQuestContinue : public TEkran {
public:
    std::string txtAreYouSure;  // confirmation before a new quest replaces the saved one

    void setup() override;
    // "RESUME", "NEW", or the empty string when the player went back.
    std::string mainLoop(TEkran* caller);
    void prepare(TEkran* caller);
    void update() override;
    void draw() override;
    void goResume();
    void goStartNew();
    void goExit();
};

extern TQuestContinue* questContinue;
