// Chips and tiles: states, destruction, chains, chests, falls, coins, puzzle pieces.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "gui/mouse.h"
#include "m3fixture.h"
#include "match3/chipdata.h"
#include "platform/clock.h"

namespace {
// Fixture with a test board drawing on a recording screen; frameDelta = 1 together with virtual
// time makes every update advance animations by a fixed step, so frame counts are repeatable.
struct TChipTest : ::testing::Test {
    TTestBoard b;
    TRecScreen screen;
    void SetUp() override {
        frameDelta = 1;
        plat::setVirtualTime(true);
        b.screen = &screen;
    }
    TTile& at(const PLevel& l, int r, int c) { return *l->getTile(r, c); }
};
}  // namespace

TEST_F(TChipTest, DestructionIsFinalScoresAndHitsTheCell) {
    auto l = asciiLevel(b, {"A"});
    TTile& t = at(l, 0, 0);
    // The cell gets tile data 3 so the hit from the destroyed chip shows as kind 2 afterwards.
    t.td = b.getTileData(3);
    PChip ch = t.chip;
    ch->destroy(0);
    EXPECT_EQ(ch->state, "DESTROY");
    // Once a chip is in DESTROY, neither setState("LAND") nor moveUpToFall takes it out of that
    // state.
    ch->setState("LAND");
    ch->moveUpToFall();
    EXPECT_EQ(ch->state, "DESTROY");
    EXPECT_TRUE(runUntil(t, ""));
    // One normal destruction scores 50.
    EXPECT_EQ(screen.score, 50);
    EXPECT_EQ(t.kind(), 2);
    EXPECT_EQ(l->tilesCount, 1);
}

TEST_F(TChipTest, AreaDestructionGivesNoScoreAndCollectsCoins) {
    auto l = asciiLevel(b, {"A$*"});
    for (int c = 0; c < 3; ++c) {
        // Destroy type 5 scores nothing but still collects the coin in the middle cell.
        at(l, 0, c).chip->setDestroyType(5);
        at(l, 0, c).chip->destroy(0);
    }
    for (int c = 0; c < 3; ++c) runUntil(at(l, 0, c), "");
    EXPECT_EQ(screen.score, 0);
    EXPECT_EQ(screen.coins, 1);
    EXPECT_EQ(b.fired, 1);  // the bonus fires at its first tick in the normal state
}

TEST_F(TChipTest, PuzzlePiecesAreNeverDestroyed) {
    auto l = asciiLevel(b, {"P"});
    TTile& t = at(l, 0, 0);
    t.td = b.getTileData(3);
    // The cell under a puzzle piece is still hit, while the piece stays idle.
    t.chip->destroy(0);
    EXPECT_EQ(t.kind(), 2);
    ASSERT_TRUE(t.chip);
    EXPECT_EQ(t.chip->state, "");
}

TEST_F(TChipTest, ChainsTakeAHitEachBeforeTheChipGoes) {
    auto l = asciiLevel(b, {"A*"});
    TTile& t = at(l, 0, 0);
    // Two chain layers: each destroy plays DESTROY-CHAIN and removes one layer when it reaches
    // END_CHAIN.
    t.chain = 2;
    for (int left : {1, 0}) {
        t.chip->destroy(0);
        EXPECT_EQ(t.chip->state, "DESTROY-CHAIN");
        EXPECT_TRUE(runUntil(t, "END_CHAIN"));
        EXPECT_EQ(t.chain, left);
        // Back to idle, so the next destroy is accepted.
        t.chip->setState("");
    }
    EXPECT_EQ(screen.chains, 2);
    // With no chain left, the destroy goes to DESTROY.
    t.chip->destroy(0);
    EXPECT_EQ(t.chip->state, "DESTROY");
    // A bonus chip breaks one layer itself and goes at once.
    TTile& bonus = at(l, 0, 1);
    bonus.chain = 2;
    bonus.chip->destroy(0);
    EXPECT_EQ(bonus.chain, 1);
    EXPECT_EQ(bonus.chip->state, "DESTROY");
    EXPECT_EQ(TTile().destroyChain(), 0);  // nothing to break
}

