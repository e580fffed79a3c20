// The park wired to the game's comic dialogs, tutorial and awards, and the
// map's birds taken from the park's bird figure.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "game/tutorial.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "world/awards.h"
#include "world/comicdialog.h"
#include "world/mapa.h"
#include "world/park.h"
#include "world/parklinks.h"
#include "world/profilemanager.h"
#include "worldfixture.h"

namespace {

bool holds(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

// Objects 1-18 as the starting park (rubbish 6-16 but 11), each with a button.
std::vector<PParkObj> catalogue() {
    std::vector<PParkObj> v;
    for (int id = 1; id <= 44; ++id) {
        auto o = std::make_shared<TParkObj>();
        o->id = id;
        o->cena = 10;
        o->toClean = (id >= 6 && id <= 16 && id != 11) ? 1 : 0;
        o->button = std::make_shared<plat::TImage>();
        o->button->width = o->button->height = 90;
        o->dim = {{0, 0}};
        o->position = {id};
        o->img = {nullptr};
        v.push_back(o);
    }
    return v;
}

TDialogDef dialog(int id, int bubbles, int spec) {
    TDialogDef d;
    d.id = id;
    d.spec = spec;
    for (int i = 0; i < bubbles; ++i) d.talks.push_back(TTalkDef{});
    return d;
}

// The three park milestones, awards 16 to 18.
void loadParkAwards() {
    std::string s = "awards {\n\ti = 3\n";
    for (int k = 1; k <= 3; ++k)
        s += "\taward" + std::to_string(k) + " {\n\t\tid = " + std::to_string(15 + k) + "\n\t\tname = 1\n\t\tdescr = 2\n\t}\n";
    loadAwardsFrom(s + "}\n", {"n", "d"}, {"n", "d"});
}

// The park of the current player with the dialogs 2 (a rubbish's) and 3 (the
// first phase's, sending the player on), linked as the game links them.
class ParkLinksTest : public ::testing::Test {
protected:
    TWorldFixture world;
    TProfileManager pm;
    PProfile p = std::make_shared<TProfile>();
    TPark screen;
    TMapa map;
    TMiniStory dialogs;
    TMouse pointer;

    void SetUp() override {
        plat::setVirtualTime(true);
        frameDelta = 1;
        allParkObjects = catalogue();
        profileLinks.parkObjectKnown = [](int id) { return getParkObjById(id) != nullptr; };
        pm.profile = p;
        profileManager = &pm;
        park = &screen;
        mapa = &map;
        miniStory = &dialogs;
        mouse = &pointer;
        giveAward = nullptr;  // awards go straight into the profile
        loadParkAwards();
        dialogs.setDialogs({dialog(2, 2, 0), dialog(3, 1, 1)}, {"a", "b"});
        parkHooks = {};
        tutorialLinks = TTutorialLinks{};
        linkParkExtras();
        p->QUEST_newPark();
        p->allCash = 1000;
        p->miniStorys = dialogs.allIds();
        screen.prepare();
        screen.fade = 0;  // faded in: dialogs are drawn, and their bubbles fade as they are
        frames(120);  // the first phase's buttons have flown in
    }
    void TearDown() override {
        parkHooks = {};
        tutorialLinks = TTutorialLinks{};
        allParkObjects.clear();
        profileLinks.parkObjectKnown = nullptr;
        profileManager = nullptr;
        park = nullptr;
        mapa = nullptr;
        miniStory = nullptr;
        mouse = nullptr;
        tutorial = nullptr;
    }
    PParkButton button(int id) {
        for (const auto& b : screen.activeButtons)
            if (b->po->id == id) return b;
        return nullptr;
    }
    void buy(int id) {
        PParkButton b = button(id);
        ASSERT_TRUE(b) << "object " << id << " is not offered";
        screen.PickObj(b->po, b);
        screen.overButton = b;
        screen.BuyOk();
        screen.dPickedPer = 0;
    }
    // Park frames in the order the park runs its steps; `click` presses the
    // left button over the pointer's place in the first.
    void frames(int n, bool click = false) {
        for (int i = 0; i < n; ++i) {
            plat::advanceVirtualMs(1000.0 / 60);
            pointer.leftPressed = click && i == 0 ? 1 : 0;
            parkHooks.updateDialog(&screen);
            screen._updateObjects();
            screen._updatePicked();
            screen._updateActiveButtons();
            parkHooks.drawDialog(&screen);
        }
    }
    void pointAt(int id) {
        PParkButton b = button(id);
        pointer.x = static_cast<int>(b->x) + 40, pointer.y = static_cast<int>(b->y) + 40;
    }
};

}  // namespace

TEST_F(ParkLinksTest, AClearedObjectsDialogTakesTheParksClicksUntilItEnds) {
    buy(7);
    frames(51);
    ASSERT_TRUE(screen.dialogActive());
    EXPECT_EQ(dialogs.actDialog->id, 2);
    EXPECT_FALSE(holds(p->miniStorys, 2));  // once per player
    EXPECT_TRUE(tutorialLinks.dialogShowing());
    // Clicks over a button turn the bubbles; none opens the button's panel.
    pointAt(6);
    for (int k = 0; k < 6 && screen.dialogActive(); ++k) frames(30, true);
    EXPECT_FALSE(screen.dialogActive());
    EXPECT_NE(screen.pickedObj, button(6)->po);
    frames(1, true);
    EXPECT_EQ(screen.pickedObj, button(6)->po);
    EXPECT_EQ(screen.wynik, "MAPA");  // an ordinary dialog keeps the player in the park
}

TEST_F(ParkLinksTest, TheFirstPhasesDialogWaitsItsTurnThenSendsThePlayerOnToPlay) {
    for (int id : {7, 6, 8, 12}) buy(id);
    frames(51);
    ASSERT_TRUE(screen.dialogActive());
    EXPECT_EQ(dialogs.actDialog->id, 2);
    pointer.x = pointer.y = 0;
    for (int k = 0; k < 10 && (screen.dialogActive() || dialogs.actDialog); ++k) frames(30, true);
    EXPECT_FALSE(holds(p->miniStorys, 3));
    EXPECT_EQ(screen.wynik, "CHECK_WHERE_TO_GO_FROM_PARK");
    EXPECT_EQ(screen.dFade, 1);
}

TEST_F(ParkLinksTest, TheTutorialSeesTheObjectOnceItsPanelIsOpenAndNothingWhileADialogRuns) {
    EXPECT_EQ(tutorialLinks.pickedParkObject(), 0);
    EXPECT_FALSE(parkHooks.tutorialTipShown());
    PParkButton b = button(7);
    screen.PickObj(b->po, b);
    EXPECT_EQ(tutorialLinks.pickedParkObject(), 0);  // the panel is still opening
    frames(20);
    EXPECT_EQ(tutorialLinks.pickedParkObject(), 7);

    TTutorial tut;
    tutorial = &tut;
    tut.readTips("tutorial {\n\ti = 1\n\ttut1 {\n\t\tid = \"PARK-WELCOME\"\n\t\ttitle = 1\n\t\ttxt = 2\n"
                 "\t\tscreen = \"PARK\"\n\t\tconds = 1\n\t\tcondition1 = \"FADE 0\"\n\t\tactions = 1\n"
                 "\t\taction1 = \"SHOW-ME\"\n\t\teraseConds = 1\n\t\teraseCondition1 = \"MOUSE\"\n\t}\n}\n",
                 {"Welcome", "Text"});
    p->lekcjeTutoriala = {"PARK-WELCOME"};
    p->tutorialOn = 1;
    screen.fade = 0;
    dialogs.StartDialogById(2);
    parkHooks.updateTutorial(&screen);
    EXPECT_FALSE(parkHooks.tutorialTipShown());  // no tip over a dialog
    dialogs.actDialog.reset();
    parkHooks.updateTutorial(&screen);
    ASSERT_TRUE(parkHooks.tutorialTipShown());
    EXPECT_TRUE(p->lekcjeTutoriala.empty());  // shown once
    parkHooks.killTutorial();  // leaving the park
    EXPECT_FALSE(parkHooks.tutorialTipShown());
}

TEST_F(ParkLinksTest, ClearingTheLastRubbishGivesItsAwardWhenTheFadeEnds) {
    for (int id : {6, 8, 9, 10, 12, 13, 14, 15, 16}) p->parkItems.erase(std::remove(p->parkItems.begin(), p->parkItems.end(), id), p->parkItems.end());
    buy(7);
    frames(49);
    EXPECT_TRUE(p->awards.empty());
    frames(3);
    EXPECT_EQ(p->awards, std::vector<int>{16});
}

TEST_F(ParkLinksTest, TheMapsBirdsAreTheParksFlyingAcrossTheSky) {
    map.prepare();
    ASSERT_EQ(map.birds.size(), 4u);
    for (const auto& step : map.birds) step();  // updated and drawn, here without pictures
}
