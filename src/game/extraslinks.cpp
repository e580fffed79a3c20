/*
 * Fills the function hooks of `mainGameLinks` and `tutorialLinks`. The lambdas read the global
 * `mainGame` each time they run. When it is absent they return null, 0 or false, or do nothing, so
 * they can be installed before any game screen exists.
 */
#include "game/extraslinks.h"

#include "game/maingame.h"
#include "game/tutorial.h"
#include "tools/playlog.h"
#include "world/awards.h"
#include "world/profilemanager.h"

void linkGameExtras() {
    mainGameLinks.tutorialUpdate = tutorialUpdate;
    mainGameLinks.tutorialDraw = tutorialDraw;
    mainGameLinks.tutorialEraseTip = tutorialEraseTip;
    mainGameLinks.tutorialFadingForWin = tutorialFadingForWin;
    mainGameLinks.powerUpAward = checkPowerUpAward;
    mainGameLinks.winAwards = checkWinAwards;
    mainGameLinks.playLog = [](int result) {
        // No log entry is made without a screen and its level, since the entry is built from the
        // level and its board.
        if (!mainGame || !mainGame->level) return;
        TPlayLogGame g;
        g.continueLevel = mainGame->continueLevel;
        g.puzzleTimes = mainGame->listaCzasow;
        g.levelTime = mainGame->levelTime;
        for (int i = 0; i < 6; ++i) g.bonusUse[i] = mainGame->bonusUse[i];
        addPlayLogEntry(result, *mainGame->level, &mainGame->m3Game, g, tutorialProfile());
    };

    // The tutorial sees a board only while a level is loaded.
    tutorialLinks.board = []() -> TM3Game* { return mainGame && mainGame->level ? &mainGame->m3Game : nullptr; };
    tutorialLinks.isMatch = [] { return mainGame ? mainGame->isMatch() : 0; };
    tutorialLinks.isChainBroken = [] { return mainGame ? mainGame->isChainBroken() : 0; };
    // This returns false without a screen. Otherwise the answer and `out` come from
    // `getPowerUpDim`.
    tutorialLinks.powerUpDim = [](int kind, TDim& out) { return mainGame && mainGame->getPowerUpDim(kind, out); };
    tutorialLinks.showHint2 = [] {
        if (mainGame) mainGame->showHint2();
    };
    tutorialLinks.hideHint = [] {
        if (mainGame) mainGame->hideHint();
    };
}
