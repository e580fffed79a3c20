#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "match3/m3types.h"
#include "platform/graphics.h"

// Lightning drawn from short textured segments. A bolt is a jagged line
// between two points, rebuilt with new random offsets every 40 ms so that it
// flickers; it grows from its start 10 segments a frame, lives a set time,
// then disappears from its start onward. A strike (TLightning) hops from a
// point to one chip after another every 50 ms, joining them with pairs of
// coloured bolts, and destroys each chip when its bolts have gone. The win
// screen frames its panel with bolts of its own.

class TLGVector {
public:
    float x = 0, y = 0;
    // Moves `distance` in the direction `angle` (degrees).
    void Move(float angle, float distance);
};
TLGVector createLGVector(int x, int y);

// One drawn segment.
class TLGLine {
public:
    TLGVector p1, p2;
    float thick = 1;
    float odx = 0, ody = 0;
    float rot = 0;  // degrees
    float odl = 0;  // length
    float a = 0, da = 0;
    int r = 255, g = 255, b = 255;

    // The start cap and the stretched body, at `a` times the current alpha.
    void draw() const;
};
TLGLine createLGLine(const TLGVector& p1, const TLGVector& p2, float thick, int r, int g, int b);

// "gfx/gui/mainGame/line0.png" (start cap), "line1.png" (body), "line2.png" (not drawn).
extern std::vector<plat::PImage> lineImages;
void loadLightningImages();

class TLightningBolt {
public:
    std::vector<TLGLine> lines;  // start to end
    PChip chip;                  // the chip it strikes, or none
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the owner may move them between rebuilds
    float odx = 0, ody = 0;
    float _thick = 0;
    float rot = 0, sideRot = 0;
    int64_t stepTime = 0;  // next rebuild
    float n = 0;           // head: segments up to n are shown
    float e = 0;           // tail: segments up to e are hidden
    int _r = 0, _g = 0, _b = 0;
    int red = 0, green = 0, blue = 0;
    float length = 0;
    TLGVector firstPoint;
    int64_t lifeTime = 0;  // when it starts to disappear

    // 1 for a shown segment, 0 for a hidden one (segment 0 is never shown).
    float CountAlpha(int index) const;
    // Rebuilds when due, grows or shrinks, and draws with light blending.
    void draw();
    void CreateBasicInfo(float x1, float y1, float x2, float y2, int r, int g, int b);
    void RandomizeMe();
    void CreateInitialization(float thick, int r, int g, int b);
    void CreateBasicLine(float thick, int r, int g, int b);
    // Every segment hidden: the bolt has gone.
    bool ended() const { return e >= static_cast<float>(lines.size()); }
};
using PLightningBolt = std::shared_ptr<TLightningBolt>;

PLightningBolt createLightningBolt(int x1, int y1, int x2, int y2, float thick, int r, int g, int b, int life,
                                   const PChip& chip);

class TLightning {
public:
    std::list<PChip> chips;  // still to strike, in order
    std::list<PLightningBolt> lightnings;
    int startX = 0, startY = 0;  // where the next hop starts
    int64_t timeToNext = 0;
    PChip actChip;
    int life = 0;  // ms each bolt lives before it starts to disappear

    // Advances and draws the strike; 1 once no bolt is left.
    int draw();
    void update();
};
using PLightning = std::shared_ptr<TLightning>;

// A strike from (x, y) over the chips, in order (the game screen's
// FireLightning gives it the board's random chips). The first hop comes at
// its first draw.
PLightning createLightning(int x, int y, const std::vector<PChip>& chips);