TEST_F(TChipTest, AChipChangingKindIgnoresDestruction) {
    auto l = asciiLevel(b, {"A"});
    PChip ch = at(l, 0, 0).chip;
    // While the chip changes into kind 56, destroy is ignored; only after FinishChanging does it
    // take effect.
    ch->changeTo(b.getChipData(56), 0);
    ch->destroy(0);
    EXPECT_EQ(ch->state, "");
    ch->FinishChanging();
    EXPECT_EQ(ch->cd->id, 56);
    ch->destroy(0);
    EXPECT_EQ(ch->state, "DESTROY");
    // A change to no kind keeps the chip as it is.
    PChip other = newChip(b.getChipData(1));
    other->changeTo(nullptr, 1);
    EXPECT_FALSE(other->isChanging());
}

TEST_F(TChipTest, AFallKeepsItsSpeedFromCellToCellUpToOneCellPerFrame) {
    std::vector<std::string> column = {"A"};
    // One chip above 24 empty cells, so it falls 24 times.
    for (int i = 0; i < 24; ++i) column.push_back(".");
    auto l = asciiLevel(b, column);
    float last = 0;
    for (int r = 0; r < 24; ++r) {
        PChip ch = at(l, r, 0).chip;
        // The chip is placed in the lower cell first; chipFallDown on the upper cell then starts
        // the fall one cell (48) above its new home.
        at(l, r + 1, 0).setChip(ch);
        at(l, r, 0).chipFallDown();
        EXPECT_EQ(ch->state, "FALL-DOWN");
        EXPECT_EQ(ch->adY, -48);
        EXPECT_TRUE(runUntil(at(l, r + 1, 0), "FALL"));
        // The fall speed _ay carries over from cell to cell and never drops, is capped at 48 per
        // frame, and reaches that cap by the last cell.
        EXPECT_GE(ch->_ay, last);
        EXPECT_LE(ch->_ay, 48);
        last = ch->_ay;
        ch->setState("");
    }
    EXPECT_EQ(last, 48);
}

TEST_F(TChipTest, SwapMovesGlideIntoTheNewCell) {
    auto l = asciiLevel(b, {"AB"});
    PChip ch = at(l, 0, 1).chip;
    at(l, 0, 0).setChip(ch);
    // Arriving from the right, the chip starts 48 to the right and glides to 0 within 20 updates.
    ch->setState("MOVE-LEFT");
    EXPECT_EQ(ch->adx, 48);
    EXPECT_TRUE(runUntil(at(l, 0, 0), "END_MOVE", 20));
    EXPECT_EQ(ch->adx, 0);
    EXPECT_EQ(ch->c, 0);
    EXPECT_EQ(ch->finishMove(), "END_MOVE");
}

TEST_F(TChipTest, LandingCountsAsMovingExceptInGroupMode) {
    auto l = asciiLevel(b, {"A"});
    PChip ch = at(l, 0, 0).chip;
    ch->setState("LAND");
    // A landing chip counts as moving in swap mode, but in group mode it counts as doing nothing.
    b.matchType = MATCH_SWAP;
    EXPECT_EQ(ch->isMoving(), 1);
    b.matchType = MATCH_GROUP;
    EXPECT_EQ(ch->isMoving(), 0);
    EXPECT_EQ(ch->doingNothing(), 1);
    b.matchType = MATCH_SWAP;
    // The bounce ends in LANDED; the tile then checks for a match in swap mode.
    for (int i = 0; i < 40 && ch->state != ""; ++i) {
        at(l, 0, 0).updateChip();
        plat::advanceVirtualFrame();
    }
    EXPECT_EQ(ch->state, "");
    EXPECT_EQ(ch->adY, 0);
    EXPECT_EQ(b.matches, 1);
}

TEST_F(TChipTest, APuzzlePieceLandingAboveAHoleLeavesTheBoard) {
    auto l = asciiLevel(b, {"PP",
                            "#A"});
    // The left piece sits above a hole and leaves the board, counting one puzzle; the right one
    // rests on a chip and stays.
    for (int c : {0, 1}) at(l, 0, c).chip->setState("LAND_BACK");
    for (int i = 0; i < 20; ++i) {
        at(l, 0, 0).updateChip();
        at(l, 0, 1).updateChip();
        plat::advanceVirtualFrame();
    }
    EXPECT_FALSE(at(l, 0, 0).chip);
    EXPECT_TRUE(at(l, 0, 1).chip);  // the cell below it holds a chip
    EXPECT_EQ(screen.puzzles, 1);
}

