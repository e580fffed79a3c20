/*
 * Keeps a player's quest record: stage and level progress, stars, the unlocking of additional
 * levels, power-ups, tutorial tips, dialogs, park items and the current quest level. Lookups by id
 * are linear searches over stagesData and each stage's levels. The _WithCreation variants append a
 * record when none is found and tie a new stage to its catalogue entry from levelManager. Calls to
 * other screens go through profileLinks callbacks, and each one is checked for being set first, so
 * the record still works without those screens.
 */
#include "world/profile.h"

#include <algorithm>

#include "app/globals.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/m3board.h"
#include "platform/log.h"
#include "util/strings.h"

TProfileLinks profileLinks;

namespace {
// Without levelManager this is 0, so QUEST_UnlockStage then rejects every stage id.
int stageCount() { return levelManager ? static_cast<int>(levelManager->stages.size()) : 0; }

PStageData catalogueStage(int id) { return levelManager ? levelManager->getStageData(id) : nullptr; }

bool holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The additional levels are opened at three quarters of the stage's stars,
// and only in a stage that has any.
constexpr float kUnlockRatio = 0.75f;
// True only when the catalogue's ileAdd exceeds ile.
bool hasAdditionalLevels(const TProfileStage& s) { return s.stage && s.stage->ileAdd > s.stage->ile; }
}  // namespace

TM3Board* questBoard() {
    // Returns the game screen's board when the link gives one. Otherwise it builds a board once,
    // with image loading off, and keeps it for the rest of the run.
    if (profileLinks.board)
        if (TM3Board* b = profileLinks.board()) return b;
    // Without the game screen's board, quest levels are read with the data
    // tables alone: chips, tiles and frames survive a load and a save whole.
    static TM3Board* tables = [] {
        auto* b = new TM3Board();
        b->loadImages = false;
        b->loadBoardData();
        return b;
    }();
    return tables;
}

// ---- TProfileStage --------------------------------------------------------------

int TProfileStage::AllStars() const {
    // Gives 1 only when every recorded level has three stars. A stage with no records also gives
    // 1.
    for (const auto& l : levels)
        if (l->stars != 3) return 0;
    return 1;
}

int TProfileStage::FindLessStars(int) const {
    // The argument is ignored. The search looks for 0 stars first, then 1, then 2, and returns the
    // id of the first recorded level with that count; it returns 0 when every level has three
    // stars.
    for (int want = 0; want <= 2; ++want)
        for (const auto& l : levels)
            if (l->stars == want) return l->id;
    return 0;
}

int TProfileStage::AllLevelsDone() const {
    if (!stage) return 0;
    // The count of records must equal ile, or ileAdd once the additional levels were started; more
    // records than that also give 0.
    const int all = additionalStart ? stage->ileAdd : stage->ile;
    return static_cast<int>(levels.size()) == all ? 1 : 0;
}

int TProfileStage::GetFirstUnplayed(int flag) const {
    // Treats the levels as played in order: with 4 records the next is 5. A nonzero flag returns
    // that number as it is. Otherwise the catalogue level at that position decides: -1 if it is
    // additional, 0 if there is no such position.
    const int next = static_cast<int>(levels.size()) + 1;
    if (flag) return next;
    if (!stage) return 0;
    int pos = 1;
    for (const auto& ld : stage->levels) {
        if (pos == next) return ld->additional ? -1 : pos;
        ++pos;
    }
    return 0;
}

void TProfileStage::CountData() {
    stars = 0;
    for (const auto& l : levels) stars += l->stars;
    // Three stars per level, counting all catalogue levels once additional levels are unlocked and
    // otherwise ile. For example, ile 10 and 24 stars give 24/30 = 0.8, which clears the 0.75
    // unlock ratio.
    const int possible = stage ? 3 * (additionalUnlocked ? static_cast<int>(stage->levels.size()) : stage->ile) : 0;
    // A stage of additional levels only has no normal stars to count.
    starPer = possible > 0 ? static_cast<float>(stars) / static_cast<float>(possible) : 0.0f;
}

