#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/effectlist.h"
#include "gui/guiobject.h"  // TRGB
#include "platform/font.h"

// Texts and captions that fly over the game screen: the level's opening
// texts (match type, level number) sliding across, and the spinning
// level-complete caption of the win sequence.

// A text that slides in eased ("BEGIN", 20 frames), drifts slowly 200 units
// on ("SLOW-MODE", 100 frames), then flies out 600 more while fading
// ("FLY-OUT", 20 frames), centred on its point, in its colour over a black
// outline and shadow.
class TFlyingNapis : public TEffect {
public:
    std::string txt;
    float x = 0, y = 0;
    float dx = 0;        // target x of the current phase
    float sx = 0;        // start x of the current phase
    float per = 0;
    float moveSide = 1;  // +1 to the right, -1 to the left
    TRGB rgb;
    std::string state = "BEGIN";
    plat::PFont myFont;
    int64_t startTime = 0;

    void update();
    void draw();
    // Opacity of the current phase.
    float opacity() const;
};
using PFlyingNapis = std::shared_ptr<TFlyingNapis>;

// Fonts of the flying texts: 0 the decorative font at 72, 1 the same at 100.
extern std::vector<plat::PFont> napisFonts;

// `text` in font `font` (0 or 1) from (x, y) toward `targetX`, moving to the
// right for `direction` > 0 and to the left otherwise, from `delay` ms on.
PFlyingNapis createFlyingNapis(const std::string& text, int font, float x, float y, float targetX, TRGB colour,
                               int direction, int delay);

extern TEffectList<TFlyingNapis> allFlyingNapisy;
void updateFlyingNapisy();
void drawFlyingNapisy();

// ---- the level-complete caption --------------------------------------------------------------

class TCaption {
public:
    virtual ~TCaption() = default;
    float x = 0, y = 0;
    float s = 1;
    float a = 1;
    TRGB rgb;
};

// Spins in at the screen's centre (state 0), wobbles (1), dips and flies off
// the top (2), rests there (3). The win screen sets state 4 to fade it where
// it is. `draw` advances it too, as the screens only draw it.
class TLCCaption : public TCaption {
public:
    float x1 = 512, y1 = 384, mx = 512, my = 384, x2 = 512, y2 = 384;
    float per = 0;
    int state = 0;
    float alpha = 0;
    float rot = 0;
    float scaleX = 1, scaleY = 1;

    void update();
    void draw();
};
using PLCCaption = std::shared_ptr<TLCCaption>;

// A new caption at the centre, advanced by one frame; the game screen keeps it as its lcCaption.
PLCCaption createLCCaption();
