#pragma once
#include <string>
#include <vector>

#include "match3/m3types.h"

// A level background: its id in the level files and its picture's path. The
// picture is loaded by the level that uses it.
class TBackGround {
public:
    int id = 0;
    std::string url;
};

extern std::vector<PBackGround> backGroundList;
// Reads "data/backgrounds.dat" into backGroundList (once, while loading).
void loadBackGroundList();
// First background with that id, or none.
PBackGround getBackGround(int id);
