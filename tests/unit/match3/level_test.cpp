// Level files: reading, saving, group-mode kinds, geometry, bad input.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "m3fixture.h"
#include "match3/background.h"
#include "match3/chipdata.h"
#include "match3/m3frame.h"
#include "match3/tiledata.h"
#include "testsupport.h"

namespace {
// Gives the kind id of the chip at (r, c), or 0 when the cell is absent or empty, so holes, empty
// cells and unreadable chips all compare equal to 0 in the checks below.
int chipAt(const PLevel& l, int r, int c) {
    PTile t = l->getTile(r, c);
    return t && t->chip ? t->chip->cd->id : 0;
}

// A 3 x 4 level that fills every section. The chest block has only two rows, so row 2 is read
// short. Chip 50 is the one puzzle piece and 56 a coin. The tile kinds 2, 3, 2, 3 give the six
// layers asserted below, while kind 7 adds none.
const char* const kFull = R"(level {
	data {
		dims = 3, 4
		backGround = 2
		time = 150, 180
		score = 1250
		collect = 3
		tilesCount = 4
		coinsCollected = 2
		cash = 17
		stars = 2
		nextChangeTime = 9
		saPuzzle = "1"
		powerUp0 = 5
		powerUp1 = 0
		powerUp2 = 27
		powerUp3 = 1
		powerUp4 = 2
		powerUp5 = 36
		availableChips = "1 2 3 4 5"
		availableBonus = "101 4"
	}
	tiles {
		row0 = "1 2 3 0"
		row1 = "1 1 7 1"
		row2 = "2 3 1 1"
	}
	chips {
		row0 = "1 50 2 0"
		row1 = "105 56 3 4"
		row2 = "5 1 2 115"
	}
	chain {
		row0 = "0 1 0 0"
		row1 = "2 0 0 0"
		row2 = "0 0 1 0"
	}
	chest {
		row0 = "0 0 2 0"
		row1 = "0 0 0 1"
	}
	chipCreators {
		i = 3
		cc1 = 0, 0
		cc2 = 0, 2
		cc3 = 1, 3
	}
}
)";

// Puts backgrounds 1 and 2 into the global list so that `backGround = 2` resolves. The destructor
// empties the list again, so a later test that builds no TBackgrounds finds none.
struct TBackgrounds {
    TBackgrounds() {
        backGroundList.clear();
        for (int id : {1, 2}) {
            auto b = std::make_shared<TBackGround>();
            b->id = id;
            b->url = "gfx/backgrounds/back" + std::to_string(id) + ".jpg";
            backGroundList.push_back(b);
        }
    }
    ~TBackgrounds() { backGroundList.clear(); }
};
}  // namespace

// Reads kFull in swap mode and checks one value from each section: tiles, chips, chain, chest,
// creators, time and bonus list.
TEST(Level, ReadsEveryCellAndCounter) {
    TTestBoard b;
    TBackgrounds bg;
    PLevel l = loadLevelText(kFull, &b, "SWAP");
    ASSERT_EQ(l->rows, 3);
    ASSERT_EQ(l->cols, 4);
    EXPECT_TRUE(l->loadProblems.empty());
    EXPECT_EQ(l->getTile(0, 2)->kind(), 3);
    EXPECT_EQ(l->getTile(1, 2)->kind(), 7);
    EXPECT_EQ(chipAt(l, 0, 3), 0);
    EXPECT_EQ(chipAt(l, 1, 0), 105);
    EXPECT_EQ(chipAt(l, 2, 3), 115);
    EXPECT_EQ(l->getTile(1, 0)->chain, 2);
    EXPECT_EQ(l->getTile(0, 2)->chest, 2);
    EXPECT_EQ(l->getTile(2, 2)->chest, 0);  // the short chest rows read as 0
    // The creator flag at (1, 3) comes from cc3. cc1 and cc2 give (0, 0) and (0, 2), which makes
    // three creators.
    EXPECT_EQ(l->getTile(1, 3)->creator, 1);
    EXPECT_EQ(l->chipCreators.size(), 3u);
    ASSERT_TRUE(l->backGround);
    EXPECT_EQ(l->backGround->id, 2);
    // `time = 150, 180` splits into the current and the maximum time.
    EXPECT_EQ(l->czas, 150);
    EXPECT_EQ(l->maxCzas, 180);
    // "4" names the bonus kind 104.
    ASSERT_EQ(l->availableBonus.size(), 2u);
    EXPECT_EQ(l->availableBonus[1]->id, 104);
    EXPECT_EQ(l->log_tilesToBrake, 1 + 2 + 1 + 2);
    EXPECT_EQ(l->log_iloscPuzzli, 1);
}

