// The game screen's power-ups (six slots charged by chip kinds, their modes,
// previews and effects), the hints, the match-type buttons' start places and
// the tiles flying in and out at a level's start and end.
#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "app/trace.h"
#include "game/flying.h"
#include "game/maingame.h"
#include "game/particles.h"
#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3settings.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "world/profilemanager.h"

namespace {
// Angles are kept in degrees (bonusRot, arrow rotations); this converts them to radians for the
// std trig calls.
constexpr float kDeg = 3.14159265f / 180.0f;
// Milliseconds put on hintTime when a hint is hidden, refused or found no move; showHint uses the
// shorter 4000 when it does show a hint.
constexpr int64_t kHintDelay = 10000;

// Null when there is no profile manager, so each caller checks the result before counting into it.
TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }
int64_t now() { return plat::millisecs(); }
// Silent when there is no sound object, so effects still run without audio.
void playSound(const std::string& name) {
    if (globalSnd) globalSnd->playMySound(name, 1);
}
// Left edge of slot i's icon; the icons are tested from y 670.
float slotX(int i) { return static_cast<float>(180 + 118 * i); }
}  // namespace

// ---- slots --------------------------------------------------------------------------------------

void TMainGame::ShowPowerUp(int slot) {
    // Out-of-range slots are ignored. Entry 0 of the slot's pair jumps to 1, and
    // _updatePowerUpShow then eases entry 0 toward entry 1 at 0.01 a call.
    if (slot >= 0 && slot < 6) powerUpShow[slot][0] = 1;
}

// The slot is clamped, so -1 reads as slot 0 and 9 as slot 5. Example with the 40×40 fallback and
// slot 2: x = 416 + 60 + 20 = 496, y = 720 + 20 = 740.
TDim TMainGame::powerUpSlotCentre(int slot) const {
    TDim d;
    const int s = std::clamp(slot, 0, 5);
    const float w = podBonus ? static_cast<float>(podBonus->width) : 40;
    const float h = podBonus ? static_cast<float>(podBonus->height) : 40;
    d.x = slotX(s) + 60 + std::floor(w / 2);
    d.y = 720 + std::floor(h / 2);
    return d;
}

// Kinds are 1-based (1 to 6), unlike the 0-based slots elsewhere in this file. Any other kind
// returns false and leaves out untouched. The tutorial's hudPowerUpDim keeps the same x table.
bool TMainGame::getPowerUpDim(int kind, TDim& out) const {
    static const int kX[6] = {225, 345, 460, 575, 695, 815};
    if (kind < 1 || kind > 6) return false;
    out = TDim{};
    out.x = static_cast<float>(kX[kind - 1]);
    out.y = 650;
    return true;
}

void TMainGame::_updatePowerUpShow() {
    for (auto& s : powerUpShow) easeToward(s[0], s[1], 0.01f);
}

// Hit-tests the six slot icons against the mouse, using each icon's own size from y 670. The loop
// does not stop at the first hit, so the highest matching slot wins. overPowerUp stays -1 when the
// mouse is over none or there is no mouse.
void TMainGame::_updatePowerUpsOver() {
    overPowerUp = -1;
    if (!mouse) return;
    const int h = heroIndex();
    for (int i = 0; i < 6; ++i) {
        const plat::PImage& img = powerUpImg[h][i][0];
        if (!img) continue;
        const int x = static_cast<int>(slotX(i));
        if (mouse->x >= x && mouse->x < x + img->width && mouse->y >= 670 && mouse->y < 670 + img->height)
            overPowerUp = i;
    }
    // Only a full slot reacts. The press is cleared first so the board does not also read this
    // click as a move.
    if (mouse->leftPressed && overPowerUp >= 0 && slotFull(overPowerUp)) {
        mouse->leftPressed = 0;
        useBonus(overPowerUp);
    }
}

// Slots 2 and 3 act at once. The others only toggle a tryb (slot 0 → 1, slot 1 → 3, slot 4 → 4,
// slot 5 → 2), which _updateTryb then applies to the tile clicked next.
void TMainGame::useBonus(int slot) {
    switch (slot) {
    case 0: useBonus_hammer(); break;
    case 1: useBonus_bomba(); break;
    case 2: useBonus_losoweUsun(); break;
    case 3: useBonus_shuffle(); break;
    case 4: useBonus_zamienNiektore(); break;
    case 5: useBonus_VanishColor(); break;
    default: break;
    }
}

