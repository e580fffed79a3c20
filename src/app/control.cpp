/*
 * Runs the game as a loop of named steps. Each screen runner or quest step returns the name of the
 * next step, and mainLoop feeds it back through dispatch until "END". Names are matched in upper
 * case, and an unknown name or a screen this build lacks leads to the main menu. Quest steps work
 * on the shared questWorld and go to the main menu when it is null or has no profile. They move
 * the profile's stage and level counters and save the profile, then call prepareQuestLevel before
 * naming MAIN-GAME or MAPA.
 */
#include "app/control.h"

#include "app/ekran.h"
#include "options/options.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"

// The next step's name, read by mainLoop on each round.
std::string screenName;
std::string gameMode = "QUEST";
// 1 until the main menu first runs, then 0.
int menuFirstEntry = 1;
TScreenRunners screenRunners;
TQuestWorld* questWorld = nullptr;

namespace {
// Runs a top-level screen under its controller name, or goes back to the
// main menu when that screen is not part of this build.
std::string runScreen(const std::string& name, const std::function<std::string()>& runner) {
    // An empty std::function marks a screen this build does not have.
    if (!runner) {
        plat::debugLog("no screen for \"" + name + "\": going to the main menu");
        return "MAIN-MENU";
    }
    setCurrentScreenName(name);
    return runner();
}

// True, after logging, when there is no world or no profile; callers then return to the main menu.
bool noWorld(const char* what) {
    if (questWorld && questWorld->hasProfile()) return false;
    plat::debugLog(std::string(what) + " without a profile: going to the main menu");
    return true;
}
}  // namespace

int questStageNumber() { return questWorld && questWorld->hasProfile() ? questWorld->nrStageu() : 0; }

void Control::start() {
    screenName = "MAIN-MENU";
    if (options) options->setupMouse();
}

void Control::mainLoop() {
    for (;;) {
        // Upper-cased on each round, so step names match in any case, e.g. "Main-MENU".
        std::string name = upper(screenName);
        if (name == "END") return;
        screenName = dispatch(name);
        // Pending events are delivered between one step and the next.
        plat::pollEvents();
    }
}

std::string Control::dispatch(const std::string& rawName) {
    const std::string name = upper(rawName);
    if (name == "MAIN-MENU") {
        // Without a main menu there is nowhere to fall back to, so the program ends.
        if (!screenRunners.mainMenu) {
            plat::debugLog("no main menu: ending");
            return "END";
        }
        setCurrentScreenName("MAIN-MENU");
        // Only the first run of the menu gets firstEntry 1.
        std::string r = screenRunners.mainMenu(menuFirstEntry);
        menuFirstEntry = 0;
        return r;
    }
    if (name == "MAIN-GAME") return runScreen(name, screenRunners.mainGame);
    if (name == "PARK") return runScreen(name, screenRunners.park);
    if (name == "STORY") return runScreen(name, screenRunners.story);
    if (name == "SHOW-STAGE") {
        // Asks the map to open on the stage view, then runs the map under the name MAPA.
        if (questWorld && questWorld->hasProfile()) questWorld->setGoToStageView(1);
        return runScreen("MAPA", screenRunners.mapa);
    }
    if (name == "MAPA") return runScreen(name, screenRunners.mapa);
    if (name == "CHECK_WHERE_TO_GO_FROM_PARK") return CHECK_WHERE_TO_GO_FROM_PARK();
    if (name == "NEW-QUEST") return NEW_Quest();
    if (name == "RESUME-QUEST") return RESUME_Quest();
    if (name == "AWARDS") {
        // The runner's answer is ignored; these screens always lead back to the main menu.
        if (screenRunners.awards) runScreen(name, screenRunners.awards);
        return "MAIN-MENU";
    }
    if (name == "GET-NEXT-QUEST-LEVEL") return QUEST_getNextLevel();
    if (name == "GET-NEXT-STAGE") return QUEST_getNextStage();
    if (name == "RESTART-LEVEL") return RESTART_Level();
    if (name == "MORE-GAMES") {
        if (screenRunners.moreGames) runScreen(name, screenRunners.moreGames);
        return "MAIN-MENU";
    }
    if (name == "END") return "END";
    // An unknown name would leave the loop spinning without a frame.
    plat::debugLog("unknown screen name \"" + rawName + "\": going to the main menu");
    return "MAIN-MENU";
}

std::string Control::NEW_Quest() {
    // The mode is set even when the step then falls back to the main menu.
    gameMode = "QUEST";
    if (noWorld("NEW-QUEST")) return "MAIN-MENU";
    // Starts the quest anew and shows story 1 before any level.
    questWorld->setContinueLevel(0);
    questWorld->QUEST_startNew();
    questWorld->loadStory(1);
    return "STORY";
}

