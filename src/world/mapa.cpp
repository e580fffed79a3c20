/*
 * Runs the quest map screen. setup loads the pictures, the car routes, the stage polygons and the
 * fire points once. mainloop calls prepare, then each frame clears, updates, draws and presents
 * until a result string is set and both fade and its target dFade equal 1. update reads input,
 * then works out the park hover, the stage hover and clicks, and the fire sparks. draw layers the
 * cached back, cars, park and roofs, rainbow, birds, clouds, stage markers, gui, particles and the
 * fade, in that order. Every exit path sets the result `wynik` together with dFade = 1, and the
 * loop waits on both.
 */
#include "world/mapa.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "game/particles.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "match3/levelmanager.h"
#include "platform/framestats.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/profilemanager.h"
#include "world/stageview.h"

TMapa* mapa = nullptr;

namespace {
// Null when there is no profile manager or it holds no profile. Each caller in this file checks
// for null before use.
TProfile* profile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Fire points on the chimney tops of the old works.
constexpr int kFireX[10] = {791, 839, 939, 933, 884, 992, 852, 863, 933, 783};
// Paired by index with kFireX: ten points, which setup copies into _xx and _yy.
constexpr int kFireY[10] = {101, 133, 159, 89, 95, 140, 70, 116, 89, 94};
// The F key toggles the fire in any build.
}  // namespace

// ---- set-up ----------------------------------------------------------------------

void TMapa::setup() {
    // A picture that fails to load is left null, and the drawing code below checks for that before
    // using it.
    Gui = loadGui(dataRoot + "gfx/gui/mapa/mapa.gui");
    const std::string g = dataRoot + "gfx/gui/mapa/";
    back = loadImageChecked(g + "back.jpg");
    // Drops the cached back picture so the next _drawBack renders it again from the freshly loaded
    // images.
    backLayer.clear();
    podklad = loadImageChecked(g + "podprzycisk.png");
    // Row 0 holds the normal park pictures and row 1 the hover ones. Column i is the house picture
    // that _drawPark picks with GetHouseImageNumber clamped to 0..1.
    const char* parks[2][2] = {{"parkOld0.png", "parkNew0.png"}, {"parkOld1.png", "parkNew1.png"}};
    for (int i = 0; i < 2; ++i) {
        parkNormal[i] = loadImageChecked(g + parks[0][i]);
        parkOver[i] = loadImageChecked(g + parks[1][i]);
        for (const auto& img : {parkNormal[i], parkOver[i]})
            if (img) plat::midHandleImage(img);
    }
    roofs = loadImageChecked(g + "roofs.png");
    // Must follow the roofs load, because the scan reads that picture's alpha. It yields no parts
    // when the picture is missing.
    _findRoofParts();
    tecza = loadImageChecked(g + "rainbow.png");
    // The faded rainbow steps are built lazily by _drawRainbow. Resetting them ties the cache to
    // the newly loaded rainbow picture.
    for (auto& r : rainbowAt) r.reset();
    for (auto& r : rainbowGlowAt) r.reset();
    star = loadImageChecked(g + "star.png");
    if (star) plat::midHandleImage(star);
    cloudImages.clear();
    for (int i = 0; i < 5; ++i) {
        cloudImages.push_back(loadImageChecked(g + "cloud" + std::to_string(i) + ".png"));
        if (cloudImages.back()) plat::midHandleImage(cloudImages.back());
    }
    carImages.clear();
    // Laid out as model * 14 + picture, the order carImage indexes: 7 models by 14 pictures makes
    // 98 entries. A failed load still pushes a null, so the later indices stay aligned.
    for (int m = 0; m < 7; ++m)
        for (int n = 0; n < 14; ++n) {
            carImages.push_back(loadImageChecked(g + "cars/" + std::to_string(m) + "_" + std::to_string(n) + ".png"));
            if (carImages.back()) plat::midHandleImage(carImages.back());
        }
    starFont = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 42);
    // Polygon i belongs to stage id i + 1, since stageOver is called with s->id - 1.
    for (int i = 0; i < 5; ++i) stagePosition[i].loadFromFile(dataRoot + kStagePolygonFiles[i]);
    // Emptying carsList here lets prepare's _prepareCars seed three fresh cars.
    setupCarsRoutes();
    carsList.clear();
    std::copy(std::begin(kFireX), std::end(kFireX), _xx);
    std::copy(std::begin(kFireY), std::end(kFireY), _yy);
}

