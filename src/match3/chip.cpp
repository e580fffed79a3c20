/*
 * Drives one board chip as a string state machine. setState changes the state, and update advances
 * it once per frame, returning an event string such as "END_MOVE", "FALL", "CHECK-MATCH",
 * "LANDED", "DESTROYED" or "END_CHAIN" for the caller to act on. For moves and falls, setState
 * moves r/c to the new cell at once and sets the adx/adY offsets to the old position; the update
 * steps then bring the offsets back to zero. Destruction, kind changes, flights and leaving the
 * board go through the tile, the board (reached via tile, level and m3Game) and its effects. Draw
 * methods read the same fields and reset the drawing state afterwards.
 */
#include "match3/chip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "app/globals.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scaleddraw.h"
#include "util/strings.h"

using namespace std::string_view_literals;

namespace {
// A time that never comes: the puzzle shine stays off until the game screen re-arms it.
constexpr int64_t kNever = INT64_MAX / 4;

float sinDeg(float deg) { return std::sin(deg * 3.14159265f / 180.0f); }
float cosDeg(float deg) { return std::cos(deg * 3.14159265f / 180.0f); }

// Steps v toward target by at most step without passing it: approach(0.9, 1, 0.2) is 1 and
// approach(0.5, 0, 0.2) is 0.3.
float approach(float v, float target, float step) {
    if (v < target) return std::min(target, v + step);
    if (v > target) return std::max(target, v - step);
    return v;
}

struct TMoveDir {
    std::string_view name;
    int dr, dc;
};
// dr/dc are the row and column step into the new cell. setState adds them to r/c and sets the
// offset to minus the step times the cell size.
const TMoveDir kMoves[] = {{"MOVE-LEFT", 0, -1},     {"MOVE-RIGHT", 0, 1},      {"MOVE-UP", -1, 0},
                           {"MOVE-DOWN", 1, 0},      {"MOVE-LEFT-UP", -1, -1},  {"MOVE-RIGHT-UP", -1, 1},
                           {"MOVE-LEFT-DOWN", 1, -1}, {"MOVE-RIGHT-DOWN", 1, 1}};

// Only the eight exact names match. "MOVE-SHOW" and "MOVE-UP-TO-FALL-DOWN" start with "MOVE-" but
// return null.
const TMoveDir* moveDir(std::string_view state) {
    if (!state.starts_with("MOVE-")) return nullptr;
    for (const auto& m : kMoves)
        if (state == m.name) return &m;
    return nullptr;
}

// MOVE-DOWN-TO-FALL-DOWN is stepped by updateFall but moves no cell in setState: it ends the hop
// in place.
bool isFallState(std::string_view s) {
    return s == "FALL-DOWN"sv || s == "FALL-LEFT-DOWN"sv || s == "FALL-RIGHT-DOWN"sv ||
           s == "MOVE-DOWN-TO-FALL-DOWN"sv;
}

// Restores default rotation, scale, alpha, colour and blend, so later draws are not affected by a
// chip's settings.
void resetDraw() {
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
}
}  // namespace

PChip newChip(const PChipData& kind) {
    auto ch = std::make_shared<TChip>();
    ch->setChipData(kind);
    return ch;
}

// The random sign picks which way the first swing of _update_shaking goes.
TChip::TChip() { dShakeP = Rand(0, 1) ? 1.0f : -1.0f; }

// level, board and tilePos give null or a zero TDim for a chip without a tile, so callers must
// handle a null board.
TLevel* TChip::level() const {
    PTile t = getTile();
    return t ? t->level : nullptr;
}

TM3Board* TChip::board() const {
    TLevel* l = level();
    return l ? l->m3Game : nullptr;
}

TDim TChip::tilePos() const {
    PTile t = getTile();
    return t ? t->dim : TDim{};
}

// ---- state -------------------------------------------------------------------