// Saves kFull, reloads it, and compares every cell and every counter. The level must survive the
// save and reload unchanged.
TEST(Level, SaveAndLoadGiveTheSameLevel) {
    TTestBoard b;
    TBackgrounds bg;
    TTempDir dir;
    PLevel a = loadLevelText(kFull, &b, "SWAP");
    ASSERT_TRUE(a->save(dir.file("saved.lvl")));
    PLevel c = loadLevel(dir.file("saved.lvl"), &b, "SWAP");
    EXPECT_TRUE(c->loadProblems.empty());
    ASSERT_EQ(c->rows, a->rows);
    ASSERT_EQ(c->cols, a->cols);
    for (int r = 0; r < a->rows; ++r)
        for (int col = 0; col < a->cols; ++col) {
            PTile x = a->getTile(r, col), y = c->getTile(r, col);
            EXPECT_EQ(x->kind(), y->kind());
            EXPECT_EQ(chipAt(a, r, col), chipAt(c, r, col));
            EXPECT_EQ(x->chain, y->chain);
            EXPECT_EQ(x->chest, y->chest);
            EXPECT_EQ(x->creator, y->creator);
        }
    EXPECT_EQ(c->score, 1250);
    EXPECT_EQ(c->stars, 2);
    EXPECT_EQ(c->tilesCount, 4);
    EXPECT_EQ(c->coinsCollected, 2);
    EXPECT_EQ(c->cashCollected, 17);
    EXPECT_EQ(c->nextChangeTime, 9);
    EXPECT_EQ(c->collect, 3);
    EXPECT_EQ(c->saPuzzle, 1);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(c->powerUp[k], a->powerUp[k]);
    EXPECT_EQ(c->backGround->id, 2);
    ASSERT_EQ(c->availableBonus.size(), 2u);
    EXPECT_EQ(c->availableBonus[1]->id, 104);
    // Saving the reloaded level writes the same file again.
    ASSERT_TRUE(c->save(dir.file("again.lvl")));
    // A byte-identical second save shows that saving depends only on the loaded state, with
    // nothing carried over from the first save.
    EXPECT_EQ(readFile(dir.file("saved.lvl")), readFile(dir.file("again.lvl")));
    // The border rows are written, one quoted list of piece ids per cell.
    PRCMFile f = loadRCMFile(dir.file("saved.lvl"));
    // The border rows are two cells wider than the board, one extra cell on each side.
    EXPECT_EQ(f->valueCount("level::frame::row0"), a->cols + 2);
    EXPECT_EQ(f->getString("level::data::matchType"), "SWAP");
}

// No TBackgrounds here, so the level has no background. It is written as 0 and reads back as none.
TEST(Level, SavedWithoutBackgroundReloadsWithNone) {
    TTestBoard b;
    TTempDir dir;
    PLevel a = asciiLevel(b, {"AB", "BA"});
    ASSERT_TRUE(a->save(dir.file("x.lvl")));
    PRCMFile f = loadRCMFile(dir.file("x.lvl"));
    EXPECT_EQ(f->getInt("level::data::backGround"), 0);
    EXPECT_FALSE(loadLevel(dir.file("x.lvl"), &b, "SWAP")->backGround);
}

