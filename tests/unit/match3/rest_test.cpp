// Every board comes to rest: the shapes that used to lock it, boards that
// have no move and can get none, cascades that would never end, and the bot
// choosing only moves the board takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/globals.h"
#include "m3gamefixture.h"
#include "match3/chipdata.h"
#include "match3/m3bot.h"
#include "match3/movefinder.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "testsupport.h"

namespace {
const char* const kTypeNames[] = {"SWAP", "CHAIN", "GROUP"};

std::string fixture(const std::string& name) {
    const char* dir = std::getenv("STARLIT_FIXTURES");
    return std::string(dir ? dir : "tests/fixtures") + "/board-rest/" + name;
}

// Frames until the board rests as the game screen sees it (a refill that has
// just started is still busy); REST_BUSY after `maxFrames`.
TM3Game::TRest settle(TTestGame& g, int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames; ++i) {
        g.frame();
        const TM3Game::TRest r = g.checkRest();
        if (r != TM3Game::REST_BUSY && r != TM3Game::REST_NO_MOVE) return r;
    }
    return TM3Game::REST_BUSY;
}

// A level file played as the game screen plays it.
PLevel start(TTestGame& g, const std::string& path, int type) {
    PLevel l = loadLevel(path, &g, kTypeNames[type]);
    if (l->rows <= 0) return l;
    g.setLevel(l);
    g.setLevelPosition(512, 386);
    g.ResetCoin();
    return l;
}

void expectRefused(const std::string& name, const std::string& why) {
    for (int type : {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP}) {
        TTestGame g;
        TLogCapture log;
        PLevel l = loadLevel(fixture(name), &g, kTypeNames[type]);
        EXPECT_TRUE(l->refused) << type;
        EXPECT_EQ(l->rows, 0) << type;
        EXPECT_TRUE(l->tile.empty()) << type;
        ASSERT_FALSE(l->loadProblems.empty()) << type;
        EXPECT_NE(l->loadProblems.back().find("cannot be played: " + why), std::string::npos)
            << l->loadProblems.back();
        EXPECT_TRUE(log.contains("cannot be played")) << type;
    }
}
}  // namespace

// ---- the shapes that locked the board ----------------------------------------------------

TEST(BoardRest, ALevelOfHolesOnlyIsRefused) { expectRefused("all-holes.lvl", "every cell is a hole"); }

TEST(BoardRest, ALevelOfChestsOnlyIsRefused) { expectRefused("all-chests.lvl", "no three cells"); }

TEST(BoardRest, ALevelOfChainedChestsOnlyIsRefused) { expectRefused("all-chains-chests.lvl", "no three cells"); }

TEST(BoardRest, ACheckerboardOfHolesRestsInEveryMatchType) {
    for (int type : {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP}) {
        seedRnd(40 + static_cast<uint32_t>(type));
        TTestGame g;
        TLogCapture log;
        PLevel l = start(g, fixture("holes-checker.lvl"), type);
        ASSERT_GT(l->rows, 0) << type;
        // The chips and creators the file puts on holes are not kept.
        EXPECT_TRUE(log.contains("hold a chip, chain or chest")) << type;
        EXPECT_TRUE(log.contains("is a hole; skipped")) << type;
        EXPECT_EQ(l->chipCreators.size(), 4u) << type;
        TM3Game::TRest rest = settle(g);
        ASSERT_NE(rest, TM3Game::REST_BUSY) << type << ": " << g.busyReport();
        // No cell touches another but across a corner: only chains have moves.
        // The others wait (won: the level has no goals) without refilling.
        if (type == MATCH_CHAIN) {
            TM3Bot bot;
            for (int move = 0; move < 6; ++move) {
                TBotMove m = bot.choose(g);
                ASSERT_NE(m.kind, TBotMove::NONE) << move;
                ASSERT_TRUE(TM3Bot::play(g, m)) << m.text();
                ASSERT_NE(settle(g), TM3Game::REST_BUSY) << m.text() << ": " << g.busyReport();
            }
        } else {
            EXPECT_EQ(rest, TM3Game::REST_WON) << type;
            EXPECT_EQ(g.refreshes, 0) << type;
        }
        // And it stays at rest: no refill, no chip on the move, for ten seconds
        // more, and the watchdog (which counts rests without a move) keeps quiet.
        g.busyLimitMs = 2000;
        const int refills = g.refreshes;
        for (int i = 0; i < 600; ++i) {
            g.frame();
            ASSERT_EQ(g.checkRest(), TM3Game::REST_CHECKED) << type << " frame " << i;
        }
        EXPECT_EQ(g.refreshes, refills) << type;
        EXPECT_FALSE(g.watchdogTripped) << type;
        for (const auto& row : l->tile)
            for (const auto& t : row) EXPECT_FALSE(t->kind() == 0 && t->chip) << t->r << "," << t->c;
    }
}

