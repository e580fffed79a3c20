/*
 * Runs the park screen. TPark loads its pictures, clouds, objects and figure animations in setup.
 * mainloop then calls prepare and repeats update and draw each frame until a fade-out completes,
 * and returns a result string that names where to go next. The park is built in phases: each phase
 * offers up to four TParkButton objects that fly in. Picking one opens a buy panel, and buying
 * takes the cash, adds the object to the profile's parkItems (or takes rubbish out of it) and
 * fades it in or out. When every button of a phase is used, the buttons fly out, visitors join and
 * parkEtap advances. The profile is reached only through profileSource, and dialogs, tutorials and
 * awards come in through the parkHooks callbacks.
 */
#include "world/park.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/rcmfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/framestats.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/turnedimage.h"
#include "util/strings.h"
#include "world/profile.h"
#include "world/profilemanager.h"

TPark* park = nullptr;
// Every callback is tested before it is called, so any of them may be left empty.
TParkHooks parkHooks;
// Shared by every button's price label. _setupGFX fills it, and a label is drawn only when all
// three images loaded.
std::vector<plat::PImage> TPark::cashImages;

namespace {

constexpr float kDeg = 3.14159265f / 180.f;
// Four button slots, 105 apart across the panel. Each later slot starts flying 200 ms after the
// one before it.
const float kSlotX[4] = {320, 425, 530, 635};
const int kSlotDelay[4] = {500, 700, 900, 1100};

void playSound(const std::string& name) {
    if (globalSnd) globalSnd->playMySound(name, 1);
}

bool holds(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

// Whether the object is done for the profile: rubbish gone, anything else standing.
bool objectDone(const TParkObj& o, const TProfile& p) {
    // Rubbish (toClean) counts as done once its id is gone from parkItems; any other object counts
    // as done when the profile's quest check reports it.
    return o.toClean ? !holds(p.parkItems, o.id) : p.QUEST_HaveParkObjectById(o.id) != 0;
}

}  // namespace

// ---- buttons ----------------------------------------------------------------------------------

PParkButton createParkButton(const plat::PImage& image, float x, const PParkObj& object, int delay, const TProfile& profile) {
    // A button starts off screen at y 1200. Once its delay has passed, it flies along a quadratic
    // curve from (x, 875) through the control point (x, 475) to (x, 675) while p eases from 0 to
    // 1.
    auto b = std::make_shared<TParkButton>();
    b->x = x + 5;
    b->y = 1200;
    b->po = object;
    b->img = image;
    b->x1 = x, b->y1 = 875, b->mx = x, b->my = 475, b->x2 = x, b->y2 = 675;
    b->CheckIfBought(profile);
    b->p = 0, b->dp = 1;
    // An object already done for the profile starts used, so its button shows the used mark and
    // offers no price.
    b->used = b->bought;
    b->time = plat::millisecs() + delay;
    return b;
}

void TParkButton::CheckIfBought(const TProfile& profile) { bought = po && objectDone(*po, profile) ? 1 : 0; }

// Starts a shake in which trzas runs from 0 up to 1 and back down, twice (eCount = 2), and plays
// the "bad" sound, as when the cash is short.
void TParkButton::zatrzas() {
    trzas = 0, dTrzas = 1, eCount = 2;
    playSound("bad");
}

// trzas moves toward dTrzas by 0.3 per frame unit. On reaching 1, the target drops to 0. On
// reaching 0, eCount counts down and the target goes back to 1, unless the count was already 1.
// With eCount = 2 this gives two full swings, and the shake then rests at 0.
void TParkButton::_updateZatrzas() {
    if (trzas < dTrzas) {
        trzas += 0.3f * frameDelta;
        if (trzas >= dTrzas) trzas = dTrzas, dTrzas = 0;
    } else if (trzas > dTrzas) {
        trzas -= 0.3f * frameDelta;
        if (trzas <= dTrzas) {
            trzas = dTrzas;
            const int was = eCount--;
            if (was != 1) dTrzas = 1;
        }
    }
}

// Maps trzas from 0..1 to an offset of -5..5 pixels: -5 at 0, 0 at 0.5 and +5 at 1, each half
// shaped by a quarter sine.
float TParkButton::getShakeX() const {
    if (trzas <= 0.5f) return -5 * std::sin((1 - trzas / 0.5f) * 90 * kDeg);
    return 5 * std::sin((trzas - 0.5f) / 0.5f * 90 * kDeg);
}

int TParkButton::update(TPark& park) {
    // Before its start time, a button neither moves nor reacts.
    if (plat::millisecs() < time) return 0;
    _updateZatrzas();
    easeToward(p, dp, 0.02f);
    // per = sin(90°·p) eases the motion, and the position is the quadratic Bezier point at per.
    // For example, per = 0.5 gives y = 0.25·875 + 0.5·475 + 0.25·675 = 625.
    per = std::sin(90 * kDeg * p);
    const float t = per, u = 1 - per;
    x = u * u * x1 + 2 * t * u * mx + t * t * x2;
    y = u * u * y1 + 2 * t * u * my + t * t * y2;
    // A button that has flown out (p and its target both 0) takes itself off the park's list.
    // _updateActiveButtons walks a copy of that list, so its loop goes on undisturbed.
    if (p == 0 && dp == 0) {
        auto& list = park.activeButtons;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const PParkButton& b) { return b.get() == this; }),
                   list.end());
        return 0;
    }
    // There is no hover while the button is used, still moving, without an image, or with no
    // mouse. Otherwise inRect's result is returned, and the caller takes it as the hovered button.
    if (used || p != dp || !img || !mouse) return 0;
    return mouse->inRect(std::floor(x), std::floor(y), float(img->width), float(img->height));
}

void TParkButton::draw(TPark& park) {
    plat::resetDrawState();
    const float sx = getShakeX(), sy = getShakeY();
    if (img) plat::drawImage(img, x + sx, y + sy);
    if (used) {
        if (park.used) plat::drawImage(park.used, x + 45, y + 45);
        return;
    }
    if (!po || !park.priceFont) return;
    const std::string price = std::to_string(po->cena);
    const int w = plat::textWidth(park.priceFont, price);
    // The price is centred on x + 45, where the used mark is centred too, then shifted 8 right and
    // moved with the shake.
    const float left = x + 45 - std::floor(w / 2.f) + sx + 8, top = y + 58 + sy;
    const auto& cash = TPark::cashImages;
    // The middle cash image is stretched to the text width w. The handles from _setupGFX put
    // cash[0] just before left and cash[2] just after left + w, which frames the number.
    if (cash.size() == 3 && cash[0] && cash[1] && cash[2]) {
        plat::setScale(float(w), 1);
        plat::drawImage(cash[1], left, top);
        plat::setScale(1, 1);
        plat::drawImage(cash[0], left, top);
        plat::drawImage(cash[2], left + w, top);
    }
    const TProfile* prof = park.profile();
    // The price turns red while the profile's cash is below it.
    if (prof && prof->allCash < po->cena) plat::setColor(255, 0, 0);
    plat::drawText(park.priceFont, price, left, y + 60 + sy);
    plat::resetDrawState();
}

