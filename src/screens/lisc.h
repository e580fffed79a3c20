#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics.h"

// A feather drifting down over the main menu's park: it falls at a slant,
// spins, fades in, and fades out at half the speed it came in. The pictures
// and the list of live feathers belong to the class.
class TLisc {
public:
    float x = 0, y = 0;
    float ax = 0, ay = 0;  // speed per nominal frame
    float rS = 0;          // spin in degrees per nominal frame
    float r = 0;
    int n = 0;             // picture 0-6
    float a = 0;
    float as = 0;          // opacity change per nominal frame
    bool gone = false;

    static std::vector<plat::PImage> pictures;
    static std::vector<std::shared_ptr<TLisc>> feathers;
    static int64_t nextFeather;  // clock time of the next new feather

    static void setup();
    static std::shared_ptr<TLisc> createNew();
    static void updateAll();
    static void drawAll();

    void update();
    void draw() const;
    void destroy();
};
