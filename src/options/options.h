#pragma once
#include <array>
#include <string>

#include "app/ekran.h"
#include "datafiles/rcmfile.h"
#include "platform/graphics.h"

// The player's settings (full screen or window, wide screen, the game's own
// cursor and which of its four paws, music and effect volumes) and the options
// panel, a modal screen drawn over the screen that opened it. Start-up loads
// the settings from "<user folder>/Data/settings.dat" before the display
// opens; the panel saves them when it closes, Alt+Enter when it switches the
// display, and shutdown once more. Other screens call mainLoop and act on its
// answer: "" (closed), "RESTART" or "MAIN-MENU" (both only from the game).
class TOptions : public TEkran {
public:
    // Pictures.
    plat::PImage kosc;                   // slider knob, handle at its centre
    plat::PImage pasek;                  // the filled part of a volume bar
    plat::PImage podSound;               // the frame of a volume bar
    std::array<plat::PImage, 4> cursor;  // previews of the four paws

    // Settings, as the file keeps them.
    int fullScreen = 1;
    int wideScreen = 0;
    int customCursor = 0;  // 1: the game draws its paw and hides the system pointer
    int actCursorN = 0;    // paw style 0..3
    float soundVol = 0.5f;
    float musicVol = 0.3f;
    int debugMode = 1;
    // --fullscreen (1) or --window (0): the display of this run only, never
    // saved; -1 follows the settings. Switching the display clears it.
    int displayOverride = -1;

    // The panel.
    float optAX = -80, optAY = 0;  // offset of the volume bars and their hit areas
    int overCursor = 0;            // cursor preview under the pointer, or -1
    int holdedMusic = 0, holdedSound = 0, holdedNothing = 0;  // where the drag started

    // The game-play screen sets itself here when it exists: opened from it the
    // panel offers "restart" and "mainMenu" instead of "credits".
    static TEkran* gameScreen;

    void setup() override;
    void draw() override;
    void update() override;

    void setupMouse();
    // Writes the settings file; false when it could not be written (the player
    // is told once, and the previous file is left whole).
    bool saveOptions();
    void loadOptions();
    void openScreen();
    void prepare(TEkran* caller);
    std::string mainLoop(TEkran* caller);
    void goCREDITS();
    void goRESTART();
    void goMAINMENU();
    void checkSoundStuff();
    void switchScreen();

    // Our own.
    static std::string settingsPath();
    // Full screen in this run (the settings, or the command line's choice).
    int fullScreenNow() const { return displayOverride >= 0 ? displayOverride : fullScreen; }
    // Alt+Enter, from every frame's input step: switch the display and save.
    void checkFullScreenKey();
    // The settings as the file holds them.
    TRCMFile settingsFile() const;
    std::string settingsText() const;
    // Reads the keys a file has; a missing or unreadable value keeps the
    // current one, and values out of range are brought into it.
    void readSettings(TRCMFile& file);
    // One frame's clicks and keys of the open panel (taken only when fully shown).
    void handleInput();
    bool calledFromGame() const { return gameScreen && ekran == gameScreen; }
    // The settings as a trace event (volumes in hundredths).
    void traceSettings(const std::string& event) const;

private:
    std::string savedText;    // what the file holds, so an unchanged save writes nothing
    bool saveFailed = false;  // the player has been told; not again until a save works
    void dropKeys();
    void updateSwitches();
    void updateBars();
    void updateCursorPreviews();
    void setCursorStyle(int n);
    void _drawControls();  // cursor previews and volume bars over the panel
    float barValue(float x0) const;
};

extern TOptions* options;
