/*
 * The main menu: a park background, a title that flies in, pulsing windows, smoke and light
 * particles, feathers, the current player's hero and name, and the buttons. mainLoop updates and
 * draws frames until a fade-out completes, then returns wynik, a word naming the next screen such
 * as "NEW-QUEST", "RESUME-QUEST", "AWARDS", "MORE-GAMES" or "END". The options, player manager,
 * quest-resume, mode and hero screens run as their own loops over the menu and then return to it.
 * On a first run, beginPer plays the opening flight and holds back the buttons until it reaches 1.
 */
#include "screens/mainmenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/framestats.h"
#include "platform/input.h"
#include "platform/random.h"
#include "datafiles/teksty.h"
#include "screens/entertext.h"
#include "screens/heropick.h"
#include "screens/lisc.h"
#include "screens/modeselection.h"
#include "screens/popup.h"
#include "screens/questcontinue.h"
#include "util/strings.h"
#include "world/profilemanager.h"

TMainMenu* mainMenu = nullptr;


namespace {
// The current player, or none (before the first profile exists, and in tests).
TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }
}  // namespace

namespace {
// Degrees to radians.
constexpr float kDeg = 3.14159265f / 180.0f;
const std::string kDir = "gfx/gui/mainMenu/";

plat::PImage menuImage(const std::string& file, bool mid = false) {
    plat::PImage img = loadImageChecked(dataRoot + kDir + file);
    if (img && mid) plat::midHandleImage(img);
    return img;
}

void drawAt(const plat::PImage& img, float x, float y) {
    if (img) plat::drawImage(img, x, y);
}

// A missing picture counts as height 0, so the pin still gets a position.
int heightOf(const plat::PImage& img) { return img ? img->height : 0; }

// Moves `v` toward `target` by `step` per nominal frame; on arrival the
// target flips between 0 and 1, so the value pulses for ever.
void pulse(float& v, float& target, float step) {
    // Example with step 0.01: v at 0.99 with target 1 reaches 1, and the target flips to 0 so the
    // value starts falling.
    easeToward(v, target, step);
    if (v == target) target = target > 0.5f ? 0 : 1;
}

}  // namespace

// ---- set-up and entry ----------------------------------------------------------------

void TMainMenu::setup() {
    back[0] = menuImage("back.jpg");
    back[1] = menuImage("back2.jpg");
    panelik = menuImage("pasek.png");
    // Only the title, the ribbon and the water get a middle handle. That lets the flying title
    // turn and scale about its centre.
    title = menuImage(language + "/title.png", true);
    ribon = menuImage(language + "/ribon.png", true);
    water = menuImage("woda.png", true);
    przykrywka = menuImage("przykrywka.png");
    galaz = menuImage("galaz.png");
    galaz2 = menuImage("galazLeft.png");
    greenLight = menuImage("light.png");
    pin = menuImage("pin.png");
    for (int i = 0; i < 3; ++i) okna[i] = menuImage("okno" + std::to_string(i + 1) + ".png");
    // There are four pulses, each with a random start level and direction. Three drive the windows
    // and the fourth drives the green light in _drawPrzykrywka.
    for (int i = 0; i < 4; ++i) {
        oknoA[i] = Rnd(0, 1);
        dOknoA[i] = static_cast<float>(Rand(0, 1));
    }
    PTxtFile t = loadLangText(dataRoot + "txt/mainMenu.txt");
    txtAreYouSure = textLine(t, 4);
    txtPlayers = textLine(t, 5);
    txtAwards = textLine(t, 6);
    txtSettings = textLine(t, 7);
    txtPlay = textLine(t, 8);
    txtProfile1 = textLine(t, 1);
    txtProfile2 = textLine(t, 2);
    font1 = loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 36);
    font2 = loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 54);
    font4 = loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 24);
    Gui = loadGui(dataRoot + kDir + "mainMenu.gui");
    TLisc::setup();
    // The cached still background is dropped so it is rebuilt from the freshly loaded pictures.
    stillBack.clear();
}

