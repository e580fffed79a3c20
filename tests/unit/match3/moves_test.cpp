// Move checks, hints and the whole-board refresh: the fast move finder
// against the literal scan through the match finders, on random boards.
#include <gtest/gtest.h>

#include "m3gamefixture.h"
#include "match3/chipdata.h"
#include "match3/movefinder.h"
#include "platform/random.h"

namespace {
// A random board: holes, chains, chests, empty cells, coins, puzzle pieces,
// bonus chips, and now and then a chip caught mid-move.
PLevel randomBoard(TTestGame& g, int type, bool busyChips) {
    // Each board gets a random size and a palette of a few colour kinds.
    const int rows = Rand(3, 9), cols = Rand(3, 9), kinds = Rand(3, 6);
    std::vector<std::string> pic(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), 'A'));
    for (auto& row : pic)
        for (auto& ch : row) {
            // A roll under 6 makes a hole, 6-8 an empty cell, 9-10 a coin, 11-12 a puzzle piece,
            // and anything higher a colour from the palette.
            const int roll = Rand(0, 99);
            if (roll < 6) ch = '#';
            else if (roll < 9) ch = '.';
            else if (roll < 11) ch = '$';
            else if (roll < 13) ch = 'P';
            else ch = static_cast<char>('A' + Rand(0, kinds - 1));
        }
    PLevel l = g.play(pic, type);
    for (auto& row : l->tile)
        for (auto& t : row) {
            // Holes are skipped, so they never get a chain or a chest.
            if (t->kind() == 0) continue;
            const int roll = Rand(0, 99);
            // A cell gets a chain or a chest, never both.
            if (roll < 7) t->chain = Rand(1, 2);
            else if (roll < 11) t->chest = Rand(1, 2);
            if (!t->chip) continue;
            // The chip is cleared before setChip, then replaced by one of the SUCK, BOMB,
            // CROSSFIRE or ROTATE bonus kinds.
            if (Rand(0, 99) < 3) {
                t->chip = nullptr;
                t->setChip(newChip(g.getBonusChipData(Rand(101, 112))));
            }
            // Chips are disturbed only on busy boards, and only a few of them there.
            if (!busyChips || Rand(0, 99) >= 6) continue;
            static const char* const kStates[] = {"FALL-DOWN", "LAND", "MOVE-LEFT", "DESTROY", "LAND_BACK"};
            const int s = Rand(0, 5);
            // Choice 5 sets docelowyChip instead of a state; the other five choices pick one of
            // the listed states.
            if (s == 5) t->chip->docelowyChip = g.getChipData(1);
            else t->chip->state = kStates[s];
            // A swap pointing at the tile itself.
            if (Rand(0, 1)) t->swap = t;  // a cell of a swap in progress
        }
    return l;
}

std::vector<std::string> cellsOf(const TChipList& chips) { return cells(chips); }

// A few thousand boards per match type; the sanitizer build, many times
// slower, looks at fewer (the release build runs them all).
#ifdef __SANITIZE_ADDRESS__
constexpr int kBoards = 600;
#else
constexpr int kBoards = 3000;
#endif
}  // namespace

TEST(Moves, FastFinderAgreesWithTheLiteralScanOnRandomBoards) {
    for (int type : {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP}) {
        // Each match type has its own fixed seed, so its boards repeat from run to run.
        seedRnd(100 + static_cast<uint32_t>(type));
        int withMove = 0;
        for (int i = 0; i < kBoards; ++i) {
            TTestGame g;
            // One board in three gets busy chips.
            randomBoard(g, type, i % 3 == 0);
            const int fast = g._MatchLeft_short(), slow = g._MatchLeft_shortSlow();
            ASSERT_EQ(fast, slow) << "type " << type << " board " << i;
            const TMatchInfo a = g._noMatchLeft(), b = g._noMatchLeftSlow();
            ASSERT_EQ(a.maxMatch, b.maxMatch) << "type " << type << " board " << i;
            ASSERT_EQ(a.tile1, b.tile1) << "type " << type << " board " << i;
            ASSERT_EQ(a.tile2, b.tile2) << "type " << type << " board " << i;
            // Chips are compared in order, so both finders must list the marked chips in the same
            // order.
            ASSERT_EQ(cellsOf(a.zaznaczone), cellsOf(b.zaznaczone)) << "type " << type << " board " << i;
            withMove += fast;
        }
        // Both kinds of board came up.
        EXPECT_GT(withMove, kBoards / 10) << type;
        // Bounds on the count of boards with a move. With 3000 boards it must be above 300 and
        // below 2990, so at least 11 boards must have no move.
        EXPECT_LT(withMove, kBoards - kBoards / 300) << type;
    }
}

