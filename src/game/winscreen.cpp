/*
 * Runs the win panel over the game screen that is drawn behind it. prepare sets the stars, the
 * reward lines and the lightning bolts, and adds the reward to the profile. mainLoop then drives
 * update and draw each frame. state goes from SHOW through WAIT to HIDE: the panel, then the GUI,
 * fade in; OK lets them fade out; then the screen fades to black and the loop ends. setup must
 * load the texts, pictures and fonts before the first mainLoop.
 */
#include "game/winscreen.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "game/captions.h"
#include "game/fireworks.h"
#include "game/flying.h"
#include "game/maingame.h"
#include "game/particles.h"
#include "gui/gui.h"
#include "match3/level.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/textrecord.h"
#include "screens/modalframe.h"
#include "util/strings.h"
#include "world/profilemanager.h"

TWinScreen* winScreen = nullptr;

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
const std::string kDir = "gfx/gui/winScreen/";

// Loads a picture of the win-screen folder and handles it at its middle. When the load gives
// nothing, the caller gets nothing.
plat::PImage midImage(const std::string& file) {
    plat::PImage img = loadImageChecked(dataRoot + kDir + file);
    if (img) plat::midHandleImage(img);
    return img;
}

// A point of the quadratic curve from a through m to b at k.
float bezier(float a, float m, float b, float k) { return a + 2 * k * (m - a) + k * k * (a + b - 2 * m); }
}  // namespace

// ---- reward lines ----------------------------------------------------------------------------------

PWinText createWinText(const std::string& text, int font, float x, float y, int delay, const plat::PImage& img) {
    auto t = std::make_shared<TWinText>();
    t->txt = text;
    t->tf = font;
    t->x1 = t->x2 = t->mx = x;
    t->y1 = y - 300;
    t->my = y + 100;
    t->y2 = y;
    t->myImg = img;
    t->time = plat::millisecs() + delay;
    return t;
}

// The number is the label's mirror: it rises from 300 px below through a point 100 px above its
// rest, and it is drawn yellow.
PWinText createWinNumber(const std::string& text, int font, float x, float y, int delay) {
    auto t = std::make_shared<TWinText>();
    t->txt = text;
    t->tf = font;
    t->x1 = t->x2 = t->mx = x;
    t->y1 = y + 300;
    t->my = y - 100;
    t->y2 = y;
    t->r = t->g = 255;
    t->b = 0;
    t->time = plat::millisecs() + delay;
    return t;
}

// Nothing moves before the line's start time. The eased share per sets the alpha directly. sin(90°
// · per) makes the flight slow down toward its end, and when dPer drops to 0 the line flies back
// out along the same curve as it fades.
void TWinText::update() {
    if (plat::millisecs() < time) return;
    easeToward(per, dPer, 0.02f);
    alpha = per;
    p = std::sin(90 * kDeg * per);
    x = bezier(x1, mx, x2, p);
    y = bezier(y1, my, y2, p);
}

void TWinText::draw() const {
    if (plat::millisecs() < time || alpha <= 0 || !winScreen) return;
    const plat::PFont& f = winScreen->fontOf(tf);
    if (!f) return;
    const float shift = myImg ? -50.0f : 0.0f;
    const float ay = static_cast<float>(winScreen->addY);
    plat::resetDrawState();
    plat::setAlpha(alpha);
    plat::setColor(0, 0, 0);
    // The four diagonal copies in black, one pixel off each way, give the text its outline before
    // the coloured copy goes on top.
    for (const auto& [dx, dy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}})
        plat::drawText(f, txt, x + shift + dx, y + ay + dy);
    plat::setColor(r, g, b);
    plat::drawText(f, txt, x + shift, y + ay);
    if (myImg) {
        plat::setColor(255, 255, 255);
        const int w = plat::textWidth(f, txt), h = plat::textHeight(f, txt);
        // The coin sits past the end of the text, with its centre half its width to the left of
        // the text's right edge. The label was moved 50 px left to make room for it.
        float ix = x + static_cast<float>(w - myImg->width / 2);
        if (myImg == winScreen->coinsImg) ix += 8;
        plat::drawImage(myImg, ix, y + static_cast<float>(h / 2) + ay);
    }
    plat::resetDrawState();
}