// ---- set-up -------------------------------------------------------------------------------------

TPark::TPark() {
    id = "PARK";
    // By default the profile is the profile manager's current one. Every access goes through
    // profile(), so null means no profile, and each caller checks for it.
    profileSource = []() -> TProfile* { return profileManager ? profileManager->profile.get() : nullptr; };
}

TProfile* TPark::profile() const { return profileSource ? profileSource() : nullptr; }

void TPark::setup() {
    // The cached scenery layers are cleared, and backTop is set to -1, so _drawStillScenery
    // measures the newly loaded back picture again.
    groundLayer.clear(), backStrip.clear(), objectsStrip.clear();
    backTop = -1;
    _setupGFX();
    _setupClouds();
    _setupObjects();
    _setupCharAnims();
    parkAmbient = plat::loadSound(dataRoot + "sfx/soundfx/ambient1.ogg", false);
    id = "PARK";
}

void TPark::_setupGFX() {
    const std::string d = dataRoot + "gfx/gui/park/";
    back = loadImageChecked(d + "back.png");
    sky = loadImageChecked(d + "sky.jpg");
    Gui = loadGui(d + "park.gui");
    panelUp = loadImageChecked(d + "panelUp.png");
    panelDown = loadImageChecked(d + "panelDown.png");
    leaves = loadImageChecked(d + "leaves.png");
    leaves2 = loadImageChecked(d + "podprzycisk.png");
    firstPlan = loadImageChecked(d + "first.png");
    panelik = loadImageChecked(d + "panelik.png");
    buyImg = loadImageChecked(d + "buyButton.png");
    priceFont = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 20);
    used = loadImageChecked(d + "used.png");
    // Centred so that the used mark is drawn centred on a button's x + 45, y + 45.
    if (used) plat::midHandleImage(used);
    cashImages.clear();
    for (int i = 0; i < 3; ++i) cashImages.push_back(loadImageChecked(d + "cash" + std::to_string(i) + ".png"));
    // The handles place cash[0] so that it ends at the draw point, and cash[1] so that it starts
    // there, both shifted 2 vertically; cash[2] is shifted by -3.
    if (cashImages[0]) plat::setImageHandle(cashImages[0], float(cashImages[0]->width), 2);
    if (cashImages[1]) plat::setImageHandle(cashImages[1], 0, 2);
    if (cashImages[2]) plat::setImageHandle(cashImages[2], 0, -3);
    // The top bar's labels and digits are the game screen's.
    const std::string g = dataRoot + "gfx/gui/mainGame/";
    levelImg = loadImageChecked(g + language + "/level.png");
    scoreImg = loadImageChecked(g + language + "/score.png");
    digits.clear();
    // Digit n is stored at index n, so _drawNumber can index by c - '0'. A failed load still takes
    // its slot as null.
    for (int i = 0; i < 10; ++i) digits.push_back(loadImageChecked(g + "n" + std::to_string(i) + ".png"));
}

void TPark::_setupObjects() {
    PRCMFile f = loadRCMFile(dataRoot + "data/parkObjects.dat");
    allParkObjects = readParkObjects(*f);
    for (const auto& o : allParkObjects) o->loadPictures(dataRoot);
    // The profile code asks about park objects through these links: whether an id is known, and an
    // object's better and removes ids, both 0 for an unknown id.
    profileLinks.parkObjectKnown = [](int id) { return getParkObjById(id) != nullptr; };
    profileLinks.parkObjectBetter = [](int id) {
        PParkObj o = getParkObjById(id);
        return o ? o->better : 0;
    };
    profileLinks.parkObjectRemoves = [](int id) {
        PParkObj o = getParkObjById(id);
        return o ? o->removes : 0;
    };
}

void TPark::_setupCharAnims() {
    struct TAnim {
        const char* name;
        int frames;
        float hx, hy;
    };
    // Ids 1 to 9 in this order.
    static const TAnim kAnims[] = {{"child-", 5, 91, 118},    {"man-A-", 8, 32, 56},   {"man-B-", 8, 32, 56},
                                   {"girl-dog-A-", 8, 32, 56}, {"girl-dog-B-", 8, 32, 56}, {"woman-A-", 8, 32, 56},
                                   {"woman-B-", 8, 32, 56},   {"bird-", 6, 46, 46},    {"boy-", 4, 30, 52}};
    // Frames load as anims/<name><n>.png for n from 1 to frames, each with the table's handle. A
    // frame that fails to load still takes its slot as null, so frame numbers stay in step.
    charAnims.clear();
    forgetSizedFrames();
    int id = 0;
    for (const TAnim& a : kAnims) {
        auto data = std::make_shared<TCharAnimData>();
        // Ids count from 1 in table order, and the Create functions ask for them by number: 1
        // child, 2 to 7 walkers, 8 bird, 9 boy.
        data->id = ++id;
        for (int i = 1; i <= a.frames; ++i) {
            plat::PImage img = loadImageChecked(dataRoot + "gfx/gui/park/anims/" + a.name + std::to_string(i) + ".png");
            if (img) plat::setImageHandle(img, a.hx, a.hy);
            data->img.push_back(img);
        }
        charAnims.push_back(data);
    }
}

void TPark::_setupClouds() {
    TParkCloud::cloudImages.clear();
    for (int i = 0; i < 4; ++i)
        TParkCloud::cloudImages.push_back(loadImageChecked(dataRoot + "gfx/gui/park/cloud" + std::to_string(i) + ".png"));
    // Setup runs after the four cloud images are in place.
    TParkCloud::Setup();
}

// ---- figures ----------------------------------------------------------------------------------------

PChar TPark::CreateChildChar(float x, float y, float s) {
    auto c = std::make_shared<TChildChar>();
    c->ad = TCharAnimData::geTCharAnimDataById(1);
    c->frameTime = 100;
    // The scale is 0.8 of s, so the far child made with s = 0.2 is drawn at 0.16.
    c->x = x, c->y = y, c->scale = 0.8f * s;
    return c;
}

PChar TPark::CreateBoyChar() {
    // The boy reuses the child's figure type, with animation 9, at a fixed spot.
    auto c = std::make_shared<TChildChar>();
    c->ad = TCharAnimData::geTCharAnimDataById(9);
    c->frameTime = 100;
    c->x = 750, c->y = 610, c->scale = 0.8f;
    return c;
}

namespace {
// A walker gets two animations, showing a1 first, and follows the route given by its letter. A dog
// walker also plays a random sound from dog-1 to dog-4 each time the figure calls onBark.
PChar walker(int a1, int a2, char route, bool dog) {
    auto c = std::make_shared<TManChar>();
    c->ad1 = TCharAnimData::geTCharAnimDataById(a1);
    c->ad2 = TCharAnimData::geTCharAnimDataById(a2);
    c->ad = c->ad1;
    c->frameTime = 100;
    for (const auto& leg : parkRoute(route)) c->route.push_back(leg);
    if (dog) {
        c->dog = 1;
        c->onBark = [] { playSound("dog-" + std::to_string(Rand(1, 4))); };
    }
    return c;
}
}  // namespace

