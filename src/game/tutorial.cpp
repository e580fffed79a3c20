/*
 * Runs the tutorial's tips: readTips fills allTutorialTips from data/tutorial.dat, and each tip's
 * conditions, action script and erase conditions become lists of words. With no active tip,
 * TTutorial::update starts the first pending tip on the profile's list whose screen matches the
 * current screen and whose conditions all hold; starting it takes its id off that list. An active
 * tip runs its actions one at a time, checks its erase conditions and fades its alpha, and
 * TTutorial drops it once ended() reports so. A tip that locked a screen's GUI unlocks it when it
 * ends, when another tip replaces it, or on Kill. The game answers board queries and hint requests
 * through tutorialLinks.
 */
#include "game/tutorial.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/rcmfile.h"
#include "datafiles/txtfile.h"
#include "gui/mouse.h"
#include "gui/textlayout.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "util/strings.h"
#include "world/profile.h"
#include "world/profilemanager.h"

// The tip catalogue, replaced whole by readTips. Every function below checks the global tutorial
// for null before using it.
std::vector<PTutorialTip> allTutorialTips;
TTutorialLinks tutorialLinks;
TTutorial* tutorial = nullptr;

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;

// Null when the game has not linked a board; conditions that need one then fail.
TM3Game* board() { return tutorialLinks.board ? tutorialLinks.board() : nullptr; }

// Missing words read as 0 or as an empty string, so a short script line never indexes out of
// range.
int intWord(const TWords& w, size_t i) { return i < w.size() ? static_cast<int>(toInt(w[i])) : 0; }
std::string word(const TWords& w, size_t i) { return i < w.size() ? w[i] : std::string(); }
std::string keyword(const TWords& w) { return upper(word(w, 0)); }

// Removes trailing CR and LF only: "A B\r\n" becomes "A B".
std::string stripLineEnd(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// n is a 1-based line number: n = 3 reads lines[2]. 0 and numbers past the end give kBeyondText.
std::string tipText(const std::vector<std::string>& lines, int n) {
    if (n < 1 || n > static_cast<int>(lines.size())) return kBeyondText;
    return stripLineEnd(lines[static_cast<size_t>(n - 1)]);
}

// The slots of the power-up row, as the HUD places them.
bool hudPowerUpDim(int kind, TDim& out) {
    static const float xs[6] = {225, 345, 460, 575, 695, 815};
    if (kind < 1 || kind > 6) return false;
    out = newDimXY(xs[kind - 1], 650);
    return true;
}
}  // namespace

TProfile* tutorialProfile() {
    return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr;
}

// The condition keywords checkCondition recognises.
const std::vector<std::string>& tutorialConditionWords() {
    static const std::vector<std::string> w = {"FADE",     "ALPHA",  "TIP-EXECUTED", "MATCHED", "MATCH",
                                               "CHAIN-BROKE", "LEVEL", "TIMED",     "OBJ",     "ANY-BONUS",
                                               "BONUS",    "BONUS-TYPE", "CHAIN",   "GAME-TYPE", "CHEST",
                                               "IS-CHIP",  "ACTIVEPOWER-UP"};
    return w;
}

// The action keywords _updateActions recognises.
const std::vector<std::string>& tutorialActionWords() {
    static const std::vector<std::string> w = {"WAIT",   "SHOW-ME",      "HIDE-ME",    "LOCK-GUI", "UNLOCK-GUI",
                                               "ARROW",  "DOUBLE-ARROW", "START-HINT", "LIGHT-UP"};
    return w;
}

// The erase keywords checkEraseCond recognises.
const std::vector<std::string>& tutorialEraseWords() {
    static const std::vector<std::string> w = {"MOUSE", "MATCHED", "PARK_BUY", "BOUGHT"};
    return w;
}

