#pragma once
#include "gui/guiobject.h"  // TDim
#include "match3/m3effects.h"
#include "match3/m3types.h"

class TM3Board;

// What the effects ask of the screen they play on: the game screen, or a
// tool that shows a board. The board gives the level (whose counters the
// arrivals add to), the pictures and the profile's hero.
class TEffectsHost {
public:
    virtual ~TEffectsHost() = default;
    // A power-up slot was just filled by an arriving resource.
    virtual void ShowPowerUp(int /*slot*/) {}
    // Centre of power-up slot `slot`'s chip plate, where its resources fly
    // (by default the plates' row along the bottom bar).
    virtual TDim powerUpSlotCentre(int slot) const;
};

// The board's effects made real: particles, captions and the flying objects
// of the game screen's lists. One object serves the board in play; a screen
// attaches it to its board when it takes a level.
class TGameEffects : public TM3Effects {
public:
    TM3Board* board = nullptr;
    TEffectsHost* host = nullptr;

    // Becomes the board's effects (none: detached).
    void attach(TM3Board* b, TEffectsHost* h);
    // The profile's hero as the board's screen tells it (0 the girl, 1 the boy).
    int hero() const;
    TLevel* level() const;

    void bonusAmbient(const TChip& chip, float x, float y) override;
    void chipChangeBurst(float x, float y, TRGB rgb) override;
    void chipDestroyBurst(const TChip& chip, float x, float y) override;
    void chipSparkles(float x, float y) override;
    void plateFragments(int kind, float x, float y) override;
    void chainDebris(float x, float y) override;
    void tileBurst(int type, float x, float y) override;
    void sparkleBurst(float x, float y) override;
    void shockRings(float x, float y, int count) override;
    void particleRings(float x, float y, int count) override;
    void drawBoardParticles() override;
    void caption(int kind, float x, float y) override;
    void praiseCaption(int kind, float x, float y) override;
    void numberCaption(int value, int kind, float x, float y) override;
    void flyingResource(float x, float y, int slot) override;
    void flyingCash(float x, float y) override;
    void vanish(const PChip& chip, const PTile& tile) override;
    void replaceChip(TChip& chip, const PChipData& kind) override;
    PBoardEffect chipGhost(const PChip& chip, float x, float y, const PChip& target) override;
    PBoardEffect flyingChip(const PChip& chip, float cx, float cy, float distance, float angle, int delay,
                            TFlightLook look) override;
    PBoardEffect fallingChip(const PChip& chip, float x, float y, int delay) override;
    void drawChipGhosts() override;
};

// The one effects object of the game.
extern TGameEffects gameEffects;
// Where resources for slot `slot` fly: the host's answer, or the default without a host.
TDim powerUpSlotCentreOf(int slot);

// Pictures and fonts of the effects: the cash picture, the firework sparks,
// the flying texts' fonts and the lightning segments.
void setupEffects();
// Every effect list emptied (a level starts or ends).
void clearAllEffects();
// Every list advanced and drawn in the game screen's order, for screens and
// tools that show a board without the game screen's own passes.
void updateAllEffects();
void drawAllEffects();