// Each walker has its own route letter; the two men share animations 2 and 3, the two women share
// 6 and 7, and the woman with the dog uses 4 and 5.
PChar TPark::CreateManChar() { return walker(2, 3, 'A', false); }
PChar TPark::CreateManChar2() { return walker(2, 3, 'B', false); }
PChar TPark::CreateWomanDogChar() { return walker(4, 5, 'C', true); }
PChar TPark::CreateWomanChar2() { return walker(6, 7, 'D', false); }
PChar TPark::CreateWomanChar() { return walker(6, 7, 'E', false); }

PChar TPark::CreateBirdChar(float baseScale, float side, float speed, float y) {
    auto b = std::make_shared<TBirdChar>();
    b->ad = TCharAnimData::geTCharAnimDataById(8);
    b->frameTime = 100;
    b->y = y, b->side = side, b->baseScale = baseScale, b->speed = speed;
    // A bird enters from off screen on the side it comes from: x = 1100 when it flies left (side <
    // 0), and -100 otherwise. One random value in 100..150 is used for r, g and b alike, which
    // makes it grey.
    b->x = side < 0 ? 1100.f : -100.f;
    b->r = b->g = b->b = Rand(100, 150);
    return b;
}

// Builds a V-shaped flock of 2k + 1 birds that share one speed and one start time. The lead flies
// at (x0, y0), one arm of k birds rises 7 per bird, and the other arm of k falls 7 per bird, each
// bird 15 further behind along the flight. With k = 3, side -1 and x0 = 1030, the rising arm runs
// 1030, 1045, 1060, 1075 and the falling arm 1045, 1060, 1075.
void TPark::_prepareBirdPack(int side, int delay) {
    float s = float(side);
    const float speed = Rnd(0.2f, 0.5f);
    const int k = Rand(3, 4);
    const float y0 = float(100 + Rand(-40, 40));
    float x0 = float(1024 + Rand(0, 60));
    // From side 1, the flock starts just past the left edge and flies right.
    if (side == 1) x0 = float(-10 - Rand(0, 70)), s = 1;
    const float sign = s < 0 ? -1.f : 1.f;
    const int64_t start = plat::millisecs() + delay;
    auto add = [&](float x, float y) {
        PChar c = CreateBirdChar(0.1f, sign, speed, y);
        auto* b = static_cast<TBirdChar*>(c.get());
        b->x = x;
        b->startTime = start;
        b->actFrame = Rand(0, 5);
        charsList.push_back(c);
    };
    float x = x0, y = y0;
    for (int i = 0; i <= k; ++i, x = std::trunc(x - 15 * sign), y -= 7) add(x, y);
    x = std::trunc(x0 - 15 * sign), y = y0 + 7;
    for (int i = 1; i <= k; ++i, x = std::trunc(x - 15 * sign), y += 7) add(x, y);
}

// Builds a loose flock of k + 1 birds, with k from 5 to 8. They are scattered 30 to 80 right of x0
// and -30 to 50 around y0, and all start 1 to 3 s from now.
void TPark::_prepareBirdPackRandom(int side) {
    const float speed = Rnd(0.2f, 0.5f);
    const int k = Rand(5, 8);
    const int delay = 1000 * Rand(1, 3);
    const float y0 = float(100 + Rand(-40, 40));
    float x0 = float(1024 + Rand(0, 60));
    if (side == 1) x0 = float(-10 - Rand(0, 70));
    const float sign = side < 0 ? -1.f : 1.f;
    for (int i = 0; i <= k; ++i) {
        PChar c = CreateBirdChar(0.1f, sign, speed, y0);
        auto* b = static_cast<TBirdChar*>(c.get());
        b->x = x0 + Rand(30, 80);
        b->y = y0 + Rand(-30, 50);
        b->startTime = plat::millisecs() + delay;
        b->actFrame = Rand(0, 5);
        charsList.push_back(c);
    }
}

void TPark::_addVisitors(int e, bool entering) {
    // Entering, e phases are done; at a phase's end, e is that phase.
    auto after = [&](int phase) { return entering ? e > phase : e == phase; };
    if (after(1)) charsList.push_back(CreateManChar());
    if (after(3)) charsList.push_back(CreateWomanChar());
    if (after(5)) charsList.push_back(CreateBoyChar()), charsList.push_back(CreateManChar2());
    if (after(6)) charsList.push_back(CreateChildChar(570, 510, 1)), charsList.push_back(CreateWomanChar2());
    if (after(4)) charsList.push_back(CreateWomanDogChar());
    if (after(7)) charsList.push_back(CreateChildChar(500, 246, 0.2f));
}

void TPark::_prepareChars() {
    charsList.clear();
    // Two single birds always fly, one each way. Then one of five flock layouts is chosen at
    // random, with results 4 to 6 all taking the last one.
    charsList.push_back(CreateBirdChar(0.5f, 1, 2.0f, 80));
    charsList.push_back(CreateBirdChar(0.3f, -1, 1.0f, 130));
    switch (Rand(0, 6)) {
        case 0: _prepareBirdPack(-1, 3000), _prepareBirdPackRandom(1); break;
        case 1: _prepareBirdPackRandom(-1), _prepareBirdPack(1, 4000); break;
        case 2: _prepareBirdPack(1, 0), _prepareBirdPackRandom(-1); break;
        case 3: _prepareBirdPack(-1, 0), _prepareBirdPackRandom(1); break;
        default: _prepareBirdPackRandom(-1), _prepareBirdPackRandom(1); break;
    }
    const TProfile* p = profile();
    // With no profile the phase counts as 0, so no visitors join.
    _addVisitors(p ? p->parkEtap : 0, true);
}

// ---- phases -------------------------------------------------------------------------------------------

int TPark::FinishedEtap(int etap, int id) const {
    // Returns 1 only for the phase that has just ended in this visit (justEndedEtap) when the id
    // is in that phase's set. For example, with justEndedEtap = 1, ids 9, 10, 13 and 14 match for
    // etap 1. Phase 7's set is empty, so it never matches.
    static const std::vector<int> kSets[kParkPhases] = {{6, 8, 12},       {9, 10, 13, 14}, {15, 16, 22, 26},
                                                       {19, 20, 23, 27}, {21, 24, 25, 32}, {28, 29, 30, 31},
                                                       {33, 41, 42, 43}, {},               {35, 36, 39, 40}};
    if (etap != justEndedEtap || etap < 0 || etap >= kParkPhases) return 0;
    return holds(kSets[etap], id) ? 1 : 0;
}

void TPark::_prepareEtap(int etap) {
    const TProfile* p = profile();
    // Phases out of range, including kParkPhases after the last one, offer nothing.
    if (!p || etap < 0 || etap >= kParkPhases) return;
    for (int k = 0; k < 4; ++k) {
        PParkObj o = getParkObjById(kPhaseObjects[etap][k]);
        // An object without a button is never offered; its phase completes without it.
        if (o && o->button) activeButtons.push_back(createParkButton(o->button, kSlotX[k], o, kSlotDelay[k], *p));
    }
}