// ---- entering and leaving --------------------------------------------------------------

void TMapa::prepare() {
    // fade starts at 1 with target 0, the opposite of the exit condition. The loop cannot break
    // until a result is set and dFade is turned back to 1.
    dFade = 0;
    fade = 1;
    alpha = dAlpha = 1;
    wynik.clear();
    TProfile* p = profile();
    if (p) {
        // Recounts each stage record before the passed check reads it.
        for (const auto& s : p->stagesData) s->CountData();
        // A stage whose normal levels are all played opens the next one.
        std::vector<int> passed;
        // The ids are gathered before unlocking, so the unlocks never run while stagesData is
        // being walked. For example, if stages 1 and 2 are passed, stages 2 and 3 get unlocked.
        for (const auto& s : p->stagesData)
            if (p->QUEST_PassedStage(s->id)) passed.push_back(s->id);
        for (int id : passed) p->QUEST_UnlockStage(id + 1);
        // After the very last level, the stage view is not opened on arrival.
        if (p->QUEST_AbsolutelyLastLevel()) p->goToStageView = 0;
        p->gameType = "MAPA";
    }
    // Clouds 0 and 1 get an arc angle as x (65 and 80); clouds 2 and 4 get a screen x.
    myClouds = {createMapCloud(0, 65, 140), createMapCloud(1, 80, 176), createMapCloud(2, 150, 660),
                createMapCloud(4, 505, 709)};
    birds.clear();
    if (birdFactory) {
        // Each bird gets a base scale, a side (-1 or 1), a speed and a height. The heights rise
        // bird by bird, the first being 30 plus Rand(0, 30).
        birds.push_back(birdFactory(0.2f, -1, 0.25f, static_cast<float>(30 + Rand(0, 30))));
        birds.push_back(birdFactory(0.25f, 1, 0.3f, static_cast<float>(60 + Rand(20, 40))));
        birds.push_back(birdFactory(0.3f, -1, 0.4f, static_cast<float>(110 + Rand(20, 30))));
        birds.push_back(birdFactory(0.32f, 1, 0.5f, static_cast<float>(150 + Rand(10, 30))));
    }
    // Only seeds cars when none are left over from an earlier visit.
    _prepareCars();
}

std::string TMapa::mainloop() {
    prepare();
    // Cleared once per visit, so the automatic stage view opens at most once after arriving.
    byloStageView = 0;
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        TProfile* p = profile();
        // The branches are exclusive and ordered: a pending result blocks all input, then comes
        // the automatic stage view, then play, park and escape.
        if (!wynik.empty()) {
            // Leaving: only the fade runs.
        } else if (!byloStageView && p && p->goToStageView) {
            byloStageView = 1;
            fade = 1;
            dFade = 0;
            // The unlock that asked for the view made the record; without one
            // there is nothing to show.
            PProfileStage rec = p->getProfileStageData(p->nrStageu);
            // A true return from the stage view means a level was chosen: load it and leave for
            // the game.
            if (rec && stageView) {
                stageView->toFade = 1;
                if (stageView->mainLoop(rec)) {
                    dFade = 1;
                    p->QUEST_loadActLevel();
                    wynik = "MAIN-GAME";
                }
            }
        } else if (Gui && Gui->clickedItem("play")) {
            goPlay();
        } else if ((Gui && Gui->clickedItem("park")) || (isParkOver && mouse && mouse->leftPressed)) {
            goPark();
        } else if (plat::keyHit(plat::key::ESCAPE)) {
            // The way back to the main menu; the quest resumes here.
            dFade = 1;
            wynik = "MAIN-MENU";
        }
        // Zeroing nextCar makes _drawCars add a car on the next frame.
        if (cheatsEnabled && plat::keyHit(plat::key::SPACE)) nextCar = 0;
        // Exit waits for the fade-out: dFade was set to 1 along with the result, and fade must
        // reach it.
        if (fade == 1 && dFade == 1 && !wynik.empty()) break;
    }
    // Sparks left on the map are dropped before returning to the caller.
    clearParticles();
    traceEvent("map-result", {{"next", wynik}});
    return wynik;
}

bool TMapa::parkOpen() const {
    TProfile* p = profile();
    // Open once the first stage record has any level entry. False with no profile or no records.
    return p && !p->stagesData.empty() && !p->stagesData.front()->levels.empty();
}

