#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "game/arrow.h"
#include "game/gameeffects.h"
#include "game/typebutton.h"
#include "match3/m3game.h"
#include "match3/m3screen.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/layercache.h"

class TLevelData;
class TLightning;
class TLCCaption;
class TMainGame;

// The board's view of the game screen (TM3Screen): its state, the score and
// coin callbacks, the hero, the level clock and the match type being changed
// to. A separate object, so that the screen keeps its own fields under their
// own names (`state`, `levelTime`, `changingMatchType`).
class TMainGameHooks : public TM3Screen {
public:
    TMainGame* game = nullptr;

    std::string state() const override;
    void addScore(float x, float y, int score) override;
    void useCoin(TTile& tile) override;
    void chainBroken() override;
    void puzzlePickedUp() override;
    int changingMatchType() const override;
    int hero() const override;
    int levelTime() const override;
    int levelNumber() const override;
    void movePlayed(const std::string& what) override;
    bool showTiles() const override;
    bool showTileAfterFlash() const override;
    float oznP() const override;
    void refillDone() override;
};

// What the game screen hands to the parts of the game that come after it
// (tutorial, awards, play log). Each owner sets its entries at start-up;
// while one is unset the step is skipped.
struct TMainGameLinks {
    std::function<void(TEkran*)> tutorialUpdate;   // "NORMAL" frames
    std::function<void(TEkran*)> tutorialDraw;     // "NORMAL" and "WIN" frames
    std::function<void()> tutorialEraseTip;        // a win: the current tip fades out
    std::function<bool()> tutorialFadingForWin;    // the win waits while a tip is still current
    // A play-log record of the attempt: 1 won, 0 lost, -1 left to the menu, -2 restarted.
    std::function<void(int result)> playLog;
    // The award rules after a power-up of slot 0..5 was used.
    std::function<void(int slot, TEkran* screen)> powerUpAward;
    // The win screen's award checks, over the win screen.
    std::function<void(TEkran* screen)> winAwards;
};
extern TMainGameLinks mainGameLinks;

// The game-play screen: one level from its intro through play to the win or
// loss. It owns the board controller, keeps the level clock and the timed
// mode's countdown, the score and stars, the HUD, the six power-ups with
// their modes, the match-type buttons and the hints; it updates and draws
// every effect list, opens the in-game menu (the options panel), the win
// screen and the lose screen, and returns "PARK", "MAIN-MENU" or
// "RESTART-LEVEL" to the controller.
//
// The quest gives it a level with setLevel (and setStartData for a fresh
// start); the controller runs mainLoop under the name "MAIN-GAME".
class TMainGame : public TEkran, public TEffectsHost {
public:
    TMainGame();
    ~TMainGame() override;

    // ---- HUD pictures and fonts ----
    plat::PImage nImg[10];
    int nAddY[10] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
    plat::PImage timeBar, timePanel, timePodklad, timeLine, timeGlass, tick;
    plat::PImage podPrzycisk, podPrzycisk2, podBonus, pasek, pasekDno, pasekRamka, panelUp, panelDown;
    // The HUD's large pictures, drawn with their opaque middles unblended.
    plat::TPanelPicture panelUpPic, panelDownPic, pasekDnoPic, podPrzycisk2Pic, timePodkladPic;
    plat::PImage starImg[3], starImage;
    plat::PImage trybImg[3], trybImgSmall[3];
    plat::PImage powerUpImg[2][6][2];  // [0 the girl, 1 the boy][slot][0 charged, 1 empty]
    plat::PImage scoreimg, levelImg;
    plat::PFont scoreFont1, multiFont, scoreFont2, timeFont, toolTipFont, matchFont, toolTipTitleFont, tipFont;
    plat::PFont systemFont;

    // ---- texts of "txt/mainGame.txt" ----
    std::string txtScore, txtTime, txtLevel, txtTilesLeft, txtPuzzlesLeft;
    std::string txtMatch[3];
    std::string txtPowerUp[6], txtPowerUpOpis[6];
    std::string txtNotAvailable, txtCharged, txtReadyToUse;
    std::string txtPicKTile1, txtPickTile2, txtPickTile3, txtPickTile4;