// The offer is rebuilt from the profile's phase. CheckFlyingButtons then skips, by recursing, past
// any phase whose buttons all start used or that offers none, until a phase has something left to
// buy.
void TPark::_prepareAvailableButtons() {
    activeButtons.clear();
    if (const TProfile* p = profile()) _prepareEtap(p->parkEtap);
    CheckFlyingButtons();
}

void TPark::CheckFlyingButtons() {
    TProfile* p = profile();
    if (!p || p->parkEtap >= kParkPhases) return;
    for (const auto& b : activeButtons)
        if (!b->used) return;
    // At the last phase with every button used, the buttons are cleared and parkEtap is left for
    // _updateActiveButtons, which moves it to kParkPhases on a later frame.
    if (p->parkEtap == kParkPhases - 1) {
        activeButtons.clear();
        return;
    }
    ++p->parkEtap;
    _prepareAvailableButtons();
}

// Runs after each purchase. Once no unused button is left, it records the phase as justEndedEtap,
// so that FinishedEtap matches its objects. It then adds that phase's visitors and sends the
// buttons away. parkEtap itself advances later, when the list has emptied.
void TPark::CheckUsage() {
    for (const auto& b : activeButtons)
        if (!b->used) return;
    TProfile* p = profile();
    if (!p) return;
    justEndedEtap = p->parkEtap;
    _addVisitors(p->parkEtap, false);
    traceEvent("park-phase-done", {{"phase", traceRaw(std::to_string(p->parkEtap))}});
    HideAllButtons();
}

void TPark::HideAllButtons() {
    const int64_t now = plat::millisecs();
    int k = 0;
    for (const auto& b : activeButtons) {
        // The buttons leave one after another, 200 ms apart, the first 200 ms from now.
        b->time = now + 200 + 200 * k++;
        b->Hide();
    }
}

// Called on leaving. Buttons already heading out (target 0) are dropped at once. If none remain,
// the phase advances now, as _updateActiveButtons would have done on a later frame.
void TPark::FinishFlyingButtons() {
    activeButtons.erase(std::remove_if(activeButtons.begin(), activeButtons.end(),
                                       [](const PParkButton& b) { return b->dp == 0; }),
                        activeButtons.end());
    TProfile* p = profile();
    if (activeButtons.empty() && p && p->parkEtap < kParkPhases) {
        ++p->parkEtap;
        _prepareAvailableButtons();
    }
}

// ---- entering and leaving -----------------------------------------------------------------------------

std::vector<PParkObj> TPark::standingObjects() const {
    // Holds the objects the profile owns plus rubbish still fading out in clearing; ids unknown to
    // the object list are skipped.
    std::vector<PParkObj> v;
    if (const TProfile* p = profile())
        for (int id : p->parkItems)
            if (PParkObj o = getParkObjById(id)) v.push_back(o);
    v.insert(v.end(), clearing.begin(), clearing.end());
    return v;
}

void TPark::_resetFades() {
    clearing.clear();
    // Every object starts fully shown and without smoke; clearing is emptied, so rubbish that was
    // mid-fade is no longer drawn.
    for (const auto& o : allParkObjects) {
        o->alpha = o->dAlpha = 1;
        o->smokeParts.clear();
        o->partTime = o->dymTime = o->specPartTime = 0;
    }
    const TProfile* p = profile();
    if (!p) return;
    // An owned object whose removes id is also owned hides that replaced object, so it does not
    // show under its replacement.
    for (int id : p->parkItems) {
        PParkObj o = getParkObjById(id);
        if (o && o->removes && holds(p->parkItems, o->removes))
            if (PParkObj gone = getParkObjById(o->removes)) gone->alpha = gone->dAlpha = 0;
    }
}

void TPark::_prepareSelf() {
    // fade starts at 1 and heads for 0. The ambient volume scales with 1 - fade, so it rises as
    // the screen fades in.
    dFade = 0, fade = 1;
    alpha = dAlpha = 1;
    wynik = "MAPA";
    clearParticles();
    butPanelA = dButPanelA = 0;
    smokeParts.clear();
    if (TProfile* p = profile()) p->gameType = "PARK";
}

// The order matters: buttons are prepared before figures, because _prepareAvailableButtons may
// advance parkEtap, and _prepareChars reads it to choose the visitors.
void TPark::prepare() {
    charsList.clear();
    // With -1, FinishedEtap matches nothing until a phase ends during this visit.
    justEndedEtap = -1;
    milestonesChecked = false;
    pickedObj = nullptr, pickedButton = nullptr, overButton = nullptr;
    pickedPer = dPickedPer = 0;
    _prepareSelf();
    _resetFades();
    _prepareAvailableButtons();
    _prepareChars();
    if (globalSnd) globalSnd->playMyMusic("park");
    // The visit is a safe point: the profile is saved as the park opens.
    if (saveProfiles) saveProfiles();
    const float vol = options ? options->soundVol : 0.f;
    // The ambient loop starts only with sound on, at vol·(1 - fade). That is 0 while fade is 1,
    // and update raises it as the fade runs.
    if (vol != 0 && parkAmbient) {
        parkChannel = plat::cueSound(parkAmbient);
        plat::setChannelVolume(parkChannel, vol * (1 - fade));
        plat::resumeChannel(parkChannel);
    }
}

// Returns 1 (the player may leave) when there is no profile, or once something has ever been
// bought (isKupioneRaz, set by BuyObject). Otherwise it returns 0 while any unused button is
// affordable. For example, 300 cash against prices 250 and 400 holds the player, while 200 cash
// lets the player go.
int TPark::CanMoveOn() const {
    const TProfile* p = profile();
    if (!p) return 1;
    if (p->isKupioneRaz == 1) return 1;
    // With nothing on offer that the cash can pay for, the player must be
    // able to go and earn some: the park never holds the player in.
    for (const auto& b : activeButtons)
        if (!b->used && b->po && b->po->cena <= p->allCash) return 0;
    return 1;
}

void TPark::goPlay() {
    // Objects still fading are completed first, so the scene is finished before the fade-out
    // covers it.
    FinishBuilding();
    dFade = 1;
    wynik = "CHECK_WHERE_TO_GO_FROM_PARK";
}

// Snaps every standing object to its target alpha and runs its update once, which puts each object
// in its final state.
void TPark::FinishBuilding() {
    for (const auto& o : standingObjects()) {
        o->alpha = o->dAlpha;
        _updateObject(o);
    }
}

