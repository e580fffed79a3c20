#include "app/objects.h"

#include "app/control.h"
#include "datafiles/teksty.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "screens/titlescreen.h"

void createGameObjects() {
    titleScreen = new TTemporaryTitleScreen();
    globalSnd = new TGlobalSnd();
    options = new TOptions();
    mouse = new TMouse();
    globalSnd->currentStage = questStageNumber;
    screenRunners.mainMenu = [](int first) { return titleScreen->mainLoop(first); };
}

void runLoadingSequence() {
    globalSnd->setup();
    options->setupMouse();
    for (int n : {1, 6}) globalSnd->_setupExactMusicByNR(n);
    Teksty::setup();
    titleScreen->setup();
    for (int n : {7, 2, 8, 3, 4, 5, 9}) globalSnd->_setupExactMusicByNR(n);
}
