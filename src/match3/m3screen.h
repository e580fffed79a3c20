#pragma once
#include <string>

#include "match3/m3types.h"

// What the board's pieces ask of the game screen: its state, score and coin
// callbacks, the puzzle pick-up times and its developer drawing switches.
// The game screen implements it; until it exists (and in tools and tests)
// this base is the stand-in: a screen in its "NORMAL" state that keeps no
// score and ignores every callback but the board's own part of taking a
// coin (the coin leaves its cell).
class TM3Screen {
public:
    virtual ~TM3Screen() = default;
    virtual std::string state() const { return "NORMAL"; }
    // Points for a destroyed chip, shown at (x, y).
    virtual void addScore(float /*x*/, float /*y*/, int /*score*/) {}
    // A coin chip taken from the board (clicked or caught by an effect); the
    // screen counts it and the chip leaves its cell.
    virtual void useCoin(TTile& tile);
    // A chip broke a chain layer (the tutorial asks).
    virtual void chainBroken() {}
    // A puzzle piece left the board at the bottom: the level time is noted.
    virtual void puzzlePickedUp() {}
    // Match type being switched to (1 swap, 2 chain, 3 group), 0 none.
    virtual int changingMatchType() const { return 0; }
    // Every chip falling off the board has gone and the cells have their new
    // chips. A pending match type is already the board's: the screen clears
    // its changingMatchType and announces the type.
    virtual void refillDone() {}
    // The profile's hero: 0 the girl, 1 the boy (a profile without one plays as the boy).
    virtual int hero() const { return 0; }
    // Seconds played in this level, and the level's number (for the log).
    virtual int levelTime() const { return 0; }
    virtual int levelNumber() const { return 0; }
    // The player made a move ("swap r,c r,c", "chain r,c ...", "click r,c",
    // "fire r,c"); tools trace it.
    virtual void movePlayed(const std::string& /*what*/) {}
    // Developer drawing switches, on by default, and the marked-tile pulse.
    virtual bool showTiles() const { return true; }
    virtual bool showTileAfterFlash() const { return true; }
    virtual float oznP() const { return 0; }
};
