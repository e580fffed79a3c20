#pragma once
#include <string>
#include <vector>

#include "match3/m3types.h"

// One cell of the border grid around a level (one cell larger than the level
// on every side): the pieces drawn there, in order.
class TM3Frame {
public:
    TLevel* lvl = nullptr;
    std::vector<PM3FrameData> lista;
    float x = 0, y = 0;  // cell centre on the screen
    float a = 0;
    float s = 1.0f;
    PTileData td;        // kind of the tile under this cell; none on the outer ring

    void draw() const;
    // The piece ids in quotes, as a saved level lists them.
    std::string getString() const;
};
