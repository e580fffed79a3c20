#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "game/lightning.h"
#include "gui/guiobject.h"
#include "platform/font.h"
#include "platform/graphics.h"

class TProfile;
class TLevel;

// One animated reward line of the win screen: a label dropping in from above
// or a value rising from below along a curve that overshoots and settles.
class TWinText {
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    float per = 0, p = 0, dPer = 1;
    float x = 0, y = 0;
    float alpha = 0;
    int r = 255, g = 255, b = 255;
    std::string txt;
    int64_t time = 0;
    int tf = 0;  // 0 title, 1 data, 2 total, 3 small, 4 gold font of the win screen
    plat::PImage myImg;

    void draw() const;
    void update();
};
using PWinText = std::shared_ptr<TWinText>;

PWinText createWinText(const std::string& text, int font, float x, float y, int delay, const plat::PImage& img);
PWinText createWinNumber(const std::string& text, int font, float x, float y, int delay);

// What a won level is worth: the reward rows and their total. A mode other
// than "RELAXED" or "TIMED" earns nothing.
struct TWinReward {
    bool valid = false;
    bool timed = false;
    int cash = 0, coins = 0, scoreBonus = 0, timeBonus = 0, total = 0;
};
TWinReward winReward(const std::string& gameMode, int score, int secondsLeft, int cash, int coins);

// The win screen: a lightning frame draws the result panel, the rewards count
// in, the level's stars pop with fireworks, and the profile is credited with
// the level's score and the reward total. Closes on "OK" (or Return/Escape
// once it waits) and returns "".
class TWinScreen : public TEkran {
public:
    plat::PImage img, coinImg, coinsImg;
    plat::PImage starImg[3][2];
    plat::PFont titlefont, dataFont, totalFont, smallFont, goldFont;
    int64_t starTime[3] = {};
    int starType[3] = {};
    float starPer[3] = {}, dStarPer[3] = {};
    int starBylo[3] = {};
    TDim starDim[3];
    float guiAlpha = 0, dGuiAlpha = 0;
    std::string txtGold, txtScoreBonus, txtTimeBonus, txtGoldTotal, txtCoinsCollected;
    int addY = -50;
    int addX = 40;
    float pRot[4] = {};
    TDim midDim[2][4];
    TLightningBolt midLight[4];
    TLightningBolt sideLight[2][4];
    float fade2 = 0, dFade2 = 0;
    float lightPer = 0;
    float ImgOdl = 0;
    double showTime = 0;
    float panelShowTime = 1500;
    std::vector<PWinText> allWinTexts;
    TWinReward reward;  // what the last prepare credited

    TWinScreen() { id = "WINSCREEN"; }
    void setup() override;
    void draw() override;
    void _updateGui() override;
    void update() override;
    void _drawLights();
    void _drawBack();
    void _drawData();
    void _drawStars();
    void _drawFade2();
    void _updateState();
    void _updateEfekt();
    void _prepareSelf(int stars);
    void _prepareSummary(TProfile* profile, const TLevel& level);
    void _prepareEfekty();
    void prepare();
    std::string mainLoop();
    void goContinue();
    const plat::PFont& fontOf(int tf) const;
};

extern TWinScreen* winScreen;
