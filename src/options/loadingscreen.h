#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"

// The loading screen. After the display opens, start-up runs PART1 to PART5:
// every screen's set-up, the catalogues, the sounds and the profiles, one
// step at a time, with a progress bar that moves one even step per item and
// ends exactly full. ShowEnd then fades the main menu's park in under the
// title, where the menu's opening takes over.
class TLoadingScreen : public TEkran {
public:
    plat::PImage back;
    plat::PImage img;   // the progress picture
    plat::PImage logo;  // the main menu's title and ribbon, mid-handled
    plat::PImage rib;
    plat::PFont font;
    int p = 0;            // steps done
    int maxProgress = 1;  // steps expected
    std::string txt;

    // One item of the loading sequence.
    struct TStep {
        int part;          // PART1 to PART5
        const char* what;  // for the debug log
        std::function<void()> run;
    };
    // The sequence, in order. A screen added later is one line here.
    static const std::vector<TStep>& steps();

    void _drawBack();
    void _drawProgress();
    void PART1();
    void PART2();
    void PART3();
    void PART4();
    void PART5();
    void progress();
    void drawMe();
    void ShowEnd();
    void draw() override;
    void update() override;

private:
    int64_t lastShown = -1000;  // clock time of the last frame shown
    bool assetsLoaded = false;
    void loadAssets();
    void runPart(int part);
};

extern TLoadingScreen* loadingScreen;
