#pragma once
#include "match3/m3types.h"

// The visual effects the board's pieces start: particles and flying objects
// of the game screen's effect lists. The effect lists implement it; until
// they exist (and in tools and tests) this base is the stand-in: nothing is
// drawn and an effect that would carry a chip away just lets it go. The one
// effect that changes the board, a replacement, takes its kind at once.
// How a chip carried off by a bonus is drawn: whirled into the centre (suck)
// or spun away off the screen (rotate).
enum TFlightLook { FLIGHT_WHIRL_IN = 0, FLIGHT_SPIN_AWAY = 1 };

class TM3Effects {
public:
    virtual ~TM3Effects() = default;

    // ---- particles ----
    // A bonus chip's ambient sparks or swirls, every 50 ms.
    virtual void bonusAmbient(const TChip& /*chip*/, float /*x*/, float /*y*/) {}
    // A chip changing kind, tinted with the new kind's colour.
    virtual void chipChangeBurst(float /*x*/, float /*y*/, TRGB /*rgb*/) {}
    // A chip popping when it is destroyed.
    virtual void chipDestroyBurst(const TChip& /*chip*/, float /*x*/, float /*y*/) {}
    // The sparkles of a chip that vanishes (11 yellow, 6 white).
    virtual void chipSparkles(float /*x*/, float /*y*/) {}
    // Fragments of a broken tile layer (1, 2) or chest (3 open, 4 cracked).
    virtual void plateFragments(int /*kind*/, float /*x*/, float /*y*/) {}
    // Debris of a broken chain layer.
    virtual void chainDebris(float /*x*/, float /*y*/) {}
    // One burst of an area effect's tile (type 3 plate fragments, 7 streaks).
    virtual void tileBurst(int /*type*/, float /*x*/, float /*y*/) {}
    // A sparkle burst where a bonus chip is being made or a match resolved.
    virtual void sparkleBurst(float /*x*/, float /*y*/) {}
    // A bomb's shock rings and a crossfire's rings of particles (1 to 3 of them).
    virtual void shockRings(float /*x*/, float /*y*/, int /*count*/) {}
    virtual void particleRings(float /*x*/, float /*y*/, int /*count*/) {}
    // The board's particle list, drawn over the tiles.
    virtual void drawBoardParticles() {}

    // ---- captions ----
    // Caption `kind` of the caption set (6: "no match left").
    virtual void caption(int /*kind*/, float /*x*/, float /*y*/) {}
    // A praise caption (0-3) where a bonus chip is being made.
    virtual void praiseCaption(int /*kind*/, float /*x*/, float /*y*/) {}
    // A number caption (the length of a chain).
    virtual void numberCaption(int /*value*/, int /*kind*/, float /*x*/, float /*y*/) {}

    // ---- flying objects ----
    // A resource from a destroyed chip to power-up slot `slot` (0-5).
    virtual void flyingResource(float /*x*/, float /*y*/, int /*slot*/) {}
    // One cash from a broken tile layer.
    virtual void flyingCash(float /*x*/, float /*y*/) {}
    // A chip falling off the board after `delay` ms. The result, when there
    // is one, belongs to the effect list; the chip and its tile point to it
    // until it has fallen.
    virtual PBoardEffect createOdpad(const PChip& /*chip*/, const PTile& /*tile*/, int /*delay*/) { return nullptr; }
    // A puzzle piece carried down off the board.
    virtual PBoardEffect carryDown(const PChip& /*chip*/, const PTile& /*tile*/) { return nullptr; }
    // A chip vanishing from its tile.
    virtual void vanish(const PChip& /*chip*/, const PTile& /*tile*/) {}
    // A chip turning into another kind with an animation; the stand-in gives
    // it the kind at once.
    virtual void replaceChip(TChip& chip, const PChipData& kind);
    // What the board controller's own effects look like. The board keeps
    // what they do to the cells; these show them. Each returns its picture's
    // handle (none when nothing is shown): the board's effect is done only
    // once its own timing has run out and the handle is no longer on screen
    // (TBoardEffect::onScreen), so the board is not idle while one shows.
    // A ghost of a matched chip flying from (x, y) to `target` in 20 frames;
    // the bonus is made when it arrives.
    virtual PBoardEffect chipGhost(const PChip& /*chip*/, float /*x*/, float /*y*/, const PChip& /*target*/) {
        return nullptr;
    }
    // A chip carried off by a suck or rotate effect around (cx, cy) from
    // `delay` ms on; it leaves its cell about 11 frames after it starts and
    // the board waits for the rest of its flight.
    virtual PBoardEffect flyingChip(const PChip& /*chip*/, float /*cx*/, float /*cy*/, float /*distance*/,
                                    float /*angle*/, int /*delay*/, TFlightLook /*look*/) {
        return nullptr;
    }
    // A chip falling off the board from (x, y) after `delay` ms (the board's
    // discard). Its cell is refilled once it has gone; a puzzle piece counts
    // as collected when its flight to the counter ends.
    virtual PBoardEffect fallingChip(const PChip& /*chip*/, float /*x*/, float /*y*/, int /*delay*/) {
        return nullptr;
    }
    // The chip ghosts and carried chips, drawn over the board.
    virtual void drawChipGhosts() {}
};

// The stand-ins, for pieces without a board.
TM3Effects& noEffects();
