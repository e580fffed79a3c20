#pragma once
#include <string>

// The game screen, the win screen and the lose screen: made at start-up
// (with the controller's "MAIN-GAME" runner and the quest's and profiles'
// hooks into the game screen) and set up by the loading table.
void createGameScreens();
void setupGameScreens();

// The author entry: catalogue level `n` (counted over the stages in order,
// from 1) played in the game screen for the current profile, or a throw-away
// "Tester" profile when there is none. `matchType`, `mode` and `hero` are
// the command line's words ("" keeps the profile's). Then the game runs on
// from the screen's answer. Returns false (with a message on stderr) when
// there is no such level.
bool runStartLevel(int n, const std::string& matchType, const std::string& mode, const std::string& hero);
