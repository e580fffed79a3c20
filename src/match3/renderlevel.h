#pragma once
#include <string>
#include <vector>

// --render-level FILE OUT.png [--match-type swap|chain|group]: draws one
// level's board (background, border, tiles, chips, chains, chests) as the
// 1024 x 768 logical area into a PNG, headless. 0 when written, 1 when the
// level cannot be read or the picture not written, 2 for a wrong command line.
int runRenderLevel(const std::vector<std::string>& args);

// The board tables every level needs ("data/settings.dat" and the others),
// in the game folder. False, with the missing files named on stderr for
// `tool`, when any is missing: a board without them would show nothing.
bool boardDataPresent(const char* tool);
