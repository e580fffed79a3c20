// The loading screen: one even step per item, a bar that ends exactly full,
// and its own texts read in the player's language.
#include <gtest/gtest.h>

#include <vector>

#include "app/display.h"
#include "app/globals.h"
#include "match3/levelmanager.h"
#include "options/globalsnd.h"
#include "options/loadingscreen.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "screens/credits.h"
#include "screens/mainmenu.h"
#include "testsupport.h"

namespace {

std::vector<int> shown;  // steps done at each frame the loading screen showed

void recordFrame() {
    if (loadingScreen) shown.push_back(loadingScreen->p);
}

// A game folder with three sound effects and a loading text in language "xx";
// everything else is missing, which loading reports and goes past.
class LoadingScreen : public ::testing::Test {
protected:
    TTempDir dir;
    std::string cwd = plat::currentDir();
    TGlobalSnd snd;
    TOptions opts;
    TMainMenu menu;
    TLevelManager levels;
    TLoadingScreen screen;
    TCredits creditsScreen;

    void SetUp() override {
        openHeadlessDisplay();
        plat::setVirtualTime(true);
        frameDelta = 1;
        std::string cat = "globalSnd {\n\tmusics = 0\n\tsounds = 3\n";
        for (int i = 1; i <= 3; ++i)
            cat += "\tsnd" + std::to_string(i) + " {\n\t\tid = \"fx" + std::to_string(i) + "\"\n\t\turl = \"sfx/none.ogg\"\n\t}\n";
        dir.write("data/globalSnd.dat", cat + "}\n");
        dir.write("txt/xx/loading.txt", "Wird geladen\n");
        ASSERT_TRUE(plat::changeDir(dir.path()));
        globalSnd = &snd;
        options = &opts;
        mainMenu = &menu;
        levelManager = &levels;
        loadingScreen = &screen;
        credits = &creditsScreen;
        shown.clear();
        setFrameHook(recordFrame);
    }
    void TearDown() override {
        setFrameHook(nullptr);
        globalSnd = nullptr;
        options = nullptr;
        mainMenu = nullptr;
        levelManager = nullptr;
        loadingScreen = nullptr;
        credits = nullptr;
        language = "en";
        plat::changeDir(cwd);
    }
};

TEST_F(LoadingScreen, TheBarStepsEvenlyAndEndsExactlyFull) {
    screen.PART1();
    screen.PART2();
    screen.PART3();
    screen.PART4();
    screen.PART5();
    // Every item and every effect is one step.
    EXPECT_EQ(screen.maxProgress, static_cast<int>(TLoadingScreen::steps().size()) + 3);
    EXPECT_EQ(screen.p, screen.maxProgress);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1) << i;
    EXPECT_EQ(shown.back(), screen.maxProgress);
    // The park then fades in over it, the bar staying full.
    shown.clear();
    screen.ShowEnd();
    EXPECT_EQ(screen.alpha, 1);
    EXPECT_GE(shown.size(), 19u);
    for (int p : shown) EXPECT_EQ(p, screen.maxProgress);
}

TEST_F(LoadingScreen, ItsTextComesFromTheLanguageKnownWhenLoadingStarts) {
    // The screen was made while the language was still "en".
    language = "xx";
    screen.PART1();
    EXPECT_EQ(screen.txt, "Wird geladen");
}

}  // namespace