// In group mode the first five listed kinds, 3 to 7, are kept. Kind 8 is swapped for the first
// kind, 3. Bonus chips, puzzle pieces and coins are left alone.
TEST(Level, GroupModeKeepsFiveKindsButNeverItsGoals) {
    TTestBoard b;
    const std::string text = levelText(1, 7, {"1 1 1 1 1 1 1"}, {"8 7 0 105 50 56 3"}, "\t\tavailableChips = \"3 4 5 6 7 8\"\n");
    PLevel g = loadLevelText(text, &b, "GROUP");
    EXPECT_EQ(chipAt(g, 0, 0), 3);    // 8 is not among the first five: the first kind
    EXPECT_EQ(chipAt(g, 0, 1), 7);    // the fifth stays
    EXPECT_EQ(chipAt(g, 0, 2), 0);    // empty stays empty
    EXPECT_EQ(chipAt(g, 0, 3), 105);  // bonus chips stay
    EXPECT_EQ(chipAt(g, 0, 4), 50);   // the puzzle piece stays a goal
    EXPECT_EQ(chipAt(g, 0, 5), 56);   // and the coin stays a coin
    PLevel s = loadLevelText(text, &b, "SWAP");
    // Swap mode keeps the chip as written.
    EXPECT_EQ(chipAt(s, 0, 0), 8);
}

// Cell (1, 1) is a hole. (1, 0) is on the bottom row, (0, 1) sits over the hole, and (0, 2) rests
// on chip 3. With the saved-game fields present, the two pieces at leaving spots are removed and
// counted, so 1 + 2 = 3.
TEST(Level, ASavedBoardCountsAPieceLeftWhereItLeavesAsCollected) {
    TTestBoard b;
    // Pieces on the bottom row and over a hole, and one resting on a chip.
    const std::vector<std::string> tiles = {"1 1 1", "1 0 1"}, chips = {"2 50 50", "50 0 3"};
    PLevel saved = loadLevelText(levelText(2, 3, tiles, chips, "\t\tmatchType = \"CHAIN\"\n\t\tpuzzles = 1\n"), &b,
                                 "CHAIN");
    EXPECT_EQ(chipAt(saved, 1, 0), 0);
    EXPECT_EQ(chipAt(saved, 0, 1), 0);
    EXPECT_EQ(chipAt(saved, 0, 2), 50);
    EXPECT_EQ(saved->puzzles, 3);
    // A level file is left as it is written (the data check names such a piece).
    PLevel file = loadLevelText(levelText(2, 3, tiles, chips), &b, "CHAIN");
    EXPECT_EQ(chipAt(file, 1, 0), 50);
    EXPECT_EQ(file->puzzles, 0);
}

// Group mode with an empty kind list keeps chip 8 and logs the problem.
TEST(Level, GroupModeWithoutAvailableKindsKeepsTheChips) {
    TTestBoard b;
    TLogCapture log;
    const std::string text = levelText(1, 3, {"1 1 1"}, {"8 2 0"}, "\t\tavailableChips = \"\"\n");
    PLevel g = loadLevelText(text, &b, "GROUP");
    EXPECT_EQ(chipAt(g, 0, 0), 8);
    EXPECT_TRUE(log.contains("group mode without available chips"));
    // With no kinds, a random draw yields no chip. The creator below relies on this to make
    // nothing.
    EXPECT_FALSE(g->getRandomChip());
    // A creator on such a level makes nothing instead of failing.
    g->getTile(0, 0)->chip.reset();
    g->getTile(0, 0)->creator = 1;
    g->getTile(0, 0)->updateCreator();
    EXPECT_FALSE(g->getTile(0, 0)->chip);
}

// allTilesAre(1) only looks at layers, and thereIsNoPuzzleChip only looks for puzzle pieces.
TEST(Level, WinTestCountsLayersAndPuzzlePiecesOnly) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"A#B", "CAB"});
    l->getTile(0, 0)->td = b.getTileData(7);  // an art variant is a plain cell
    // Tile kind 7 counts as a plain cell, so this board passes.
    EXPECT_EQ(l->allTilesAre(1), 1);
    EXPECT_EQ(l->thereIsNoPuzzleChip(), 1);
    PLevel p = asciiLevel(b, {"AP", "2B"});
    EXPECT_EQ(p->allTilesAre(1), 0);
    EXPECT_EQ(p->thereIsNoPuzzleChip(), 0);
    // One match on (1, 0) clears its only layer, so the layer test passes and tilesCount becomes
    // 1.
    p->getTile(1, 0)->matchHere(0);
    EXPECT_EQ(p->allTilesAre(1), 1);
    EXPECT_EQ(p->tilesCount, 1);
}