// Choosing the mode already active turns tryb back to 0; choosing another mode switches straight
// to it. The charge is spent only when spendSlot runs.
void TMainGame::useBonus_hammer() { tryb = tryb == 1 ? 0 : 1; }
void TMainGame::useBonus_bomba() { tryb = tryb == 3 ? 0 : 3; }
void TMainGame::useBonus_VanishColor() { tryb = tryb == 2 ? 0 : 2; }
void TMainGame::useBonus_zamienNiektore() {
    tryb = tryb == 4 ? 0 : 4;
    // An empty vanishList makes _updateTileZamien draw a fresh random set for the first tile
    // hovered in this mode.
    if (tryb == 4) vanishList.clear();
}

// Common ending of every power-up use. Pending mouse input is dropped so the click that fired the
// power-up does not also act on the board. Then the mode and the picked tile are cleared, the
// level's charge for the slot is emptied, and the use is counted in the game and the profile. The
// award link runs last, after the charge is already zero.
void TMainGame::spendSlot(int slot) {
    if (mouse) {
        mouse->leftPressed = 0;
        mouse->clear();
    }
    plat::flushMouse();
    tryb = 0;
    m3Game.pickedTile.reset();
    if (level) level->powerUp[slot] = 0;
    bonusUse[slot] += 1;
    if (TProfile* p = currentProfile()) p->powerUpsUse[slot] += 1;
    traceEvent("power-up", {{"slot", traceRaw(std::to_string(slot))}});
    if (mainGameLinks.powerUpAward) mainGameLinks.powerUpAward(slot, this);
}

// Plays the bad-match sound and drops mouse input, but keeps tryb and the charge, so the player
// can pick another tile.
void TMainGame::refusePowerUp() {
    if (globalSnd) globalSnd->playBadMatch();
    plat::flushMouse();
    if (mouse) mouse->clear();
}

// Needs no target tile: the sound depends on the hero index, lightning fires from (465, 720), and
// the slot is spent at once.
void TMainGame::useBonus_losoweUsun() {
    if (!level) return;
    if (heroIndex() == 1) {
        if (globalSnd) globalSnd->playPiorun();
    } else {
        playSound("boiling");
    }
    FireLightning(465, 720, 18);
    spendSlot(2);
}

// A refused shuffle returns before spendSlot, so the slot keeps its charge.
void TMainGame::useBonus_shuffle() {
    if (!level) return;
    // A clearing in the middle of a cascade would drop chips on their way out.
    if (!m3Game._nothingIsHappening()) {
        if (globalSnd) globalSnd->playBadMatch();
        return;
    }
    sendAllToOdpady();
    // Picks one of the numbered shuffle sounds with Rand(1, 2).
    playSound("shuffle" + std::to_string(Rand(1, 2)));
    spendSlot(3);
}

// ---- modes --------------------------------------------------------------------------------------------

void TMainGame::_updateTryb() {
    // Every frame starts with all marks cleared and the active mode's preview marks tiles again,
    // so a mark lasts only while the mouse stays on its target.
    if (level)
        for (auto& row : level->tile)
            for (auto& t : row)
                if (t) t->oznaczony = 0;
    // Leaving play cancels any mode, so no preview or use runs outside play.
    if (!inPlay() && tryb) tryb = 0;
    const int hero = profileHero() == 0 ? 0 : 1;
    auto cursor = [](const std::string& name) {
        if (mouse) mouse->setCursor(name);
    };
    // Each mode sets its cursor, orbits particles around its slot's icon (x 180, 298, 770 and 652
    // are slotX of slots 0, 1, 5 and 4), draws its preview and then tries its use. A use does
    // nothing unless the left button is pressed.
    switch (tryb) {
    case 1: {
        cursor("cur-0-" + std::to_string(hero));
        _updateBonusParticles(180, 670);
        _updateTileOver(m3Game.overTileAnyWithChips);
        PTile t = m3Game._updateTileOver_BEZWZGLEDNIE2();
        if (t && t->chip) useHammerOnTile(t);
        break;
    }
    case 3: {
        cursor("cur-1-" + std::to_string(hero));
        _updateBonusParticles(298, 670);
        PTile t = m3Game.overTileAnyWithChips;
        _updateTileOverCrossfire(t);
        // Unlike the other modes this applies on tiles without a chip; useCrossFireOnTile handles
        // chests and empty tiles itself.
        if (t) useCrossFireOnTile(t);
        break;
    }
    case 2: {
        // Between modes 2 and 4 the cursor names swap by hero.
        cursor(hero ? "cur-2-1" : "cur-3-0");
        _updateBonusParticles(770, 670);
        PTile t = m3Game.overTile;
        _updateTileVanish(t);
        if (t && t->chip) useVanishOnTile(t);
        break;
    }
    case 4: {
        cursor(hero ? "cur-3-1" : "cur-2-0");
        _updateBonusParticles(652, 670);
        PTile t = m3Game.overTile;
        _updateTileZamien(t);
        if (t && t->chip) useZamienOnTile(t);
        break;
    }
    default:
        // Zeroed last positions tell _updateBonusParticles that there is no previous point, so the
        // next mode starts its trails at the orbit instead of streaking in from the screen's
        // corner.
        lastX1 = lastY1 = lastX2 = lastY2 = 0;
        if (inPlay()) cursor("paw");
        break;
    }
}

