// The map and the stage view without a window: stage polygons and their hit
// test, the marker's star fill, the choice of the next level, cars on their
// routes, and which levels the stage view opens.
#include <gtest/gtest.h>

#include <set>

#include "app/globals.h"
#include "platform/random.h"
#include "world/mapa.h"
#include "world/profilemanager.h"
#include "world/stageview.h"
#include "worldfixture.h"

namespace {

// ---- polygons -------------------------------------------------------------------------------

TEST(StagePolygon, EvenOddRuleOnAConcaveOutline) {
    // A "U": the notch between its arms is outside.
    const std::vector<int> xs = {0, 30, 30, 20, 20, 10, 10, 0}, ys = {0, 0, 30, 30, 10, 10, 30, 30};
    struct Case {
        int x, y, inside;
    } cases[] = {{5, 20, 1}, {25, 20, 1}, {15, 20, 0}, {15, 5, 1}, {40, 5, 0}, {-1, 5, 0}, {15, 31, 0}};
    for (const auto& c : cases) EXPECT_EQ(pointInPolygon(c.x, c.y, xs, ys), c.inside) << c.x << "," << c.y;
}

TEST(StagePolygon, ShortOrUnevenCornerListsNeverReadPastTheirEnd) {
    EXPECT_EQ(pointInPolygon(5, 5, {}, {}), 0);
    EXPECT_EQ(pointInPolygon(5, 5, {0, 10}, {0, 10}), 0);
    // Only the corners both lists hold count: a triangle here.
    EXPECT_EQ(pointInPolygon(2, 1, {0, 10, 0, 99, 99}, {0, 0, 10}), 1);
    // Huge coordinates from a hostile file do not overflow the test.
    EXPECT_EQ(pointInPolygon(0, 0, {-2000000000, 2000000000, 0}, {-2000000000, -2000000000, 2000000000}), 1);
}

TEST(StagePolygon, FileCountsAreHeldToThePointsThere) {
    TStagePosition sp;
    std::vector<std::string> problems;
    EXPECT_TRUE(sp.loadFromText("poly {\n\ti = 4\n\tpoint1 = 0, 0\n\tpoint2 = 10, 0\n\tpoint3 = 10, 10\n}\n", "a.dat",
                                &problems));
    EXPECT_EQ(sp.polyX.size(), 3u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("a.dat: line 2: poly::i = 4 but poly::point4"), std::string::npos);

    // A corner far off the screen is held near it.
    EXPECT_TRUE(sp.loadFromText("poly {\n\ti = 3\n\tpoint1 = 55555555555360, 0\n\tpoint2 = 10, -99999999\n"
                                "\tpoint3 = 10, 10\n}\n",
                                "c.dat"));
    EXPECT_EQ(sp.polyX[0], 100000);
    EXPECT_EQ(sp.polyY[1], -100000);

    for (const char* bad : {"", "poly {\n\ti = 2\n\tpoint1 = 0, 0\n\tpoint2 = 1, 1\n}\n",
                            "poly {\n\ti = 3\n\tpoint1 = 0\n\tpoint2 = 1, 1\n\tpoint3 = 2, 2\n}\n",
                            "poly {\n\ti = 999999999\n", "{{{{ = \"\n"}) {
        problems.clear();
        EXPECT_FALSE(sp.loadFromText(bad, "b.dat", &problems)) << bad;
        EXPECT_TRUE(sp.polyX.empty());
        EXPECT_FALSE(problems.empty());
    }
}

// ---- marker ---------------------------------------------------------------------------------

TEST(StageMarker, StarsFillInTurnAndARatioAboveOneIsHeld) {
    struct Case {
        float per, a, b, c;
    } cases[] = {{0, 0, 0, 0},       {0.165f, 0.5f, 0, 0}, {0.5f, 1, 0.515f, 0},
                 {1, 1, 1, 1},       {1.8f, 1, 1, 1},      {-3, 0, 0, 0}};
    for (const auto& c : cases) {
        float f[3];
        markerFill(c.per, f);
        EXPECT_NEAR(f[0], c.a, 0.01f) << c.per;
        EXPECT_NEAR(f[1], c.b, 0.01f) << c.per;
        EXPECT_NEAR(f[2], c.c, 0.01f) << c.per;
    }
}

// ---- quest on the map -----------------------------------------------------------------------

struct MapTest : ::testing::Test {
    TWorldFixture w;
    TProfileManager pm;
    TMapa map;
    TStageView view;
    void SetUp() override {
        profileManager = &pm;
        mapa = &map;
        stageView = &view;
        pm.loadProfiles();
        pm.createNewProfile();
    }
    void TearDown() override {
        profileManager = nullptr;
        mapa = nullptr;
        stageView = nullptr;
    }
    TProfile& p() { return *pm.profile; }
    void won(int stage, int level, int stars) {
        p().getProfileLevelData_WithCreation(stage, level)->stars = stars;
    }
};

TEST_F(MapTest, PlayTakesTheFirstUnplayedLevelThenTheWeakestStars) {
    map.goPlay();
    EXPECT_EQ(map.wynik, "MAIN-GAME");
    EXPECT_EQ(p().nrStageu, 1);
    EXPECT_EQ(p().nrLevelu, 1);
    EXPECT_TRUE(p().questLevel);

    // Stage 1 has 5 normal levels: after three, the fourth.
    for (int l = 1; l <= 3; ++l) won(1, l, 3);
    map.goPlay();
    EXPECT_EQ(p().nrLevelu, 4);

    // Every level of every stage played: the level with the fewest stars.
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= 4 + s + 2; ++l) won(s, l, 3);
    for (auto& st : p().stagesData) st->additionalStart = 1;
    won(3, 2, 1);
    map.goPlay();
    EXPECT_EQ(p().nrStageu, 3);
    EXPECT_EQ(p().nrLevelu, 2);
}

