#include "options/loadingscreen.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/startup.h"
#include "game/gamescreens.h"
#include "datafiles/fontcache.h"
#include "datafiles/rcmfile.h"
#include "datafiles/teksty.h"
#include "datafiles/txtfile.h"
#include "game/particles.h"
#include "match3/background.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "screens/credits.h"
#include "screens/entertext.h"
#include "screens/heropick.h"
#include "screens/mainmenu.h"
#include "screens/modeselection.h"
#include "screens/popup.h"
#include "screens/questcontinue.h"
#include "world/mapa.h"
#include "world/park.h"
#include "world/comicdialog.h"
#include "world/profilemanager.h"
#include "game/tutorial.h"
#include "world/awardsscreen.h"
#include "world/stageview.h"

TLoadingScreen* loadingScreen = nullptr;

namespace {
void music(int n) {
    if (globalSnd) globalSnd->_setupExactMusicByNR(n);
}
// A screen this run (or a test) did not create is skipped.
template <class T>
void setUp(T* screen) {
    if (screen) screen->setup();
}
}  // namespace

const std::vector<TLoadingScreen::TStep>& TLoadingScreen::steps() {
    // The catalogues that profiles refer to (awards, stages, park, dialogs,
    // tutorial tips) must be set up before the profiles are loaded.
    static const std::vector<TStep> list = {
        {1, "sound catalogue", [] { globalSnd->setup(); }},
        {1, "cursors", [] { options->setupMouse(); }},
        {1, "music 1", [] { music(1); }},
        {1, "music 6", [] { music(6); }},
        {1, "dialog texts", [] { Teksty::setup(); }},
        {2, "main menu", [] { mainMenu->setup(); }},
        {2, "music 7", [] { music(7); }},
        {2, "music 2", [] { music(2); }},
        {2, "yes-no question", [] { setUp(popUp); }},
        {2, "resume question", [] { setUp(questContinue); }},
        {2, "hero choice", [] { setUp(heroPick); }},
        {2, "name entry", [] { setUp(enterText); }},
        {2, "backgrounds", [] { loadBackGroundList(); }},
        {2, "particle captions and digits",
         [] {
             TTextParticle::setup();
             TScoreParticle::setup();
             TNumberParticle::setup();
             TPlateParticle::setupPlates();
         }},
        {2, "music 8", [] { music(8); }},
        {3, "stage catalogue", [] { levelManager->setup(); }},
        {3, "comic dialogs", [] { setUp(miniStory); }},
        {3, "park", [] { setUp(park); }},
        {3, "players", [] { setUp(profileManager); }},
        {3, "music 3", [] { music(3); }},
        {3, "mode choice", [] { setUp(modeSelection); }},
        {3, "power-up limits", [] { initPowerUpMax(); }},
        {4, "options", [] { options->setup(); }},
        {4, "map", [] { setUp(mapa); }},
        {4, "stage view", [] { setUp(stageView); }},
        {4, "music 4", [] { music(4); }},
        {5, "particle pictures", [] { TParticle::setup(); }},
        {5, "credits", [] { setUp(credits); }},
        {5, "award catalogues", [] { setUp(awardsScreen); }},
        {5, "tutorial", [] { setUp(tutorial); }},
        // Before the profiles: their quest levels are read with the game screen's board.
        {5, "game screens", [] { setupGameScreens(); }},
        {5, "profiles",
         [] {
             if (!profileManager) return;
             profileManager->loadProfiles();
             loadedState.profiles = true;
         }},
        {5, "music 5", [] { music(5); }},
        {5, "music 9", [] { music(9); }},
    };
    return list;
}

// Loaded when loading starts, not when the object is made: the display is
// open by then and the language is known, so the title, the ribbon and the
// text come from the player's language.
void TLoadingScreen::loadAssets() {
    if (assetsLoaded) return;
    assetsLoaded = true;
    back = loadImageChecked(dataRoot + "gfx/gui/loading/back.jpg");
    img = loadImageChecked(dataRoot + "gfx/gui/loading/dog.png");
    logo = plat::loadImage(dataRoot + "gfx/gui/mainMenu/" + language + "/title.png");
    rib = plat::loadImage(dataRoot + "gfx/gui/mainMenu/" + language + "/ribon.png");
    if (logo) plat::midHandleImage(logo);
    if (rib) plat::midHandleImage(rib);
    font = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 48);
    txt = textLine(loadLangText(dataRoot + "txt/loading.txt"), 1);
    PRCMFile f = loadRCMFile(dataRoot + "data/globalSnd.dat");
    // One step per effect (the sound manager reports each) and one per item.
    maxProgress = std::max(1, std::max(0, f->getInt("globalSnd::sounds")) + static_cast<int>(steps().size()));
    p = 0;
}

