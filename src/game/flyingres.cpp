// Resources flying to the power-up slots, cash and coins flying to the top bar.
#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "game/effectdraw.h"
#include "game/effectmath.h"
#include "game/flying.h"
#include "game/gameeffects.h"
#include "game/particles.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/random.h"

// Both lists are walked by the update and draw functions below; cashImage is loaded in
// setupEffects().
TEffectList<TFlyingRes> allFlyingRes;
TEffectList<TFlyingCash> allFlyingCash;
plat::PImage cashImage;

using fxm::bezier;

namespace {
// Without a level a slot never counts as full.
bool slotFull(const TLevel* lvl, int slot) {
    return lvl && (lvl->powerUp[slot] >= powerUpMax[slot]);
}

// `count` sparks spread evenly along the step from (ax, ay) to (bx, by).
void trail(float ax, float ay, float bx, float by, int count, TRGB colour, float scale) {
    // i runs from 1, so the first spark lands one step past (ax, ay) and the last on (bx, by);
    // with count 25, t takes the values 0.04, 0.08 … 1.
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float px = ax + (bx - ax) * t, py = ay + (by - ay) * t;
        spawnParticle(Rand(0, 3), px, py, px, py, px, py, colour, 1, 0, scale, scale, 0, 360, PARTICLE_LIGHT, 0, 100);
    }
}
}  // namespace

// ---- resources ----------------------------------------------------------------------------

PFlyingRes createFlyingRes(float x, float y, int chipType, int slot, int delay) {
    // Only slots 0 to 5 exist, and a slot already at its maximum gets no flight.
    if (slot < 0 || slot > 5) return nullptr;
    TLevel* lvl = gameEffects.level();
    if (slotFull(lvl, slot)) return nullptr;
    auto f = std::make_shared<TFlyingRes>();
    // Without a board cd stays null and the trail falls back to a default-built TRGB.
    f->cd = gameEffects.board ? gameEffects.board->getChipData(chipType) : nullptr;
    f->n = slot;
    f->x = f->x1 = f->lastX = x;
    f->y = f->y1 = f->lasty = y;
    // The control point is a random spot 1 to 100 pixels in from the top-right or the bottom-left
    // corner of the 1024 x 768 screen, so each resource swings a different way.
    if (Rand(0, 1)) {
        f->mx = static_cast<float>(1024 - Rand(1, 100));
        f->my = static_cast<float>(Rand(1, 100));
    } else {
        f->mx = static_cast<float>(Rand(1, 100));
        f->my = static_cast<float>(768 - Rand(1, 100));
    }
    // The slot centre comes from the host, or from the default layout when no host is attached.
    const TDim end = powerUpSlotCentreOf(slot);
    f->x2 = end.x;
    f->y2 = end.y;
    // A speed from 0.04 to 0.05 per frame unit brings the resource to its slot in 20 to 25 updates
    // at a frameDelta of 1.
    f->pSpeed = Rnd(0.04f, 0.05f);
    f->startTime = plat::millisecs() + delay;
    allFlyingRes.add(f);
    return f;
}

void TFlyingRes::update() {
    const int64_t now = plat::millisecs();
    if (now < startTime) return;
    per = fxm::advance(per, pSpeed * frameDelta);
    x = bezier(x1, mx, x2, per);
    y = bezier(y1, my, y2, per);
    // Sparks are laid at most every 10 ms, each batch covering the path since the last one.
    if (now >= time) {
        time = now + 10;
        generate();
    }
    if (per >= 1) arrive();
}

void TFlyingRes::generate() {
    trail(lastX, lasty, x, y, 25, cd ? cd->rgb : TRGB{}, 0.25f);
    lastX = x;
    lasty = y;
}

void TFlyingRes::arrive() {
    if (TLevel* lvl = gameEffects.level(); lvl && n >= 0 && n < 6) {
        const int max = powerUpMax[n];
        // ShowPowerUp runs only on the step that fills the slot: with a maximum of 5, going from 4
        // to 5 shows it, while a slot already at 5 stays at 5 and shows nothing.
        if (lvl->powerUp[n] + 1 == max && gameEffects.host) gameEffects.host->ShowPowerUp(n);
        lvl->powerUp[n] = std::min(max, lvl->powerUp[n] + 1);
    }
    destroy();
    // The last trail is laid after the flight is removed, covering the final stretch into the
    // slot.
    generate();
}

