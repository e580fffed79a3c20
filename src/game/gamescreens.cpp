/*
 * Builds the game, win and lose screens and links the quest, profile and screen-runner callbacks
 * to the one game screen, so those modules reach it without knowing its type. createGameScreens
 * must run before anything calls the callbacks, and setupGameScreens skips any screen that was
 * never created. runStartLevel is a command-line route into play: it finds catalogue level n,
 * makes sure a player exists, applies the given options, loads the level and runs the main loop.
 */
#include "game/gamescreens.h"

#include <cstdio>

#include "app/control.h"
#include "app/startup.h"
#include "app/trace.h"
#include "game/losescreen.h"
#include "game/maingame.h"
#include "game/winscreen.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "platform/log.h"
#include "util/strings.h"
#include "world/profilemanager.h"
#include "world/questworld.h"

void createGameScreens() {
    mainGame = new TMainGame();
    winScreen = new TWinScreen();
    loseScreen = new TLoseScreen();
    // Each callback reads the global mainGame when it is called, so the screen must outlive all of
    // them.
    screenRunners.mainGame = [] { return mainGame->mainLoop(); };
    questScreens.setLevel = [](const std::shared_ptr<TLevel>& l) { mainGame->setLevel(l); };
    questScreens.setStartData = [] { mainGame->setStartData(); };
    questScreens.setContinueLevel = [](int v) { mainGame->continueLevel = v; };
    profileLinks.board = []() -> TM3Board* { return &mainGame->m3Game; };
    // Returns -1 unless l is the level the game screen is playing.
    profileLinks.levelTime = [](const TLevel* l) { return l && mainGame->level.get() == l ? mainGame->levelTime : -1; };
    profileLinks.questLevelLoaded = [](const std::shared_ptr<TLevel>& l) {
        mainGame->setLevel(l);
        mainGame->levelTime = 0;
    };
}

void setupGameScreens() {
    // Tests of the loading sequence run it without the game's screens.
    if (mainGame) mainGame->setup();
    if (winScreen) winScreen->setup();
    if (loseScreen) loseScreen->setup();
}

namespace {
// Stage and level numbers of catalogue level n, counted over the stages in order.
bool catalogueLevel(int n, int& stage, int& levelNo) {
    // n is 1-based, counted over non-null levels of non-null stages in order; for example, with
    // stages of 3 and 5 levels, n = 4 is the second stage's first level. The ids returned are the
    // stage's and level's own ids, not their positions.
    if (!levelManager || n < 1) return false;
    int k = 0;
    for (const auto& s : levelManager->stages) {
        if (!s) continue;
        for (const auto& l : s->levels) {
            if (!l || ++k != n) continue;
            stage = s->id;
            levelNo = l->id;
            return true;
        }
    }
    return false;
}
}  // namespace

bool runStartLevel(int n, const std::string& matchType, const std::string& mode, const std::string& hero) {
    int stage = 0, levelNo = 0;
    if (!catalogueLevel(n, stage, levelNo)) {
        std::fprintf(stderr, "--start-level: the catalogue has no level %d\n", n);
        return false;
    }
    // Without a current player, one is made, added to the list and selected.
    if (!profileManager->profile) {
        // A throw-away player for the author; it stays in the user folder.
        auto p = std::make_shared<TProfile>();
        p->name = "Tester";
        p->QUEST_startNew();  // a new player's quest: cash, tutorial tips, park
        profileManager->profiles.push_back(p);
        profileManager->profile = p;
        plat::debugLog("--start-level: no player yet; playing as \"Tester\"");
    }
    TProfile& p = *profileManager->profile;
    // Empty options leave the profile's setting unchanged; hero strings other than "girl" and
    // "boy" do too.
    if (!matchType.empty()) p.matchType = upper(matchType);
    if (!mode.empty()) p.gameMode = upper(mode);
    if (hero == "girl") p.hero = 0;
    else if (hero == "boy") p.hero = 1;
    p.nrStageu = stage;
    p.nrLevelu = levelNo;
    p.gameType = "MAIN-GAME";
    traceEvent("start-level", {{"level", traceRaw(std::to_string(n))},
                               {"stage", traceRaw(std::to_string(stage))},
                               {"number", traceRaw(std::to_string(levelNo))},
                               {"match-type", p.matchType},
                               {"mode", p.gameMode}});
    // A load that fails, leaves no quest level or gives one with no rows ends the run before the
    // loop.
    if (!p.QUEST_loadActLevel() || !p.questLevel || p.questLevel->rows <= 0) {
        std::fprintf(stderr, "--start-level: level %d could not be loaded\n", n);
        return false;
    }
    // Loading the level handed it to the game screen.
    mainGame->levelTime = 0;
    // The play time is reset before setStartData, and the profile is saved before the loop starts.
    // True is returned only after the main loop exits.
    mainGame->setStartData();
    profileManager->save();
    Control::start();
    screenName = "MAIN-GAME";
    Control::mainLoop();
    return true;
}