void TLoadingScreen::runPart(int part) {
    for (const auto& s : steps()) {
        if (s.part != part) continue;
        plat::debugLog(std::string("loading: ") + s.what);
        s.run();
        progress();
    }
}

void TLoadingScreen::PART1() {
    loadAssets();
    setCurrentScreenName("LOADING");
    if (globalSnd) globalSnd->onEffectLoaded = [this] { progress(); };
    draw();
    runPart(1);
    if (globalSnd) globalSnd->onEffectLoaded = nullptr;
}
void TLoadingScreen::PART2() { runPart(2); }
void TLoadingScreen::PART3() { runPart(3); }
void TLoadingScreen::PART4() { runPart(4); }
void TLoadingScreen::PART5() { runPart(5); }

void TLoadingScreen::progress() {
    p = std::min(p + 1, maxProgress);
    // A frame per step would hold loading to the display's rate: on the real
    // clock a step shows a frame only once a frame's time has passed since the
    // last one. On virtual time frames cost nothing, and every step shows.
    const int64_t now = plat::millisecs();
    if (!plat::virtualTime() && now - lastShown < 16) return;
    draw();
}

void TLoadingScreen::_drawBack() {
    clearFrame();
    plat::resetDrawState();
    if (back) plat::drawImage(back, 0, 0);
    if (font && !txt.empty()) {
        const float half = static_cast<float>(plat::textWidth(font, txt) / 2);
        // The line's foot (descenders: "g", "y") stays above the screen's edge.
        const float top = std::min(700.0f, 766.0f - static_cast<float>(plat::textHeight(font, txt)));
        plat::setColor(60, 60, 60);
        plat::drawText(font, txt, 514 - half, top + 2);
        plat::setColor(247, 222, 113);
        plat::drawText(font, txt, 512 - half, top);
        plat::setColor(255, 255, 255);
    }
}

void TLoadingScreen::_drawProgress() {
    if (!img) return;
    const float r = std::clamp(static_cast<float>(p) / static_cast<float>(maxProgress), 0.0f, 1.0f);
    const float w = static_cast<float>(img->width), h = static_cast<float>(img->height);
    const float left = 512 - std::floor(w / 2), top = 675 - std::floor(h / 2);
    plat::resetDrawState();
    plat::setAlpha(0.3f);
    plat::drawImage(img, left, top);
    plat::setAlpha(1);
    const float shown = std::floor(w * r);
    if (shown > 0) plat::drawSubImageRect(img, left, top, shown, h, 0, 0, shown, h);
}

void TLoadingScreen::draw() {
    _drawBack();
    _drawProgress();
    plat::resetDrawState();
    if (logo) plat::drawImage(logo, 512, 384);
    if (rib) plat::drawImage(rib, 512, 458);
    presentFrameNoMouse();
    lastShown = plat::millisecs();
}

void TLoadingScreen::update() {
    frameInput();
    _updateAlpha();
}

void TLoadingScreen::drawMe() {
    plat::resetDrawState();
    if (back) plat::drawImage(back, 0, 0);
    _drawProgress();
    plat::resetDrawState();
    if (mainMenu) {
        plat::setAlpha(alpha);
        if (plat::PImage park = mainMenu->parkPicture()) plat::drawImage(park, 0, 0);
        // The right branch too, so that nothing pops in on the menu's first frame.
        if (mainMenu->galaz) plat::drawImage(mainMenu->galaz, static_cast<float>(1024 - mainMenu->galaz->width), 0);
        if (mainMenu->galaz2) plat::drawImage(mainMenu->galaz2, 0, 0);
    }
    plat::setAlpha(1);
    if (logo) plat::drawImage(logo, 512, 384);
    if (rib) plat::drawImage(rib, 512, 458);
}

void TLoadingScreen::ShowEnd() {
    _prepareDelta();
    alpha = 0;
    dAlpha = 1;
    while (alpha != dAlpha) {
        clearFrame();
        update();
        drawMe();
        presentFrameNoMouse();
    }
}
