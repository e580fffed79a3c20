#pragma once
#include <string>

#include "datafiles/rcmfile.h"
#include "match3/m3types.h"
#include "platform/graphics.h"

// One kind of border piece: an edge, an outer or inner corner, or a
// decoration, drawn in a border cell around the board.
class TM3FrameData {
public:
    int id = 0;
    int frames = 0;
    int frameW = 0;
    int frameH = 0;
    std::string url;
    plat::PImage gfx;
    std::string typ;  // "" edges and outer corners, "IN" inner corners
    int dx = 0;       // direction from the border cell to the tile it borders
    int dy = 0;
    int adx = 0;      // handle offsets
    int ady = 0;
    int orn = 0;      // non-zero: handle from the picture's centre, else from (24, 24)
    TM3Board* m3Game = nullptr;
};

// Group "frames::frame" + n of "data/frames.dat".
PM3FrameData readFrameData(TRCMFile& file, int n, bool withImage = true);
