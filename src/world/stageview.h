#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/layercache.h"

class TStageData;
class TLevelData;
class TProfileStage;

// A padlock falling off an additional level during the unlock show.
class TLock {
public:
    int64_t startTime = 0;  // clock time at which it starts to fall
    float x = 0, y = 0;
    int startX = 0, startY = 0;
    float alpha = 1;
    float ax = 0, ay = -1;  // it rises, then falls
    float rot = 0, adRot = 5;
    int sgrot = 0;  // spin direction; 0 turns into -1 at the first draw
    void draw(const plat::PImage& lock);
};
using PLock = std::shared_ptr<TLock>;

// The window over the map with every level of one stage: stars won, question
// marks, dimmed levels not yet reachable and padlocks on the additional
// levels. When those have just been unlocked it plays the unlock show (the
// locks fall off with sparkles) and asks whether to play them now. Run by the
// map with `mainLoop`: 1 when a level was chosen (the profile then stands on
// it), else 0.
class TStageView : public TEkran {
public:
    std::vector<PLock> locksList;
    // ---- pictures ----
    plat::PImage frameUpLeft, frameUp, frameUpRight, frameLeft, frameCenter, frameRight, frameDownLeft, frameDown,
        frameDownRight;
    plat::PImage lock, unknown;
    plat::PImage levelImages[5];  // only the first one's size is used: the box's hit area
    plat::PImage button, podPrzycisk;
    plat::PImage stars[4];
    // ---- the stage shown ----
    std::shared_ptr<TStageData> stage;
    std::shared_ptr<TProfileStage> profileStage;
    // ---- layout ----
    int cols = 5, startX = 150, startY = 110, wspace = 154, hspace = 120;
    int wx = 120, wy = 80, ww = 800, wh = 510;
    // The window with its button, title and level boxes, made once per
    // state: its stretched frame pieces cost the software renderer a scratch
    // copy each on every frame.
    plat::TLayerCache windowLayer;
    int butX = 0, butY = 0;
    float titleY = 70;
    plat::PFont font, font2;
    std::string txtLevel, txtWantToPlay;
    int butOver = 0;
    int available[50] = {};
    int showLevels = 0;  // the unlock show is due
    std::shared_ptr<TLevelData> overLevel;
    int countek = 0;
    int64_t showTime = 0, partTime = 0;
    int wynik = 0;
    int toFade = 0;  // the map behind follows this window's opacity

    void setup() override;
    void draw() override;
    void update() override;
    void _drawBack();
    void _drawWindow();
    void _drawPanel(bool hover);  // hover: with the highlight of the button under the pointer
    void _drawLevel(const TLevelData& level, float x, float y, float factor);
    void _drawLevels(bool hover);
    void _drawLocks();
    void _updateButOver();
    void _updateLevels();
    void GenerateShowLevel(float x, float y);
    void PlayLevel(const TLevelData& level);
    void _prepareWindow();
    void _prepareSelf(const std::shared_ptr<TProfileStage>& record);
    void _prepareAtLeastFirst();
    void _prepareAvailable();
    void _prepareLocks();
    void prepare(const std::shared_ptr<TProfileStage>& record);
    int mainLoop(const std::shared_ptr<TProfileStage>& record);
    void StartNextStage();
    void goExit();
    void drawVWindow(float x, float y, float w, float h);

    // The grid position (top-left of its box) of the level at `index` (from 0).
    void gridPosition(int index, float& x, float& y) const;
    bool isAvailable(const TLevelData& level) const;

    // Ends the unlock show (by its time, or by the button): the additional
    // levels are started, and the player is asked whether to play them now.
    void answerShow(bool fromButton);
};

extern TStageView* stageView;
