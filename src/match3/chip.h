#pragma once
#include <cstdint>
#include <string>

#include "match3/chipdata.h"
#include "match3/m3types.h"

// One piece on the board. It belongs to one tile and runs a small state
// machine of upper-case state names: moves of one cell, falls, the landing
// bounce, appearing, destruction, losing a chain, replacement. Its logical
// cell changes when a move starts; the drawing offset (adx, adY) starts one
// cell back and runs to zero, so the chip glides into its new cell. Each
// frame `update` returns an event for its tile ("END_MOVE", "FALL",
// "LANDED", "CHECK_MATCH", "DESTROYED", "END_CHAIN" or "").
class TChip : public std::enable_shared_from_this<TChip> {
public:
    PChipData cd;
    std::weak_ptr<TTile> tile;
    int r = 0, c = 0;
    float screenX = 0, screenY = 0;
    float adx = 0, adY = 0;
    float a = 1.0f, s = 1.0f;
    float sx = 1.0f, sy = 1.0f;
    int frame = 0;
    std::string state, lastState, lastAvState;
    float xSpeed = 0, ySpeed = 0;
    float _ay = 0;
    float p = 0;
    float destrA = 0;
    float destrChain = 1.0f;
    int64_t startTime = 0;
    int64_t destroyTime = 0;
    int destroyType = 0;
    int bylUsuwany = 0;
    int bylUsuwanyLancuch = 0;
    int toOdpad = 0;
    PChipData docelowyChip;
    float changeP = 0;
    std::weak_ptr<TTile> docelowyTile;
    TDim startDim, endDim, mDim;
    float tileP = 0;
    // The effect carrying the chip (a suck or whirl flight, a discard falling
    // off the board). Not owned: the effect's list owns it and it owns the chip.
    std::weak_ptr<TBoardEffect> _flyingChip;
    std::weak_ptr<TBoardEffect> _odpad;
    int oznaczony = 0;
    int reversing = 0;
    float overRot = 0, overP = 0, doverP = 0;
    float shakeP = 0, dShakeP = 1;
    // Jolt: an oscillation of `eCount` half-swings of `shakePower` pixels.
    float trzas = 0, dTrzas = 0;
    int eCount = 0;
    float posA = 0, dPosA = 0;
    float shakePower = 0, trSpeed = 0, trzasPer = 0;
    int64_t trzasStartTime = 0;
    int specZatrzas = 0;
    int shakeDir = 0;
    // Coin spin: next frame time, frame 0..20, ms per frame, next speed-up.
    int64_t coinTime = 0;
    int coinFrame = 0;
    int coinSpeedTime = 100;
    int64_t coinTimeFrame = 200;
    bool coinStarted = false;
    // Puzzle piece shine.
    float aBlask = 0, dABlask = 0, blaskRot = 0;
    int64_t blaskTime = 0;
    float powerUpP = 0;
    int64_t powerPartTime = 0;
    int64_t partTime = 0;
    int powerUpUsed = 0;

    TChip();

    PTile getTile() const { return tile.lock(); }
    TM3Board* board() const;
    TLevel* level() const;

    void setState(const std::string& name);
    std::string update();
    // The same called by the cell that holds the chip (it saves a lookup).
    std::string update(TTile* holder);
    std::string finishMove();
    void destroy(int delay);
    void destroyChain(int delay);
    void changeTo(const PChipData& kind, int withEffect);
    void FinishChanging();
    void replaceChipData(const PChipData& kind);
    void flyToTile(const PTile& target);
    void moveUpToFall();
    void moveDownToFall();
    void sendMeDown();
    void SendToOdpad(int delay);
    void vanish();
    void eraseMe();
    void DeleteMe();
    void giveScore();
    void POWERUP();

    int isMoving() const;
    // The same for a board of that match type (the board asks without a lookup).
    int isMoving(int matchType) const;
    int isMovingCheckSwap() const;
    int doingNothing() const;
    int doingNothing(int matchType) const;
    int isBonus() const { return cd && cd->id > 100 ? 1 : 0; }
    int isCoin() const { return cd && cd->isCoin ? 1 : 0; }
    int isPuzzle() const { return cd && cd->puzzleChip ? 1 : 0; }
    int isPicked() const;
    int isSwaping() const;
    int isInPair() const;
    bool isChanging() const { return docelowyChip != nullptr; }
    bool isFlying() const { return !docelowyTile.expired(); }
    bool isCarried() const { return !_flyingChip.expired() || !_odpad.expired(); }

    void setChipData(const PChipData& kind) { cd = kind; }
    void setMyAlpha(float alpha) { a = alpha; }
    void setDestroyType(int t) { destroyType = t; }
    void _update_shaking(float k, float m);
    void zatrzas(float power, float speed, int delay);

    // ---- drawing (x, y: the cell's position) ----
    void draw(float x, float y, int mode = 0);
    void drawLIghtned(float x, float y);
    void drawLIghtned1(float x, float y);
    void drawHintChain(float x, float y);
    void drawLIghtnedGroup(float x, float y);
    void drawLIghtnedGroup1(float x, float y, float k);
    void drawNormal2(float x, float y, float scale);
    void drawNormalSpec();
    void drawChain();

private:
    std::string updateState(TM3Board* b);
    std::string updateMove();
    std::string updateFall(TM3Board* b);
    std::string updateDestroy(int64_t now);
    std::string updateDestroyChain(int64_t now);
    void _updateZatrzas(int64_t now);
    void updateCoin(int64_t now);
    void updateShine(int64_t now);
    void tileHit();
    void joltOffset(float& ox, float& oy) const;
    void drawPicture(const PChipData& kind, float x, float y, float alpha, bool shadow);
    TDim tilePos() const;
};

// A new chip of a kind (idle, no tile yet).
PChip newChip(const PChipData& kind);
