/*
 * Shows one stage's levels as a grid inside a framed window drawn over the map, and lets the
 * player pick an available level. It can also stage a show in which the additional levels' locks
 * fall away before the player is asked whether to play them. mainLoop calls prepare, whose steps
 * run in a fixed order: own state, window layout, available levels, locks. It then runs modal
 * frames until the fade-out ends, and returns wynik, which is 1 when a level was picked. The
 * window and its boxes are drawn into a cached layer whose key covers everything they show, and
 * the hover highlights go on top. It shares state with the map (mapa's fade and wynik) and with
 * the profile (nrStageu, nrLevelu, goToStageView).
 */
#include "world/stageview.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "game/particles.h"
#include "gui/mouse.h"
#include "match3/levelmanager.h"
#include "platform/framestats.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/textrecord.h"
#include "screens/modalframe.h"
#include "screens/popup.h"
#include "world/mapa.h"
#include "world/profilemanager.h"

TStageView* stageView = nullptr;

namespace {
// Null while there is no profile manager; every caller checks for it.
TProfile* profile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Box picture, stars, lock and question mark sit at this offset from a grid position.
constexpr float kBoxCX = 60, kBoxCY = 56;

// One stage's window: the level boxes per grid row, the window rectangle, the grid origin, the
// column and row spacing, and the title's y.
struct TLayout {
    int cols, wx, wy, ww, wh, startX, startY, wspace, hspace, titleY;
};
// Indexed by stage id minus 1, so only stage ids 1 to 5 have a layout.
constexpr TLayout kLayouts[5] = {
    {5, 120, 80, 800, 510, 150, 110, 154, 120, 70}, {6, 80, 50, 900, 600, 90, 110, 154, 130, 60},
    {7, 70, 50, 900, 600, 80, 90, 130, 146, 50},    {7, 70, 40, 900, 610, 80, 50, 130, 120, 20},
    {8, 60, 40, 900, 610, 40, 50, 118, 120, 20},
};

plat::PImage load(const std::string& path, bool mid) {
    plat::PImage img = loadImageChecked(dataRoot + path);
    // A mid handle makes the image draw centred on its point; the stars, lock, question mark and
    // button are placed that way.
    if (img && mid) plat::midHandleImage(img);
    return img;
}

float widthOf(const plat::PImage& img) { return img ? static_cast<float>(img->width) : 0; }
float heightOf(const plat::PImage& img) { return img ? static_cast<float>(img->height) : 0; }
}  // namespace

void TStageView::setup() {
    PTxtFile t = loadLangText(dataRoot + "txt/stages.txt");
    txtLevel = textLine(t, 6);
    txtWantToPlay = textLine(t, 7);
    const char* pieces[9] = {"ul", "up", "ur", "left", "center", "right", "ld", "down", "rd"};
    // Each slot is filled from the piece name at the same index.
    plat::PImage* slots[9] = {&frameUpLeft, &frameUp,    &frameUpRight,  &frameLeft,     &frameCenter,
                              &frameRight,  &frameDownLeft, &frameDown, &frameDownRight};
    for (int i = 0; i < 9; ++i) *slots[i] = load(std::string("gfx/gui/window/") + pieces[i] + ".png", false);
    // The edges and corners lie outside the window's rectangle.
    auto handle = [](const plat::PImage& img, bool right, bool bottom) {
        if (img) plat::setImageHandle(img, right ? static_cast<float>(img->width - 1) : 0,
                                      bottom ? static_cast<float>(img->height - 1) : 0);
    };
    handle(frameUpLeft, true, true);
    handle(frameUp, false, true);
    handle(frameUpRight, false, true);
    handle(frameLeft, true, false);
    handle(frameDownLeft, true, false);
    font = loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 32);
    font2 = loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 16);
    for (int i = 0; i < 5; ++i) levelImages[i] = load("gfx/gui/stageView/level" + std::to_string(i) + ".png", false);
    for (int i = 0; i < 4; ++i) stars[i] = load("gfx/gui/stageView/star" + std::to_string(i) + ".png", true);
    lock = load("gfx/gui/stageView/lock.png", true);
    unknown = load("gfx/gui/stageView/unknown.png", true);
    podPrzycisk = load("gfx/gui/window/buttonpanel.png", false);
    button = load("gfx/gui/stageView/button.png", true);
}

// ---- opening ----------------------------------------------------------------------------

