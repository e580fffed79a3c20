/*
 * Builds two award catalogues, with male and female wording, from the award data file and two text
 * files. It decides from a profile's progress whether awards 1 to 18 are earned and announces
 * newly earned ones. Every check function goes through checkAward, which needs the current profile
 * and skips held or unearned awards. It then looks up the entry for the profile's sex and hands it
 * to the giveAward screen. That screen's prepare can record the id in the profile, and its
 * mainLoop fades an overlay in over the screen underneath until a click or key fades it out.
 */
#include "world/awards.h"

#include <algorithm>
#include <map>

#include "app/display.h"
#include "app/globals.h"
#include "app/trace.h"
#include "datafiles/rcmfile.h"
#include "datafiles/txtfile.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/log.h"
#include "world/awardsscreen.h"
#include "world/profile.h"
#include "world/profilemanager.h"

std::vector<PAward> awardsFemale;
std::vector<PAward> awardsMale;
TGiveAward* giveAward = nullptr;

namespace {
// A line of a wording; files may end their lines either way.
std::string wordingLine(const std::vector<std::string>& lines, int n) {
    // n counts from 1; 0, a negative number or one past the end gives kBeyondText.
    if (n < 1 || n > static_cast<int>(lines.size())) return kBeyondText;
    std::string s = lines[static_cast<size_t>(n - 1)];
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

void fillCatalogues(TRCMFile& f, const std::vector<std::string>& female, const std::vector<std::string>& male) {
    awardsFemale.clear();
    awardsMale.clear();
    const int n = countedEntries(f, "awards", "i", "award");
    for (int k = 1; k <= n; ++k) {
        const std::string a = "awards::award" + std::to_string(k) + "::";
        const int id = f.getInt(a + "id"), name = f.getInt(a + "name"), descr = f.getInt(a + "descr");
        // An entry with id 0 or less adds to neither list, so the two lists keep the same ids in
        // the same order.
        if (id <= 0) {
            plat::debugLog("awards: award" + std::to_string(k) + " has no id; skipped");
            continue;
        }
        auto make = [&](const std::vector<std::string>& lines) {
            auto w = std::make_shared<TAward>();
            w->id = id;
            w->title = wordingLine(lines, name);
            w->descr = wordingLine(lines, descr);
            return w;
        };
        // Both entries share id, name and descr line numbers; only the text they are read from
        // differs.
        awardsMale.push_back(make(male));
        awardsFemale.push_back(make(female));
    }
}

// Null with no manager or no profile loaded, and then every check does nothing.
TProfile* currentProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

// Whether the profile has reached the milestone of an award (1 to 18).
bool earned(const TProfile& p, int id) {
    switch (id) {
        case 1: return p.QUEST_PassedStage(1);
        case 2: return p.QUEST_PassedStage(1) && p.QUEST_PassedStage(2) && p.QUEST_PassedStage(3);
        case 3:
            for (int s = 1; s <= 5; ++s)
                if (!p.QUEST_PassedStage(s)) return false;
            return true;
        case 4: return p.QUEST_PassedLevels() >= 1;
        case 5: return p.QUEST_PassedLevels() >= 15;
        case 6: return p.QUEST_PassedLevels() >= 50;
        case 7: return p.score >= 100000;
        case 8: return p.score >= 250000;
        case 9: return p.score >= 1000000;
        // Ids 10 to 15 map to powerUpsUse slots 0 to 5: id 12 needs slot 2 used at least 25 times.
        case 10: case 11: case 12: case 13: case 14: case 15: return p.powerUpsUse[id - 10] >= 25;
        case 16: return p.QUEST_ParkCleared();
        case 17: return p.QUEST_ParkRebuild();
        case 18: return p.QUEST_ParkDone();
        default: return false;
    }
}

// Announces award `id` over `screen` when the current profile has earned it and does not hold it yet.
void checkAward(int id, TEkran* screen) {
    TProfile* p = currentProfile();
    // The held check comes first, so a held award is never tested again.
    if (!p || p->HaveAwardById(id) || !earned(*p, id)) return;
    // iAmMale picks the catalogue whose wording is shown.
    PAward a = getAwardById(id, p->iAmMale());
    if (!a) {
        plat::debugLog("awards: award " + std::to_string(id) + " is earned but not in the catalogue");
        return;
    }
    traceEvent("award", {{"id", traceRaw(std::to_string(id))}});
    plat::debugLog("award " + std::to_string(id) + " for " + p->name);
    if (giveAward) giveAward->mainLoop(a, screen);
    else p->awards.push_back(id);
}
}  // namespace

void loadAwards() {
    PRCMFile f = loadRCMFile(dataRoot + "data/awards.dat");
    PTxtFile female = loadLangText(dataRoot + "txt/awardsFemale.txt");
    PTxtFile male = loadLangText(dataRoot + "txt/awardsMale.txt");
    // A missing text file gives empty lines, so every title and description becomes kBeyondText.
    fillCatalogues(*f, female ? female->txt : std::vector<std::string>{}, male ? male->txt : std::vector<std::string>{});
    if (awardsMale.empty()) plat::debugLog("awards: data/awards.dat lists no awards");
    // Profiles keep award ids; ids the catalogue lacks are dropped when a profile is read.
    profileLinks.awardKnown = [](int id, bool male) { return getAwardById(id, male ? 1 : 0) != nullptr; };
}

void loadAwardsFrom(const std::string& awardFileText, const std::vector<std::string>& femaleLines,
                    const std::vector<std::string>& maleLines) {
    TRCMFile f;
    f._txt = awardFileText;
    // The text is parsed into groups only when checkTxt returns 1.
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    fillCatalogues(f, femaleLines, maleLines);
}

PAward getAwardById(int id, int male) {
    // A nonzero male searches the male list; the first entry with the id is returned.
    for (const auto& a : male ? awardsMale : awardsFemale)
        if (a->id == id) return a;
    return nullptr;
}

plat::PImage awardEmblem(int id) {
    // The cache lives for the whole run, and a failed load is stored as null so the file is not
    // tried again.
    static std::map<int, plat::PImage> emblems;
    auto it = emblems.find(id);
    if (it != emblems.end()) return it->second;
    plat::PImage img = plat::loadImage(dataRoot + "gfx/gui/awards/award" + std::to_string(id) + ".png");
    if (img) plat::midHandleImage(img);
    emblems[id] = img;
    return img;
}

void checkStage1Award(TEkran* s) { checkAward(1, s); }
void checkStages1To3Award(TEkran* s) { checkAward(2, s); }
void checkAllStagesAward(TEkran* s) { checkAward(3, s); }
void checkFirstLevelAward(TEkran* s) { checkAward(4, s); }
void checkLevels15Award(TEkran* s) { checkAward(5, s); }
void checkLevels50Award(TEkran* s) { checkAward(6, s); }
void checkScore100000Award(TEkran* s) { checkAward(7, s); }
void checkScore250000Award(TEkran* s) { checkAward(8, s); }
void checkScore1000000Award(TEkran* s) { checkAward(9, s); }
void checkPowerUpAward0(TEkran* s) { checkAward(10, s); }
void checkPowerUpAward1(TEkran* s) { checkAward(11, s); }
void checkPowerUpAward2(TEkran* s) { checkAward(12, s); }
void checkPowerUpAward3(TEkran* s) { checkAward(13, s); }
void checkPowerUpAward4(TEkran* s) { checkAward(14, s); }
void checkPowerUpAward5(TEkran* s) { checkAward(15, s); }
void checkParkClearedAward(TEkran* s) { checkAward(16, s); }
void checkParkRebuiltAward(TEkran* s) { checkAward(17, s); }
void checkParkDoneAward(TEkran* s) { checkAward(18, s); }

void checkWinAwards(TEkran* screen) {
    // Levels are checked first, then stages, then score, so several awards earned by one win are
    // announced one after another in this order.
    for (int id : {4, 5, 6, 1, 2, 3, 7, 8, 9}) checkAward(id, screen);
}

void checkPowerUpAward(int slot, TEkran* screen) {
    // A slot outside 0 to 5 is ignored.
    if (slot >= 0 && slot < 6) checkAward(10 + slot, screen);
}

// A park milestone counts as soon as it is reached, whatever made it so (a
// purchase, a removal, the end of an object's fade).
void checkParkAwards(TEkran* screen) {
    for (int id : {16, 17, 18}) checkAward(id, screen);
}

// Ids not earned or already held are dropped and the order is kept. Nothing is announced or
// recorded.
std::vector<int> awardsDue(const TProfile& p, const std::vector<int>& ids) {
    std::vector<int> due;
    for (int id : ids)
        if (!p.HaveAwardById(id) && earned(p, id)) due.push_back(id);
    return due;
}

// ---- the announcement -------------------------------------------------------------

void TGiveAward::prepare(const PAward& a, TEkran* under, int record) {
    award = a;
    back = under;
    ekran = under;
    alpha = 0;
    dAlpha = 1;
    aSpeed = 0.05f;
    // The id is recorded only when record is nonzero, a profile exists and it does not hold the id
    // yet, so no id is stored twice.
    if (TProfile* p = currentProfile(); record && p && a && !p->HaveAwardById(a->id)) p->awards.push_back(a->id);
    // The press that won the award must not close its announcement.
    plat::flushKeys();
    plat::flushMouse();
    if (mouse) mouse->clear();
    if (globalSnd) globalSnd->playFireWork();
}

void TGiveAward::mainLoop(const PAward& a, TEkran* under, int record) {
    TScreenScope scope("GIVEAWARD");
    prepare(a, under, record);
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        const bool close = (mouse && mouse->leftPressed) || plat::keyHit(plat::key::RETURN) ||
                           plat::keyHit(plat::key::SPACE) || plat::keyHit(plat::key::ESCAPE);
        // Setting dAlpha to 0 starts the fade-out; the loop ends once _updateAlpha has brought
        // alpha back to 0.
        if (close) dAlpha = 0;
        if (dAlpha == 0 && alpha == 0) break;
    }
    if (mouse) mouse->clear();
}