TEST_F(MapTest, WithoutAdditionalLevelsAStageWhoseNextLevelIsAdditionalIsSkipped) {
    for (int l = 1; l <= 5; ++l) won(1, l, 2);
    p().getProfileStageData(1)->additionalStart = 1;
    map.goPlayWithoutAdditional();
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
    map.goPlay();  // with them, stage 1's first additional level
    EXPECT_EQ(p().nrStageu, 1);
    EXPECT_EQ(p().nrLevelu, 6);
}

TEST_F(MapTest, ARecordLongerThanItsStageDoesNotChooseALevelThatIsNotThere) {
    // A damaged save: more won levels than stage 1 holds.
    for (int l = 1; l <= 9; ++l) won(1, l, 3);
    map.goPlay();
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
}

TEST_F(MapTest, StageAreasOutsideTheFiveNeverReadPastThem) {
    for (int i : {-1, 5, 99}) EXPECT_EQ(map.stageOver(i), 0);
}

TEST_F(MapTest, PlayingTheNewLevelsNowStaysOnTheStageThatOpenedThem) {
    // Stage 1 has an additional level started and unfinished; stage 5's
    // additional levels have just been unlocked and the show is ended by
    // the button (the last stage asks nothing).
    for (int l = 1; l <= 6; ++l) won(1, l, 3);
    p().getProfileStageData(1)->additionalStart = 1;
    for (int l = 1; l <= 9; ++l) won(5, l, 3);
    p().nrStageu = 5;
    view.showLevels = 1;
    view.prepare(p().getProfileStageData(5));
    view.answerShow(true);
    EXPECT_EQ(map.wynik, "MAIN-GAME");
    EXPECT_EQ(p().nrStageu, 5);
    EXPECT_EQ(p().nrLevelu, 10);
    EXPECT_TRUE(p().questLevel);
    EXPECT_EQ(view.showLevels, 0);
}

TEST_F(MapTest, DecliningTheNewLevelsAfterTheButtonMovesTheQuestToTheNextStage) {
    // Without a yes/no screen the question answers no.
    for (int l = 1; l <= 5; ++l) won(1, l, 3);
    for (int l = 1; l <= 6; ++l) won(2, l, 3);
    p().nrStageu = 2;
    view.showLevels = 1;
    view.prepare(p().getProfileStageData(2));
    view.answerShow(true);
    EXPECT_EQ(p().getProfileStageData(2)->additionalStart, 0);
    EXPECT_EQ(p().nrStageu, 3);
    EXPECT_EQ(p().goToStageView, 0);
    EXPECT_EQ(map.wynik, "MAIN-GAME");
}

TEST_F(MapTest, CarsNeverTakeTheSameRouteTwiceInARowAndLeaveAtTheEnd) {
    seedRnd(7);
    frameDelta = 1;
    map.setupCarsRoutes();
    int last = 0;
    for (int i = 0; i < 40; ++i) {
        PRoute r = map.GetRandomRoute();
        EXPECT_NE(r->id, last);
        last = r->id;
    }
    // A car drives its copy of the route: the shared route keeps its parts.
    PCar car = map.CreateCar(3, map.GetRandomRoute());
    const int id = car->actRoute->id;
    int frames = 0;
    while (!map.carsList.empty() && frames < 100000) {
        car->update();
        ++frames;
    }
    frameDelta = 0;
    EXPECT_TRUE(map.carsList.empty());
    EXPECT_EQ(map.routes[static_cast<size_t>(id - 1)]->parts.size(), 5u - (id == 3 ? 1u : 0u));
}