void TProfileStage::update() {
    if (showPer >= 1) return;
    // Rising by 0.007 per nominal frame, the marker takes about 143 frames from 0 to full.
    // Particles are spawned on every step until then.
    showPer = std::min(1.0f, showPer + 0.007f * frameDelta);
    if (profileLinks.stageMarkerParticles) profileLinks.stageMarkerParticles(*this);
}

// ---- records --------------------------------------------------------------------------

void TProfile::checkPowerUps() {
    // Slot 0 is always open. Stage 3 at level 6 opens slots 0 to 2, and since 6 is above 5 it
    // opens slot 3 too. A stage outside 1 to 5 leaves only slot 0 open.
    std::fill(std::begin(powerUpUnlocked), std::end(powerUpUnlocked), 0);
    powerUpUnlocked[0] = 1;
    // Per stage: the power-ups open from its start, and one more after a level.
    static const struct {
        int open;   // slots 0 .. open - 1
        int after;  // slot `open` once nrLevelu is above this
    } kStages[5] = {{1, 6}, {2, 2}, {3, 5}, {4, 10}, {5, 4}};
    if (nrStageu < 1 || nrStageu > 5) return;
    const auto& s = kStages[nrStageu - 1];
    for (int k = 0; k < s.open; ++k) powerUpUnlocked[k] = 1;
    if (nrLevelu > s.after) powerUpUnlocked[s.open] = 1;
}

PProfileStage TProfile::getProfileStageData(int stageId) const {
    for (const auto& s : stagesData)
        if (s->id == stageId) return s;
    return nullptr;
}

PProfileLevel TProfile::getProfileLevelData(int stageId, int levelId) const {
    PProfileStage s = getProfileStageData(stageId);
    if (!s) return nullptr;
    for (const auto& l : s->levels)
        if (l->id == levelId) return l;
    return nullptr;
}

PProfileStage TProfile::getProfileStageData_WithCreation(int stageId) {
    if (PProfileStage s = getProfileStageData(stageId)) return s;
    auto s = std::make_shared<TProfileStage>();
    s->id = stageId;
    s->stage = catalogueStage(stageId);
    stagesData.push_back(s);
    return s;
}

PProfileLevel TProfile::getProfileLevelData_WithCreation(int stageId, int levelId) {
    PProfileStage s = getProfileStageData_WithCreation(stageId);
    for (const auto& l : s->levels)
        if (l->id == levelId) return l;
    auto l = std::make_shared<TProfileLevel>();
    l->id = levelId;
    s->levels.push_back(l);
    return l;
}

void TProfile::giveActLevelData(const TLevel& level) {
    // A win with no level chosen would record a level 0 that no catalogue has.
    if (nrLevelu < 1) {
        plat::debugLog("profile " + name + ": a win without a current level is not recorded");
        return;
    }
    // Creating the level also creates its stage, so s is never null here.
    PProfileLevel r = getProfileLevelData_WithCreation(nrStageu, nrLevelu);
    PProfileStage s = getProfileStageData(nrStageu);
    // Score and time are overwritten by the latest win, but stars only ever rise.
    r->score = level.score;
    const int stars = std::clamp(level.CountStars(), 0, 3);
    if (stars > r->stars) r->stars = stars;
    r->id = nrLevelu;
    r->time = level.czas;
    s->CountData();
}

int TProfile::HaveAwardById(int id) const { return holds(awards, id) ? 1 : 0; }

// ---- quest rules --------------------------------------------------------------------------

int TProfile::QUEST_AbsolutelyLastLevel() const {
    PStageData sd = catalogueStage(nrStageu);
    // The last level counts every catalogue level of the stage, additional ones included.
    return sd && nrLevelu == static_cast<int>(sd->levels.size()) ? 1 : 0;
}

int TProfile::QUEST_ActLevelIsLastInStage() const { return QUEST_AbsolutelyLastLevel(); }

