// The players' list: making, renaming and deleting players never touches
// another player's save, the list file and the folders agree, and a damaged
// or hostile list loads what is sound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "app/globals.h"
#include "match3/level.h"
#include "platform/files.h"
#include "world/profilemanager.h"
#include "worldfixture.h"

namespace {

std::vector<std::string> names(const std::vector<PProfile>& list) {
    std::vector<std::string> n;
    for (const auto& p : list) n.push_back(p->name);
    return n;
}

bool listed(const TProfileManager& pm, const PProfile& p) {
    return std::find(pm.profiles.begin(), pm.profiles.end(), p) != pm.profiles.end();
}

TEST(ProfileManager, ThreePlayersARenameADeleteAndACaseVariant) {
    TWorldFixture w;
    TProfileManager pm;
    pm.loadProfiles();
    EXPECT_NE(w.bytes("Profiles/profiles.dat").find("ActProfile = \"NULL\""), std::string::npos);
    pm._prepareProfiles();
    for (const char* n : {"Ann", "Bob", "Cleo"}) pm.addNewProfile(n);
    pm.clicked = pm._profilesList[1];
    pm.goOK();
    ASSERT_EQ(pm.profile->name, "Bob");
    // Ann has played meanwhile.
    PProfile played = w.playedProfile("Ann");
    *pm.profiles[0] = *played;
    ASSERT_TRUE(pm.profiles[0]->save());
    const std::string bob = w.bytes(w.profileFile("Bob")), cleo = w.bytes(w.profileFile("Cleo"));

    // A name that differs only in letter case belongs to the other player.
    pm._prepareProfiles();
    EXPECT_EQ(pm.idTakenBy("ANN", nullptr), pm.profiles[0]);
    EXPECT_EQ(pm.idTakenBy("bob", nullptr), pm.profiles[1]);
    EXPECT_EQ(pm.idTakenBy("ANN", pm.profiles[0].get()), nullptr);  // her own name in other letters
    EXPECT_EQ(pm.idTakenBy("Dora", nullptr), nullptr);

    // Renaming Ann, who is not the current player, moves her saved game.
    ASSERT_TRUE(pm.renameProfile(pm.profiles[0], "Anna"));
    pm.save();
    TProfileManager next;  // the next start of the game
    next.loadProfiles();
    EXPECT_EQ(names(next.profiles), (std::vector<std::string>{"Anna", "Bob", "Cleo"}));
    ASSERT_EQ(next.profile->name, "Bob");
    EXPECT_EQ(next.profiles[0]->score, played->score);
    EXPECT_EQ(next.profiles[0]->stagesData.size(), played->stagesData.size());
    ASSERT_TRUE(next.profiles[0]->questLevel);
    EXPECT_EQ(next.profiles[0]->questLevel->score, 777);
    EXPECT_EQ(w.bytes(w.profileFile("Bob")), bob);
    EXPECT_EQ(w.bytes(w.profileFile("Cleo")), cleo);

    // Deleting the current player and pressing OK leaves a listed player current.
    next._prepareProfiles();
    next.clicked = next._profilesList[1];
    next.deleteClicked();
    next.goOK();
    EXPECT_EQ(names(next.profiles), (std::vector<std::string>{"Anna", "Cleo"}));
    ASSERT_TRUE(next.profile);
    EXPECT_TRUE(listed(next, next.profile));
    const std::string list = w.bytes("Profiles/profiles.dat");
    EXPECT_NE(list.find("ActProfile = \"" + next.profile->getMyID() + "\""), std::string::npos);
    EXPECT_EQ(list.find("\"Bob\""), std::string::npos);
    // The deleted player's files stay on disk, untouched.
    EXPECT_EQ(w.bytes(w.profileFile("Bob")), bob);
    EXPECT_EQ(w.bytes(w.profileFile("Cleo")), cleo);
}

TEST(ProfileManager, AHostileListLoadsWhatIsSound) {
    TWorldFixture w;
    ASSERT_TRUE(w.playedProfile("Ann")->save());
    w.dir.write("Profiles/profiles.dat", R"(Profiles {
	i = 50
	ActProfile = "NOPE"
	Profile1 = "Ann", "65-78-78-"
	Profile2 = "Evil", "../../etc"
	Profile3 = "ANN", "65-78-78-"
	Profile4 = "", "1-"
	Profile5 = "Zed", "9-9-"
}
)");
    TLogCapture log;
    TProfileManager pm;
    pm.loadProfiles();
    EXPECT_EQ(names(pm.profiles), (std::vector<std::string>{"Ann", "Zed"}));
    EXPECT_FALSE(pm.profile);
    EXPECT_TRUE(log.contains("\"../../etc\", which is not a profile folder; refused"));
    EXPECT_EQ(pm.profiles[0]->score, 4520);
    // With no current player, the first player's name picks the existing one
    // instead of writing over it.
    const std::string ann = w.bytes(w.profileFile("Ann"));
    pm.txtPlayer = "ANN";
    pm.createNewProfile();
    EXPECT_EQ(pm.profile, pm.profiles[0]);
    EXPECT_EQ(pm.profiles.size(), 2u);
    EXPECT_EQ(w.bytes(w.profileFile("Ann")), ann);
}