// Each frame updates, draws and presents, then enables or disables the exits by CanMoveOn and
// reads them. Taking an exit sets dFade to 1 and wynik. The loop ends once fade has also reached
// 1, and the screen then closes its sound, buttons, particles and any tutorial or dialog before
// returning wynik.
std::string TPark::mainloop() {
    prepare();
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // The ways out show as inactive while the player cannot leave yet.
        const int canLeave = CanMoveOn();
        for (const char* name : {"PLAY", "MAP"})
            if (PGuiObject b = Gui ? Gui->getItem(name) : nullptr) b->setState(1, canLeave);
        // Clicks count only while no fade-out has started and no dialog is open, so an exit is
        // taken only once.
        if (canLeave && Gui && dFade == 0 && !dialogActive()) {
            if (Gui->clickedItem("PLAY")) goPlay();
            else if (Gui->clickedItem("MAP")) {
                FinishBuilding();
                dFade = 1;
                wynik = "MAPA";
            }
        }
        // Escape goes back to the main menu; the quest resumes in the park, so
        // nothing the park asks of the player is skipped.
        if (dFade == 0 && plat::keyHit(plat::key::ESCAPE)) {
            FinishBuilding();
            dFade = 1;
            wynik = "MAIN-MENU";
        }
        // With cheats, C adds 50000 cash. Space gives the first object in the list that the
        // profile does not own, without charging, because BuyObject takes no cash.
        if (cheatsEnabled) {
            if (plat::keyHit(plat::keyForChar('C'))) {
                if (TProfile* p = profile()) p->allCash += 50000;
            }
            if (plat::keyHit(plat::key::SPACE)) {
                for (const auto& o : allParkObjects) {
                    const TProfile* p = profile();
                    if (p && !holds(p->parkItems, o->id)) {
                        BuyObject(o);
                        break;
                    }
                }
            }
        }
        // Leaves only when the fade-out has fully covered the screen.
        if (fade == 1 && dFade == 1) break;
    }
    pickedObj = nullptr, pickedButton = nullptr;
    pickedPer = dPickedPer = 0;
    if (parkChannel && plat::channelPlaying(parkChannel)) plat::stopChannel(parkChannel);
    parkChannel = nullptr;
    // A phase that ended just before leaving is closed now, so its buttons are not offered again
    // on the next visit.
    FinishFlyingButtons();
    clearParticles();
    if (parkHooks.killTutorial) parkHooks.killTutorial();
    if (parkHooks.closeDialog) parkHooks.closeDialog();
    // Only on the way to the map does the profile check whether any additional stages unlock.
    if (wynik == "MAPA")
        if (TProfile* p = profile()) p->QUEST_CheckUnlockingAnyAdditionals();
    traceEvent("park-result", {{"next", wynik}});
    return wynik;
}

// ---- picking and buying ---------------------------------------------------------------------------------

void TPark::PickObj(const PParkObj& object, const PParkButton& button) {
    const bool tip = parkHooks.tutorialTipShown && parkHooks.tutorialTipShown();
    if (tip && (activeButtons.empty() || activeButtons.front() != button)) return;
    if (object == pickedObj) {
        dPickedPer = 0;
        pickedObj = nullptr;
        return;
    }
    TProfile* p = profile();
    if (!p || button->used) return;
    if (p->allCash < object->cena) {
        button->zatrzas();
        return;
    }
    if (object->id == 7) p->byloShowParkInfo = 1;
    pickedObj = object;
    pickedButton = button;
    pickedPer = 0;
    panelikX = int(std::floor(button->x));
    panelikY = int(std::floor(button->y));
    dPickedPer = 1;
}

// Buys the object on overButton, which _updatePicked sets to the picked button just before
// calling. Marking the button used comes before CheckUsage, so this purchase can complete the
// phase.
void TPark::BuyOk() {
    TProfile* p = profile();
    if (!overButton || !overButton->po || !p) return;
    const PParkButton b = overButton;
    const PParkObj o = b->po;
    // The panel opened when the cash sufficed; it must still suffice now.
    if (p->allCash < o->cena) {
        b->zatrzas();
        return;
    }
    b->used = 1;
    p->allCash -= o->cena;
    generateBuildingParticles(*o);
    BuyObject(o);
    b->CheckIfBought(*p);
    // bought is forced to 1 whatever the check reported, so _updateActiveButtons never offers this
    // button for picking again.
    b->bought = 1;
    CheckUsage();
    if (o->toClean) {
        if (globalSnd) globalSnd->playCleaning();
    } else if (globalSnd) {
        globalSnd->playBuilding();
    }
    playSound("Coin 1");
    traceEvent("park-buy", {{"id", traceRaw(std::to_string(o->id))}, {"cash", traceRaw(std::to_string(p->allCash))}});
    // Each purchase is saved at once: a game killed in the park keeps what
    // was paid for and the cash it cost, together.
    if (saveProfiles) saveProfiles();
}

// Sets isKupioneRaz, which lets the player leave from then on. Rubbish fades out; its id leaves
// parkItems at once, and it joins clearing only if it was owned. A built object fades in from 0
// and has its id appended.
void TPark::BuyObject(const PParkObj& o) {
    TProfile* p = profile();
    if (!o || !p) return;
    p->isKupioneRaz = 1;
    if (o->toClean) {
        o->dAlpha = 0;
        // Gone from the profile at once; the screen keeps it for its fade.
        auto& items = p->parkItems;
        if (holds(items, o->id)) {
            items.erase(std::remove(items.begin(), items.end(), o->id), items.end());
            if (std::find(clearing.begin(), clearing.end(), o) == clearing.end()) clearing.push_back(o);
        }
        return;
    }
    // Standing objects with the removes id fade out, but their id stays in parkItems; _resetFades
    // hides them on the next visit.
    if (o->removes)
        for (const auto& s : standingObjects())
            if (s->id == o->removes) s->dAlpha = 0;
    p->parkItems.push_back(o->id);
    o->alpha = 0;
    o->dAlpha = 1;
}

// Sprays 15 drifting leaves per picture part, at random points inside the part's rectangle (its
// position minus the handle, by the image's size).
void TPark::generateBuildingParticles(const TParkObj& o) {
    for (size_t i = 0; i < o.img.size() && i < o.dim.size(); ++i) {
        const plat::PImage& img = o.img[i];
        if (!img) continue;
        const int x0 = int(o.dim[i].x - img->handleX), y0 = int(o.dim[i].y - img->handleY);
        for (int k = 0; k < 15; ++k) leafDrift(float(Rand(x0, x0 + img->width)), float(Rand(y0, y0 + img->height)));
    }
}

// Runs when an object's fade-out ends. Dialog numbers are passed to startDialog as they stand, and
// the phase checks through FinishedEtap match only a phase that ended in this visit.
void TPark::CheckMiniStory(TParkObj& o) {
    if (!parkHooks.startDialog) return;
    auto start = [&](int n) { parkHooks.startDialog(n, this); };
    if (o.id == 7) start(2);
    if (FinishedEtap(0, o.id)) start(3);
    if (FinishedEtap(1, o.id)) start(4);
    if (o.id == 6) start(10);
    if (o.id == 14) start(9);
}

