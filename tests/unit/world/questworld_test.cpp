// The controller's quest functions on real profiles: the next level and
// stage, a stage that does not exist, and resuming where the quest was left.
#include <gtest/gtest.h>

#include "app/control.h"
#include "match3/level.h"
#include "world/profilemanager.h"
#include "world/questbot.h"
#include "world/questworld.h"
#include "worldfixture.h"

namespace {

struct QuestWorldTest : ::testing::Test {
    TWorldFixture w;
    TProfileManager pm;
    TProfileQuestWorld world;
    std::shared_ptr<TLevel> onGame;
    void SetUp() override {
        profileManager = &pm;
        questWorld = &world;
        questScreens = TQuestScreens{};
        questScreens.setLevel = [this](const std::shared_ptr<TLevel>& l) { onGame = l; };
        pm.loadProfiles();
        pm.createNewProfile();
    }
    void TearDown() override {
        profileManager = nullptr;
        questWorld = nullptr;
        questScreens = TQuestScreens{};
    }
};

TEST_F(QuestWorldTest, TheLastNormalLevelOfAStageLeadsToTheNextOnTheMap) {
    TProfile& p = *pm.profile;
    EXPECT_EQ(Control::dispatch("NEW-QUEST"), "STORY");
    EXPECT_EQ(p.nrLevelu, 0);
    // Leaving the park for the first time goes to the map with level 1 ready.
    EXPECT_EQ(Control::CHECK_WHERE_TO_GO_FROM_PARK(), "MAPA");
    EXPECT_EQ(p.nrLevelu, 1);
    ASSERT_TRUE(p.questLevel);
    EXPECT_EQ(onGame, p.questLevel);
    // Stage 2 has 6 normal levels: after the sixth, stage 3 opens.
    p.nrStageu = 2;
    p.nrLevelu = 6;
    EXPECT_EQ(Control::QUEST_PrepareNextLevel(), "MAPA");
    EXPECT_EQ(p.nrStageu, 3);
    EXPECT_EQ(p.nrLevelu, 1);
    EXPECT_TRUE(p.getProfileStageData(3));
    // The profile was saved on the way.
    EXPECT_NE(w.bytes(w.profileFile(p.name)).find("nrStage = 2"), std::string::npos);
}

TEST_F(QuestWorldTest, NamesWithoutAScreenNeverHangTheController) {
    TLogCapture log;
    pm.profile->nrStageu = 5;
    EXPECT_EQ(Control::dispatch("GET-NEXT-STAGE"), "MAPA");
    EXPECT_EQ(pm.profile->nrStageu, 5);
    EXPECT_EQ(Control::dispatch(""), "MAIN-MENU");
    EXPECT_TRUE(log.contains("unknown screen name"));
}

TEST_F(QuestWorldTest, ResumeReturnsToTheSavedScreenWithTheSavedLevel) {
    TProfile& p = *pm.profile;
    p.nrLevelu = 2;
    p.QUEST_loadActLevel();
    p.gameType = "PARK";
    ASSERT_TRUE(pm.save());
    TProfileManager next;
    profileManager = &next;
    next.loadProfiles();
    onGame.reset();
    EXPECT_EQ(Control::dispatch("RESUME-QUEST"), "PARK");
    ASSERT_TRUE(onGame);
    EXPECT_EQ(onGame->rows, 3);
}

// The quest bot stops at the quest's end: the park finished, its last story
// told and every stage's normal levels won. Each part alone is not the end.
TEST_F(QuestWorldTest, TheQuestEndsWithTheParkTheLastStoryAndEveryStage) {
    TProfile& p = *pm.profile;
    p.QUEST_startNew();
    auto finishPark = [&] {
        p.parkItems = {17, 44};
        for (int id = 19; id <= 42; ++id) p.parkItems.push_back(id);
    };
    auto winAllStages = [&] {
        for (const auto& s : levelManager->stages)
            for (int l = 1; l <= s->ile; ++l) p.getProfileLevelData_WithCreation(s->id, l)->stars = 1;
    };
    EXPECT_FALSE(questAtEnd(p));
    finishPark();
    p.byloStory4 = 1;
    EXPECT_FALSE(questAtEnd(p));  // no stage won yet
    winAllStages();
    EXPECT_TRUE(questAtEnd(p));
    p.byloStory4 = 0;
    EXPECT_FALSE(questAtEnd(p));  // the last story still to come
    p.byloStory4 = 1;
    p.parkItems.push_back(6);  // rubbish left in the park
    EXPECT_FALSE(questAtEnd(p));
}

}  // namespace