// Splits on each single space, so doubled spaces leave empty words in the middle: "ARROW  BONUS"
// gives ["ARROW", "", "BONUS"]. A blank line gives no words, and checkCondition passes an empty
// condition.
TWords compileLine(const std::string& line) {
    TWords words;
    std::string cur;
    for (char ch : stripLineEnd(line)) {
        if (ch == ' ') {
            words.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    words.push_back(cur);
    if (words.back().empty()) words.pop_back();
    return words;
}

// ---- the tip -----------------------------------------------------------------------

const std::string& TTutorialTip::shownText() const {
    // The second text is used only when it is present and the profile's hero is non-zero.
    const TProfile* p = tutorialProfile();
    if (!secondTxt.empty() && p && p->hero != 0) return secondTxt;
    return txt;
}

// Puts the tip back to its start: hidden, not erasing, with the script reloaded from its first
// action and no arrows.
void TTutorialTip::reset() {
    a = dA = 0;
    erase = 0;
    actAction.clear();
    actions.assign(script.begin(), script.end());
    arrows.clear();
    time = 0;
    lockedScreen = nullptr;
}

void TTutorialTip::releaseGui() {
    if (lockedScreen) lockedScreen->unlockGui();
    lockedScreen = nullptr;
}

// The band is as high as the text wrapped at 900 px plus 30, plus 40 more with a title; with no
// font it is 30 (70 with a title). y is 50 normally; 600 is used when bandTop needs it.
void TTutorialTip::countDims() {
    addYText = 0;
    font = tutorial ? tutorial->font[0] : nullptr;
    int h = 0;
    if (font) h = layoutWrappedText(shownText(), 0, 0, 900, "LEFT", font, 1).height;
    ty = 50;
    th = static_cast<float>(h) + 30;
    if (showTitle) {
        th += 40;
        addYText = 40;
    }
    tx = 62;
    awaryjneTY = 600;
}

void TTutorialTip::compileConditions(const std::vector<std::string>& lines) {
    conditions.clear();
    for (const auto& l : lines) conditions.push_back(compileLine(l));
}

void TTutorialTip::compileActions(const std::vector<std::string>& lines) {
    script.clear();
    for (const auto& l : lines) script.push_back(compileLine(l));
    // The script is kept so reset can replay it; actions is the queue that is consumed.
    actions.assign(script.begin(), script.end());
}

void TTutorialTip::compileEraseConditions(const std::vector<std::string>& lines) {
    eraseConds.clear();
    for (const auto& l : lines) eraseConds.push_back(compileLine(l));
}

// All conditions must hold; a tip with none passes.
int TTutorialTip::check(TEkran* s) {
    for (const auto& c : conditions)
        if (!checkCondition(c, s)) return 0;
    return 1;
}

// Holds only on the main game screen (case-insensitive) with a board whose level has a non-zero
// highestMatch.
int TTutorialTip::checkCond_matched(const TWords&, TEkran* s) {
    if (!s || upper(s->id) != "MAIN-GAME") return 0;
    TM3Game* b = board();
    return b && b->level && b->level->highestMatch != 0 ? 1 : 0;
}

// An empty condition passes before the dialog test; any other condition fails while a dialog
// shows. Keywords after the board check need a board with a level. Unknown keywords fail.
int TTutorialTip::checkCondition(const TWords& w, TEkran* s) {
    if (w.empty()) return 1;
    if (tutorialLinks.dialogShowing && tutorialLinks.dialogShowing()) return 0;
    const std::string k = keyword(w), p = word(w, 1);
    const int n = intWord(w, 1);
    TProfile* prof = tutorialProfile();
    TM3Game* b = board();
    // Exact float equality: FADE 0 holds only once fade is exactly 0.
    if (k == "FADE") return s && s->fade == static_cast<float>(n);
    if (k == "ALPHA") return s && s->alpha == static_cast<float>(toDouble(p));
    if (k == "TIP-EXECUTED") return tutorial && tutorial->bylTutorial(p) == 1;
    if (k == "MATCHED") return checkCond_matched(w, s);
    if (k == "MATCH") {
        if (tutorialLinks.isMatch) return tutorialLinks.isMatch() != 0;
        return b && b->getMatchPair() != nullptr;
    }
    if (k == "CHAIN-BROKE") return tutorialLinks.isChainBroken && tutorialLinks.isChainBroken();
    if (k == "LEVEL") return prof && prof->nrLevelu == n;
    if (k == "TIMED") return prof && upper(prof->gameMode) == "TIMED";
    if (k == "OBJ") {
        const int picked = tutorialLinks.pickedParkObject ? tutorialLinks.pickedParkObject() : 0;
        // OBJ 0 never holds, because a picked object must be non-zero.
        return picked != 0 && picked == n;
    }
    if (!b || !b->level) return 0;
    if (k == "ANY-BONUS") return b->isAnyBonus();
    if (k == "BONUS") return b->isBonus(n);
    if (k == "BONUS-TYPE") return b->isBonusType2(p);
    if (k == "CHAIN") {
        TDim d;
        if (!b->getChainDim(n, d)) return 0;
        // Remembered for createArrow's CHAIN arrow, which falls back on it.
        pomChain = d;
        return 1;
    }
    if (k == "GAME-TYPE") return b->matchType == n;
    if (k == "CHEST") return b->isChest == n;
    if (k == "IS-CHIP") return b->level->isChip(n);
    if (k == "ACTIVEPOWER-UP") {
        // Slots are 1 to 6; anything else names no slot.
        if (n < 1 || n > 6 || !prof) return 0;
        return prof->powerUpUnlocked[n - 1] && b->level->powerUp[n - 1] == powerUpMax[n - 1];
    }
    return 0;
}

int TTutorialTip::checkEraseCond_Mouse(const TWords&, TEkran*) { return mouse && mouse->leftPressed ? 1 : 0; }

// An unknown keyword fails. Since all erase conditions must hold, one unknown keyword keeps the
// tip from erasing itself.
int TTutorialTip::checkEraseCond(const TWords& w, TEkran* s) {
    const std::string k = keyword(w);
    const TProfile* p = tutorialProfile();
    if (k == "MOUSE") return checkEraseCond_Mouse(w, s);
    if (k == "MATCHED") return checkEraseCond_Mouse(w, s) || checkCond_matched(w, s);
    if (k == "PARK_BUY") return p && p->byloShowParkInfo == 1;
    if (k == "BOUGHT") return p && p->isKupioneRaz == 1;
    return 0;
}

void TTutorialTip::resetAction(TEkran*) {
    // "WAIT 500" sets a deadline 500 ms from now; without a number the wait lasts until the clock
    // moves on.
    if (keyword(actAction) == "WAIT") time = plat::millisecs() + intWord(actAction, 1);
}

// With the queue empty, actAction stays empty and later calls keep trying.
void TTutorialTip::getNextAction(TEkran* s) {
    if (actions.empty()) return;
    actAction = actions.front();
    actions.pop_front();
    resetAction(s);
}

// The second word picks the target. Arrows marked mine carry a weak link to this tip; the second
// MATCH arrow does not. Any other word takes x, y and rotation from words 1 to 3, so "ARROW 300
// 200 90" puts an arrow at (300,200) turned 90°.
void TTutorialTip::createArrow(const TWords& w) {
    const std::string kind = upper(word(w, 1));
    TM3Game* b = board();
    auto add = [this](float x, float y, float rot, bool mine) {
        auto arrow = std::make_shared<TArrow>(0, x, y, rot);
        if (mine) arrow->myTip = weak_from_this();
        arrows.push_back(arrow);
        return arrow;
    };
    // A place the board cannot give (no such chip, no move) gets no arrow at
    // all rather than one off the screen that still moves the band.
    auto onChip = [&](bool found, const TDim& d) {
        if (!found) {
            plat::debugLog("tutorial: tip " + id + " has nothing to point at for \"ARROW " + kind + "\"");
            return;
        }
        add(d.x, d.y - 40, 180, true)->follow(d.ch);
    };
    TDim d;
    if (kind == "BONUS") {
        onChip(b && b->getBonusDim(intWord(w, 2), d), d);
    } else if (kind == "BONUS-TYPE") {
        onChip(b && b->getBonusTypeDim(word(w, 2), d), d);
    } else if (kind == "PUZZLE") {
        onChip(b && b->getPuzzleDim(d), d);
    } else if (kind == "CHAIN") {
        // A chained cell of the layers asked for, else of any: where the chain is.
        bool found = false;
        if (b) {
            const int layers = intWord(w, 2);
            found = layers > 0 ? b->getChainDim(layers, d) : (b->getChainDim(1, d) || b->getChainDim(2, d));
        }
        // With no chained cell now, the place found by an earlier CHAIN condition or arrow is
        // used; only when that is still (0,0) is the miss logged.
        if (found) pomChain = d;
        if (found || pomChain.x != 0 || pomChain.y != 0) add(pomChain.x, pomChain.y - 40, 180, true);
        else onChip(false, d);
    } else if (kind == "MATCH") {
        PM3Para pair = b ? b->getMatchPair() : nullptr;
        if (!pair) {
            onChip(false, d);
            return;
        }
        dim1 = newDimXY(std::trunc(pair->d1.x), std::trunc(pair->d1.y));
        dim2 = newDimXY(std::trunc(pair->d2.x), std::trunc(pair->d2.y));
        // Both pair arrows sit 40 px up and left of their chips, turned 135°.
        add(dim1.x - 40, dim1.y - 40, 135, true);
        add(dim2.x - 40, dim2.y - 40, 135, false);
    } else if (kind == "POWER-UP-SIDE") {
        const int slot = intWord(w, 2);
        const bool found = tutorialLinks.powerUpDim ? tutorialLinks.powerUpDim(slot, d) : hudPowerUpDim(slot, d);
        if (found) add(d.x, d.y, 180, true);
        else onChip(false, d);
    } else {
        add(static_cast<float>(intWord(w, 1)), static_cast<float>(intWord(w, 2)), static_cast<float>(intWord(w, 3)),
            true);
    }
}

// One step per call: an empty slot pulls the next action and returns, and a finished action is
// cleared. So each instant action takes two updates.
void TTutorialTip::_updateActions(TEkran* s) {
    if (actAction.empty()) {
        getNextAction(s);
        return;
    }
    const std::string k = keyword(actAction);
    bool done = true;
    if (k == "WAIT") {
        done = plat::millisecs() > time;
    } else if (k == "SHOW-ME") {
        dA = 1;
    } else if (k == "HIDE-ME") {
        dA = 0;
    } else if (k == "LOCK-GUI") {
        if (s) {
            s->lockGui();
            // Remembered so releaseGui can unlock this screen when the tip ends or is replaced.
            lockedScreen = s;
        }
    } else if (k == "UNLOCK-GUI") {
        if (s) s->unlockGui();
        // lockedScreen is forgotten only when it is the screen being unlocked.
        if (lockedScreen == s) lockedScreen = nullptr;
    } else if (k == "ARROW" || k == "DOUBLE-ARROW") {
        createArrow(actAction);
    } else if (k == "START-HINT") {
        if (tutorialLinks.showHint2) tutorialLinks.showHint2();
    } else if (k == "LIGHT-UP") {
        // Keeps the board lit for as long as the tip lasts: it never completes.
        if (TM3Game* b = board()) {
            b->dBlyskA = 1;
            b->blyskTime = plat::millisecs() + 5000;
        }
        done = false;
    } else {
        // An action the game does not know would hold the tip on the screen
        // for ever: it is logged and the tip ends.
        plat::debugLog("tutorial: tip " + id + " has an unknown action \"" + word(actAction, 0) + "\"; the tip ends");
        erase = 1;
        for (const auto& ar : arrows) ar->dA = 0;
        actions.clear();
    }
    if (done) actAction.clear();
}

// With no erase conditions the loop passes, so the tip starts erasing as soon as no WAIT is
// current.
void TTutorialTip::_updateErase(TEkran* s) {
    for (const auto& c : eraseConds)
        if (!checkEraseCond(c, s)) return;
    // Compares the raw first word with "WAIT", case-sensitively, unlike keyword(); a running wait
    // holds the erase.
    if (!actAction.empty() && actAction[0] == "WAIT") return;
    erase = 1;
    for (const auto& ar : arrows) ar->dA = 0;
}

// Erasing forces the target to 0, and alpha moves 0.05 a call. The GUI is released as soon as the
// tip counts as ended.
void TTutorialTip::_updateAlpha() {
    if (erase == 1) dA = 0;
    easeToward(a, dA, 0.05f);
    if (ended()) releaseGui();
}

void TTutorialTip::_updateArrows() {
    for (const auto& ar : arrows) ar->update();
    // While the tip shows arrows, the game's own hint is hidden every frame.
    if (!arrows.empty() && tutorialLinks.hideHint) tutorialLinks.hideHint();
}

// Alpha comes first, so an ended tip runs no more actions.
void TTutorialTip::update(TEkran* s) {
    _updateAlpha();
    if (ended()) return;
    _updateActions(s);
    _updateErase(s);
    _updateArrows();
}

void TTutorialTip::draw(TEkran*) {
    if (a == 0) return;
    _drawBack();
    _drawArrows();
    plat::setScale(1, 1);
    plat::setRotation(0);
}

void TTutorialTip::_drawArrows() {
    for (const auto& ar : arrows) ar->draw();
}

// The band moves down to y 600 when the first arrow points above y 300, so the band does not cover
// it.
float TTutorialTip::bandTop() {
    if (arrows.empty()) return ty;
    float ax, ay;
    arrows.front()->target(ax, ay);
    return ay < 300 ? awaryjneTY : ty;
}

void TTutorialTip::_drawBack() {
    // Eases the fade in: a = 0.5 gives about 0.707 of full alpha.
    const float e = std::sin(90 * kDeg * a);
    const float y = bandTop();
    plat::resetDrawState();
    plat::setAlpha(0.5f * e);
    plat::setColor(0, 0, 0);
    plat::drawRect(0, y, 1024, th);
    // Fine gold rules at the band's edges.
    plat::setColor(246, 196, 83);
    plat::setAlpha(0.6f * e);
    plat::drawRect(0, y, 1024, 2);
    plat::drawRect(0, y + th - 2, 1024, 2);
    plat::setColor(255, 255, 255);
    plat::setAlpha(e);
    if (!font) return;
    // Two black copies offset by (-1,-1) and (+1,+1) form a shadow under the white title, centred
    // on x 512.
    if (showTitle && !title.empty()) {
        const int half = plat::textWidth(font, title) / 2;
        plat::setColor(0, 0, 0);
        plat::drawText(font, title, static_cast<float>(511 - half), y + 15 - 1);
        plat::drawText(font, title, static_cast<float>(513 - half), y + 15 + 1);
        plat::setColor(255, 255, 255);
        plat::drawText(font, title, static_cast<float>(512 - half), y + 15);
    }
    drawWrappedTextOutlined(shownText(), static_cast<int>(tx), static_cast<int>(y + 10 + addYText), 900, "CENTER", 0,
                            font, 1);
    plat::resetDrawState();
}

// ---- the manager -------------------------------------------------------------------

void TTutorial::setup() {
    id = "TUTORIAL";
    for (int i = 0; i < 2; ++i) {
        // Both arrow images get centred handles so they turn around their middle.
        arrowImages[i] = loadImageChecked(dataRoot + (i == 0 ? "gfx/gui/tutorial/arrow.png" : "gfx/gui/tutorial/arrow2.png"));
        if (arrowImages[i]) plat::midHandleImage(arrowImages[i]);
    }
    font[0] = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 24);
    font[1] = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 20);
    font[2] = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 24);
    PRCMFile f = loadRCMFile(dataRoot + "data/tutorial.dat");
    const std::string txtFile = f->getString("tutorial::txtFile");
    PTxtFile lines = txtFile.empty() ? nullptr : loadLangText(dataRoot + txtFile);
    readTips(*f, lines ? lines->txt : std::vector<std::string>{});
    if (allTutorialTips.empty()) plat::debugLog("tutorial: data/tutorial.dat holds no tips");

    // Profiles keep tip ids; the catalogue tells which exist and which a new quest starts with.
    profileLinks.tipKnown = [](const std::string& tipId) { return tutorial && tutorial->getTipById(tipId) != nullptr; };
    profileLinks.allTips = [] {
        std::vector<std::string> ids;
        for (const auto& t : allTutorialTips) ids.push_back(t->id);
        return ids;
    };
    // The flag keeps a second setup from wrapping newQuestSetup again. The wrapper runs the
    // earlier hook first, then ends any active tip.
    static bool chained = false;
    if (!chained) {
        chained = true;
        profileLinks.newQuestSetup = [before = profileLinks.newQuestSetup] {
            if (before) before();
            if (tutorial) tutorial->Kill();
        };
    }
}

