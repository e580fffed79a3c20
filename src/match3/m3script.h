#pragma once
#include <functional>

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
