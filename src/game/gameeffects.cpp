// The board's effects made real, and the set-up of the effects' pictures.
#include "game/gameeffects.h"

#include <cmath>

#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "game/captions.h"
#include "game/effectmath.h"
#include "game/fireworks.h"
#include "game/flying.h"
#include "game/lightning.h"
#include "game/particles.h"
#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/tile.h"
#include "platform/random.h"
#include "util/strings.h"

// The one effects object; attach() links it to the current board and host.
TGameEffects gameEffects;

TDim TEffectsHost::powerUpSlotCentre(int slot) const {
    TDim d;
    // Slot 0 is centred at (240, 720) and each next slot 118 pixels further right, so slot 5 is at
    // 830.
    d.x = static_cast<float>(240 + 118 * slot);
    d.y = 720;
    return d;
}

TDim powerUpSlotCentreOf(int slot) {
    // Without a host the default layout of a default-built TEffectsHost is used.
    static const TEffectsHost fallback;
    return (gameEffects.host ? gameEffects.host : &fallback)->powerUpSlotCentre(slot);
}

void TGameEffects::attach(TM3Board* b, TEffectsHost* h) {
    // The old board is unlinked only if it points here and is a different board, so attaching the
    // same board again keeps its link.
    if (board && board->effects == this && board != b) board->effects = nullptr;
    board = b;
    host = h;
    if (b) b->effects = this;
}

// Without a board the hero is 0.
int TGameEffects::hero() const { return board ? screenOf(board).hero() : 0; }

TLevel* TGameEffects::level() const { return board ? board->level.get() : nullptr; }

// ---- particles ----------------------------------------------------------------------------

namespace {
// Fire colours of bombs and cross-fire: deep orange to yellow.
TRGB fireColour() {
    const int f = Rand(180, 255);
    // Red is 180 to 255, green 35 % to 75 % of red, blue a tenth of it: red 200 at 50 % gives
    // (200, 100, 20).
    return TRGB{f, f * Rand(35, 75) / 100, f / 10};
}

// A spark circling part of the way round (x, y) at `radius`, from `angle`
// through `turn` degrees, pulled in to `endRadius`.
void swirl(float x, float y, float radius, float endRadius, float angle, float turn, TRGB colour, int kind) {
    const float a2 = angle + turn, am = angle + turn / 2;
    // The control radius is divided by cos(turn / 2) to push the bend outward: a radius of 22
    // through 120° gives cos 60° = 0.5 and a control radius of 44.
    const float mr = (radius + endRadius) / 2 / fxm::cosDeg(turn / 2);
    spawnParticle(kind, x + radius * fxm::cosDeg(angle), y + radius * fxm::sinDeg(angle),
                  x + endRadius * fxm::cosDeg(a2), y + endRadius * fxm::sinDeg(a2), x + mr * fxm::cosDeg(am),
                  y + mr * fxm::sinDeg(am), colour, 0.9f, 0, 0.5f, 0.2f, 0, 180, PARTICLE_LIGHT, 0, 450);
}
}  // namespace

void TGameEffects::bonusAmbient(const TChip& chip, float x, float y) {
    if (!chip.cd) return;
    // The type is upper-cased, so its case does not matter; any type other than these four gets no
    // ambient effect.
    const std::string t = upper(chip.cd->typ);
    const float angle = static_cast<float>(Rand(0, 359));
    if (t == "BOMB") {
        // Sparks of the fuse.
        emberSpark(x + static_cast<float>(Rand(-3, 3)) + 10, y - 16);
    } else if (t == "CROSSFIRE") {
        // Cross-fire circles at a steady 22 pixels, suck pulls sparks in from 28 to 4, and rotate
        // pushes them out from 20 to 26 turning the other way.
        swirl(x, y, 22, 22, angle, 120, fireColour(), 2);
    } else if (t == "SUCK") {
        const int c = Rand(180, 255);
        swirl(x, y, 28, 4, angle, 150, TRGB{c / 3, c, c}, 0);
    } else if (t == "ROTATE") {
        const int c = Rand(180, 255);
        swirl(x, y, 20, 26, angle, -140, TRGB{c / 4, c * 3 / 4, c}, 3);
    }
}

void TGameEffects::chipChangeBurst(float x, float y, TRGB rgb) {
    // Ten spin bursts start 10 apart in delay, followed by a star flash.
    for (int i = 0; i < 10; ++i) burstSpin(x, y, rgb, i * 10);
    flashStar(x, y);
}