// Rebuilds the hero picture and name text from the current profile. It runs again after anything
// that can change the profile: the first-player entry, the player manager and the hero pick.
void TMainMenu::_prepareProfileManagerButton() {
    heroImg = nullptr;
    hAdX = 0;  // the offset belongs to a hero's picture; without one the name stands centred
    TProfile* p = currentProfile();
    if (!p) return;
    txtProfileText = txtProfile1 + " " + p->name + txtProfile2;
    // A hero value other than 0 or 1 leaves no picture, only the name, centred.
    if (p->hero == 0 || p->hero == 1) {
        // A stage past the fifth (the end of the quest) keeps the last outfit.
        const int i = std::clamp(p->nrStageu == 0 ? 0 : p->nrStageu - 1, 0, 4);
        const bool girl = p->hero == 0;
        heroImg = girl ? profileManager->heroPicsFemale[i] : profileManager->heroPicsMale[i];
        hAdX = girl ? profileManager->heroPicAdXFemale[i] : profileManager->heroPicAdXMale[i];
    }
    traceEvent("menu-player", {{"text", txtProfileText}, {"hero", traceRaw(std::to_string(p->hero))}});
}

void TMainMenu::_prepareSelf() {
    plat::flushMouse();
    if (mouse) mouse->clear();
    _exit = 0;
    dFade = 0;
    // fade is the cover over the menu and dFade its target, so 1 falling to 0 fades the menu in.
    fade = 1;
    addA = 0;
    _updateGui();
    // The music is started only when "main-menu" (in any case) is not already the new music, so
    // coming back from a modal screen does not restart it.
    if (globalSnd && !(globalSnd->newMusicData && equalsNoCase(globalSnd->newMusicData->id, "main-menu")))
        globalSnd->playMyMusic("main-menu");
}

void TMainMenu::prepare(int first) {
    _prepareProfileManagerButton();
    _prepareSelf();
    _prepareDelta();
    readyTraced = false;
    // A first run shows no cover fade; the title flight plays instead from beginPer 0. Later runs
    // leave beginPer as it was.
    if (first) {
        dFade = 0;
        fade = 0;
        showMeTheBegining = 1;
        beginPer = 0;
    } else {
        showMeTheBegining = 0;
    }
}

std::string TMainMenu::mainLoop(int first) {
    prepare(first);
    // With no player yet, the first profile is asked for before any frame.
    if (!currentProfile()) askFirstPlayer();
    for (;;) {
        clearFrame();
        update();
        draw();
        traceReady();
        presentFrame(0, 1);
        // Buttons and keys are read only while the cover is fully open.
        if (fade == 0) {
            _controlGUI();
            _controlKEYBOARD();
        }
        // The loop ends only when a go method has set the target to 1 and the cover has closed.
        if (fade == 1 && dFade == 1) break;
    }
    clearParticles();
    traceEvent("menu-result", {{"next", wynik}, {"first", traceRaw(first ? "1" : "0")}});
    return wynik;
}

void TMainMenu::askFirstPlayer() {
    if (!profileManager) return;
    // The very first start: the player names the first profile over the
    // menu's opening picture. The entry cannot be cancelled; Escape keeps
    // the default name, so the menu never runs without a player.
    std::string name = profileManager->txtPlayer;
    if (enterText) {
        const std::string typed = enterText->mainloop(this, name, popupText1, 1);
        // "//" is the cancel answer. It and an empty entry both keep the default name.
        if (typed != "//" && !typed.empty()) name = typed;
    }
    profileManager->createNewProfile(name);
    _prepareProfileManagerButton();
}

void TMainMenu::traceReady() {
    // Traced once per prepare, on the first frame with the cover open and the opening finished.
    if (readyTraced || fade != 0 || beginPer < 1) return;
    readyTraced = true;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.3f", plat::monotonicMs());
    traceEvent("menu-ready", {{"monotonic_ms", traceRaw(ms)}});
}

plat::PImage TMainMenu::parkPicture() const {
    TProfile* p = currentProfile();
    // The house number picks back.jpg or back2.jpg, clamped to those two. With no profile it is
    // always back.jpg.
    const int i = p ? std::clamp(p->GetHouseImageNumber(), 0, 1) : 0;
    return back[i];
}

void TMainMenu::titleRest(float& tx, float& ty) const {
    // The title's resting point is half its size plus 10 in each direction.
    tx = static_cast<float>((title ? title->width : 0) / 2 + 10);
    ty = static_cast<float>((title ? title->height : 0) / 2 + 10);
}

