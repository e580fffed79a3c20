#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLevel;
class TM3Board;
class TRCMFile;
class TStageData;

// One won level of a stage: the latest win's score and time, the best stars.
class TProfileLevel {
public:
    int id = 0;     // level number within its stage, from 1
    int score = 0;
    int time = 0;   // the level's `czas` at the latest win
    int stars = 0;  // best ever, 0 to 3
};
using PProfileLevel = std::shared_ptr<TProfileLevel>;

// The player's record of one stage: the levels won, the star ratio, whether
// its additional levels are open, and the map marker's fade-in.
class TProfileStage {
public:
    int id = 0;
    std::vector<PProfileLevel> levels;  // in the order first won
    float starPer = 0;                  // stars / stars possible (CountData)
    int stars = 0;
    float showPer = 1;                  // the map marker's appearance, 0 just unlocked .. 1
    int additionalUnlocked = 0;
    std::shared_ptr<TStageData> stage;  // catalogue entry; none for a stage the catalogue lacks
    int additionalStart = 0;
    int64_t partTime = 0;               // next particle burst of the map marker (ms)

    int AllStars() const;
    int FindLessStars(int unused = 0) const;
    int AllLevelsDone() const;
    int GetFirstUnplayed(int flag) const;
    void CountData();
    // Advances the marker's fade-in; while it runs the map adds its particles.
    void update();
    void FinishUnlock() { showPer = 1; }
    int isOver() const { return 0; }
};
using PProfileStage = std::shared_ptr<TProfileStage>;

// A player's saved game: name and hero, the place in the quest, the level
// results, cash and score, the park, awards, power-up use, pending tutorial
// tips and comic dialogs, the unfinished level and the story flags.
//
// The current profile is profileManager->profile; every screen reads and
// changes it there. Park objects, awards and dialogs are kept by id and tips
// by their id text; their catalogues resolve them through profileLinks.
class TProfile {
public:
    std::string name;
    std::shared_ptr<TLevel> questLevel;  // the quest level in progress, or none
    int goToStageView = 0;
    int nrLevelu = 1;  // 0: no level chosen yet
    int nrStageu = 1;
    int puzzles = 0;
    int score = 0;
    int allCash = 0;
    int ulozone = 0;
    int hero = -1;  // -1 none yet, 0 the girl, 1 the boy
    int byloStory2 = 0, byloStory3 = 0, byloStory4 = 0;
    int byloShowParkInfo = 0;
    int byloBoughtInPark = 0;
    std::vector<PProfileStage> stagesData;  // in the order reached
    std::vector<int> parkItems;             // park object ids standing in the park
    std::vector<int> miniStorys;            // comic dialog ids not yet shown
    std::vector<int> awards;                // award ids won
    int parkEtap = 0;                       // park building phase; not saved
    std::string gameType;                   // "MAPA", "PARK" or "MAIN-GAME": where the quest was left
    std::string gameMode = "TIMED";         // "TIMED" or "RELAXED"
    std::string matchType = "SWAP";         // "SWAP", "CHAIN" or "GROUP"
    int powerUpUnlocked[6] = {};
    int powerUpsUse[6] = {};
    int isKupioneRaz = 0;
    std::vector<std::string> lekcjeTutoriala;  // tutorial tip ids not yet shown
    int tutorialOn = 1;

    // ---- identity and files ----
    std::string getMyID() const;
    // The profile's folder (profilesFolder + ID, no trailing slash).
    std::string folder() const;
    // Writes profile.dat (and questlevel.lvl while a quest level is set) into
    // the profile's folder; false when the profile file could not be written
    // (the previous one is then left whole).
    bool save();

    void _saveLevelDatas(TRCMFile& f) const;
    void _savePark(TRCMFile& f) const;
    void _saveAwards(TRCMFile& f) const;
    void _savePowerUpsUse(TRCMFile& f) const;
    void _saveDialogs(TRCMFile& f) const;
    void _loadLevelDatas(TRCMFile& f);
    void _loadPark(TRCMFile& f);
    void _loadAwards(TRCMFile& f);
    void _loadPowerUpsUse(TRCMFile& f);
    void _loadDialogs(TRCMFile& f);

    // ---- records ----
    void checkPowerUps();
    PProfileStage getProfileStageData(int stageId) const;
    PProfileLevel getProfileLevelData(int stageId, int levelId) const;
    PProfileStage getProfileStageData_WithCreation(int stageId);
    PProfileLevel getProfileLevelData_WithCreation(int stageId, int levelId);
    // Records a won level: the latest score and time, the best stars.
    void giveActLevelData(const TLevel& level);
    int canResumeQuest() const { return questLevel ? 1 : 0; }
    int HaveAwardById(int id) const;
    int GetHouseImageNumber() const { return parkEtap > 3 ? 1 : 0; }
    int iAmMale() const { return hero != 0 ? 1 : 0; }

