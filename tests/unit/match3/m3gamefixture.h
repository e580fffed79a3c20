#pragma once
#include <string>
#include <vector>

#include "m3fixture.h"
#include "match3/m3game.h"

// A board controller with the test tables, the shipped bonus sizes (swap 4,
// chain 6, group 4), a recording screen and virtual time.
class TTestGame : public TM3Game {
public:
    TRecScreen rec;
    TTestGame();
    // Plays an ASCII level (see asciiLevel) in a match type.
    PLevel play(const std::vector<std::string>& rows, int type = MATCH_SWAP);
    TTile& at(int r, int c) const { return *level->getTile(r, c); }
    PTile tile(int r, int c) const { return level->getTile(r, c); }
    // One frame of 1/60 s.
    void frame();
    void frames(int n);
    // Frames until the board is at rest and every chip still; false after
    // `maxFrames` or when the watchdog trips.
    bool toRest(int maxFrames = 60 * 60);
    // The chips as ASCII again ('#' hole, '.' empty, 'A'.. colour, 'P' puzzle,
    // '$' coin, '*' any bonus).
    std::vector<std::string> picture() const;
    int chipCount() const;
};
