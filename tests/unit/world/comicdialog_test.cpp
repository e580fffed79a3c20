// Comic dialogs: reading the catalogue, once per player, bubbles turned by
// clicks, dialogs that start by themselves, and those that send the player
// on to play.
#include <gtest/gtest.h>

#include "gui/mouse.h"
#include "testsupport.h"
#include "world/comicdialog.h"
#include "world/profile.h"

namespace {

TDialogDef dialog(int id, int bubbles, int spec = 0, const std::string& screen = "", int stage = 0, int level = 0) {
    TDialogDef d;
    d.id = id;
    d.spec = spec;
    d.screen = screen;
    d.stage = stage;
    d.level = level;
    for (int i = 0; i < bubbles; ++i) {
        TTalkDef t;
        t.player = i % 3;
        t.line = i + 1;
        d.talks.push_back(t);
    }
    return d;
}

struct ComicDialogTest : ::testing::Test {
    TMiniStory m;
    TProfile a, b;
    TProfile* current = &a;
    TMouse pointer;
    void SetUp() override {
        mouse = &pointer;
        m.currentProfile = [this] { return current; };
        m.setDialogs({dialog(1, 3), dialog(2, 0), dialog(3, 2, 1), dialog(4, 1, 0, "PARK", 2, 1),
                      dialog(5, 1, 1, "PARK", 2, 1)},
                     {"one", "two", "three"});
        a.miniStorys = b.miniStorys = m.allIds();
    }
    void TearDown() override { mouse = nullptr; }
    // One park frame; `click` presses the left button in it.
    void frame(bool click = false) {
        pointer.leftPressed = click ? 1 : 0;
        m.update("PARK");
        // Bubbles fade in and out while they are drawn (the park is not covered).
        if (m.actDialog) {
            for (auto& t : {m.actDialog->actTalk, m.actDialog->oldTalk})
                if (t) t->showPer = t->dShowPer;
        }
    }
    // Clicks through the current dialog; the number of clicks it took.
    int clickThrough() {
        int clicks = 0;
        while (m.isActive() && clicks < 100) {
            frame(true);
            frame();
            ++clicks;
        }
        return clicks;
    }
};

TEST(DialogCatalogue, CountsAndValuesAreBoundedAndNamed) {
    TTempDir dir;
    TRCMFile f;
    f.Load(dir.write("dialogs.dat",
                     "dialogs {\n\ti = 2\n\tdialog1 {\n\t\tid = 7\n\t\tspec = 5\n\t\tscreen = \"GALERIA\"\n\t\ti = 2\n"
                     "\t\ttext1 = 9, 1, 99999, 0, 0, 7, 3, 10, -20\n\t\ttext2 = 1, 2, 300, 0, 0, 1, 0\n\t}\n"
                     "\tdialog2 {\n\t\tid = 8\n\t\ti = 1000000000\n\t}\n}\n"));
    std::vector<std::string> problems;
    const auto defs = readDialogCatalogue(f, &problems);
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].spec, 1);
    EXPECT_EQ(defs[0].screen, "");
    ASSERT_EQ(defs[0].talks.size(), 2u);
    const TTalkDef& t = defs[0].talks[0];
    EXPECT_EQ(t.player, 2);
    EXPECT_EQ(t.width, 1024);
    EXPECT_EQ(t.fontN, 2);
    EXPECT_EQ(t.picture, 3);
    EXPECT_EQ(t.imgAdY, -20);
    EXPECT_LE(defs[1].talks.size(), 64u);
    for (const char* key : {"dialog1::spec", "dialog1::screen", "dialog1::text1", "dialog2::i"}) {
        bool named = false;
        for (const auto& p : problems) named = named || p.find(key) != std::string::npos;
        EXPECT_TRUE(named) << key;
    }
}

TEST_F(ComicDialogTest, EachBubbleTakesOneClickAndTheDialogIsShownOnce) {
    m.StartDialogById(1);
    ASSERT_TRUE(m.isActive());
    EXPECT_EQ(std::count(a.miniStorys.begin(), a.miniStorys.end(), 1), 0);
    frame();
    EXPECT_EQ(m.actDialog->actTalk->txt, "one");
    EXPECT_EQ(clickThrough(), 3);
    m.StartDialogById(1);
    EXPECT_FALSE(m.isActive());
}

