#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/effectlist.h"
#include "gui/guiobject.h"  // TRGB, TDim
#include "match3/m3types.h"
#include "platform/font.h"
#include "platform/graphics.h"

// The game screen's flying objects, each kind in its own global list: tiles
// flying in at a level's start and out at its end, chips falling off the
// board, ghosts of matched chips, resources flying to the power-up slots,
// cash and coins flying to the top bar, chips carried off by whirl and spin
// effects. A creation function appends to the list; the screen runs each
// list's update-all and draw-all once a frame; a finished object leaves its
// list by itself.
//
// Paths are quadratic curves B(t) = (1 - t)^2 P1 + 2t(1 - t) M + t^2 P2;
// "progress" rises per nominal frame (times frameDelta) and stops at 1, and
// "eased" means the curve is taken at sin(90 deg x progress). Times are
// values of the millisecond clock.
//
// Where the board keeps the timing of what an effect does to the cells (a
// discard's hold on its cell, a carried chip leaving it, a ghost's bonus),
// the object here is the picture of it: the board holds the object returned
// by TM3Effects weakly and counts the effect as under way while it lives, so
// the board is never at rest while its effects are still on screen.

// ---- tiles flying in and out -----------------------------------------------------------------

class TFlyingTile : public TEffect {
public:
    std::weak_ptr<TTile> tile;
    int drawWhenBeforeTime = 0;  // draw the tile unmoved until startTime
    int64_t startTime = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    float x = 0, y = 0;
    float per = 0;
    float rot = 0;      // starting rotation, 0..360
    float reverse = 0;  // 0 flying in, 1 flying out
    float speed = 0.01f;
    int rotate = 1;

    // Routes; each starts the progress again. The tile's position is its cell centre.
    // From the cell moved by (dx, dy), over the middle of the way.
    void setFlyInSimple(float dx, float dy);
    // From (x, y), over the middle of the way.
    void setFlyInSimple1(float x, float y);
    // From (x, y), over (x, the cell's y).
    void setFlyInSimple2(float x, float y);
    // From (x, y) over (the cell's x, y), fading in.
    void setFlyingIn(float x, float y);
    // From the cell to (x, y) over (x, the cell's y), fading out.
    void setFlyingOut(float x, float y);
    void countPosition();
    void endFly();
    void update();
    void draw();
    void dropped() override;
};
using PFlyingTile = std::shared_ptr<TFlyingTile>;

// A flying tile for the tile (which the board then does not draw) with a
// random starting rotation; choose its route and speed after.
PFlyingTile createFlyingTile(const PTile& tile);

// ---- chips falling off the board -------------------------------------------------------------

// A chip falling off the board: plain ones drop with a little sideways
// drift; a puzzle piece carried down (specChip) drops below the board and
// then tours the screen to the puzzle counter of the top bar; a replacement
// (chipData set) glides a new kind onto its chip.
class TOdpad : public TEffect {
public:
    int finish = 0;
    PChip chip;
    PChipData chipData;  // a replacement's new kind
    std::weak_ptr<TTile> tile;
    float x = 0, y = 0, ax = 0, ay = 0;
    float speedUp = 1;  // gravity per frame
    int64_t time = 0;   // when it starts
    int specChip = 0;   // a puzzle piece on its way to the counter
    float per = 0;
    int faza = 0;       // a puzzle piece's leg of the tour, 0..6
    int drawTilesShadow = 1;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    int64_t partTime = 0;
    float speed = 1;
    float scale = 1;    // a puzzle piece swells on its tour and shrinks into the counter
    float alpha = 1;
    std::weak_ptr<TBoardEffect> hold;  // the board's hold on the cell while it is drawn bare

    void update();
    void draw();
    // A plain one is shown until it has fallen out of sight; the bare cell it
    // leaves is drawn on until the board refills it.
    bool onScreen() const override { return !gone && (!finish || specChip || chipData); }
    // A replacement whose list is emptied gives its kind at once.
    void dropped() override;
    // 180 sparkles around the position, and pairs of long ones at most every 20 ms.
    void generate();
    void generate1();

private:
    void updateSpecial(float fd);
    void startLeg(int leg);
};
using POdpad = std::shared_ptr<TOdpad>;

// The tile's chip falls off the board after `delay` ms. It goes through the
// tile's board, which holds the cell until every falling chip has gone and
// then refills it; none when the tile has no chip, no board, or a board
// without the game's effects.
POdpad createOdpad(const PTile& tile, int delay);
// The picture of a board's discard: the chip falling from its cell (a puzzle
// piece touring to the counter) after `delay` ms.
POdpad startFallingChip(const PChip& chip, const PTile& tile, int delay);
// The picture of a chip taking another kind: the kind glides onto it from
// (fromX, fromY); on arrival the chip has it.
POdpad startReplacement(TChip& chip, const PChipData& kind, float fromX, float fromY);
// The puzzle counter of the top bar, where carried puzzle pieces end.
extern float puzzleCounterX, puzzleCounterY;

// ---- ghosts of matched chips -----------------------------------------------------------------