void TChip::setState(const std::string& name) {
    // Once DESTROY is set, later calls are ignored, so a late move or fall cannot bring the chip
    // back.
    if (state == "DESTROY"sv) return;
    lastAvState = name;
    lastState = state;
    // The state is stored upper-cased, and every comparison below uses upper-case names.
    // lastAvState keeps the name as passed.
    state = upper(name);
    if (state == "DESTROY"sv) {
        adx = adY = 0;
        return;
    }
    TM3Board* b = board();
    PTile t = getTile();
    // Any state change drops the board's pick when this chip's cell is the picked one.
    if (b && t && b->pickedTile == t) b->pickedTile.reset();
    // The sound plays only on entering a LAND state, not on LAND to LAND_BACK.
    if (std::string_view(state).starts_with("LAND") && !std::string_view(lastState).starts_with("LAND") && globalSnd)
        globalSnd->playChipMove();

    const float w = b ? b->settings->sizeX : 0, h = b ? b->settings->sizeY : 0;
    // With sizeX 50, MOVE-RIGHT gives c+1 and adx=-50: the chip is still drawn at its old cell
    // until updateMove brings adx to 0.
    if (const TMoveDir* m = moveDir(state)) {
        r += m->dr;
        c += m->dc;
        adx = -m->dc * w;
        adY = -m->dr * h;
    } else if (state == "FALL-DOWN"sv || state == "FALL-LEFT-DOWN"sv || state == "FALL-RIGHT-DOWN"sv) {
        r += 1;
        adY = -h;
        if (state == "FALL-LEFT-DOWN"sv) {
            c -= 1;
            adx = w;
        } else if (state == "FALL-RIGHT-DOWN"sv) {
            c += 1;
            adx = -w;
        }
    } else if (state == "LAND"sv || state == "LAND_BACK"sv) {
        // LAND and LAND_BACK each run their bounce phase from p=0.
        p = 0;
    } else if (state == "MOVE-SHOW"sv || state == "MOVE-SHOW-2"sv) {
        // The chip is hidden (alpha and scale 0) until updateState's one MOVE-SHOW frame.
        a = 0;
        s = 0;
    }
}

std::string TChip::update() { return update(nullptr); }

// holder saves a tile lookup, but it is used only while it still holds this chip and no flight is
// pending.
std::string TChip::update(TTile* holder) {
    const int64_t now = plat::millisecs();
    const float fd = frameDelta;
    // A chip with no kind starts its own destruction at once.
    if (!cd) destroy(0);
    // The jolt runs in every state: a chip thrown off the board waits for it.
    if (eCount > 0 && now >= trzasStartTime) _updateZatrzas(now);
    if (eCount < 0) {
        eCount = 0;
        specZatrzas = 0;
    }
    // The cell that holds a chip at rest is its cell: no lookup needed then.
    PTile locked;
    TTile* t = holder;
    // Otherwise the cell comes from getTile; `locked` keeps it alive for this call.
    if (!t || t->chip.get() != this || !docelowyTile.expired()) {
        locked = getTile();
        t = locked.get();
    }
    TM3Board* b = t && t->level ? t->level->m3Game : nullptr;
    if (t) {
        // r and c are resynced from the cell on every frame.
        r = t->r;
        c = t->c;
    }
    // A chip at rest with nothing to animate, the common case on a board in
    // play: nothing below would change.
    if (state.empty() && !docelowyChip && docelowyTile.expired() && overP == 0 && cd && !cd->isBonus() &&
        !cd->puzzleChip && !cd->isCoin && !(b && t && b->pickedTile.get() == t)) {
        doverP = 0;
        overRot = 0;
        return "";
    }
    if (docelowyChip) {
        // At 0.05 per frame unit the cross-fade takes about 20 frame units before cd is replaced.
        changeP += 0.05f * fd;
        if (changeP > 1) {
            cd = docelowyChip;
            a = 1;
            changeP = 0;
            docelowyChip.reset();
        }
    }
    // A quadratic Bezier curve from startDim through the control point mDim to endDim. With y
    // values 100, 600 and 100, q=0.5 gives 100 + 500 - 250 = 350, so adY=250. tileP grows by 0.03
    // per frame unit, so a flight takes about 34 frame units.
    if (PTile target = docelowyTile.lock()) {
        tileP = std::min(1.0f, tileP + 0.03f * fd);
        const float q = tileP;
        // B(t) = P0 + 2t (M - P0) + t^2 (P0 + P1 - 2M)
        float bx = startDim.x + 2 * q * (mDim.x - startDim.x) + q * q * (startDim.x + endDim.x - 2 * mDim.x);
        float by = startDim.y + 2 * q * (mDim.y - startDim.y) + q * q * (startDim.y + endDim.y - 2 * mDim.y);
        adx = bx - startDim.x;
        adY = by - startDim.y;
        if (tileP >= 1) {
            // The chip's tile changes only when the flight ends, and its offsets return to zero.
            tile = target;
            docelowyTile.reset();
            adx = adY = 0;
        }
    }
    if (b) {
        xSpeed = b->settings->xSpeed;
        ySpeed = b->settings->ySpeed;
    }
    // While picked, overP swings between 1 and -1 because doverP flips on arrival. overRot =
    // 30*sin(90*overP) rocks the chip up to 30 degrees each way, and it eases back to 0 once
    // unpicked.
    if (b && t && b->pickedTile.get() == t) {
        if (doverP == 0) doverP = 1;
        if (overP == doverP) doverP = -doverP;
        overP = approach(overP, doverP, 0.05f * fd);
    } else {
        doverP = 0;
        overP = approach(overP, 0, 0.05f * fd);
    }
    overRot = 30 * sinDeg(90 * overP);
    // Bonus ambient effects fire at most once per 50 ms, and not while the chip is carried.
    if (cd && cd->isBonus() && !isCarried() && now >= powerPartTime) {
        powerPartTime = now + 50;
        TDim pos = tilePos();
        effectsOf(b).bonusAmbient(*this, pos.x + adx, pos.y + adY);
    }
    if (cd && cd->puzzleChip) updateShine(now);
    if (cd && cd->isCoin && state != "DESTROY"sv && !isCarried()) {
        updateCoin(now);
        // updateCoin can call DeleteMe, which takes the chip off its cell. Then no state step
        // runs.
        if (!getTile() || getTile()->chip.get() != this) return "";
    }
    return updateState(b);
}

