// The park: the catalogue reader on damaged files, buying and clearing,
// phases and their visitors, fades that belong to one player, leaving the
// park, and the walkers and birds of park life.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/rcmfile.h"
#include "platform/clock.h"
#include "world/park.h"
#include "world/profile.h"

namespace {

// Builds a catalogue file from text: readAll fills the MAINGROUP group only when checkTxt returns
// 1, so text that fails the check gives a file with its group left at its default.
PRCMFile parse(const std::string& text) {
    auto f = std::make_shared<TRCMFile>();
    f->_txt = text;
    if (f->checkTxt() == 1) f->_grupa = f->readAll(f->_txt, "MAINGROUP");
    return f;
}

// Rubbish is 6-10 and 12-16, so 11 is not rubbish: isRubbish(11) is false because neither range
// holds it, while 10 and 12 are.
bool isRubbish(int id) { return (id >= 6 && id <= 10) || (id >= 12 && id <= 16); }

// A catalogue of ids 1 to 44 as the game ships it in shape: rubbish 6-16
// (but 11), builds from 19 with buttons, 21 replacing 11, 35 replacing 22
// (which counts as owned through it); each object one picture, price 10.
std::vector<PParkObj> catalogue() {
    std::vector<PParkObj> v;
    for (int id = 1; id <= 44; ++id) {
        auto o = std::make_shared<TParkObj>();
        o->id = id;
        o->cena = 10;
        o->toClean = isRubbish(id);
        // Rubbish and every id from 19 get a 90 by 90 button; ids 1-5, 11, 17 and 18 get none.
        if (isRubbish(id) || id >= 19) {
            o->buttonPath = "b.png";
            o->button = std::make_shared<plat::TImage>();
            o->button->width = o->button->height = 90;
        }
        o->gfx = {"o.png"};
        o->dim = {{0, 0}};
        // Each object gets its own id as its single position, so no two objects share a place.
        o->position = {id};
        // The one picture slot stays null, so nothing here needs an image loaded.
        o->img = {nullptr};
        v.push_back(o);
    }
    // Ids start at 1, so id N sits at index N - 1: v[20] is object 21.
    v[21 - 1]->removes = 11;
    v[35 - 1]->removes = 22;
    // 22 names 35 as its better version; the profile's parkObjectBetter link set in SetUp reads
    // this, so owning 35 counts as owning 22.
    v[22 - 1]->better = 35;
    return v;
}

class ParkTest : public ::testing::Test {
protected:
    // The profile the screen reads through profileSource; each test changes its cash and items
    // directly.
    TProfile player;
    TPark screen;
    // Ids of the dialogs the park asked to start, in order, recorded by the startDialog hook.
    std::vector<int> dialogs;

    void SetUp() override {
        frameDelta = 1;
        // The catalogue must be in place before the links below and before prepare, since both
        // look objects up through getParkObjById.
        allParkObjects = catalogue();
        profileLinks.parkObjectBetter = [](int id) { return getParkObjById(id) ? getParkObjById(id)->better : 0; };
        profileLinks.parkObjectKnown = [](int id) { return getParkObjById(id) != nullptr; };
        player.QUEST_newPark();
        player.allCash = 1000;
        screen.profileSource = [this] { return &player; };
        // Hooks are globals, so they are reset before the dialog recorder is set.
        parkHooks = {};
        parkHooks.startDialog = [this](int id, TEkran*) { dialogs.push_back(id); };
        // prepare runs last: it reads the profile, the catalogue and the hooks set above.
        screen.prepare();
    }
    // The globals outlive the fixture, so they are cleared for the next test.
    void TearDown() override {
        parkHooks = {};
        allParkObjects.clear();
        profileLinks.parkObjectBetter = nullptr;
        profileLinks.parkObjectKnown = nullptr;
    }
    // Searches only the buttons now on offer and gives nullptr for an object that is not offered.
    PParkButton button(int id) {
        for (const auto& b : screen.activeButtons)
            if (b->po->id == id) return b;
        return nullptr;
    }
    // Opens the panel of the object's button and pays, as the two clicks do.
    void buy(int id) {
        PParkButton b = button(id);
        // A fatal assertion in a helper only leaves buy; the test goes on, with the failure
        // recorded.
        ASSERT_TRUE(b) << "object " << id << " is not offered";
        screen.PickObj(b->po, b);
        // BuyOk pays for the object of the button under the pointer, so overButton is set to the
        // button whose panel was just opened.
        screen.overButton = b;
        screen.BuyOk();
        screen.dPickedPer = 0;
    }
    // Each frame moves the virtual clock on by 1000 / 60 ms, then updates objects, the open panel
    // and the buttons in that order.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            plat::advanceVirtualMs(1000.0 / 60);
            screen._updateObjects();
            screen._updatePicked();
            screen._updateActiveButtons();
        }
    }
};

}  // namespace

