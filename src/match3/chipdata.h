#pragma once
#include <string>

#include "datafiles/rcmfile.h"
#include "match3/m3types.h"
#include "platform/graphics.h"

// One kind of chip: a colour piece, a puzzle piece, the coin or a bonus chip.
// Levels, chips and tiles point at these records; only the board owns them.
class TChipData {
public:
    int id = 0;          // below 100 regular, above 100 bonus, 56 the coin
    int frames = 0;
    int frameW = 0;
    int frameH = 0;
    std::string url;
    plat::PImage gfx;
    int puzzleChip = 0;  // never matches; collected at the bottom
    int isCoin = 0;
    int ilosc = 0;       // play log only
    TRGB rgb;        // particle tint
    int bonusId = 0;     // play log only
    int moc = 0;         // reach of a bonus effect
    std::string typ;     // effect of a bonus chip; empty for plain chips
    int res = -1;
    int score = 50;
    int ileRazy = 0;     // times a bonus of this kind fired in the level
    TM3Board* m3Game = nullptr;

    // An ordinary colour chip: may be picked at random and struck by lightning.
    int proper() const { return id < 100 && puzzleChip == 0 ? 1 : 0; }
    int isBonus() const { return id > 100 ? 1 : 0; }
    // The colour with a little random jitter per component, kept in 0..255.
    TRGB getRGB() const;
};

// Group "chips::chip" + n of a chip file; `withImage` 0 reads the keys only
// (data checks and tests without a display).
PChipData readChipData(TRCMFile& file, int n, int withBonusKeys, bool withImage = true);