// ---- per frame --------------------------------------------------------------------

void TMapa::update() {
    // Input is read first so every step sees this frame's mouse and keys. The park hover is worked
    // out before the stages, because stageOver returns 0 while the park is hovered.
    frameInput();
    _updateFade();
    _updatePark();
    _updateAlpha();
    updateParticles();
    _updateGui();
    _updateStages();
    _updateFire();
    // The park button's state follows parkOpen every frame: 1 when open, 0 when closed.
    if (Gui)
        if (PGuiObject park = Gui->getItem("park")) {
            const int on = parkOpen() ? 1 : 0;
            park->setState(on, on);
        }
    if (plat::keyHit(plat::keyForChar('F'))) showFire = !showFire;
}

void TMapa::_updatePark() {
    isParkOver = 0;
    if (!parkOpen()) return;
    const float mx = mouseXInArea(), my = mouseYInArea();
    // A 280 by 180 rectangle from (365, 250) in area coordinates, so x runs 365..644 and y
    // 250..429.
    if (mx >= 365 && mx < 365 + 280 && my >= 250 && my < 250 + 180) isParkOver = 1;
}

int TMapa::stageOver(int index) const {
    // Hovering the park hides every stage, and an index outside 0..4 matches no polygon.
    if (index < 0 || index >= 5 || isParkOver) return 0;
    const TStagePosition& sp = stagePosition[index];
    return pointInPolygon(static_cast<int>(mouseXInArea()), static_cast<int>(mouseYInArea()), sp.polyX, sp.polyY);
}

void TMapa::_updateStages() {
    overStage.reset();
    // No stage updates, hovers or clicks while fading or once leaving.
    if (fade > 0 || !wynik.empty()) return;
    TProfile* p = profile();
    if (!p) return;
    for (const auto& s : p->stagesData) {
        s->update();
        // If polygons overlap, the last matching record in stagesData becomes overStage.
        if (stageOver(s->id - 1)) overStage = s;
    }
    // A click over the play or park button belongs to the gui. This is only checked while the
    // map's gui is the current one.
    const bool overGui = Gui && TGui::current() == Gui.get() && [&] {
        for (const char* n : {"play", "park"})
            if (Gui->overItem(n)) return true;
        return false;
    }();
    if (overStage && mouse && mouse->leftPressed && !overGui) pickStage(overStage);
}

void TMapa::pickStage(const std::shared_ptr<TProfileStage>& record) {
    // Set even when nothing opens, so the automatic view in mainloop does not follow a manual
    // pick.
    byloStageView = 1;
    if (!stageView || !record) return;
    if (stageView->mainLoop(record)) {
        dFade = 1;
        if (TProfile* p = profile()) p->QUEST_loadActLevel();
        wynik = "MAIN-GAME";
    }
}

void TMapa::_updateFire() {
    if (!showFire) return;
    const int64_t now = plat::millisecs();
    // Spawns at most every 15 ms; 4 rounds over 10 points give 40 streaks per burst.
    if (now < nextPart) return;
    nextPart = now + 15;
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < 10; ++i) {
            // Each streak starts near its point (x ±5, y ±15) and rises straight up to 30..50
            // pixels above the point, keeping the same x.
            const float x = static_cast<float>(_xx[i] + Rand(-5, 5));
            fireStreak(x, static_cast<float>(_yy[i] + Rand(-15, 15)), x, static_cast<float>(_yy[i] - Rand(30, 50)),
                       100);
        }
}

// ---- choosing the next level ---------------------------------------------------------------

int TMapa::FindUnplayedLevel(int flag) {
    // Walks the level manager's stages in order and loads the first level it settles on. A stage
    // with no record gets one and starts at level 1; otherwise the level is
    // GetFirstUnplayed(flag). Returns 1 on a find, or 0 when every stage is passed over or there
    // is no profile or manager.
    TProfile* p = profile();
    if (!p || !levelManager) return 0;
    for (const auto& sd : levelManager->stages) {
        PProfileStage rec = p->getProfileStageData(sd->id);
        if (!rec) {
            p->getProfileStageData_WithCreation(sd->id);
            p->nrLevelu = 1;
            p->nrStageu = sd->id;
            p->QUEST_loadActLevel();
            return 1;
        }
        if (rec->AllLevelsDone()) continue;
        const int next = rec->GetFirstUnplayed(flag);
        // Past the stage's levels (a record longer than its stage) counts as done.
        if (next == -1 || next <= 0 || next > static_cast<int>(sd->levels.size())) continue;
        p->nrLevelu = next;
        p->nrStageu = sd->id;
        p->QUEST_loadActLevel();
        return 1;
    }
    return 0;
}