void TStageView::_prepareSelf(const std::shared_ptr<TProfileStage>& record) {
    // alpha starts at 0 with dAlpha 1, so the window fades in.
    alpha = 0;
    dAlpha = 1;
    profileStage = record;
    stage = record ? record->stage : nullptr;
    fade = 0;
    dFade = 0.5f;
    // wynik stays 0 unless PlayLevel sets it.
    wynik = 0;
    TProfile* p = profile();
    PProfileStage own = p && stage ? p->getProfileStageData(stage->id) : nullptr;
    // Logs the unlock flag from both the profile's own stage record and the record the view was
    // given, since they are separate objects.
    plat::debugLog("AT ENTRY - stage: " + std::to_string(stage ? stage->id : 0) + "  std.additionalUnlocked = " +
                   std::to_string(own ? own->additionalUnlocked : 0) + " profile: " +
                   std::to_string(record ? record->id : 0) + " , " +
                   std::to_string(record ? record->additionalUnlocked : 0));
}

void TStageView::_prepareWindow() {
    // Other stage ids keep the layout of the previous opening.
    if (stage && stage->id >= 1 && stage->id <= 5) {
        const TLayout& l = kLayouts[stage->id - 1];
        cols = l.cols, wx = l.wx, wy = l.wy, ww = l.ww, wh = l.wh;
        startX = l.startX, startY = l.startY, wspace = l.wspace, hspace = l.hspace;
        titleY = static_cast<float>(l.titleY);
    }
    // The button sits near the window's bottom-right corner. For example, with wx 120, ww 800 and
    // a 300-pixel-wide panel, butX = 120+800+150-227 = 843; with no panel image the width term is
    // 0.
    butX = wx + ww + static_cast<int>(widthOf(podPrzycisk)) / 2 - 227;
    butY = wy + wh + static_cast<int>(heightOf(podPrzycisk)) / 2 - 25;
}

void TStageView::_prepareAtLeastFirst() {
    // Level 1 is open even with no stage or record.
    available[0] = 1;
    if (!stage || !profileStage) return;
    TProfile* p = profile();
    // Without the unlock only the base levels count. The count is also capped by the catalogue's
    // size and the 50 slots of available. For example, ile 10 and ileAdd 15 with the unlock and 20
    // levels give 15.
    const int n = std::min({profileStage->additionalUnlocked ? stage->ileAdd : stage->ile,
                            static_cast<int>(stage->levels.size()), 50});
    // Every played level and the first unplayed one after each run of them.
    int f = 0;
    // Level ids are taken as 1..n. For example, with levels 1, 2 and 5 played, the open levels are
    // 1, 2, 3, 5 and 6; 4 stays shut because f was reset at 3.
    for (int i = 1; i <= n; ++i) {
        if (p && p->getProfileLevelData(stage->id, i)) {
            available[i - 1] = 1;
            f = 1;
        } else if (f) {
            available[i - 1] = 1;
            f = 0;
        }
    }
}

void TStageView::_prepareAvailable() {
    // When the profile has no record for this stage, nothing is open, not even level 1.
    std::fill(std::begin(available), std::end(available), 0);
    TProfile* p = profile();
    if (p && stage && p->getProfileStageData(stage->id)) _prepareAtLeastFirst();
}

void TStageView::gridPosition(int index, float& x, float& y) const {
    // cols is held to at least 1 so the division is defined before any layout is set. For example,
    // with cols 5, index 7 lands in column 2, row 1.
    const int c = std::max(1, cols);
    x = static_cast<float>(startX + wspace * (index % c));
    y = static_cast<float>(startY + (index / c) * hspace);
}

void TStageView::_prepareLocks() {
    locksList.clear();
    // Locks fall only during a show; otherwise the list stays empty.
    if (!showLevels || !stage) return;
    // The record counts as unlocked from now on, so the boxes stop drawing their own lock once the
    // falling locks are gone.
    if (profileStage) profileStage->additionalUnlocked = 1;
    // The show lasts 3 s; update answers it once this time has passed.
    showTime = plat::millisecs() + 3000;
    int k = 0;
    for (size_t i = 0; i < stage->levels.size(); ++i) {
        if (!stage->levels[i]->additional) continue;
        float x, y;
        gridPosition(static_cast<int>(i), x, y);
        auto l = std::make_shared<TLock>();
        // Each lock starts at the centre of its level's box.
        l->startX = static_cast<int>(x) + static_cast<int>(widthOf(levelImages[0])) / 2;
        l->startY = static_cast<int>(y) + static_cast<int>(heightOf(levelImages[0])) / 2;
        l->x = static_cast<float>(l->startX);
        l->y = static_cast<float>(l->startY);
        // ax gives a random sideways drift. sgrot picks the spin direction, with 0 turned into -1
        // when drawn.
        l->ax = Rnd(-1, 1);
        l->sgrot = Rand(0, 1);
        // Locks start one after another, the first 800 ms before showTime and each next one 200 ms
        // later.
        l->startTime = showTime - 1000 + 200 * ++k;
        locksList.push_back(l);
    }
}