TWinReward winReward(const std::string& gameMode, int score, int secondsLeft, int cash, int coins) {
    TWinReward r;
    const std::string mode = upper(gameMode);
    // Any other game mode gives a reward that is not valid, so no lines show and the profile gains
    // nothing.
    if (mode != "RELAXED" && mode != "TIMED") return r;
    r.valid = true;
    r.timed = mode == "TIMED";
    r.cash = cash;
    r.coins = coins;
    // In whole numbers: 2500 x 0.0012 in floating point is a hair under 3.
    r.scoreBonus = static_cast<int>(static_cast<int64_t>(std::max(0, score)) * 12 / 10000);
    // The time bonus is one per 10 whole seconds left, and only in TIMED mode: 95 s give 9.
    r.timeBonus = r.timed ? std::max(0, secondsLeft) / 10 : 0;
    r.total = r.scoreBonus + cash + coins + r.timeBonus;
    return r;
}

// ---- the screen -----------------------------------------------------------------------------------------

const plat::PFont& TWinScreen::fontOf(int tf) const {
    // Font 0, and any number outside 1..4, is the title font.
    switch (tf) {
    case 1: return dataFont;
    case 2: return totalFont;
    case 3: return smallFont;
    case 4: return goldFont;
    default: return titlefont;
    }
}

void TWinScreen::setup() {
    PTxtFile t = loadLangText(dataRoot + "txt/winScreen.txt");
    txtGold = textLine(t, 3);
    txtScoreBonus = textLine(t, 4);
    txtTimeBonus = textLine(t, 5);
    txtGoldTotal = textLine(t, 6);
    txtCoinsCollected = textLine(t, 9);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) starImg[i][k] = midImage("star" + std::to_string(i) + "_" + std::to_string(k) + ".png");
    starDim[0] = newDimXY(408, 250);
    starDim[1] = newDimXY(616, 250);
    // The third star is the middle one, set a little higher between the left and right stars.
    starDim[2] = newDimXY(512, 235);
    const std::string font = dataRoot + "gfx/fonts/Magic.ttf";
    titlefont = loadFontCached(font, 30);
    dataFont = loadFontCached(font, 20);
    totalFont = loadFontCached(font, 26);
    smallFont = loadFontCached(font, 14);
    goldFont = loadFontCached(font, 36);
    coinImg = midImage("coin.png");
    coinsImg = midImage("coins.png");
    Gui = loadGui(dataRoot + kDir + "winScreen.gui");
    img = midImage("panel.png");
}

void TWinScreen::_prepareSelf(int stars) {
    const int64_t now = plat::millisecs();
    for (int i = 0; i < 3; ++i) {
        // Each star starts 2 s after prepare, and they follow one another 300 ms apart: 2000, 2300
        // and 2600 ms.
        starTime[i] = now + i * 300 + 2000;
        starPer[i] = 0;
        dStarPer[i] = 1;
        starBylo[i] = 0;
    }
    // The middle star is the third one gained.
    starType[0] = stars >= 1 ? 1 : 0;
    starType[1] = stars >= 2 ? 1 : 0;
    starType[2] = stars >= 3 ? 1 : 0;
    if (mainGame) mainGame->StopBlysk();
    aSpeed = 0.1f;
    STANDARD_DATA();
    state = "SHOW";
    fade2 = dFade2 = 0;
    guiAlpha = dGuiAlpha = 0;
    // Input is dropped so that a click still held from the game does not press anything here.
    forgetInput();
}