// Picks the first record short of all stars and its FindLessStars level, but only sets the
// numbers; the caller loads the level.
int TMapa::FindLessStarLevel(int) {
    TProfile* p = profile();
    if (!p || !levelManager) return 0;
    for (const auto& sd : levelManager->stages) {
        PProfileStage rec = p->getProfileStageData(sd->id);
        if (!rec || rec->AllStars()) continue;
        const int lvl = rec->FindLessStars();
        if (lvl <= 0) continue;
        p->nrLevelu = lvl;
        p->nrStageu = sd->id;
        return 1;
    }
    return 0;
}

void TMapa::_goPlay(int flag) {
    // FindUnplayedLevel loads the level it finds; loading it again would only
    // read and save it twice. A star hunt (or nothing found) loads here.
    if (!FindUnplayedLevel(flag)) {
        FindLessStarLevel(flag);
        if (TProfile* p = profile()) p->QUEST_loadActLevel();
    }
    // The screen leaves for the game even when neither search found anything; then the profile's
    // current numbers are what gets loaded.
    dFade = 1;
    wynik = "MAIN-GAME";
}

// The flag (1 here, 0 below) is passed on to GetFirstUnplayed.
void TMapa::goPlay() { _goPlay(1); }
void TMapa::goPlayWithoutAdditional() { _goPlay(0); }

void TMapa::goPark() {
    dFade = 1;
    wynik = "PARK";
}

// ---- drawing -------------------------------------------------------------------------

void TMapa::_drawBack() {
    plat::resetDrawState();
    // The town and the button stands under the cars never change: one picture.
    backLayer.draw(0, 0, 0, 1024, 768, [this] {
        if (back) plat::drawImage(back, 0, 0);
        if (podklad) {
            plat::drawImage(podklad, static_cast<float>(1024 - podklad->width),
                            static_cast<float>(768 - podklad->height));
            // Mirrors the stand horizontally. The flipped copy drawn at x = width lands against
            // the left edge, matching the copy at the right edge.
            plat::setScale(-1, 1);
            plat::drawImage(podklad, static_cast<float>(podklad->width), static_cast<float>(768 - podklad->height));
            // Restores the scale so later drawing into the layer is not flipped.
            plat::setScale(1, 1);
        }
    }, back && back->opaque);
}

void TMapa::_drawPark() {
    TProfile* p = profile();
    // With no profile, house picture 0 is shown.
    const int i = p ? std::clamp(p->GetHouseImageNumber(), 0, 1) : 0;
    plat::resetDrawState();
    const plat::PImage& img = isParkOver ? parkOver[i] : parkNormal[i];
    if (img) plat::drawImage(img, 500, 347);
}

// Scans the roofs picture in rows of 32-pixel tiles and merges neighbouring tiles that hold any
// pixel with alpha above 0 into one rectangle. The pass at tx == width tests no pixels and closes
// an open run. For example, at width 128 with tiles 32 and 64 used, the part is x 32, w 64.
void TMapa::_findRoofParts() {
    roofParts.clear();
    if (!roofs) return;
    constexpr int kTile = 32;
    for (int ty = 0; ty < roofs->height; ty += kTile) {
        // The last tile row may be shorter than 32.
        const int h = std::min(kTile, roofs->height - ty);
        int runStart = -1;
        for (int tx = 0; tx <= roofs->width; tx += kTile) {
            bool used = false;
            for (int y = ty; tx < roofs->width && y < ty + h && !used; ++y)
                for (int x = tx; x < std::min(tx + kTile, roofs->width) && !used; ++x) used = roofs->alphaAt(x, y) > 0;
            if (used && runStart < 0) runStart = tx;
            if (!used && runStart >= 0) {
                roofParts.push_back({runStart, ty, std::min(tx, roofs->width) - runStart, h});
                runStart = -1;
            }
        }
    }
}

void TMapa::_drawRoofs() {
    plat::resetDrawState();
    if (!roofs) return;
    for (const TPart& p : roofParts)
        plat::drawSubImageRect(roofs, static_cast<float>(p.x), static_cast<float>(180 + p.y), static_cast<float>(p.w),
                               static_cast<float>(p.h), static_cast<float>(p.x), static_cast<float>(p.y),
                               static_cast<float>(p.w), static_cast<float>(p.h));
}

