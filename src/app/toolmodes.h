#pragma once
#include <string>

// Developer tool modes of the game executable (options such as a board
// renderer or a screen preview). Each subsystem adds its own in toolmodes.cpp,
// with the options the mode takes; the game's own options may stand anywhere
// around them.
bool isToolModeOption(const std::string& option);
// How many values a tool mode's own option takes (--shot 1, --pointer 2); -1
// when no mode has such an option.
int toolOptionValues(const std::string& option);
void printToolModeHelp();
// Runs the tool mode named on the command line; -1 when there is none.
int runToolMode();