void TWinScreen::_prepareSummary(TProfile* profile, const TLevel& level) {
    allWinTexts.clear();
    reward = winReward(profile ? profile->gameMode : "", level.score, level.czas, level.cashCollected,
                       level.coinsCollected);
    if (!reward.valid) return;
    struct Row {
        const std::string* label;
        int value;
        float y;
        int delay;
    };
    std::vector<Row> rows;
    if (reward.timed) {
        rows = {{&txtGold, reward.cash, 320, 1500},
                {&txtCoinsCollected, reward.coins, 365, 2000},
                {&txtTimeBonus, reward.timeBonus, 415, 2500},
                {&txtScoreBonus, reward.scoreBonus, 460, 3000},
                {&txtGoldTotal, reward.total, 510, 4000}};
    } else {
        rows = {{&txtGold, reward.cash, 330, 1500},
                {&txtCoinsCollected, reward.coins, 390, 2000},
                {&txtScoreBonus, reward.scoreBonus, 450, 2500},
                {&txtGoldTotal, reward.total, 510, 3500}};
    }
    std::vector<PWinText> values;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The last row is the total. It uses the large gold font and the coin-pile picture, and
        // the other rows use the title font with a single coin.
        const bool total = i + 1 == rows.size();
        const int tf = total ? 4 : 0;
        const plat::PFont& f = fontOf(tf);
        const float w = f ? static_cast<float>(plat::textWidth(f, *rows[i].label)) : 0;
        // Labels end at addX + 580, because each starts its own width to the left of that point.
        // Numbers start at addX + 600.
        allWinTexts.push_back(createWinText(*rows[i].label, tf, static_cast<float>(addX + 580) - w, rows[i].y,
                                            rows[i].delay, total ? coinsImg : coinImg));
        values.push_back(createWinNumber(std::to_string(rows[i].value), tf, static_cast<float>(addX + 600), rows[i].y,
                                         rows[i].delay));
    }
    // All the labels come first in the list and all the numbers after them, so the numbers are
    // drawn over the labels.
    allWinTexts.insert(allWinTexts.end(), values.begin(), values.end());
    // Each call adds the level's score and the reward to the profile, so it must run only once per
    // win.
    if (profile) {
        profile->score += level.score;
        profile->allCash += reward.total;
    }
    traceEvent("win-screen", {{"score", traceRaw(std::to_string(level.score))},
                              {"stars", traceRaw(std::to_string(level.stars))},
                              {"reward", traceRaw(std::to_string(reward.total))},
                              {"profile-score", traceRaw(std::to_string(profile ? profile->score : 0))},
                              {"profile-cash", traceRaw(std::to_string(profile ? profile->allCash : 0))}});
}

void TWinScreen::_prepareEfekty() {
    // a and b are half the panel's size (200 by 150 when there is no panel picture). ImgOdl is
    // their hypotenuse, the distance from the centre to a corner: 250 for a 400 by 300 panel.
    const int a = img ? img->width / 2 : 200, b = img ? img->height / 2 : 150;
    ImgOdl = std::sqrt(static_cast<float>(a * a + b * b));
    const float fa = static_cast<float>(a), fb = static_cast<float>(b);
    // These are the angles, in degrees, of the four corners seen from the centre: top right, top
    // left, bottom left and bottom right, with screen y pointing down.
    pRot[0] = std::atan2(-fb, fa) / kDeg;
    pRot[1] = std::atan2(-fb, -fa) / kDeg;
    pRot[2] = std::atan2(fb, -fa) / kDeg;
    pRot[3] = std::atan2(fb, fa) / kDeg;
    // The bolts last one and a half times the panel's show time, so they outlive the fade-in.
    const int life = static_cast<int>(panelShowTime * 1.5f);
    const float cy = static_cast<float>(addY + 400);
    for (int i = 0; i < 4; ++i) {
        midDim[0][i] = newDimXY(512, cy);
        midDim[1][i] = newDimXY(std::trunc(512 + ImgOdl * std::cos(pRot[i] * kDeg)),
                                std::trunc(cy + ImgOdl * std::sin(pRot[i] * kDeg)));
    }
    auto bolt = [life](const TDim& p, const TDim& q) {
        return *createLightningBolt(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x),
                                    static_cast<int>(q.y), 0.1f, 0, 255, 255, life, nullptr);
    };
    // Each centre bolt runs from the middle to one corner. The two side bolts of a corner run to
    // the corners before and after it, so every edge gets one bolt from each end.
    for (int i = 0; i < 4; ++i) midLight[i] = bolt(midDim[0][i], midDim[1][i]);
    for (int i = 0; i < 4; ++i) {
        sideLight[0][i] = bolt(midDim[1][i], midDim[1][(i + 3) % 4]);
        sideLight[1][i] = bolt(midDim[1][i], midDim[1][(i + 1) % 4]);
    }
    // fade counts from 0 to 1 over panelShowTime, starting now.
    showTime = static_cast<double>(plat::millisecs()) + panelShowTime;
}