    // ---- the level ----
    PLevel level;
    TM3Game m3Game;
    TMainGameHooks hooks;
    std::shared_ptr<TLevelData> actLd;  // catalogue record: the star thresholds
    PChipData chipTab[6];               // chip type that charges each power-up slot

    // ---- play state ----
    int tryb = 0;       // power-up mode: 1 hammer, 2 vanish, 3 cross-fire, 4 convert
    int checked = 0;    // the resting board was checked
    int continueLevel = 0;
    int bonusUse[6] = {};
    int byloZnak = 0;
    std::shared_ptr<TLightning> lightning;
    int64_t secondTime = 0;   // next countdown tick
    int64_t secondTime2 = 0;  // next level-clock tick
    int levelTime = 0;        // seconds played in this level
    PMatchInfo hintInfo;
    int64_t hintTime = 0;
    std::vector<PArrow> arrows;
    float oznP = 0, dOznP = 0;  // pulse of the glow on marked tiles
    float hper = 0, dhper = 0;  // level-start progress
    int64_t blaskPuzzliTime = 0;
    TChipList vanishList;       // chips a power-up previews
    int64_t vanishPartTime = 0;
    float guiAlpha = 0;
    int64_t endTime = 0;
    float znakPer = 0, dZnakPer = 0;
    int64_t znakTime = 0, znakWaitTime = 0;
    int64_t partTime = 0;
    std::vector<int> listaCzasow;  // level seconds at which puzzle pieces were collected
    int toExit = 0;
    int chainBroken = 0;
    float starsA = 1;              // fade-in of the newest star
    int64_t timePartTime = 0;
    int buttonAddY = 5;
    int overPowerUp = -1;
    int64_t stateWinTime = 0;
    float powerUpShow[6][2] = {};
    float lastX1 = 0, lastY1 = 0, bonusX1 = 0, bonusY1 = 0, lastX2 = 0, lastY2 = 0, bonusX2 = 0, bonusY2 = 0;
    float bonusRot = 0, bonusOdl = 50, bonusRotP = 0, dBonusRotP = 0;
    int pos1X = 33, pos1Y = 632;
    int pos2X = 46, pos2Y = 724;
    int pos3X = 135, pos3Y = 733;
    PTypeButton typeButton[3];
    std::shared_ptr<TLCCaption> lcCaption;
    int changingMatchType = 0;  // 1 swap, 2 chain, 3 group being switched to; 0 none
    TChipList chipsToDestroy;   // bonus chips still to fire in the win sequence

    // ---- developer overlay ----
    int64_t drawTime = 0;
    int64_t updateTime = 0;
    int allTimes[20] = {};
    std::string allObjects[20];

    // ---- the screen ----
    void setup() override;
    void draw() override;
    void update() override;
    void _drawGui() override { _drawGUI(); }
    void _updateGui() override { _updateGUI(); }
    void _updateFromOtherScreen() override {}
    void _setupGUI();
    void _setupGame();
    void _setupTexts();

    // Gives the screen a level (and saves the profile); the next mainLoop plays it.
    void setLevel(const PLevel& l);
    void setStartData();
    void setState(const std::string& s);
    void prepare();
    std::string mainLoop();
    void finish();

    // ---- scoring and the board's call-backs ----
    void addScore(float x, float y, int points);
    void useCoin(TTile& tile);
    int isChainBroken() const { return chainBroken; }
    int isMatch();
    // The board's refill after a clearing has landed: a pending match-type change takes effect.
    void refillDone();

    // ---- the flow ----
    void WIN();
    void LOSE();
    void CHEATWIN();
    void StopBlysk();
    void ChangeMatchType(int kind);
    void goMENU();
    void sendAllToOdpady();
    void FireLightning(float x, float y, int count);
    void initBegin();
    void initEnd();
    void _prepareSelf();
    void _prepareNapisy();
    // Rows of the two intro captions (kept as given when they clear the sign of match type `kind`).
    void _introCaptionRows(int kind, float& top, float& bottom) const;
    void _prepareNapisy2();
    void _prepareLog();
    void _prepareMusic();
    void _prepareTypeButtons();
    void _preparePowerUps();
    void _updateState();
    void _STATE_Begin();
    void _STATE_BEGIN1();
    void _STATE_Normal();
    void _STATE_WaitTryb();
    void _STATE_Win();
    void _STATE_win_end();
    void _STATE_next_level();
    void _STATE_Main_menu();
    void _STATE_Restart();
    void _updateTime();
    void _updateOzn();
    void _updateHper();
    void _updatePuzzleBlask();
    void _updateZnak();
    void _controlGame();
    void _controlGUI();
    void _controlKEYBOARD();
    void _cheatKeysNormal();