void TMainGame::_updateBonusParticles(float x, float y) {
    easeToward(bonusRotP, dBonusRotP, 0.02f);
    // The target flips only once bonusRotP equals it exactly, so the radius keeps swinging back
    // and forth.
    if (bonusRotP == dBonusRotP) dBonusRotP = dBonusRotP == 0 ? 1.0f : 0.0f;
    // Turns 5 × frameDelta degrees a call, wrapped back below about 360.
    bonusRot += 5 * frameDelta;
    if (bonusRot > 360) bonusRot -= 360;
    bonusOdl = 25 + 32 * bonusRotP;
    const plat::PImage& icon = powerUpImg[heroIndex()][0][0];
    const float W = icon ? static_cast<float>(icon->width) : 80;
    // The width is used for both axes, so the icon is taken as square; with the 80 fallback the
    // centre is (x + 40, y + 40).
    const float cx = x + W / 2, cy = y + W / 2;
    bonusX1 = cx + bonusOdl * std::cos(bonusRot * kDeg);
    bonusY1 = cy + bonusOdl * std::sin(bonusRot * kDeg);
    bonusX2 = cx + bonusOdl * std::cos(-bonusRot * kDeg);
    bonusY2 = cy + bonusOdl * std::sin(-bonusRot * kDeg);
    // (0, 0) means there is no previous point: the trail then starts where the orbit already is.
    if (lastX1 == 0 && lastY1 == 0) {
        lastX1 = bonusX1;
        lastY1 = bonusY1;
    }
    if (lastX2 == 0 && lastY2 == 0) {
        lastX2 = bonusX2;
        lastY2 = bonusY2;
    }
    // Particles come out at most every 25 ms, but the orbit moves every call, so each trail covers
    // all motion since the last emission.
    if (now() < partTime) return;
    partTime = now() + 25;
    // Splits the segment into 5 pieces with one light particle each; (0,0) to (10,0) gives pieces
    // starting at x 0, 2, 4, 6 and 8.
    auto trail = [](float x0, float y0, float x1, float y1, TRGB c) {
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) / 5, b = static_cast<float>(i + 1) / 5;
            const float ax = x0 + (x1 - x0) * a, ay = y0 + (y1 - y0) * a;
            const float bx = x0 + (x1 - x0) * b, by = y0 + (y1 - y0) * b;
            spawnParticle(0, ax, ay, bx, by, (ax + bx) / 2, (ay + by) / 2, c, 1, 0, 0.5f, 0.5f, 0, 360,
                          PARTICLE_LIGHT, 0, 500);
        }
    };
    trail(lastX1, lastY1, bonusX1, bonusY1, TRGB{0, 255, 255});
    trail(lastX2, lastY2, bonusX2, bonusY2, TRGB{255, 0, 255});
    lastX1 = bonusX1;
    lastY1 = bonusY1;
    lastX2 = bonusX2;
    lastY2 = bonusY2;
}

// Tiles of kind 0 are never marked. In swap matching, a tile whose chain is non-zero is not marked
// either.
void TMainGame::_updateTileOver(const PTile& tile) {
    if (!tile || tile->kind() == 0) return;
    if (m3Game.matchType != MATCH_SWAP || tile->chain == 0) tile->oznaczony = 1;
}

// Returns 1 only for an in-bounds tile with a non-zero kind, so off-board diagonal cells can be
// asked for freely.
int TMainGame::goodDim(int row, int col) const {
    if (!level || row < 0 || col < 0 || row >= level->rows || col >= level->cols) return 0;
    PTile t = level->getTile(row, col);
    return t && t->kind() != 0 ? 1 : 0;
}

