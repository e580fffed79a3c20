#pragma once
#include <string>

// Developer tool modes of the game executable (options such as a board
// renderer or a screen preview). Each subsystem adds its own in toolmodes.cpp.
bool isToolModeOption(const std::string& option);
void printToolModeHelp();
// Runs the tool mode named on the command line; -1 when there is none.
int runToolMode();