TEST(Moves, SwapSearchSeesAnyLineItWouldMakeAsAFullRescanDoes) {
    // The full rescan: make each swap, search every cell, swap back.
    seedRnd(7);
    for (int i = 0; i < 500; ++i) {
        TTestGame g;
        randomBoard(g, MATCH_SWAP, false);
        TM3MoveFinder f;
        f.snapshot(*g.level);
        // The board is skipped when a line already stands, since any swap would then find it.
        if (f.anyStandingLine()) continue;  // a line already standing is found after any swap
        bool rescan = false;
        for (int r = 0; r < g.level->rows && !rescan; ++r)
            for (int c = 0; c < g.level->cols && !rescan; ++c)
                for (auto [r2, c2] : {std::pair{r, c + 1}, std::pair{r + 1, c}}) {
                    PTile a = g.tile(r, c), b = g.tile(r2, c2);
                    // A neighbour past the edge, a hole, a missing chip, or a chained or chested
                    // cell cannot be swapped.
                    if (!b || a->kind() == 0 || !a->chip || !b->chip || a->chain || b->chain || a->chest || b->chest)
                        continue;
                    // A second call to the same swap restores the board before the next pair is
                    // tried.
                    g._swapForMoment(*a, *b);
                    for (const auto& row : g.level->tile)
                        for (const auto& t : row) {
                            TChipResult m = g.getMatchedChipsSwap(*t);
                            // A match of three or more at any cell counts as a line the swap
                            // makes.
                            if (m && m->size() >= 3) rescan = true;
                        }
                    g._swapForMoment(*a, *b);
                }
        EXPECT_EQ(f.anySwap(), rescan) << i;
    }
}

TEST(Moves, RefreshAlwaysLeavesAMoveAndNoStandingLine) {
    for (int type : {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP}) {
        seedRnd(200 + static_cast<uint32_t>(type));
        for (int i = 0; i < 40; ++i) {
            TTestGame g;
            std::vector<std::string> pic;
            const int rows = Rand(5, 9), cols = Rand(5, 9);
            for (int r = 0; r < rows; ++r) {
                std::string row;
                // Apart from holes and some puzzle pieces, every cell holds kind A.
                for (int c = 0; c < cols; ++c) row += Rand(0, 99) < 5 ? '#' : Rand(0, 99) < 4 ? 'P' : 'A';
                pic.push_back(row);
            }
            PLevel l = g.play(pic, type);
            // A board of one kind has no move of any sort: the refresh must find one.
            for (auto& row : l->tile)
                for (auto& t : row) {
                    if (t->kind() && Rand(0, 99) < 8) t->chain = 1;
                    else if (t->kind() && t->chip && !t->chip->isPuzzle() && Rand(0, 99) < 4) t->chest = 1;
                }
            // Puzzle positions are recorded before the refresh, so the test can check afterwards
            // that each stayed.
            std::vector<std::pair<int, int>> pieces;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    if (g.at(r, c).chip && g.at(r, c).chip->isPuzzle()) pieces.emplace_back(r, c);
            // Starts the whole-board refresh, then waits for the board to settle.
            g.sendAllToOdpady();
            ASSERT_TRUE(g.toRest()) << type << " " << i;
            EXPECT_EQ(g._MatchLeft_short(), 1) << type << " " << i;
            TM3MoveFinder f;
            f.snapshot(*g.level);
            // The standing-line check applies only to swap mode.
            if (type == MATCH_SWAP) {
                EXPECT_FALSE(f.anyStandingLine()) << i;
            }
            for (auto [r, c] : pieces) EXPECT_TRUE(g.at(r, c).chip && g.at(r, c).chip->isPuzzle()) << r << "," << c;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    if (g.at(r, c).kind()) {
                        EXPECT_TRUE(g.at(r, c).chip) << r << "," << c;
                    }
            EXPECT_EQ(g.level->log_iloscMatchy, 0) << "nothing matched as the new chips landed";
        }
    }
}