void TWinScreen::prepare() {
    // Particles and fireworks left from before are cleared so that only this win's effects show.
    clearParticles(&allParticles);
    allFireWorks.clear();
    TLevel* level = mainGame ? mainGame->level.get() : nullptr;
    _prepareSelf(level ? level->stars : 0);
    TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    if (level) _prepareSummary(p, *level);
    _prepareEfekty();
    if (globalSnd) globalSnd->playMySound("zip", 1);
}

std::string TWinScreen::mainLoop() {
    TScreenScope scope("WINSCREEN");
    // The game screen is the screen behind this one, and _drawBack draws it each frame.
    ekran = mainGame;
    prepare();
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // OK is only accepted once the panel and GUI have fully shown.
        if (state == "WAIT") {
            // Return or Escape stand for OK, so a layout without its button still closes.
            if ((Gui && Gui->clickedItem("OK")) || plat::keyHit(plat::key::RETURN) || plat::keyHit(plat::key::ESCAPE))
                goContinue();
        }
        // The loop ends once the black fade-out is both aimed at and has reached full, which HIDE
        // starts.
        if (fade2 == 1 && dFade2 == 1) break;
    }
    if (mainGame) {
        mainGame->fade = mainGame->dFade = 1;
    }
    clearParticles(&allParticles);
    forgetInput();
    return "";
}

void TWinScreen::goContinue() {
    // The awards hook runs first. Then the stars shrink, the caption moves to state 4 and every
    // reward line flies back out.
    if (mainGameLinks.winAwards) mainGameLinks.winAwards(this);
    for (float& d : dStarPer) d = 0;
    state = "HIDE";
    if (mainGame && mainGame->lcCaption) mainGame->lcCaption->state = 4;
    for (auto& t : allWinTexts) t->dPer = 0;
}

// ---- each frame ----------------------------------------------------------------------------------------

void TWinScreen::update() {
    // If panelShowTime is 1000 ms and 250 ms are still left, fade is 0.75.
    fade = std::clamp(1.0f - static_cast<float>((showTime - static_cast<double>(plat::millisecs())) / panelShowTime),
                      0.0f, 1.0f);
    frameInput();
    _updateState();
    if (mainGame) mainGame->_updateFromOtherScreen();
    _updateEfekt();
    easeToward(alpha, dAlpha, 0.1f);
    easeToward(fade2, dFade2, 0.05f);
    updateFireWorks();
    updateFlyingTiles();
    _updateGui();
    for (auto& t : allWinTexts) t->update();
    updateFlyingChips();
}

void TWinScreen::_updateState() {
    if (state == "SHOW") {
        // On the way in, each stage waits for the one before it: the panel's alpha starts only at
        // full fade, and the GUI starts only at full panel alpha. HIDE undoes them in reverse and
        // then starts the black fade-out.
        if (fade >= 1) {
            dAlpha = 1;
            if (alpha >= 1) {
                dGuiAlpha = 1;
                if (guiAlpha >= 1) state = "WAIT";
            }
        }
    } else if (state == "HIDE") {
        dGuiAlpha = 0;
        if (guiAlpha <= 0) {
            dAlpha = 0;
            if (alpha <= 0) dFade2 = 1;
        }
    }
    if (Gui) Gui->setGuiAlpha(alpha);
}

void TWinScreen::_updateGui() {
    easeToward(guiAlpha, dGuiAlpha, 0.05f);
    if (!Gui) return;
    for (const auto& o : Gui->_listaObiektow)
        if (o) o->_alpha = o->_dAlpha = guiAlpha;
    Gui->update();
}

