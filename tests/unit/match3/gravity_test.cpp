// Gravity, slides, refill, coins and puzzle pieces on the board controller.
#include <gtest/gtest.h>

#include <set>

#include "m3gamefixture.h"
#include "match3/chipdata.h"
#include "platform/clock.h"
#include "platform/random.h"

TEST(Gravity, ChipsFallPastHolesAndFillTheBottom) {
    seedRnd(11);
    TTestGame g;
    g.play({"ABC",
            "D#E",
            "...",
            "..."});
    ASSERT_TRUE(g.toRest());
    // The columns fall; the chip above the hole slides off sideways once
    // nothing else can come down beside it, and the bottom fills up.
    EXPECT_EQ(g.chipCount(), 5);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(g.at(3, c).chip) << c;
    EXPECT_FALSE(g.at(0, 1).chip);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            if (!g.at(r, c).chip) continue;
            EXPECT_EQ(g.at(r, c).chip->state, "") << r << "," << c;
            EXPECT_EQ(g._chipMayFallDown(r, c), 0) << r << "," << c;
        }
}

TEST(Gravity, AChipSlidesIntoTheCornerUnderHoles) {
    seedRnd(12);
    TTestGame g;
    g.play({"A##",
            "BC#",
            "DE."});
    PChip c = g.at(1, 1).chip;
    ASSERT_TRUE(g.toRest());
    EXPECT_EQ(g.at(2, 2).chip, c);
    // Then A, which cannot fall, slides into the cell C left: nothing can come down into it.
    EXPECT_EQ(g.picture(), (std::vector<std::string>{".##", "BA#", "DEC"}));
}

TEST(Gravity, SlidesGoBothWaysWhenBothArePossible) {
    std::set<int> sides;
    for (uint32_t seed = 1; seed <= 12 && sides.size() < 2; ++seed) {
        seedRnd(seed);
        TTestGame g;
        g.play({"#A#",
                "#B#",
                ".C.",
                "DEF"});
        PChip a = g.at(0, 1).chip, b = g.at(1, 1).chip;
        ASSERT_TRUE(g.toRest());
        const int side = g.at(2, 0).chip == b ? -1 : g.at(2, 2).chip == b ? 1 : 0;
        ASSERT_NE(side, 0);
        sides.insert(side);
        // A came down after it and took the other side.
        EXPECT_EQ(g.at(2, 1 - side).chip, a);
        EXPECT_FALSE(g.at(1, 1).chip);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST(Gravity, ChainedAndChestChipsNeverFallOrSlide) {
    seedRnd(13);
    TTestGame g;
    g.play({"AB",
            "..",
            ".."});
    g.at(0, 0).chain = 1;
    g.at(0, 1).chest = 1;
    ASSERT_TRUE(g.toRest());
    EXPECT_TRUE(g.at(0, 0).chip);
    EXPECT_TRUE(g.at(0, 1).chip);
    EXPECT_EQ(g.chipCount(), 2);
    // Nor does a chip above a hole with nowhere beside it to go.
    TTestGame h;
    h.play({"A",
            "#",
            "."});
    ASSERT_TRUE(h.toRest());
    EXPECT_TRUE(h.at(0, 0).chip);
}

TEST(Gravity, CreatorsRefillWithTheFirstFiveKindsInGroupMode) {
    seedRnd(14);
    TTestGame g;
    auto l = g.play({"."}, MATCH_GROUP);
    l->availableChips.clear();
    for (int id = 1; id <= 7; ++id) l->availableChips.push_back(g.getChipData(id));
    g.at(0, 0).creator = 1;
    std::set<int> kinds;
    for (int i = 0; i < 300; ++i) {
        g.at(0, 0).chip.reset();
        g.frame();
        ASSERT_TRUE(g.at(0, 0).chip);
        kinds.insert(g.at(0, 0).chip->cd->id);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5}));
    // Swap mode draws from all seven.
    g.matchType = MATCH_SWAP;
    kinds.clear();
    for (int i = 0; i < 300; ++i) {
        g.at(0, 0).chip.reset();
        g.frame();
        kinds.insert(g.at(0, 0).chip->cd->id);
    }
    EXPECT_EQ(kinds.size(), 7u);
    // A level without kinds makes no chips.
    l->availableChips.clear();
    g.at(0, 0).chip.reset();
    g.frame();
    EXPECT_FALSE(g.at(0, 0).chip);
}

