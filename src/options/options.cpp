#include "options/options.h"

#include <algorithm>

#include "app/display.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "platform/input.h"

TOptions* options = nullptr;

void TOptions::setupMouse() {
    // The game's own cursor needs its pictures; without them the system pointer stays.
    bool own = customCursor && mouse && mouse->cur && mouse->cur->_img;
    if (mouse) mouse->_v = own ? 1 : 0;
    plat::showPointer(!own);
}

void TOptions::openScreen() { openDisplay(1024, 768, fullScreen, wideScreen); }

void TOptions::checkSoundStuff() {
    musicVol = std::clamp(musicVol, 0.0f, 1.0f);
    soundVol = std::clamp(soundVol, 0.0f, 1.0f);
    if (globalSnd) {
        globalSnd->setMusicVol(musicVol);
        globalSnd->setSoundVol(soundVol);
    }
}

void TOptions::loadOptions() {
    if (globalSnd) {
        globalSnd->setMusicVol(musicVol);
        globalSnd->setSoundVol(soundVol);
    }
}

bool TOptions::saveOptions() { return false; }
