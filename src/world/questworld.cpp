/*
 * Connects the controller's quest world interface to the live game. Profile fields and quest calls
 * go to the profile manager's current profile, and stage sizes come from the level manager. Screen
 * actions go through the questScreens callbacks, which each screen fills in. The profile accessors
 * dereference the current profile unchecked, so hasProfile must answer true before any of them is
 * called. Catalogue queries return 0 or null while no level manager exists, and a screen call does
 * nothing while its callback is unset.
 */
#include "world/questworld.h"

#include "match3/levelmanager.h"
#include "world/profilemanager.h"

TQuestScreens questScreens;

namespace {
// Dereferences without a check: with no profile manager or no current profile this is undefined,
// which is why callers test hasProfile first.
TProfile& cur() { return *profileManager->profile; }

PStageData stageData(int stage) { return levelManager ? levelManager->getStageData(stage) : nullptr; }
}  // namespace

bool TProfileQuestWorld::hasProfile() { return profileManager && profileManager->profile; }
int TProfileQuestWorld::nrStageu() { return cur().nrStageu; }
void TProfileQuestWorld::setNrStageu(int v) { cur().nrStageu = v; }
int TProfileQuestWorld::nrLevelu() { return cur().nrLevelu; }
void TProfileQuestWorld::setNrLevelu(int v) { cur().nrLevelu = v; }

int TProfileQuestWorld::storyShown(int n) {
    TProfile& p = cur();
    // Only stories 2, 3 and 4 are recorded; any other number reads as 0, and setStoryShown ignores
    // it.
    return n == 2 ? p.byloStory2 : n == 3 ? p.byloStory3 : n == 4 ? p.byloStory4 : 0;
}

void TProfileQuestWorld::setStoryShown(int n, int v) {
    TProfile& p = cur();
    if (n == 2) p.byloStory2 = v;
    else if (n == 3) p.byloStory3 = v;
    else if (n == 4) p.byloStory4 = v;
}

bool TProfileQuestWorld::QUEST_ParkStage(int n) {
    TProfile& p = cur();
    // Only park stages 1 to 3 exist; any other number answers false.
    return n == 1 ? p.QUEST_ParkStage1() : n == 2 ? p.QUEST_ParkStage2() : n == 3 ? p.QUEST_ParkStage3() : false;
}

bool TProfileQuestWorld::QUEST_UnlockedAdditional() { return cur().QUEST_UnlockedAdditional() != 0; }
void TProfileQuestWorld::QUEST_startNew() { cur().QUEST_startNew(); }
int TProfileQuestWorld::QUEST_loadActLevel() { return cur().QUEST_loadActLevel(); }
void TProfileQuestWorld::QUEST_UnlockStage(int stage) { cur().QUEST_UnlockStage(stage); }
// Saves the current profile and hands the result to the manager's report under the name "profile".
void TProfileQuestWorld::saveProfile() { profileManager->reportSave(cur().save(), "profile"); }
std::string TProfileQuestWorld::getNextStage() { return cur().getNextStage(); }
std::string TProfileQuestWorld::gameType() { return cur().gameType; }
void TProfileQuestWorld::setGoToStageView(int v) { cur().goToStageView = v; }

bool TProfileQuestWorld::additionalUnlocked(int stage) {
    PProfileStage s = cur().getProfileStageData(stage);
    return s && s->additionalUnlocked;
}

bool TProfileQuestWorld::additionalStart(int stage) {
    PProfileStage s = cur().getProfileStageData(stage);
    return s && s->additionalStart;
}

int TProfileQuestWorld::stageLevels(int stage) {
    PStageData s = stageData(stage);
    return s ? s->ile : 0;
}

int TProfileQuestWorld::stageAdditionalLevels(int stage) {
    PStageData s = stageData(stage);
    return s ? s->ileAdd : 0;
}

int TProfileQuestWorld::stageCount() { return levelManager ? static_cast<int>(levelManager->stages.size()) : 0; }

void TProfileQuestWorld::setContinueLevel(int v) {
    if (questScreens.setContinueLevel) questScreens.setContinueLevel(v);
}

void TProfileQuestWorld::setQuestLevelOnGame() {
    if (questScreens.setLevel) questScreens.setLevel(cur().questLevel);
}

void TProfileQuestWorld::setStartData() {
    if (questScreens.setStartData) questScreens.setStartData();
}

void TProfileQuestWorld::loadStory(int n) {
    if (questScreens.loadStory) questScreens.loadStory(n);
}

bool TProfileQuestWorld::thereIsNotPlayedLevel() {
    // An unset callback answers false, so without a map screen there is never an unplayed level.
    return questScreens.thereIsNotPlayedLevel && questScreens.thereIsNotPlayedLevel();
}

bool TProfileQuestWorld::thereIsNo3StarLevel() {
    TProfile& p = cur();
    // Walks stages in stagesData order and their levels in order. For example, if stage 2 level 4
    // is the first with 2 stars, the profile moves to stage 2, level 4 and loads it as the quest
    // level. When every recorded level has 3 stars, or none are recorded, it returns false and
    // leaves the stage and level as they were.
    for (const auto& s : p.stagesData)
        for (const auto& l : s->levels)
            if (l->stars < 3) {
                p.nrStageu = s->id;
                p.nrLevelu = l->id;
                p.QUEST_loadActLevel();
                return true;
            }
    return false;
}
