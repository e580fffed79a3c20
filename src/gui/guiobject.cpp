/*
 * Base widget behaviour: rectangle helpers, each frame's hover and click test with a keyboard
 * shortcut, easing of alpha and scale toward their targets, and a debug outline. update runs in a
 * fixed order: pointer test, key test, the kind's own step through updateClass and updateMe, then
 * updateParams easing. Subclasses change behaviour by overriding updateMe and draw.
 */
#include "gui/guiobject.h"

#include "app/globals.h"
#include "gui/mouse.h"
#include "platform/graphics.h"
#include "platform/input.h"

const int kGuiButton = 0;
const int kGuiWindow = 2;
const int kGuiText = 3;
const int kGuiAnim = 7;
const int kGuiTextEntry = 9;
const int kGuiBar = 10;

void TDim::update() {
    x1 = x;
    y1 = y;
    x2 = x + w;
    y2 = y + h;
}

TDim newDim(float x, float y, float w, float h) {
    TDim d;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    return d;
}

TDim newDimXY(float x, float y) {
    TDim d;
    d.x = x;
    d.y = y;
    return d;
}

TRGB newRGB(int r, int g, int b) { return TRGB{r, g, b}; }

// A value of 0.95 with target 1 and step 0.1 stops at 1, not 1.05; an equal value is left alone.
void stepToward(float& value, float target, float step) {
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    } else if (value < target) {
        value += step;
        if (value > target) value = target;
    }
}

void setDrawColor(const TOptRGB& c) {
    if (c) plat::setColor(c->r, c->g, c->b);
    else plat::setColor(0, 0, 0);
}

// Position and hit corners move together, so TDim::update is not needed after a move.
void TGuiObject::move(float dx, float dy) {
    dim.x += dx;
    dim.x1 += dx;
    dim.x2 += dx;
    dim.y += dy;
    dim.y1 += dy;
    dim.y2 += dy;
}

// The distance is truncated toward zero: x 10 with a target of 15.7 moves by 5 to 15.
void TGuiObject::setPosition(float x, float y) {
    move(static_cast<float>(static_cast<int>(x - dim.x)), static_cast<float>(static_cast<int>(y - dim.y)));
}

void TGuiObject::clear() {
    _v = 1;
    _a = 1;
    _over = 0;
    _clicked = 0;
}

// The hover test includes the edges and is widened by _overAdX and _overAdY on each side at the
// owner's offsets. _holded changes only while the pointer is over the widget, so it keeps its last
// value after the pointer leaves.
void TGuiObject::update(float offX, float offY) {
    if (_v && _a && currentMouse) {
        const float mx = static_cast<float>(currentMouse->x), my = static_cast<float>(currentMouse->y);
        bool over = dim.x1 + offX - _overAdX <= mx && mx <= dim.x2 + offX + _overAdX &&
                    dim.y1 + offY - _overAdY <= my && my <= dim.y2 + offY + _overAdY;
        if (over) {
            _over = 1;
            _clicked = currentMouse->leftPressed ? 1 : 0;
            _holded = currentMouse->leftHolded ? 1 : 0;
        } else {
            _over = 0;
            _clicked = 0;
        }
    } else {
        _over = 0;
        _clicked = 0;
    }
    // A hit of the shortcut key counts as both click and hover, even on a hidden widget, as long
    // as it is active.
    if (_a && _key != 0 && plat::keyHit(_key) > 0) {
        _clicked = 1;
        _over = 1;
    }
    // Offsets are truncated to whole units before the kind's own step.
    updateClass(static_cast<float>(static_cast<int>(offX)), static_cast<float>(static_cast<int>(offY)));
    updateParams();
}

void TGuiObject::updateClass(float offX, float offY) { updateMe(offX, offY); }

void TGuiObject::updateMe(float, float) {}

// Alpha and scale share one step, wzr * frameDelta: with wzr 0.03 and a frameDelta of 1, fading
// alpha from 1 to 0 takes 34 frames.
void TGuiObject::updateParams() {
    const float step = wzr * frameDelta;
    stepToward(_scale, _dScale, step);
    stepToward(_alpha, _dAlpha, step);
}

// Only the target changes; updateParams then fades the value over the following frames.
void TGuiObject::wygasAlpha() { _dAlpha = 0; }
void TGuiObject::wygasScale() { _dScale = 0; }

// Red outline of the hit rectangle; the colour is then set back to white.
void TGuiObject::_drawFrame() {
    plat::setColor(255, 0, 0);
    plat::drawLine(dim.x1, dim.y1, dim.x2, dim.y1);
    plat::drawLine(dim.x2, dim.y1, dim.x2, dim.y2);
    plat::drawLine(dim.x2, dim.y2, dim.x1, dim.y2);
    plat::drawLine(dim.x1, dim.y2, dim.x1, dim.y1);
    plat::setColor(255, 255, 255);
}

void TGuiObject::draw(float, float) {}
void TGuiObject::setKey(int key) { _key = key; }

void TGuiObject::setRGB(int r, int g, int b) { rgb = TRGB{r, g, b}; }

void TGuiObject::setState(int visible, int active) {
    _v = visible;
    _a = active;
}