void TStageView::prepare(const std::shared_ptr<TProfileStage>& record) {
    // Particles left from a previous opening are dropped first.
    clearParticles();
    _prepareSelf(record);
    _prepareWindow();
    _prepareAvailable();
    _prepareLocks();
    // goToStageView stays 1 while the window is open and is cleared when the player leaves by the
    // button without a show.
    if (TProfile* p = profile()) p->goToStageView = 1;
    // Input is forgotten so the click that opened the window does not act on it.
    forgetInput();
}

// ---- running ------------------------------------------------------------------------------

int TStageView::mainLoop(const std::shared_ptr<TProfileStage>& record) {
    TScreenScope scope("STAGEVIEW");
    prepare(record);
    for (;;) {
        modalFrame(*this);
        // The button acts only once the window has fully faded in and is not fading out.
        if (alpha == 1 && dAlpha == 1 && butOver && mouse && mouse->leftPressed) {
            TProfile* p = profile();
            if (showLevels) {
                answerShow(true);
            } else {
                goExit();
                if (p) p->goToStageView = 0;
            }
        }
        // The loop ends once the fade-out has taken alpha to 0.
        if (alpha == 0 && dAlpha == 0) break;
    }
    clearParticles();
    // showLevels is cleared so the next opening does not replay the show.
    showLevels = 0;
    forgetInput();
    return wynik;
}

// The show ends (by itself or by the button): play the new levels now?
void TStageView::answerShow(bool fromButton) {
    TProfile* p = profile();
    // additionalStart is set before asking and cleared again if the answer is no.
    if (profileStage) profileStage->additionalStart = 1;
    showLevels = 0;
    // playHere fades out. If this stage still has unfinished levels, it makes the first unplayed
    // one current and sends the map to the game. Otherwise it leaves the choice to the map's
    // goPlay.
    const auto playHere = [&] {
        goExit();
        if (!mapa) return;
        // The new levels of this stage, not an unfinished one of an earlier stage.
        if (p && stage && profileStage && !profileStage->AllLevelsDone()) {
            const int next = profileStage->GetFirstUnplayed(1);
            // A first-unplayed number outside the stage's levels falls through to goPlay.
            if (next >= 1 && next <= static_cast<int>(stage->levels.size())) {
                p->nrStageu = stage->id;
                p->nrLevelu = next;
                p->QUEST_loadActLevel();
                mapa->dFade = 1;
                mapa->wynik = "MAIN-GAME";
                return;
            }
        }
        mapa->goPlay();
    };
    // On stage 5, the button starts playing without asking.
    if (fromButton && p && p->nrStageu == 5) {
        playHere();
        return;
    }
    // askYesNo answers 1 for yes.
    if (askYesNo(txtWantToPlay, this) == 1) {
        playHere();
        return;
    }
    if (profileStage) profileStage->additionalStart = 0;
    // A no from the button moves to the next stage and plays without the additional levels. A no
    // after the timeout only closes the window.
    if (fromButton) {
        StartNextStage();
        if (p) p->goToStageView = 0;
        goExit();
        if (mapa) mapa->goPlayWithoutAdditional();
        return;
    }
    goExit();
}

// Starting the fade-out is all it takes for mainLoop to end once alpha reaches 0.
void TStageView::goExit() {
    dAlpha = 0;
    dFade = 0;
}

// Stage 5 is the last. From stage 5 the profile stays on it and keeps its level; otherwise it
// moves on to level 1 of the next, e.g. stage 2 becomes stage 3, level 1.
void TStageView::StartNextStage() {
    TProfile* p = profile();
    if (!p) return;
    p->nrStageu += 1;
    if (p->nrStageu >= 6) {
        p->nrStageu = 5;
    } else {
        p->nrLevelu = 1;
    }
    p->QUEST_loadActLevel();
}