// Eight columns, seven rows, 48-pixel cells. x = 512 - 192 + 48c, so (0, 0) is 320 and (6, 7) is
// 320 + 336 = 656. y = 386 - 168 + 48r, so 218 and 218 + 288 = 506.
TEST(Level, CellGeometry) {
    TTestBoard b;
    PLevel l = asciiLevel(b, std::vector<std::string>(7, "AAAAAAAA"));
    l->setPosition(512, 386);
    // Cell [r, c] sits at trunc(lx - 48 * cols / 2 + 48 c), trunc(ly - 48 * rows / 2 + 48 r).
    EXPECT_EQ(l->getTile(0, 0)->dim.x, 320);
    EXPECT_EQ(l->getTile(0, 0)->dim.y, 218);
    EXPECT_EQ(l->getTile(6, 7)->dim.x, 656);
    EXPECT_EQ(l->getTile(6, 7)->dim.y, 506);
    // Border cell (i, j) lies exactly over tile (i - 1, j - 1).
    EXPECT_EQ(l->ramka[1][1]->x, 320);
    EXPECT_EQ(l->ramka[1][1]->y, 218);
    // Border (0, 0) lies one cell left of tile (0, 0): 320 - 48 = 272. Border row 8 lies over tile
    // row 7.
    EXPECT_EQ(l->ramka[0][0]->x, 272);
    EXPECT_EQ(l->ramka[8][9]->y, 218 + 7 * 48);
    // 534.5 - 192 = 342.5, which truncates to 342.
    l->setPosition(534.5f, 386);
    EXPECT_EQ(l->getTile(0, 0)->dim.x, 342);
    EXPECT_EQ(l->ramka[1][1]->x, 342);
    // Row 6 is the bottom row, so the space below it counts as empty. Row 5 has a chip below it.
    EXPECT_EQ(l->tileBelowIsEmpty(6, 0), 1);
    EXPECT_EQ(l->tileBelowIsEmpty(5, 0), 0);
}