TEST_F(TChipTest, ACoinLeftAloneVanishesAfterAboutFifteenSeconds) {
    auto l = asciiLevel(b, {"$"});
    TTile& t = at(l, 0, 0);
    int frames = 0;
    // The loop stops after 20 seconds at 60 frames per second if the coin never goes.
    while (t.chip && frames < 60 * 20) {
        t.updateChip();
        plat::advanceVirtualFrame();
        ++frames;
    }
    EXPECT_FALSE(t.chip);
    // Within half a second of 15 s, that is between 870 and 930 frames.
    EXPECT_NEAR(frames / 60.0, 15.0, 0.5);
}

TEST_F(TChipTest, TileLayersAndChests) {
    auto l = asciiLevel(b, {".3.",
                            "..."});
    TTile& t = at(l, 0, 1);
    // A hit on the middle cell takes a layer off each neighbouring chest: (0,0) goes from 2 to 1
    // and (1,1) from 1 to 0.
    at(l, 0, 0).chest = 2;
    at(l, 1, 1).chest = 1;
    t.matchHere(1);
    EXPECT_EQ(t.kind(), 2);
    EXPECT_EQ(at(l, 0, 0).chest, 1);
    EXPECT_EQ(at(l, 1, 1).chest, 0);
    EXPECT_EQ(b.matches, 1);  // the opened chest checks its cell at once
    // Two more hits bring the cell from kind 2 to kind 1 and empty the (0,0) chest.
    t.matchHere(1);
    t.matchHere(1);
    EXPECT_EQ(t.kind(), 1);
    EXPECT_EQ(l->tilesCount, 2);
    EXPECT_EQ(at(l, 0, 0).chest, 0);
    // A destroyed chip on a plain cell still hits the chests around it.
    auto m = asciiLevel(b, {"AB"});
    at(m, 0, 1).chest = 1;
    at(m, 0, 0).chip->destroy(0);
    runUntil(at(m, 0, 0), "");
    EXPECT_EQ(at(m, 0, 1).chest, 0);
}

TEST_F(TChipTest, ChainModeHitTestLeavesTheCellsOuterFivePixels) {
    auto l = asciiLevel(b, {"A"});
    TTile& t = at(l, 0, 0);
    // The mouse globals are replaced by a local pointer and restored at the end.
    TMouse* old = mouse;
    TMouse* oldCurrent = currentMouse;
    TMouse m;
    mouse = &m;
    // 22 pixels left of dim.x counts as over the cell in swap mode but not in chain mode; 10
    // pixels left counts in both.
    m.x = static_cast<int>(t.dim.x) - 22;
    m.y = static_cast<int>(t.dim.y);
    b.matchType = MATCH_SWAP;
    EXPECT_EQ(t.updateOver(), 1);
    b.matchType = MATCH_CHAIN;
    EXPECT_EQ(t.updateOver(), 0);
    m.x = static_cast<int>(t.dim.x) - 10;
    EXPECT_EQ(t.updateOver(), 1);
    t.chest = 1;
    // A chest on the cell blocks the hover.
    EXPECT_EQ(t.updateOver(), 0);
    mouse = old;
    currentMouse = oldCurrent;
}

TEST_F(TChipTest, NewChipsDropInFromOneCellAbove) {
    auto l = asciiLevel(b, {"."});
    TTile& t = at(l, 0, 0);
    l->availableChips = {b.getChipData(3)};
    t.creator = 1;
    // A creator cell only makes chips while the screen state is NORMAL, not WIN.
    screen.st = "WIN";
    t.update();
    EXPECT_FALSE(t.chip);  // only while the screen plays
    screen.st = "NORMAL";
    t.update();
    ASSERT_TRUE(t.chip);
    // The new chip shows first, then falls from one cell above and lands with a = 1.
    EXPECT_EQ(t.chip->state, "MOVE-SHOW");
    t.chip->update();
    EXPECT_EQ(t.chip->state, "FALL-DOWN");
    EXPECT_EQ(t.chip->adY, -48);
    EXPECT_TRUE(runUntil(t, "FALL"));
    EXPECT_EQ(t.chip->a, 1);
}
