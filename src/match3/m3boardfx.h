#pragma once
#include <cstdint>
#include <memory>

#include "match3/m3types.h"

// The board controller's own short-lived effects: what a matched chip's
// ghost, a chip carried off by a suck or whirl, and a chip falling off the
// board do to the cells, and when. Their pictures belong to the effect lists
// (TM3Effects); the board keeps the timing, so a board plays the same with
// or without them, headless included.

// The picture an effect list shows for one of the board's effects. The
// board's effect waits for it to leave the screen, but never longer than
// kShowGraceMs past its own timing: a screen that stops advancing its
// effect lists does not hold the board for ever.
constexpr int64_t kShowGraceMs = 8000;
struct TShownBy {
    std::weak_ptr<TBoardEffect> picture;
    int64_t overdueSince = 0;
    // Whether the picture still holds the effect at `now`; the board's own
    // timing has run out.
    bool holds(int64_t now);
};

// A ghost of a matched chip flying to the chip that becomes a bonus. It
// arrives after 20 nominal frames; the first to arrive with a positive count
// gives the bonus.
class TM3Ghost : public TBoardEffect {
public:
    PChip target;
    int count = 0;  // the match size it carries
    float per = 0;
    TShownBy shown;
};
using PM3Ghost = std::shared_ptr<TM3Ghost>;

// A chip carried off by a suck or whirl effect. From its start time it
// gathers speed; once the speed passes 1 (about 11 frames) the chip leaves
// its cell, which breaks one layer, and it scores.
class TM3Flight : public TBoardEffect {
public:
    PChip chip;
    std::weak_ptr<TTile> tile;
    int64_t startTime = 0;
    float vr = 0;
    bool left = false;  // the chip has left its cell; the flight shows on
    TShownBy shown;
};
using PM3Flight = std::shared_ptr<TM3Flight>;

// A chip falling off the board. It holds its cell (nothing falls into it)
// until every discard has fallen; then the cells of the plain ones get new
// chips that drop in from above the board. A puzzle piece carried down is
// special: its cell is not held, nothing replaces it, and it is counted as
// collected when it has gone (its picture's flight to the counter ended).
class TM3Discard : public TBoardEffect {
public:
    PChip chip;
    std::weak_ptr<TTile> tile;
    int64_t time = 0;     // when it starts falling
    float y = 0, ay = 0;  // position and speed of the fall
    float endY = 800;     // below the screen
    float per = 0;        // a puzzle piece's glide after its short fall
    bool finish = false;
    bool special = false;
    bool doNotReplace = false;
    PChipData refill;     // the kind its cell gets (none: a random one)
    TShownBy shown;
};
using PM3Discard = std::shared_ptr<TM3Discard>;
