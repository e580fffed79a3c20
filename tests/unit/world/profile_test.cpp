// Profiles: the ID rule, save files read back whole, hostile files, and the
// quest rules that live in the profile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "match3/level.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/tile.h"
#include "platform/files.h"
#include "worldfixture.h"

namespace {

// Everything a profile file keeps, as one comparable text.
std::string summary(const TProfile& p) {
    std::string s = p.name + "|" + std::to_string(p.nrStageu) + "-" + std::to_string(p.nrLevelu) + "|" +
                    std::to_string(p.score) + "|" + std::to_string(p.allCash) + "|" + std::to_string(p.hero) + "|" +
                    p.gameType + "|" + p.gameMode + "|" + p.matchType + "|" + std::to_string(p.byloStory2) +
                    std::to_string(p.byloStory3) + std::to_string(p.byloStory4) + std::to_string(p.byloShowParkInfo) +
                    std::to_string(p.isKupioneRaz) + "|";
    for (const auto& st : p.stagesData) {
        s += "S" + std::to_string(st->id) + (st->additionalUnlocked ? "u" : "") + (st->additionalStart ? "s" : "") + ":";
        for (const auto& l : st->levels)
            s += std::to_string(l->id) + "/" + std::to_string(l->score) + "/" + std::to_string(l->time) + "/" +
                 std::to_string(l->stars) + ",";
    }
    for (const auto* list : {&p.parkItems, &p.awards, &p.miniStorys}) {
        s += "|";
        for (int id : *list) s += std::to_string(id) + ",";
    }
    s += "|";
    for (const auto& t : p.lekcjeTutoriala) s += t + ",";
    for (int u : p.powerUpsUse) s += std::to_string(u);
    return s;
}

TEST(ProfileId, UpperCasedUtf16CodesSoCaseVariantsShareAFolder) {
    EXPECT_EQ(profileId("Ann"), "65-78-78-");
    EXPECT_EQ(profileId("ann"), profileId("ANN"));
    EXPECT_EQ(profileId("\xc3\xa9"), "201-");          // é is upper-cased to É
    EXPECT_EQ(profileId("\xf0\x9f\x98\x80"), "55357-56832-");  // one code point, two UTF-16 codes
    for (const char* bad : {"", "..", "../x", "65-78/", "1 2"}) EXPECT_FALSE(isProfileId(bad)) << bad;
    EXPECT_TRUE(isProfileId(profileId("Bob2")));
    for (const char* bad : {"", "a\"b", "a=b", "{x}", "a\nb", "tab\there"}) EXPECT_FALSE(isValidProfileName(bad)) << bad;
    EXPECT_FALSE(isValidProfileName(std::string(41, 'a')));
    EXPECT_TRUE(isValidProfileName("Zoe 3"));
}

TEST(ProfileFile, ASavedProfileReadsBackWhole) {
    TWorldFixture w;
    PProfile p = w.playedProfile("Ann");
    {
        TLogCapture log;
        ASSERT_TRUE(p->save());
        EXPECT_FALSE(log.contains("Napotkano problem")) << "every value was written";
    }
    // The writer spells keys "Profile::" and "profile::"; both reach one group.
    const std::string text = w.bytes(w.profileFile("Ann"));
    EXPECT_NE(text.find("nrLevelu = 3"), std::string::npos);
    EXPECT_EQ(text.find("Profile {"), std::string::npos);

    PProfile back = loadProfile(w.dir.file(w.profileFile("Ann")));
    back->name = "Ann";
    EXPECT_EQ(summary(*back), summary(*p));
    // The level in progress comes back as it was left: its match type, its
    // clock, its score and its board.
    ASSERT_TRUE(back->questLevel);
    EXPECT_EQ(back->questLevel->matchType, "CHAIN");
    EXPECT_EQ(back->questLevel->levelTime, 37);
    EXPECT_EQ(back->questLevel->score, 777);
    EXPECT_EQ(back->questLevel->getTile(1, 1)->chain, 1);
    EXPECT_EQ(back->questLevel->getTile(0, 2)->chip->cd->id, 3);
    EXPECT_NEAR(back->getProfileStageData(1)->starPer, p->getProfileStageData(1)->starPer, 1e-6);
}

// A damaged or hostile file loads what is sound; everything else keeps its
// initial value. Each case: the file's profile group, and what must hold.
TEST(ProfileFile, HostileValuesAreCheckedBeforeUse) {
    TWorldFixture w;
    struct TCase {
        const char* body;
        std::string want;  // summary() of the result, or a part of it
    };
    const TCase cases[] = {
        {"nrStage = 99\n\tnrLevelu = 4\n\thero = 5", "|1-4|"},
        {"nrStage = -3\n\tnrLevelu = 500", "|1-1|"},
        {"hero = 5\n\tgameMode = \"FAST\"\n\tmatchType = \"DIAGONAL\"\n\tgameType = \"END\"", "|-1||TIMED|SWAP|"},
        {"gameType = \"park\"\n\tmatchType = \"\"", "|PARK|TIMED|SWAP|"},
    };
    for (const auto& c : cases) {
        PProfile p = loadProfileText(std::string("profile {\n\t") + c.body + "\n}\n", w.dir.path());
        EXPECT_NE(summary(*p).find(c.want), std::string::npos) << c.body << " -> " << summary(*p);
    }
    // Records: stars kept to 0..3, stages and levels the catalogue lacks
    // skipped, duplicates kept once, counts never above what the file holds.
    PProfile p = loadProfileText(R"(profile {
	name = "X"
	stages {
		i = 2000000000
		stage1 {
			id = 99
			levels = 1
			level1 = "1|5|5|3"
		}
		stage2 {
			id = 2
			levels = -4
			additionalUnlocked = 7
			level1 = "1|100|9|3"
		}
		stage3 {
			id = 2
			levels = 1
			level1 = "1|1|1|1"
		}
		stage4 {
			id = 1
			levels = 900
			level1 = "3|1500"
			level2 = "40|1|1|1"
			level3 = "2|10|10|7"
			level4 = "2|11|11|2"
			level5 = ""
		}
	}
	park {
		i = 99999999
		item1 = 5
		item2 = 5
	}
	tutorial {
		tips = 3
		tip1 = "A"
	}
}
)",
                                 w.dir.path());
    EXPECT_EQ(summary(*p), "X|1-1|0|0|-1||TIMED|SWAP|00000|S2u:S1:3/1500/0/0,2/10/10/3,|5,|||A,000000");
}

