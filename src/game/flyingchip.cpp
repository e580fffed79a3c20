// Ghosts of matched chips and chips carried off by whirl, spin and throw effects.
#include <cmath>

#include "app/globals.h"
#include "game/effectdraw.h"
#include "game/effectmath.h"
#include "game/flying.h"
#include "game/particles.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/random.h"

// Every live ghost and carried chip is held in these lists, and the update and draw functions
// below walk them each frame.
TEffectList<TChipFantom> allChipFantoms;
TEffectList<TFlyingChip> allFlyingChips;

using fxm::bezier;

// ---- ghosts -------------------------------------------------------------------------------

PChipFantom createChipFantom(const PChip& chip) {
    // No ghost is made for a missing chip, a chip without chip data, or one with docelowyChip set,
    // so callers get nullptr and must check for it.
    if (!chip || !chip->cd || chip->docelowyChip) return nullptr;
    auto g = std::make_shared<TChipFantom>();
    g->img = chip->cd->gfx;
    g->x = chip->screenX;
    g->y = chip->screenY;
    // a and da, like s and ds below, both start from the chip's own alpha and scale, so the ghost
    // first looks exactly like the chip it replaces.
    g->a = g->da = chip->a;
    g->s = g->ds = chip->s;
    allChipFantoms.add(g);
    return g;
}

void TChipFantom::moveTo(const TDim& dim, const PChip& chip) {
    x1 = x;
    y1 = y;
    // The control point (mx, my) is the end point itself, so the curve runs from where the ghost
    // stands now to dim.
    x2 = mx = dim.x;
    y2 = my = dim.y;
    dChip = chip;
    per = 0;
    state = "MOVE";
    // A ghost whose start is exactly (0, 0) is removed at once instead of being flown.
    if (x1 == 0 && y1 == 0) destroy();
}

void TChipFantom::vanish() {
    state = "VANISH";
    per = 0;
    // Blend 4 makes draw() use the light blend rather than the alpha blend for the whole fade.
    blend = 4;
    // Three blue streaks between random points within 20 pixels of the ghost mark the start of the
    // fade.
    for (int i = 0; i < 3; ++i) {
        const float ax = x + static_cast<float>(Rand(-20, 20)), ay = y + static_cast<float>(Rand(-20, 20));
        blueStreak(ax, ay, x + static_cast<float>(Rand(-20, 20)), y + static_cast<float>(Rand(-20, 20)));
    }
}

// The state string drives the ghost: any state other than MOVE and VANISH leaves it where it is.
void TChipFantom::update() {
    const float fd = frameDelta;
    if (state == "MOVE") {
        // per is advanced by 0.05 × frameDelta each update, so at a frameDelta of 1 the move
        // reaches its end after 20 updates.
        per = fxm::advance(per, 0.05f * fd);
        x = bezier(x1, mx, x2, per);
        y = bezier(y1, my, y2, per);
        // On arrival a star flashes at the end point before the ghost is removed.
        if (per >= 1) {
            flashStar(x, y);
            destroy();
        }
    } else if (state == "VANISH") {
        per = fxm::advance(per, 0.05f * fd);
        // Alpha falls from 1 to 0 while the scale grows from 1 to 1.6; at per 0.5 the ghost is
        // half transparent and drawn at 1.3 times its size.
        a = 1 - per;
        s = 1 + 0.6f * per;
        if (per >= 1) destroy();
    }
}

void TChipFantom::draw() {
    // Nothing is drawn without an image or once the ghost has fully faded; r and frame are used as
    // they stand.
    if (!img || a <= 0) return;
    plat::setBlend(blend == 4 ? plat::BLEND_LIGHT : plat::BLEND_ALPHA);
    plat::setColor(255, 255, 255);
    plat::setAlpha(a);
    plat::setScale(s, s);
    plat::setRotation(r);
    plat::drawImage(img, x, y, frame);
    resetEffectDraw();
}

void updateChipFantoms() {
    allChipFantoms.each([](TChipFantom& g) { g.update(); });
}

void drawChipFantoms() {
    allChipFantoms.each([](TChipFantom& g) { g.draw(); });
}

// ---- carried chips ------------------------------------------------------------------------

PFlyingChip createFlyingChip(const PTile& tile, float cx, float cy, float distance, float angle, int delay, int spec) {
    // A flight needs a tile that still holds a chip, and it carries that chip.
    if (!tile || !tile->chip) return nullptr;
    auto f = std::make_shared<TFlyingChip>();
    f->chip = tile->chip;
    f->tile = tile;
    // record keeps whatever the chip's _flyingChip pointed to before this flight, possibly
    // nothing; cancelled() reads its expiry as the board calling the flight off.
    f->record = tile->chip->_flyingChip;
    // Only the first flight claims the chip; while another flight owns it, this one leaves that
    // claim alone.
    if (f->chip->_flyingChip.expired()) f->chip->_flyingChip = f;
    // odl is the current distance from the centre (cx, cy), and startOdl keeps the first one so
    // the whirl can shrink the chip in proportion.
    f->odl = f->startOdl = distance;
    f->rot = angle;
    f->startRot = static_cast<int>(angle);
    f->cx = cx;
    f->cy = cy;
    // The start lies on the circle of the given radius: angle 90 and distance 50 give (cx, cy +
    // 50).
    f->x = f->lpx = cx + distance * fxm::cosDeg(angle);
    f->y = f->lpy = cy + distance * fxm::sinDeg(angle);
    // delay is in milliseconds; update() does nothing until this time has passed.
    f->startTime = plat::millisecs() + delay;
    f->spec = spec;
    if (spec == 2) {
        // Thrown off to the side it sits on, with a little hop.
        f->vo = f->x >= cx ? 1.0f : -1.0f;
        f->odlV = -3;
    }
    allFlyingChips.add(f);
    return f;
}

