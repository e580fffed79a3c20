// Matches, bonus chips and every bonus effect.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "m3gamefixture.h"
#include "match3/chipdata.h"
#include "platform/random.h"

namespace {
bool onBoard(const TTestGame& g, const PChip& ch) {
    for (const auto& row : g.level->tile)
        for (const auto& t : row)
            if (t->chip == ch) return true;
    return false;
}

// A 7 x 7 board with holes in the corners, chains and chests at the edges,
// and a bonus chip of `id` in the middle, in chain mode (landing chips do
// not match there, so only the effect clears cells).
struct TEffectBoard {
    TTestGame g;
    std::map<std::pair<int, int>, PChip> was;
    TEffectBoard(int id, int moc) {
        g.play({"#ABCDE#",
                "FGHABCD",
                "EFGHABC",
                "DEFGHAB",
                "CDEFGHA",
                "BCDEFGH",
                "#HABCD#"},
               MATCH_CHAIN);
        g.at(3, 0).chain = 1;
        g.at(0, 3).chain = 2;
        g.at(6, 3).chest = 1;
        g.at(3, 6).chest = 2;
        PChipData kind = g.getBonusChipData(id);
        kind->moc = moc;
        g.at(3, 3).chip = nullptr;
        g.at(3, 3).setChip(newChip(kind));
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                if (g.at(r, c).chip) was[{r, c}] = g.at(r, c).chip;
    }
    bool fire() { return g.fireBonus(g.tile(3, 3)) && g.toRest(60 * 30); }
    bool gone(int r, int c) const { return !onBoard(g, was.at({r, c})); }
    // The cells whose chips went, as "r,c".
    std::set<std::string> goneCells() const {
        std::set<std::string> out;
        for (const auto& [cell, ch] : was)
            if (!onBoard(g, ch)) out.insert(std::to_string(cell.first) + "," + std::to_string(cell.second));
        return out;
    }
};

std::set<std::string> square(int r, int c, int radius, bool corners) {
    std::set<std::string> out;
    for (int i = r - radius; i <= r + radius; ++i)
        for (int j = c - radius; j <= c + radius; ++j) {
            if (i < 0 || j < 0 || i > 6 || j > 6) continue;
            if ((i == 0 || i == 6) && (j == 0 || j == 6)) continue;  // holes
            if (!corners && std::abs(i - r) == radius && std::abs(j - c) == radius) continue;
            out.insert(std::to_string(i) + "," + std::to_string(j));
        }
    return out;
}
}  // namespace

TEST(Bonus, ABonusChipIsMadeMidCascadeWhereTheFallingChipLands) {
    seedRnd(21);
    TTestGame g;
    g.play({"BCDAE",
            "CDEFB",
            "DEBFC",
            "AAAGF"});
    PChip falling = g.at(0, 3).chip;
    ASSERT_TRUE(g.playSwap(g.tile(3, 3), g.tile(3, 4)));
    ASSERT_TRUE(g.toRest());
    // The A that fell three cells made a line of four and became a bonus in its cell.
    EXPECT_EQ(g.at(3, 3).chip, falling);
    const int id = falling->cd->id;
    EXPECT_TRUE(id == 102 || id == 108) << id;
    EXPECT_EQ(g.rec.score, 7 * 50);  // three Fs, three As and the staying A
    EXPECT_EQ(g.log_matches4, 1);
    EXPECT_EQ(g.level->highestMatch, 4);
}

TEST(Bonus, BonusKindsFollowTheMatchTypeHeroAndSize) {
    seedRnd(22);
    int seen108 = 0, seen105 = 0;
    for (int i = 0; i < 2000; ++i) {
        const int girl = bonusIdFor(MATCH_SWAP, 0, 4, 4);
        ASSERT_TRUE(girl == 108 || girl == 102);
        seen108 += girl == 108;
        const int boy = bonusIdFor(MATCH_SWAP, 1, 3, 4);  // d = -1 plays as d = 0
        ASSERT_TRUE(boy == 105 || boy == 111);
        seen105 += boy == 105;
    }
    EXPECT_NEAR(seen108 / 2000.0, 0.5, 0.05);
    EXPECT_NEAR(seen105 / 2000.0, 2.0 / 3.0, 0.05);
    EXPECT_EQ(bonusIdFor(MATCH_SWAP, 0, 5, 4), 109);
    EXPECT_EQ(bonusIdFor(MATCH_SWAP, 1, 6, 4), 106);
    EXPECT_EQ(bonusIdFor(MATCH_CHAIN, 0, 8, 6), 109);
    EXPECT_EQ(bonusIdFor(MATCH_CHAIN, 1, 8, 6), 112);
    EXPECT_EQ(bonusIdFor(MATCH_GROUP, 0, 5, 4), 102);
    EXPECT_EQ(bonusIdFor(MATCH_GROUP, 1, 12, 4), 106);
    // A profile without a hero plays as the boy.
    EXPECT_EQ(bonusIdFor(MATCH_CHAIN, -1, 6, 6), 111);
}