// The text is read into MAINGROUP only when checkTxt returns 1.
void TTutorial::readTips(const std::string& fileText, const std::vector<std::string>& textLines) {
    TRCMFile f;
    f._txt = fileText;
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    readTips(f, textLines);
}

// Clears the old catalogue and the active tip, then builds tips tut1 to tutN in file order.
void TTutorial::readTips(TRCMFile& f, const std::vector<std::string>& textLines) {
    allTutorialTips.clear();
    actTip.reset();
    const int n = countedEntries(f, "tutorial", "i", "tut");
    for (int i = 1; i <= n; ++i) {
        auto tip = std::make_shared<TTutorialTip>();
        _setupTipStandards(*tip, f, i, textLines);
        _setupTipConditions(*tip, f, i);
        _setupTipActions(*tip, f, i);
        _setupTipEraseConditions(*tip, f, i);
        allTutorialTips.push_back(tip);
    }
}

void TTutorial::_setupTipStandards(TTutorialTip& tip, TRCMFile& f, int i, const std::vector<std::string>& textLines) {
    // Keys look like "tutorial::tut3::id". Ids are upper-cased, which is why getTipById
    // upper-cases its argument too.
    const std::string g = "tutorial::tut" + std::to_string(i) + "::";
    tip.id = upper(f.getString(g + "id"));
    tip.showTitle = f.getInt(g + "showTitle");
    tip.title = tipText(textLines, f.getInt(g + "title"));
    tip.txt = tipText(textLines, f.getInt(g + "txt"));
    tip.secondTxt = tipText(textLines, f.getInt(g + "secondTxt"));
    // A second text that starts with "(" counts as none.
    if (startsWith(tip.secondTxt, "(")) tip.secondTxt.clear();
    tip.screen = upper(f.getString(g + "screen"));
}

