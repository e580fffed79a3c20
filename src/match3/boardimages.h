#pragma once
#include <string>
#include <vector>

#include "platform/graphics.h"

// The pictures the board draws beside its data tables: chain and chest
// overlays, the layer overlays, the coin spin, the puzzle shine and the
// chain-mode line. The game screen loads them when it is set up; tools that
// draw a board load them the same way.
struct TM3Images {
    plat::PImage linia;           // chain-mode line segment, points up
    plat::PImage chestImg[2];     // chest with one hit left, intact chest
    plat::PImage chainImages[3];  // [1] one chain layer, [2] two
    plat::PImage last2, last3;    // layer overlays of kinds 2 and 3
    std::vector<plat::PImage> coinFrames = std::vector<plat::PImage>(22);  // [1..21]
    plat::PImage glowImages[3];   // [1], [2] the puzzle piece's shine
};

// Every picture of TM3Images, as the game names them.
const std::vector<std::string>& boardImageFiles();
// Loads them all mid-handled; a missing one shows the usual message and stays empty.
void loadBoardImages(TM3Images& img);
