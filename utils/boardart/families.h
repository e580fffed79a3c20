// The art families the board generator writes.
#pragma once

#include <vector>

#include "svg.h"

namespace boardart {

std::vector<TArtFile> chipArt();        // regular chips, puzzle pieces, coin and its spin
std::vector<TArtFile> bonusArt();       // bonus chips
std::vector<TArtFile> tileArt();        // cells, layers, chains, chests
std::vector<TArtFile> effectArt();      // glows, chain line, pointer-over ring
std::vector<TArtFile> backgroundArt();  // stage backgrounds

}  // namespace boardart
