#pragma once
#include <string>

#include "app/ekran.h"

// The player's settings: display, cursor and volumes. The settings file and
// the options panel come with the options screen; until then the values are
// the first-run ones and the display mode comes from the command line.
class TOptions : public TEkran {
public:
    int fullScreen = 0;   // a window until the options panel can switch it
    int wideScreen = 0;
    int customCursor = 0;
    int actCursorN = 0;
    float soundVol = 0.5f;
    float musicVol = 0.3f;
    int debugMode = 1;
    // Whether the settings were read from the settings file this run; only
    // then are they written back at shutdown.
    bool loaded = false;

    void setupMouse();
    void openScreen();
    void checkSoundStuff();
    void loadOptions();
    // Writes the settings file; false when nothing was written.
    bool saveOptions();
};

extern TOptions* options;