// ---- per frame ------------------------------------------------------------------------

void TMainMenu::update() {
    frameInput();
    // The buttons are not updated while the opening plays.
    if (beginPer >= 1) _updateGui();
    _updateHero();
    _updateFromOtherScreen();
    _updateBegining();
    _updateFade();
}

void TMainMenu::_updateFromOtherScreen() { _updateEnviroment(); }

void TMainMenu::_updateBegining() {
    if (!showMeTheBegining) return;
    // At 0.005 per nominal frame the opening lasts 200 nominal frames.
    beginPer = std::min(1.0f, beginPer + 0.005f * frameDelta);
    if (beginPer >= 1) showMeTheBegining = 0;
}

void TMainMenu::_updateHero() {
    overHero = 0;
    const float mx = mouseXInArea(), my = mouseYInArea();
    auto inside = [&](float x, float y, float w, float h) { return mx >= x && mx < x + w && my >= y && my < y + h; };
    // The box uses the drawn position 880, 740 minus the handle, so it matches the picture
    // _drawHero draws.
    if (heroImg && inside(880 - heroImg->handleX, 740 - heroImg->handleY, static_cast<float>(heroImg->width),
                          static_cast<float>(heroImg->height)))
        overHero = 1;
    if (currentProfile() && font4) {
        const int w = plat::textWidth(font4, txtProfileText), h = plat::textHeight(font4, txtProfileText);
        // The name's box is centred on 880 plus hAdX at y 712, where _drawProfile draws it.
        if (inside(static_cast<float>(880 + hAdX - w / 2), 712, static_cast<float>(w), static_cast<float>(h)))
            overHero = 1;
    }
    // A press over the hero or the name opens the player manager directly from update.
    if (overHero && mouse && mouse->leftPressed) goProfileManager();
    // heroA rises by 0.02 per nominal frame, so it is fully shown after 50, and nothing here
    // lowers it.
    if (heroImg) heroA = std::min(1.0f, heroA + 0.02f * frameDelta);
}

void TMainMenu::_updateEnviroment() {
    const int64_t now = plat::millisecs();
    if (now >= waterTime) {
        waterTime = now + 100;
        // Every 100 ms a sparkle appears at x 72 to 188, y 584 to 640.
        menuSparkle(static_cast<float>(71 + Rand(1, 117)), static_cast<float>(583 + Rand(1, 57)));
    }
    if (now >= titleTime) {
        titleTime = now + 500;
        // During the opening, a frame on which this 500 ms timer fires returns here and skips the
        // cauldron and smoke spawns for that frame.
        if (showMeTheBegining) return;
    }
    if (now >= kociolTime) {
        kociolTime = now + 50;
        // Every 50 ms two lights appear on an ellipse around 622, 492 with radii up to 26 and 12,
        // each aimed 100 units higher.
        for (int i = 0; i < 2; ++i) {
            const float g = static_cast<float>(Rand(0, 360)) * kDeg;
            const float x = std::trunc(622 + static_cast<float>(Rand(0, 26)) * std::cos(g));
            const float y = std::trunc(492 + static_cast<float>(Rand(0, 12)) * std::sin(g));
            spawnParticle(3, x, y, x, y - 100, x, y, TRGB{85, 228, 140}, 1, 0, 0.5f, 0.5f, 0, 360, PARTICLE_LIGHT,
                          Rand(0, 25), 2500);
        }
    }
    if (now >= dymTime) {
        dymTime = now + 300;
        // Three greys, as in the park: each is a turned copy per angle in the renderer's store.
        const int e = 200 + 24 * Rand(0, 2);
        const bool turnRight = Rand(0, 1) == 0;
        spawnParticle(Rand(12, 13), 693, 174, static_cast<float>(693 + Rand(70, 84)), -100, 700, 0, TRGB{e, e, e},
                      0.25f, 0.5f, 1, 1.5f, turnRight ? 0 : 360, turnRight ? 360 : 0, PARTICLE_ALPHA, 0, 8000,
                      &smokeParts);
    }
}

// ---- drawing ---------------------------------------------------------------------------

