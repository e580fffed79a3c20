#pragma once
#include <memory>
#include <optional>
#include <string>

class TChip;

// A colour; a new one is white.
struct TRGB {
    int r = 255, g = 255, b = 255;
};
// Widgets may have no colour at all (an "RGB" starting with -1, an "OUTLINE" of "NONE").
using TOptRGB = std::optional<TRGB>;

// A rectangle in logical units, also used as a position, a (row, column) pair or a vector.
struct TDim {
    float x = 0, y = 0, h = 0, w = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // hit-test corners
    std::shared_ptr<TChip> ch;              // set by the board
    // Hit corners from the position and size.
    void update();
};

// Sets only x, y, w, h (the hit corners stay as they are).
TDim newDim(float x, float y, float w, float h);
// Sets only x and y.
TDim newDimXY(float x, float y);
TRGB newRGB(int r, int g, int b);

// Widget kind codes.
extern const int kGuiButton;     // 0
extern const int kGuiWindow;     // 2
extern const int kGuiText;       // 3
extern const int kGuiAnim;       // 7
extern const int kGuiTextEntry;  // 9
extern const int kGuiBar;        // 10

// Base of every widget: a name, a rectangle, a colour, visibility and
// activity, eased alpha and scale, and each frame's hover and click test.
class TGuiObject {
public:
    std::string _id;
    int _v = 1;
    int _a = 1;
    int _class = 0;
    TDim dim;
    float _alpha = 1, _dAlpha = 1;
    float _scale = 1, _dScale = 1;
    TOptRGB rgb = TRGB{};
    float _overAdX = 0, _overAdY = 0;
    int _over = 0;
    int _clicked = 0;
    int _holded = 0;
    float wzr = 0.03f;
    int _key = 0;
    float _loadDimX = 0, _loadDimY = 0;

    virtual ~TGuiObject() = default;
    virtual void move(float dx, float dy);
    virtual void setPosition(float x, float y);
    virtual void clear();
    // Hover and click test at the owner's offsets, then the kind's own step, then easing.
    virtual void update(float offX, float offY);
    virtual void updateClass(float offX, float offY);
    virtual void updateParams();
    virtual void wygasAlpha();
    virtual void wygasScale();
    virtual void _drawFrame();
    virtual void draw(float offX, float offY);
    virtual void setKey(int key);
    virtual void setRGB(int r, int g, int b);
    virtual void setState(int visible, int active);
    virtual void countDims() {}
    virtual void countDims2() {}
    // The kind's per-frame step (buttons, animations, windows, entries, bars).
    virtual void updateMe(float offX, float offY);
};
using PGuiObject = std::shared_ptr<TGuiObject>;

// Moves `value` toward `target` by `step`, never past it.
void stepToward(float& value, float target, float step);
// Sets the drawing colour, black for "no colour".
void setDrawColor(const TOptRGB& c);
