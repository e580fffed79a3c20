#pragma once
#include <memory>

#include "platform/graphics.h"

class TChip;
class TTutorialTip;

// A bobbing arrow that points at a spot or follows a chip: the swap hints
// of the game screen and the tutorial's pointers.
class TArrow {
public:
    float x = 0, y = 0;
    float p = 0, dP = 1;  // bobbing phase and its target
    float a = 0, dA = 1;  // opacity phase and its target
    float rot = 0;        // degrees; the arrow points along rot + 90
    int n = 0;            // picture: 0 "arrow.png", 1 "arrow2.png"
    std::weak_ptr<TChip> myObject;       // the chip it follows (tutorial)
    bool following = false;
    std::weak_ptr<TTutorialTip> myTip;   // the tip it belongs to (tutorial)

    TArrow() = default;
    TArrow(int kind, float px, float py, float rotation) : x(px), y(py), rot(rotation), n(kind) {}

    // Follows the chip from now on (none: stays where it is).
    void follow(const std::shared_ptr<TChip>& chip);
    // Where it points now: the followed chip's place, or its own.
    void target(float& tx, float& ty);
    void update();
    void draw();
};
using PArrow = std::shared_ptr<TArrow>;

// "gfx/gui/tutorial/arrow.png" and "arrow2.png", mid-handled (loaded with the tutorial).
extern plat::PImage arrowImages[2];
