// The game screen's rules: the score bar and stars, the win screen's
// rewards, and the power-ups on a shipped level.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "game/maingame.h"
#include "game/winscreen.h"
#include "gui/mouse.h"
#include "match3/background.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "testsupport.h"

namespace {

// scoreBarFraction splits the bar into segments set by the star thresholds. The case comments give
// the pixel figures for a bar 332 wide.
TEST(ScoreBar, FillsBySegmentAndNeverDividesByZero) {
    struct Case {
        int score, stars, s1, s2, s3, width;
        float want;
    } cases[] = {
        {500, 0, 1000, 2000, 3000, 332, 83.0f / 332},   // half the first segment (166 px)
        {1500, 1, 1000, 2000, 3000, 332, 196.0f / 332},  // 166 + half of 60
        {2500, 2, 1000, 2000, 3000, 332, 286.0f / 332},  // 240 + half of the rest
        {9999, 3, 1000, 2000, 3000, 332, 1},
        {5, 0, 0, 0, 0, 332, 166.0f / 332},              // zero thresholds: the segment is full
        {5, 1, 100, 100, 100, 332, 226.0f / 332},        // equal thresholds
        {2500, 2, 1000, 3000, 2000, 332, 1},             // reversed thresholds
        {500, 0, 1000, 2000, 3000, 0, 0},                // no bar picture
        {-50, 0, 1000, 2000, 3000, 332, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(scoreBarFraction(c.score, c.stars, c.s1, c.s2, c.s3, c.width), c.want, 1e-4)
            << c.score << " " << c.stars << " " << c.s1 << "/" << c.s2 << "/" << c.s3;
}

// Each call adds at most one star, and only when the score is strictly above the next threshold.
TEST(ScoreBar, AStarPerScoreEventAndNoneWithoutACatalogueRecord) {
    TLevelData ld;
    ld.score1 = 100;
    ld.score2 = 200;
    ld.score3 = 300;
    EXPECT_EQ(starsAfterScore(100, 0, &ld), 0);  // the threshold must be passed
    EXPECT_EQ(starsAfterScore(101, 0, &ld), 1);
    // 5000 passes all three thresholds, but starting from 0 stars one event gives only 1.
    EXPECT_EQ(starsAfterScore(5000, 0, &ld), 1);  // one star per event
    EXPECT_EQ(starsAfterScore(5000, 2, &ld), 3);
    EXPECT_EQ(starsAfterScore(5000, 3, &ld), 3);
    // Without level data, no star is given.
    EXPECT_EQ(starsAfterScore(5000, 0, nullptr), 0);
}

TEST(WinReward, RowsAndTotalByMode) {
    TWinReward r = winReward("RELAXED", 2500, 45, 7, 3);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.scoreBonus, 3);
    EXPECT_EQ(r.timeBonus, 0);
    EXPECT_EQ(r.total, 13);
    // TIMED adds the time bonus to the same rows, so 13 plus 4 gives 17.
    r = winReward("TIMED", 2500, 45, 7, 3);
    EXPECT_EQ(r.timeBonus, 4);
    EXPECT_EQ(r.total, 17);
    EXPECT_EQ(winReward("timed", 0, 9, 0, 0).timeBonus, 0);
    // A profile read without its mode earns nothing.
    r = winReward("", 2500, 45, 7, 3);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.total, 0);
}

// The game screen on shipped level 1, without pictures: its board reads the
// data tables of the game folder.
class GameScreen : public ::testing::Test {
protected:
    std::string oldRoot;
    TMouse* oldMouse = nullptr;
    std::unique_ptr<TMainGame> game;
    std::unique_ptr<TMouse> pointer;