std::string TChip::updateState(TM3Board* b) {
    if (state.empty()) return "";
    const int64_t now = plat::millisecs();
    const float fd = frameDelta;
    const float h = b ? b->settings->sizeY : 0;
    if (moveDir(state)) return updateMove();
    if (isFallState(state)) return updateFall(b);
    // moveUpToFall starts _ay at -7 (upward). It grows by ySpeed/18 per frame unit while adY
    // accumulates it.
    if (state == "MOVE-UP-TO-FALL-DOWN"sv) {
        _ay += ySpeed / 18 * fd;
        adY += _ay;
        // The hop ends at its top. A long frame can step the speed right over
        // the band around 0, so "almost stopped" is any speed above -1: a
        // test for |speed| < 1 missed it and the chip rose for ever.
        if (_ay > -1) {
            _ay = 0;
            setState("MOVE-DOWN-TO-FALL-DOWN");
        }
        return "";
    }
    // CHECK-MATCH is returned on every frame of the rise. The peak is h/4 above the cell: 15 units
    // for h=60.
    if (state == "LAND"sv) {
        _ay = 0;
        p = std::min(1.0f, p + 0.1f * fd);
        adY = -(h / 4) * sinDeg(90 * p);
        if (p >= 1) setState("LAND_BACK");
        return "CHECK-MATCH";
    }
    // The return leg brings adY back to 0 and reports LANDED once p reaches 1.
    if (state == "LAND_BACK"sv) {
        _ay = 0;
        p = std::min(1.0f, p + 0.1f * fd);
        adY = -(h / 4) * (1 - sinDeg(90 * p));
        return p >= 1 ? "LANDED" : "";
    }
    if (state == "MOVE-SHOW"sv || state == "MOVE-SHOW-2"sv) {
        // One frame: the chip appears (one cell above the cell for MOVE-SHOW) and falls in.
        a = 0;
        s = 1;
        if (state == "MOVE-SHOW"sv) adY = -h;
        lastState = state;
        // The state is written directly, skipping setState's FALL-DOWN row step, because the chip
        // already stands in its cell.
        state = "FALL-DOWN";
        return "";
    }
    if (state == "LIE"sv) {
        setState("");
        return "LANDED";
    }
    // The chip waits until its _odpad effect has gone. "CHECK_MATCH" is spelled with an
    // underscore, unlike LAND's "CHECK-MATCH", and callers must match it as written.
    if (state == "REPLACE"sv) {
        if (!_odpad.expired()) return "";
        setState("");
        return "CHECK_MATCH";
    }
    if (state == "DESTROY"sv) return updateDestroy(now);
    if (state == "DESTROY-CHAIN"sv) return updateDestroyChain(now);
    return "";
}

// Each offset shrinks by speed/3*1.3 per frame unit. approach lands exactly on 0, so END_MOVE
// comes once both offsets are 0.
std::string TChip::updateMove() {
    const float fd = frameDelta;
    adx = approach(adx, 0, xSpeed / 3 * fd * 1.3f);
    adY = approach(adY, 0, ySpeed / 3 * fd * 1.3f);
    if (adx != 0 || adY != 0) return "";
    if (PTile t = getTile()) {
        r = t->r;
        c = t->c;
    }
    return "END_MOVE";
}