void TMainMenu::draw() {
    plat::resetDrawState();
    // Once the title has landed, the logo stands still over the park: both
    // are one opaque picture. Nothing that moves passes under the logo but
    // the water's glow, which lies under the panel's tip.
    const bool still = !showMeTheBegining && parkPicture() && parkPicture()->opaque;
    plat::profiledPass("menu back", [&] {
        if (still) _drawStillBack();
        else _drawBack();
        _drawWater();
        // The water glow is drawn after the cached back, so the part of the panel it covers is
        // drawn again over it.
        if (still) _drawPanelOverWater();
        _drawOkna();
    });
    plat::profiledPass("menu smoke", [&] { drawParticles(&smokeParts); });
    plat::profiledPass("menu titles", [&] { _drawTitles(); });
    plat::profiledPass("menu cover", [&] { _drawPrzykrywka(); });
    // In the still case the logo is already inside the cached picture.
    if (!still) plat::profiledPass("menu logo", [&] { _drawLogo(); });
    plat::profiledPass("menu gui", [&] { _drawGui(); });
    plat::profiledPass("menu particles", [&] { drawParticles(); });
    plat::profiledPass("menu feathers", [&] { _drawFeathers(); });
    plat::profiledPass("menu hero", [&] {
        _drawHero();
        _drawProfile();
    });
    _drawFade();
}

void TMainMenu::_drawBack() {
    plat::resetDrawState();
    drawAt(parkPicture(), 0, 0);
}

void TMainMenu::_drawStillBack() {
    const plat::PImage park = parkPicture();
    // The layer key includes the park picture's address, so back and back2 get separate cached
    // layers.
    stillBack.draw(plat::layerKey(0, reinterpret_cast<uintptr_t>(park.get())), 0, 0, int(areaWidth()), int(areaHeight()),
                   [&] {
                       _drawBack();
                       _drawLogo();
                   },
                   true);
}

void TMainMenu::_drawPanelOverWater() {
    if (!panelik || !water) return;
    constexpr float kPanelX = 50, kPanelY = 63, kWaterY = 608;
    // Only rows where the panel and the water picture overlap are redrawn. Example: a panel 560
    // high ends at 623, and water with handle 40 and height 80 covers 568 to 648, so rows 568 to
    // 623 are copied from the panel's row 505 on.
    const float top = std::max(kPanelY, kWaterY - water->handleY);
    const float bottom = std::min(kPanelY + float(panelik->height), kWaterY - water->handleY + float(water->height));
    if (bottom <= top) return;
    plat::resetDrawState();
    const float w = float(panelik->width);
    plat::drawSubImageRect(panelik, kPanelX, top, w, bottom - top, 0, top - kPanelY, w, bottom - top);
}

void TMainMenu::_drawWater() {
    pulse(waterA, dWaterA, 0.01f);
    plat::setBlend(plat::BLEND_LIGHT);
    // The glow's opacity swings between 0.2 and 0.5.
    plat::setAlpha(0.2f + 0.3f * waterA);
    drawAt(water, 140, 608);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(1);
}

void TMainMenu::_drawOkna() {
    for (int i = 0; i < 4; ++i) pulse(oknoA[i], dOknoA[i], 0.025f);
    for (int i = 0; i < 3; ++i) {
        plat::setBlend(plat::BLEND_ALPHA);
        // Each window has a fixed layer at 0.65 and a lit layer pulsing up to 0.25. Both scale
        // with beginPer, so the windows appear during the opening.
        plat::setAlpha(0.65f * beginPer);
        drawAt(okna[i], oknoDim[i].x, oknoDim[i].y);
        plat::setBlend(plat::BLEND_LIGHT);
        plat::setAlpha(0.25f * oknoA[i] * beginPer);
        drawAt(okna[i], oknoDim[i].x, oknoDim[i].y);
    }
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(1);
}

void TMainMenu::_drawPrzykrywka() {
    plat::resetDrawState();
    drawAt(przykrywka, 621, 154);
    if (galaz) drawAt(galaz, static_cast<float>(1024 - galaz->width), 0);
    plat::setAlpha(0.25f);
    drawAt(greenLight, 586, 398);
    plat::setBlend(plat::BLEND_LIGHT);
    // The fourth pulse drives this light.
    plat::setAlpha(0.75f * oknoA[3]);
    drawAt(greenLight, 586, 398);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(1);
}