TEST(ParkCatalogue, DamagedEntriesAreSkippedOrMendedAndNamedByLine) {
    const std::string text =
        "objects {\n"                                                        // 1
        "\ti = 9\n"                                                          // 2
        "\tobj1 {\n\t\tobjects = 1\n\t\tid = 5\n\t\tprice = 3\n"             // 3-6
        "\t\tgfx1 = \"a.png\"\n\t\tdrawXY1 = 10, 20\n\t\tposition1 = 7\n\t}\n"  // 7-10
        "\tobj2 {\n\t\tid = 0\n\t}\n"                                        // 11-13
        "\tobj3 {\n\t\tid = 5\n\t\tprice = -4\n\t}\n"                        // 14-17
        "\tobj4 {\n\t\tid = 6\n\t\tobjects = 100000\n\t}\n"                  // 18-21
        "\tobj5 {\n\t\tid = 7\n\t\tobjects = 2\n\t\tgfx1 = \"b.png\"\n\t}\n"   // 22-26
        "}\n";
    std::vector<std::string> problems;
    PRCMFile f = parse(text);
    const auto objects = readParkObjects(*f, &problems);
    // Five entries minus obj2, which has id 0, leaves 4; both entries with id 5 stay in the list.
    ASSERT_EQ(objects.size(), 4u);  // obj2 has no id
    EXPECT_EQ(objects[0]->id, 5);
    EXPECT_EQ(objects[0]->gfx, std::vector<std::string>{"a.png"});
    EXPECT_EQ(objects[0]->dim[0].x, 10);
    EXPECT_EQ(objects[0]->dim[0].y, 20);
    EXPECT_EQ(objects[0]->position[0], 7);
    // objects[1] is obj3, the second id 5, whose price of -4 became 0.
    EXPECT_EQ(objects[1]->cena, 0);         // negative price
    EXPECT_TRUE(objects[2]->gfx.empty());   // absurd picture count
    EXPECT_EQ(objects[3]->gfx.size(), 2u);  // the missing second picture is an empty slot
    const std::vector<std::string> want = {"1: \"i\" does not match the entries", "11: obj2 has no id above 0; left out",
                                           "14: id 5 is given twice; the first counts",
                                           "14: id 5 has a negative price; 0 used",
                                           "18: id 6 names 100000 pictures; none read", "22: id 7 has no gfx2"};
    // Each expected message must be present; their order and any further problems are not checked.
    for (const auto& w : want) EXPECT_NE(std::find(problems.begin(), problems.end(), w), problems.end()) << w;
    allParkObjects = objects;
    EXPECT_EQ(getParkObjById(5), objects[0]);  // the first of two with one id
    allParkObjects.clear();
}

