#pragma once
#include <string>

#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/font.h"

// Shared set-up of the GUI tests: a headless display, one nominal frame per
// update, and a mouse whose fields the tests set directly.
struct TGuiTestEnv {
    TMouse mouse;
    TGuiTestEnv();
    ~TGuiTestEnv();
    // Puts the pointer at (x, y) for the next update; `press` as a fresh click.
    void pointer(float x, float y, bool press = false, bool held = false);
};

// A TrueType font for measuring (the game's body font, or a system one); null when none is found.
plat::PFont testFont(int size = 20);
std::string testFontPath();
// A picture file from the built game folder (empty when there is none).
std::string kitPicture(const std::string& name);