namespace {
// Reads numbered keys such as "tutorial::tut3::condition1" onward, as many as countedEntries
// reports.
std::vector<std::string> listLines(TRCMFile& f, const std::string& group, const std::string& countName,
                                   const std::string& stem) {
    std::vector<std::string> lines;
    const int n = countedEntries(f, group, countName, stem);
    for (int j = 1; j <= n; ++j) lines.push_back(f.getString(group + "::" + stem + std::to_string(j)));
    return lines;
}
}  // namespace

void TTutorial::_setupTipConditions(TTutorialTip& tip, TRCMFile& f, int i) {
    tip.compileConditions(listLines(f, "tutorial::tut" + std::to_string(i), "conds", "condition"));
}

void TTutorial::_setupTipActions(TTutorialTip& tip, TRCMFile& f, int i) {
    tip.compileActions(listLines(f, "tutorial::tut" + std::to_string(i), "actions", "action"));
}

void TTutorial::_setupTipEraseConditions(TTutorialTip& tip, TRCMFile& f, int i) {
    tip.compileEraseConditions(listLines(f, "tutorial::tut" + std::to_string(i), "eraseConds", "eraseCondition"));
}

int TTutorial::bylTutorial(const std::string& tipId) {
    const TProfile* p = tutorialProfile();
    // 0 without a profile.
    return p ? p->QUEST_ByLTutorial(tipId) : 0;
}