void updateFlyingRes() {
    allFlyingRes.each([](TFlyingRes& f) { f.update(); });
}

void drawFlyingRes() {
    allFlyingRes.each([](TFlyingRes& f) { f.draw(); });
}

// ---- cash and coins -----------------------------------------------------------------------

namespace {
PFlyingCash newCash(float x, float y) {
    auto f = std::make_shared<TFlyingCash>();
    f->x = f->x1 = f->lastX = x;
    f->y = f->y1 = f->lastY = y;
    // It swings out toward its own side of the screen and up to the counter.
    f->mx = x <= 512 ? std::max(0.0f, x - 250) : std::min(1024.0f, x + 250);
    f->my = 190;
    return f;
}
}  // namespace

PFlyingCash createFlyingCash(float x, float y) {
    PFlyingCash f = newCash(x, y);
    // Cash waits a random 1 to 500 ms, so several pieces made together set off one after another.
    f->startTime = plat::millisecs() + Rand(1, 500);
    allFlyingCash.add(f);
    return f;
}

PFlyingCash createFlyingCoin(float x, float y) {
    PFlyingCash f = newCash(x, y);
    f->isCoin = 1;
    // Coins set off at once.
    f->startTime = plat::millisecs();
    allFlyingCash.add(f);
    return f;
}

void TFlyingCash::update() {
    const int64_t now = plat::millisecs();
    if (now < startTime) return;
    // At 0.025 per frame unit a flight lasts 40 updates at a frameDelta of 1.
    per = fxm::advance(per, 0.025f * frameDelta);
    // It arrives at 70 % of its time and fades there.
    const float t = per < 0.7f ? fxm::sinDeg(90 * per / 0.7f) : 1;
    x = bezier(x1, mx, x2, t);
    y = bezier(y1, my, y2, t);
    // Over the last 30 % alpha falls from 1 to 0; at per 0.85 it is 0.5.
    alpha = per <= 0.7f ? 1 : 1 - (per - 0.7f) / 0.3f;
    // Only cash, never coins, leaves a gold trail, and only while fully opaque, at most every 20
    // ms.
    if (alpha >= 1 && !isCoin && now >= partTime) {
        partTime = now + 20;
        trail(lastX, lastY, x, y, 5, TRGB{200, 200, 0}, 1);
        lastX = x;
        lastY = y;
    }
    if (isCoin && now >= coinTime) {
        coinTime = now + 50;
        // coinFrame cycles 0 to 9 every 50 ms.
        coinFrame = coinFrame >= 9 ? 0 : coinFrame + 1;
    }
    if (per >= 1) arrive();
}

void TFlyingCash::arrive() {
    if (TLevel* lvl = gameEffects.level()) {
        if (isCoin) lvl->coinsCollected += 1;
        else lvl->cashCollected += 1;
    }
    destroy();
    // Each landing plays one of the sounds "Coin 1" to "Coin 5" at random.
    if (globalSnd) globalSnd->playMySound("Coin " + std::to_string(Rand(1, 5)), 1);
}

void TFlyingCash::draw() {
    if (plat::millisecs() < startTime || alpha <= 0) return;
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
    if (isCoin) {
        // The coin spins on its way (frames 1 to 10 of the coin strip).
        TM3Board* b = gameEffects.board;
        const size_t k = static_cast<size_t>(coinFrame + 1);
        // A missing frame, or a board without enough coin frames, just leaves the coin undrawn.
        if (b && k < b->img.coinFrames.size() && b->img.coinFrames[k]) {
            plat::setAlpha(alpha);
            plat::drawImageShadowed(b->img.coinFrames[k], x, y, 0, 2, 2, 0.4f);
        }
    } else if (cashImage) {
        plat::setAlpha(alpha);
        plat::drawImage(cashImage, x, y);
    }
    resetEffectDraw();
}

void landAllFlyingCash() {
    // Every flight still in the list is counted at once, including any that has not set off yet,
    // and removed without a sound.
    allFlyingCash.each([](TFlyingCash& f) {
        TLevel* lvl = gameEffects.level();
        if (lvl) {
            if (f.isCoin) lvl->coinsCollected += 1;
            else lvl->cashCollected += 1;
        }
        f.destroy();
    });
}

void updateFlyingCash() {
    allFlyingCash.each([](TFlyingCash& f) { f.update(); });
}

void drawFlyingCash() {
    allFlyingCash.each([](TFlyingCash& f) { f.draw(); });
}
