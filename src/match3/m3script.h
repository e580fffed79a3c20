#pragma once
#include <functional>
#include <memory>

#include "app/script.h"

class TM3Game;

// Script steps for the board, driven through the mouse as a player would:
//   swap R1 C1 R2 C2       press on the first cell, drag to the second, release
//   chain R1 C1 R2 C2 ...  press on the first cell, move through the others, release
//   click-tile R C         one click on the cell
//   autoplay N             the bot makes up to N moves, each when the board is at
//                          rest, and stops early once the level's goals are met
//   expect-idle            fail unless the board is at rest
// The screen that shows a board names it here (none: the steps fail).
void setScriptBoard(TM3Game* game, std::function<bool()> goalsMet);
void registerBoardScriptSteps();

// The board bot as the "autoplay" step runs it, one frame at a time, on the
// board the screen named: a move only on a board at rest, its pointer steps
// one a frame. Other steps (the quest bot) play levels with it.
class TBoardAutoplay {
public:
    TBoardAutoplay();
    ~TBoardAutoplay();
    void start(int wantMoves);
    // Again while playing; Next once the goals are met or the moves made; Fail
    // when the board stays busy or the bot finds no move.
    TStepResult frame();
    bool goalsMet() const;
    // A move the board did not take fails the run (off: it counts and play goes on).
    bool mustTake = true;
    // The bot plays as a modest player (TM3Bot::modest) from the next start on.
    bool modest = false;
    int made = 0;

private:
    struct TRun;
    std::unique_ptr<TRun> r;
    int want = 0, waited = 0, stepCall = 0;
    bool moving = false;
};