// Builds an X reaching the board's edges: the clicked tile first, then ring by ring outward.
// Example on a 3×3 board clicked at (1,1): the centre, then (0,0), (0,2), (2,2) and (2,0); larger
// d finds nothing. The result has 5 tiles.
std::vector<PTile> TMainGame::createTilesListForCrossFireX(int row, int col) const {
    std::vector<PTile> out;
    if (!level) return out;
    // The clicked tile once: each diagonal adds only its own tiles.
    if (goodDim(row, col)) out.push_back(level->getTile(row, col));
    const int reach = std::max(level->rows, level->cols);
    for (int d = 1; d <= reach; ++d) {
        const int cells[4][2] = {{row - d, col - d}, {row - d, col + d}, {row + d, col + d}, {row + d, col - d}};
        for (const auto& rc : cells)
            if (goodDim(rc[0], rc[1])) out.push_back(level->getTile(rc[0], rc[1]));
    }
    return out;
}

// Marks each tile of the X through _updateTileOver, so chained tiles in swap matching stay
// unmarked here too.
void TMainGame::_updateTileOverCrossfire(const PTile& tile) {
    if (!tile || tile->kind() == 0) return;
    for (const auto& t : createTilesListForCrossFireX(tile->r, tile->c)) _updateTileOver(t);
}

namespace {
// True for a tile with a kind and a chip that is neither a puzzle piece nor a bonus.
bool previewable(const PTile& tile) {
    return tile && tile->kind() != 0 && tile->chip && !tile->chip->isPuzzle() && !tile->chip->isBonus();
}
}  // namespace

// Shares its 20 ms throttle (vanishPartTime) and vanishList with the mode-4 preview. On each tick
// it rebuilds the list from every chip with the hovered chip's data id and puts three blue streaks
// within ±20 px on each. The list is left empty when the tile cannot be previewed or its chip has
// no data.
void TMainGame::_updateTileVanish(const PTile& tile) {
    if (now() < vanishPartTime) return;
    vanishPartTime = now() + 20;
    vanishList.clear();
    if (!previewable(tile) || !tile->chip->cd) return;
    vanishList = m3Game.getAllChipsLikeThisById(tile->chip->cd->id);
    for (const auto& ch : vanishList) {
        PTile t = ch ? ch->getTile() : nullptr;
        if (!t) continue;
        for (int k = 0; k < 3; ++k)
            blueStreak(t->dim.x + static_cast<float>(Rand(-20, 20)), t->dim.y + static_cast<float>(Rand(-20, 20)),
                       t->dim.x + static_cast<float>(Rand(-20, 20)), t->dim.y + static_cast<float>(Rand(-20, 20)));
    }
}

// Returns 1 if any chip in the list already has exactly this chip data (pointer equality); the
// callers then draw a new list.
int TMainGame::vanishListNotGood(const TChipList& list, const PChipData& kind) const {
    for (const auto& ch : list)
        if (ch && ch->cd == kind) return 1;
    return 0;
}

// The random list is kept between frames and drawn again only when it is empty or holds a chip of
// the hovered kind. So the preview stays steady while the mouse moves between tiles. Chips that
// have left their tile get no streaks.
void TMainGame::_updateTileZamien(const PTile& tile) {
    if (now() < vanishPartTime) return;
    vanishPartTime = now() + 20;
    if (!previewable(tile)) return;
    if (vanishList.empty() || vanishListNotGood(vanishList, tile->chip->cd))
        vanishList = m3Game.getRandomChipsWithout(30, tile->chip->cd);
    for (const auto& ch : vanishList) {
        PTile t = ch ? ch->getTile() : nullptr;
        if (!t || t->chip != ch) continue;
        for (int k = 0; k < 3; ++k)
            fireStreak(t->dim.x + static_cast<float>(Rand(-20, 20)), t->dim.y + static_cast<float>(Rand(-20, 20)),
                       t->dim.x + static_cast<float>(Rand(-20, 20)), t->dim.y + static_cast<float>(Rand(-20, 20)));
    }
}

// ---- power-ups on a tile ------------------------------------------------------------------------