// Each malformed text must still yield a consistent level: rows of `cols` cells, a border of rows
// + 2, and a successful save. Cases with a `logged` phrase must also write that phrase to the log.
TEST(Level, BadFilesGiveAnEmptyOrPartialLevelAndALogLine) {
    TTestBoard b;
    struct Case {
        const char* name;
        std::string text;
        int rows, cols;
        const char* logged;
    };
    const std::string row3 = "\"1 1 1\"";
    const Case cases[] = {
        {"empty", "", 0, 0, nullptr},
        {"truncated", "level {\n\tdata {\n\t\tdims = 3, 3\n\t\tavai", 0, 0, nullptr},
        {"negative dims", levelText(-2, 3, {}, {}), 0, 0, "negative dims"},
        {"huge dims", levelText(100000, 100000, {"1 1 1"}, {}), kMaxLevelRows, kMaxLevelCols, "cut to"},
        {"letters", levelText(2, 3, {"1 x 1", "1 1 1"}, {"1 2 zz", "1 2 3"}), 2, 3, "not a whole number"},
        {"short rows", levelText(2, 3, {"1 1 1", "1"}, {"1 2 3", "4 5"}), 2, 3, "missing ones read as 0"},
        {"unknown kinds", levelText(2, 3, {"1 9 1", "1 1 1"}, {"77 2 3", "1 2 3"}), 2, 3, "unknown"},
        {"creators outside",
         levelText(2, 2, {"1 1", "1 1"}, {"1 2", "3 4"}, "",
                   "\tchipCreators {\n\t\ti = 5\n\t\tcc1 = -1, 0\n\t\tcc2 = 0, 99\n\t\tcc3 = 1, 1\n\t\tcc4 = 2, 0\n"
                   "\t\tcc5 = 1e30, 1\n\t}\n"),
         2, 2, "outside"},
        {"huge creator count", levelText(1, 3, {"1 1 1"}, {"1 2 3"}, "", "\tchipCreators {\n\t\ti = 2000000000\n\t\tcc1 = 0, 0\n\t}\n"),
         1, 3, "chipCreators::i"},
    };
    // Each case gets a fresh log capture, so a phrase can only come from its own load.
    for (const auto& cs : cases) {
        TLogCapture log;
        PLevel l = loadLevelText(cs.text, &b, "SWAP");
        EXPECT_EQ(l->rows, cs.rows) << cs.name;
        EXPECT_EQ(l->cols, cs.cols) << cs.name;
        for (const auto& row : l->tile) EXPECT_EQ(static_cast<int>(row.size()), l->cols) << cs.name;
        EXPECT_EQ(l->ramka.size(), static_cast<size_t>(l->rows + 2)) << cs.name;
        if (cs.logged) {
            EXPECT_TRUE(log.contains(cs.logged)) << cs.name;
        }
        // Whatever came in, the level saves and draws its border without trouble.
        TTempDir dir;
        EXPECT_TRUE(l->save(dir.file("l.lvl"))) << cs.name;
    }
    // In case 7, cc1 and cc2 lie outside the 2 x 2 board, cc4's row is past the last row, and cc5
    // is not a usable number. Only cc3 at (1, 1) is kept.
    PLevel creators = loadLevelText(cases[7].text, &b, "SWAP");
    EXPECT_EQ(creators->chipCreators.size(), 1u);
    EXPECT_EQ(creators->getTile(1, 1)->creator, 1);
    PLevel unknown = loadLevelText(cases[6].text, &b, "SWAP");
    // In case 6, the unknown tile kind 9 becomes a hole and the unknown chip 77 becomes no chip.
    EXPECT_FALSE(unknown->getTile(0, 1)->td);  // an unknown tile kind is a hole
    EXPECT_EQ(chipAt(unknown, 0, 0), 0);
    PLevel letters = loadLevelText(cases[4].text, &b, "SWAP");
    // In case 4, the unreadable `x` and `zz` entries are read as 0.
    EXPECT_EQ(letters->getTile(0, 1)->kind(), 0);
    EXPECT_EQ(chipAt(letters, 0, 2), 0);
}

// Cell (0, 1) is a hole that the text also gives a chest, a chain (set by the replace below) and
// creator cc1. All three are dropped, each with a log line. Of the listed kinds, puzzle 50 and
// coin 56 are removed, leaving 1 and 2.
TEST(Level, HolesHoldNothingAndNewChipsAreColourChips) {
    TTestBoard b;
    TLogCapture log;
    std::string text = levelText(2, 3, {"1 0 1", "1 1 1"}, {"1 2 3", "3 1 2"}, "\t\tavailableChips = \"1 50 56 2\"\n",
                                 "\tchest {\n\t\trow0 = \"0 1 0\"\n\t}\n"
                                 "\tchipCreators {\n\t\ti = 2\n\t\tcc1 = 0, 1\n\t\tcc2 = 0, 0\n\t}\n");
    // Replaces the first all-zero row, which the test's own comment treats as the chain row, to
    // put a chain of 2 over the hole.
    text.replace(text.find("\"0 0 0\""), 7, "\"0 2 0\"");  // a chain over the hole too
    PLevel l = loadLevelText(text, &b, "SWAP");
    const TTile& hole = *l->getTile(0, 1);
    EXPECT_FALSE(hole.chip);
    EXPECT_EQ(hole.chain + hole.chest + hole.creator, 0);
    EXPECT_EQ(l->getTile(0, 0)->creator, 1);
    EXPECT_EQ(l->chipCreators.size(), 1u);
    std::vector<int> kinds;
    for (const auto& cd : l->availableChips) kinds.push_back(cd->id);
    // A stream of puzzle pieces would never end the level; coins come by their own rule.
    EXPECT_EQ(kinds, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.contains("hole(s) hold a chip, chain or chest"));
    EXPECT_TRUE(log.contains("cc1 (0, 1) is a hole"));
    EXPECT_TRUE(log.contains("puzzle piece or the coin"));
}

