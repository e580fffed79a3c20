// Flying texts and the level-complete caption.
#include "game/captions.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "game/effectmath.h"
#include "game/particles.h"
#include "platform/clock.h"
#include "platform/graphics.h"

TEffectList<TFlyingNapis> allFlyingNapisy;
std::vector<plat::PFont> napisFonts;

// ---- flying texts -------------------------------------------------------------------------

PFlyingNapis createFlyingNapis(const std::string& text, int font, float x, float y, float targetX, TRGB colour,
                               int direction, int delay) {
    auto n = std::make_shared<TFlyingNapis>();
    n->txt = text;
    n->x = n->sx = x;
    n->y = y;
    n->dx = targetX;
    // Any direction that is not above zero, including zero, moves the text left.
    n->moveSide = direction > 0 ? 1.0f : -1.0f;
    n->rgb = colour;
    // A font index out of range leaves `myFont` empty; the text then still moves and finishes, but
    // `draw` shows nothing.
    if (font >= 0 && font < static_cast<int>(napisFonts.size())) n->myFont = napisFonts[static_cast<size_t>(font)];
    // Both `update` and `draw` do nothing until the clock passes this moment.
    n->startTime = plat::millisecs() + delay;
    allFlyingNapisy.add(n);
    return n;
}

void TFlyingNapis::update() {
    if (plat::millisecs() < startTime) return;
    const float fd = frameDelta;
    // The span takes the sign of `moveSide`, not the sign of dx - sx. For example, sx 100, dx 40
    // and moveSide +1 give a span of 60, so the text moves right to 160.
    const float span = std::fabs(dx - sx) * moveSide;
    if (state == "BEGIN") {
        per = fxm::advance(per, 0.05f * fd);
        x = sx + fxm::eased(per) * span;
        // The next phase starts from wherever the text stopped, with its target pushed 200 units
        // further in the moving direction.
        if (per >= 1) {
            state = "SLOW-MODE";
            sx = x;
            dx += 200 * moveSide;
            per = 0;
        }
        return;
    }
    const bool slow = state == "SLOW-MODE";
    // SLOW-MODE advances 0.01 per frame (100 frames) and FLY-OUT advances 0.05 (20 frames). Both
    // move linearly, unlike the eased BEGIN.
    per = fxm::advance(per, (slow ? 0.01f : 0.05f) * fd);
    x = sx + per * span;
    if (per < 1) return;
    if (slow) {
        state = "FLY-OUT";
        sx = x;
        dx += 600 * moveSide;
        per = 0;
    } else {
        // The finished text leaves `allFlyingNapisy` when the current walk prunes it.
        destroy();
    }
}

float TFlyingNapis::opacity() const {
    if (state == "BEGIN") return per;
    if (state == "SLOW-MODE") return 1;
    return 1 - per;
}

void TFlyingNapis::draw() {
    if (plat::millisecs() < startTime || !myFont) return;
    const float b = opacity();
    if (b <= 0) return;
    const float w = static_cast<float>(plat::textWidth(myFont, txt));
    const float h = static_cast<float>(plat::textHeight(myFont, txt));
    const float left = x - w / 2, top = y - h / 2;
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setRotation(0);
    plat::setColor(0, 0, 0);
    // First a black shadow at half opacity, offset by 5. Then four black copies one unit off
    // diagonally form the outline, and the coloured text goes on top.
    plat::setAlpha(0.5f * b);
    plat::drawText(myFont, txt, left + 5, top + 5);
    plat::setAlpha(b);
    for (const auto& [ox, oy] : {std::pair{-1, -1}, {1, 1}, {1, -1}, {-1, 1}})
        plat::drawText(myFont, txt, left + static_cast<float>(ox), top + static_cast<float>(oy));
    plat::setColor(rgb.r, rgb.g, rgb.b);
    plat::drawText(myFont, txt, left, top);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
}

void updateFlyingNapisy() {
    allFlyingNapisy.each([](TFlyingNapis& n) { n.update(); });
}

void drawFlyingNapisy() {
    allFlyingNapisy.each([](TFlyingNapis& n) { n.draw(); });
}

// ---- the level-complete caption ---------------------------------------------------------------

PLCCaption createLCCaption() {
    auto c = std::make_shared<TLCCaption>();
    // Every path point starts at 512,384, so states 0 and 1 spin in place there. The single update
    // gives the first draw alpha 1 and a scale equal to its first progress step.
    c->x = c->x1 = c->mx = c->x2 = 512;
    c->y = c->y1 = c->my = c->y2 = 384;
    c->update();
    return c;
}

void TLCCaption::update() {
    const float fd = frameDelta;
    switch (state) {
        case 0:
            per = fxm::advance(per, 0.02f * fd);
            // Two full turns while the scale grows from 0 to 1, over 50 nominal frames.
            rot = 720 * per;
            alpha = 1;
            scaleX = scaleY = per;
            if (per >= 1) {
                per = 0;
                state = 1;
            }
            break;
        case 1:
            per = fxm::advance(per, 0.01f * fd);
            // A wobble that dies down.
            rot = fxm::cosDeg(90 * per) * fxm::sinDeg(720 * per) * 60;
            if (per >= 1) {
                per = 0;
                state = 2;
                // The fly-off curve starts at (x1, y1), bends toward 200 below it and ends at y
                // -100 at the same x.
                x2 = x1;
                y2 = -100;
                mx = x1;
                my = y1 + 200;
            }
            break;
        case 2: {
            per = fxm::advance(per, 0.02f * fd);
            const float t = fxm::eased(per);
            x = fxm::bezier(x1, mx, x2, t);
            y = fxm::bezier(y1, my, y2, t);
            if (per >= 1) {
                per = 0;
                state = 3;
            }
            break;
        }
        // State 3 falls to default and stays put. State 4 fades alpha and scale together from 1 to
        // 0 over 50 frames and then remains there.
        case 4:
            per = fxm::advance(per, 0.02f * fd);
            scaleX = scaleY = alpha = fxm::cosDeg(90 * per);
            break;
        default:
            break;
    }
}

void TLCCaption::draw() {
    update();
    // Only the sixth caption picture is drawn, so with five or fewer loaded nothing shows,
    // although `update` above still advanced the caption.
    if (captionImages.size() <= 5 || alpha <= 0) return;
    plat::setRotation(rot);
    plat::setScale(scaleX, scaleY);
    plat::setAlpha(alpha);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::drawImage(captionImages[5], std::trunc(x), std::trunc(y));
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
}
