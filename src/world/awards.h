#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/graphics.h"

class TProfile;

// One award of the quest: its id (1 to 18 in the shipped catalogue) and its
// two texts in one wording.
class TAward {
public:
    int id = 0;
    std::string title;
    std::string descr;
};
using PAward = std::shared_ptr<TAward>;

// The two wordings of the catalogue, the same ids in file order: the girl's
// texts and the boy's. A profile keeps award ids; these resolve them.
extern std::vector<PAward> awardsFemale;
extern std::vector<PAward> awardsMale;

// Reads "data/awards.dat" and both text files into new catalogues. A text
// line the files lack reads as the text files' out-of-range marker.
void loadAwards();
// The same from the award file's text and the two wordings' lines (tests).
void loadAwardsFrom(const std::string& awardFileText, const std::vector<std::string>& femaleLines,
                    const std::vector<std::string>& maleLines);
// The award with that id in the boy's wording (male nonzero) or the girl's; none when missing.
PAward getAwardById(int id, int male);
// The emblem of an award ("gfx/gui/awards/award<id>.png"), loaded once, mid-handled; none when missing.
plat::PImage awardEmblem(int id);

// ---- the award checks -------------------------------------------------------------
// Each announces its award over `screen` when the current profile does not
// hold it yet and has reached the milestone. The win screen runs the quest
// checks, the game screen the power-up check after each use, the park the
// park checks whenever its contents change.
void checkStage1Award(TEkran* screen);
void checkStages1To3Award(TEkran* screen);
void checkAllStagesAward(TEkran* screen);
void checkFirstLevelAward(TEkran* screen);
void checkLevels15Award(TEkran* screen);
void checkLevels50Award(TEkran* screen);
void checkScore100000Award(TEkran* screen);
void checkScore250000Award(TEkran* screen);
void checkScore1000000Award(TEkran* screen);
void checkPowerUpAward0(TEkran* screen);
void checkPowerUpAward1(TEkran* screen);
void checkPowerUpAward2(TEkran* screen);
void checkPowerUpAward3(TEkran* screen);
void checkPowerUpAward4(TEkran* screen);
void checkPowerUpAward5(TEkran* screen);
void checkParkClearedAward(TEkran* screen);
void checkParkRebuiltAward(TEkran* screen);
void checkParkDoneAward(TEkran* screen);

// The win screen's checks in their order (4, 5, 6, 1, 2, 3, 7, 8, 9); awards
// won together are announced one after another.
void checkWinAwards(TEkran* screen);
// The check of power-up slot 0..5, after a use of it.
void checkPowerUpAward(int slot, TEkran* screen);
// The three park milestones (16, 17, 18), whenever the park's contents change.
void checkParkAwards(TEkran* screen);

// The ids the current profile has earned but does not hold, among `ids`, in
// that order (what the checks would announce; tests and tools).
std::vector<int> awardsDue(const TProfile& p, const std::vector<int>& ids);

// The announcement: a modal overlay over the screen where the award was won.
// It darkens that screen, shows "award received", the award's emblem, title
// and description, and fades out at a click. The award goes into the profile
// when the announcement starts (the profile is saved with everything else).
class TGiveAward : public TEkran {
public:
    PAward award;
    TEkran* back = nullptr;  // drawn underneath

    // `record` 0 shows the award without giving it (a preview).
    void prepare(const PAward& a, TEkran* under, int record = 1);
    void mainLoop(const PAward& a, TEkran* under, int record = 1);
    void update() override;
    void draw() override;
};
extern TGiveAward* giveAward;
