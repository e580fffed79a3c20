/*
 * Holds the pointer state read once per frame and the cursor pictures. TMouse::update samples
 * buttons and position, folds the right button into the left and works out the motion. Loaded
 * cursors collect in listaKursorow and setCursor picks one by id. TCursor steps through a frame
 * strip on a timer. Construction makes a mouse currentMouse, and destruction clears whichever
 * global points at it.
 */
#include "gui/mouse.h"

#include "app/display.h"
#include "app/startup.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "util/strings.h"

TMouse* mouse = nullptr;
TMouse* currentMouse = nullptr;

// Style 0 is used while no options exist.
int mousePawStyle() { return options ? options->actCursorN : 0; }

TMouse::TMouse() { currentMouse = this; }

TMouse::~TMouse() {
    // Nothing may point at a mouse that is gone (tests and tools make their own).
    if (currentMouse == this) currentMouse = nullptr;
    if (mouse == this) mouse = nullptr;
}

void TCursor::draw(int dx, int dy) {
    plat::setColor(255, 255, 255);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setRotation(0);
    // A single-picture cursor always draws frame 0.
    int f = (_frame > 0 && _maxFrames > 0) ? _frame : 0;
    plat::drawImage(_img, static_cast<float>(dx), static_cast<float>(dy), f);
}

// Returns 1 when the frame advanced. Frames cycle 0.._maxFrames inclusive, so four frames give
// 0,1,2,3,0. The first call advances at once because _time starts at 0.
int TCursor::update() {
    if (_timeDelta <= 0 || _maxFrames <= 0) return 0;
    int64_t now = plat::millisecs();
    if (now < _time) return 0;
    _time = now + _timeDelta;
    _frame += 1;
    if (_frame > _maxFrames) _frame = 0;
    return 1;
}

void TMouse::update() {
    leftPressed = plat::mouseHit(1) ? 1 : 0;
    rightPressed = plat::mouseHit(2) ? 1 : 0;
    leftHolded = plat::mouseDown(1) ? 1 : 0;
    rightHolded = plat::mouseDown(2) ? 1 : 0;
    // A right press or hold also counts as the left one.
    if (rightPressed == 1) leftPressed = 1;
    if (rightHolded == 1) leftHolded = 1;
    px = x;
    py = y;
    x = static_cast<int>(mouseXInArea());
    y = static_cast<int>(mouseYInArea());
    // Motion is previous minus current, so moving 5 pixels right gives vx = -5.
    vx = px - x;
    vy = py - y;
    if (cur) cur->update();
}

void TMouse::draw() {
    plat::resetDrawState();
    if (_v == 1 && cur) cur->draw(x, y);
}

// Edges are inclusive: a rectangle at 10 with width 20 holds x from 10 to 30.
int TMouse::inRect(float rx, float ry, float w, float h) const {
    return (rx <= x && x <= rx + w && ry <= y && y <= ry + h) ? 1 : 0;
}

void TMouse::loadCursor(const std::string& name, const std::string& picture, int hx, int hy, int frames,
                        int msPerFrame) {
    auto c = std::make_shared<TCursor>();
    c->_id = name;
    c->_hx = hx;
    c->_hy = hy;
    plat::PImage img = loadImageChecked(picture);
    // A strip is cut into equal widths, so 200 pixels with 4 frames gives 50-pixel frames. One
    // frame or a failed load leaves a still picture, which may be null.
    if (img && frames >= 2) {
        img = plat::loadAnimImage(picture, img->width / frames, img->height, 0, frames);
        c->_maxFrames = frames - 1;
        c->_timeDelta = msPerFrame;
    }
    c->_img = img;
    plat::setImageHandle(c->_img, static_cast<float>(hx), static_cast<float>(hy));
    // Names are not checked for duplicates; the cursor just loaded becomes the current one.
    listaKursorow.push_back(c);
    cur = c;
}

void TMouse::loadCursor(const std::string& name, const plat::PImage& picture, int hx, int hy) {
    auto c = std::make_shared<TCursor>();
    c->_id = name;
    c->_hx = hx;
    c->_hy = hy;
    c->_img = picture;
    plat::setImageHandle(c->_img, static_cast<float>(hx), static_cast<float>(hy));
    listaKursorow.push_back(c);
    cur = c;
}

void TMouse::setCursor(const std::string& name) {
    std::string n = name;
    // "PAW" in any case becomes paw plus the style number, so style 2 gives "paw2". The last match
    // wins, and no match keeps the current cursor.
    if (upper(n) == "PAW") n = "paw" + std::to_string(mousePawStyle());
    for (const auto& c : listaKursorow)
        if (equalsNoCase(c->_id, n)) cur = c;
}

void TMouse::clear() {
    // Pending presses are flushed and the sampled flags zeroed, so nothing counts as pressed until
    // the next update.
    plat::flushMouse();
    leftPressed = rightPressed = leftHolded = rightHolded = 0;
}
