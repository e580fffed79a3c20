#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The play fuzzer's case: bytes make a random level (size, holes, layers,
// chains, chests, creators, puzzle pieces, coins, bonus chips, the kinds
// that may appear, power-up charges), the real loader reads it, and the bot
// plays it in each match type for a few moves on virtual time, with bonus
// chips fired, the game screen's power-ups used on the board, coins taken,
// the match type switched and the level saved and read back mid-game.
//
// The oracle: the board comes to rest within a bounded number of frames at
// the start and after every move, and the board's own rules hold on every
// frame (no chip on two cells or on a hole, a chip's cell is the cell that
// holds it, layers, chains and chests only ever go down, counters never
// negative). The sanitizers watch the rest.

struct TPlayStats {
    long cases = 0;
    long refused = 0;  // levels the loader refused (nothing could ever match)
    long games = 0;
    long moves = 0;    // bot moves, bonus chips fired and power-ups used
    long frames = 0;
    long refreshes = 0;
    long stuck = 0;    // rests without a move that no refill can give
    long wins = 0;
};

// Reads the shipped board tables from `contentDir` (the folder holding
// "data/") once; every case after shares them.
void playSetup(const std::string& contentDir);

// Plays one case; the empty string when it went well, else what went wrong.
std::string playCase(const uint8_t* data, size_t size, TPlayStats* stats = nullptr);

// The level file text the case's bytes make (for replaying a finding by hand).
std::string playCaseLevel(const uint8_t* data, size_t size);