std::string TChip::updateFall(TM3Board* b) {
    const float fd = frameDelta;
    const float h = b ? b->settings->sizeY : 0;
    // The chip fades in as it gains speed, with alpha equal to |_ay|/h until it reaches 1.
    if (a < 1 && h > 0) a = std::min(1.0f, std::fabs(_ay) / h);
    if (_ay < 5) _ay = 5;
    _ay += ySpeed / 10 * fd;
    // The speed starts at 5 at least, grows by ySpeed/10 and is capped at one cell height, so a
    // frame unit moves at most h.
    if (h > 0 && _ay > h) _ay = h;
    const float step = _ay * fd;
    adY += step;
    if (state == "FALL-LEFT-DOWN"sv) adx = std::max(0.0f, adx - step);
    else if (state == "FALL-RIGHT-DOWN"sv) adx = std::min(0.0f, adx + step);
    // The fall ends once adY passes 0. The overshoot is dropped and the chip snaps to its cell.
    if (adY <= 0) return "";
    adx = adY = 0;
    a = 1;
    if (PTile t = getTile()) {
        r = t->r;
        c = t->c;
    }
    return "FALL";
}

// Jumps the current state to its end at once and returns the event the frame steps would have
// given.
std::string TChip::finishMove() {
    if (moveDir(state) || isFallState(state) || state == "FALL-DOWN"sv) {
        bool fall = isFallState(state);
        adx = adY = 0;
        if (PTile t = getTile()) {
            r = t->r;
            c = t->c;
        }
        if (fall) a = 1;
        return fall ? "FALL" : "END_MOVE";
    }
    if (state == "MOVE-UP-TO-FALL-DOWN"sv) {
        _ay = 0;
        setState("MOVE-DOWN-TO-FALL-DOWN");
        return "";
    }
    if (state == "LAND"sv) {
        // LAND skips straight to the top of the bounce and carries on as LAND_BACK.
        adY = -(board() ? board()->settings->sizeY : 0) / 4;
        setState("LAND_BACK");
        return "CHECK-MATCH";
    }
    if (state == "LAND_BACK"sv) {
        adY = 0;
        p = 1;
        return "LANDED";
    }
    if (state == "MOVE-SHOW"sv || state == "MOVE-SHOW-2"sv) {
        a = 1;
        s = 1;
        setState("");
        return "";
    }
    // LIE and REPLACE are finished by one ordinary state step.
    if (state == "LIE"sv || state == "REPLACE"sv) return updateState(board());
    if (state == "DESTROY"sv) {
        a = 1;
        s = 1;
    }
    return "";
}

// ---- destruction ---------------------------------------------------------------

void TChip::destroy(int delay) {
    // Destruction is ignored while a kind change is pending.
    if (docelowyChip) return;
    PTile t = getTile();
    if (cd && cd->puzzleChip) {
        // A puzzle piece is never destroyed: its cell takes the hit instead.
        if (t) {
            t->matchHere(1);
            if (t->chain > 0) destroyChain(delay);
        }
        return;
    }
    if (state == "DESTROY"sv) return;
    // On a chained cell, a plain chip only loses the chain (DESTROY-CHAIN) and stays. A bonus chip
    // breaks the chain here and is destroyed as well.
    if (t && t->chain > 0) {
        if (!isBonus()) {
            destroyChain(delay);
            return;
        }
        t->destroyChain();
        bylUsuwanyLancuch = 1;
        if (globalSnd) globalSnd->playChainBreak();
    }
    setState("DESTROY");
    bylUsuwany = 0;
    // The animation waits until startTime. destroyTime=0 makes the first due frame run the hit
    // block.
    startTime = plat::millisecs() + delay;
    destroyTime = 0;
    TM3Board* b = board();
    if (b && t && b->pickedTile == t) b->pickedTile.reset();
}

void TChip::destroyChain(int delay) {
    startTime = plat::millisecs() + delay;
    destrChain = 1;
    bylUsuwanyLancuch = 0;
    setState("DESTROY-CHAIN");
    screenOf(board()).chainBroken();
}

// Cells of kind below 2 lose chests, and other kinds take one match.
void TChip::tileHit() {
    PTile t = getTile();
    if (!t) return;
    if (t->kind() < 2) t->DestroyNChests();
    else t->matchHere(1);
}