void TMainGame::useHammerOnTile(const PTile& tile) {
    // Acts only on a left press; puzzle chips are refused. The move is recorded before its effect.
    // A chest is destroyed; a chipless tile gets matchHere(1); otherwise the chip is destroyed and
    // moveChipsUp runs on the tile.
    if (!mouse || !mouse->leftPressed || !tile || !level) return;
    if (tile->chip && tile->chip->isPuzzle()) return refusePowerUp();
    if (globalSnd) globalSnd->playHammerBreak();
    m3Game.screen->movePlayed("hammer " + std::to_string(tile->r) + "," + std::to_string(tile->c));
    if (tile->chest) {
        tile->destroyChest();
    } else if (!tile->chip) {
        tile->matchHere(1);
    } else {
        tile->chip->destroy(0);
        level->moveChipsUp(*tile);
    }
    spendSlot(0);
}

// Sparks run first: 20 steps along each diagonal, step i starting i/20 s later, each trail drawn
// back toward the clicked tile. For example i = 1 with {r+1, c+1, -1, -1} runs from (r+1, c+1) to
// (r, c). The X is then destroyed, the clicked tile included.
void TMainGame::useCrossFireOnTile(const PTile& tile) {
    if (!mouse || !mouse->leftPressed || !tile || !level) return;
    if (tile->chip && tile->chip->isPuzzle()) return refusePowerUp();
    const int r = tile->r, c = tile->c;
    const bool girl = heroIndex() == 0;
    for (int i = 1; i <= 20; ++i) {
        const float d = static_cast<float>(i) / 20;
        const int dirs[4][4] = {{r + i, c + i, -1, -1}, {r - i, c + i, 1, -1}, {r - i, c - i, 1, 1}, {r + i, c - i, -1, 1}};
        for (const auto& k : dirs) {
            if (girl) GenerateCrossParticles(k[0], k[1], k[2], k[3], d);
            else GenerateCrossParticlesMale(k[0], k[1], k[2], k[3], d);
        }
    }
    m3Game.screen->movePlayed("cross-fire " + std::to_string(r) + "," + std::to_string(c));
    for (const auto& t : createTilesListForCrossFireX(r, c)) {
        if (t->chip && !t->chest) {
            // Chips already being destroyed are skipped, so none is destroyed twice.
            if (t->chip->state == "DESTROY") continue;
            t->chip->setDestroyType(4);
            // The destroy delay is the pixel distance from the clicked tile, so destruction
            // spreads outward. The clicked chip gets 0, and a diagonal neighbour 60 px away on
            // each axis gets about 84.
            t->chip->destroy(static_cast<int>(std::hypot(t->dim.x - tile->dim.x, t->dim.y - tile->dim.y)));
        } else if (t->chest) {
            t->destroyChest();
        } else {
            t->matchHere(0);
        }
    }
    spendSlot(1);
    if (globalSnd) globalSnd->playCrossFireGuiPowerUp();
}

namespace {
// A wavy spark line from the tile at (row, col) toward its neighbour
// (row + dRow, col + dCol); `spark` puts one spark at a point, jittered by
// `jitter`, starting after `delayMs`.
template <class Spark>
void crossTrail(const TLevel& level, int row, int col, int dRow, int dCol, float delay, int jitter, Spark spark) {
    // The same test as goodDim, but on the level passed in.
    auto inside = [&level](int r, int c) {
        if (r < 0 || c < 0 || r >= level.rows || c >= level.cols) return PTile();
        PTile t = level.getTile(r, c);
        return t && t->kind() != 0 ? t : PTile();
    };
    const PTile p = inside(row, col), q = inside(row + dRow, col + dCol);
    if (!p || !q) return;
    // One spark per pixel of distance, i from 0 up to floor(D); tiles on the same spot give
    // nothing.
    const float D = std::hypot(q->dim.x - p->dim.x, q->dim.y - p->dim.y);
    if (D <= 0) return;
    const float th = std::atan2(q->dim.y - p->dim.y, q->dim.x - p->dim.x);
    for (int i = 0; i <= static_cast<int>(D); ++i) {
        const float t = static_cast<float>(i) / D;
        // One full sine wave along the segment, swinging up to 6 px to the side (th - 90°); at t =
        // 0.25 the offset is 6.
        const float w = 6 * std::sin(360 * kDeg * t);
        const float x = p->dim.x + static_cast<float>(i) * std::cos(th) + w * std::cos(th - 90 * kDeg);
        const float y = p->dim.y + static_cast<float>(i) * std::sin(th) + w * std::sin(th - 90 * kDeg);
        // The start time in ms is (delay + 0.05·t)·1000: with delay 0.5 the segment's end sparks
        // at 550 ms. Each end point is jittered by up to ±jitter px.
        spark(x, y, x + static_cast<float>(Rand(-jitter, jitter)), y + static_cast<float>(Rand(-jitter, jitter)),
              static_cast<int>((delay + 0.05f * t) * 1000));
    }
}
}  // namespace