    // Skips when there is no game folder. Otherwise it points the data root at that folder, puts
    // in a fresh mouse, and loads level 1 with pictures turned off, so no display is needed.
    void SetUp() override {
        const std::string folder = gameFolder();
        if (folder.empty()) GTEST_SKIP() << "no game folder";
        plat::setVirtualTime(true);
        seedRnd(5);
        oldRoot = dataRoot;
        dataRoot = folder + "/";
        oldMouse = mouse;
        pointer = std::make_unique<TMouse>();
        mouse = pointer.get();
        game = std::make_unique<TMainGame>();
        game->m3Game.loadImages = false;
        game->m3Game.loadBoardData();
        // The level path is built from the data root set above.
        PLevel l = loadLevel(dataRoot + "data/levels/level-1.lvl", &game->m3Game, "SWAP");
        ASSERT_TRUE(l && l->rows > 0);
        game->setLevel(l);
        game->state = "NORMAL";
    }
    // The game is reset before the globals are restored, so while it is destroyed the test's mouse
    // and data root are still in place.
    void TearDown() override {
        game.reset();
        mouse = oldMouse;
        dataRoot = oldRoot;
    }
    // Returns the first tile holding an ordinary chip (neither a puzzle piece nor a bonus), or
    // null if there is none.
    PTile firstChipTile() const {
        for (auto& row : game->level->tile)
            for (auto& t : row)
                if (t->chip && !t->chip->isPuzzle() && !t->chip->isBonus()) return t;
        return nullptr;
    }
    // Sets the left-button flag on the test's mouse before a power-up is applied.
    void click() { mouse->leftPressed = 1; }
};

TEST_F(GameScreen, ALevelWithoutABackgroundPlaysOverItsStagesAndOneWithItKeepsIt) {
    loadBackGroundList();
    ASSERT_GE(backGroundList.size(), 2u);
    PLevel l = game->level;
    // A background that is already set survives setLevel.
    l->backGround = getBackGround(2);
    game->setLevel(l);
    EXPECT_EQ(l->backGround->id, 2);
    // With no background, setLevel assigns stage 1's background, because no player is loaded.
    l->backGround.reset();
    game->setLevel(l);
    ASSERT_TRUE(l->backGround) << "a black screen behind the board";
    EXPECT_EQ(l->backGround->id, 1) << "no player: the first stage's";
}

TEST_F(GameScreen, CrossFireListsTheClickedTileOnceAndStaysOnTheBoard) {
    const int r = game->level->rows / 2, c = game->level->cols / 2;
    // The list holds tiles on the two diagonals through the middle tile, the clicked tile once,
    // and every tile with a nonzero kind.
    const auto list = game->createTilesListForCrossFireX(r, c);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(std::count(list.begin(), list.end(), game->level->getTile(r, c)), 1);
    for (const auto& t : list) {
        EXPECT_EQ(std::abs(t->r - r), std::abs(t->c - c));
        EXPECT_NE(t->kind(), 0);
    }
}

TEST_F(GameScreen, TilePowerUpsRefusePuzzlePiecesAndKeepTheirCharge) {
    PTile t = firstChipTile();
    ASSERT_TRUE(t);
    PChipData piece;
    for (const auto& cd : game->m3Game.chipsList)
        if (cd && cd->puzzleChip) piece = cd;
    if (!piece) GTEST_SKIP() << "no puzzle piece in the tables";
    // The chip becomes the puzzle piece. Each handler below must then leave the mode, the charge,
    // the chip data and the chip's state as they were.
    t->chip->cd = piece;
    struct Case {
        int slot, mode;
        void (TMainGame::*use)(const PTile&);
    } cases[] = {{0, 1, &TMainGame::useHammerOnTile},
                 {1, 3, &TMainGame::useCrossFireOnTile},
                 {4, 4, &TMainGame::useZamienOnTile},
                 {5, 2, &TMainGame::useVanishOnTile}};
    for (const auto& k : cases) {
        // The slot is filled to its maximum and the matching mode is set, so the puzzle piece is
        // the only reason left to refuse.
        game->level->powerUp[k.slot] = powerUpMax[k.slot];
        game->tryb = k.mode;
        click();
        (game.get()->*k.use)(t);
        EXPECT_EQ(game->tryb, k.mode) << "slot " << k.slot;
        EXPECT_EQ(game->level->powerUp[k.slot], powerUpMax[k.slot]) << "slot " << k.slot;
        EXPECT_EQ(t->chip->cd, piece) << "slot " << k.slot;
        EXPECT_NE(t->chip->state, "DESTROY") << "slot " << k.slot;
    }
}

TEST_F(GameScreen, HammerSpendsItsSlotAndAFullSlotTogglesItsMode) {
    game->level->powerUp[0] = powerUpMax[0];
    // With a full slot, the first useBonus call turns mode 1 on and the second turns it off, while
    // the charge stays full.
    game->useBonus(0);
    EXPECT_EQ(game->tryb, 1);
    game->useBonus(0);
    EXPECT_EQ(game->tryb, 0);  // a second click switches it off unspent
    EXPECT_TRUE(game->slotFull(0));
    game->useBonus(0);
    PTile t = firstChipTile();
    ASSERT_TRUE(t);
    PChip hit = t->chip;
    click();
    // The hammer on an ordinary chip resets the mode to 0, empties the slot, counts one use and
    // sets the chip to DESTROY.
    game->useHammerOnTile(t);
    EXPECT_EQ(game->tryb, 0);
    EXPECT_EQ(game->level->powerUp[0], 0);
    EXPECT_EQ(game->bonusUse[0], 1);
    EXPECT_EQ(hit->state, "DESTROY");
}

TEST_F(GameScreen, ASwapHintPointsBothWaysNoMoveShowsNoArrowAndSpotsOutsideOneToSixAreNone) {
    game->showHint();
    // The swap hint shows two arrows, one for each tile of the move.
    ASSERT_EQ(game->arrows.size(), 2u);
    EXPECT_EQ(game->arrows[0]->n, 1);
    game->hideHint();
    EXPECT_FALSE(game->hintInfo);
    // Hiding the hint sets each arrow's dA to 0.
    for (const auto& a : game->arrows) EXPECT_EQ(a->dA, 0);
    // A board without a move shows no arrow.
    game->arrows.clear();
    // Emptying every tile leaves the board with no possible move.
    for (auto& row : game->level->tile)
        for (auto& t : row) t->chip.reset();
    game->showHint();
    EXPECT_TRUE(game->arrows.empty());
    EXPECT_FALSE(game->hintInfo);
    // Without a hero the boy's pictures and cursors are used.
    EXPECT_EQ(game->heroIndex(), 1);
    TDim d;
    // Spots 0 and 7 lie outside 1..6 and give false; spot 6 fills d, with x = 815.
    EXPECT_FALSE(game->getPowerUpDim(0, d));
    EXPECT_FALSE(game->getPowerUpDim(7, d));
    EXPECT_TRUE(game->getPowerUpDim(6, d));
    EXPECT_EQ(d.x, 815);
}

}  // namespace
