// The board's hooks into the game screen: whole-board refills as each caller
// needs them, the refill's ending, board effects that wait for their
// pictures, and a lightning strike's one hit per cell.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "game/flying.h"
#include "game/gameeffects.h"
#include "game/lightning.h"
#include "m3gamefixture.h"
#include "match3/chipdata.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

// A screen that changes the match type as the game screen does.
class THookScreen : public TRecScreen {
public:
    TM3Game* game = nullptr;
    int changing = 0, refills = 0, typeAtRefill = -1;
    int changingMatchType() const override { return changing; }
    void refillDone() override {
        ++refills;
        typeAtRefill = game ? game->matchType : -1;
        changing = 0;
    }
};

class TCaptionCount : public TM3Effects {
public:
    int noMatch = 0;
    void caption(int kind, float, float) override { noMatch += kind == 6; }
};

const std::vector<std::string> kBoard = {"ABCA",
                                         "BCAB",
                                         "CABC",
                                         "ABCA"};

TEST(BoardHooks, AWholeBoardRefillServesItsCaller) {
    struct Case {
        const char* caller;
        TM3Game::TRefillCause cause;
        int changing;  // the match type being changed to, 0 none
        int captions;
        int typeAfter;
    };
    const Case cases[] = {
        {"no move left", TM3Game::REFILL_NO_MOVE, 0, 1, MATCH_SWAP},
        {"shuffle", TM3Game::REFILL_ASKED, 0, 0, MATCH_SWAP},
        {"to chain", TM3Game::REFILL_ASKED, 2, 0, MATCH_CHAIN},
        {"to group", TM3Game::REFILL_ASKED, 3, 0, MATCH_GROUP},
    };
    for (const Case& c : cases) {
        seedRnd(5);
        TTestGame g;
        THookScreen screen;
        TCaptionCount fx;
        screen.game = &g;
        g.screen = &screen;
        g.effects = &fx;
        g.play(kBoard);
        screen.changing = c.changing;
        g.sendAllToOdpady(c.cause);
        // The board keeps its type while the old chips fall.
        g.frames(5);
        EXPECT_EQ(g.matchType, MATCH_SWAP) << c.caller;
        EXPECT_EQ(screen.refills, 0) << c.caller;
        ASSERT_TRUE(g.toRest()) << c.caller;
        EXPECT_EQ(fx.noMatch, c.captions) << c.caller;
        EXPECT_EQ(screen.refills, 1) << c.caller;
        EXPECT_EQ(screen.typeAtRefill, c.typeAfter) << c.caller;
        EXPECT_EQ(g.matchType, c.typeAfter) << c.caller;
        // The new chips were planned for the new type: it has a move.
        EXPECT_EQ(g._MatchLeft_short(), 1) << c.caller;
        g.frames(10);
        EXPECT_EQ(screen.refills, 1) << c.caller;
    }
    // A type asked for on a board that cannot refill (no kinds) still takes effect.
    TTestGame g;
    THookScreen screen;
    screen.game = &g;
    g.screen = &screen;
    g.play(kBoard);
    g.level->availableChips.clear();
    screen.changing = 2;
    g.sendAllToOdpady();
    g.frame();
    EXPECT_EQ(g.matchType, MATCH_CHAIN);
    EXPECT_EQ(screen.refills, 1);
    EXPECT_EQ(g.picture(), kBoard);
}

class BoardWithEffects : public ::testing::Test {
protected:
    TTestGame g;
    void SetUp() override {
        seedRnd(11);
        clearAllEffects();
        gameEffects.attach(&g, nullptr);
    }
    void TearDown() override {
        clearAllEffects();
        gameEffects.attach(nullptr, nullptr);
    }
    // A piece that lands in the bottom row is carried off to the counter.
    void dropPuzzlePiece() {
        g.play({"ABP",
                "CDE"});
        ASSERT_TRUE(g.toRest());
        g.at(1, 2).chip->destroy(0);
    }
    // Frames until the level counts the piece, the board and (when `lists`)
    // the effect lists advancing as the game screen advances them.
    int framesToCount(bool lists, bool* idleWhileShown = nullptr) {
        for (int i = 1; i < 2000; ++i) {
            g.frame();
            if (lists) updateAllEffects();
            const bool shown = std::any_of(allOdpady.items.begin(), allOdpady.items.end(),
                                           [](const POdpad& d) { return d->onScreen() && d->specChip; });
            if (shown && idleWhileShown && g._nothingIsHappening()) *idleWhileShown = true;
            if (g.level->puzzles > 0) {
                EXPECT_FALSE(shown && lists) << "counted while its flight still shows";
                return i;
            }
        }
        return -1;
    }
};