void TStageView::PlayLevel(const TLevelData& level) {
    TProfile* p = profile();
    // Picking an additional level marks that the additional levels have started.
    if (level.additional && profileStage) profileStage->additionalStart = 1;
    if (p) {
        p->nrLevelu = level.id;
        if (stage) p->nrStageu = stage->id;
    }
    dAlpha = 0;
    dFade = 0;
    // wynik 1 tells the caller that a level was picked.
    wynik = 1;
}

// ---- per frame ---------------------------------------------------------------------------

void TStageView::update() {
    frameInput();
    _updateFromOtherScreen();
    _updateAlpha();
    _updateFade();
    _updateButOver();
    _updateLevels();
    // While toFade is set, the map's dimming follows the window inversely (alpha 0.3 gives fade
    // 0.7). It stops once the window is fully in.
    if (toFade && mapa) {
        mapa->fade = 1 - alpha;
        if (mapa->fade <= 0) {
            mapa->fade = 0;
            toFade = 0;
            mapa->dFade = 0;
        }
    }
    // A show that runs out without a click is answered as if by timeout.
    if (showLevels && plat::millisecs() > showTime) answerShow(false);
}

void TStageView::_updateButOver() {
    butOver = 0;
    if (!button) return;
    const float mx = mouseXInArea(), my = mouseYInArea();
    const float w = static_cast<float>(button->width), h = static_cast<float>(button->height);
    // The button is drawn centred, so the hit area extends half its size on each side of butX and
    // butY.
    butOver = mx >= butX - w / 2 && mx < butX + w / 2 && my >= butY - h / 2 && my < butY + h / 2 ? 1 : 0;
}

bool TStageView::isAvailable(const TLevelData& level) const {
    // Ids outside 1 to 50 are never open.
    return level.id >= 1 && level.id <= 50 && available[level.id - 1] != 0;
}

void TStageView::_updateLevels() {
    const int64_t now = plat::millisecs();
    bool sparkle = false;
    // New sparkles come at most once every 50 ms.
    if (now > partTime) {
        partTime = now + 50;
        sparkle = true;
    }
    overLevel.reset();
    if (!stage) return;
    const float bw = widthOf(levelImages[0]), bh = heightOf(levelImages[0]);
    const float mx = mouseXInArea(), my = mouseYInArea();
    for (size_t i = 0; i < stage->levels.size(); ++i) {
        const auto& l = stage->levels[i];
        float x, y;
        gridPosition(static_cast<int>(i), x, y);
        // Hovering counts only while the window is visible and not fading out, and only for open
        // levels.
        if (alpha > 0 && dAlpha > 0 && isAvailable(*l) && mx >= x && mx < x + bw && my >= y && my < y + bh)
            overLevel = l;
        if (l->additional && sparkle && showLevels && now < showTime) GenerateShowLevel(x, y);
    }
    // dAlpha must be 1, so clicks during the fade-out are ignored.
    if (overLevel && mouse && mouse->leftPressed && dAlpha == 1) PlayLevel(*overLevel);
}

void TStageView::GenerateShowLevel(float x, float y) {
    const int w = static_cast<int>(widthOf(levelImages[0])), h = static_cast<int>(heightOf(levelImages[0]));
    const int v = Rand(200, 255);
    // Random brightness between 200 and 255, in one of two hues picked at random.
    const TRGB c = Rand(0, 1) ? TRGB{v, 0, v} : TRGB{0, v, v};
    const float px = x + static_cast<float>(Rand(0, w)), py = y + static_cast<float>(Rand(0, h));
    spawnParticle(Rand(0, 1), px, py, px, py, px, py, c, 1, 0, 0, 2, 0, 360, PARTICLE_LIGHT, 0, 1000);
}

// ---- drawing --------------------------------------------------------------------------------

void TStageView::draw() {
    _drawBack();
    plat::resetDrawState();
    plat::profiledPass("stage dim", [&] { _drawFade(); });
    plat::profiledPass("stage window", [&] {
        _drawWindow();
        _drawLocks();
    });
    plat::profiledPass("stage particles", [&] { drawParticles(); });
    plat::resetDrawState();
}

void TStageView::_drawBack() {
    if (mapa) mapa->draw();
}