// ---- boards without a move -------------------------------------------------------------------

TEST(BoardRest, ABoardNoRefillCanHelpWaitsOnceAndTheWatchdogCountsIt) {
    TTestGame g;
    TLogCapture log;
    // Cells touch only across corners: no swap or group can ever be made,
    // whatever kinds come; a layer keeps the level from being won.
    g.play({"A#A#",
            "#A#B",
            "D#C#"});
    g.at(2, 0).td = g.getTileData(3);
    g.busyLimitMs = 2000;
    ASSERT_EQ(settle(g), TM3Game::REST_STUCK);
    for (int i = 0; i < 60 * 3; ++i) {
        g.frame();
        ASSERT_EQ(g.checkRest(), TM3Game::REST_CHECKED) << i;
    }
    EXPECT_EQ(g.refreshes, 0);
    // The board says so once, not every frame.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("no refill can make one") != std::string::npos; }),
              1);
    // Resting without a move is no rest for the watchdog.
    EXPECT_TRUE(g.watchdogTripped);
    EXPECT_TRUE(log.contains("board: busy for"));
    EXPECT_TRUE(log.contains("resting without a move"));
    // Another match type asks again: chains go across corners.
    g.matchType = MATCH_CHAIN;
    EXPECT_EQ(g.checkRest(), TM3Game::REST_IDLE);
}

TEST(BoardRest, ABoardWithoutAMoveIsRefilledOnlyWhenARefillCanGiveOne) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int type;
        std::vector<int> kinds;
        bool refill;
    };
    const Case cases[] = {
        {"room for a line", {"AB", "CD", "EA"}, MATCH_SWAP, {1, 2, 3}, true},
        {"no room for a line", {"AB", "CD"}, MATCH_SWAP, {1, 2, 3}, false},
        {"one kind only makes lines that clear", {"AB", "CD", "EA"}, MATCH_SWAP, {1, 1}, false},
        {"no kind to refill with", {"AB", "CD", "EA"}, MATCH_SWAP, {}, false},
        {"group needs three side by side", {"A#B", "#C#", "D#E"}, MATCH_GROUP, {1, 2}, false},
        {"chain goes across corners", {"A#B", "#C#", "D#E"}, MATCH_CHAIN, {1, 2}, true},
        {"puzzle pieces stay", {"APB", "PCP", "DPE"}, MATCH_GROUP, {1, 2}, false},
    };
    for (const auto& cs : cases) {
        TTestGame g;
        PLevel l = g.play(cs.board, cs.type);
        l->availableChips.clear();
        for (int id : cs.kinds) l->availableChips.push_back(g.getChipData(id));
        ASSERT_EQ(g._MatchLeft_short(), 0) << cs.name;
        EXPECT_EQ(g.refillCanGiveMove(), cs.refill) << cs.name;
        const int chips = g.chipCount();
        g.frame();
        const TM3Game::TRest rest = g.checkRest();
        if (cs.refill) {
            EXPECT_EQ(rest, TM3Game::REST_NO_MOVE) << cs.name;
            continue;
        }
        // A refill that cannot help is not made: every chip stays where it is.
        EXPECT_TRUE(rest == TM3Game::REST_WON || rest == TM3Game::REST_STUCK) << cs.name;
        EXPECT_EQ(g.chipCount(), chips) << cs.name;
        EXPECT_EQ(g.refreshes, 0) << cs.name;
    }
}

TEST(BoardRest, ABonusChipToFireIsAMove) {
    TTestGame g;
    g.play({"AB*",
            "CDE"});
    EXPECT_EQ(g._MatchLeft_short(), 1);
    EXPECT_EQ(g._MatchLeft_shortSlow(), 1);
    // Chained it cannot be picked in swap mode, but is clicked in the others.
    g.at(0, 2).chain = 1;
    EXPECT_EQ(g._MatchLeft_short(), 0);
    g.matchType = MATCH_GROUP;
    EXPECT_EQ(g._MatchLeft_short(), 1);
    // Locked in a chest it is no move at all.
    g.at(0, 2).chest = 1;
    EXPECT_EQ(g._MatchLeft_short(), 0);
    EXPECT_EQ(g._MatchLeft_shortSlow(), 0);
}

