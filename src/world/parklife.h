#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

// The park's life: animated figures that stand and play or walk looping
// routes, birds that cross the sky alone or in flocks, and clouds drifting
// behind the scenery. The park screen makes the figures on every visit and
// keeps the clouds for the whole run; the map borrows the birds.

// One animation: its frames in order (handles set on the pictures).
class TCharAnimData {
public:
    int id = 0;
    std::vector<plat::PImage> img;
    static std::shared_ptr<TCharAnimData> geTCharAnimDataById(int id);
};
using PCharAnimData = std::shared_ptr<TCharAnimData>;
extern std::vector<PCharAnimData> charAnims;

// An animated figure that stays in place.
class TChar {
public:
    PCharAnimData ad;
    float x = 0, y = 0;  // where the picture's handle lands
    int actFrame = 0;
    int frameTime = 0;  // ms per frame
    int64_t nextFrame = 0;
    float scale = 1;  // negative: mirrored

    virtual ~TChar() = default;
    virtual void draw();
    // Steps the frame when its time has come; 1 on the step that wraps to the first frame.
    int updateAnim();
    virtual void update() { updateAnim(); }
};
using PChar = std::shared_ptr<TChar>;

class TChildChar : public TChar {};

// One leg of a walk: a quadratic curve, the direction code the walker shows
// on it (0..3: front or back pictures, mirrored or not), its size at both
// ends and the progress per nominal frame.
class TRoutePart {
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    int side = 0;
    float scale1 = 1, scale2 = 1, speed = 0;
    static std::shared_ptr<TRoutePart> CreateRoutePart(int x1, int y1, int x2, int y2, int mx, int my, int side,
                                                       float scale1, float scale2, float speed);
};
using PRoutePart = std::shared_ptr<TRoutePart>;

// A walker looping its route for ever; the one with the dog barks now and then.
class TManChar : public TChar {
public:
    PCharAnimData ad1, ad2;
    int actMove = 0;
    float scaleMN = 1;
    PRoutePart actRoute;
    std::list<PRoutePart> route;  // a ring: the leg taken is put back at the end
    float per = 0;
    int dog = 0;
    int64_t dogTime = 0;
    std::function<void()> onBark;  // the bark's sound

    void update() override;
    void getNextActRoute();
};

// A bird flying across and round again; nothing shows before its start time.
class TBirdChar : public TChar {
public:
    float side = 1;  // -1 to the left, 1 to the right
    float baseScale = 1;
    float speed = 0;  // px per nominal frame
    int r = 0, g = 0, b = 0;
    int64_t startTime = 0;

    void draw() override;
    void update() override;
};

// A cloud of the park's sky.
class TParkCloud {
public:
    float speed = 0;
    float x = 0, y = 0;
    int n = 0;

    void draw();
    void update();
    static std::vector<plat::PImage> cloudImages;
    static std::vector<std::shared_ptr<TParkCloud>> parkClouds;
    static void Setup();
    static void drawAll();
};

// Drops the figures' frames made at their drawn sizes (the pictures were loaded again).
void forgetSizedFrames();

// The routes of the five walkers (A to E), leg by leg.
std::vector<PRoutePart> parkRoute(char name);
