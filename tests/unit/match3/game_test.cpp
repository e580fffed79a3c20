// The board controller: swaps, the player's input in the three match types,
// the rest check and the watchdog.
#include <gtest/gtest.h>

#include "gui/mouse.h"
#include "m3gamefixture.h"
#include "match3/chipdata.h"
#include "platform/random.h"
#include "testsupport.h"

namespace {
struct TPointer {
    TMouse m;
    TMouse *old = mouse, *oldCurrent = currentMouse;
    TPointer() { mouse = &m; }
    ~TPointer() {
        mouse = old;
        currentMouse = oldCurrent;
    }
    // Moves to (x, y) with the button as given; `press` only on the first frame of a hold.
    void set(float x, float y, bool held, bool press = false) {
        m.x = static_cast<int>(x);
        m.y = static_cast<int>(y);
        m.leftHolded = held ? 1 : 0;
        m.leftPressed = press ? 1 : 0;
    }
};

// One frame as the game screen runs it: the board's update, then the player's input.
void inputFrame(TTestGame& g) {
    g.frame();
    g.controlGame(0);
}
}  // namespace

TEST(Game, OneSwapMakesTwoMatches) {
    seedRnd(1);
    TTestGame g;
    g.play({"AABCD",
            "CDABB",
            "EFGHE"});
    ASSERT_TRUE(g.playSwap(g.tile(0, 2), g.tile(1, 2)));
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.level->log_iloscMatchy, 2);
    EXPECT_EQ(g.rec.score, 6 * 50);
    EXPECT_EQ(g.level->highestMatch, 3);
    // The swap-mode statistics count the chips of each match.
    EXPECT_EQ(g.level->log_zmatchowaneChipsy, 6);
    // Row 0's C and D fell into row 1; nothing refills without creators.
    EXPECT_EQ(g.picture(), (std::vector<std::string>{".....", "CD.CD", "EFGHE"}));
    EXPECT_EQ(g.swapsCount, 1);
}

TEST(Game, AFailedSwapGlidesBackAndABonusSwapAlwaysFires) {
    seedRnd(2);
    TTestGame g;
    g.play({"ABCD",
            "CDAB",
            "*EFG"});
    const auto before = g.picture();
    ASSERT_TRUE(g.playSwap(g.tile(0, 0), g.tile(0, 1)));
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.picture(), before);
    EXPECT_EQ(g.rec.score, 0);
    // A bonus chip swapped with any neighbour fires, line or not.
    PChip bonus = g.at(2, 0).chip;
    ASSERT_TRUE(g.playSwap(g.tile(2, 0), g.tile(2, 1)));
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(bonus->cd->ileRazy, 1);
    EXPECT_EQ(bonus->state, "DESTROY");
}

TEST(Game, DraggingNineButNotEightPixelsSwaps) {
    seedRnd(3);
    TTestGame g;
    g.play({"ABC",
            "CAB"});
    TPointer p;
    const float x = g.at(0, 0).dim.x, y = g.at(0, 0).dim.y;
    p.set(x, y, true, true);
    inputFrame(g);
    EXPECT_EQ(g.pickedTile, g.tile(0, 0));
    p.set(x + 8, y, true);
    inputFrame(g);
    EXPECT_EQ(g.swapsCount, 0);
    p.set(x + 9, y, true);
    inputFrame(g);
    EXPECT_EQ(g.swapsCount, 1);
    EXPECT_EQ(g.at(0, 1).chip->cd->id, 1);  // A is on its way into (0, 1)
    // A tie between the axes goes vertical.
    TTestGame h;
    h.play({"AB",
            "CD"});
    TPointer q;
    const float hx = h.at(0, 0).dim.x, hy = h.at(0, 0).dim.y;
    q.set(hx, hy, true, true);
    inputFrame(h);
    q.set(hx + 12, hy + 12, true);
    inputFrame(h);
    EXPECT_EQ(h.at(1, 0).chip->cd->id, 1);
}