// Runs when an object's fade-in ends, using the same phase rule as CheckMiniStory, plus the
// profile's cleared and rebuilt quest checks.
void TPark::CheckMiniStory2(TParkObj& o) {
    if (!parkHooks.startDialog) return;
    const TProfile* p = profile();
    auto start = [&](int n) { parkHooks.startDialog(n, this); };
    if (FinishedEtap(2, o.id)) start(5);
    if (FinishedEtap(3, o.id)) start(6);
    if (FinishedEtap(4, o.id)) start(7);
    if (FinishedEtap(6, o.id)) start(8);
    if (FinishedEtap(8, o.id)) start(14);
    if (p && p->QUEST_ParkCleared()) start(11);
    if (p && p->QUEST_ParkRebuild()) start(13);
    if (o.id == 31 && !FinishedEtap(5, o.id)) start(12);
}

// ---- update ---------------------------------------------------------------------------------------------

void TPark::update() {
    // Dialog and tutorial update before the park's own state on each frame.
    frameInput();
    if (parkHooks.updateDialog) parkHooks.updateDialog(this);
    if (parkHooks.updateTutorial) parkHooks.updateTutorial(this);
    _updateAlpha();
    _updateFade();
    _updateGui();
    // The three award checks run once per visit, on the first frame after the fade-in has settled
    // (fade and dFade both 0).
    if (!milestonesChecked && fade == 0 && dFade == 0) {
        milestonesChecked = true;
        if (parkHooks.checkParkClearedAward) parkHooks.checkParkClearedAward(this);
        if (parkHooks.checkParkRebuiltAward) parkHooks.checkParkRebuiltAward(this);
        if (parkHooks.checkParkDoneAward) parkHooks.checkParkDoneAward(this);
    }
    _updateObjects();
    _updatePicked();
    _updateActiveButtons();
    _updateButtonsPanel();
    // The ambient volume follows both the sound option and the fade on every frame.
    if (parkChannel && plat::channelPlaying(parkChannel))
        plat::setChannelVolume(parkChannel, (options ? options->soundVol : 0.f) * (1 - fade));
}

void TPark::_updateObjects() {
    for (const auto& o : standingObjects()) _updateObject(o);
}

void TPark::_updateObject(const PParkObj& o) {
    // updateFade reports when a fade has just ended. An ended fade-in runs CheckMiniStory2 before
    // the awards, and an ended fade-out runs the awards before CheckMiniStory.
    const TParkObj::TFade ended = o->updateFade(frameDelta);
    auto awards = [&] {
        if (parkHooks.checkParkRebuiltAward) parkHooks.checkParkRebuiltAward(this);
        if (parkHooks.checkParkDoneAward) parkHooks.checkParkDoneAward(this);
    };
    if (ended == TParkObj::FADE_IN_ENDED) {
        CheckMiniStory2(*o);
        // The park's last build may replace nothing: its awards come when it has faded in.
        awards();
    } else if (ended == TParkObj::FADE_OUT_ENDED) {
        awards();
        CheckMiniStory(*o);
    }
    const int64_t now = plat::millisecs();
    // While an object is still fading, leaves burst from it every 50 ms.
    if (o->alpha != o->dAlpha && now > o->partTime) {
        generateBuildingParticles(*o);
        o->partTime = now + 50;
    }
    _updateAmbient(*o);
    // Rubbish that has faded fully out leaves clearing, and so leaves standingObjects, before the
    // cleared award is checked.
    if (o->toClean && o->alpha == 0 && o->dAlpha == 0) {
        clearing.erase(std::remove(clearing.begin(), clearing.end(), o), clearing.end());
        if (parkHooks.checkParkClearedAward) parkHooks.checkParkClearedAward(this);
    }
}

namespace {
// Smoke comes in three greys: the renderer keeps a turned copy of a puff per
// angle and tint, and a grey per shade (eight of them) would overflow that
// store every time the puffs turn on to their next angle together.
int smokeGrey() { return 200 + 24 * Rand(0, 2); }
}  // namespace

// Adds ambient effects by object id, only while the object shows. Ids 22 and 35 puff smoke into
// their own list every 300 ms, which _drawObjectSmoke draws behind the objects. Ids 24 and 37 puff
// into the park's list every 100 ms, which draw puts over the visitors. Ids 44 and 27 send two
// cyan or magenta lights every 500 ms.
void TPark::_updateAmbient(TParkObj& o) {
    const int64_t now = plat::millisecs();
    if (o.alpha == 0) return;
    // Each puff turns a full circle, in a direction chosen at random.
    auto spin = [] { return Rand(0, 1) ? std::pair<float, float>{0, 360} : std::pair<float, float>{360, 0}; };
    if (o.id == 22 || o.id == 35) {
        if (now > o.dymTime) {
            o.dymTime = now + 300;
            const int g = smokeGrey();
            auto [r0, r1] = spin();
            spawnParticle(Rand(12, 13), 683, 234, float(693 + Rand(70, 84)), -100, 700, 0, TRGB{g, g, g}, 0.25f, 0.5f,
                          0.25f, 1, r0, r1, PARTICLE_ALPHA, 0, 5000, &o.smokeParts);
        }
    } else if (o.id == 24 || o.id == 37) {
        if (now > o.dymTime) {
            o.dymTime = now + 100;
            const int g = smokeGrey();
            auto [r0, r1] = spin();
            spawnParticle(Rand(12, 13), float(648 + Rand(-8, 8)), float(490 + Rand(-8, 2)), float(648 + Rand(50, 100)), 350,
                          700, 400, TRGB{g, g, g}, 0.75f, 0, 0.1f, 1, r0, r1, PARTICLE_ALPHA, 0, 7000, &smokeParts);
        }
    } else if (o.id == 44 || o.id == 27) {
        if (now > o.specPartTime) {
            o.specPartTime = now + 500;
            for (int i = 0; i < 2; ++i) {
                const float x = o.id == 44 ? float(Rand(0, 124)) : float(856 + Rand(0, 160));
                const float y = o.id == 44 ? float(Rand(160, 204)) : float(300 + Rand(0, 90));
                const TRGB c = Rand(0, 1) ? TRGB{0, 255, 255} : TRGB{255, 0, 255};
                PParticle part = spawnParticle(Rand(9, 11), x, y, x, y, x, y, c, 0, 0.5f, 0.35f, 0.35f, 0,
                                               Rand(0, 1) ? 360.f : -360.f, PARTICLE_LIGHT, 0, 7000 + Rand(0, 2000));
                if (part) part->SpecAlphaChange = 1;
            }
        }
    }
}