// ---- cascades -------------------------------------------------------------------------------

TEST(BoardRest, ACascadeOfASingleKindEndsAndItsLinesWaitForTheNextMove) {
    seedRnd(41);
    TTestGame g;
    // One kind to refill with: new chips keep completing lines.
    PLevel l = g.play({"BCB",
                       "CBC",
                       "AAB",
                       "CCA"});
    l->availableChips.assign(1, g.getChipData(1));
    for (int c = 0; c < 3; ++c) {
        g.at(0, c).creator = 1;
        g.CreatorsList.push_back(g.tile(0, c));
    }
    ASSERT_EQ(settle(g), TM3Game::REST_WON);  // a level without goals
    ASSERT_TRUE(g.playSwap(g.tile(3, 2), g.tile(2, 2)));
    ASSERT_NE(settle(g), TM3Game::REST_BUSY) << g.busyReport();
    EXPECT_EQ(g.cascade, TM3Game::kMaxCascade);
    TM3MoveFinder f;
    f.snapshot(*l);
    EXPECT_TRUE(f.anyStandingLine());
    // The next move starts the count again, and comes to rest too.
    TM3Bot bot;
    ASSERT_TRUE(TM3Bot::play(g, bot.choose(g)));
    EXPECT_EQ(g.cascade, 0);
    EXPECT_NE(settle(g), TM3Game::REST_BUSY) << g.busyReport();
}

TEST(BoardRest, AHammerHopEndsAtItsTopWhateverTheFrameLengths) {
    TTestGame g;
    g.play({"A", "B", "C"});
    PChip a = g.at(0, 0).chip, b = g.at(1, 0).chip;
    g.level->moveChipsUp(g.at(2, 0));  // as the hammer does over the chip it takes
    EXPECT_EQ(a->state, "MOVE-UP-TO-FALL-DOWN");
    g.frames(7);
    // A long frame (a busy machine) steps the rising speed right over the
    // band where the hop used to end.
    frameDelta = 4;
    plat::advanceVirtualMs(4 * 1000.0 / 60);
    g.update();
    ASSERT_TRUE(g.toRest(600)) << g.busyReport();
    EXPECT_EQ(g.at(0, 0).chip, a);
    EXPECT_EQ(g.at(1, 0).chip, b);
}

// ---- the bot ----------------------------------------------------------------------------------

TEST(Bot, NeverStartsASwapOnACoin) {
    TTestGame g;
    // The only move swaps the coin down: a press on it would take it instead.
    g.play({"$AA",
            "ABC"});
    for (int i = 0; i < 20; ++i) {
        seedRnd(static_cast<uint32_t>(50 + i));
        TM3Bot bot;
        TBotMove m = bot.choose(g);
        ASSERT_EQ(m.kind, TBotMove::SWAP);
        EXPECT_EQ(m.text(), "swap 1,0 0,0");
    }
    TM3Bot bot;
    ASSERT_TRUE(TM3Bot::play(g, bot.choose(g)));
    EXPECT_TRUE(g.at(1, 0).chip && g.at(1, 0).chip->isCoin());
}

TEST(Bot, AModestPlayerMostlyPlaysAGoodMoveAndSometimesAWeakerOneTheSameForTheSameSeed) {
    TTestGame g;
    // Moves of every worth: a five in the top row beside plain threes.
    g.play({"AABAA",
            "CDBEF",
            "EFCDB",
            "DCEFC"});
    TM3Bot best;
    seedRnd(7);
    const std::string top = best.choose(g).text();
    int asBest = 0, other = 0;
    for (int i = 0; i < 200; ++i) {
        TM3Bot bot;
        bot.modest = true;
        seedRnd(static_cast<uint32_t>(100 + i));
        const TBotMove m = bot.choose(g);
        ASSERT_NE(m.kind, TBotMove::NONE);
        seedRnd(static_cast<uint32_t>(100 + i));
        EXPECT_EQ(bot.choose(g).text(), m.text()) << "seed " << 100 + i;
        (m.text() == top ? asBest : other) += 1;
    }
    EXPECT_GT(asBest, 30);
    EXPECT_GT(other, 60);
    TM3Bot bot;
    bot.modest = true;
    seedRnd(3);
    EXPECT_TRUE(TM3Bot::play(g, bot.choose(g)));
}