void TMainMenu::_drawLogo() {
    plat::resetDrawState();
    drawAt(galaz2, 0, 0);
    float tx, ty;
    titleRest(tx, ty);
    // The pin stands 133 units below the panel's height.
    const float pinY = static_cast<float>(heightOf(panelik) + 133);
    if (!showMeTheBegining) {
        drawAt(panelik, 50, 63);  // where it stands is kept in _drawPanelOverWater
        drawAt(pin, 68, pinY);
        drawAt(title, tx, ty);
        drawAt(ribon, tx, ty + 76);
        return;
    }
    if (beginPer < 0.75f) {
        // s eases from 0 to 1 over the first three quarters of the opening.
        const float s = std::sin(90 * kDeg * beginPer / 0.75f);
        if (Gui) Gui->setGuiAlpha(0);
        // The title flies from the middle over the top-right corner to its place.
        const float x = 512 + 2 * s * (1024 - 512) + s * s * (512 - 2 * 1024 + tx);
        const float y = 384 + 2 * s * (0 - 384) + s * s * (384 - 0 + ty);
        // The scale dips to 0.5 at s 0.5 and returns to 1, while the title makes two full turns.
        const float k = 1 - 0.5f * std::sin(180 * kDeg * s);
        plat::setRotation(720 * std::sin(90 * kDeg * s));
        plat::setScale(k, k);
        drawAt(title, x, y);
        plat::setRotation(0);
        plat::setScale(1, 1);
        // The ribbon drops off the bottom, reaching y 1860 when s is 1.
        drawAt(ribon, 512, 460 + 1400 * s);
        return;
    }
    // In the last quarter u eases from 0 to 1. It fades in the panel, the pin and the buttons and
    // brings the ribbon from 100 above its place down to it.
    const float u = std::sin(90 * kDeg * (beginPer - 0.75f) / 0.25f);
    if (Gui) Gui->setGuiAlpha(u);
    plat::setAlpha(u);
    drawAt(panelik, 50, 63);
    drawAt(pin, 68, pinY);
    plat::setAlpha(1);
    drawAt(title, tx, ty);
    drawAt(ribon, tx, ty - 100 + 100 * u + 76 * u);
}

void TMainMenu::_drawTitleText(const std::string& text, float x, float y, float alpha, float highlight) {
    plat::setColor(0, 0, 0);
    plat::setAlpha(highlight);
    // Four black copies offset by one unit form an outline at the highlight's opacity. Then comes
    // the text at alpha, then a cyan pass at the highlight's opacity.
    for (float dx : {-1.0f, 1.0f})
        for (float dy : {-1.0f, 1.0f}) plat::drawText(text, x + dx, y + dy);
    plat::setAlpha(alpha);
    plat::drawText(text, x, y);
    plat::setColor(0, 255, 255);
    plat::setAlpha(highlight);
    plat::drawText(text, x, y);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
}

void TMainMenu::_drawTitles() {
    float k = 1;
    if (showMeTheBegining)
        k = beginPer < 0.75f ? 0 : std::sin(90 * kDeg * (beginPer - 0.75f) / 0.25f);
    // addA grows only once k is 1, so the highlight builds up after the opening.
    if (k >= 1) addA = std::min(1.0f, addA + 0.02f * frameDelta);
    if (!Gui) return;
    plat::resetDrawState();
    // The caption starts 70 units to the left and slides into place as k goes from 0 to 1.
    const float slide = (1 - std::sin(90 * kDeg * k)) * 70;
    struct TCaption {
        const char* button;
        const std::string* text;
        float y;
        float x;
        const plat::PFont* font;
    };
    const TCaption captions[] = {{"MANAGER", &txtPlayers, 176, 140, &font1},
                                 {"AWARDS", &txtAwards, 288, 140, &font1},
                                 {"OPTIONS", &txtSettings, 398, 140, &font1},
                                 {"PLAY", &txtPlay, 499, 160, &font2}};
    for (const auto& c : captions) {
        // Only the caption of the button under the pointer is drawn, and only if its font loaded.
        if (!Gui->overObject(c.button) || !*c.font) continue;
        plat::setFont(*c.font);
        _drawTitleText(*c.text, std::trunc(c.x - slide), c.y, k, addA * k);
    }
}