// A fire streak from each wave point to a jittered point, with jitter 15.
void TMainGame::GenerateCrossParticles(int row, int col, int dRow, int dCol, float delay) {
    if (!level) return;
    crossTrail(*level, row, col, dRow, dCol, delay, 15,
               [](float x, float y, float jx, float jy, int ms) { fireStreak(x, y, jx, jy, ms); });
}

// Only an ember at the jittered point, with jitter 20; the wave point itself is ignored.
void TMainGame::GenerateCrossParticlesMale(int row, int col, int dRow, int dCol, float delay) {
    if (!level) return;
    crossTrail(*level, row, col, dRow, dCol, delay, 20,
               [](float, float, float jx, float jy, int ms) { emberSpark(jx, jy, ms); });
}

// The clicked chip needs chip data, since its id selects the chips to vanish. Chips already being
// destroyed are left alone.
void TMainGame::useVanishOnTile(const PTile& tile) {
    if (!mouse || !mouse->leftPressed || !tile || !tile->chip || !tile->chip->cd) return;
    // Puzzle pieces are the level's goal: the power-up does not take them.
    if (tile->chip->isPuzzle()) return refusePowerUp();
    m3Game.screen->movePlayed("vanish " + std::to_string(tile->r) + "," + std::to_string(tile->c));
    vanishList = m3Game.getAllChipsLikeThisById(tile->chip->cd->id);
    for (const auto& ch : vanishList)
        if (ch && ch->state != "DESTROY") ch->vanish();
    // The list is emptied after use so a later mode-4 preview draws a fresh one.
    vanishList.clear();
    playSound("magic1");
    spendSlot(5);
}

// Bonus chips are ignored without a refusal sound, and the mode stays on. When the previewed list
// is still valid, the chips shown in the preview are exactly the ones converted to the clicked
// chip's data.
void TMainGame::useZamienOnTile(const PTile& tile) {
    if (!mouse || !mouse->leftPressed || !tile || !tile->chip) return;
    if (tile->chip->isPuzzle()) return refusePowerUp();
    if (tile->chip->isBonus()) return;
    if (vanishList.empty() || vanishListNotGood(vanishList, tile->chip->cd))
        vanishList = m3Game.getRandomChipsWithout(30, tile->chip->cd);
    m3Game.screen->movePlayed("convert " + std::to_string(tile->r) + "," + std::to_string(tile->c));
    for (const auto& ch : vanishList) {
        PTile t = ch ? ch->getTile() : nullptr;
        // Only chips still on their tile and not being destroyed are converted.
        if (t && t->chip == ch && ch->state != "DESTROY") ch->replaceChipData(tile->chip->cd);
    }
    playSound("magic2");
    vanishList.clear();
    spendSlot(4);
}

// ---- hints --------------------------------------------------------------------------------------------

void TMainGame::showHint() {
    // In chain matching, asking again while a hint is up hides it.
    if (hintInfo && m3Game.matchType == MATCH_CHAIN) {
        hideHint();
        return;
    }
    hintInfo = std::make_shared<TMatchInfo>(m3Game._noMatchLeft());
    // No move: nothing to point at.
    if (!hintInfo->tile1 && hintInfo->zaznaczone.empty()) {
        hintInfo.reset();
        hintTime = now() + kHintDelay;
        return;
    }
    if (m3Game.matchType == MATCH_SWAP) {
        // Existing arrows make this call a toggle: they fade out and the hint is dropped instead
        // of being shown again.
        if (!arrows.empty()) {
            for (auto& a : arrows) a->dA = 0;
            hintTime = now() + kHintDelay;
            hintInfo.reset();
            return;
        }
        // Coordinates are cut to whole pixels before the arrows are placed.
        if (hintInfo->tile1 && hintInfo->tile2)
            createHintArrows(std::trunc(hintInfo->tile1->dim.x), std::trunc(hintInfo->tile1->dim.y),
                             std::trunc(hintInfo->tile2->dim.x), std::trunc(hintInfo->tile2->dim.y));
    }
    hintTime = now() + 4000;
}