void TGiveAward::update() {
    frameInput();
    _updateAlpha();
}

void TGiveAward::draw() {
    // The screen underneath is redrawn every frame, so the overlay always sits over its current
    // picture.
    if (back) back->draw();
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    // At full alpha the screen underneath is darkened by 75%.
    plat::setAlpha(0.75f * alpha);
    plat::drawRect(0, 0, 1024, 768);
    plat::setColor(255, 255, 255);
    // A calm band behind the texts, so the screen underneath never shows
    // through the words, and a burst of light behind the emblem.
    if (const plat::PImage band = awardsScreen ? awardsScreen->announce : nullptr) {
        plat::setAlpha(alpha);
        plat::drawImage(band, 0, 0);
    } else {
        plat::setColor(24, 18, 52);
        plat::setAlpha(0.85f * alpha);
        // The fallback band runs from y 262 down 290 px, behind the heading at 270 through the
        // description at 480.
        plat::drawRect(0, 262, 1024, 290);
        plat::setColor(255, 255, 255);
    }
    if (!award) return;
    if (plat::PImage e = awardEmblem(award->id)) {
        // The emblem grows into place as the overlay fades in.
        const float s = 1.5f + 0.25f * alpha;
        plat::setAlpha(alpha);
        plat::setScale(s, s);
        plat::drawImageShadowed(e, 512, 165, 0, 3, 4, 0.4f);
        plat::setScale(1, 1);
    }
    const plat::PFont big = awardsScreen ? awardsScreen->font3 : nullptr;
    const plat::PFont small = awardsScreen ? awardsScreen->font4 : nullptr;
    const std::string heading = awardsScreen ? awardsScreen->txtAwardReceived : std::string();
    // A long title is narrowed to the screen rather than cut at its edges.
    auto line = [&](const plat::PFont& f, const std::string& t, float y, int r, int g, int b) {
        if (!f || t.empty()) return;
        const float w = static_cast<float>(plat::textWidth(f, t));
        // Text wider than 960 px is shrunk to fit: 1200 px gives s = 0.8 and a drawn width of 960.
        const float s = w > 960 ? 960 / w : 1.0f;
        plat::setScale(s, s);
        // Half the scaled width, rounded down: 1200 px at 0.8 gives 480, so the line starts at x
        // 32.
        const float half = static_cast<float>(static_cast<int>(w * s) / 2);
        // Shifts a shrunk line down by half its lost height: 40 px at s = 0.8 gives dy = 4.
        const float dy = (1 - s) * static_cast<float>(plat::textHeight(f, t)) / 2;
        plat::setColor(0, 0, 0);
        plat::setAlpha(0.3f * alpha);
        // The shadow sits 3 px right and 3 px down at 30% of the overlay's alpha.
        plat::drawText(f, t, 515 - half, y + 3 + dy);
        plat::setColor(r, g, b);
        plat::setAlpha(alpha);
        plat::drawText(f, t, 512 - half, y + dy);
        plat::setScale(1, 1);
    };
    // Without awardsScreen the fonts are null and every line is skipped, so only the overlay and
    // the emblem show.
    line(big, heading, 270, 255, 255, 255);
    line(big, award->title, 380, 0, 255, 255);
    line(small, award->descr, 480, 255, 255, 255);
    plat::resetDrawState();
}