TEST(Game, ClickingABonusChipTwiceFiresItWithoutASwap) {
    seedRnd(4);
    TTestGame g;
    g.play({"*B",
            "CD"});
    PChip bonus = g.at(0, 0).chip;
    g.clickTile(g.tile(0, 0));
    EXPECT_EQ(g.pickedTile, g.tile(0, 0));
    g.clickTile(g.tile(0, 0));
    EXPECT_EQ(bonus->state, "DESTROY");
    EXPECT_EQ(g.swapsCount, 0);
    // A plain chip clicked twice is only unpicked; a click on a non-neighbour moves the pick.
    g.clickTile(g.tile(1, 1));
    g.clickTile(g.tile(1, 1));
    EXPECT_FALSE(g.pickedTile);
    g.clickTile(g.tile(1, 1));
    g.clickTile(g.tile(0, 0));
    EXPECT_EQ(g.pickedTile, g.tile(0, 0));
}

TEST(Game, ChainIsDrawnBackedUpAndSweptAlongARow) {
    seedRnd(5);
    TTestGame g;
    g.play({"AAAAB",
            "BBCCD",
            "CDEEB"},
           MATCH_CHAIN);
    TPointer p;
    auto over = [&](TTestGame& game, int r, int c, bool held, bool press = false) {
        p.set(game.at(r, c).dim.x, game.at(r, c).dim.y, held, press);
        inputFrame(game);
    };
    over(g, 0, 0, true, true);
    over(g, 0, 1, true);
    over(g, 0, 2, true);
    ASSERT_EQ(g.zaznaczone.size(), 3u);
    // Back onto the previous chip: one step back; onto an older one: nothing.
    over(g, 0, 1, true);
    EXPECT_EQ(g.zaznaczone.size(), 2u);
    over(g, 0, 2, true);
    over(g, 0, 0, true);
    EXPECT_EQ(g.zaznaczone.size(), 3u);
    over(g, 0, 0, false);
    EXPECT_TRUE(g.zaznaczone.empty());
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.rec.score, 3 * 50);
    EXPECT_EQ(g.movesPlayed, 1);
    // Fewer than three chips make no move.
    over(g, 1, 0, true, true);
    over(g, 1, 1, true);
    over(g, 1, 1, false);
    g.toRest();
    EXPECT_EQ(g.movesPlayed, 1);

    // A fast sweep along a row adds every chip between the last one and the pointer.
    TTestGame h;
    h.play({"AAAAA",
            "BCDEB"},
           MATCH_CHAIN);
    over(h, 0, 0, true, true);
    over(h, 0, 4, true);
    EXPECT_EQ(h.zaznaczone.size(), 5u);
    EXPECT_EQ(h.getLastAddedChip(), h.at(0, 4).chip);
    EXPECT_EQ(h.getLastBeforeAddedChip(), h.at(0, 3).chip);
}

TEST(Game, GroupClickResolvesThreeOrMoreAndABigGroupMakesABonus) {
    seedRnd(6);
    TTestGame g;
    g.play({"AABCD",
            "ABBCE",
            "CDEDE"},
           MATCH_GROUP);
    EXPECT_FALSE(g.playClick(g.tile(0, 4)));  // a single D
    ASSERT_TRUE(g.playClick(g.tile(0, 0)));   // A A / A: three
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.rec.score, 150);
    TTestGame h;
    h.play({"AAB",
            "AAC"},
           MATCH_GROUP);
    ASSERT_TRUE(h.playClick(h.tile(1, 1)));  // four: the clicked chip becomes a bonus
    ASSERT_TRUE(h.toRest());
    ASSERT_TRUE(h.at(1, 1).chip);
    EXPECT_EQ(h.at(1, 1).chip->cd->id, 108);  // group, girl, d = 0
    EXPECT_EQ(h.rec.score, 150);              // the staying chip gives no score in group mode
}

