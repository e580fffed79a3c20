// Awards: the two wordings of the catalogue, the milestones and the order in
// which the checks announce them, each award once per profile.
#include <gtest/gtest.h>

#include "world/awards.h"
#include "world/profilemanager.h"
#include "worldfixture.h"

namespace {
std::string awardFile(const std::vector<int>& ids) {
    std::string s = "awards {\n\ti = " + std::to_string(ids.size()) + "\n";
    for (size_t k = 0; k < ids.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        s += "\taward" + std::to_string(n) + " {\n\t\tid = " + std::to_string(ids[k]) + "\n\t\tname = " +
             std::to_string(2 * n - 1) + "\n\t\tdescr = " + std::to_string(2 * n) + "\n\t}\n";
    }
    return s + "}\n";
}

// Eighteen awards whose texts name their wording: "F3" / "M3" and "f3" / "m3".
void loadEighteen() {
    std::vector<int> ids;
    std::vector<std::string> f, m;
    auto tag = [](char c, int id) {
        std::string t(1, c);
        t += std::to_string(id);
        return t;
    };
    for (int id = 1; id <= 18; ++id) {
        ids.push_back(id);
        f.insert(f.end(), {tag('F', id), tag('f', id)});
        m.insert(m.end(), {tag('M', id), tag('m', id)});
    }
    loadAwardsFrom(awardFile(ids), f, m);
}

// The current profile for the checks, with no announcement overlay: the
// checks then give the awards straight into the profile.
struct TCurrent {
    TWorldFixture world;
    TProfileManager pm;
    PProfile p = std::make_shared<TProfile>();
    TCurrent() {
        loadEighteen();
        pm.profile = p;
        profileManager = &pm;
        giveAward = nullptr;
        p->QUEST_startNew();
    }
    ~TCurrent() { profileManager = nullptr; }
    // Wins every normal level of a stage (and, with `extra`, its additional ones too).
    void passStage(int stage, bool extra = false) {
        const int n = stage + 4 + (extra ? 2 : 0);
        for (int l = 1; l <= n; ++l) p->getProfileLevelData_WithCreation(stage, l)->stars = 1;
    }
};
}  // namespace

TEST(Awards, TheCatalogueHoldsBothWordingsWithTheSameIds) {
    loadAwardsFrom(awardFile({4, 0, 9}), {"Girl title", "Girl text\r", "x", "y"}, {"Boy title", "Boy text"});
    // The entry without an id is left out; its neighbours keep their lines.
    ASSERT_EQ(awardsFemale.size(), 2u);
    ASSERT_EQ(awardsMale.size(), 2u);
    EXPECT_EQ(getAwardById(4, 0)->title, "Girl title");
    EXPECT_EQ(getAwardById(4, 0)->descr, "Girl text");
    EXPECT_EQ(getAwardById(4, 1)->title, "Boy title");
    // Award 9 reads lines 5 and 6, which the boy's file lacks.
    EXPECT_EQ(getAwardById(9, 1)->title, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(getAwardById(7, 0), nullptr);
}

TEST(Awards, AWinAnnouncesEveryMilestoneReachedInTheWinScreensOrderAndOnlyOnce) {
    TCurrent c;
    c.passStage(1);
    c.p->score = 1000000;
    checkWinAwards(nullptr);
    // 4 (first level), then 1 (stage 1), then the three scores in rising order.
    EXPECT_EQ(c.p->awards, (std::vector<int>{4, 1, 7, 8, 9}));
    checkWinAwards(nullptr);
    EXPECT_EQ(c.p->awards.size(), 5u);
}

TEST(Awards, StagesPassedWithTheirExtraLevelsStillCount) {
    TCurrent c;
    c.passStage(1, true);
    c.passStage(2, true);
    c.passStage(3);
    EXPECT_EQ(awardsDue(*c.p, {1, 2, 3}), (std::vector<int>{1, 2}));
    c.passStage(4, true);
    c.passStage(5);
    EXPECT_EQ(awardsDue(*c.p, {1, 2, 3}), (std::vector<int>{1, 2, 3}));
}

TEST(Awards, TheTwentyFifthUseOfAPowerUpEarnsItsAward) {
    TCurrent c;
    c.p->powerUpsUse[3] = 24;
    checkPowerUpAward(3, nullptr);
    EXPECT_TRUE(c.p->awards.empty());
    c.p->powerUpsUse[3] = 25;
    checkPowerUpAward(3, nullptr);
    EXPECT_EQ(c.p->awards, (std::vector<int>{13}));
    c.p->powerUpsUse[3] = 26;
    checkPowerUpAward(3, nullptr);
    // Slots outside 0..5 name no award.
    checkPowerUpAward(6, nullptr);
    checkPowerUpAward(-1, nullptr);
    EXPECT_EQ(c.p->awards, (std::vector<int>{13}));
}

TEST(Awards, ParkMilestonesCountAsSoonAsTheyAreReached) {
    TCurrent c;
    // The starting park still has its rubbish.
    EXPECT_TRUE(awardsDue(*c.p, {16, 17, 18}).empty());
    c.p->parkItems = {1, 2, 3, 4, 5, 11, 17, 18};
    for (int id = 19; id <= 42; ++id) c.p->parkItems.push_back(id);
    checkParkAwards(nullptr);
    EXPECT_EQ(c.p->awards, (std::vector<int>{16, 17}));
    c.p->parkItems.push_back(44);
    checkParkAwards(nullptr);
    EXPECT_EQ(c.p->awards, (std::vector<int>{16, 17, 18}));
}

TEST(Awards, AnAwardTheCatalogueLacksIsNotGiven) {
    TCurrent c;
    loadAwardsFrom(awardFile({1, 2}), {}, {});
    c.p->score = 200000;
    checkWinAwards(nullptr);
    EXPECT_TRUE(c.p->awards.empty());
}
