#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match3/m3bot.h"
#include "match3/m3game.h"
#include "match3/m3screen.h"

// The game screen's part in a headless run: always in play, it keeps the
// score, counts coins and puzzle pieces, and keeps the level clock.
class TRunScreen : public TM3Screen {
public:
    int score = 0;
    int coins = 0;
    int puzzlesCollected = 0;
    int heroId = 0;
    int64_t levelMs = 0;
    void addScore(float, float, int s) override { score += s; }
    void useCoin(TTile& t) override;
    void puzzlePickedUp() override { ++puzzlesCollected; }
    int hero() const override { return heroId; }
    int levelTime() const override { return static_cast<int>(levelMs / 1000); }
};

// Starts a level on the board as the game screen does: placed, its border
// shown, the coin timer and the flashes set.
void startLevel(TM3Game& game, const PLevel& level);

struct TRunLimits {
    bool timed = true;        // the level's time limit ends the game
    int maxMoves = 600;       // a game that runs longer is lost
    double maxSeconds = 3600;  // of level time, relaxed mode included
};

struct TRunResult {
    bool won = false;
    int moves = 0;
    double seconds = 0;
    int score = 0;
    int refreshes = 0;
    // How a lost game ended: "time", "moves", "stuck" (the board never rests,
    // or rests without a move that no refill can give), "no-move" (the bot found none).
    std::string end;
};

// One level played by the bot on the real board controller, headless, on
// virtual time, as fast as the CPU allows: the level checker, the engine
// benchmark and the tests drive games through it.
class TLevelRun {
public:
    TM3Game game;
    TRunScreen screen;
    TM3Bot bot;
    int64_t frames = 0;

    // Reads the board tables from the game folder (no pictures) and turns
    // virtual time on.
    TLevelRun();
    // What the loader found wrong in the level last loaded (a refused level's last line says why).
    std::vector<std::string> loadProblems;

    // A fresh game of the level file in a match type; false when the level has no cells.
    bool load(const std::string& path, int matchType);
    // The same for a level already read (tests build theirs from pictures).
    void start(const PLevel& level);
    // One frame of 1/60 s: the board's update and the game screen's rest check.
    TM3Game::TRest frame();
    // Frames until the board is at rest; false after `maxFrames`.
    bool settle(int maxFrames = 60 * 60);
    TRunResult play(const TRunLimits& limits);
};