    // ---- quest rules ----
    int QUEST_AbsolutelyLastLevel() const;
    int QUEST_ActLevelIsLastInStage() const;
    int QUEST_ByLTutorial(const std::string& tipId) const;
    int QUEST_ParkStage1() const { return QUEST_ParkCleared(); }
    int QUEST_ParkStage2() const { return QUEST_ParkRebuild(); }
    int QUEST_ParkStage3() const { return QUEST_ParkDone(); }
    int QUEST_UnlockedAdditional();
    void QUEST_CheckUnlockingAnyAdditionals();
    int QUEST_HowManyStars(int stageId, int levelId) const;
    int QUEST_PassedLevels() const;
    int QUEST_PassedStage(int stageId) const;
    int QUEST_PassedStage2(int stageId) const;
    int QUEST_HaveParkObjectById(int id) const;
    void QUEST_newPark();
    void QUEST_UnlockStage(int stageId);
    void QUEST_startNew();
    // Loads the level the quest stands on; 1 when a level was loaded.
    int QUEST_loadActLevel();
    int QUEST_ParkCleared() const;
    int QUEST_ParkRebuild() const;
    int QUEST_ParkDone() const;
    std::string getNextStage();
};
using PProfile = std::shared_ptr<TProfile>;

// The folder name of a profile: the name upper-cased, then each UTF-16 code
// of it in decimal followed by "-" ("Ann" -> "65-78-78-"). Names that differ
// only in letter case share one ID.
std::string profileId(const std::string& name);
// Digits and "-" only, not empty: an ID can never leave the profiles folder.
bool isProfileId(const std::string& id);
// A name the game can keep in its files and turn into a folder: not empty, at
// most kMaxProfileNameUnits UTF-16 codes, no character the files cannot hold.
bool isValidProfileName(const std::string& name);
constexpr int kMaxProfileNameUnits = 40;

// A count entry of a group ("i" of "profile::park"), never above the items
// stem + n the group holds: a damaged count cannot make a reader run on.
int countedEntries(TRCMFile& f, const std::string& group, const std::string& countName, const std::string& stem);

// Reads one profile file. Whatever is missing or out of range keeps its
// initial value and is logged; a missing file gives a fresh profile.
PProfile loadProfile(const std::string& path);
// The same from the text of a profile file (tests and the fuzzer); the quest
// level, if the text names one, is read from `folder`.
PProfile loadProfileText(const std::string& text, const std::string& folder);

// What a profile needs of screens and catalogues that other parts of the game
// own. Each owner sets its entries at start-up. While an entry is unset the
// profile keeps ids as the file has them and skips the step.
struct TProfileLinks {
    // The game screen's board, for reading quest levels (its chip, tile and
    // frame tables). Unset: a board with the tables alone, without pictures.
    std::function<TM3Board*()> board;
    // The game screen takes a freshly loaded quest level (setLevel,
    // resetPowerUps, levelTime 0).
    std::function<void(const std::shared_ptr<TLevel>&)> questLevelLoaded;
    // The game screen's clock for `level`, saved with the quest level; -1 when
    // the screen is not playing that level (its own saved clock stands then).
    std::function<int(const TLevel* level)> levelTime;
    // The stage view's "show the new levels" flag.
    std::function<void(int)> setShowLevels;
    // A new quest: the story, tutorial and comic-dialog catalogues start over.
    std::function<void()> newQuestSetup;
    // Catalogues: which ids exist, and everything a new quest starts with.
    std::function<bool(const std::string&)> tipKnown;
    std::function<std::vector<std::string>()> allTips;
    std::function<bool(int)> parkObjectKnown;
    std::function<int(int)> parkObjectBetter;   // the better version of an object, 0 none
    std::function<int(int)> parkObjectRemoves;  // the object it replaces, 0 none
    std::function<bool(int, bool male)> awardKnown;
    std::function<bool(int)> dialogKnown;
    std::function<std::vector<int>()> allDialogs;
    // The map marker's particles while a stage fades in.
    std::function<void(TProfileStage&)> stageMarkerParticles;
};
extern TProfileLinks profileLinks;

// The board quest levels are read with (profileLinks.board, or the tables-only board).
TM3Board* questBoard();