int TProfile::QUEST_ByLTutorial(const std::string& tipId) const {
    // lekcjeTutoriala holds the tips not yet shown, so this gives 0 while tipId is still listed
    // (case ignored) and 1 once it is gone.
    for (const auto& t : lekcjeTutoriala)
        if (equalsNoCase(t, tipId)) return 0;
    return 1;
}

int TProfile::QUEST_UnlockedAdditional() {
    PProfileStage s = getProfileStageData(nrStageu);
    // The show-levels link and goToStageView are cleared on every call, before any check.
    if (profileLinks.setShowLevels) profileLinks.setShowLevels(0);
    goToStageView = 0;
    if (!s || !s->stage || !hasAdditionalLevels(*s)) return 0;
    // Unlocks only on the last normal level, only once, and using starPer as it was last computed.
    if (nrLevelu != s->stage->ile || s->additionalUnlocked != 0) return 0;
    if (s->starPer < kUnlockRatio) return 0;
    s->additionalUnlocked = 1;
    if (profileLinks.setShowLevels) profileLinks.setShowLevels(1);
    goToStageView = 1;
    return 1;
}

void TProfile::QUEST_CheckUnlockingAnyAdditionals() {
    // Each stage's starPer is recomputed here. Only the first stage that qualifies is unlocked,
    // and it becomes the current stage.
    for (const auto& s : stagesData) {
        if (s->additionalUnlocked != 0 || !hasAdditionalLevels(*s)) continue;
        s->CountData();
        if (s->starPer < kUnlockRatio) continue;
        s->additionalUnlocked = 1;
        if (profileLinks.setShowLevels) profileLinks.setShowLevels(1);
        goToStageView = 1;
        nrStageu = s->id;
        return;
    }
}

int TProfile::QUEST_HowManyStars(int stageId, int levelId) const {
    PProfileLevel l = getProfileLevelData(stageId, levelId);
    // -1 when there is no record, which tells it apart from a win with 0 stars.
    return l ? l->stars : -1;
}

int TProfile::QUEST_PassedLevels() const {
    int n = 0;
    for (const auto& s : stagesData) n += static_cast<int>(s->levels.size());
    return n;
}

// A stage is passed once every normal level of it is won; additional levels
// won on the way do not undo that.
int TProfile::QUEST_PassedStage(int stageId) const {
    PProfileStage s = getProfileStageData(stageId);
    if (!s || !s->stage) return 0;
    int normal = 0;
    for (const auto& l : s->levels)
        if (l->id >= 1 && l->id <= s->stage->ile) ++normal;
    return normal >= s->stage->ile ? 1 : 0;
}

int TProfile::QUEST_PassedStage2(int stageId) const {
    PProfileStage s = getProfileStageData(stageId);
    if (!s || !s->stage) return 0;
    // Once the additional levels are unlocked and started, the stage counts as passed only when
    // its records reach ileAdd.
    if (s->additionalUnlocked && s->additionalStart)
        return static_cast<int>(s->levels.size()) >= s->stage->ileAdd ? 1 : 0;
    return QUEST_PassedStage(stageId);
}

int TProfile::QUEST_HaveParkObjectById(int id) const {
    if (holds(parkItems, id)) return 1;
    // Holding an object's better version counts as holding the object.
    const int better = profileLinks.parkObjectBetter ? profileLinks.parkObjectBetter(id) : 0;
    return better && holds(parkItems, better) ? 1 : 0;
}

void TProfile::QUEST_newPark() {
    parkItems.clear();
    for (int id = 1; id <= 18; ++id) {
        // When the link is set, ids the catalogue lacks are logged and left out of the new park.
        if (profileLinks.parkObjectKnown && !profileLinks.parkObjectKnown(id)) {
            plat::debugLog("new park: the park catalogue has no object " + std::to_string(id));
            continue;
        }
        parkItems.push_back(id);
    }
    parkEtap = 0;
}