TEST_F(MapTest, MidControlPointsAreTheSegmentsIntegerMiddle) {
    PCarRoutePart p = map.CreateRoutePart(1, 311, 376, -60, 450, -2500, 77, 0.1f, {13}, 1, 1);
    EXPECT_EQ(p->mx, 311 + static_cast<int>(-371 / 2));
    EXPECT_EQ(p->my, 376 + 37);
}

// ---- stage view -------------------------------------------------------------------------------

TEST_F(MapTest, TheStageViewOpensEveryPlayedLevelAndTheNextAfterEachRun) {
    PProfileStage rec = p().getProfileStageData_WithCreation(1);
    struct Case {
        std::vector<int> played;
        std::set<int> open;
    } cases[] = {
        {{}, {1}},
        {{1, 2}, {1, 2, 3}},
        {{1, 3}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        rec->levels.clear();
        for (int l : c.played) won(1, l, 1);
        view.prepare(rec);
        std::set<int> open;
        for (int i = 0; i < 50; ++i)
            if (view.available[i]) open.insert(i + 1);
        EXPECT_EQ(open, c.open);
    }
    // A stage without a record opens nothing.
    view.prepare(nullptr);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(view.available[i], 0);
}

TEST_F(MapTest, AdditionalLevelsOpenOnlyOnceUnlocked) {
    PProfileStage rec = p().getProfileStageData_WithCreation(1);
    for (int l = 1; l <= 5; ++l) won(1, l, 3);
    view.prepare(rec);
    EXPECT_EQ(view.available[5], 0);
    rec->additionalUnlocked = 1;
    view.prepare(rec);
    EXPECT_EQ(view.available[5], 1);
    EXPECT_EQ(view.available[6], 0);
}

TEST_F(MapTest, TheUnlockShowGivesEachAdditionalLevelALockAndUnlocksTheStage) {
    PProfileStage rec = p().getProfileStageData_WithCreation(2);
    view.showLevels = 1;
    view.prepare(rec);
    EXPECT_EQ(rec->additionalUnlocked, 1);
    ASSERT_EQ(view.locksList.size(), 2u);
    EXPECT_EQ(view.locksList[1]->startTime - view.locksList[0]->startTime, 200);
    EXPECT_EQ(p().goToStageView, 1);
}

TEST_F(MapTest, ChoosingALevelAnswersOneAndPutsTheQuestOnIt) {
    PProfileStage rec = p().getProfileStageData_WithCreation(2);
    view.prepare(rec);
    view.PlayLevel(*w.catalogue.getQuestLevelData(2, 7));
    EXPECT_EQ(view.wynik, 1);
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 7);
    EXPECT_EQ(rec->additionalStart, 1);
}

TEST_F(MapTest, NextStageNeverGoesPastTheLast) {
    p().nrStageu = 2;
    p().nrLevelu = 4;
    view.StartNextStage();
    EXPECT_EQ(p().nrStageu, 3);
    EXPECT_EQ(p().nrLevelu, 1);
    p().nrStageu = 5;
    p().nrLevelu = 4;
    view.StartNextStage();
    EXPECT_EQ(p().nrStageu, 5);
    EXPECT_EQ(p().nrLevelu, 4);
}

TEST_F(MapTest, TheLayoutFollowsTheStageAndOtherIdsKeepThePrevious) {
    PProfileStage rec = p().getProfileStageData_WithCreation(3);
    view.prepare(rec);
    EXPECT_EQ(view.cols, 7);
    EXPECT_EQ(view.wx, 70);
    auto odd = std::make_shared<TProfileStage>();
    odd->id = 9;
    odd->stage = std::make_shared<TStageData>();
    odd->stage->id = 9;
    view.prepare(odd);
    EXPECT_EQ(view.cols, 7);
}

}  // namespace

TEST_F(MapTest, ANewStagesMarkerFliesInOnceNotOnEveryVisit) {
    p().QUEST_startNew();
    map.prepare();
    ASSERT_EQ(p().stagesData.size(), 1u);
    EXPECT_EQ(p().stagesData[0]->showPer, 0);  // a new quest's first marker
    p().stagesData[0]->FinishUnlock();
    for (int l = 1; l <= 5; ++l) won(1, l, 3);  // the old town passed: the castle is reached
    map.prepare();
    PProfileStage castle = p().getProfileStageData(2);
    ASSERT_TRUE(castle);
    EXPECT_EQ(castle->showPer, 0);
    castle->FinishUnlock();
    // Later visits, the castle still without a win: no marker flies in again.
    map.prepare();
    EXPECT_EQ(castle->showPer, 1);
    EXPECT_EQ(p().stagesData[0]->showPer, 1);
}