TEST_F(ComicDialogTest, ADialogSeenByOnePlayerIsWholeForTheNext) {
    m.StartDialogById(1);
    clickThrough();
    current = &b;
    m.StartDialogById(1);
    frame();
    ASSERT_TRUE(m.isActive());
    EXPECT_EQ(m.actDialog->actTalk->txt, "one");
    EXPECT_EQ(clickThrough(), 3);
}

TEST_F(ComicDialogTest, PendingDialogsAreKeptByIdWhenTheCatalogueIsReadAgain) {
    m.setDialogs({dialog(1, 2)}, {"again", "and again"});
    m.StartDialogById(1);
    frame();
    ASSERT_TRUE(m.isActive());
    EXPECT_EQ(m.actDialog->actTalk->txt, "again");
}

TEST_F(ComicDialogTest, AnIdWrittenTwiceInTheCatalogueIsShownOnce) {
    m.setDialogs({dialog(6, 1), dialog(6, 2)}, {"one", "two"});
    a.miniStorys = m.allIds();
    EXPECT_EQ(a.miniStorys, std::vector<int>{6});
    m.StartDialog(m.dialogs[1]);
    clickThrough();
    m.StartDialog(m.dialogs[0]);
    EXPECT_FALSE(m.isActive());
}

TEST_F(ComicDialogTest, ADialogStartedDuringAnotherWaitsItsTurn) {
    m.StartDialogById(1);
    m.StartDialogById(3);
    // Still pending while it waits, so nothing is lost if the game ends now.
    EXPECT_EQ(std::count(a.miniStorys.begin(), a.miniStorys.end(), 3), 1);
    for (int i = 0; i < 3; ++i) {
        frame(true);
        frame();
    }
    ASSERT_TRUE(m.isActive());
    EXPECT_EQ(m.actDialog->id, 3);
    EXPECT_EQ(std::count(a.miniStorys.begin(), a.miniStorys.end(), 3), 0);
}

TEST_F(ComicDialogTest, ADialogCutShortByLeavingIsPendingAgainAndStartsWholeNextTime) {
    a.nrStageu = 2;
    a.nrLevelu = 1;
    frame();
    ASSERT_TRUE(m.isActive());
    m.StartDialogById(1);  // waits its turn
    frame(true);           // one bubble seen, then the player leaves
    m.close();
    EXPECT_FALSE(m.isActive());
    EXPECT_TRUE(m.waiting.empty());
    EXPECT_EQ(std::count(a.miniStorys.begin(), a.miniStorys.end(), 4), 1);
    // Back in the park: it starts again from its first bubble.
    frame();
    ASSERT_TRUE(m.isActive());
    EXPECT_EQ(m.actDialog->id, 4);
    EXPECT_EQ(clickThrough(), 1);
}

TEST_F(ComicDialogTest, EndingsAndDialogsThatStartByThemselves) {
    int sentToPlay = 0;
    m.onSpecEnd = [&] { ++sentToPlay; };
    // Without bubbles a dialog ends on the frame it starts.
    m.StartDialogById(2);
    frame();
    EXPECT_FALSE(m.isActive());
    // A dialog with spec 1 sends the player on when its last bubble is gone.
    m.StartDialogById(3);
    clickThrough();
    EXPECT_EQ(sentToPlay, 1);
    // In the park at stage 2, level 1, dialog 4 starts by itself; dialog 5
    // (spec 1) at the same place is the park's to start.
    a.nrStageu = 2;
    a.nrLevelu = 1;
    frame();
    ASSERT_TRUE(m.isActive());
    EXPECT_EQ(m.actDialog->id, 4);
    clickThrough();
    frame();
    EXPECT_FALSE(m.isActive());
    EXPECT_EQ(std::count(a.miniStorys.begin(), a.miniStorys.end(), 5), 1);
    EXPECT_EQ(sentToPlay, 1);
}

}  // namespace