void TProfile::QUEST_UnlockStage(int stageId) {
    if (stageId < 1 || stageId > stageCount()) return;
    // Only a stage reached just now flies its marker in: the map unlocks the
    // stages after the passed ones on every visit.
    const bool reached = getProfileStageData(stageId) == nullptr;
    PProfileStage s = getProfileStageData_WithCreation(stageId);
    if (reached && s->levels.empty()) s->showPer = 0;
}

void TProfile::QUEST_startNew() {
    nrLevelu = 0;
    nrStageu = 1;
    puzzles = 0;
    score = 0;
    allCash = 20;
    std::fill(std::begin(powerUpsUse), std::end(powerUpsUse), 0);
    byloStory2 = byloStory3 = byloStory4 = 0;
    byloShowParkInfo = 0;
    byloBoughtInPark = 0;
    if (profileLinks.newQuestSetup) profileLinks.newQuestSetup();
    isKupioneRaz = 0;
    // The old quest's level must not stay resumable in the new quest.
    questLevel.reset();
    stagesData.clear();
    getProfileStageData_WithCreation(1)->showPer = 0;  // the first marker flies in on the first map
    lekcjeTutoriala = profileLinks.allTips ? profileLinks.allTips() : std::vector<std::string>{};
    awards.clear();
    matchType = "SWAP";
    QUEST_UnlockStage(nrStageu);
    // nrLevelu was set to 0 above, so this returns at once and questLevel stays empty.
    QUEST_loadActLevel();
    QUEST_newPark();
    miniStorys = profileLinks.allDialogs ? profileLinks.allDialogs() : std::vector<int>{};
}

int TProfile::QUEST_loadActLevel() {
    // Both failure paths return 0 and leave questLevel as it was. A success loads the level from
    // dataRoot plus its url, into questBoard, with the current matchType, and passes it on through
    // the link.
    if (nrLevelu == 0) return 0;
    PLevelData ld = levelManager ? levelManager->getQuestLevelData(nrStageu, nrLevelu) : nullptr;
    if (!ld) {
        plat::debugLog("profile " + name + ": the catalogue has no level " + std::to_string(nrStageu) + "-" +
                       std::to_string(nrLevelu) + "; the quest level stays as it was");
        return 0;
    }
    questLevel = loadLevel(dataRoot + ld->url, questBoard(), matchType);
    if (questLevel->rows == 0) plat::debugLog("profile " + name + ": level " + ld->url + " has no cells");
    if (profileLinks.questLevelLoaded) profileLinks.questLevelLoaded(questLevel);
    return 1;
}

int TProfile::QUEST_ParkCleared() const {
    // Only direct holdings count here; better versions are not looked at.
    for (int id : {6, 7, 8, 9, 10, 12, 13, 14, 15, 16})
        if (holds(parkItems, id)) return 0;
    return 1;
}

int TProfile::QUEST_ParkRebuild() const {
    for (int id : {19, 21, 22, 24, 25})
        if (!QUEST_HaveParkObjectById(id)) return 0;
    return 1;
}

int TProfile::QUEST_ParkDone() const {
    // Every one of these ids may also be met by its better version.
    if (!QUEST_ParkCleared() || !QUEST_HaveParkObjectById(17) || !QUEST_HaveParkObjectById(44)) return 0;
    for (int id = 19; id <= 42; ++id)
        if (!QUEST_HaveParkObjectById(id)) return 0;
    return 1;
}

std::string TProfile::getNextStage() {
    // Both paths return "MAPA". Past the last stage, nrStageu is clamped back to the last stage,
    // and to 1 when there are none.
    ulozone = 0;
    ++nrStageu;
    // There is no gallery screen: past the last stage, or once the next stage's
    // level is ready, the map lets the player go on.
    if (nrStageu > stageCount()) {
        nrStageu = std::max(1, stageCount());
        plat::debugLog("profile " + name + ": no stage after the last one; going to the map");
        return "MAPA";
    }
    QUEST_loadActLevel();
    plat::debugLog("profile " + name + ": next stage " + std::to_string(nrStageu) + "; going to the map");
    return "MAPA";
}