void TMapa::_drawRainbow() {
    // rainbowA eases toward its target at rate 0.01. Once it gets there, the target flips between
    // 0 and 1, which makes the pulse.
    easeToward(rainbowA, dRainbowA, 0.01f);
    if (rainbowA == dRainbowA) dRainbowA = dRainbowA > 0 ? 0.0f : 1.0f;
    if (!tecza) return;
    plat::resetDrawState();
    // Quantises the pulse to 17 cached steps. For example, rainbowA 0.5 gives step 8, drawn at
    // alpha 0.3 + 0.2 * 8 / 16 = 0.4.
    const int step = std::clamp(static_cast<int>(std::lround(rainbowA * kRainbowSteps)), 0, kRainbowSteps);
    plat::PImage& faded = rainbowAt[step];
    if (!faded) {
        // Built once per step by drawing the rainbow at that alpha into an image of its size. It
        // is drawn at its handle so the whole picture fits, and the copy keeps the same handle.
        faded = plat::renderToImage(tecza->width, tecza->height, [&] {
            plat::setAlpha(0.3f + 0.2f * float(step) / kRainbowSteps);
            plat::drawImage(tecza, tecza->handleX, tecza->handleY);
        });
        if (faded) plat::setImageHandle(faded, tecza->handleX, tecza->handleY);
    }
    if (faded) {
        plat::drawImage(faded, 672, 48);
    } else {
        // Used when the faded picture could not be made: draws the rainbow directly at the
        // unquantised alpha.
        plat::setAlpha(0.3f + 0.2f * rainbowA);
        plat::drawImage(tecza, 672, 48);
    }
    // The glow is light added over it: made as the light it adds (over
    // black), it is added at full strength.
    plat::PImage& glow = rainbowGlowAt[step];
    // Step 0 would add no light, so no glow picture is made or drawn for it.
    if (!glow && step > 0) {
        glow = plat::renderToImage(tecza->width, tecza->height, [&] {
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setAlpha(0.1f * float(step) / kRainbowSteps);
            plat::drawImage(tecza, tecza->handleX, tecza->handleY);
        }, true);
        if (glow) plat::setImageHandle(glow, tecza->handleX, tecza->handleY);
    }
    // Light blending is set for both glow paths and is reset at the end.
    plat::setBlend(plat::BLEND_LIGHT);
    if (glow) {
        plat::drawImage(glow, 672, 48);
    } else if (step > 0) {
        plat::setAlpha(0.1f * rainbowA);
        plat::drawImage(tecza, 672, 48);
    }
    plat::resetDrawState();
}

void TMapa::_drawBirds() {
    for (const auto& b : birds)
        if (b) b();
    plat::resetDrawState();
}

void TMapa::_drawClouds() {
    for (const auto& c : myClouds) {
        // A cloud whose n has no loaded picture gets null. A rotated cloud still advances along
        // its arc without one.
        const plat::PImage img = c->n >= 0 && c->n < static_cast<int>(cloudImages.size()) ? cloudImages[c->n] : nullptr;
        c->draw(img);
    }
    plat::resetDrawState();
}

void TMapa::_drawStages() {
    TProfile* p = profile();
    if (!p) return;
    for (const auto& s : p->stagesData) drawStageMarker(*s, star, starFont);
    plat::resetDrawState();
}

void TMapa::draw() {
    // Back to front: later passes cover earlier ones, so the roofs go over the cars and park, and
    // the fade covers everything.
    plat::profiledPass("map back", [&] { _drawBack(); });
    plat::profiledPass("map cars", [&] { _drawCars(); });
    plat::profiledPass("map park and roofs", [&] {
        _drawPark();
        _drawRoofs();
    });
    plat::profiledPass("map rainbow", [&] { _drawRainbow(); });
    plat::profiledPass("map birds", [&] { _drawBirds(); });
    plat::profiledPass("map clouds", [&] { _drawClouds(); });
    plat::profiledPass("map markers", [&] { _drawStages(); });
    plat::resetDrawState();
    plat::profiledPass("map gui", [&] { _drawGui(); });
    plat::profiledPass("map particles", [&] { drawParticles(); });
    plat::resetDrawState();
    _drawFade();
}