PTutorialTip TTutorial::getTipById(const std::string& tipId) const {
    const std::string want = upper(tipId);
    for (const auto& t : allTutorialTips)
        if (t->id == want) return t;
    return nullptr;
}

void TTutorial::startTutorial(const std::string& tipId) {
    if (!tipId.empty()) startTutorial(getTipById(tipId));
}

// The tip's id leaves the pending list case-insensitively, so it will not start again from there.
// A different old tip releases its GUI first. Starting the same tip again restarts it.
void TTutorial::startTutorial(const PTutorialTip& tip) {
    if (!tip) return;
    // Pending clicks are forgotten, not a button held down: a drag under way
    // when a tip appears still ends as a move.
    for (int b = 1; b <= 3; ++b) plat::mouseHit(b);
    if (mouse) mouse->leftPressed = mouse->rightPressed = 0;
    if (tutorialLinks.hideHint) tutorialLinks.hideHint();
    if (TProfile* p = tutorialProfile()) {
        auto& pending = p->lekcjeTutoriala;
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [&tip](const std::string& s) { return equalsNoCase(s, tip->id); }),
                      pending.end());
    }
    if (actTip && actTip != tip) actTip->releaseGui();
    actTip = tip;
    tip->reset();
    tip->countDims();
    traceEvent("tip", {{"id", tip->id}});
    plat::debugLog("tutorial: tip " + tip->id);
}

