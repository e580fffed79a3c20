#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/layercache.h"
#include "world/parklife.h"
#include "world/parkobj.h"

class TProfile;
class TPark;

// One offered object at the bottom of the park: it flies in along a curve,
// shakes when the player cannot pay for it, and flies out when its phase is done.
class TParkButton {
public:
    PParkObj po;
    plat::PImage img;
    int used = 0;    // done: bought, cleared, or already done when the button was made
    float x = 0, y = 0;
    float p = 0, dp = 1;  // flight progress and its target
    int bought = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    float trzas = 0, dTrzas = 0;  // shake
    int eCount = 0;
    float per = 0;
    int64_t time = 0;  // the button keeps still until then

    void zatrzas();
    void draw(TPark& park);
    float getShakeX() const;
    float getShakeY() const { return 0; }
    void _updateZatrzas();
    // 1 when the pointer is over a settled button that can still be used.
    int update(TPark& park);
    void Hide() { dp = 0; }
    void CheckIfBought(const TProfile& profile);
};
using PParkButton = std::shared_ptr<TParkButton>;
PParkButton createParkButton(const plat::PImage& image, float x, const PParkObj& object, int delay, const TProfile& profile);

// A picture queued for this frame's drawing, sorted by its drawing-order key.
struct TDrawObj {
    float x = 0, y = 0;
    TParkObj* obj = nullptr;
    plat::PImage img;
    float alpha = 1;
    int position = 0;
};

// What the park needs of the comic dialogs, the awards and the tutorial.
// Each owner sets its entries; while one is unset its step is skipped.
struct TParkHooks {
    std::function<void(int id, TEkran* screen)> startDialog;  // starts a pending dialog by id
    std::function<bool()> dialogActive;
    std::function<void(TEkran* screen)> updateDialog, drawDialog;
    std::function<void()> closeDialog;  // the park closes under a dialog still shown
    std::function<bool()> tutorialTipShown;
    std::function<void(TEkran* screen)> updateTutorial, drawTutorial;
    std::function<void()> killTutorial;
    std::function<void(TEkran* screen)> checkParkClearedAward, checkParkRebuiltAward, checkParkDoneAward;
};
extern TParkHooks parkHooks;

// The park screen: the player spends the cash won in levels on the run-down
// park, phase by phase, until it is splendid. The four objects of the
// current phase fly in as buttons; a click opens the buy panel, its button
// pays, and the object fades in (or the rubbish fades out) under falling
// leaves. Visitors join as phases are finished. The controller runs
// mainloop for "PARK" and gets "MAPA" or "CHECK_WHERE_TO_GO_FROM_PARK".
class TPark : public TEkran {
public:
    // ---- pictures and sounds ----
    plat::PImage sky, back, panelUp, panelDown, firstPlan, leaves, leaves2, panelik, buyImg, used;
    plat::PImage levelImg, scoreImg;
    std::vector<plat::PImage> digits;  // 0-9 of the top bar
    static std::vector<plat::PImage> cashImages;
    plat::PFont priceFont;
    plat::PSound parkAmbient;
    plat::PChannel parkChannel;

    // ---- the visit ----
    TParticleList smokeParts;
    std::vector<PParkButton> activeButtons;
    std::vector<PChar> charsList;
    float overPer = 0, dOverPer = 1;
    PParkObj pickedObj;
    PParkButton pickedButton;
    float pickedPer = 0, dPickedPer = 0;
    float butPanelA = 0, dButPanelA = 0;
    std::vector<TDrawObj> drawObjects;
    // While nothing fades: the ground below the sky's strip, and the back and
    // the objects within the strip (clouds and smoke pass behind them).
    plat::TLayerCache groundLayer, backStrip, objectsStrip;
    static constexpr int kSkyStrip = 260;  // clouds and chimney smoke stay above it
    int backTop = -1;                      // the back's first row that shows; -1: not yet known
    int panelikX = 0, panelikY = 0;
    int isBuyOver = 0;
    PParkButton overButton;
    int lastButtonsCount = 0;
    int justEndedEtap = -1;
    // Rubbish paid for and fading away: already gone from the profile, so a
    // save in the middle of the fade never brings it back.
    std::vector<PParkObj> clearing;
    // The park's milestones are checked once the visit has faded in: one
    // reached by a fade the player cut short by leaving is given then.
    bool milestonesChecked = false;

    // The profile the park shows (the current player unless a test sets another).
    std::function<TProfile*()> profileSource;
    TProfile* profile() const;

    TPark();
    void setup() override;
    void update() override;
    void draw() override;

    void _setupGFX();
    void _setupObjects();
    void _setupCharAnims();
    void _setupClouds();

    // ---- figures (park life) ----
    PChar CreateChildChar(float x, float y, float s);
    PChar CreateBoyChar();
    PChar CreateManChar();
    PChar CreateManChar2();
    PChar CreateWomanDogChar();
    PChar CreateWomanChar2();
    PChar CreateWomanChar();
    PChar CreateBirdChar(float baseScale, float side, float speed, float y);
    void _prepareChars();
    void _prepareBirdPack(int side, int delay);
    void _prepareBirdPackRandom(int side);
    // Visitors of the phases finished before e (on entering) or of phase e (when it ends).
    void _addVisitors(int etap, bool entering);

    // ---- drawing ----
    void _drawBack();
    void _drawClouds();
    void _drawScenery();
    void _drawStillScenery(uint64_t key);
    void _drawObjectSmoke();
    void _drawQueued(float dx, float dy);
    void _drawCharacters();
    void _drawPanel();
    void _drawButtons();
    void _drawBuyPanel();
    void _drawNumber(int value, float x, float y, bool centred);
    void queueObject(TParkObj& o);

    // ---- update ----
    void _updateObjects();
    void _updateObject(const PParkObj& o);
    void _updatePicked();
    void _updateActiveButtons();
    void _updateButtonsPanel();
    void _updateAmbient(TParkObj& o);

    // ---- phases and buying ----
    int FinishedEtap(int etap, int id) const;
    void CheckUsage();
    void HideAllButtons();
    void _prepareEtap(int etap);
    void _prepareAvailableButtons();
    void CheckFlyingButtons();
    void _prepareSelf();
    void prepare();
    // Fade state from the current profile: everything standing is shown,
    // an object replaced by another that stands is hidden.
    void _resetFades();
    std::string mainloop();
    void goPlay();
    // A comic dialog runs over the park: it takes the clicks.
    bool dialogActive() const { return parkHooks.dialogActive && parkHooks.dialogActive(); }
    int CanMoveOn() const;
    void FinishBuilding();
    void FinishFlyingButtons();
    void PickObj(const PParkObj& object, const PParkButton& button);
    void BuyOk();
    void BuyObject(const PParkObj& object);
    void CheckMiniStory(TParkObj& o);
    void CheckMiniStory2(TParkObj& o);
    void generateBuildingParticles(const TParkObj& o);
    // The objects standing (from the profile) and those being cleared away.
    std::vector<PParkObj> standingObjects() const;
};

extern TPark* park;
