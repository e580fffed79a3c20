#pragma once
#include <functional>
#include <string>

// The screen controller: runs the screen (or quest step) whose name is in
// screenName and stores the name that comes back, until "END".
extern std::string screenName;
extern std::string gameMode;
extern int menuFirstEntry;

// The top-level screens the controller can run. Each screen sets its entry
// at start-up; a name whose screen is missing falls back to the main menu.
struct TScreenRunners {
    std::function<std::string(int firstEntry)> mainMenu;
    std::function<std::string()> mainGame;
    std::function<std::string()> park;
    std::function<std::string()> story;
    std::function<std::string()> mapa;
    std::function<std::string()> awards;
    std::function<std::string()> moreGames;
};
extern TScreenRunners screenRunners;

// What the quest functions need of the quest's world: the current profile,
// the level catalogue, the game screen, the story and the map. The game
// provides it once profiles exist; tests provide their own.
class TQuestWorld {
public:
    virtual ~TQuestWorld() = default;
    virtual bool hasProfile() = 0;
    // Profile quest position and flags.
    virtual int nrStageu() = 0;
    virtual void setNrStageu(int v) = 0;
    virtual int nrLevelu() = 0;
    virtual void setNrLevelu(int v) = 0;
    virtual int storyShown(int n) = 0;  // byloStory2..4
    virtual void setStoryShown(int n, int v) = 0;
    virtual bool QUEST_ParkStage(int n) = 0;  // QUEST_ParkStage1..3
    virtual bool QUEST_UnlockedAdditional() = 0;
    virtual void QUEST_startNew() = 0;
    virtual int QUEST_loadActLevel() = 0;
    virtual void QUEST_UnlockStage(int stage) = 0;
    virtual void saveProfile() = 0;
    virtual std::string getNextStage() = 0;
    virtual std::string gameType() = 0;
    virtual void setGoToStageView(int v) = 0;
    // The profile's record of a stage: additional levels unlocked and started.
    virtual bool additionalUnlocked(int stage) = 0;
    virtual bool additionalStart(int stage) = 0;
    // Level catalogue.
    virtual int stageLevels(int stage) = 0;            // ile
    virtual int stageAdditionalLevels(int stage) = 0;  // ileAdd
    virtual int stageCount() = 0;
    // Game screen, story and map.
    virtual void setContinueLevel(int v) = 0;
    virtual void setQuestLevelOnGame() = 0;  // mainGame.setLevel (profile questLevel)
    virtual void setStartData() = 0;         // mainGame.setStartData
    virtual void loadStory(int n) = 0;
    virtual bool thereIsNotPlayedLevel() = 0;
    virtual bool thereIsNo3StarLevel() = 0;
};
extern TQuestWorld* questWorld;

class Control {
public:
    static void start();
    static void mainLoop();
    // One dispatch of the loop: runs the step `name` stands for and returns the next name.
    static std::string dispatch(const std::string& name);
    static std::string CHECK_WHERE_TO_GO_FROM_PARK();
    static std::string RESTART_Level();
    static std::string RESUME_Quest();
    static std::string NEW_Quest();
    static int prepareQuestLevel();
    static std::string QUEST_PrepareNextLevel();
    static std::string QUEST_getNextLevel();
    static std::string QUEST_getNextStage();
};

// The current profile's stage (0 without a profile); the level music follows it.
int questStageNumber();
