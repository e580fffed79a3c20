/*
 * Tests the screen controller against a fake quest world. Each test sets the fake's stage, level
 * and flags, calls Control's dispatch or one of its quest steps, and then checks three things: the
 * next screen name returned, the stage and level left behind, and the ordered list of calls the
 * fake recorded. The fixture installs the fake as the global questWorld, along with stub menu and
 * park runners that log into `ran`, and clears both afterwards. Further tests cover the fade and
 * alpha stepping of a screen and nested screen-name scopes.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/control.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "testsupport.h"

namespace {

// A quest world whose profile, catalogue and screens are plain fields, and
// which records the calls the controller makes.
class TFakeWorld : public TQuestWorld {
public:
    // These are the stage and level the controller reads and writes through the setters; the tests
    // check them after each step.
    int stage = 1, level = 1;
    // operator[] makes a story that was never set read as 0, meaning not shown.
    std::map<int, int> shown;
    std::map<int, bool> parkStage;
    bool unlockedAdditional = false;
    std::map<int, bool> addUnlocked, addStarted;
    // Normal and additional level counts for stages 1 to 5: stage 1 has 5 and 7, the others 4 and
    // 6.
    std::map<int, int> ile = {{1, 5}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}, ileAdd = {{1, 7}, {2, 6}, {3, 6}, {4, 6}, {5, 6}};
    bool notPlayed = false, no3Star = false;
    // Ordered log of the side-effecting calls; "load 3-1" records the stage and level at the
    // moment of loading.
    std::vector<std::string> calls;

    bool hasProfile() override { return true; }
    int nrStageu() override { return stage; }
    void setNrStageu(int v) override { stage = v; }
    int nrLevelu() override { return level; }
    void setNrLevelu(int v) override { level = v; }
    int storyShown(int n) override { return shown[n]; }
    void setStoryShown(int n, int v) override { shown[n] = v; }
    bool QUEST_ParkStage(int n) override { return parkStage[n]; }
    bool QUEST_UnlockedAdditional() override { return unlockedAdditional; }
    void QUEST_startNew() override { calls.push_back("startNew"); }
    // This always reports success, so the tests follow the path where the level loaded.
    int QUEST_loadActLevel() override {
        calls.push_back("load " + std::to_string(stage) + "-" + std::to_string(level));
        return 1;
    }
    void QUEST_UnlockStage(int s) override { calls.push_back("unlock " + std::to_string(s)); }
    void saveProfile() override { calls.push_back("save"); }
    std::string getNextStage() override { return "GALERIA"; }
    std::string gameType() override { return "PARK"; }
    void setGoToStageView(int) override { calls.push_back("stageView"); }
    bool additionalUnlocked(int s) override { return addUnlocked[s]; }
    bool additionalStart(int s) override { return addStarted[s]; }
    int stageLevels(int s) override { return ile[s]; }
    int stageAdditionalLevels(int s) override { return ileAdd[s]; }
    int stageCount() override { return 5; }
    void setContinueLevel(int) override {}
    void setQuestLevelOnGame() override { calls.push_back("setLevel"); }
    void setStartData() override {}
    void loadStory(int n) override { calls.push_back("story " + std::to_string(n)); }
    bool thereIsNotPlayedLevel() override { return notPlayed; }
    bool thereIsNo3StarLevel() override { return no3Star; }
};

struct ControlTest : ::testing::Test {
    TFakeWorld world;
    std::vector<std::string> ran;
    void SetUp() override {
        // Control reads questWorld and screenRunners as globals; TearDown resets them so later
        // tests run without the fake.
        questWorld = &world;
        screenRunners = TScreenRunners{};
        // Returning "END" stops mainLoop; `first` shows the first-entry flag that the menu was
        // given.
        screenRunners.mainMenu = [this](int first) {
            ran.push_back("menu" + std::to_string(first));
            return std::string("END");
        };
        screenRunners.park = [this] {
            ran.push_back("park");
            return std::string("CHECK_WHERE_TO_GO_FROM_PARK");
        };
        menuFirstEntry = 1;
    }
    void TearDown() override {
        questWorld = nullptr;
        screenRunners = TScreenRunners{};
    }
};

TEST_F(ControlTest, DispatchIgnoresCaseAndFallsBackToTheMenu) {
    EXPECT_EQ(Control::dispatch("Main-MENU"), "END");
    EXPECT_EQ(Control::dispatch("main-menu"), "END");
    // The flag is passed as 1 only on the first menu run and as 0 after that.
    EXPECT_EQ(ran, (std::vector<std::string>{"menu1", "menu0"}));
    // Unknown names and screens this build lacks lead back to the menu instead of spinning.
    TLogCapture log;
    EXPECT_EQ(Control::dispatch("GALERIA"), "MAIN-MENU");
    EXPECT_TRUE(log.contains("GALERIA"));
    EXPECT_EQ(Control::dispatch("MORE-GAMES"), "MAIN-MENU");
    EXPECT_EQ(Control::dispatch("MAPA"), "MAIN-MENU");
    EXPECT_EQ(Control::dispatch("PARK"), "CHECK_WHERE_TO_GO_FROM_PARK");
    // Dispatching a screen records it as the current screen name.
    EXPECT_EQ(currentScreenName(), "PARK");
}

TEST_F(ControlTest, MainLoopRunsUntilEnd) {
    screenName = "park";
    world.unlockedAdditional = true;  // park -> SHOW-STAGE -> (no map) MAIN-MENU -> END
    Control::mainLoop();
    EXPECT_EQ(ran, (std::vector<std::string>{"park", "menu1"}));
    // Running the menu leaves the first-entry flag cleared.
    EXPECT_EQ(menuFirstEntry, 0);
}

TEST_F(ControlTest, NewQuestStartsTheFirstStory) {
    EXPECT_EQ(Control::dispatch("NEW-QUEST"), "STORY");
    EXPECT_EQ(gameMode, "QUEST");
    EXPECT_EQ(world.calls, (std::vector<std::string>{"startNew", "story 1"}));
}

TEST_F(ControlTest, ParkLeadsToStoriesOnceEach) {
    world.parkStage[1] = true;
    // The park of stage 1 is marked and story 2 is not shown yet, so the story is loaded and
    // played.
    EXPECT_EQ(Control::CHECK_WHERE_TO_GO_FROM_PARK(), "STORY");
    EXPECT_EQ(world.calls.back(), "story 2");
    world.level = 2;
    // Story 2 was shown: the next visit goes on to the next rule (the next level).
    EXPECT_EQ(Control::CHECK_WHERE_TO_GO_FROM_PARK(), "MAIN-GAME");
    // The level moved from 2 to 3 on the way into the game.
    EXPECT_EQ(world.level, 3);
}

TEST_F(ControlTest, LastNormalLevelOfAStageUnlocksTheNext) {
    world.stage = 2;
    world.level = 4;
    // Level 4 is the last normal level of stage 2 (ile[2] is 4), so the order is: save, unlock
    // stage 3, load 3-1, set the level.
    EXPECT_EQ(Control::QUEST_PrepareNextLevel(), "MAPA");
    EXPECT_EQ(world.stage, 3);
    EXPECT_EQ(world.level, 1);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"save", "unlock 3", "load 3-1", "setLevel"}));
}

TEST_F(ControlTest, AdditionalLevelsAndTheEndOfTheQuest) {
    world.stage = 1;
    world.level = 7;
    // Level 7 is the last additional level of stage 1 (ileAdd[1] is 7), and that stage's
    // additional levels are unlocked and started.
    world.addUnlocked[1] = world.addStarted[1] = true;
    EXPECT_EQ(Control::QUEST_PrepareNextLevel(), "MAPA");
    EXPECT_EQ(world.stage, 2);
    EXPECT_EQ(world.calls[1], "unlock 2");
    // Past the last stage with everything played on three stars the quest starts over.
    world.calls.clear();
    world.stage = 5;
    world.level = 4;
    // Stage 5 is the last of stageCount's 5 and both "left to play" flags are false, so the quest
    // wraps to 1-1.
    EXPECT_EQ(Control::QUEST_PrepareNextLevel(), "MAPA");
    EXPECT_EQ(world.stage, 1);
    EXPECT_EQ(world.level, 1);
    // With levels still short of three stars the player stays to choose on the map.
    world.stage = 5;
    world.level = 4;
    world.no3Star = true;
    EXPECT_EQ(Control::QUEST_PrepareNextLevel(), "MAPA");
    EXPECT_EQ(world.stage, 5);
    // The level becomes 5, one past the 4 normal levels of stage 5.
    EXPECT_EQ(world.level, 5);
}

TEST_F(ControlTest, FirstParkVisitGoesToTheMapAndResumeUsesTheSavedScreen) {
    world.level = 0;
    // A level of 0 means the park was never visited: the step goes to the map and sets level 1.
    EXPECT_EQ(Control::CHECK_WHERE_TO_GO_FROM_PARK(), "MAPA");
    EXPECT_EQ(world.level, 1);
    EXPECT_EQ(Control::dispatch("RESUME-QUEST"), "PARK");
    gameMode = "QUEST";
    // RESTART-LEVEL leads into the game here with gameMode set to QUEST.
    EXPECT_EQ(Control::dispatch("RESTART-LEVEL"), "MAIN-GAME");
    EXPECT_EQ(Control::dispatch("GET-NEXT-STAGE"), "GALERIA");
}

TEST_F(ControlTest, QuestStepsWithoutAProfileGoToTheMenu) {
    // With no quest world every quest step gives up and returns to the menu.
    questWorld = nullptr;
    for (const char* n : {"NEW-QUEST", "RESUME-QUEST", "CHECK_WHERE_TO_GO_FROM_PARK", "GET-NEXT-QUEST-LEVEL"})
        EXPECT_EQ(Control::dispatch(n), "MAIN-MENU") << n;
}

TEST(ScreenFade, MovesTowardTheTargetWithoutOvershoot) {
    TEkran e;
    frameDelta = 1;
    e.dFade = 1;
    // With frameDelta 1, nineteen updates toward 1 reach 0.95, and two more stop on 1.0 without
    // passing it.
    for (int i = 0; i < 19; ++i) e._updateFade();
    EXPECT_NEAR(e.fade, 0.95f, 1e-4);
    e._updateFade();
    e._updateFade();
    EXPECT_EQ(e.fade, 1.0f);
    // A long frame lands exactly on the target.
    e.dFade = 0.3f;
    frameDelta = 4;
    // Four long frames carry fade down from 1 and stop on 0.3 exactly.
    for (int i = 0; i < 4; ++i) e._updateFade();
    EXPECT_EQ(e.fade, 0.3f);
    e.dAlpha = 0;
    frameDelta = 0;
    // With no frame time passing, alpha is expected to still read 1 even though its target is 0.
    e._updateAlpha();
    EXPECT_EQ(e.alpha, 1.0f);
    // STANDARD_DATA is expected to reset fade to 0 and alpha to 1.
    e.STANDARD_DATA();
    EXPECT_EQ(e.fade, 0.0f);
    EXPECT_EQ(e.alpha, 1.0f);
}

// Each TScreenScope sets the current screen name and restores the previous one when it ends, so
// nested scopes unwind in reverse.
TEST(ScreenNames, ModalScopesNestAndRestore) {
    setCurrentScreenName("MAIN-MENU");
    {
        TScreenScope popup("POPUP");
        EXPECT_EQ(currentScreenName(), "POPUP");
        {
            TScreenScope options("OPTIONS");
            EXPECT_EQ(currentScreenName(), "OPTIONS");
        }
        EXPECT_EQ(currentScreenName(), "POPUP");
    }
    EXPECT_EQ(currentScreenName(), "MAIN-MENU");
}

}  // namespace
