#pragma once
#include <string>
#include <vector>

// --play-level FILE [--match-type swap|chain|group]: a screen with only that
// level's board, played with the mouse, and a line of text with the score
// and the moves. A tool for level authors (R reloads the file, Escape ends).
int runPlayLevel(const std::vector<std::string>& args);