TEST(Bonus, TheEighthMatchOfOneSwapMakesAnAutomaticBonus) {
    seedRnd(23);
    TTestGame g;
    g.play({"AAAB",
            "CDEF",
            "DEFC"});
    g.matcheSamoistne = 7;
    EXPECT_EQ(g._isMatch(g.at(0, 1)), 3);
    EXPECT_EQ(g.matcheSamoistne, 0);
    int changing = 0;
    for (const auto& row : g.level->tile)
        for (const auto& t : row)
            if (t->chip && t->chip->isChanging()) {
                ++changing;
                const int id = t->chip->docelowyChip->id;
                EXPECT_TRUE(id == 101 || id == 104 || id == 107 || id == 110) << id;
            }
    EXPECT_EQ(changing, 1);
    ASSERT_TRUE(g.toRest());
    // The player's next swap starts the count again.
    g.matcheSamoistne = 5;
    g.playSwap(g.tile(1, 0), g.tile(2, 0));
    EXPECT_EQ(g.matcheSamoistne, 0);
}

TEST(Bonus, BombsClearTheirSquareAndGiveNoPoints) {
    for (int moc : {1, 2}) {
        seedRnd(24);
        TEffectBoard b(104, moc);
        ASSERT_TRUE(b.fire()) << moc;
        EXPECT_EQ(b.goneCells(), square(3, 3, moc, moc == 1)) << moc;
        EXPECT_EQ(b.g.rec.score, 50) << moc;  // the bomb itself, fired by hand
    }
    // The biggest reaches the edges: chests are hit, chained chips lose a layer and stay.
    seedRnd(25);
    TEffectBoard b(106, 3);
    ASSERT_TRUE(b.fire());
    EXPECT_EQ(b.g.chipCount(), 4);
    for (auto cell : {std::pair{3, 0}, {0, 3}, {6, 3}, {3, 6}}) EXPECT_FALSE(b.gone(cell.first, cell.second));
    EXPECT_EQ(b.g.at(0, 3).chain, 1);
    EXPECT_EQ(b.g.at(6, 3).chest, 0);
    EXPECT_EQ(b.g.at(3, 6).chest, 0);  // hit by the blast, then by its neighbours' chips
}

TEST(Bonus, CrossfireLinesReachTheEdgesAndRefillInPlace) {
    seedRnd(26);
    TEffectBoard b(107, 3);
    ASSERT_TRUE(b.fire());
    std::set<std::string> line = {"3,3", "3,1", "3,2", "3,4", "3,5", "1,3", "2,3", "4,3", "5,3"};
    EXPECT_EQ(b.goneCells(), line);
    EXPECT_EQ(b.g.rec.score, 9 * 50);
    EXPECT_EQ(b.g.chipCount(), 45);  // every cell of the line got a new chip from above the board
    EXPECT_EQ(b.g.at(3, 0).chain, 0);
    EXPECT_EQ(b.g.at(0, 3).chain, 1);
    // The chests were hit by the line (their chips stay) and by the chips destroyed beside them.
    EXPECT_EQ(b.g.at(6, 3).chest, 0);
    EXPECT_EQ(b.g.at(3, 6).chest, 0);
    EXPECT_TRUE(b.g.discards.empty());
    for (const auto& row : b.g.level->tile) {
        for (const auto& t : row) {
            EXPECT_FALSE(t->_odpad);
            EXPECT_FALSE(t->_flyingTile);
        }
    }
}

