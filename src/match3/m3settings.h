#pragma once
#include <memory>
#include <string>

// Board geometry, move speeds and the match sizes that make bonus chips.
class TM3Settings {
public:
    float sizeX = 0;  // cell width; also one horizontal step of a chip
    float sizeY = 0;  // cell height; one vertical step
    float xSpeed = 0;
    float ySpeed = 0;
    // Defaults only for a record made without the file: the reader sets every
    // field, so a key missing from the file gives 0.
    int swap_bonusMatch = 3;
    int chain_bonusMatch = 6;
    int group_bonusMatch = 4;
};
using PM3Settings = std::shared_ptr<TM3Settings>;

// "data/settings.dat".
PM3Settings readM3Settings(const std::string& path);