// Shows a fresh hint even if one is up: old arrows fade and new ones are made. In swap matching
// hintInfo is not kept; for other types it stays set. The next hint is always kHintDelay away.
void TMainGame::showHint2() {
    hintInfo = std::make_shared<TMatchInfo>(m3Game._noMatchLeft());
    if (m3Game.matchType == MATCH_SWAP) {
        for (auto& a : arrows) a->dA = 0;
        if (hintInfo->tile1 && hintInfo->tile2)
            createHintArrows(std::trunc(hintInfo->tile1->dim.x), std::trunc(hintInfo->tile1->dim.y),
                             std::trunc(hintInfo->tile2->dim.x), std::trunc(hintInfo->tile2->dim.y));
        hintInfo.reset();
    }
    hintTime = now() + kHintDelay;
}

// hintTime is pushed back on hiding, so the next hint waits the full delay.
void TMainGame::hideHint() {
    hintTime = now() + kHintDelay;
    hintInfo.reset();
    for (auto& a : arrows) a->dA = 0;
}

void TMainGame::createArrow(int kind, float x, float y, float rot) {
    arrows.push_back(std::make_shared<TArrow>(kind, x, y, rot));
}

// Each arrow sits 40 px from its tile toward the other and 10 px to the side, turned by its angle
// + 90°. Example: (100,100) and (200,100) give arrow 1 at (140,110) turned 90°, and arrow 0 at
// (160,90) turned 270°.
void TMainGame::createHintArrows(float x1, float y1, float x2, float y2) {
    const float e = std::atan2(y2 - y1, x2 - x1), f = std::atan2(y1 - y2, x1 - x2);
    const float q = 90 * kDeg;
    createArrow(1, std::trunc(x1 + 40 * std::cos(e) + 10 * std::cos(e + q)),
                std::trunc(y1 + 40 * std::sin(e) + 10 * std::sin(e + q)), std::trunc(e / kDeg + 90));
    createArrow(0, std::trunc(x2 + 40 * std::cos(f) + 10 * std::cos(f + q)),
                std::trunc(y2 + 40 * std::sin(f) + 10 * std::sin(f + q)), std::trunc(f / kDeg + 90));
}

// Outside the NORMAL state every arrow fades out. An arrow is removed only when its alpha and its
// target are both 0.
void TMainGame::_updateArrows() {
    for (auto& a : arrows) {
        if (state != "NORMAL") a->dA = 0;
        a->update();
    }
    arrows.erase(std::remove_if(arrows.begin(), arrows.end(), [](const PArrow& a) { return a->a == 0 && a->dA == 0; }),
                 arrows.end());
}

// ---- match-type buttons -----------------------------------------------------------------------------

void TMainGame::_prepareTypeButtons() {
    // The buttons are indexed swap 0, chain 1, group 2. The profile's type always gets place 2,
    // which is also every button's mainX/mainY. Any unknown type is treated as SWAP.
    const std::string mt = profileMatchType();
    // [swap, chain, group] places and the board's type.
    int place[3] = {2, 1, 3};
    int board = MATCH_SWAP;
    if (mt == "CHAIN") {
        place[0] = 1, place[1] = 2, place[2] = 3;
        board = MATCH_CHAIN;
    } else if (mt == "GROUP") {
        place[0] = 3, place[1] = 1, place[2] = 2;
        board = MATCH_GROUP;
    }
    // Index 0 is a filler so that place numbers 1 to 3 index directly.
    const int px[4] = {0, pos1X, pos2X, pos3X}, py[4] = {0, pos1Y, pos2Y, pos3Y};
    for (int i = 0; i < 3; ++i) {
        typeButton[i] = createTypeButton(i, px[place[i]], py[place[i]]);
        typeButton[i]->mainX = pos2X;
        typeButton[i]->mainY = pos2Y;
        typeButton[i]->img = trybImgSmall[i];
    }
    m3Game.matchType = board;
    // Any other string is stored as "SWAP", the same as the default board type.
    if (level) level->matchType = mt == "CHAIN" || mt == "GROUP" ? mt : std::string("SWAP");
}

// ---- tiles flying in and out ------------------------------------------------------------------------

