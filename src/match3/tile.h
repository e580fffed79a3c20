#pragma once
#include <cstdint>
#include <string>

#include "match3/m3types.h"
#include "match3/tiledata.h"

// One cell of the level grid: its kind (hole, plain, one or two layers to
// break), at most one chip, chain layers over the chip, a chest, and whether
// it is a creator cell. It relays its chip's events to the board, takes the
// hits of matches, hands chests and chains their hits, collects puzzle
// pieces at the bottom and answers pointer hit tests.
class TTile : public std::enable_shared_from_this<TTile> {
public:
    TLevel* level = nullptr;  // the owning level; cleared when the level goes
    PTileData td;
    int r = 0, c = 0;
    TDim dim;             // screen position of the cell centre
    PChip chip;
    std::weak_ptr<TTile> swap;
    int chain = 0;
    int chest = 0;
    int creator = 0;
    float ta = 1.0f, tda = 1.0f;
    float ts = 1.0f, tds = 1.0f;
    float tr = 0;
    int over = 0;
    float myOverA = 0;
    int oznaczony = 0;
    float blyskA = 0, dBlyskA = 0;
    int64_t blyskTime = 0;
    int startBlysk = 0;
    float lastA = 0;
    int myDrawLast = 0;
    std::string specState;
    int destrType = 0;
    int64_t destroyTime = 0, destroyUseTime = 0, partTime = 0;
    float stPer = 0, perRoute = 0;
    PBoardEffect _flyingTile;
    PBoardEffect _odpad;
    int debugOzn = 0;

    // Kind id; a cell without kind data counts as a hole.
    int kind() const { return td ? td->id : 0; }
    TM3Board* board() const;

    void setChip(const PChip& newChip);
    void setTileData(const PTileData& kind) { td = kind; }
    void setMyAlpha(float alpha);
    void resetMyLook();
    void shutDown();
    void update();
    std::string updateChip();
    int updateOver();
    PTile updateOverAny();
    int canBeOver() const;
    int haveBonus() const;
    void destroyChip();
    int destroyChain();
    void destroyChest();
    void DestroyNChest(int row, int col);
    void DestroyNChests();
    void matchHere(int withChests);
    void checkIfPuzzle();
    void RandomMyChip();
    void updateCreator();
    void chipFallDown();
    void chipSideFallDown(int dir);
    void generateDestroyParticles(int delay, int type);
    void StopBlysk();

    void draw(int force);
    // What draw adds over the tile itself: the hover and target glows, the
    // sweep flash and the last-layer burst.
    void drawHighlights(int force);
    void drawPoblysk();
    void drawChip();
    void _drawChest();
    void drawChain();
    void drawLast();
    void drawOnlyTile(int force, int withShadow);
    void drawOnlyChest();
    void drawOnlyChain();

private:
    void drawChestPicture(bool marked);
    void drawChainPicture();
};
