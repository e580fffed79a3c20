/*
 * Covers the credits reader, the more-games screen and the partner screen. The more-games screen
 * is covered through list reading, slot layout, stepping, rereading, language pictures and hostile
 * lists. The MoreGamesTest fixture makes its temporary folder the current folder, with a real 8 x
 * 8 picture at gfx/card.png. Lists and pictures are then named relative to that folder, and
 * TearDown returns to the folder in use before. The partner tests switch folders only around
 * setup, and they drive mainLoop through the frame hook under virtual time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/display.h"
#include "app/globals.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "screens/credits.h"
#include "screens/moregames.h"
#include "testsupport.h"
#include "tools/branding.h"

namespace {

// ---- credits ---------------------------------------------------------------------

TEST(Credits, LinesKeepTheirLastLetterWhicheverLineEndsTheFileUses) {
    TCredits c;
    c.font1 = std::make_shared<plat::TFont>();
    c.font2 = std::make_shared<plat::TFont>();
    c.font3 = std::make_shared<plat::TFont>();
    // A leading "$" picks font3 and "#" picks font2; other lines get font1. A trailing "\r" is
    // stripped, and a line that was empty or only "\r" gives no entry. A bare marker still gives
    // an empty entry in its font, and a lone space is kept as text.
    c.readLines({"$Title\r", "#Heading", "#Fonts\r", "plain\r", "", "\r", "#", "$", " ", "last"});
    struct Want {
        std::string txt;
        plat::PFont font;
    };
    const std::vector<Want> want = {{"Title", c.font3}, {"Heading", c.font2}, {"Fonts", c.font2}, {"plain", c.font1},
                                    {"", c.font2},      {"", c.font3},        {" ", c.font1},     {"last", c.font1}};
    // Ten input lines give eight entries, because the "" and "\r" lines are dropped.
    ASSERT_EQ(c.lista.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.lista[i].txt, want[i].txt);
        EXPECT_EQ(c.lista[i].font, want[i].font);
    }
}

// ---- more games -------------------------------------------------------------------

class MoreGamesTest : public ::testing::Test {
protected:
    // Members are built in order, so cwd is read before SetUp changes folder.
    TTempDir dir;
    std::string cwd = plat::currentDir();
    TMoreGames more;

    void SetUp() override {
        openHeadlessDisplay();
        frameDelta = 1;
        // A small picture the lists can name.
        plat::createFolders(dir.file("gfx"));
        // The 8 x 8 shot is saved as a real PNG, so game entries that name it load a picture.
        ASSERT_TRUE(plat::saveScreenshot(dir.file("gfx/card.png"), 0, 0, 8, 8, 8, 8));
        plat::changeDir(dir.path());
    }
    void TearDown() override { plat::changeDir(cwd); }
    // The body is wrapped in the "games { ... }" block that readGames parses.
    void list(const std::string& body) { dir.write("data/MORE_GAMES.dat", "games {\n" + body + "}\n"); }
    // Builds one nested gameN block, whose id is the same number as N.
    static std::string game(int i, const std::string& gfx, const std::string& url) {
        return "\tgame" + std::to_string(i) + " {\n\t\tgfx = \"" + gfx + "\"\n\t\tid = " + std::to_string(i) +
               "\n\t\turl = \"" + url + "\"\n\t}\n";
    }
};

TEST_F(MoreGamesTest, GamesFillTheMiddleSlotsAndTheFirstIsSelected) {
    list("\ti = 3\n" + game(1, "gfx/card.png", "https://a.example/") + game(2, "gfx/card.png", "https://b.example/") +
         game(3, "gfx/card.png", "https://c.example/"));
    more.readGames("data/MORE_GAMES.dat");
    more.createTabs();
    // In every case here the slots come to 2 x count + 4. Three games give 10 slots, with the
    // games in slots 5 to 7 and empty slots on both sides.
    ASSERT_EQ(more.games.size(), 10u);
    EXPECT_EQ(more.ind, 5);
    EXPECT_EQ(more.games[5].url, "https://a.example/");
    EXPECT_EQ(more.games[7].url, "https://c.example/");
    EXPECT_TRUE(more.games[5].img);
    EXPECT_FALSE(more.games[4].img);
    EXPECT_FALSE(more.games[8].img);
    // The row: the selected slot large at 210, the next ones smaller toward the back, the passed ones gone.
    EXPECT_FLOAT_EQ(more.games[5].x, 210);
    EXPECT_FLOAT_EQ(more.games[6].s, 0.8f);
    EXPECT_FLOAT_EQ(more.games[6].x, 410);
    EXPECT_FLOAT_EQ(more.games[4].s, 1.2f);
    EXPECT_FLOAT_EQ(more.games[4].a, 0);
}

TEST_F(MoreGamesTest, StepsGoOneGameAtATimeAndStopAtBothEnds) {
    list("\ti = 2\n" + game(1, "gfx/card.png", "https://a.example/") + game(2, "gfx/card.png", "https://b.example/"));
    more.readGames("data/MORE_GAMES.dat");
    more.createTabs();
    auto settle = [&] {
        for (int i = 0; i < 40; ++i) more._updateGames();
    };
    // dP holds the pending step. Stepping back from the first game leaves it at 0, and stepping on
    // sets -1.
    more._prev();  // nothing before the first game
    EXPECT_EQ(more.dP, 0);
    more._next();
    EXPECT_EQ(more.dP, -1);
    // Forty updates are enough to finish one step. After them p is back to 0, and ind points at
    // the next game.
    settle();
    EXPECT_EQ(more.p, 0);
    EXPECT_EQ(more.games[static_cast<size_t>(more.ind)].url, "https://b.example/");
    more._next();  // nothing after the last game
    EXPECT_EQ(more.dP, 0);
    more._prev();
    settle();
    EXPECT_EQ(more.games[static_cast<size_t>(more.ind)].url, "https://a.example/");
}

TEST_F(MoreGamesTest, EveryVisitReadsTheListAgainButBuildsTheScreenOnce) {
    list("\ti = 1\n" + game(1, "gfx/card.png", "https://a.example/"));
    // The first setup reads the list and builds the GUI. The second keeps the same GUI object but
    // reads the new two-game list, which gives 8 slots.
    more.setup();
    const PGui gui = more.gui;
    ASSERT_TRUE(gui);
    list("\ti = 2\n" + game(1, "gfx/card.png", "https://a.example/") + game(2, "gfx/card.png", "https://b.example/"));
    more.setup();
    EXPECT_EQ(more.gui, gui);
    EXPECT_EQ(more.games.size(), 8u);
}

// A language's own picture, in a folder named after it beside the shared one,
// wins when it is there; any other picture, or another language, keeps the shared one.
TEST_F(MoreGamesTest, TheLanguagesOwnPictureWinsWhereItExists) {
    // The language folder sits beside the shared pictures, as gfx/pl next to gfx.
    plat::createFolders(dir.file("gfx/pl"));
    ASSERT_TRUE(plat::saveScreenshot(dir.file("gfx/pl/card.png"), 0, 0, 8, 8, 8, 8));
    ASSERT_TRUE(plat::saveScreenshot(dir.file("gfx/other.png"), 0, 0, 8, 8, 8, 8));
    const std::string was = language;
    struct Case {
        const char* lang;
        const char* rel;
        const char* want;
    } cases[] = {{"pl", "gfx/card.png", "gfx/pl/card.png"},
                 {"pl", "gfx/other.png", "gfx/other.png"},
                 {"en", "gfx/card.png", "gfx/card.png"},
                 {"pl", "card.png", "card.png"}};
    for (const Case& c : cases) {
        language = c.lang;
        EXPECT_EQ(languagePicture(c.rel), c.want) << c.lang << " " << c.rel;
    }
    language = "pl";
    list("\ti = 2\n" + game(1, "gfx/card.png", "https://a.example/") + game(2, "gfx/other.png", "https://b.example/"));
    more.readGames("data/MORE_GAMES.dat");
    // The language is restored before the ASSERT, which would otherwise return early and leave
    // "pl" set for later tests.
    language = was;
    ASSERT_TRUE(more.games[4].img && more.games[5].img);
    // Under "pl", game 1 takes the language's copy, while game 2 has no copy in gfx/pl and keeps
    // the shared picture.
    EXPECT_NE(more.games[4].img->path.find("gfx/pl/card.png"), std::string::npos);
    EXPECT_NE(more.games[5].img->path.find("gfx/other.png"), std::string::npos);
}

// Counts out of range, pictures outside the game folder, oversized files:
// the screen still builds a row it can index, and shows only what is safe.
TEST_F(MoreGamesTest, HostileListsGiveASafeRow) {
    struct Case {
        const char* what;
        std::string text;
        size_t slots;
        int pictures;
    };
    // 300 KiB of padding after a valid list. That list then yields only the 4 slots of an empty
    // list and no picture.
    const std::string big(300 * 1024, ' ');
    // Taking sizeof - 1 keeps the embedded NUL and drops only the terminator.
    const char binary[] = "\x01\xff{{\x00}}games {";
    // A negative count gives the 4 slots of zero games, and a huge count is held to kMaxGames. A
    // count past the entries still sizes the row but loads only the real picture. Absolute paths
    // and ".." are refused, even "gfx/../gfx/card.png".
    const std::vector<Case> cases = {
        {"negative count", "games {\n\ti = -7\n}\n", 4, 0},
        {"huge count", "games {\n\ti = 2000000000\n" + game(1, "gfx/card.png", "https://a.example/") + "}\n",
         2 * TMoreGames::kMaxGames + 4, 1},
        {"count beyond the entries", "games {\n\ti = 3\n" + game(1, "gfx/card.png", "https://a.example/") + "}\n", 10,
         1},
        {"pictures outside", "games {\n\ti = 3\n" + game(1, "/etc/passwd", "https://a.example/") +
                                 game(2, "../card.png", "https://b.example/") + game(3, "gfx/../gfx/card.png", "x") +
                                 "}\n",
         10, 0},
        {"binary", std::string(binary, sizeof binary - 1), 4, 0},
        {"too big", "games {\n\ti = 1\n" + game(1, "gfx/card.png", "https://a.example/") + "}\n" + big, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("data/MORE_GAMES.dat", c.text);
        more.readGames("data/MORE_GAMES.dat");
        more.createTabs();
        EXPECT_EQ(more.games.size(), c.slots);
        int pictures = 0;
        for (const auto& g : more.games) pictures += g.img ? 1 : 0;
        EXPECT_EQ(pictures, c.pictures);
        // Stepping, settling and drawing run on each row, so any bad slot index would show up
        // here.
        more._next();
        more._prev();
        for (int i = 0; i < 40; ++i) more._updateGames();
        more._drawGames();
    }
}

// ---- partner screen ---------------------------------------------------------------

TEST(Branding, ShowsThePicturesThatExistInOrderAndAClickSkipsOne) {
    openHeadlessDisplay();
    plat::setVirtualTime(true);
    TTempDir dir;
    const std::string cwd = plat::currentDir();
    plat::createFolders(dir.file("gfx/branding"));
    // The pictures are written as 3 then 1, and imgList holds them in number order, 1 before 3.
    for (int i : {3, 1})
        ASSERT_TRUE(plat::saveScreenshot(dir.file("gfx/branding/partnerscreen-" + std::to_string(i) + ".jpg"), 0, 0,
                                         16, 12, 16, 12));
    // setup finds the pictures relative to the current folder, which is restored straight after.
    plat::changeDir(dir.path());
    TBranding b;
    b.setup();
    plat::changeDir(cwd);
    ASSERT_EQ(b.imgList.size(), 2u);
    EXPECT_NE(b.imgList[0]->path.find("partnerscreen-1"), std::string::npos);
    EXPECT_NE(b.imgList[1]->path.find("partnerscreen-3"), std::string::npos);

    TMouse m;
    mouse = &m;
    const uint64_t start = plat::framesPresented();
    // The button goes down on frames that are multiples of 10 and comes up on the frame after, so
    // each picture is cut short.
    setFrameHook([] {
        // Click on every tenth frame: each picture fades out early.
        if (plat::framesPresented() % 10 == 0) plat::injectMouseButton(1, true, 10, 10);
        if (plat::framesPresented() % 10 == 1) plat::injectMouseButton(1, false, 10, 10);
    });
    b.mainLoop();
    setFrameHook(nullptr);
    mouse = nullptr;
    // Without clicks two pictures take about 2 x 130 frames.
    EXPECT_LT(plat::framesPresented() - start, 150u);
    // mainLoop uses up the list as it shows the pictures.
    EXPECT_TRUE(b.imgList.empty());
}

TEST(Branding, WithoutPicturesItReturnsAtOnce) {
    openHeadlessDisplay();
    TTempDir dir;
    const std::string cwd = plat::currentDir();
    plat::changeDir(dir.path());
    TBranding b;
    b.setup();
    plat::changeDir(cwd);
    const uint64_t start = plat::framesPresented();
    b.mainLoop();
    // With no pictures found, mainLoop presents not a single frame.
    EXPECT_EQ(plat::framesPresented(), start);
}

}  // namespace