void TMainGame::initBegin() {
    // Resets every tile's look and collects the tiles with a kind in row order. It then picks a
    // pattern: 0 flies them in from a ring; 1, 5 and 6 follow growing squares starting at 0 ms
    // with a 5 ms stagger; 2 and 3 go in row order and 4 in column order, starting at 100 ms with
    // a 10 ms stagger.
    if (!level) return;
    std::vector<PTile> tiles;  // row order
    for (auto& row : level->tile)
        for (auto& t : row)
            if (t) {
                t->resetMyLook();
                if (t->kind() != 0) tiles.push_back(t);
            }
    allFlyingTiles.clear();
    const int64_t t0 = now();
    // Tile size from the settings, or 60; patterns 1 and 6 start tiles S or 2S off the top-left.
    const float S = level->settings && level->settings->sizeX > 0 ? static_cast<float>(level->settings->sizeX) : 60;
    // Growing squares from the top-left corner: each tile once, in the order first covered.
    auto squares = [&]() {
        std::vector<PTile> out;
        const int n = std::max(level->rows, level->cols);
        std::vector<char> seen(static_cast<size_t>(level->rows * level->cols), 0);
        for (int k = 0; k < n; ++k)
            for (int r = 0; r <= std::min(k, level->rows - 1); ++r)
                for (int c = 0; c <= std::min(k, level->cols - 1); ++c) {
                    char& s = seen[static_cast<size_t>(r * level->cols + c)];
                    if (s) continue;
                    s = 1;
                    PTile t = level->getTile(r, c);
                    if (t && t->kind() != 0) out.push_back(t);
                }
        return out;
    };
    auto columnOrder = [&]() {
        std::vector<PTile> out;
        for (int c = 0; c < level->cols; ++c)
            for (int r = 0; r < level->rows; ++r)
                if (PTile t = level->getTile(r, c); t && t->kind() != 0) out.push_back(t);
        return out;
    };
    const int pattern = Rand(0, 6);
    traceEvent("intro", {{"pattern", traceRaw(std::to_string(pattern))}});
    if (pattern == 0) {
        // Tile c starts at angle c·360/n, 800 px from (512,384); with 4 tiles, tile 1 starts at
        // (512,1184). n is at least 1, so an empty level does not divide by zero. All tiles start
        // together.
        const float n = static_cast<float>(std::max<size_t>(1, tiles.size()));
        for (size_t c = 0; c < tiles.size(); ++c) {
            const float a = static_cast<float>(c) * 360 / n * kDeg;
            PFlyingTile f = createFlyingTile(tiles[c]);
            if (!f) continue;
            f->setFlyingIn(512 + 800 * std::cos(a), 384 + 800 * std::sin(a));
            f->speed = 0.01f;
            f->startTime = t0;
        }
        return;
    }
    const std::vector<PTile> order = pattern == 1 || pattern == 5 || pattern == 6 ? squares()
                                     : pattern == 4                              ? columnOrder()
                                                                                 : tiles;
    int64_t d = pattern == 1 || pattern == 5 || pattern == 6 ? 0 : 100;
    const int64_t step = pattern == 1 || pattern == 5 || pattern == 6 ? 5 : 10;
    for (const auto& t : order) {
        PFlyingTile f = createFlyingTile(t);
        if (!f) continue;
        switch (pattern) {
        case 1: f->setFlyInSimple(-S, -S); break;
        // Pattern 2 rises from y 768 at each tile's own x; patterns 3 and 4 come from x 1024 at
        // each tile's own y.
        case 2: f->setFlyInSimple1(t->dim.x, 768); break;
        case 3:
        case 4: f->setFlyInSimple1(1024, t->dim.y); break;
        case 5: f->setFlyInSimple2(1024, 768); break;
        // Pattern 6, and any other value, starts tiles 2S to the right of and below the origin.
        default: f->setFlyInSimple(2 * S, 2 * S); break;
        }
        f->speed = 0.05f;
        f->startTime = t0 + d;
        d += step;
    }
}

// Flights are cleared even without a level. Tiles leave bottom-right first, falling to y 800 at
// their own x, starting at 10 ms with 8 ms between tiles. drawWhenBeforeTime keeps waiting tiles
// drawn in place.
void TMainGame::initEnd() {
    allFlyingTiles.clear();
    if (!level) return;
    int64_t d = 10;
    const int64_t t0 = now();
    for (int r = level->rows - 1; r >= 0; --r)
        for (int c = level->cols - 1; c >= 0; --c) {
            PTile t = level->getTile(r, c);
            if (!t || t->kind() == 0) continue;
            PFlyingTile f = createFlyingTile(t);
            if (!f) continue;
            f->setFlyingOut(t->dim.x, 800);
            f->countPosition();
            f->speed = 0.03f;
            f->startTime = t0 + d;
            f->drawWhenBeforeTime = 1;
            f->rotate = 0;
            d += 8;
        }
}