class TChipFantom : public TEffect {
public:
    plat::PImage img;
    int frame = 0;
    float a = 1, da = 1, s = 1, ds = 1, r = 0;
    float aSpeed = 0.05f, sSpeed = 0.05f, rSpeed = 0;
    float x = 0, y = 0;
    int blend = 3;  // 3 alpha, 4 light
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0, per = 0;
    int iloscMatchy = 0;  // match size carried; the board gives the bonus, so 0 here
    int typ = 0;
    std::string state;    // "", "MOVE" or "VANISH"
    PChip dChip;          // the chip it flies to

    // Flies to `dim` (straight, 20 frames) aiming at `chip`. One at (0, 0) is dropped at once.
    void moveTo(const TDim& dim, const PChip& chip);
    // Stays where it is, swelling and fading out with blue sparks (a chip that vanished).
    void vanish();
    void update();
    void draw();
};
using PChipFantom = std::shared_ptr<TChipFantom>;

// A ghost with the chip's picture at its last drawn position; none when the
// chip is changing kind.
PChipFantom createChipFantom(const PChip& chip);

// ---- resources flying to the power-up slots --------------------------------------------------

// Invisible; shown by its trail of sparks in the chip type's colour.
class TFlyingRes : public TEffect {
public:
    PChipData cd;
    int n = 0;  // slot 0..5
    float x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0, per = 0;
    float lastX = 0, lasty = 0;
    float pSpeed = 0.04f;
    int64_t time = 0, startTime = 0;

    void update();
    void draw() {}
    void generate();
    // Arrived: the slot's charge + 1 (at most its maximum); the screen shows a slot that just filled.
    void arrive();
};
using PFlyingRes = std::shared_ptr<TFlyingRes>;

// A resource from (x, y) to slot `slot` for a chip of kind id `chipType`,
// starting `delay` ms from now; none when the slot is already full.
PFlyingRes createFlyingRes(float x, float y, int chipType, int slot, int delay);

// ---- cash and coins --------------------------------------------------------------------------

class TFlyingCash : public TEffect {
public:
    float x1 = 0, y1 = 0, x2 = 337, y2 = 22, mx = 0, my = 0, x = 0, y = 0, per = 0, alpha = 1;
    int64_t startTime = 0, partTime = 0;
    float lastX = 0, lastY = 0;
    int isCoin = 0;
    int coinFrame = 0;
    int64_t coinTime = 0;

    void update();
    void draw();
    // Arrived: the level counts it (coins and cash apart) and a coin sound plays.
    void arrive();
};
using PFlyingCash = std::shared_ptr<TFlyingCash>;

// Cash from a broken tile layer, flying from (x, y) to the top bar after a random wait of up to half a second.
PFlyingCash createFlyingCash(float x, float y);
// A coin the player picked, flying from (x, y) at once.
PFlyingCash createFlyingCoin(float x, float y);
// Counts every cash and coin still flying at once and empties the list (a
// level that ends keeps what the player saw fly off).
void landAllFlyingCash();
extern plat::PImage cashImage;  // "gfx/cash.png", mid-handled

// ---- chips carried off by whirl, spin and throw effects --------------------------------------

class TFlyingChip : public TEffect {
public:
    PChip chip;
    std::weak_ptr<TTile> tile;
    float odl = 0;  // distance from the centre
    float rot = 0;  // angle, degrees
    int64_t startTime = 0;
    float cx = 0, cy = 0;
    float x = 0, y = 0;
    float scale = 1;
    int bylo = 0;
    float vr = 0, vo = 0;  // angular and inward (or outward) speeds
    float lpx = 0, lpy = 0;
    int64_t lastPart = 0;
    int startRot = 0;
    int dontMatch = 0;
    int nextPart = 0;
    int spec = 0;  // 0 whirl into the centre, 1 spin away, 2 thrown off
    float odlV = 0;
    float p = 0;
    float startOdl = 0;
    int zastartowanie = 0;  // the chip has left its tile
    std::weak_ptr<TBoardEffect> record;  // the board's flight that carries the chip

    void update();
    void draw();
    void generateParts();
    void generateSpecParts();
    void end();
    void dropped() override;
    // The board let the chip stay before it left its cell (it was matched,
    // blown up or swapped meanwhile): the picture ends.
    bool cancelled() const;
};
using PFlyingChip = std::shared_ptr<TFlyingChip>;

// The tile's chip carried around (cx, cy) from `distance` at `angle`
// (degrees), starting `delay` ms from now. Only the picture: the board's own
// flight takes the chip off its tile.
PFlyingChip createFlyingChip(const PTile& tile, float cx, float cy, float distance, float angle, int delay,
                             int spec = 0);

// ---- the lists -------------------------------------------------------------------------------

extern TEffectList<TFlyingTile> allFlyingTiles;
extern TEffectList<TOdpad> allOdpady;
extern TEffectList<TChipFantom> allChipFantoms;
extern TEffectList<TFlyingRes> allFlyingRes;
extern TEffectList<TFlyingCash> allFlyingCash;
extern TEffectList<TFlyingChip> allFlyingChips;

void updateFlyingTiles();
void drawFlyingTiles();
void updateOdpady();
void drawOdpady();
void updateChipFantoms();
void drawChipFantoms();
void updateFlyingRes();
void drawFlyingRes();
void updateFlyingCash();
void drawFlyingCash();
void updateFlyingChips();
void drawFlyingChips();