std::string TChip::updateDestroy(int64_t now) {
    if (now < startTime || docelowyChip) return "";
    const float fd = frameDelta;
    TM3Board* b = board();
    PTile t = getTile();
    // A SHUFFLE kind just fades its scale and alpha.
    if (cd && equalsNoCase(cd->typ, "SHUFFLE")) {
        s = std::max(0.0f, s - 0.05f * fd);
        a = std::max(0.0f, a - 0.05f * fd);
    } else if (!toOdpad) {
        // destrA runs from 0 to 1: s is 1.25 at 1/3, 1 at 2/3 and 0.75 at 1, then drops to 0 while
        // alpha fades as cos(90*destrA).
        destrA += 0.05f * fd;
        s = 0.25f * sinDeg(270 * destrA) + 1;
        a = cosDeg(90 * destrA);
        if (destrA > 1) {
            destrA = 1;
            s = 0;
        }
    }
    // This runs once for destroyType 0: resources fly for each power-up slot whose id matches and
    // is not full, followed by sound, score, burst, the bonus fire and the cell hit.
    if (!bylUsuwany && destroyType == 0) {
        TLevel* lvl = level();
        TDim pos = tilePos();
        if (lvl && cd)
            for (int k = 0; k < 6; ++k)
                if (lvl->powerUpId[k] == cd->id && lvl->powerUp[k] < powerUpMax[k])
                    effectsOf(b).flyingResource(pos.x, pos.y, k);
        if (globalSnd) globalSnd->playDestroyChip();
        giveScore();
        effectsOf(b).chipDestroyBurst(*this, pos.x, pos.y);
        if (isBonus()) POWERUP();
        tileHit();
        bylUsuwany = 1;
    }
    // Other destroy types hit on the first due frame. destroyTime throttles this check to 40 ms,
    // and bylUsuwany limits it to once.
    if (now >= destroyTime) {
        destroyTime = now + 40;
        if (!bylUsuwany) {
            bylUsuwany = 1;
            // Area destruction: a coin is collected instead of destroyed.
            if (isCoin()) {
                if (t) screenOf(b).useCoin(*t);
                return "";
            }
            tileHit();
            if (isBonus() && screenOf(b).state() == "NORMAL"sv) POWERUP();
        }
    }
    // A chip bound for the discard waits until its jolt ends, then hands over to the board's
    // effect and hides.
    if (toOdpad) {
        if (eCount != 0) return "";
        PBoardEffect discard = b ? b->createOdpad(shared_from_this(), t, 0) : nullptr;
        _odpad = discard;
        if (t) t->_odpad = discard;
        s = a = 0;
        return "DESTROYED";
    }
    return s <= 0 ? "DESTROYED" : "";
}

std::string TChip::updateDestroyChain(int64_t now) {
    if (now < startTime) return "";
    // The chain breaks once; then destrChain falls from 1 at 0.05 per frame unit, about 20 frame
    // units, before END_CHAIN.
    if (!bylUsuwanyLancuch) {
        if (PTile t = getTile()) t->destroyChain();
        bylUsuwanyLancuch = 1;
        if (globalSnd) globalSnd->playChainBreak();
    }
    destrChain = std::max(0.0f, destrChain - 0.05f * frameDelta);
    return destrChain <= 0 ? "END_CHAIN" : "";
}

void TChip::POWERUP() {
    if (!cd) return;
    // The use count is kept on the kind data, so it counts for every chip sharing that cd.
    cd->ileRazy += 1;
    powerUpUsed = 1;
    plat::debugLog("POWER UP USED");
    if (TM3Board* b = board()) b->firePowerUp(*this);
}

void TChip::giveScore() {
    if (!cd) return;
    TDim pos = tilePos();
    screenOf(board()).addScore(pos.x, pos.y, cd->score);
}

// ---- kind changes, flights, leaving the board -------------------------------------

void TChip::changeTo(const PChipData& kind, int withEffect) {
    // A change already pending blocks a new one. update performs the cross-fade.
    if (!kind || docelowyChip) return;
    docelowyChip = kind;
    changeP = 0;
    if (kind->id == kCoinId && globalSnd) globalSnd->playMySound("coinAppear", 1.0f);
    if (withEffect) {
        TDim pos = tilePos();
        effectsOf(board()).chipChangeBurst(pos.x, pos.y, kind->getRGB());
    }
}

// Swaps the kind at once, without the fade.
void TChip::FinishChanging() {
    if (!docelowyChip) return;
    cd = docelowyChip;
    changeP = 0;
    docelowyChip.reset();
}

void TChip::replaceChipData(const PChipData& kind) {
    effectsOf(board()).replaceChip(*this, kind);
    setState("REPLACE");
}