// pickedPer moves toward its target at 0.05 per frame unit, opening the buy panel toward 1 and
// closing it toward 0. Once the panel is closed, the picked object and button are forgotten.
void TPark::_updatePicked() {
    if (pickedPer < dPickedPer) {
        pickedPer = std::min(dPickedPer, pickedPer + 0.05f * frameDelta);
    } else if (pickedPer > dPickedPer) {
        pickedPer -= 0.05f * frameDelta;
        if (pickedPer <= dPickedPer) {
            pickedPer = dPickedPer;
            pickedObj = nullptr;
            pickedButton = nullptr;
        }
    }
    easeToward(overPer, dOverPer, 0.05f);
    // overPer swings from 0 to 1 and back without end; that pulse drives the rubbish highlight and
    // the placement preview.
    if (overPer == dOverPer) dOverPer = dOverPer == 0 ? 1.f : 0.f;
    isBuyOver = 0;
    // The buy button is live only while the panel is fully open. It slides with the panel to
    // panelikX + 110·pickedPer, which is 110 right of the button once open.
    if (pickedPer == 1 && pickedButton && buyImg && mouse)
        isBuyOver = mouse->inRect(std::floor(panelikX + 110 * pickedPer), float(panelikY + 5), float(buyImg->width),
                                  float(buyImg->height));
    if (isBuyOver && mouse->leftPressed) {
        overButton = pickedButton;
        BuyOk();
        dPickedPer = 0;
        // The press is used up here. _updateActiveButtons runs later in the same frame, so the
        // buying click does not also pick a button.
        mouse->leftPressed = 0;
    }
}

void TPark::_updateActiveButtons() {
    // The count before the buttons update, which _updateButtonsPanel reads.
    lastButtonsCount = int(activeButtons.size());
    TProfile* p = profile();
    // An empty list means the phase's buttons have all flown out, so parkEtap advances and the
    // next phase's buttons are prepared. From kParkPhases on, nothing more is offered.
    if (activeButtons.empty()) {
        // After the last phase nothing more is offered.
        if (p && p->parkEtap < kParkPhases) {
            ++p->parkEtap;
            _prepareAvailableButtons();
        }
        return;
    }
    overButton = nullptr;
    // A button that has flown out takes itself off the list: walk a copy.
    const auto buttons = activeButtons;
    for (const auto& b : buttons)
        if (b->update(*this)) overButton = b;
    // A click on a hovered button that is not yet bought picks its object, or unpicks it if it is
    // already picked. The click sound plays even when PickObj refuses.
    if (mouse && mouse->leftPressed && overButton && !overButton->bought) {
        PickObj(overButton->po, overButton);
        playSound("buildClick");
    }
}

void TPark::_updateButtonsPanel() {
    // The lower panel's target stays 1 in the frame the last button leaves, because
    // lastButtonsCount still holds the count from before the buttons updated.
    dButPanelA = !activeButtons.empty() || lastButtonsCount != 0 ? 1.f : 0.f;
    easeToward(butPanelA, dButPanelA, 0.025f);
}

// ---- drawing ------------------------------------------------------------------------------------------

void TPark::draw() {
    // Layers from back to front: scenery, visitors, park smoke, particles, panel and buttons,
    // dialog, GUI, tutorial, and then the fade cover.
    plat::profiledPass("park scenery", [&] { _drawScenery(); });
    plat::profiledPass("park visitors", [&] { _drawCharacters(); });
    plat::profiledPass("park smoke", [&] { drawParticles(&smokeParts); });
    plat::profiledPass("park particles", [&] { drawParticles(); });
    plat::profiledPass("park panel", [&] {
        _drawPanel();
        _drawButtons();
    });
    if (parkHooks.drawDialog) parkHooks.drawDialog(this);
    plat::profiledPass("park gui", [&] { _drawGui(); });
    if (parkHooks.drawTutorial) parkHooks.drawTutorial(this);
    _drawFade();
}

void TPark::_drawBack() {
    plat::resetDrawState();
    if (sky) plat::drawImage(sky, 0, 0);
    _drawClouds();
    plat::resetDrawState();
    // The back picture is aligned to the bottom of the 768-high screen.
    if (back) plat::drawImage(back, 0, float(768 - back->height));
}

void TPark::_drawClouds() { TParkCloud::drawAll(); }

void TPark::queueObject(TParkObj& o) {
    // Each picture part of a shown object becomes a draw entry with its depth position (0 when it
    // has none). Rubbish that is picked, or hovered while nothing is picked, pulses with overPer
    // unless a dialog is open.
    if (o.alpha == 0) return;
    const bool dialog = parkHooks.dialogActive && parkHooks.dialogActive();
    const bool aimed = pickedObj.get() == &o || (!pickedObj && overButton && overButton->po.get() == &o);
    // Rubbish about to be cleared pulses.
    const float a = aimed && o.toClean && !dialog ? overPer : o.alpha;
    for (size_t i = 0; i < o.img.size() && i < o.dim.size(); ++i)
        drawObjects.push_back({o.dim[i].x, o.dim[i].y, &o, o.img[i], a, i < o.position.size() ? o.position[i] : 0});
}

void TPark::_drawObjectSmoke() {
    // The objects' own smoke rises behind every object.
    for (const auto& o : standingObjects())
        if (o->alpha != 0) drawParticles(&o->smokeParts);
}

void TPark::_drawQueued(float dx, float dy) {
    for (const TDrawObj& d : drawObjects)
        if (d.img) plat::drawImage(d.img, d.x + dx, d.y + dy);
}

void TPark::_drawScenery() {
    drawObjects.clear();
    for (const auto& o : standingObjects()) queueObject(*o);
    // Parts are sorted by position. The sort is stable, so parts with equal positions keep their
    // queued order.
    std::stable_sort(drawObjects.begin(), drawObjects.end(),
                     [](const TDrawObj& a, const TDrawObj& b) { return a.position < b.position; });
    const bool dialog = parkHooks.dialogActive && parkHooks.dialogActive();
    // The preview shows the object of a hovered, non-rubbish button while nothing is picked and no
    // dialog is open.
    const bool preview = overButton && !pickedObj && overButton->po && !overButton->po->toClean && !dialog;
    bool still = !preview;
    uint64_t key = 0;
    for (const TDrawObj& d : drawObjects) {
        if (!d.img) continue;
        still = still && d.alpha == 1;
        // key combines each part's picture and its position in sixteenths of a pixel, so a
        // different arrangement gives a different key for the cached layers.
        key = plat::layerKey(plat::layerKey(plat::layerKey(key, reinterpret_cast<uintptr_t>(d.img.get())),
                                            static_cast<uint64_t>(std::lround(d.x * 16))),
                             static_cast<uint64_t>(std::lround(d.y * 16)));
    }
    // The cached path is taken only when every part is fully opaque, no preview shows, and both
    // the sky and the back are loaded.
    if (still && sky && back) {
        _drawStillScenery(key);
        return;
    }
    // Something fades or pulses: every part on its own.
    _drawBack();
    _drawObjectSmoke();
    plat::resetDrawState();
    for (const TDrawObj& d : drawObjects) {
        if (!d.img) continue;
        plat::setAlpha(d.alpha);
        plat::drawImage(d.img, d.x, d.y);
    }
    // The object under the pointer shows where it will stand.
    if (preview) {
        const TParkObj& o = *overButton->po;
        plat::setAlpha(overPer);
        for (size_t i = 0; i < o.img.size() && i < o.dim.size(); ++i)
            if (o.img[i]) plat::drawImage(o.img[i], o.dim[i].x, o.dim[i].y);
    }
    plat::setAlpha(1);
    if (firstPlan) plat::drawImage(firstPlan, float(1024 - firstPlan->width), float(768 - firstPlan->height));
}

