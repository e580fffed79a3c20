#include "app/objects.h"

#include "app/control.h"
#include "app/screenpreview.h"
#include "datafiles/teksty.h"
#include "gui/mouse.h"
#include "match3/background.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "screens/credits.h"
#include "screens/moregames.h"
#include "screens/titlescreen.h"
#include "tools/branding.h"

void createGameObjects() {
    titleScreen = new TTemporaryTitleScreen();
    moreGames = new TMoreGames();
    credits = new TCredits();
    globalSnd = new TGlobalSnd();
    options = new TOptions();
    mouse = new TMouse();
    levelManager = new TLevelManager();
    branding = new TBranding();
    globalSnd->currentStage = questStageNumber;
    screenRunners.mainMenu = [](int first) { return titleScreen->mainLoop(first); };
    screenRunners.moreGames = [] { return moreGames->mainLoop(); };
    registerScreenOpener("OPTIONS", [](TEkran* under) { return options->mainLoop(under); });
    registerScreenOpener("CREDITS", [](TEkran* under) {
        // The credits show over the options panel, as when opened from it.
        options->prepare(under);
        options->alpha = 1;
        options->fade = options->dFade;
        credits->mainLoop(options);
        return std::string();
    });
    registerScreenOpener("MOREGAMES", [](TEkran*) {
        TScreenScope scope("MORE-GAMES");
        return moreGames->mainLoop();
    });
}

void runLoadingSequence() {
    globalSnd->setup();
    options->setupMouse();
    for (int n : {1, 6}) globalSnd->_setupExactMusicByNR(n);
    Teksty::setup();
    titleScreen->setup();
    loadBackGroundList();
    levelManager->setup();
    initPowerUpMax();
    options->setup();
    credits->setup();
    for (int n : {7, 2, 8, 3, 4, 5, 9}) globalSnd->_setupExactMusicByNR(n);
}
