#pragma once
#include <string>

#include "datafiles/rcmfile.h"
#include "match3/m3types.h"
#include "platform/graphics.h"

// One kind of cell: 0 a hole, 1 plain, 2 and 3 with one and two layers still
// to break; other ids are plain cells with other art.
class TTileData {
public:
    int id = 0;
    int frames = 0;
    int frameW = 0;
    int frameH = 0;
    std::string url;
    plat::PImage gfx;
    int match = 0;  // matches the cell takes to clear (play log)
    TM3Board* m3Game = nullptr;

    // Draws a frame of the picture; a hole draws nothing unless forced.
    void draw(float x, float y, int frame, int force) const;
    // The same over its black shadow at (x + dx, y + dy), `shadowAlpha` times
    // the current alpha.
    void drawShadowed(float x, float y, int frame, int force, float dx, float dy, float shadowAlpha) const;
    // Art variant: 1 reloads the picture, 2 to 5 the file with "_" .. "____"
    // in front of its name in the same folder. A failed load changes nothing.
    void loadGFx(int variant);
};

// Group "tiles::tile" + n of "data/tiles.dat".
PTileData readTileData(TRCMFile& file, int n, bool withImage = true);
