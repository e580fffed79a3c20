#pragma once
#include <memory>
#include <string>
#include <vector>

// One level of a stage: its file and the scores of its three stars.
class TLevelData {
public:
    int id = 0;          // number within the stage, from 1
    std::string url;     // level file, as written in the catalogue
    int score1 = 0, score2 = 0, score3 = 0;
    int additional = 0;  // unlocked separately by the profile
};
using PLevelData = std::shared_ptr<TLevelData>;

// One stage: its marker on the map, its title and its levels (normal ones first).
class TStageData {
public:
    int id = 0;
    int posX = 0, posY = 0;
    int ile = 0;     // normal levels
    int ileAdd = 0;  // all levels
    std::vector<PLevelData> levels;
    std::string title;
};
using PStageData = std::shared_ptr<TStageData>;

// The catalogue of stages and levels, read once while the game loads from
// "data/stages.dat" and "txt/stages.txt".
class TLevelManager {
public:
    std::vector<PStageData> stages;

    void setup() { _setupQuestLevels(); }
    void _setupQuestLevels();
    PStageData getStageData(int stageId) const;
    PLevelData getQuestLevelData(int stageId, int levelId) const;
};

extern TLevelManager* levelManager;

// The parts of a star-score text: every blank ends a part; the text after
// the last blank counts only when it is not empty.
std::vector<std::string> splitScoreText(const std::string& text);
