// The stage and level catalogue.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "match3/levelmanager.h"
#include "testsupport.h"

namespace {
// Fixture that writes a stage list and a title file into a temporary folder, points the global
// data root and language at it, and builds the catalogue from there; the destructor puts both
// globals back.
struct TCatalogue {
    TTempDir dir;
    // These initialisers run before the constructor body changes the globals, so they hold the
    // values to restore.
    std::string oldRoot = dataRoot, oldLang = language;
    TLevelManager lm;
    TCatalogue(const std::string& stages, const std::string& titles) {
        dir.write("data/stages.dat", stages);
        dir.write("txt/en/stages.txt", titles);
        dataRoot = dir.path() + "/";
        language = "en";
        // setup reads the files under dataRoot, so it must come after both globals are set.
        lm.setup();
    }
    ~TCatalogue() {
        dataRoot = oldRoot;
        language = oldLang;
    }
};

// stage1 has levels with three, four and five score parts, one of them with a double blank; stage2
// has no position and a title index beyond the two title lines written by the tests.
const char* const kStages = R"(stages {
	i = 2
	stage1 {
		position = 412, 230
		levels = 5
		title = 2
		level1 = "data/levels/level-1.lvl", "1500 3000 4500"
		level2 = "data/levels/level-2.lvl", "2000 4000 6000"
		level3 = "data/levels/level-3.lvl", "2500 5000 7500 0"
		level4 = "data/levels/level-4.lvl", "100 200 300 400 500"
		level5 = "data/levels/level-5.lvl", "10  20 30"
	}
	stage2 {
		levels = 1
		title = 9
		level1 = "data/levels/level-6.lvl", "1 2 3"
	}
}
)";
}  // namespace

TEST(Catalogue, StagesLevelsStarsAndAdditionalLevels) {
    TCatalogue cat(kStages, "Old Town\nCastle Hill\n");
    ASSERT_EQ(cat.lm.stages.size(), 2u);
    auto s1 = cat.lm.getStageData(1);
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->posX, 412);
    EXPECT_EQ(s1->posY, 230);
    // title = 2 picks the second line of stages.txt.
    EXPECT_EQ(s1->title, "Castle Hill");
    // Levels 3 ("2500 5000 7500 0") and 5 ("10", "", "20", "30") have four parts, so they are
    // additional: ileAdd counts all 5 levels, ile only 5 - 2 = 3.
    EXPECT_EQ(s1->ileAdd, 5);
    // Exactly four parts mark an additional level, whatever the fourth; five do not.
    EXPECT_EQ(s1->ile, 3);
    auto l3 = cat.lm.getQuestLevelData(1, 3);
    ASSERT_TRUE(l3);
    EXPECT_EQ(l3->additional, 1);
    EXPECT_EQ(l3->url, "data/levels/level-3.lvl");
    EXPECT_EQ(l3->score1, 2500);
    EXPECT_EQ(l3->score3, 7500);
    EXPECT_EQ(cat.lm.getQuestLevelData(1, 4)->additional, 0);
    EXPECT_EQ(cat.lm.getQuestLevelData(1, 4)->score3, 300);
    // Two blanks make an empty part: the scores shift.
    auto l5 = cat.lm.getQuestLevelData(1, 5);
    EXPECT_EQ(l5->score1, 10);
    EXPECT_EQ(l5->score2, 0);
    EXPECT_EQ(l5->score3, 20);
    EXPECT_EQ(l5->additional, 1);
    auto s2 = cat.lm.getStageData(2);
    // Without a position line the stage sits at 0, 0.
    EXPECT_EQ(s2->posX, 0);
    // stage2's single level has three parts and is not additional, so both counts are 1.
    EXPECT_EQ(s2->ile, s2->ileAdd);
    EXPECT_EQ(s2->title, "(BEYOND TEXT ARRAY LENGTH!)");
}

TEST(Catalogue, LookupsOutsideTheCatalogueGiveNone) {
    TCatalogue cat(kStages, "A\n");
    // Stage and level numbers start at 1; 0 and anything past the last entry give nothing.
    EXPECT_FALSE(cat.lm.getStageData(0));
    EXPECT_FALSE(cat.lm.getStageData(3));
    EXPECT_FALSE(cat.lm.getQuestLevelData(1, 6));
    EXPECT_FALSE(cat.lm.getQuestLevelData(2, 0));
    EXPECT_TRUE(cat.lm.getQuestLevelData(2, 1));
    // Setting up again rebuilds the list.
    cat.lm.setup();
    EXPECT_EQ(cat.lm.stages.size(), 2u);
}

TEST(Catalogue, ScoreTextSplitsAtEveryBlank) {
    EXPECT_EQ(splitScoreText("1 2 3"), (std::vector<std::string>{"1", "2", "3"}));
    // An inner double blank yields an empty part, but a trailing blank adds none.
    EXPECT_EQ(splitScoreText("1  2 "), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(splitScoreText(""), (std::vector<std::string>{}));
}

TEST(Catalogue, ShippedCatalogueHasFiveStagesEachWithALevel) {
    std::string game = gameFolder();
    if (game.empty()) GTEST_SKIP() << "no game folder";
    std::string oldRoot = dataRoot, oldLang = language;
    dataRoot = game + "/";
    language = "en";
    TLevelManager lm;
    lm.setup();
    // The globals are restored before any assertion, so a failing ASSERT cannot leave them
    // pointing at the game folder.
    dataRoot = oldRoot;
    language = oldLang;
    ASSERT_EQ(lm.stages.size(), 5u);
    for (const auto& s : lm.stages) {
        EXPECT_GE(s->ile, 1) << s->id;
        EXPECT_NE(s->title, "(BEYOND TEXT ARRAY LENGTH!)");
        // Every shipped level needs three strictly rising score thresholds.
        for (const auto& l : s->levels) EXPECT_TRUE(l->score1 > 0 && l->score2 > l->score1 && l->score3 > l->score2);
    }
}