TEST(ParkCatalogue, CheckNamesMissingStartingObjectsPhaseObjectsAndLinks) {
    std::vector<PParkObj> objects = catalogue();
    // After this erase every later id shifts down one place, so id 41 sits at index 39 and id 20
    // at index 18.
    objects.erase(objects.begin() + 2);      // id 3: the starting park
    objects[41 - 2]->buttonPath.clear();     // id 41: offered in phase 6
    objects[20 - 2]->removes = 99;
    objects[0]->id = 100;                    // id 1 gone
    std::vector<std::string> problems;
    checkParkCatalogue(objects, problems);
    for (const char* w : {"the starting park needs object 3", "the starting park needs object 1",
                          "object 41 of phase 6 has no button", "removes a missing object 99"}) {
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(w) != std::string::npos; }))
            << w;
    }
    problems.clear();
    // The untouched catalogue gives no problems; problems.front() is only streamed when the check
    // fails, and then the list is not empty.
    checkParkCatalogue(catalogue(), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(ParkTest, TooLittleCashShakesTheButtonAndTheExactPriceBuys) {
    PParkButton b = button(7);
    ASSERT_TRUE(b);
    // 9 is one below the price of 10: PickObj opens no panel and shakes the button instead.
    player.allCash = 9;
    screen.PickObj(b->po, b);
    EXPECT_FALSE(screen.pickedObj);
    EXPECT_EQ(b->dTrzas, 1);
    player.allCash = 10;
    // With exactly 10 the buy goes through: 10 - 10 leaves 0.
    buy(7);
    EXPECT_EQ(player.allCash, 0);
    EXPECT_EQ(b->used, 1);
    EXPECT_EQ(player.isKupioneRaz, 1);
    EXPECT_EQ(player.byloShowParkInfo, 1);
}

TEST_F(ParkTest, EachPurchaseIsSavedWithTheCashItCost) {
    // What each save holds: the cash, and whether rubbish 7 and 6 still stand.
    struct TSaved {
        int cash;
        bool has7, has6;
        bool operator==(const TSaved&) const = default;
    };
    std::vector<TSaved> saved;
    auto has = [&](int id) { return std::count(player.parkItems.begin(), player.parkItems.end(), id) > 0; };
    // Each save records the cash and whether 7 and 6 still stand; buying 7 then 6 gives 1000 - 10
    // = 990 with 7 gone, then 980 with both gone.
    saveProfiles = [&] {
        saved.push_back({player.allCash, has(7), has(6)});
        return true;
    };
    buy(7);
    buy(6);
    // Cleared before the locals the lambda captures go out of scope.
    saveProfiles = nullptr;
    EXPECT_TRUE((saved == std::vector<TSaved>{{990, false, true}, {980, false, false}}));
}

TEST_F(ParkTest, PickingTheOpenObjectClosesItsPanelAndAnotherReopensBesideIt) {
    PParkButton a = button(7), b = button(6);
    screen.PickObj(a->po, a);
    EXPECT_EQ(screen.pickedObj, a->po);
    // A pickedPer of 1 stands for a fully open panel, so picking the same object again closes it.
    screen.pickedPer = 1;
    screen.PickObj(a->po, a);
    EXPECT_FALSE(screen.pickedObj);
    EXPECT_EQ(screen.dPickedPer, 0);
    // The panel is placed by the picked button's x, so panelikX follows this 430.
    b->x = 430;
    screen.PickObj(b->po, b);
    EXPECT_EQ(screen.pickedObj, b->po);
    EXPECT_EQ(screen.pickedPer, 0);
    EXPECT_EQ(screen.panelikX, 430);
}

TEST_F(ParkTest, ClearedRubbishLeavesTheProfileAtOnceAndTheScreenAfterItsFade) {
    buy(7);
    // A save in the middle of the fade never brings the rubbish back.
    EXPECT_FALSE(std::count(player.parkItems.begin(), player.parkItems.end(), 7));
    EXPECT_EQ(screen.clearing.size(), 1u);
    // After 49 frames the cleared rubbish is still fading; two more frames end the fade and start
    // object 2's dialog.
    frames(49);
    EXPECT_EQ(screen.clearing.size(), 1u);
    frames(2);
    EXPECT_TRUE(screen.clearing.empty());
    EXPECT_EQ(dialogs, std::vector<int>{2});  // the first object's dialog, at the fade's end
}

TEST_F(ParkTest, APhaseDoneFliesOutAndTheNextPhaseIsOffered) {
    // 7, 6, 8 and 12 are the four offered at the start; once all are bought no button is flying in
    // (dp is 0).
    for (int id : {7, 6, 8, 12}) buy(id);
    EXPECT_EQ(screen.justEndedEtap, 0);
    for (const auto& b : screen.activeButtons) EXPECT_EQ(b->dp, 0);
    screen.FinishFlyingButtons();  // leaving now: the next phase is ready for the next visit
    EXPECT_EQ(player.parkEtap, 1);
    ASSERT_EQ(screen.activeButtons.size(), 4u);
    EXPECT_EQ(screen.activeButtons[0]->po->id, 9);
}

TEST_F(ParkTest, EnteringPassesOverDonePhasesAndBringsTheirVisitors) {
    struct TCase {
        std::vector<int> remove, add;
        int phase;
        size_t visitors;
    };
    const std::vector<TCase> cases = {
        {{}, {}, 0, 0},
        {{6, 7, 8, 12}, {}, 1, 0},
        {{6, 7, 8, 9, 10, 12, 13, 14, 15, 16}, {22, 26}, 3, 1},
        // Everything: every visitor, and nothing offered.
        {{6, 7, 8, 9, 10, 12, 13, 14, 15, 16}, {}, 8, 8},
    };
    for (const auto& c : cases) {
        player.QUEST_newPark();
        // Removing rubbish from a new park leaves the done phases for prepare to pass over.
        for (int id : c.remove) player.parkItems.erase(std::remove(player.parkItems.begin(), player.parkItems.end(), id), player.parkItems.end());
        for (int id : c.add) player.parkItems.push_back(id);
        // Phase 8 also owns every build from 19 to 44, so nothing is left to offer.
        if (c.phase == 8)
            for (int id = 19; id <= 44; ++id) player.parkItems.push_back(id);
        player.parkEtap = 0;
        screen.prepare();
        EXPECT_EQ(player.parkEtap, c.phase);
        size_t figures = 0;
        // Counts visitors only: any figure that is not a bird.
        for (const auto& ch : screen.charsList) figures += dynamic_cast<TBirdChar*>(ch.get()) == nullptr;
        EXPECT_EQ(figures, c.visitors) << "phase " << c.phase;
        if (c.phase == 8) {
            EXPECT_TRUE(screen.activeButtons.empty());
        }
    }
}

// alpha lives on the shared catalogue object, so prepare must set it again for each profile it
// shows.
TEST_F(ParkTest, OnePlayersFadesNeverShowInAnothersPark) {
    player.parkEtap = 4;
    screen.prepare();
    // Phase 4 is set so object 21 is on offer; buying it hides 11 but keeps it in the items.
    buy(21);  // the fountain replaces the broken one
    PParkObj broken = getParkObjById(11);
    frames(60);
    EXPECT_EQ(broken->alpha, 0);
    EXPECT_TRUE(std::count(player.parkItems.begin(), player.parkItems.end(), 11));  // kept, hidden
    // Another player with the broken fountain still standing.
    TProfile other;
    other.QUEST_newPark();
    screen.profileSource = [&] { return &other; };
    screen.prepare();
    EXPECT_EQ(broken->alpha, 1);
    // And back: the replaced one stays hidden, the fountain stands whole.
    screen.profileSource = [this] { return &player; };
    screen.prepare();
    EXPECT_EQ(broken->alpha, 0);
    EXPECT_EQ(getParkObjById(21)->alpha, 1);
    // Bought again after it had faded out, an object fades in again.
    PParkObj fountain = getParkObjById(21);
    // Zeroing alpha and dAlpha makes the fountain look faded out before it is bought again.
    fountain->alpha = fountain->dAlpha = 0;
    screen.BuyObject(fountain);
    EXPECT_EQ(fountain->dAlpha, 1);
}

TEST_F(ParkTest, LeavingEndsFadesAtOnceWithoutTheirDialogs) {
    buy(7);
    buy(6);
    frames(5);
    // FinishBuilding empties the clearing list at once, so the 60 frames after it start no dialog.
    screen.FinishBuilding();
    EXPECT_TRUE(screen.clearing.empty());
    frames(60);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ParkTest, ThePlayerCanLeaveOnceSomethingWasBoughtOrNothingCanBe) {
    EXPECT_EQ(screen.CanMoveOn(), 0);
    // 5 is below the 10 every object costs, so nothing can be bought and leaving stays open.
    player.allCash = 5;  // nothing on offer is affordable: leaving must stay open
    EXPECT_EQ(screen.CanMoveOn(), 1);
    player.allCash = 100;
    buy(7);
    EXPECT_EQ(screen.CanMoveOn(), 1);
}

TEST_F(ParkTest, WhileATipShowsOnlyTheFirstButtonReacts) {
    // While a tip shows, only the first button on offer may open a panel.
    parkHooks.tutorialTipShown = [] { return true; };
    PParkButton first = screen.activeButtons.front(), second = screen.activeButtons[1];
    screen.PickObj(second->po, second);
    EXPECT_FALSE(screen.pickedObj);
    screen.PickObj(first->po, first);
    EXPECT_EQ(screen.pickedObj, first->po);
}

TEST(ParkLife, WalkerTurnsAtSegmentEndsAndScalesAlongThem) {
    frameDelta = 1;
    auto a1 = std::make_shared<TCharAnimData>(), a2 = std::make_shared<TCharAnimData>();
    TManChar m;
    m.ad1 = a1, m.ad2 = a2;
    m.route = {TRoutePart::CreateRoutePart(0, 0, 100, 0, 50, 0, 3, 0.5f, 1.0f, 0.25f),
               TRoutePart::CreateRoutePart(100, 0, 0, 0, 50, 0, 0, 1.0f, 1.0f, 0.5f)};
    m.update();
    EXPECT_EQ(m.ad, a2);
    // x is 25, a quarter of the way from 0 to 100, and 0.625 is 0.5 plus a quarter of the way to
    // 1.0; the sign is negative on this leg.
    EXPECT_FLOAT_EQ(m.scale, -(0.5f + 0.5f * 0.25f));
    EXPECT_FLOAT_EQ(m.x, 25);
    // Three more updates end the first leg; the next update switches to the second leg's animation
    // data.
    for (int i = 0; i < 3; ++i) m.update();  // the first leg ends: the second begins
    EXPECT_EQ(m.actMove, 0);
    m.update();
    EXPECT_EQ(m.ad, a1);
    EXPECT_FLOAT_EQ(m.scale, 1);
    EXPECT_FLOAT_EQ(m.x, 50);
    m.update();
    m.update();  // round the ring to the first leg again
    // Two more updates bring the route round to the first leg again.
    EXPECT_EQ(m.actMove, 3);
}

TEST(ParkLife, BirdsWaitForTheirStartAndWrapRoundTheScreen) {
    frameDelta = 1;
    TBirdChar b;
    b.side = -1, b.speed = 10, b.x = -195;
    // A start time far in the future keeps the bird still, so x stays at -195.
    b.startTime = plat::millisecs() + 100000;
    b.update();
    EXPECT_FLOAT_EQ(b.x, -195);
    // Once started, moving left at speed 10 takes it past the left edge and it reappears at 1200,
    // facing left with scale -1.
    b.startTime = 0;
    b.update();
    EXPECT_FLOAT_EQ(b.x, 1200);
    EXPECT_FLOAT_EQ(b.scale, -1);
}
