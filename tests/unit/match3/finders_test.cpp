// The three match finders on ASCII boards.
#include <gtest/gtest.h>

#include "m3fixture.h"

using V = std::vector<std::string>;

namespace {
TTile& at(const PLevel& l, int r, int c) { return *l->getTile(r, c); }
}  // namespace

TEST(GroupFinder, RegionStopsAtHolesAndOtherKinds) {
    TTestBoard b;
    auto l = asciiLevel(b, {"AAB",
                            "A#A",
                            "BAA"});
    EXPECT_EQ(sortedCells(b.getMatchedChips(at(l, 0, 0))), (V{"0,0", "0,1", "1,0"}));
    EXPECT_EQ(sortedCells(b.getMatchedChips(at(l, 2, 2))), (V{"1,2", "2,1", "2,2"}));
    // The start chip comes first and every found chip is marked.
    auto m = b.getMatchedChips(at(l, 2, 2));
    EXPECT_EQ(cells(m)[0], "2,2");
    EXPECT_EQ(at(l, 1, 2).chip->oznaczony, 1);
}

TEST(GroupFinder, LShapeAndLongSnake) {
    TTestBoard b;
    auto l = asciiLevel(b, {"AAAB",
                            "BBAB",
                            "AAAB"});
    EXPECT_EQ(b.getMatchedChips(at(l, 0, 0))->size(), 7u);
    EXPECT_EQ(b.getMatchedChips(at(l, 0, 3))->size(), 3u);
}

TEST(GroupFinder, ChestsCoinsAndPuzzlePiecesNeverMatch) {
    TTestBoard b;
    auto l = asciiLevel(b, {"AA$AA",
                            "AAPAA"});
    // The coin and the puzzle piece split the two halves.
    EXPECT_EQ(sortedCells(b.getMatchedChips(at(l, 0, 0))), (V{"0,0", "0,1", "1,0", "1,1"}));
    l->getTile(1, 1)->chest = 1;
    EXPECT_EQ(sortedCells(b.getMatchedChips(at(l, 0, 0))), (V{"0,0", "0,1", "1,0"}));
    // A chip inside a chest cannot start a group either.
    EXPECT_FALSE(b.getMatchedChips(at(l, 1, 1)).has_value());
    // A puzzle start gives an empty list, an empty cell or a hole none.
    auto p = b.getMatchedChips(at(l, 1, 2));
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->empty());
    auto e = asciiLevel(b, {".#A"});
    EXPECT_FALSE(b.getMatchedChips(at(e, 0, 0)).has_value());
    EXPECT_FALSE(b.getMatchedChips(at(e, 0, 1)).has_value());
}

TEST(GroupFinder, ChipChangingKindTakesNoPart) {
    TTestBoard b;
    auto l = asciiLevel(b, {"AAA"});
    at(l, 0, 1).chip->changeTo(b.getChipData(2), 0);
    EXPECT_EQ(sortedCells(b.getMatchedChips(at(l, 0, 0))), (V{"0,0"}));
}

TEST(SwapFinder, LinesCornersAndCrosses) {
    TTestBoard b;
    struct Case {
        std::vector<std::string> board;
        int r, c;
        V want;
    };
    const Case cases[] = {
        {{"AAAB"}, 0, 0, {"0,0", "0,1", "0,2"}},
        {{"AAAB"}, 0, 3, {}},
        // L: the vertical run first, then the row through the start.
        {{"A..", "A..", "AAA"}, 2, 0, {"2,0", "1,0", "0,0", "2,1", "2,2"}},
        // T: both runs through the top middle.
        {{"AAA", ".A.", ".A."}, 0, 1, {"0,1", "1,1", "2,1", "0,0", "0,2"}},
        // Two in one line never count, however long the other line is.
        {{"AAAA", "A..."}, 0, 0, {"0,0", "0,1", "0,2", "0,3"}},
        // Three in an L of two and two: nothing.
        {{"A.", "AA"}, 1, 0, {}},
        // A coin or a hole breaks a line.
        {{"AA$A"}, 0, 0, {}},
        {{"AA#AA"}, 0, 1, {}},
    };
    for (const auto& cs : cases) {
        auto l = asciiLevel(b, cs.board);
        EXPECT_EQ(cells(b.getMatchedChipsSwap(at(l, cs.r, cs.c))), cs.want) << cs.board[0];
    }
}

TEST(SwapFinder, FallingChipsDoNotCountButSwappedOnesDo) {
    TTestBoard b;
    auto l = asciiLevel(b, {"AAA"});
    at(l, 0, 2).chip->state = "FALL-DOWN";
    EXPECT_TRUE(b.getMatchedChipsSwap(at(l, 0, 0))->empty());
    // The same chip arriving by a swap takes part.
    at(l, 0, 2).chip->state = "MOVE-LEFT";
    at(l, 0, 2).swap = l->getTile(0, 1);
    EXPECT_EQ(b.getMatchedChipsSwap(at(l, 0, 0))->size(), 3u);
}

TEST(ChainFinder, RouteRunsFromTheFarthestChipBackToTheStart) {
    TTestBoard b;
    auto l = asciiLevel(b, {"A.",
                            "AA"});
    EXPECT_EQ(cells(b.getMatchedChipsChain(at(l, 0, 0))), (V{"1,0", "0,0"}));
    // A sideways step never comes back to the route's first chip: each chip once.
    EXPECT_EQ(cells(b.getMatchedChipsChain(at(l, 1, 1))), (V{"0,0", "1,0", "1,1"}));
}

TEST(ChainFinder, StraightRunFromTheMiddleAndTurnsWithDeadEnds) {
    TTestBoard b;
    auto run = asciiLevel(b, {"AAAAA"});
    EXPECT_EQ(cells(b.getMatchedChipsChain(at(run, 0, 2))), (V{"0,0", "0,1", "0,2"}));
    auto turn = asciiLevel(b, {"AB.",
                               "AAB",
                               "BAA"});
    // (2,2) is a dead end beside the route.
    EXPECT_EQ(cells(b.getMatchedChipsChain(at(turn, 0, 0))), (V{"2,1", "1,1", "1,0", "0,0"}));
}

TEST(ChainFinder, OnlyIdleChipsJoinAndTheSmallSearchStopsAtThree) {
    TTestBoard b;
    auto l = asciiLevel(b, {"AAAAAAA"});
    EXPECT_EQ(b.getMatchedChipsChainSmall(at(l, 0, 0))->size(), 3u);
    EXPECT_EQ(b.getMatchedChipsChain(at(l, 0, 0))->size(), 7u);
    at(l, 0, 3).chip->state = "LAND";
    EXPECT_EQ(cells(b.getMatchedChipsChain(at(l, 0, 0))), (V{"0,2", "0,1", "0,0"}));
    // Diagonal steps count in chain mode.
    auto d = asciiLevel(b, {"A..", ".A.", "..A"});
    EXPECT_EQ(b.getMatchedChipsChain(at(d, 0, 0))->size(), 3u);
    EXPECT_EQ(b.getMatchedChipsSwap(at(d, 0, 0))->size(), 0u);
    EXPECT_EQ(b.getMatchedChips(at(d, 0, 0))->size(), 1u);
}