TEST(Game, RestWaitsForEveryChipDiscardAndEmptyCreator) {
    seedRnd(7);
    TTestGame g;
    auto l = g.play({"AB",
                     ".C"});
    EXPECT_EQ(g._nothingIsHappening(), 0);  // (0, 0)'s chip may fall
    ASSERT_TRUE(g.toRest());
    PChip ch = g.at(1, 1).chip;
    for (const char* state : {"FALL-DOWN", "LAND", "MOVE-LEFT", "DESTROY"}) {
        ch->state = state;
        EXPECT_EQ(g._nothingIsHappening(), 0) << state;
    }
    ch->state.clear();
    ch->changeTo(g.getChipData(4), 0);
    EXPECT_EQ(g._nothingIsHappening(), 0);
    ch->FinishChanging();
    ch->flyToTile(g.tile(1, 0));
    EXPECT_EQ(g._nothingIsHappening(), 0);
    ch->docelowyTile.reset();
    g.createOdpad(nullptr, g.tile(0, 1), 0);
    EXPECT_EQ(g._nothingIsHappening(), 0);
    g.discards.clear();
    g.at(0, 1)._odpad.reset();
    g.at(0, 1)._flyingTile.reset();
    EXPECT_EQ(g._nothingIsHappening(), 1);
    // An empty creator refills before the board reports rest.
    g.at(0, 1).chip.reset();
    g.at(0, 1).creator = 1;
    g.frame();
    EXPECT_TRUE(g.at(0, 1).chip);
    EXPECT_EQ(g._nothingIsHappening(), 0);
    // ...but only while the game screen is in play.
    g.at(0, 1).chip.reset();
    g.rec.st = "BEGIN1";
    g.frame();
    EXPECT_FALSE(g.at(0, 1).chip);
    EXPECT_EQ(g._nothingIsHappening(), 1);
}

TEST(Game, NoMoveGivesNoHintAndAnEmptySelectionNoChip) {
    TTestGame g;
    g.play({"AB",
            "CD"});
    EXPECT_EQ(g._MatchLeft_short(), 0);
    TMatchInfo info = g._noMatchLeft();
    EXPECT_EQ(info.maxMatch, 0);
    EXPECT_FALSE(info.tile1);
    EXPECT_FALSE(g.getMatchPair());
    EXPECT_FALSE(g.getLastBeforeAddedChip());
    EXPECT_FALSE(g.getLastAddedChip());
}

TEST(Game, TheOnlyMoveIsTheLastColumnsBottomPair) {
    TTestGame g;
    g.play({"BCAB",
            "ADCA",
            "EBBC",
            "DCDE",
            "BEED"});
    EXPECT_EQ(g._MatchLeft_short(), 1);
    TMatchInfo info = g._noMatchLeft();
    EXPECT_EQ(info.tile1, g.tile(3, 3));
    EXPECT_EQ(info.tile2, g.tile(4, 3));
    PM3Para pair = g.getMatchPair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->d2.y, g.at(4, 3).dim.y);
}

TEST(Game, BonusFlagsNameTheCrossfireKindsAboveTheFirstStrength) {
    TTestGame g;
    g.play({"AB",
            "CD"});
    auto put = [&](int id) {
        g.at(0, 0).chip = nullptr;
        g.at(0, 0).setChip(newChip(g.getBonusChipData(id)));
        g.frame();
    };
    put(101);  // a suck kind
    EXPECT_EQ(g.isCrossFire, 0);
    EXPECT_EQ(g.isCrossFire2, 0);
    EXPECT_EQ(g._isAnyBonus, 1);
    put(107);
    EXPECT_EQ(g.isCrossFire, 1);
    EXPECT_EQ(g.isCrossFire2, 0);
    put(108);
    EXPECT_EQ(g.isBonusType2("crossfire"), 1);
    put(104);
    EXPECT_EQ(g.isBomb, 1);
    EXPECT_EQ(g.isBomb2, 0);
    EXPECT_EQ(g.isAnyBonus(), 1);
}

TEST(Game, WatchdogLogsABoardThatNeverComesToRest) {
    TLogCapture log;
    TTestGame g;
    g.play({"AB",
            "CD"});
    g.busyLimitMs = 2000;
    // A swap whose chips never move keeps the board busy.
    auto pair = std::make_shared<TPara>();
    pair->c1 = g.at(0, 0).chip;
    pair->c2 = g.at(0, 1).chip;
    g.swapsList.push_back(pair);
    EXPECT_FALSE(g.toRest(60 * 5));
    EXPECT_TRUE(g.watchdogTripped);
    EXPECT_TRUE(log.contains("board: busy for"));
}