void TChip::flyToTile(const PTile& target) {
    if (!target) return;
    startDim = tilePos();
    endDim = target->dim;
    // A pair of chips crossing the board arcs over the top or under the bottom.
    mDim.x = startDim.x + (endDim.x - startDim.x) / 2;
    mDim.y = Rand(0, 1) ? 600.0f : 0.0f;
    docelowyTile = target;
    tileP = 0;
}

void TChip::moveUpToFall() {
    // A negative speed moves the chip up. The hop ends when updateState sees the speed rise above
    // -1.
    _ay = -7;
    setState("MOVE-UP-TO-FALL-DOWN");
}

void TChip::moveDownToFall() { setState("MOVE-DOWN-TO-FALL-DOWN"); }

namespace {
void leaveTile(TChip& ch, const PTile& t) {
    // The cell is cleared only if it still holds this chip, so a cell already refilled keeps its
    // new chip.
    if (t && t->chip.get() == &ch) t->chip.reset();
}
}  // namespace

void TChip::sendMeDown() {
    PTile t = getTile();
    // `self` keeps the chip alive while its cell drops what may be the last reference.
    PChip self = shared_from_this();
    TM3Board* b = board();
    if (b) _odpad = b->carryDown(self, t);
    leaveTile(*this, t);
}

void TChip::SendToOdpad(int delay) {
    PTile t = getTile();
    PChip self = shared_from_this();
    TM3Board* b = board();
    if (b) _odpad = b->createOdpad(self, t, delay);
    leaveTile(*this, t);
}

void TChip::vanish() {
    PTile t = getTile();
    PChip self = shared_from_this();
    effectsOf(board()).vanish(self, t);
    leaveTile(*this, t);
}

void TChip::eraseMe() {
    _flyingChip.reset();
    leaveTile(*this, getTile());
}

void TChip::DeleteMe() {
    PTile t = getTile();
    PChip self = shared_from_this();
    // The position is read before the chip leaves its cell, because tilePos needs the tile.
    TDim pos = tilePos();
    TM3Board* b = board();
    leaveTile(*this, t);
    effectsOf(b).chipSparkles(pos.x, pos.y);
}

// ---- questions -------------------------------------------------------------------

int TChip::isMoving() const {
    TM3Board* b = board();
    return isMoving(b ? b->matchType : MATCH_SWAP);
}

int TChip::isMoving(int matchType) const {
    if (state.empty()) return isFlying() ? 1 : 0;
    if (std::string_view(state).starts_with("MOVE") || std::string_view(state).starts_with("FALL")) return 1;
    // LAND and LAND_BACK count as moving except under MATCH_GROUP.
    if (matchType != MATCH_GROUP && (state == "LAND"sv || state == "LAND_BACK"sv)) return 1;
    if (isFlying()) return 1;
    return state == "DESTROY"sv ? 1 : 0;
}

int TChip::isMovingCheckSwap() const {
    // A falling chip is still on its way: it must not complete a line in mid-air.
    const std::string_view st = state;
    // Chips in a swap do not count as moving here.
    if ((st.starts_with("MOVE") || st.starts_with("FALL")) && !isSwaping()) return 1;
    return isFlying() || isChanging() || state == "DESTROY"sv ? 1 : 0;
}

int TChip::doingNothing() const { return !isMoving() && state != "DESTROY"sv ? 1 : 0; }
int TChip::doingNothing(int matchType) const { return !isMoving(matchType) && state != "DESTROY"sv ? 1 : 0; }

int TChip::isPicked() const {
    TM3Board* b = board();
    PTile t = getTile();
    return b && t && b->pickedTile == t ? 1 : 0;
}

int TChip::isSwaping() const {
    PTile t = getTile();
    return t && !t->swap.expired() ? 1 : 0;
}

int TChip::isInPair() const {
    TM3Board* b = board();
    return b ? b->isInPair(*this) : 0;
}

void TChip::_update_shaking(float k, float m) {
    // shakePower swings toward ±dShakeP at 0.2*k per frame unit, and m scales the result each
    // call, so m below 1 damps it.
    if (shakeP == dShakeP) dShakeP = -dShakeP;
    shakeP = approach(shakeP, dShakeP, 0.2f * k * frameDelta);
    shakeP *= m;
}

// ---- coin, shine, jolt --------------------------------------------------------------

