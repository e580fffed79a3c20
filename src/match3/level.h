#pragma once
#include <string>
#include <vector>

#include "match3/m3types.h"
#include "platform/graphics.h"

class TLevelData;
class TRCMFile;

// Charge that fills each power-up slot (21, 24, 27, 30, 33, 36).
extern int powerUpMax[6];
void initPowerUpMax();

// Largest grid a level file may ask for; bigger dimensions are cut to it.
constexpr int kMaxLevelRows = 40;
constexpr int kMaxLevelCols = 40;

// A level: a grid of tiles with chips, chains, chests and creator cells, the
// kinds that may appear, a background and the counters of a level in
// progress. One file format serves the shipped levels and the saved level of
// a quest in progress.
class TLevel {
public:
    std::vector<PChipData> availableChips;
    std::vector<PChipData> availableBonus;
    std::vector<TDim> chipCreators;  // x = row, y = column
    std::string matchType = "SWAP";
    PM3Settings settings;
    TM3Board* m3Game = nullptr;
    PBackGround backGround;
    plat::PImage backImg;
    int rows = 0, cols = 0;
    std::vector<std::vector<PTile>> tile;      // [row][column]
    std::vector<std::vector<PM3Frame>> ramka;  // [rows + 2][cols + 2]
    int tilesCount = 0;
    int highestMatch = 0;
    int nextChangeTime = 0;
    int coinsCollected = 0;
    int powerUpId[6] = {};
    int powerUp[6] = {};
    int zasob[4] = {};
    int czas = 0, maxCzas = 0;
    int score = 0;
    int stars = 0;
    int cashCollected = 0;
    int puzzles = 0;
    float lx = 0, ly = 0;
    float sx = 0, sy = 0;
    int collect = 0;
    int saPuzzle = 0;
    int noPuzzleChip = 0;
    int log_iloscMatchy = 0;
    int log_zmatchowaneChipsy = 0;
    int log_iloscPuzzli = 0;
    std::string log_availableChips;
    int log_tilesToBrake = 0;
    int log_lastTileBrakeTime = 0;
    // "Profile::levelTime" of the file, for the game screen's level clock.
    int levelTime = 0;
    // What the loader found wrong and mended (each also went to the debug log).
    std::vector<std::string> loadProblems;
    // The loader refused the level: nothing on it could ever be matched. It
    // is then empty (0 x 0); the last load problem says why.
    bool refused = false;

    TLevel() = default;
    TLevel(const TLevel&) = delete;
    TLevel& operator=(const TLevel&) = delete;
    ~TLevel();

    bool inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols; }
    // The tile at [r, c], none outside the grid.
    PTile getTile(int r, int c) const;

    // The catalogue record of the current profile's stage and level, or none.
    std::shared_ptr<TLevelData> getMyLevelData() const;
    int isChip(int id) const;
    int thereIsNoPuzzleChip() const { return noPuzzleChip; }
    int allTilesAre(int x);
    void fillLevel(int id);
    int tileBelowIsEmpty(int r, int c) const;
    void createEmptyTilesTab();
    void shutDown();
    int CountStars() const { return stars; }
    void countDims();
    void setPosition(float x, float y);
    int _isMatch(TTile& t);
    int checkMatch(int r, int c);
    PChipData getRandomChip() const;
    void moveChipsUp(TTile& t);
    void checkIfPuzzles();
    void setBackGround(int id);
    void loadBackGround();
    void setGlobalAlpha(float a);
    void setFrameAlpha(float a);
    // Writes the level; false when the file could not be written.
    bool save(const std::string& path);
    // The grouped-entry file that save writes.
    std::shared_ptr<TRCMFile> toFile();

    // ---- border pieces (built from the tile layout) ----
    void CreateLevelFrames();
    std::vector<std::vector<PM3Frame>> CreateFramesTab() const;
    std::vector<PM3FrameData> CreateTileFramesList(int i, int j) const;
    int HaveFrame(int i, int j, int id) const;
    int HavePlantFrame(int i, int j) const;
    int isTileOcc(int i, int j) const;
    void createFrameDims();

    // Notes a problem of the file: debug log and loadProblems.
    void problem(const std::string& what);

private:
    bool isTileFree(int x, int y) const;
    bool occupiedIn(const std::vector<std::vector<PM3Frame>>& grid, int i, int j) const;
};

// Reads a level file for a board and a match type ("SWAP", "CHAIN", "GROUP").
// A missing or broken file gives an empty or partial level, never a crash.
PLevel loadLevel(const std::string& path, TM3Board* board, const std::string& matchType);
// The same from the text of a level file (the fuzzer and tests).
PLevel loadLevelText(const std::string& text, TM3Board* board, const std::string& matchType,
                     const std::string& name = "level");