// The first start's player takes the typed name; a name the files cannot
// hold (or none) gives the default one.
TEST(ProfileManager, TheFirstPlayerTakesTheTypedName) {
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {{"Mira", "Mira"}, {"", "Player"}, {"a{b}", "Player"}, {"x\"=y", "Player"}};
    for (const auto& c : cases) {
        TWorldFixture w;
        TProfileManager pm;
        pm.txtPlayer = "Player";
        pm.loadProfiles();
        int told = 0;
        pm.onCurrentProfileChanged = [&] { ++told; };
        pm.createNewProfile(c.typed);
        ASSERT_TRUE(pm.profile) << c.typed;
        EXPECT_EQ(pm.profile->name, c.name);
        EXPECT_EQ(names(pm.profiles), (std::vector<std::string>{c.name}));
        EXPECT_EQ(told, 1);
        EXPECT_NE(w.bytes("Profiles/profiles.dat").find("ActProfile = \"" + profileId(c.name) + "\""), std::string::npos);
        EXPECT_NE(w.bytes(w.profileFile(c.name)).find(std::string("name = \"") + c.name + "\""), std::string::npos);
    }
}

TEST(ProfileManager, ADamagedListIsMadeAgainFromTheFoldersAndStaleTemporariesGo) {
    TWorldFixture w;
    ASSERT_TRUE(w.playedProfile("Ann")->save());
    ASSERT_TRUE(w.playedProfile("Bob")->save());
    w.dir.write("Profiles/profiles.dat", "Profiles {\n\ti = 2\n\tActProfile = \"65-78-");
    w.dir.write("Profiles/profiles.dat.tmp-4242", "half a list");
    w.dir.write("Profiles/" + profileId("Bob") + "/profile.dat.tmp-77", "half a profile");
    w.dir.write("Profiles/notes.tmp-1", "not ours");
    TProfileManager pm;
    pm.loadProfiles();
    EXPECT_EQ(names(pm.profiles), (std::vector<std::string>{"Ann", "Bob"}));
    ASSERT_TRUE(pm.profile);
    EXPECT_NE(w.bytes("Profiles/profiles.dat").find("Profile2 = \"Bob\""), std::string::npos);
    EXPECT_FALSE(plat::fileExists(w.dir.file("Profiles/profiles.dat.tmp-4242")));
    EXPECT_FALSE(plat::fileExists(w.dir.file("Profiles/" + profileId("Bob") + "/profile.dat.tmp-77")));
    EXPECT_TRUE(plat::fileExists(w.dir.file("Profiles/notes.tmp-1")));
}

TEST(ProfileManager, AFailedSaveIsToldOnceAndKeepsTheOldList) {
    TWorldFixture w;
    TProfileManager pm;
    pm.loadProfiles();
    pm.createNewProfile();
    const std::string list = w.bytes("Profiles/profiles.dat");
    // The list's temporary cannot be made: nothing is written, the player is told once.
    ASSERT_TRUE(plat::createFolder(profilesFile + ".tmp-" + std::to_string(::getpid())));
    pm.profiles.push_back(std::make_shared<TProfile>());
    pm.profiles.back()->name = "Bo";
    TLogCapture log;
    for (int i = 0; i < 3; ++i) pm.save();
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.rfind("message: ", 0) == 0; }),
              1);
    EXPECT_EQ(w.bytes("Profiles/profiles.dat"), list);
}

}  // namespace