TEST(ProfileFile, GarbageAndMissingFilesGiveAFreshProfile) {
    TWorldFixture w;
    const std::string fresh = summary(TProfile{});
    for (const std::string& text : {std::string(), std::string("\xff\xfe\x00{{{", 6), std::string("profile {\n\tname = \"A"),
                                    std::string(4096, '\0'), std::string("}}}} profile { hero = 1 }")})
        EXPECT_EQ(summary(*loadProfileText(text, w.dir.path())), fresh);
    EXPECT_EQ(summary(*loadProfile(w.dir.file("Profiles/none/profile.dat"))), fresh);
    // A quest level named by the profile but missing or empty leaves nothing to resume.
    w.dir.write("lv/questlevel.lvl", "level { data { dims = 0, 0 } }\n");
    EXPECT_FALSE(loadProfileText("profile {\n\tquestLevel = 1\n}\n", w.dir.file("lv"))->questLevel);
    EXPECT_FALSE(loadProfileText("profile {\n\tquestLevel = 1\n}\n", w.dir.file("none"))->questLevel);
}

TEST(ProfileFile, AFailedWriteKeepsThePreviousFilesAndTheOwnerAlone) {
    TWorldFixture w;
    PProfile p = w.playedProfile("Ann");
    ASSERT_TRUE(p->save());
    const std::string dir = w.dir.file("Profiles/" + profileId("Ann"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The temporary file of the next write cannot be made: the write fails
    // and the previous files are left exactly as they were.
    const std::string before = w.bytes(w.profileFile("Ann")), level = readFile(dir + "/questlevel.lvl");
    for (const char* f : {"/profile.dat", "/questlevel.lvl"})
        ASSERT_TRUE(plat::createFolder(dir + f + ".tmp-" + std::to_string(::getpid())));
    p->score = 1;
    p->questLevel->score = 1;
    EXPECT_FALSE(p->save());
    EXPECT_EQ(w.bytes(w.profileFile("Ann")), before);
    EXPECT_EQ(readFile(dir + "/questlevel.lvl"), level);
    // A profile whose folder cannot be made saves nothing and says so.
    w.dir.write("Profiles/" + profileId("Bob"), "a file where the folder goes");
    EXPECT_FALSE(w.playedProfile("Bob")->save());
}

// ---- quest rules --------------------------------------------------------------------------

TEST(ProfileQuest, StarsAreBestEverButScoreAndTimeAreTheLatest) {
    TWorldFixture w;
    TProfile p;
    p.nrStageu = 1;
    p.nrLevelu = 2;
    TLevel win;
    win.score = 5000, win.stars = 3, win.czas = 40;
    p.giveActLevelData(win);
    win.score = 1200, win.stars = 1, win.czas = 12;
    p.giveActLevelData(win);
    auto r = p.getProfileLevelData(1, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->stars, 3);
    EXPECT_EQ(r->score, 1200);
    EXPECT_EQ(r->time, 12);
    // A win with no level chosen records nothing.
    p.nrLevelu = 0;
    p.giveActLevelData(win);
    EXPECT_EQ(p.QUEST_PassedLevels(), 1);
}

TEST(ProfileQuest, AdditionalLevelsOpenAtThreeQuartersOfTheStars) {
    TWorldFixture w;
    // A stage of 10 normal and 3 additional levels.
    auto sd = std::make_shared<TStageData>();
    sd->id = 6;
    sd->ile = 10;
    sd->ileAdd = 13;
    for (int l = 1; l <= 13; ++l) {
        auto ld = std::make_shared<TLevelData>();
        ld->id = l;
        ld->additional = l > 10;
        sd->levels.push_back(ld);
    }
    w.catalogue.stages.push_back(sd);
    for (auto [stars, unlocks] : {std::pair{23, true}, {22, false}}) {
        TProfile p;
        p.nrStageu = 6;
        p.nrLevelu = 10;
        auto s = p.getProfileStageData_WithCreation(6);
        for (int l = 1; l <= 10; ++l) p.getProfileLevelData_WithCreation(6, l)->stars = l <= stars - 20 ? 3 : 2;
        s->CountData();
        EXPECT_EQ(p.QUEST_UnlockedAdditional(), unlocks ? 1 : 0) << stars;
        EXPECT_EQ(p.goToStageView, unlocks ? 1 : 0);
        if (unlocks) {
            // Counted over all 13 levels now, the ratio drops.
            s->CountData();
            EXPECT_NEAR(s->starPer, 23.0f / 39.0f, 1e-5);
        }
    }
    // Exactly three quarters unlocks too: 18 of the 24 stars of stage 4's 8 normal levels.
    TProfile q;
    q.nrStageu = 4;
    q.nrLevelu = 8;
    auto s4 = q.getProfileStageData_WithCreation(4);
    for (int l = 1; l <= 8; ++l) q.getProfileLevelData_WithCreation(4, l)->stars = l <= 2 ? 3 : 2;  // 6 + 12 = 18
    s4->CountData();
    EXPECT_FLOAT_EQ(s4->starPer, 0.75f);
    EXPECT_EQ(q.QUEST_UnlockedAdditional(), 1);
}

TEST(ProfileQuest, PowerUpsStagesAndTheParkMilestones) {
    TWorldFixture w;
    TProfile p;
    p.nrStageu = 3;
    p.nrLevelu = 6;
    p.checkPowerUps();
    EXPECT_EQ(std::vector<int>(p.powerUpUnlocked, p.powerUpUnlocked + 6), (std::vector<int>{1, 1, 1, 1, 0, 0}));
    p.nrLevelu = 5;
    p.checkPowerUps();
    EXPECT_EQ(std::vector<int>(p.powerUpUnlocked, p.powerUpUnlocked + 6), (std::vector<int>{1, 1, 1, 0, 0, 0}));

    // Object 11 may still stand in a cleared park; owning the better version counts.
    p.parkItems = {11, 17, 44};
    EXPECT_EQ(p.QUEST_ParkCleared(), 1);
    p.parkItems.push_back(9);
    EXPECT_EQ(p.QUEST_ParkCleared(), 0);
    profileLinks.parkObjectBetter = [](int id) { return id == 19 ? 45 : 0; };
    p.parkItems = {45, 21, 22, 24, 25};
    EXPECT_EQ(p.QUEST_HaveParkObjectById(19), 1);
    EXPECT_EQ(p.QUEST_ParkRebuild(), 1);
    // An object that an owned object replaces is gone after loading.
    profileLinks.parkObjectRemoves = [](int id) { return id == 21 ? 6 : 0; };
    PProfile back = loadProfileText("profile {\n\tpark {\n\t\ti = 2\n\t\titem1 = 6\n\t\titem2 = 21\n\t}\n}\n", "");
    EXPECT_EQ(back->parkItems, (std::vector<int>{21}));

    // A stage is passed with all its normal levels won, additional ones or not.
    TProfile q;
    for (int l = 1; l <= 5; ++l) q.getProfileLevelData_WithCreation(1, l);
    EXPECT_EQ(q.QUEST_PassedStage(1), 1);
    q.getProfileLevelData_WithCreation(1, 6);
    EXPECT_EQ(q.QUEST_PassedStage(1), 1);
    EXPECT_EQ(q.QUEST_PassedStage(2), 0);
    EXPECT_EQ(q.getProfileStageData(1)->GetFirstUnplayed(0), -1);
    EXPECT_EQ(q.getProfileStageData(1)->GetFirstUnplayed(1), 7);
}

TEST(ProfileQuest, ANewQuestDropsTheOldLevelAndTheStageAfterTheLastGoesToTheMap) {
    TWorldFixture w;
    PProfile p = w.playedProfile("Ann");
    ASSERT_TRUE(p->save());
    p->QUEST_startNew();
    EXPECT_FALSE(p->canResumeQuest());
    EXPECT_EQ(p->allCash, 20);
    EXPECT_EQ(p->nrLevelu, 0);
    EXPECT_EQ(p->parkItems.size(), 18u);
    ASSERT_EQ(p->stagesData.size(), 1u);
    EXPECT_EQ(p->stagesData[0]->showPer, 0.0f);
    ASSERT_TRUE(p->save());
    // The old level file may stay on disk, but nothing resumes it.
    EXPECT_FALSE(loadProfile(w.dir.file(w.profileFile("Ann")))->canResumeQuest());

    p->nrStageu = 5;
    EXPECT_EQ(p->getNextStage(), "MAPA");
    EXPECT_EQ(p->nrStageu, 5);
    p->nrStageu = 2;
    p->nrLevelu = 1;
    EXPECT_EQ(p->getNextStage(), "MAPA");
    EXPECT_EQ(p->nrStageu, 3);
    EXPECT_TRUE(p->canResumeQuest());
}

}  // namespace