void TChip::updateCoin(int64_t now) {
    // The spin starts with the first frame the chip is a coin.
    if (!coinStarted) {
        coinStarted = true;
        coinTime = now + coinSpeedTime;
        coinTimeFrame = now + 150;
    }
    if (now >= coinTime) {
        coinFrame = (coinFrame + 1) % 21;
        coinTime = now + coinSpeedTime;
    }
    if (now >= coinTimeFrame) {
        coinTimeFrame += 150;
        coinSpeedTime -= 1;
        if (coinSpeedTime <= 0) DeleteMe();
    }
}

void TChip::updateShine(int64_t now) {
    const float fd = frameDelta;
    // The shine fades in or out at 0.01 per frame unit while turning 3 degrees per frame unit.
    aBlask = approach(aBlask, dABlask, 0.01f * fd);
    blaskRot = std::fmod(blaskRot + 3 * fd, 360.0f);
    if (now >= blaskTime) {
        // When due, a shine that is showing or still fading in starts to fade out and disarms. An
        // absent shine fades in and comes due again 2500 ms later.
        if (aBlask != 0) {
            dABlask = 0;
            blaskTime = kNever;  // until the game screen re-arms it
        } else {
            dABlask = 1;
            blaskTime = now + 2500;
        }
    }
}

void TChip::zatrzas(float power, float speed, int delay) {
    // The jolt is 7 half-swings, starting after `delay` ms.
    trzasStartTime = plat::millisecs() + delay;
    shakePower = power;
    trSpeed = speed;
    trzas = 0;
    dTrzas = 1;
    eCount = 7;
    dPosA = 1;
    trzasPer = 0;
    specZatrzas = 1;
}

void TChip::_updateZatrzas(int64_t) {
    // Swings between -1 and 1, each swing one of eCount, shrinking as they run out.
    const float speed = trSpeed > 0 ? trSpeed : 0.3f;
    // The amplitude factor eCount/7 shrinks with each completed swing. trSpeed of 0 or less falls
    // back to 0.3.
    trzasPer = eCount / 7.0f;
    trzas += dTrzas * speed * frameDelta;
    if (trzas >= 1) {
        trzas = 1;
        dTrzas = -1;
        --eCount;
    } else if (trzas <= -1) {
        trzas = -1;
        dTrzas = 1;
        --eCount;
    }
    posA = approach(posA, dPosA, 0.1f * frameDelta);
    if (eCount <= 0) {
        eCount = 0;
        trzas = 0;
        trzasPer = 0;
        specZatrzas = 0;
    }
}

void TChip::joltOffset(float& ox, float& oy) const {
    ox = oy = 0;
    if (eCount <= 0) return;
    // Six unit directions; shakeDir outside 0..5 is clamped. The offset is
    // shakePower*trzas*trzasPer along the chosen one.
    static const float kDirs[6][2] = {{1, 0}, {0, 1}, {0.7071f, 0.7071f}, {-0.7071f, -0.7071f}, {-0.7071f, 0.7071f},
                                      {0.7071f, -0.7071f}};
    const float amount = shakePower * trzas * trzasPer;
    const auto& d = kDirs[std::clamp(shakeDir, 0, 5)];
    ox = d[0] * amount;
    oy = d[1] * amount;
}

// ---- drawing -------------------------------------------------------------------------

void TChip::drawPicture(const PChipData& kind, float x, float y, float alpha, bool shadow) {
    // Coins draw frame coinFrame+1 from the board's strip, falling back to the kind's own gfx when
    // there is no board or that frame is missing.
    if (!kind) return;
    plat::PImage img = kind->gfx;
    int f = frame;
    if (kind->isCoin) {
        TM3Board* b = board();
        const auto& strip = b ? b->img.coinFrames : std::vector<plat::PImage>{};
        size_t k = static_cast<size_t>(coinFrame + 1);
        if (k < strip.size() && strip[k]) {
            img = strip[k];
            f = 0;
        }
    }
    plat::setColor(255, 255, 255);
    plat::setAlpha(alpha);
    if (shadow) plat::drawImageShadowed(img, x, y, f, 2, 2, 0.4f);
    else plat::drawImageAtSize(img, x, y, f);
}

