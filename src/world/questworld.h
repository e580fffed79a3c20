#pragma once
#include <functional>
#include <memory>

#include "app/control.h"

class TLevel;

// What the quest functions need of the game screen, the story and the map.
// Each screen sets its entries when it is created; while one is unset its
// step is skipped (and the map's questions answer no).
struct TQuestScreens {
    std::function<void(int)> setContinueLevel;                     // mainGame.continueLevel
    std::function<void(const std::shared_ptr<TLevel>&)> setLevel;  // mainGame.setLevel
    std::function<void()> setStartData;                            // mainGame.setStartData
    std::function<void(int)> loadStory;                            // story.loadStory
    std::function<bool()> thereIsNotPlayedLevel;                   // mapa.thereIsNotPlayedLevel
};
extern TQuestScreens questScreens;

// The controller's quest world on the real thing: the current profile of the
// profile manager, the level catalogue, and the screens above.
class TProfileQuestWorld : public TQuestWorld {
public:
    bool hasProfile() override;
    int nrStageu() override;
    void setNrStageu(int v) override;
    int nrLevelu() override;
    void setNrLevelu(int v) override;
    int storyShown(int n) override;
    void setStoryShown(int n, int v) override;
    bool QUEST_ParkStage(int n) override;
    bool QUEST_UnlockedAdditional() override;
    void QUEST_startNew() override;
    int QUEST_loadActLevel() override;
    void QUEST_UnlockStage(int stage) override;
    void saveProfile() override;
    std::string getNextStage() override;
    std::string gameType() override;
    void setGoToStageView(int v) override;
    bool additionalUnlocked(int stage) override;
    bool additionalStart(int stage) override;
    int stageLevels(int stage) override;
    int stageAdditionalLevels(int stage) override;
    int stageCount() override;
    void setContinueLevel(int v) override;
    void setQuestLevelOnGame() override;
    void setStartData() override;
    void loadStory(int n) override;
    bool thereIsNotPlayedLevel() override;
    // The first won level short of three stars becomes the quest's level.
    bool thereIsNo3StarLevel() override;
};