void TGameEffects::chipDestroyBurst(const TChip& chip, float x, float y) {
    const TOptRGB c = chip.cd ? TOptRGB(chip.cd->getRGB()) : std::nullopt;
    for (int i = 0; i < 5; ++i) burstSpin(x, y, c, i * 20);
    for (int i = 0; i < 3; ++i) burstSoft(x, y, c, i * 30);
    // A score number rises only for chips worth more than 0.
    if (chip.cd && chip.cd->score > 0) spawnScoreNumber(chip.cd->score, x, y - 10, &numbersList, 150);
}

void TGameEffects::chipSparkles(float x, float y) {
    // Each sparkle is jittered up to 10 pixels on each axis.
    auto near = [](float v) { return v + static_cast<float>(Rand(-10, 10)); };
    for (int i = 0; i < 11; ++i) {
        const int v = Rand(200, 255);
        burstShort(near(x), near(y), TRGB{v, v, 0});
    }
    for (int i = 0; i < 6; ++i) burstShort(near(x), near(y), TRGB{255, 255, 255});
}

void TGameEffects::plateFragments(int kind, float x, float y) { plateBurst(kind, x, y); }

void TGameEffects::chainDebris(float x, float y) { debrisBurst(x, y); }

void TGameEffects::tileBurst(int type, float x, float y) {
    // Only types 3 and 7 make a burst; other types show nothing.
    if (type == 3) {
        // The blast over the cell: hot sparks thrown about.
        const float px = x + static_cast<float>(Rand(-18, 18)), py = y + static_cast<float>(Rand(-18, 18));
        if (Rand(0, 1)) burstBig(px, py, fireColour());
        else burstBigLong(px, py, fireColour());
    } else if (type == 7) {
        const float px = x + static_cast<float>(Rand(-16, 16));
        // A leaf streak runs from 24 pixels below the cell to 24 above, at a random column.
        leafStreak(px, y + 24, px, y - 24, 0, 300);
    }
}

void TGameEffects::sparkleBurst(float x, float y) {
    for (int i = 0; i < 8; ++i) {
        const int c = Rand(200, 255);
        burstShort(x, y, TRGB{c, c, 0}, i * 15);
        burstLong(x, y, TRGB{255, 255, 255}, i * 15);
    }
    flashStar(x, y);
}

void TGameEffects::shockRings(float x, float y, int count) {
    // Ring i starts i × 150 later and grows larger: scales 1, 1.5, 2 and so on.
    for (int i = 0; i < count; ++i)
        glowPop(x, y, i * 150, TRGB{255, 190, 90}, &blastList, 1 + 0.5f * static_cast<float>(i));
}

void TGameEffects::particleRings(float x, float y, int count) {
    for (int i = 0; i < count; ++i) {
        // The rings have radii 40, 70, 100 and so on, each made of 24 streaks 15° apart, turned 7°
        // further per ring and started 120 later.
        const float radius = 40 + 30 * static_cast<float>(i);
        for (int deg = 0; deg < 360; deg += 15) {
            const float a = static_cast<float>(deg + i * 7);
            leafStreak(x, y, x + radius * fxm::cosDeg(a), y + radius * fxm::sinDeg(a), i * 120, 500);
        }
    }
}

void TGameEffects::drawBoardParticles() { drawParticles(&boardParticles); }

// ---- captions -----------------------------------------------------------------------------

void TGameEffects::caption(int kind, float x, float y) { spawnCaption(kind, x, y); }

void TGameEffects::praiseCaption(int kind, float x, float y) {
    // Kinds outside 0 to 3 are ignored; caption 4 shows the praise picture chosen by n.
    if (kind < 0 || kind > 3) return;
    // The praise pictures are captions 0 to 3; they rise and wobble like the others.
    if (auto p = spawnCaption(4, x, y)) p->n = kind;
}

void TGameEffects::numberCaption(int value, int kind, float x, float y) {
    spawnNumberCaption(value, kind, x, y, &numbersList);
}

// ---- flying objects -----------------------------------------------------------------------

void TGameEffects::flyingResource(float x, float y, int slot) {
    TLevel* lvl = level();
    if (!lvl || slot < 0 || slot > 5) return;
    // The slot's power-up id is the chip type whose data colours the flight.
    createFlyingRes(x, y, lvl->powerUpId[slot], slot, 0);
}

void TGameEffects::flyingCash(float x, float y) { createFlyingCash(x, y); }