// A level is refused when no group of cells could ever be matched. Refusal is tied to three
// things: the `refused` flag, zero rows, and a specific log phrase.
TEST(Level, ALevelWhereNothingCanEverMatchIsRefused) {
    TTestBoard b;
    struct Case {
        const char* name;
        std::vector<std::string> tiles, chips, chests;
        const char* kinds;
        bool refused;
    };
    const Case cases[] = {
        {"holes only", {"0 0 0", "0 0 0"}, {"0 0 0", "0 0 0"}, {}, "1 2", true},
        {"two cells", {"1 1 0"}, {"1 2 0"}, {}, "1 2", true},
        {"cells meeting at corners (chains)", {"1 0 1", "0 1 0"}, {"1 0 2", "0 3 0"}, {}, "1 2", false},
        {"chests that never open", {"1 1 1", "1 1 1"}, {"1 2 3", "3 2 1"}, {"2 2 2", "1 1 1"}, "1 2", true},
        {"chests beside cells that match", {"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "3 2 1", "1 2 3"},
         {"2 2 2", "1 1 1"}, "1 2", false},
        {"a bonus chip among chests", {"1 1 1", "1 1 1"}, {"104 2 3", "3 2 1"}, {"0 2 2", "2 2 2"}, "1 2", false},
        {"no chip and no kind", {"1 1 1"}, {"0 0 0"}, {}, "", true},
    };
    for (const auto& cs : cases) {
        TLogCapture log;
        std::string chests = "\tchest {\n";
        for (size_t r = 0; r < cs.chests.size(); ++r)
            chests += "\t\trow" + std::to_string(r) + " = \"" + cs.chests[r] + "\"\n";
        chests += "\t}\n";
        // Every case is three columns wide, and the row count follows the tile list.
        const int rows = static_cast<int>(cs.tiles.size());
        const std::string text = levelText(rows, 3, cs.tiles, cs.chips,
                                           std::string("\t\tavailableChips = \"") + cs.kinds + "\"\n", chests);
        PLevel l = loadLevelText(text, &b, "SWAP");
        EXPECT_EQ(l->refused, cs.refused) << cs.name;
        // A refused level keeps no rows, but its border still has rows + 2 = 2 rows.
        EXPECT_EQ(l->rows, cs.refused ? 0 : rows) << cs.name;
        EXPECT_EQ(l->ramka.size(), static_cast<size_t>(l->rows + 2)) << cs.name;
        EXPECT_EQ(log.contains("the level cannot be played"), cs.refused) << cs.name;
    }
}

// Out-of-range counts are clamped: chain 5 to 2, chain -1 to 0, and chest 9 to 2. Each clamp is
// logged.
TEST(Level, ChainAndChestCountsStayWithinTheirPictures) {
    TTestBoard b;
    TLogCapture log;
    std::string text = levelText(2, 3, {"1 1 1", "1 1 1"}, {"1 2 3", "3 2 1"});
    // The first all-zero row is the chain row, as in the hole test above.
    text.replace(text.find("\"0 0 0\""), 7, "\"5 -1 2\"");
    text.insert(text.rfind('}'), "\tchest {\n\t\trow0 = \"9 2 0\"\n\t}\n");
    PLevel l = loadLevelText(text, &b, "SWAP");
    EXPECT_EQ(l->getTile(0, 0)->chain, 2);
    EXPECT_EQ(l->getTile(0, 1)->chain, 0);
    EXPECT_EQ(l->getTile(0, 0)->chest, 2);
    EXPECT_TRUE(log.contains("chain count"));
    EXPECT_TRUE(log.contains("chest level"));
}

// A file that cannot be opened gives an empty level, and the log line names the file.
TEST(Level, MissingFileGivesAnEmptyLevel) {
    TTestBoard b;
    TLogCapture log;
    PLevel l = loadLevel("/nonexistent/level-999.lvl", &b, "SWAP");
    EXPECT_EQ(l->rows, 0);
    EXPECT_TRUE(l->tile.empty());
    EXPECT_TRUE(log.contains("level-999"));
}
