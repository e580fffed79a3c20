/*
 * Plays a level headless on virtual time. The constructor turns virtual time on and loads the
 * board tables without pictures. load reads the level file, and start resets the screen counters
 * and leftover effects before placing the level through startLevel. frame advances one 1/60 s
 * tick. play calls frame in a loop and asks the bot for a move only when the board rests idle or
 * checked. It stops on a win, a time or move limit, a stuck board, or when no move is found.
 */
#include "match3/levelrun.h"

#include "app/globals.h"
#include "game/gameeffects.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/tile.h"
#include "platform/clock.h"

void TRunScreen::useCoin(TTile& t) {
    if (!t.chip || !t.chip->isCoin()) return;
    ++coins;
    t.chip->DeleteMe();
}

TLevelRun::TLevelRun() {
    plat::setVirtualTime(true);
    game.loadImages = false;
    game.screen = &screen;
    game.loadBoardData();
}

bool TLevelRun::load(const std::string& path, int matchType) {
    static const char* const kTypes[] = {"SWAP", "CHAIN", "GROUP"};
    // A match type outside 0..2 falls back to "SWAP".
    PLevel level = loadLevel(path, &game, kTypes[matchType >= 0 && matchType <= 2 ? matchType : 0]);
    // The problems are copied before the size check, so a level with no cells still reports why it
    // was refused.
    loadProblems = level ? level->loadProblems : std::vector<std::string>{};
    if (!level || level->rows <= 0 || level->cols <= 0) return false;
    start(level);
    return true;
}

void TLevelRun::start(const PLevel& level) {
    screen.score = 0;
    screen.coins = 0;
    screen.puzzlesCollected = 0;
    screen.levelMs = 0;
    frames = 0;
    // Effects left by the last game (sparks, flying chips) must not steer this one.
    clearAllEffects();
    // The virtual clock is aligned before startLevel reads millisecs for the two flash times.
    if (plat::virtualTime()) plat::alignVirtualClock();
    startLevel(game, level);
}

void startLevel(TM3Game& game, const PLevel& level) {
    game.setLevel(level);
    game.setLevelPosition(512, 386);
    game.rAlpha = game.dRAlpha = 1;
    game.ResetCoin();
    game.blyskTime = plat::millisecs() + 5000;
    game.poblyskTime = plat::millisecs() + 7000;
}

TM3Game::TRest TLevelRun::frame() {
    frameDelta = 1;
    plat::advanceVirtualFrame();
    ++frames;
    // The level clock comes from the frame count, not from the clock. Example: 90 frames give 1500
    // ms, so levelTime reads 1.
    screen.levelMs = frames * 1000 / 60;
    game.update();
    return game.checkRest();
}

bool TLevelRun::settle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        TM3Game::TRest r = frame();
        // Only REST_BUSY and REST_NO_MOVE count as not yet at rest; every other state, a win
        // included, ends the wait.
        if (r != TM3Game::REST_BUSY && r != TM3Game::REST_NO_MOVE) return true;
    }
    return false;
}

TRunResult TLevelRun::play(const TRunLimits& limits) {
    TRunResult res;
    const int timeLimit = game.level ? game.level->czas : 0;
    for (;;) {
        const TM3Game::TRest rest = frame();
        res.seconds = static_cast<double>(frames) / 60.0;
        if (rest == TM3Game::REST_WON) {
            res.won = true;
            break;
        }
        // The level's own limit applies only in timed runs and only when czas is positive.
        // maxSeconds ends any run either way.
        if (limits.timed && timeLimit > 0 && res.seconds >= timeLimit) {
            res.end = "time";
            break;
        }
        if (res.seconds >= limits.maxSeconds) {
            res.end = "time";
            break;
        }
        // A board that never rests, or rests without a move no refill can give.
        if (game.watchdogTripped || rest == TM3Game::REST_STUCK) {
            res.end = "stuck";
            break;
        }
        // On every other rest state the loop just runs the next frame without choosing a move.
        if (rest != TM3Game::REST_IDLE && rest != TM3Game::REST_CHECKED) continue;
        if (res.moves >= limits.maxMoves) {
            res.end = "moves";
            break;
        }
        TBotMove m = bot.choose(game);
        // If the board refuses the chosen move, the game also ends as "no-move", and that move is
        // not counted.
        if (m.kind == TBotMove::NONE || !TM3Bot::play(game, m)) {
            res.end = "no-move";
            break;
        }
        ++res.moves;
    }
    res.score = screen.score;
    res.refreshes = game.refreshes;
    return res;
}