TEST_F(BoardWithEffects, APuzzlePieceCountsWhenItsFlightToTheCounterEnds) {
    // The board's own timing alone (a board without pictures).
    gameEffects.attach(nullptr, nullptr);
    dropPuzzlePiece();
    const int bare = framesToCount(false);
    ASSERT_GT(bare, 0);

    gameEffects.attach(&g, nullptr);
    dropPuzzlePiece();
    bool idle = false;
    const int shown = framesToCount(true, &idle);
    // The tour to the counter takes longer than the board's own glide, and
    // the board is busy all the while.
    EXPECT_GT(shown, bare + 30);
    EXPECT_FALSE(idle);
    EXPECT_EQ(g.level->puzzles, 1);
    ASSERT_TRUE(g.toRest());
}

TEST_F(BoardWithEffects, APictureNeverAdvancedHoldsTheBoardNoLongerThanItsGrace) {
    dropPuzzlePiece();
    const int n = framesToCount(false);
    ASSERT_GT(n, 0);
    EXPECT_LT(n, static_cast<int>(kShowGraceMs * 60 / 1000) + 200);
    ASSERT_TRUE(g.toRest());
    EXPECT_FALSE(g.watchdogTripped);
}

TEST_F(BoardWithEffects, WholeBoardRefillWaitsForTheFallingChipsOnScreen) {
    g.play(kBoard);
    g.sendAllToOdpady();
    int frames = 0;
    while (!allOdpady.empty() && frames < 600) {
        EXPECT_FALSE(g._nothingIsHappening()) << frames;
        g.frame();
        updateAllEffects();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.chipCount(), 16);
}

TEST_F(BoardWithEffects, ChipsCarriedOffHoldTheBoardUntilTheirFlightEnds) {
    struct Case {
        int bonus;
        int spec;  // how the carried chips are drawn: whirled in, spun away
    };
    for (Case c : {Case{102, 0}, Case{111, 1}}) {
        clearAllEffects();
        g.play({"ABCDE",
                "BCDEA",
                "CDEAB",
                "DEABC",
                "EABCD"});
        g.at(2, 2).chip = nullptr;
        g.at(2, 2).setChip(newChip(g.getBonusChipData(c.bonus)));
        ASSERT_TRUE(g.fireBonus(g.tile(2, 2))) << c.bonus;
        int frames = 0, carried = 0;
        bool idleWhileFlying = false;
        for (; frames < 900; ++frames) {
            g.frame();
            updateAllEffects();
            const size_t flying = allFlyingChips.size();
            if (flying) {
                ++carried;
                EXPECT_EQ(allFlyingChips.items.front()->spec, c.spec) << c.bonus;
                if (g._nothingIsHappening()) idleWhileFlying = true;
            } else if (carried && g._nothingIsHappening()) {
                break;
            }
        }
        EXPECT_GT(carried, 11) << c.bonus;
        EXPECT_FALSE(idleWhileFlying) << c.bonus;
        EXPECT_LT(frames, 900) << c.bonus;
    }
}

TEST_F(BoardWithEffects, ALightningHopBreaksOneLayerOfItsCell) {
    g.play({"ABC",
            "DEF"});
    g.at(0, 1).td = g.getTileData(3);
    PLightning l = createLightning(0, 0, {g.at(0, 1).chip});
    int frames = 0;
    while (!l->draw() && frames++ < 300) {
        g.frame();
        updateAllEffects();
    }
    ASSERT_LT(frames, 300);
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.at(0, 1).kind(), 2);
}

}  // namespace