void TStageView::drawVWindow(float x, float y, float w, float h) {
    auto put = [](const plat::PImage& img, float px, float py, float sx, float sy) {
        if (!img) return;
        plat::setScale(sx, sy);
        plat::drawImage(img, px, py);
    };
    put(frameUpLeft, x, y, 1, 1);
    put(frameUpRight, x + w, y, 1, 1);
    put(frameDownLeft, x, y + h, 1, 1);
    put(frameDownRight, x + w + 1, y + h, 1, 1);
    // Edges are stretched to the window's size; for example, a 10-pixel top edge under an
    // 800-pixel window is scaled by 80.
    if (frameUp) put(frameUp, x, y, w / widthOf(frameUp), 1);
    if (frameLeft) put(frameLeft, x, y, 1, h / heightOf(frameLeft));
    if (frameRight) put(frameRight, x + w + 1, y, 1, h / heightOf(frameRight));
    if (frameDown) put(frameDown, x, y + h, (w + 1) / widthOf(frameDown), 1);
    if (frameCenter) put(frameCenter, x, y, (w + 1) / widthOf(frameCenter), h / heightOf(frameCenter));
    plat::setScale(1, 1);
}

void TStageView::_drawWindow() {
    // The text-fit check reads the texts as they are drawn each frame.
    if (plat::recordingDrawnTexts()) {
        _drawPanel(true);
        _drawLevels(true);
        return;
    }
    // The window and its level boxes change only with what they show.
    uint64_t key = plat::layerKey(plat::layerKey(0, uint64_t(wx) << 32 | uint32_t(wy)), uint64_t(ww) << 32 | uint32_t(wh));
    key = plat::layerKey(plat::layerKey(key, uint64_t(butX) << 32 | uint32_t(butY)), reinterpret_cast<uintptr_t>(stage.get()));
    key = plat::layerKey(key, stage ? stage->title : std::string());
    key = plat::layerKey(key, txtLevel);
    key = plat::layerKey(key, reinterpret_cast<uintptr_t>(button.get()));
    if (stage)
        for (const auto& level : stage->levels) {
            const bool open = isAvailable(*level);
            const int s = open && profile() ? profile()->QUEST_HowManyStars(stage->id, level->id) : -2;
            const bool locked = level->additional && locksList.empty() && profileStage && !profileStage->additionalUnlocked;
            key = plat::layerKey(plat::layerKey(key, uint64_t(level->id)), uint64_t(s + 8) << 2 | uint64_t(open) << 1 | locked);
        }
    // The frame's corners stand out of the window; the stand under the button below it.
    const int x0 = wx - 64, y0 = wy - 64;
    int x1 = wx + ww + 64, y1 = wy + wh + 64;
    if (podPrzycisk) x1 = std::max(x1, wx + ww - 230 + podPrzycisk->width), y1 = std::max(y1, wy + wh - 60 + podPrzycisk->height);
    if (button) x1 = std::max(x1, butX + button->width), y1 = std::max(y1, butY + button->height);
    // The layer is filled at full alpha and then drawn as a whole at the window's alpha, after
    // which the member is restored.
    const float savedAlpha = alpha;
    plat::resetDrawState();
    plat::setAlpha(alpha);
    windowLayer.draw(key, float(x0), float(y0), x1 - x0, y1 - y0, [&] {
        float ox, oy;
        plat::getOrigin(ox, oy);
        // The origin is shifted so that drawing in window coordinates lands inside the layer.
        plat::setOrigin(ox - float(x0), oy - float(y0));
        alpha = 1;
        _drawPanel(false);
        _drawLevels(false);
        alpha = savedAlpha;
        plat::setOrigin(ox, oy);
    });
    alpha = savedAlpha;
    plat::resetDrawState();
    // What moves with the pointer goes over it.
    if (butOver && button) {
        plat::setBlend(plat::BLEND_LIGHT);
        plat::setAlpha(0.3f * alpha);
        plat::drawImage(button, static_cast<float>(butX), static_cast<float>(butY));
    }
    if (stage && overLevel) {
        plat::resetDrawState();
        for (size_t i = 0; i < stage->levels.size(); ++i) {
            if (overLevel != stage->levels[i]) continue;
            float x, y;
            gridPosition(static_cast<int>(i), x, y);
            plat::setBlend(plat::BLEND_LIGHT);
            _drawLevel(*stage->levels[i], x, y, 0.15f);
        }
    }
    plat::resetDrawState();
}