TEST(Bonus, LinesReachOnlyAsFarAsTheirPowerAndLeaveAsDiscards) {
    seedRnd(27);
    TTestGame g;
    g.play({"*BCDEF",
            "GHABCD"},
           MATCH_CHAIN);
    PChipData kind = g.getBonusChipData(113);  // horizontal
    kind->moc = 3;
    g.at(0, 0).chip = nullptr;
    g.at(0, 0).setChip(newChip(kind));
    PChip far = g.at(0, 4).chip, plain = g.at(0, 1).chip;
    ASSERT_TRUE(g.fireBonus(g.tile(0, 0)));
    // Every chip thrown off the line carries its discard, whatever its kind (B is kind 2).
    bool linked = false;
    for (int i = 0; i < 120 && !linked; ++i) {
        g.frame();
        for (const auto& d : g.discards)
            if (d->chip == plain) linked = plain->_odpad.lock() == d;
    }
    EXPECT_TRUE(linked);
    ASSERT_TRUE(g.toRest());
    EXPECT_TRUE(onBoard(g, far));
    EXPECT_EQ(g.rec.score, 4 * 50);
    // The vertical kind the same way up and down its column, past a hole.
    seedRnd(33);
    TTestGame h;
    h.play({"A", "B", "#", "*", "C", "D", "E"}, MATCH_CHAIN);
    PChipData vertical = h.getBonusChipData(114);
    vertical->moc = 2;
    h.at(3, 0).chip = nullptr;
    h.at(3, 0).setChip(newChip(vertical));
    PChip top = h.at(0, 0).chip, second = h.at(1, 0).chip, last = h.at(6, 0).chip;
    ASSERT_TRUE(h.fireBonus(h.tile(3, 0)));
    ASSERT_TRUE(h.toRest());
    EXPECT_TRUE(onBoard(h, top));
    EXPECT_FALSE(onBoard(h, second));
    EXPECT_TRUE(onBoard(h, last));
    EXPECT_EQ(h.rec.score, 4 * 50);  // itself, B, C and D
}

TEST(Bonus, SuckCarriesChipsOffButChainedOnesOnlyLoseALayer) {
    seedRnd(28);
    TEffectBoard b(101, 1);
    b.g.at(2, 3).chain = 2;
    ASSERT_TRUE(b.fire());
    std::set<std::string> want = square(3, 3, 1, true);
    want.erase("2,3");
    EXPECT_EQ(b.goneCells(), want);
    EXPECT_EQ(b.g.at(2, 3).chain, 1);
    EXPECT_EQ(b.g.rec.score, 8 * 50);  // the suck chip and seven carried off
    EXPECT_TRUE(b.g.flights.empty());
    // A bigger one spares the corners of its square.
    seedRnd(29);
    TEffectBoard c(102, 2);
    ASSERT_TRUE(c.fire());
    EXPECT_EQ(c.goneCells(), square(3, 3, 2, false));
}

TEST(Bonus, WhirlSpreadsInACross) {
    seedRnd(30);
    TEffectBoard b(110, 2);
    ASSERT_TRUE(b.fire());
    EXPECT_EQ(b.goneCells(),
              (std::set<std::string>{"3,3", "3,1", "3,2", "3,4", "3,5", "1,3", "2,3", "4,3", "5,3"}));
    EXPECT_EQ(b.g.rec.score, 9 * 50);
    // Reaching a chest or a chain hits it instead.
    seedRnd(31);
    TEffectBoard c(111, 3);
    ASSERT_TRUE(c.fire());
    EXPECT_FALSE(c.gone(3, 0));
    EXPECT_FALSE(c.gone(6, 3));
    EXPECT_FALSE(c.gone(3, 6));
    EXPECT_EQ(c.g.at(3, 0).chain, 0);
    EXPECT_EQ(c.g.at(0, 3).chain, 1);
}

TEST(Bonus, ShuffleExchangesPairsAndKeepsEveryChip) {
    seedRnd(32);
    TEffectBoard b(115, 3);
    std::multiset<int> before;
    for (const auto& [cell, ch] : b.was)
        if (!ch->isBonus()) before.insert(ch->cd->id);
    ASSERT_TRUE(b.fire());
    std::multiset<int> after;
    int moved = 0;
    for (const auto& [cell, ch] : b.was) {
        if (ch->isBonus()) continue;
        ASSERT_TRUE(onBoard(b.g, ch));
        after.insert(ch->cd->id);
        if (b.g.at(cell.first, cell.second).chip != ch) ++moved;
    }
    EXPECT_EQ(before, after);
    EXPECT_GE(moved, 2);
    EXPECT_TRUE(b.g.listaPar.empty());
    // Asking for more pairs than the board has chips is no crash.
    TTestGame g;
    g.play({"AB"});
    EXPECT_LE(g.createChipsRandomPaires(g.createChipsList(), 10).size(), 1u);
    EXPECT_TRUE(g.createChipsRandomPaires({}, 3).empty());
}
