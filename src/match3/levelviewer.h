#pragma once
#include <string>
#include <vector>

// --play-level FILE [--match-type swap|chain|group] [--no-effects]: a screen
// with only that level's board and the game's effects, played with the
// mouse, and a line of text with the score and the moves. A tool for level
// authors (R reloads the file, L strikes lightning, Escape ends);
// --no-effects shows the board alone.
int runPlayLevel(const std::vector<std::string>& args);