void TChip::draw(float x, float y, int) {
    float ox, oy;
    // The jolt moves the chip even though offsets and highlights are added after it.
    joltOffset(ox, oy);
    x += ox;
    y += oy;
    if (isCarried() || !cd) return;
    plat::setRotation(overRot);
    plat::setScale(s * sx, s * sy);
    plat::setAlpha(a);
    plat::setBlend(plat::BLEND_ALPHA);
    const float px = x + adx, py = y + adY;
    // During a kind change, the old and new pictures cross-fade by changeP.
    if (docelowyChip) {
        drawPicture(cd, px, py, a * (1 - changeP), true);
        drawPicture(docelowyChip, px, py, a * changeP, true);
    } else if (!isFlying()) {
        drawPicture(cd, px, py, a, true);
        // A second, additive copy brightens a chip being destroyed.
        if (state == "DESTROY"sv) {
            plat::setBlend(plat::BLEND_LIGHT);
            drawPicture(cd, px, py, a, false);
            plat::setBlend(plat::BLEND_ALPHA);
        }
        // The two glow images turn in opposite directions at scale 1. Rotation and scale are
        // restored afterwards for the pick highlight.
        if (cd->puzzleChip && aBlask > 0) {
            TM3Board* b = board();
            if (b) {
                plat::setScale(1, 1);
                plat::setBlend(plat::BLEND_LIGHT);
                plat::setColor(255, 255, 255);
                plat::setAlpha(aBlask);
                plat::setRotation(blaskRot);
                plat::drawImage(b->img.glowImages[1], px, py);
                plat::setRotation(-blaskRot);
                plat::drawImage(b->img.glowImages[2], px, py);
                plat::setBlend(plat::BLEND_ALPHA);
                plat::setRotation(overRot);
                plat::setScale(s * sx, s * sy);
            }
        }
        if (isPicked()) drawLIghtned(x, y);
    }
    // Recorded for flying chips too, where no picture is drawn.
    screenX = px;
    screenY = py;
    resetDraw();
}

void TChip::drawLIghtned(float x, float y) {
    if (isCarried() || !cd) return;
    plat::setBlend(plat::BLEND_LIGHT);
    // The highlight pulses with |sin(90*overP)| at up to 30 percent of alpha. Only the blend is
    // restored, because draw resets the rest.
    drawPicture(cd, x + adx, y + adY, std::fabs(sinDeg(90 * overP)) * a * 0.3f, false);
    plat::setBlend(plat::BLEND_ALPHA);
}

void TChip::drawLIghtned1(float x, float y) {
    if (isCarried() || !cd) return;
    plat::setBlend(plat::BLEND_LIGHT);
    drawPicture(cd, x + adx, y + adY, a * 0.3f, false);
    resetDraw();
}

void TChip::drawHintChain(float x, float y) {
    if (isCarried() || !cd) return;
    plat::setBlend(plat::BLEND_LIGHT);
    drawPicture(cd, x + adx, y + adY, 0.3f, false);
    resetDraw();
}

void TChip::drawLIghtnedGroup(float x, float y) {
    if (isCarried() || !cd) return;
    // The rotation rocks up to 10 degrees with shakeP, which _update_shaking drives.
    plat::setRotation(10 * sinDeg(90 * shakeP));
    plat::setScale(s * sx, s * sy);
    plat::setBlend(plat::BLEND_ALPHA);
    drawPicture(cd, x + adx, y + adY, a, true);
    resetDraw();
}

void TChip::drawLIghtnedGroup1(float x, float y, float k) {
    if (isCarried() || !cd) return;
    plat::setRotation(6 * sinDeg(90 * shakeP));
    plat::setScale(s * sx, s * sy);
    plat::setBlend(plat::BLEND_ALPHA);
    drawPicture(cd, x + adx, y + adY, a, true);
    plat::setBlend(plat::BLEND_LIGHT);
    // k scales the additive glow on top of the normal picture.
    drawPicture(cd, x + adx, y + adY, 0.5f * a * k, false);
    resetDraw();
}

// Draws even a carried chip, at a fixed scale and without rotation.
void TChip::drawNormal2(float x, float y, float scale) {
    if (!cd) return;
    plat::setScale(scale, scale);
    plat::setBlend(plat::BLEND_ALPHA);
    drawPicture(cd, x + adx, y + adY, a, true);
    resetDraw();
}

void TChip::drawNormalSpec() {
    if (isCarried() || !cd) return;
    TDim pos = tilePos();
    plat::setRotation(0);
    plat::setScale(s * sx, s * sy);
    plat::setBlend(plat::BLEND_ALPHA);
    // Draws at the chip's own cell position rather than at passed coordinates.
    drawPicture(cd, pos.x + adx, pos.y + adY, a, true);
    resetDraw();
}

void TChip::drawChain() {
    if (!cd) return;
    TDim pos = tilePos();
    // Draws the kind's picture with whatever drawing state the caller set, and leaves it
    // unchanged.
    plat::drawImage(cd->gfx, pos.x + adx, pos.y + adY, frame);
}
