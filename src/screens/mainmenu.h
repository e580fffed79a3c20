#pragma once
#include <cstdint>
#include <string>

#include "app/ekran.h"
#include "game/particles.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/layercache.h"

// The title screen, the controller's first screen. An animated twilight
// scene of the park (neglected or rebuilt, by the player's progress) with
// the keepers' cottage: shimmering water, pulsing windows, the cauldron's
// lamp, its bubbles, chimney smoke and drifting feathers. The title flies in
// on the first visit of a run while the panel and the buttons fade in; a
// caption slides out beside the hovered button. Returns "NEW-QUEST",
// "RESUME-QUEST", "AWARDS", "MORE-GAMES" or "END".
class TMainMenu : public TEkran {
public:
    // ---- pictures ----
    plat::PImage back[2];  // the park before (0) and after (1) it is rebuilt
    plat::PImage panelik;  // the panel behind the buttons
    plat::PImage title, ribon;
    plat::PImage water;
    plat::PImage przykrywka;   // the chimney and roof in front of the smoke
    plat::PImage galaz, galaz2;  // right and left branch
    plat::PImage greenLight;     // the cauldron lamp's glow
    plat::PImage pin;
    plat::PImage okna[3];  // the lit windows
    struct TPoint {
        float x, y;
    };
    TPoint oknoDim[3] = {{330, 439}, {723, 372}, {539, 221}};
    // Pulsing light levels and their targets: the three windows, then the lamp.
    float oknoA[4] = {0, 0, 0, 0};
    float dOknoA[4] = {1, 1, 1, 1};

    // ---- the current profile's hero ----
    plat::PImage heroImg;
    int hAdX = 0;  // offset of the profile text
    float heroA = 0;
    int overHero = 0;

    // ---- texts ----
    std::string txtAreYouSure, txtPlayers, txtAwards, txtSettings, txtPlay, txtProfile1, txtProfile2;
    std::string txtProfileText;
    plat::PFont font1, font2, font4;

    // ---- the scene ----
    TParticleList smokeParts;
    float waterA = 0, dWaterA = 1;
    float addA = 0;  // how far the hover caption has turned from black to cyan
    // Clock times of the next sparkle, pause check, cauldron bubble and smoke puff.
    int64_t waterTime = 0, titleTime = 0, kociolTime = 0, dymTime = 0;
    int showMeTheBegining = 0;
    float beginPer = 1;  // progress of the opening, 0 to 1
    plat::TLayerCache stillBack;  // the park with the logo over it, once the title has landed

    void setup() override;
    void draw() override;
    void update() override;

    void _drawBack();
    void _drawStillBack();
    void _drawPanelOverWater();
    void _drawFeathers();
    void _drawWater();
    void _drawOkna();
    void _drawPrzykrywka();
    void _drawLogo();
    void _drawTitleText(const std::string& text, float x, float y, float alpha, float highlight);
    void _drawTitles();
    void _drawProfile();
    void _drawHero();
    void _updateEnviroment();
    void _updateFromOtherScreen() override;
    void _updateBegining();
    void _updateHero();
    void _prepareProfileManagerButton();
    void _prepareSelf();
    void prepare(int first);
    std::string mainLoop(int first);
    void _controlKEYBOARD();
    void _controlGUI();
    void goProfileManager();
    void goPlay();
    void goAwards();
    void goSettings();
    void goExit();
    void goOut();
    void goMore();
    // No player yet (the very first start): the name entry over the menu
    // names the first profile, prefilled with the default player name.
    void askFirstPlayer();

    // The park picture for the current profile (the first one without a profile).
    plat::PImage parkPicture() const;
    // The title's resting point: its top-left corner 10 units in from the screen's.
    void titleRest(float& tx, float& ty) const;

private:
    bool readyTraced = false;  // the "menu-ready" event of this visit was written
    void traceReady();
};

extern TMainMenu* mainMenu;