void TTutorial::Kill() {
    if (actTip) actTip->releaseGui();
    actTip.reset();
}

void TTutorial::update() {
    if (actTip) {
        actTip->update(ekr);
        if (actTip && actTip->ended()) actTip.reset();
        return;
    }
    TProfile* p = tutorialProfile();
    if (!p || !ekr) return;
    // No tip starts under a click or a drag: it would swallow the player's move.
    if (mouse && (mouse->leftPressed || mouse->leftHolded)) return;
    const std::string here = upper(ekr->id);
    // A copy: starting a tip takes it off the profile's list.
    const std::vector<std::string> pending = p->lekcjeTutoriala;
    // The first pending tip in profile order that fits wins; at most one starts per frame.
    for (const auto& tipId : pending) {
        PTutorialTip tip = getTipById(tipId);
        if (tip && tip->screen == here && tip->check(ekr)) {
            startTutorial(tip);
            return;
        }
    }
}

void TTutorial::draw() {
    if (actTip) actTip->draw(ekr);
}

void tutorialUpdate(TEkran* screen) {
    const TProfile* p = tutorialProfile();
    // noTutorial stops updating but not drawing, so an active tip stays on the screen unchanged.
    if (!tutorial || noTutorial || !p || p->tutorialOn == 0) return;
    tutorial->ekr = screen;
    tutorial->update();
}

void tutorialDraw(TEkran* screen) {
    const TProfile* p = tutorialProfile();
    if (!tutorial || !p || p->tutorialOn == 0) return;
    tutorial->ekr = screen;
    tutorial->draw();
}

void tutorialEraseTip() {
    // Only flags the tip; its fade happens in later updates.
    if (tutorial && tutorial->actTip) tutorial->actTip->erase = 1;
}

// Each call sets erase and steps the fade one notch. It returns true while a tip is still showing,
// so a caller can poll until it returns false.
bool tutorialFadingForWin() {
    if (!tutorial || !tutorial->actTip) return false;
    tutorial->actTip->erase = 1;
    tutorial->actTip->_updateAlpha();
    if (tutorial->actTip->ended()) tutorial->actTip.reset();
    return tutorial->actTip != nullptr;
}