    // ---- HUD ----
    void _drawBack();
    void _drawGame();
    void _drawGUI();
    void _updateGUI();
    void _drawPanele();
    void _drawScoreLine();
    void _drawTime();
    void _drawPowerUps();
    void _drawPowerUpShowEffect(int slot, float x, float y);
    void _drawTrybImg();
    void _drawBonusImg();
    void _drawAdditionalTip();
    void _drawArrows();
    void _drawHintInfo();
    void _drawPowerUpTargets();
    void _drawDeveloperOverlay();
    void drawImgText(const std::string& text, float x, float y, int centred);
    // The hero's index into the power-up pictures: 0 the girl, 1 the boy (and a profile without a hero).
    int heroIndex() const;

    // ---- power-ups ----
    void resetPowerUps() {}
    void ShowPowerUp(int slot) override;
    TDim powerUpSlotCentre(int slot) const override;
    // The spot the tutorial points at for power-up `kind` 1..6; false for any other kind.
    bool getPowerUpDim(int kind, TDim& out) const;
    bool slotFull(int slot) const;
    void useBonus(int slot);
    void useBonus_hammer();
    void useBonus_bomba();
    void useBonus_losoweUsun();
    void useBonus_shuffle();
    void useBonus_zamienNiektore();
    void useBonus_VanishColor();
    void useHammerOnTile(const PTile& tile);
    void useCrossFireOnTile(const PTile& tile);
    void useVanishOnTile(const PTile& tile);
    void useZamienOnTile(const PTile& tile);
    void GenerateCrossParticles(int row, int col, int dRow, int dCol, float delay);
    void GenerateCrossParticlesMale(int row, int col, int dRow, int dCol, float delay);
    int goodDim(int row, int col) const;
    std::vector<PTile> createTilesListForCrossFireX(int row, int col) const;
    int vanishListNotGood(const TChipList& list, const PChipData& kind) const;
    void _updatePowerUpsOver();
    void _updateTryb();
    void _updateBonusParticles(float x, float y);
    void _updateTileOver(const PTile& tile);
    void _updateTileOverCrossfire(const PTile& tile);
    void _updateTileVanish(const PTile& tile);
    void _updateTileZamien(const PTile& tile);
    void _updatePowerUpShow();
    void _updateBonusObw() {}
    // The common end of a power-up used on the board: its charge is spent and counted.
    void spendSlot(int slot);
    // A tile power-up clicked on a puzzle piece: refused, the mode stays on.
    void refusePowerUp();

    // ---- hints ----
    void showHint();
    void showHint2();
    void hideHint();
    void createArrow(int kind, float x, float y, float rot);
    void createHintArrows(float x1, float y1, float x2, float y2);
    void _updateArrows();

    // ---- our own ----
    // The current profile's hero, mode and match type, with the defaults of a game without a profile.
    int profileHero() const;
    bool timedMode() const;
    std::string profileMatchType() const;
    // True for the states where the board is played.
    bool inPlay() const;
    // A puzzle piece reached the bottom: the level clock's second is noted.
    void puzzlePickedUp();
};

extern TMainGame* mainGame;

// The fill of the score bar, 0..1, for `score` with `stars` already gained
// and the level's thresholds; `width` is the bar picture's width. Thresholds
// that are zero, equal or out of order and a bar without width never divide
// by zero: the segment counts as full.
float scoreBarFraction(int score, int stars, int score1, int score2, int score3, int width);
// The stars after a score event: at most one more star per event, by the
// thresholds (a missing catalogue record gives none).
int starsAfterScore(int score, int stars, const TLevelData* ld);
