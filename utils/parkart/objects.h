// The drawing functions of the park objects, each in screen coordinates.
#pragma once

#include <algorithm>
#include <tuple>
#include <utility>

#include "parkart.h"

namespace parkart {

// Size of things standing at height y of the park (nearer is bigger).
double depthScale(double y);

// The run-down park and its rubbish.
void mudAndWeeds(TSvg& s);
void brokenBenches(TSvg& s, double x, double y);
void deadLamp(TSvg& s, double x, double y);
void kiosk(TSvg& s, int kind);  // 0 ruined, 1 ice cream, 2 the café
void fountainPiece(TSvg& s, bool working);
void flowerBed(TSvg& s, double cx, double cy, double rx, bool dry, uint32_t seed);
void gazebo(TSvg& s, bool fresh);
void rubbishHeap(TSvg& s);
void fallenBranch(TSvg& s);
void oldTyres(TSvg& s);
void brokenCart(TSvg& s);
void weeds(TSvg& s);
void crates(TSvg& s);
void rubble(TSvg& s);
void brokenFence(TSvg& s);
void wreckedCar(TSvg& s);
void thicket(TSvg& s);

// The builds.
void gravelPaths(TSvg& s);
void newBench(TSvg& s, double x, double y);
void newLamp(TSvg& s, double x, double y);
void oldOak(TSvg& s);
void gateAndFence(TSvg& s);
void sandbox(TSvg& s);
void cabin(TSvg& s, bool improved);
void pond(TSvg& s);
void magicTree(TSvg& s);
void swings(TSvg& s);
void carousel(TSvg& s);
void slide(TSvg& s);
void statue(TSvg& s);
void bandstand(TSvg& s);
void birdhouses(TSvg& s);
void pergola(TSvg& s);
void lanterns(TSvg& s);
void bridge(TSvg& s);
void topiary(TSvg& s);
void bunting(TSvg& s);
void portal(TSvg& s);

}  // namespace parkart
