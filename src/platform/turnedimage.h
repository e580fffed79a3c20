#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics.h"

namespace plat {

// A picture shown turned by an angle that moves slowly and steadily (the
// map's big clouds). Turning a large picture on the software renderer costs
// milliseconds a frame; here it is turned once per step of `step` degrees,
// and the picture of the step the angle moves to next is worked out a few
// rows a frame ahead, so no frame pays for a whole turn.
class TTurnedImage {
public:
    explicit TTurnedImage(float step = 0.2f) : step(step) {}
    // Draws `img` (frame 0) turned clockwise by `degrees` about its middle,
    // the middle at (x, y), with the current alpha and blend.
    void draw(const PImage& img, float x, float y, float degrees);
    // Turns the picture now (while a screen loads), so its first frame need not.
    void prepare(const PImage& img, float degrees);
    // Turns made in one go, because the angle jumped (tests and benchmarks).
    int wholeTurns() const { return whole; }

private:
    struct TTurn {
        int step = 0;
        int w = 0, h = 0;
        int rowsDone = 0;
        std::vector<uint32_t> px;  // ARGB, plain colours
    };
    bool turnTo(const PImage& img, float degrees);  // false: no pixels to turn
    void begin(TTurn& t, int s) const;
    void work(TTurn& t, int rows) const;
    void show(const TTurn& t);

    float step;
    PImage source;  // the picture turned (kept, so its pixels stay its own)
    std::vector<uint32_t> src;  // the picture's ARGB pixels
    int sw = 0, sh = 0;
    PImage shown;               // a texture big enough for every angle
    int shownStep = 0, shownW = 0, shownH = 0;
    bool haveShown = false;
    TTurn next;
    int direction = 1;
    int whole = 0;
};

// ARGB pixels of an image's first frame (loaded from its file or kept from
// its making); empty when there are none.
std::vector<uint32_t> imagePixels(const PImage& img);

}  // namespace plat