void TWinScreen::_updateEfekt() {
    lightPer = fade;
    // During the first 40 % of fade, the centre bolts grow from the middle to the corners. At a
    // fade of 0.2 they are half long.
    const float s = lightPer > 0.4f ? 1.0f : lightPer / 0.4f;
    for (int i = 0; i < 4; ++i) {
        midDim[1][i].x = midDim[0][i].x + std::cos(pRot[i] * kDeg) * ImgOdl * s;
        midDim[1][i].y = midDim[0][i].y + std::sin(pRot[i] * kDeg) * ImgOdl * s;
        midLight[i].x2 = midDim[1][i].x;
        midLight[i].y2 = midDim[1][i].y;
    }
    if (lightPer < 0.4f) return;
    // After that, the side bolts grow along the edges. At a fade of 0.7, t is 0.5 and each bolt is
    // halfway to its neighbouring corner.
    const float t = (lightPer - 0.4f) / 0.6f;
    for (int i = 0; i < 4; ++i) {
        const TDim& c = midDim[1][i];
        const TDim& prev = midDim[1][(i + 3) % 4];
        const TDim& next = midDim[1][(i + 1) % 4];
        for (int k = 0; k < 2; ++k) {
            TLightningBolt& b = sideLight[k][i];
            const TDim& to = k == 0 ? prev : next;
            b.x1 = c.x;
            b.y1 = c.y;
            b.x2 = c.x + t * (to.x - c.x);
            b.y2 = c.y + t * (to.y - c.y);
        }
    }
}

void TWinScreen::draw() {
    _drawBack();
    _drawGui();
    _drawData();
    _drawStars();
    drawFireWorks();
    drawParticles(&allParticles);
    if (mainGame && mainGame->lcCaption) mainGame->lcCaption->draw();
    // The black fade-out and then the pointer go on last, over everything else.
    _drawFade2();
    plat::resetDrawState();
    _drawMouse();
}

void TWinScreen::_drawLights() {
    // The bolts stay at full strength until fade reaches 0.5 and then fade out while the panel
    // fades in.
    const float a = fade < 0.5f ? 1.0f : 1 - (fade - 0.5f) / 0.5f;
    if (a <= 0) return;
    for (int i = 0; i < 4; ++i) {
        plat::resetDrawState();
        plat::setAlpha(a);
        midLight[i].draw();
        if (lightPer < 0.4f) continue;
        for (int k = 0; k < 2; ++k) {
            plat::setAlpha(a);
            sideLight[k][i].draw();
        }
    }
    plat::resetDrawState();
}

void TWinScreen::_drawBack() {
    if (mainGame) mainGame->draw();
    _drawLights();
    if (fade >= 0.5f && img) {
        plat::resetDrawState();
        plat::setAlpha((fade - 0.5f) / 0.5f);
        plat::drawImage(img, 512, static_cast<float>(addY + 400));
    }
    plat::resetDrawState();
}

void TWinScreen::_drawData() {
    // At rest every line lies on the panel, clear of its rim.
    const float w = img ? static_cast<float>(img->width) : 1024, h = img ? static_cast<float>(img->height) : 768;
    // The box stays in scope while every reward line is drawn. It covers the panel inset by 16 px
    // at the sides and 12 px at the top and bottom.
    plat::TTextBox box("the win panel", "", 512 - w / 2 + 16, static_cast<float>(addY + 400) - h / 2 + 12, w - 32,
                       h - 24);
    for (const auto& t : allWinTexts) t->draw();
}

void TWinScreen::_drawStars() {
    const int64_t now = plat::millisecs();
    for (int i = 0; i < 3; ++i) {
        if (now < starTime[i]) continue;
        // The star's easing runs here, in draw, and only from its start time on.
        easeToward(starPer[i], dStarPer[i], 0.05f);
        const float e = std::sin(90 * kDeg * starPer[i]);
        const plat::PImage& s = starImg[i][starType[i]];
        const float x = starDim[i].x, y = starDim[i].y + static_cast<float>(addY);
        if (s && e > 0) {
            plat::resetDrawState();
            plat::setRotation(-90 + 90 * e);
            // The scale overshoots: at e = 0.5 it is 0.5 + 1 = 1.5, and at e = 1 it settles back
            // to 1. Meanwhile the rotation goes from -90° to 0°.
            const float k = e + std::sin(180 * kDeg * e);
            plat::setScale(k, k);
            plat::setAlpha(e);
            plat::drawImage(s, x, y);
        }
        // starBylo gives each gained star exactly one burst, even after it shrinks and grows
        // during HIDE.
        if (e >= 1 && starType[i] && !starBylo[i]) {
            fireworkBurst(x, y);
            starBylo[i] = 1;
        }
    }
    plat::resetDrawState();
}

void TWinScreen::_drawFade2() {
    if (fade2 <= 0) return;
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    plat::setAlpha(fade2);
    plat::drawRect(0, 0, 1024, 768);
    plat::resetDrawState();
}
