#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "game/arrow.h"
#include "gui/guiobject.h"
#include "platform/font.h"

class TM3Game;
class TProfile;
class TTutorial;

using TWords = std::vector<std::string>;

// One teaching tip of "data/tutorial.dat": the screen it belongs to, its
// texts, its start conditions, its little script of actions (show, wait,
// point arrows, lock the GUI, ...) and its erase conditions. The tips are
// shared by every profile; a profile keeps the ids of those it has still
// to see. A tip starts invisible and runs its script one action per frame
// or longer; once its erase conditions hold it fades out and ends.
class TTutorialTip : public std::enable_shared_from_this<TTutorialTip> {
public:
    std::string id;  // upper case
    TDim dim1, dim2;  // the cells of a "MATCH" arrow pair
    std::vector<TWords> conditions;
    std::deque<TWords> actions;  // the script still to run, consumed from the front
    std::vector<TWords> eraseConds;
    std::vector<PArrow> arrows;
    std::string screen;  // id of the screen it shows on, upper case
    std::string title, txt, secondTxt;  // secondTxt, when not empty, is the boy's wording
    int showTitle = 0;
    plat::PFont font;
    TDim pomChain;  // where a "CHAIN" arrow points
    float a = 0, dA = 0;
    int64_t time = 0;  // end of the current "WAIT"
    int erase = 0;
    float tx = 0, ty = 0, th = 0;  // text box left, band top, band height
    TWords actAction;
    float awaryjneTY = 0;  // band top while an arrow points high up
    float addYText = 0;

    // The script as the file gives it; every start runs it from its beginning.
    std::vector<TWords> script;

    void resetAction(TEkran* screen);
    void getNextAction(TEkran* screen);
    void createArrow(const TWords& words);
    int checkEraseCond_Mouse(const TWords& words, TEkran* screen);
    int checkEraseCond(const TWords& words, TEkran* screen);
    void _updateErase(TEkran* screen);
    void _updateActions(TEkran* screen);
    void _updateAlpha();
    void _updateArrows();
    void update(TEkran* screen);
    void _drawBack();
    void _drawArrows();
    void draw(TEkran* screen);
    void compileConditions(const std::vector<std::string>& lines);
    void compileActions(const std::vector<std::string>& lines);
    void compileEraseConditions(const std::vector<std::string>& lines);
    int checkCond_matched(const TWords& words, TEkran* screen);
    int checkCondition(const TWords& words, TEkran* screen);
    int check(TEkran* screen);
    // Back to the start: invisible, not erasing, its whole script to run, no arrows.
    void reset();
    void countDims();
    // The text shown: the boy's wording when the tip has one and the hero is the boy.
    const std::string& shownText() const;
    // Top of the band: out of the way, lower down, while its first arrow points high up.
    float bandTop();
    // Faded out after its erase: the tutorial lets it go.
    bool ended() const { return erase == 1 && a == 0 && dA == 0; }
    // Gives back the GUI a "LOCK-GUI" of this tip took (an ended tip never leaves it locked).
    void releaseGui();

private:
    TEkran* lockedScreen = nullptr;
};
using PTutorialTip = std::shared_ptr<TTutorialTip>;

// Every tip of the file, in file order.
extern std::vector<PTutorialTip> allTutorialTips;

// A line of the tip file split into words: every blank starts a new word (two
// blanks give an empty word) and one trailing empty word is dropped.
TWords compileLine(const std::string& line);

// The keywords the tips understand, upper case: conditions, actions and
// erase conditions (the data check holds the file to them).
const std::vector<std::string>& tutorialConditionWords();
const std::vector<std::string>& tutorialActionWords();
const std::vector<std::string>& tutorialEraseWords();

// What the tips read of the screens they teach on and do to them. The game
// screen, the park and the comic dialogs set their entries when they exist;
// while one is unset the conditions that need it do not hold and the
// actions that need it do nothing.
struct TTutorialLinks {
    std::function<TM3Game*()> board;         // the game screen's board
    std::function<int()> isMatch;            // a swap move exists (default: asks the board)
    std::function<int()> isChainBroken;      // a chain broke in this level
    std::function<bool(int kind, TDim& out)> powerUpDim;  // power-up slot 1..6 (default: the HUD's slots)
    std::function<void()> showHint2;
    std::function<void()> hideHint;
    // The park object picked and fully shown (its id), 0 for none.
    std::function<int()> pickedParkObject;
    // A comic dialog is showing (no tip starts meanwhile).
    std::function<bool()> dialogShowing;
};
extern TTutorialLinks tutorialLinks;

// The tutorial: the tip catalogue and the one tip current at a time. The
// screens call tutorialUpdate and tutorialDraw every frame; the first tip
// pending for the current profile whose screen is the caller and whose
// conditions all hold starts, and is taken off the profile's list.
class TTutorial : public TEkran {
public:
    plat::PFont font[3];
    TEkran* ekr = nullptr;  // the screen of the last hook
    PTutorialTip actTip;

    void setup() override;
    void draw() override;
    void update() override;
    // Reads the catalogue from the text of a tip file and the lines of its
    // text file (setup, tests).
    void readTips(const std::string& fileText, const std::vector<std::string>& textLines);
    void readTips(class TRCMFile& f, const std::vector<std::string>& textLines);
    void _setupTipStandards(TTutorialTip& tip, TRCMFile& f, int i, const std::vector<std::string>& textLines);
    void _setupTipConditions(TTutorialTip& tip, TRCMFile& f, int i);
    void _setupTipActions(TTutorialTip& tip, TRCMFile& f, int i);
    void _setupTipEraseConditions(TTutorialTip& tip, TRCMFile& f, int i);
    int bylTutorial(const std::string& tipId);
    void startTutorial(const PTutorialTip& tip);
    void startTutorial(const std::string& tipId);
    PTutorialTip getTipById(const std::string& tipId) const;
    void Kill();
};
extern TTutorial* tutorial;

// The hooks the screens call each frame. Nothing happens with
// "noTutorial.txt", without a profile or with the profile's tips off.
void tutorialUpdate(TEkran* screen);
void tutorialDraw(TEkran* screen);
// The game screen's win: the current tip, if any, starts to fade out.
void tutorialEraseTip();
// The win sequence waits for that: fades the current tip one frame on;
// true while a tip is still current.
bool tutorialFadingForWin();

// The current profile (profileManager's), or none.
TProfile* tutorialProfile();