void TPark::_drawStillScenery(uint64_t key) {
    // While nothing fades or pulses, the ground below the sky's strip (sky,
    // back, objects, front plan) is one opaque picture, copied without
    // blending. Only the strip where clouds drift and chimney smoke rises
    // is drawn in layers: sky, clouds, back, smoke, objects; the back's and
    // the objects' layers start at their first row that shows.
    const float backY = float(768 - back->height);
    const float gy = -float(kSkyStrip);
    // Everything is drawn shifted up by kSkyStrip, so that screen row kSkyStrip lands at the
    // layer's top row.
    groundLayer.draw(key, 0, float(kSkyStrip), 1024, 768 - kSkyStrip, [&] {
        plat::drawImage(sky, 0, gy);
        plat::drawImage(back, 0, backY + gy);
        _drawQueued(0, gy);
        if (firstPlan) plat::drawImage(firstPlan, float(1024 - firstPlan->width), float(768 - firstPlan->height) + gy);
    }, true);
    // backTop is measured once after setup: the index of the first pixel whose top byte is
    // nonzero, divided by the width, gives the first row of back that shows, and adding backY
    // turns it into a screen row. For example, width 1024 and first index 40960 give picture row
    // 40. If the pixel data is short, backTop stays 0.
    if (backTop < 0) {
        backTop = 0;
        const std::vector<uint32_t> px = plat::imagePixels(back);
        const size_t w = size_t(back->width);
        if (px.size() >= w * size_t(back->height)) {
            size_t first = 0;
            while (first < px.size() && (px[first] >> 24) == 0) ++first;
            backTop = int(backY) + int(first / w);
        }
    }
    // The topmost row of any queued part (its y minus its handle), held at kSkyStrip at most.
    float objectsTop = float(kSkyStrip);
    for (const TDrawObj& d : drawObjects)
        if (d.img) objectsTop = std::min(objectsTop, d.y - d.img->handleY);
    // Both starts are held within 0..kSkyStrip; a start at kSkyStrip means the layer has nothing
    // in the strip, and it is skipped.
    const int bt = std::clamp(backTop, 0, kSkyStrip), ot = std::clamp(int(std::floor(objectsTop)), 0, kSkyStrip);
    int vx, vy, vw, vh;
    // The viewport is saved here, clipped to the strip while clouds and layers draw, and restored
    // at the end.
    plat::getViewport(vx, vy, vw, vh);
    plat::resetDrawState();
    plat::drawSubImageRect(sky, 0, 0, 1024, float(kSkyStrip), 0, 0, 1024, float(kSkyStrip));
    plat::setViewport(0, 0, 1024, kSkyStrip);
    _drawClouds();
    plat::resetDrawState();
    if (bt < kSkyStrip)
        backStrip.draw(uint64_t(bt), 0, float(bt), 1024, kSkyStrip - bt, [&] { plat::drawImage(back, 0, backY - float(bt)); });
    _drawObjectSmoke();
    plat::resetDrawState();
    if (ot < kSkyStrip)
        objectsStrip.draw(key, 0, float(ot), 1024, kSkyStrip - ot, [&] { _drawQueued(0, -float(ot)); });
    plat::setViewport(vx, vy, vw, vh);
}

void TPark::_drawCharacters() {
    // A copy is walked, so figures added to or removed from charsList during an update do not
    // disturb the loop.
    const auto chars = charsList;
    for (const auto& c : chars) {
        c->update();
        c->draw();
    }
    plat::resetDrawState();
}

// Draws the value with the digit pictures. Centred mode first sums the widths, then starts half
// that width left of x. A missing digit picture is skipped and adds no width.
void TPark::_drawNumber(int value, float x, float y, bool centred) {
    const std::string s = std::to_string(value);
    float w = 0;
    for (char c : s)
        if (const plat::PImage& d = digits.size() == 10 ? digits[c - '0'] : nullptr) w += float(d->width);
    float cx = centred ? x - std::floor(w / 2) : x;
    for (char c : s) {
        const plat::PImage d = digits.size() == 10 ? digits[c - '0'] : nullptr;
        if (!d) continue;
        plat::drawImage(d, cx, y);
        cx += float(d->width);
    }
}

void TPark::_drawPanel() {
    plat::resetDrawState();
    if (panelUp) plat::drawImage(panelUp, float(512 - panelUp->width / 2), 0);
    if (panelDown) {
        const float h = float(panelDown->height);
        // The lower panel slides: at butPanelA = 1 it sits on the bottom edge, and at 0 it is
        // pushed down by its full height, off screen, easing by a quarter sine.
        plat::drawImage(panelDown, float(512 - panelDown->width / 2), 768 - h + std::sin(90 * kDeg * (1 - butPanelA)) * h);
    }
    if (leaves) plat::drawImage(leaves, float(1024 - leaves->width), float(768 - leaves->height - 15));
    // leaves2 is placed by the height of leaves when that picture is loaded.
    if (leaves2) plat::drawImage(leaves2, -5, float(768 - (leaves ? leaves->height : leaves2->height) + 5));
    const TProfile* p = profile();
    if (!p) return;
    plat::setAlpha(alpha);
    if (levelImg) plat::drawImage(levelImg, 190, 14);
    if (scoreImg) plat::drawImage(scoreImg, 570, 14);
    // The level and score numbers start 10 right of their labels, and the cash is centred at x
    // 390.
    _drawNumber(p->nrLevelu, 190.f + (levelImg ? levelImg->width : 0) + 10, 15, false);
    _drawNumber(p->allCash, 390, 15, true);
    _drawNumber(p->score, 570.f + (scoreImg ? scoreImg->width : 0) + 10, 15, false);
    plat::setAlpha(1);
}

void TPark::_drawButtons() {
    for (const auto& b : activeButtons) b->draw(*this);
    if (pickedPer != 0) _drawBuyPanel();
}

// The panel unrolls from the button: pickedPer of its width shows, taken from its right-hand part.
// At 0.5 of a 200-wide panel, columns 100 to 199 show from panelikX + 45.
void TPark::_drawBuyPanel() {
    plat::resetDrawState();
    if (panelik) {
        const float W = float(panelik->width), H = float(panelik->height);
        const float sx = std::floor(W - W * pickedPer), sw = std::floor(W * pickedPer);
        if (sw > 0) plat::drawSubImageRect(panelik, float(panelikX + 45), float(panelikY + 1), sw, H, sx, 0, sw, H);
    }
    if (buyImg) {
        plat::drawImage(buyImg, panelikX + 110 * pickedPer, float(panelikY + 5));
        if (isBuyOver) {
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setAlpha(0.25f);
            plat::drawImage(buyImg, panelikX + 110 * pickedPer, float(panelikY + 5));
            plat::setBlend(plat::BLEND_ALPHA);
            plat::setAlpha(1);
        }
    }
    // The picked button is drawn again last, so it stays on top of the panel.
    if (pickedButton) pickedButton->draw(*this);
}
