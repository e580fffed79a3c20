#pragma once
#include <string>
#include <vector>

#include "match3/chip.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/tile.h"

// A board with the shipped kinds' ids and no pictures: tiles 0-3 (and an art
// variant 7), colour chips 1-8, puzzle pieces 50 and 51, the coin 56, bonus
// kinds 101-115, and the 26 border pieces with their directions.
// Fills a board's tables with those kinds (TTestBoard and the game tests' boards).
void setupTestTables(TM3Board& board);

class TTestBoard : public TM3Board {
public:
    TTestBoard();
    int matches = 0;  // _isMatch calls
    int fired = 0;    // bonus chips fired
    int _isMatch(TTile&) override {
        ++matches;
        return 0;
    }
    void firePowerUp(TChip&) override { ++fired; }
};

// A game screen that records what the board tells it.
class TRecScreen : public TM3Screen {
public:
    std::string st = "NORMAL";
    int score = 0, coins = 0, chains = 0, puzzles = 0;
    std::string state() const override { return st; }
    void addScore(float, float, int s) override { score += s; }
    void useCoin(TTile& t) override {
        ++coins;
        t.chip.reset();
    }
    void chainBroken() override { ++chains; }
    void puzzlePickedUp() override { ++puzzles; }
};

// Runs the tile's chip frame by frame on virtual time until the chip reports
// `event`; a destroyed chip leaves the tile. With an empty event: until the
// tile has no chip. False after `maxFrames`.
bool runUntil(TTile& t, const std::string& event, int maxFrames = 600);

// Builds a level from an ASCII picture, one character per cell:
//   '#' hole   '.' plain empty cell   'A'..'H' colour chips 1-8
//   'P' puzzle piece 50   '$' coin 56   '*' bomb bonus 104
//   '2' / '3' a cell with one / two layers and no chip
PLevel asciiLevel(TM3Board& board, const std::vector<std::string>& rows);
// The cells of chips as "r,c" texts, in the list's order.
std::vector<std::string> cells(const TChipList& chips);
std::vector<std::string> cells(const TChipResult& chips);
// The same sorted, for finders whose order does not matter.
std::vector<std::string> sortedCells(const TChipResult& chips);
// A level file's text from rows of "kind:chip" cells and optional extra data lines.
std::string levelText(int rows, int cols, const std::vector<std::string>& tiles, const std::vector<std::string>& chips,
                      const std::string& extraData = "", const std::string& extraGroups = "");