void TFlyingChip::end() {
    // The claim is released only if this flight still holds it, so a flight that took the chip
    // over keeps its claim.
    if (chip && chip->_flyingChip.lock().get() == this) chip->_flyingChip.reset();
    destroy();
}

void TFlyingChip::dropped() {
    // The same release as end(), but the effect itself is not removed here.
    if (chip && chip->_flyingChip.lock().get() == this) chip->_flyingChip.reset();
}

bool TFlyingChip::cancelled() const {
    // Once zastartowanie is set the chip has started moving and the flight can no longer be called
    // off.
    if (zastartowanie || !chip) return false;
    if (chip->state == "DESTROY") return true;
    // The board's flight was called off while the chip still sits in its cell.
    if (record.expired() && chip->_flyingChip.lock().get() != this) return true;
    return false;
}

// lpx and lpy keep the previous position, so the trail particles can be placed between two frames.
void TFlyingChip::update() {
    const int64_t now = plat::millisecs();
    if (now < startTime) return;
    if (cancelled()) {
        end();
        return;
    }
    const float fd = frameDelta;
    lpx = x;
    lpy = y;
    PTile t = tile.lock();
    // The chip counts as off its tile once the tile is gone or holds a different chip.
    const bool offTile = !t || t->chip != chip;
    switch (spec) {
        // Whirl: the chip circles the centre faster and faster, up to 4 degrees per frame unit,
        // while its radius shrinks ever quicker, and it sheds soft bursts at most every 100 ms
        // once started.
        case 0:
            x = cx + odl * fxm::cosDeg(rot);
            y = cy + odl * fxm::sinDeg(rot);
            if (vr > 1 || offTile) zastartowanie = 1;
            if (zastartowanie && now >= lastPart) {
                lastPart = now + 100;
                generateParts();
            }
            rot += vr * fd;
            odl = std::max(0.0f, odl - vo * fd);
            vr = std::min(4.0f, vr + 0.1f * fd);
            vo += 0.03f * fd;
            // The scale is the part of the starting radius still left: odl 25 of a startOdl of 50
            // draws at half size, and a zero startOdl gives 0, which draw() skips.
            scale = startOdl > 0 ? odl / startOdl : 0;
            // The chip has to spend two updates at the centre: the first only sets bylo, the
            // second ends the flight.
            if (odl <= 0) {
                if (bylo) end();
                bylo = 1;
            }
            break;
        // Spin away: the angle turns the other way at a rising rate while the radius grows by
        // odlV, whose growth is capped at 6 per frame unit.
        case 1:
            rot -= vo * fd;
            vo += 0.1f * fd;
            odl += odlV * fd;
            odlV = std::min(6.0f, odlV + 0.05f * fd);
            x = cx + odl * fxm::cosDeg(rot);
            y = cy + odl * fxm::sinDeg(rot);
            if (vo > 1 || offTile) zastartowanie = 1;
            generateSpecParts();
            // The flight ends once the chip is more than 48 pixels outside the 1024 x 768 area.
            if (x < -48 || x > 1072 || y < -48 || y > 816) end();
            break;
        // Thrown: vo grows in size by 0.05 in its own direction, and odlV gains 0.1 per frame unit
        // like gravity; the flight ends below y 800.
        default:
            x += vo * fd;
            y += odlV * fd;
            odlV += 0.1f * fd;
            vo += (vo < 0 ? -0.05f : 0.05f) * fd;
            if (offTile) zastartowanie = 1;
            generateSpecParts();
            if (y > 800) end();
            break;
    }
}

void TFlyingChip::generateParts() {
    // Without chip data the colour is left empty (nullopt) for the burst to choose.
    const TOptRGB c = chip && chip->cd ? TOptRGB(chip->cd->getRGB()) : std::nullopt;
    for (int i = 0; i < 3; ++i) burstSoft(x, y, c);
}

void TFlyingChip::generateSpecParts() {
    const TOptRGB c = chip && chip->cd ? TOptRGB(chip->cd->getRGB()) : std::nullopt;
    // The burst sits midway between the last and the current position, so fast chips leave an
    // unbroken trail.
    burstShort((x + lpx) / 2, (y + lpy) / 2, c);
}

void TFlyingChip::draw() {
    if (!chip || scale <= 0) return;
    plat::setRotation(0);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(scale, scale);
    // The chip is drawn with its own alpha and a shadow at 0.4 of that alpha; rotation is zeroed
    // first.
    drawChipPicture(*chip, x, y, chip->a, 0.4f * chip->a);
    resetEffectDraw();
}

void updateFlyingChips() {
    allFlyingChips.each([](TFlyingChip& f) { f.update(); });
}

void drawFlyingChips() {
    allFlyingChips.each([](TFlyingChip& f) { f.draw(); });
}