void TGameEffects::vanish(const PChip& chip, const PTile& tile) {
    PChipFantom g = createChipFantom(chip);
    if (!g) return;
    // With a tile the ghost fades at the cell's centre; otherwise it fades where the chip was
    // drawn.
    if (tile) {
        g->x = tile->dim.x;
        g->y = tile->dim.y;
    }
    g->vanish();
}

void TGameEffects::replaceChip(TChip& chip, const PChipData& kind) {
    PTile t = chip.getTile();
    // Without a tile or a new kind, the base TM3Effects behaviour is used.
    if (!t || !kind) {
        TM3Effects::replaceChip(chip, kind);
        return;
    }
    // The new kind comes from where the player clicked.
    float fx = t->dim.x, fy = t->dim.y - 120;
    if (mouse) {
        fx = static_cast<float>(mouse->x);
        fy = static_cast<float>(mouse->y);
    }
    startReplacement(chip, kind, fx, fy);
}

PBoardEffect TGameEffects::chipGhost(const PChip& chip, float x, float y, const PChip& target) {
    PChipFantom g = createChipFantom(chip);
    if (!g) return nullptr;
    g->x = x;
    g->y = y;
    // Without a target, or one off the board, the ghost flies to (x, y), where it already stands.
    PTile t = target ? target->getTile() : nullptr;
    TDim end;
    end.x = t ? t->dim.x : x;
    end.y = t ? t->dim.y : y;
    g->moveTo(end, target);
    return g;
}

PBoardEffect TGameEffects::flyingChip(const PChip& chip, float cx, float cy, float distance, float angle,
                                      int delay, TFlightLook look) {
    PTile t = chip ? chip->getTile() : nullptr;
    // Only FLIGHT_SPIN_AWAY selects the spin-away flight; every other look whirls inward, and the
    // thrown flight is never chosen here.
    return t ? createFlyingChip(t, cx, cy, distance, angle, delay, look == FLIGHT_SPIN_AWAY ? 1 : 0) : nullptr;
}

PBoardEffect TGameEffects::fallingChip(const PChip& chip, float, float, int delay) {
    // The position arguments are not used; the fall starts from the chip's tile.
    return chip ? startFallingChip(chip, chip->getTile(), delay) : nullptr;
}

void TGameEffects::drawChipGhosts() { drawChipFantoms(); }

// ---- set-up and the lists together ------------------------------------------------------------

void setupEffects() {
    cashImage = loadImageChecked(dataRoot + "gfx/cash.png");
    if (cashImage) plat::midHandleImage(cashImage);
    // Every file is pushed back even when loading fails, so each picture keeps its place in the
    // list.
    fireworkImages.clear();
    for (const char* f : {"gfx/particles/3.png", "gfx/particles/1.png", "gfx/particles/star.png",
                          "gfx/particles/star2.png"}) {
        plat::PImage img = loadImageChecked(dataRoot + f, plat::IMAGE_FILTERED | plat::IMAGE_MIPMAPPED);
        if (img) plat::midHandleImage(img);
        fireworkImages.push_back(img);
    }
    napisFonts = {loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 72),
                  loadFontCached(dataRoot + "gfx/fonts/magic.ttf", 100)};
    loadLightningImages();
}

// Every list and particle pool is emptied, so nothing from the last level is left.
void clearAllEffects() {
    allFlyingTiles.clear();
    allOdpady.clear();
    allChipFantoms.clear();
    allFlyingRes.clear();
    allFlyingCash.clear();
    allFlyingChips.clear();
    allFlyingNapisy.clear();
    allFireWorks.clear();
    clearParticles(&allParticles);
    clearParticles(&blastList);
    clearParticles(&numbersList);
    clearParticles(&boardParticles);
}

// Particle pools are not updated here.
void updateAllEffects() {
    updateFlyingCash();
    updateOdpady();
    updateFlyingChips();
    updateFlyingRes();
    updateChipFantoms();
    updateFireWorks();
    updateFlyingTiles();
    updateFlyingNapisy();
}

// The lists are drawn back to front, carried chips first and fireworks last; chip ghosts and board
// particles are drawn separately, through drawChipGhosts() and drawBoardParticles().
void drawAllEffects() {
    drawFlyingChips();
    drawFlyingTiles();
    drawOdpady();
    drawParticles(&allParticles);
    drawParticles(&blastList);
    drawParticles(&numbersList);
    drawFlyingCash();
    drawFlyingRes();
    drawFlyingNapisy();
    drawFireWorks();
}