TEST(Gravity, CoinsComeEveryTwentyFiveToThirtyThreeSecondsAtTheChosenCreator) {
    seedRnd(15);
    TTestGame g;
    g.play({"..",
            ".."});
    for (int i = 0; i < 200; ++i) {
        const int64_t now = plat::millisecs();
        g.ResetCoin();
        EXPECT_GE(g.nextCoin - now, 25000);
        EXPECT_LE(g.nextCoin - now, 33000);
    }
    g.at(0, 0).creator = g.at(0, 1).creator = 1;
    g.setLevel(g.level);
    ASSERT_EQ(g.CreatorsList.size(), 2u);
    g.myNextCoinRandomTile = g.tile(0, 1);
    g.nextCoin = plat::millisecs() - 1;
    int coinsAt[2] = {0, 0};
    for (int i = 0; i < 400; ++i) {
        for (int c = 0; c < 2; ++c) {
            TTile& t = g.at(0, c);
            t.chip.reset();
            g.RandomMyChip(t);
            if (t.chip && t.chip->isCoin()) {
                ++coinsAt[c];
                // Once one came, the next waits for the timer and another creator draw.
                g.nextCoin = plat::millisecs() - 1;
                g.myNextCoinRandomTile = g.tile(0, 1);
            }
        }
    }
    EXPECT_EQ(coinsAt[0], 0);
    // 3 draws in 11 succeed.
    EXPECT_NEAR(coinsAt[1] / 400.0, 3.0 / 11.0, 0.07);
    // After a match past the timer a random chip turns into a coin.
    TTestGame h;
    h.play({"AAAB",
            "CDEF"});
    h.nextCoin = plat::millisecs() - 1;
    h.at(0, 2).chip->setState("LAND_BACK");
    ASSERT_TRUE(h.toRest());
    EXPECT_TRUE(h.picture()[1].find('$') != std::string::npos || h.picture()[0].find('$') != std::string::npos);
}

TEST(Gravity, PuzzlePiecesAreCollectedOnlyWhenTheyLand) {
    for (int type : {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP}) {
        seedRnd(16);
        TTestGame g;
        g.play({"#P#P",
                "A##B",
                "C#DE"},
               type);
        // (0, 1) rests above a hole from the start and never lands: it stays.
        ASSERT_TRUE(g.toRest()) << type;
        EXPECT_EQ(g.puzzles, 2) << type;
        // Clearing the chips under the other lets it fall to the bottom row, where it lands and goes.
        g.at(1, 3).chip->destroy(0);
        g.at(2, 3).chip->destroy(0);
        ASSERT_TRUE(g.toRest()) << type;
        g.frame();  // the count of pieces on the board is taken at the start of a frame
        EXPECT_FALSE(g.at(2, 3).chip) << type;
        EXPECT_EQ(g.level->puzzles, 1) << type;
        EXPECT_EQ(g.rec.puzzles, 1) << type;
        EXPECT_EQ(g.puzzles, 1) << type;
        EXPECT_TRUE(g.at(0, 1).chip && g.at(0, 1).chip->isPuzzle()) << type;
        // A destroyed puzzle piece only hits its cell.
        g.at(0, 1).td = g.getTileData(2);
        g.at(0, 1).chip->destroy(0);
        EXPECT_EQ(g.at(0, 1).kind(), 1) << type;
        EXPECT_TRUE(g.at(0, 1).chip) << type;
    }
}

TEST(Gravity, APuzzlePieceThatLandsOnAFallingDiscardIsCollectedWhenItEnds) {
    for (int type : {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP}) {
        seedRnd(17);
        TTestGame g;
        g.play({"P#",
                ".#",
                "A#"},
               type);
        // The bottom chip falls off the board (a crossfire's own cell); the
        // piece already on its way down comes to rest there before it has gone.
        g.CROSS_FAKE(g.tile(2, 0));
        ASSERT_TRUE(g.tile(2, 0)->_odpad) << type;
        PChip piece = g.at(0, 0).chip;
        for (int i = 0; i < 600 && g.at(2, 0).chip != piece; ++i) g.frame();
        ASSERT_EQ(g.at(2, 0).chip, piece) << type;
        EXPECT_TRUE(g.tile(2, 0)->_odpad) << type;
        ASSERT_TRUE(g.toRest()) << type;
        g.frame();
        EXPECT_EQ(g.rec.puzzles, 1) << type;
        EXPECT_EQ(g.puzzles, 0) << type << ": " << g.picture()[2];
        EXPECT_TRUE(g.goalsMet()) << type;
    }
}