std::string Control::RESUME_Quest() {
    if (noWorld("RESUME-QUEST")) return "MAIN-MENU";
    questWorld->setQuestLevelOnGame();
    std::string t = questWorld->gameType();
    // A profile with no stored game type resumes on the main game screen.
    return t.empty() ? "MAIN-GAME" : t;
}

// The order matters: the level is loaded, handed to the game screen, then given its start data.
// Returns QUEST_loadActLevel's result, or 0 without a profile.
int Control::prepareQuestLevel() {
    if (noWorld("prepareQuestLevel")) return 0;
    int r = questWorld->QUEST_loadActLevel();
    questWorld->setQuestLevelOnGame();
    questWorld->setStartData();
    return r;
}

std::string Control::RESTART_Level() {
    if (upper(gameMode) == "QUEST") {
        prepareQuestLevel();
        return "MAIN-GAME";
    }
    // Outside quest mode the empty name falls through dispatch to the main menu.
    return "";
}

std::string Control::CHECK_WHERE_TO_GO_FROM_PARK() {
    if (noWorld("CHECK_WHERE_TO_GO_FROM_PARK")) return "MAIN-MENU";
    TQuestWorld& w = *questWorld;
    // Story n is shown once, when park stage n-1 is done, e.g. story 2 after park stage 1. It is
    // then marked as shown so it does not come back.
    for (int n = 2; n <= 4; ++n) {
        if (w.storyShown(n) == 0 && w.QUEST_ParkStage(n - 1)) {
            w.loadStory(n);
            w.setStoryShown(n, 1);
            return "STORY";
        }
    }
    if (w.QUEST_UnlockedAdditional()) return "SHOW-STAGE";
    // At stage 1, level 0, the first level is prepared but the map is shown rather than the game.
    if (w.nrLevelu() == 0 && w.nrStageu() == 1) {
        QUEST_PrepareNextLevel();
        plat::debugLog("MAPA");
        return "MAPA";
    }
    return QUEST_PrepareNextLevel();
}

std::string Control::QUEST_PrepareNextLevel() {
    if (noWorld("QUEST_PrepareNextLevel")) return "MAIN-MENU";
    TQuestWorld& w = *questWorld;
    // The profile is saved before the counters move.
    w.saveProfile();
    // Example: in a stage of 5 levels, nrLevelu 5 becomes 6, which is more than 5, so the next
    // stage is unlocked at level 1 and the map is shown.
    w.setNrLevelu(w.nrLevelu() + 1);
    int stage = w.nrStageu();
    int stages = w.stageCount();
    // Past the last stage with levels left to play or short of three stars,
    // the map lets the player choose; with nothing left the quest starts over.
    auto pastLastStage = [&]() {
        w.setNrStageu(stages);
        if (!w.thereIsNotPlayedLevel() && !w.thereIsNo3StarLevel()) {
            w.setNrStageu(1);
            w.setNrLevelu(1);
        }
        prepareQuestLevel();
        return std::string("MAPA");
    };
    // A stage whose additional levels are unlocked and started is bounded by their count instead.
    if (w.additionalUnlocked(stage) && w.additionalStart(stage)) {
        if (w.nrLevelu() > w.stageAdditionalLevels(stage)) {
            w.setNrStageu(stage + 1);
            if (w.nrStageu() > stages) return pastLastStage();
            w.setNrLevelu(1);
            w.QUEST_UnlockStage(w.nrStageu());
            prepareQuestLevel();
            return "MAPA";
        }
        prepareQuestLevel();
        return "MAIN-GAME";
    }
    if (w.nrLevelu() > w.stageLevels(stage)) {
        w.setNrStageu(stage + 1);
        w.QUEST_UnlockStage(w.nrStageu());
        if (w.nrStageu() > stages) return pastLastStage();
        w.setNrLevelu(1);
        prepareQuestLevel();
        return "MAPA";
    }
    prepareQuestLevel();
    return "MAIN-GAME";
}

std::string Control::QUEST_getNextLevel() {
    std::string r = CHECK_WHERE_TO_GO_FROM_PARK();
    // END from the park check becomes the main menu; dispatch upper-cases the name.
    return r == "END" ? "Main-MENU" : r;
}

std::string Control::QUEST_getNextStage() {
    if (noWorld("GET-NEXT-STAGE")) return "MAIN-MENU";
    return questWorld->getNextStage();
}
