#pragma once
#include <string>
#include <vector>

#include "match3/boardimages.h"
#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/m3effects.h"
#include "match3/m3records.h"
#include "match3/m3screen.h"
#include "match3/m3settings.h"
#include "match3/m3types.h"
#include "match3/tiledata.h"

// The board as its pieces see it: the data tables and their lookups, the
// level in play, the match type, the picked tile, the swaps and shuffle pairs
// in progress, the match finders, and the drawing passes of a board at rest.
// The board controller builds on it and answers the hooks marked virtual
// (matches, creator refills, bonus effects); here they have the behaviour of
// a board that has no controller: no match is ever resolved and no bonus
// effect runs.
class TM3Board {
public:
    PM3Settings settings = std::make_shared<TM3Settings>();
    std::vector<PChipData> chipsList;
    std::vector<PChipData> bonusList;
    std::vector<PTileData> tilesList;
    std::vector<PM3FrameData> frameList;
    std::vector<std::string> bonusyByType;  // each bonus effect once, upper case, first-seen order
    PLevel level;
    int matchType = MATCH_SWAP;
    TM3Images img;
    plat::PImage overImg;
    float overImgF = 0;
    float maxOverImgF = 0;
    float overImgAnimSpeed = 0;
    std::vector<PPara> swapsList;
    std::vector<PM3Para> listaPar;
    PTile pickedTile;
    PTile overTile;
    float rAlpha = 0;
    float dRAlpha = 0;
    // The game screen and its effect lists; none means the stand-ins.
    TM3Screen* screen = nullptr;
    TM3Effects* effects = nullptr;
    // Off: tables are read without their pictures (checks, tests, the fuzzer).
    bool loadImages = true;

    virtual ~TM3Board() = default;

    TM3Screen& scr() const;
    TM3Effects& fx() const;

    // ---- data tables ----
    void loadSettings(const std::string& path);
    void loadChips(const std::string& path);
    void loadBonusChips(const std::string& path);
    void loadTiles(const std::string& path);
    void loadFrame(const std::string& path);
    void loadOverImg(const std::string& path, int rows, int cols);
    // The game screen's set, in its order: settings, tiles, chips, bonus
    // chips, frames from "data/", then "gfx/select.png" (5 x 5).
    void loadBoardData();
    PChipData getChipData(int id) const;
    PChipData getBonusChipData(int id) const;
    PTileData getTileData(int id) const;
    PM3FrameData getFrameData(int id) const;
    PM3FrameData getFrameDataByDir(int dx, int dy, const std::string& typ) const;

    // ---- match finders (the start cell's chip first) ----
    TChipResult getMatchedChips(TTile& tile) const;
    TChipResult getMatchedChipsSwap(TTile& tile) const;
    TChipResult getMatchedChipsChain(TTile& tile) const;
    TChipResult getMatchedChipsChainSmall(TTile& tile) const;

    // ---- what the pieces ask ----
    // Resolves a swap-mode match through the tile; the number of chips matched.
    virtual int _isMatch(TTile& tile);
    // A chip settled on the tile: in swap mode it may complete a line.
    virtual void _isLandedMatch(TTile& tile);
    int _isSwap(const TChip& chip) const;
    void _removePair(const TChip& chip);
    // The chip is one of a shuffle pair in flight.
    int isInPair(const TChip& chip) const;
    // A creator cell without a chip makes one: a random available kind that
    // drops in from above.
    virtual void RandomMyChip(TTile& tile);
    // A bonus chip fired (its kind's `typ` says which effect).
    virtual void firePowerUp(TChip& chip);
    // A chip falls off the board after `delay` ms (a discard) or, a puzzle
    // piece, is carried down off it. The result belongs to its effect list;
    // the chip (and the cell, for a discard) points to it while it lasts.
    // Without a controller these are the effect lists' (none with the
    // stand-ins: the chip just goes).
    virtual PBoardEffect createOdpad(const PChip& chip, const PTile& tile, int delay);
    virtual PBoardEffect carryDown(const PChip& chip, const PTile& tile);

    // ---- drawing passes ----
    // The backdrop; a board that keeps its still parts in one picture shows
    // that instead (see _drawStillLayer).
    void drawBack();
    // Shows the backdrop, the tiles at rest and the border from one picture;
    // false when the backdrop alone is to be drawn and the rest directly.
    virtual bool _drawStillLayer() { return false; }
    void _drawTiles();
    void _drawRamka();
    void _drawChips();
    void _drawChests();
    void _drawPaires();
    void _drawLevelChains();
    // Background, tiles, border, chips, chests, shuffle pairs and chains, in that order.
    void drawBoard();
};

// The board's screen and effects, or the stand-ins when there is no board.
TM3Screen& screenOf(const TM3Board* board);
TM3Effects& effectsOf(const TM3Board* board);