void TStageView::_drawPanel(bool hover) {
    plat::resetDrawState();
    plat::setAlpha(alpha);
    if (podPrzycisk) plat::drawImage(podPrzycisk, static_cast<float>(wx + ww - 230), static_cast<float>(wy + wh - 60));
    drawVWindow(static_cast<float>(wx), static_cast<float>(wy), static_cast<float>(ww), static_cast<float>(wh));
    if (button) plat::drawImage(button, static_cast<float>(butX), static_cast<float>(butY));
    if (stage && font) {
        // The title is centred on the window.
        const float tw = static_cast<float>(plat::textWidth(font, stage->title));
        plat::TTextBox box("the stage window", "", static_cast<float>(wx + 16), titleY,
                           static_cast<float>(ww - 32));
        plat::drawText(font, stage->title, static_cast<float>(wx + ww / 2) - tw / 2, titleY);
    }
    // Only the uncached path draws the button highlight here; the cached path draws it after the
    // layer.
    if (hover && butOver && button) {
        plat::setBlend(plat::BLEND_LIGHT);
        plat::setAlpha(0.3f * alpha);
        plat::drawImage(button, static_cast<float>(butX), static_cast<float>(butY));
    }
    plat::resetDrawState();
}

void TStageView::_drawLevel(const TLevelData& level, float x, float y, float factor) {
    const bool open = isAvailable(level);
    // Shut boxes draw at half strength; a factor of 0.15 gives the light hover overlay.
    const float d = factor * alpha * (open ? 1.0f : 0.5f);
    plat::setAlpha(d);
    if (open) {
        // With no profile, s is -1 and the question mark is shown.
        const int s = profile() && stage ? profile()->QUEST_HowManyStars(stage->id, level.id) : -1;
        // A star count from a damaged save is held to the pictures there are.
        const plat::PImage& img = s < 0 ? unknown : stars[std::clamp(s, 0, 3)];
        if (img) plat::drawImage(img, x + kBoxCX, y + kBoxCY);
    } else {
        if (unknown) plat::drawImage(unknown, x + kBoxCX, y + kBoxCY);
        // A shut additional level shows its own lock only while no locks are falling and the
        // record is still locked.
        if (level.additional && locksList.empty() && profileStage && !profileStage->additionalUnlocked && lock)
            plat::drawImage(lock, x + kBoxCX, y + kBoxCY);
    }
    if (!font2) return;
    const std::string caption = txtLevel + " " + std::to_string(level.id);
    const float w = static_cast<float>(plat::textWidth(font2, caption));
    // A caption wider than its column would run into the next level's.
    const float column = static_cast<float>(wspace);
    plat::TTextBox box("a level's column", "", x + kBoxCX - column / 2 + 2, y, column - 4);
    plat::setColor(0, 0, 0);
    plat::setAlpha(d * 0.5f);
    // A black shadow offset by 2 pixels at half alpha goes under the white caption.
    plat::drawText(font2, caption, x + kBoxCX - std::floor(w / 2) + 2, y + 104);
    plat::setColor(255, 255, 255);
    plat::setAlpha(d);
    plat::drawText(font2, caption, x + kBoxCX - std::floor(w / 2), y + 102);
}

void TStageView::_drawLevels(bool hover) {
    if (!stage) return;
    plat::resetDrawState();
    for (size_t i = 0; i < stage->levels.size(); ++i) {
        float x, y;
        gridPosition(static_cast<int>(i), x, y);
        _drawLevel(*stage->levels[i], x, y, 1);
        if (hover && overLevel == stage->levels[i]) {
            plat::setBlend(plat::BLEND_LIGHT);
            _drawLevel(*stage->levels[i], x, y, 0.15f);
            // Blending goes back to alpha so the next boxes draw normally.
            plat::setBlend(plat::BLEND_ALPHA);
        }
    }
    plat::resetDrawState();
}

void TStageView::_drawLocks() {
    // Each lock advances its own motion as it is drawn.
    for (const auto& l : locksList) l->draw(lock);
    plat::resetDrawState();
}

void TLock::draw(const plat::PImage& img) {
    if (!img) return;
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setRotation(0);
    // Until its start time a lock stays still at its box.
    if (plat::millisecs() < startTime) {
        plat::drawImage(img, x, y);
        return;
    }
    // sgrot 0 becomes -1, so locks spin either way.
    if (sgrot == 0) sgrot = -1;
    x += ax * frameDelta;
    y += ay * frameDelta;
    rot += static_cast<float>(sgrot) * adRot * frameDelta;
    // Motion scales with frameDelta. ay grows 0.025 per unit, so the lock falls faster and faster,
    // and alpha drops 0.01 per unit, reaching 0 after 100 units.
    ay += 0.025f * frameDelta;
    alpha = std::max(0.0f, alpha - 0.01f * frameDelta);
    plat::setAlpha(alpha);
    plat::setRotation(rot);
    plat::drawImage(img, x, y);
    plat::setRotation(0);
}