void TMainMenu::_drawFeathers() {
    // Feathers move inside the drawing pass, once per drawn frame.
    TLisc::updateAll();
    TLisc::drawAll();
    plat::resetDrawState();
}

void TMainMenu::_drawHero() {
    if (!heroImg) return;
    plat::resetDrawState();
    plat::setAlpha(heroA);
    plat::drawImage(heroImg, 880, 740);
    plat::setAlpha(1);
}

void TMainMenu::_drawProfile() {
    if (!currentProfile() || !font4) return;
    plat::resetDrawState();
    plat::setFont(font4);
    // The name is centred on 880 plus hAdX. hAdX is 0 when there is no hero picture.
    const float b = static_cast<float>(880 + hAdX - plat::textWidth(txtProfileText) / 2);
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.5f * alpha);
    plat::drawText(txtProfileText, b + 2, 714);
    plat::setAlpha(alpha);
    for (float dx : {-1.0f, 1.0f})
        for (float dy : {-1.0f, 1.0f}) plat::drawText(txtProfileText, b + dx, 712 + dy);
    if (overHero) plat::setColor(0, 255, 255);
    else plat::setColor(255, 255, 255);
    plat::drawText(txtProfileText, b, 712);
    plat::resetDrawState();
}

// ---- control -----------------------------------------------------------------------------

void TMainMenu::_controlGUI() {
    if (!Gui) return;
    // Each button is checked on its own, and several modal screens return straight into this loop.
    if (Gui->clickedItem("PLAY")) goPlay();
    if (Gui->clickedItem("OPTIONS")) goSettings();
    if (Gui->clickedItem("AWARDS")) goAwards();
    if (Gui->clickedItem("EXIT")) goExit();
    if (Gui->clickedItem("manager")) goProfileManager();
    if (Gui->clickedItem("more")) goMore();
}

// Space once opened the mode choice and threw the answer away: a leftover,
// so only Escape is read here.
void TMainMenu::_controlKEYBOARD() {
    // Only Escape is read here.
    if (plat::keyHit(plat::key::ESCAPE)) goExit();
}

void TMainMenu::goProfileManager() {
    if (profileManager) profileManager->mainLoop(this);
    _prepareProfileManagerButton();
}

void TMainMenu::goPlay() {
    wynik = "";
    TProfile* p = currentProfile();
    if (p && p->canResumeQuest() && questContinue) {
        // The answer is compared in upper case. Anything but RESUME or NEW leaves wynik empty and
        // the menu open.
        const std::string answer = upper(questContinue->mainLoop(this));
        if (answer == "RESUME") {
            wynik = "RESUME-QUEST";
            goOut();
        } else if (answer == "NEW") {
            wynik = "NEW-QUEST";
            goOut();
        }
    } else {
        wynik = "NEW-QUEST";
        goOut();
    }
    // For a new quest, the mode and the hero are chosen while the cover is already closing. Both
    // are stored on the profile, and the name button is refreshed for the new hero.
    if (wynik == "NEW-QUEST" && p) {
        if (modeSelection) p->gameMode = modeSelection->mainloop(this);
        if (heroPick) p->hero = heroPick->mainLoop(this);
        _prepareProfileManagerButton();
    }
}

void TMainMenu::goAwards() {
    dFade = 1;
    wynik = "AWARDS";
}

// The options panel over the menu; its answer only matters to the game screen.
void TMainMenu::goSettings() {
    if (options) options->mainLoop(this);
}

void TMainMenu::goExit() {
    // Only the answer 1 leaves the menu. The profiles are saved before the result is set.
    if (askYesNo(txtAreYouSure, this) != 1) return;
    goOut();
    if (profileManager) profileManager->save();
    wynik = "END";
}

// Only the fade target is set here. Each caller sets wynik itself.
void TMainMenu::goOut() { dFade = 1; }

void TMainMenu::goMore() {
    // No confirmation is asked; the cover closes straight away.
    dFade = 1;
    wynik = "MORE-GAMES";
}
