// The player's moves: swaps by click-click or by dragging, chains drawn with
// the button held, group clicks, and the moves the bot makes through the same
// doors.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "platform/input.h"

namespace {
// Writes a cell as its row, then its column, joined by a comma with no space; row 1, column 3
// gives "1,3".
std::string cellText(const TTile& t) {
    std::string s = std::to_string(t.r);
    s += ',';
    s += std::to_string(t.c);
    return s;
}

// "swap 1,2 1,3" and the like, for the trace.
std::string moveText(const char* what, std::initializer_list<const TTile*> tiles) {
    std::string s = what;
    // Each tile adds a space and its cell, so moveText("fire", {t}) for cell 0,4 gives "fire 0,4".
    // The tiles must not be null.
    for (const TTile* t : tiles) {
        s += ' ';
        s += cellText(*t);
    }
    return s;
}

// Indexed by the direction code from getKierunek: 0 is up-left, and the codes go clockwise to 7,
// which is left.
const char* const kMoveStates[8] = {"MOVE-LEFT-UP", "MOVE-UP",   "MOVE-RIGHT-UP",  "MOVE-RIGHT",
                                    "MOVE-RIGHT-DOWN", "MOVE-DOWN", "MOVE-LEFT-DOWN", "MOVE-LEFT"};
}  // namespace

// Clears the cascade count that _isLandedMatch caps, and the refill streak, so each player move
// starts with a fresh cascade budget.
void TM3Game::playerMoved() {
    cascade = 0;
    refillsInARow = 0;
}

// Does nothing while locked or without a level. Otherwise it hands this frame's input to the
// handler for the current match type. Any other match type gets no input.
void TM3Game::controlGame(int locked) {
    if (locked || !level) return;
    if (matchType == MATCH_SWAP) _control_SWAP();
    else if (matchType == MATCH_CHAIN) _control_CHAIN();
    else if (matchType == MATCH_GROUP) _control_CLICK();
}

// ---- swap mode -------------------------------------------------------------------------

void TM3Game::_control_SWAP() {
    // A press acts as a click, which picks a tile or swaps. Holding the button starts a drag from
    // the pressed tile. Once the pointer leaves the dead zone towards a neighbour, the two tiles
    // swap.
    if (!mouse) return;
    // _lastOver keeps the pressed tile only while the pointer is over some tile, so a drag can
    // start from it even after overTile has changed.
    if (!overTile) _lastOver.reset();
    if (mouse->leftPressed && overTile) {
        clickTile(overTile);
        mx = mouse->x;
        my = mouse->y;
        _lastOver = overTile;
    }
    if (!dragging && mouse->leftHolded && (overTile || _lastOver)) {
        dragging = true;
        // The drag origin is the pointer position on the first held frame. getTileByMousePosition
        // measures its dead zone from this point.
        swapDim = newDimXY(static_cast<float>(mouse->x), static_cast<float>(mouse->y));
        swapTile = _lastOver ? _lastOver : overTile;
    }
    if (dragging && mouse->leftHolded) {
        PTile t = getTileByMousePosition();
        if (t && t != swapTile && _chipsMayBeSwaped(swapTile, t)) {
            if (playSwap(swapTile, t)) {
                // overTilePom keeps the target tile while overTile is emptied. The start point is
                // then taken again from the mouse.
                overTilePom = t;
                overTile.reset();
                mouse->clear();
                mx = mouse->x;
                my = mouse->y;
            }
        }
    }
    // Releasing the button ends only the drag. A tile picked by a click stays picked for a later
    // click-click swap.
    if (!mouse->leftHolded) {
        dragging = false;
        swapTile.reset();
    }
}

PTile TM3Game::getTileByMousePosition() {
    if (!mouse || !dragging || !swapTile) return nullptr;
    const float dx = static_cast<float>(mouse->x) - swapDim.x, dy = static_cast<float>(mouse->y) - swapDim.y;
    // Within 8 pixels of the drag start on both axes, no neighbour is chosen. Beyond that the
    // larger axis wins, and a tie goes vertical: dx=12, dy=-5 gives the right-hand neighbour,
    // while dx=10, dy=-10 gives the one above.
    if (std::fabs(dx) <= 8 && std::fabs(dy) <= 8) return nullptr;
    if (std::fabs(dy) < std::fabs(dx)) return getChipByPositionVector(swapTile, dx > 0 ? 1 : -1, 0);
    return getChipByPositionVector(swapTile, 0, dy > 0 ? 1 : -1);
}

// dc is the column step and dr the row step, in that order, unlike tileAt. The neighbour counts
// only if it holds a chip and has no chest.
PTile TM3Game::getChipByPositionVector(const PTile& t, int dc, int dr) const {
    if (!t || !level) return nullptr;
    PTile n = tileAt(t->r + dr, t->c + dc);
    return n && n->chip && n->chest == 0 ? n : nullptr;
}

TDim TM3Game::getTilesVector(const TTile& a, const TTile& b) const {
    // x is the column difference and y the row difference, each taken as a minus b.
    return newDimXY(static_cast<float>(a.c - b.c), static_cast<float>(a.r - b.r));
}

int TM3Game::getKierunek(const TDim& v) {
    // Only the signs matter, and y grows downwards. So (1,-1) is right-up, code 2, and a zero
    // vector gives code 0.
    const int sx = v.x < 0 ? -1 : v.x > 0 ? 1 : 0, sy = v.y < 0 ? -1 : v.y > 0 ? 1 : 0;
    static const int kCodes[3][3] = {{0, 1, 2}, {7, 0, 3}, {6, 5, 4}};  // [sy + 1][sx + 1]
    return kCodes[sy + 1][sx + 1];
}

int TM3Game::_chipsMayBeSwaped(const PTile& a, const PTile& b) const {
    // Only orthogonal neighbours may swap, exactly one row or one column apart, and both chips
    // must have no state. Chains and chests are not checked here.
    if (!a || !b || !a->chip || !b->chip) return 0;
    const int dr = std::abs(a->r - b->r), dc = std::abs(a->c - b->c);
    if (dr + dc != 1) return 0;
    return a->chip->state.empty() && b->chip->state.empty() ? 1 : 0;
}

// Clicking the picked tile again fires its bonus or unpicks it. Clicking a swappable neighbour
// plays the swap, and if playSwap refuses, the pick stays. Any other click picks the new tile.
void TM3Game::clickTile(const PTile& t) {
    if (!t) return;
    if (pickedTile) {
        if (pickedTile == t) {
            if (t->haveBonus()) {
                fireBonus(t);
                return;
            }
            pickedTile.reset();
            return;
        }
        if (_chipsMayBeSwaped(t, pickedTile)) {
            // The copy keeps the tile alive because swapChips resets pickedTile in the middle of
            // playSwap. Without the copy, the reference that playSwap still uses for its trace
            // would be emptied.
            PTile from = pickedTile;
            playSwap(t, from);
            return;
        }
    }
    pickedTile = t;
}

namespace {
// The chips of two cells change places and glide into them.
void exchange(const PTile& a, const PTile& b, bool reversing) {
    // The chips change tiles first. Then each gets the move state from its old cell to its new
    // one: with a at (2,3) and b at (2,4), ca gets code 3, MOVE-RIGHT, and cb gets code 7,
    // MOVE-LEFT.
    PChip ca = a->chip, cb = b->chip;
    b->setChip(ca);
    a->setChip(cb);
    const int ka = TM3Game::getKierunek(newDimXY(static_cast<float>(b->c - a->c), static_cast<float>(b->r - a->r)));
    const int kb = TM3Game::getKierunek(newDimXY(static_cast<float>(a->c - b->c), static_cast<float>(a->r - b->r)));
    // The chip takes its old cell's row and column first, so that the move state steps it into the new one.
    ca->r = a->r;
    ca->c = a->c;
    cb->r = b->r;
    cb->c = b->c;
    ca->setState(kMoveStates[ka]);
    cb->setState(kMoveStates[kb]);
    if (reversing) ca->reversing = cb->reversing = 1;
}
}  // namespace

// Refuses chips that are already moving and tiles under a chain. Otherwise it exchanges the chips,
// links the two tiles through swap and records the pair in swapsList; playSwap reads the list size
// to learn whether this happened.
void TM3Game::swapChips(const PTile& a, const PTile& b) {
    if (!a || !b || !a->chip || !b->chip) return;
    if (a->chip->isMoving() || b->chip->isMoving() || a->chain > 0 || b->chain > 0) return;
    PChip ca = a->chip, cb = b->chip;
    exchange(a, b, false);
    a->swap = b;
    b->swap = a;
    auto p = std::make_shared<TPara>();
    p->c1 = ca;
    p->c2 = cb;
    swapsList.push_back(p);
    pickedTile.reset();
}

// Exchanges the chips with both marked reversing. It skips the movement and chain checks, the tile
// links and the swapsList record that swapChips makes.
void TM3Game::reverse(const PTile& a, const PTile& b) {
    if (!a || !b || !a->chip || !b->chip) return;
    exchange(a, b, true);
}

// Changes only which tile holds which chip. There is no move state, no row or column update on the
// chips and no record.
void TM3Game::_swapForMoment(TTile& a, TTile& b) {
    PChip ca = a.chip, cb = b.chip;
    a.setChip(cb);
    b.setChip(ca);
}

// ---- moves the player and the bot make ------------------------------------------------------

bool TM3Game::playSwap(const PTile& a, const PTile& b) {
    if (!_chipsMayBeSwaped(a, b) || a->chain > 0 || b->chain > 0) return false;
    const size_t before = swapsList.size();
    // _isMatch makes a bonus after more than 7 matches, so each swap restarts that count.
    matcheSamoistne = 0;
    matcheDzwieki = 0;
    swapChips(a, b);
    // Moves, the counters and the trace are touched only when swapChips really added a pair.
    if (swapsList.size() == before) return false;
    swapsCount += 1;
    movesPlayed += 1;
    playerMoved();
    scr().movePlayed(moveText("swap", {a.get(), b.get()}));
    return true;
}

bool TM3Game::fireBonus(const PTile& t) {
    // Only a bonus chip that is not already being destroyed can fire. Firing unpicks it, destroys
    // it and counts one move.
    if (!t || !t->chip || !t->chip->isBonus() || t->chip->state == "DESTROY") return false;
    if (t == pickedTile) pickedTile.reset();
    t->chip->destroy(0);
    movesPlayed += 1;
    playerMoved();
    scr().movePlayed(moveText("fire", {t.get()}));
    return true;
}

bool TM3Game::playClick(const PTile& t) {
    if (!t || !t->chip || t->chip->isMoving()) return false;
    // A bonus fires instead of grouping. Otherwise the clicked chip's matched group needs at least
    // 3 chips, or the click costs nothing.
    if (t->chip->isBonus()) return fireBonus(t);
    TChipResult g = getMatchedChips(*t);
    if (!g || g->size() < 3) return false;
    resolveGroup(t, *g);
    movesPlayed += 1;
    playerMoved();
    scr().movePlayed(moveText("click", {t.get()}));
    return true;
}

bool TM3Game::playChain(const std::vector<PTile>& path) {
    // The whole path is checked before the board changes. It needs at least 3 tiles, each with a
    // resting chip outside a chest, no chip twice, and each one an allowed neighbour of the one
    // before. Any failure returns false with nothing changed.
    if (path.size() < 3) return false;
    TChipList chain;
    for (size_t i = 0; i < path.size(); ++i) {
        const PTile& t = path[i];
        if (!t || !t->chip || t->chip->isMoving() || t->chest > 0) return false;
        if (std::find(chain.begin(), chain.end(), t->chip) != chain.end()) return false;
        if (i > 0 && !_canAddToChain(path[i - 1], t)) return false;
        chain.push_back(t->chip);
    }
    resolveChain(chain);
    std::string what = "chain";
    for (const auto& t : path) {
        what += ' ';
        what += cellText(*t);
    }
    movesPlayed += 1;
    playerMoved();
    scr().movePlayed(what);
    return true;
}

// ---- group mode -----------------------------------------------------------------------------

void TM3Game::_control_CLICK() {
    if (!mouse || !mouse->leftPressed || !overTile) return;
    playClick(overTile);
}

// ---- chain mode -----------------------------------------------------------------------------

PChip TM3Game::getLastAddedChip() const { return zaznaczone.empty() ? nullptr : zaznaczone.back(); }

PChip TM3Game::getLastBeforeAddedChip() const {
    // Fewer than two gives the last, and an empty selection none.
    if (zaznaczone.size() < 2) return getLastAddedChip();
    return zaznaczone[zaznaczone.size() - 2];
}

// Accepts neighbours in any of the eight directions, diagonals included, with the same kind id. A
// tile with itself never counts.
int TM3Game::_canAddToChain(const PTile& a, const PTile& b) const {
    if (!a || !b || !a->chip || !b->chip || a == b) return 0;
    const TChip &ca = *a->chip, &cb = *b->chip;
    // Coins never match, and puzzle pieces are goals, not links.
    if (ca.isPuzzle() || cb.isPuzzle() || ca.isCoin() || cb.isCoin()) return 0;
    if (std::abs(a->r - b->r) > 1 || std::abs(a->c - b->c) > 1) return 0;
    return ca.cd && cb.cd && ca.cd->id == cb.cd->id ? 1 : 0;
}

// Walks from a to b along one row or column and returns every chip passed, a's included. Every
// chip must share a's kind, none may be a coin, and none but a's may already be selected; any
// break returns empty. For a at (3,1) and b at (3,4), it gives four chips.
TChipList TM3Game::_canAddToChain2(const PTile& a, const PTile& b) const {
    TChipList walked;
    if (!a || !b || !a->chip || !a->chip->cd || (a->r != b->r && a->c != b->c)) return {};
    const int dr = b->r > a->r ? 1 : b->r < a->r ? -1 : 0, dc = b->c > a->c ? 1 : b->c < a->c ? -1 : 0;
    const int kind = a->chip->cd->id;
    int r = a->r, c = a->c;
    // Each step moves one cell nearer b in a straight line, so the walk stops at b or at the first
    // cell that fails. When a equals b, it returns a's chip alone.
    for (;;) {
        PTile t = tileAt(r, c);
        // A chip in a chest never takes part.
        if (!t || !t->chip || !t->chip->cd || t->chip->cd->id != kind || t->chest > 0 || t->chip->isCoin()) return {};
        const bool selected = std::find(zaznaczone.begin(), zaznaczone.end(), t->chip) != zaznaczone.end();
        if (selected && t != a) return {};
        walked.push_back(t->chip);
        if (t == b) return walked;
        r += dr;
        c += dc;
    }
}

// While the button is held, chips under the pointer join the selection. The first may be any chip
// but a puzzle piece or coin; later ones must fit _canAddToChain or form a straight run. Releasing
// the button resolves 3 or more chips and always clears the selection.
void TM3Game::_control_CHAIN() {
    if (!mouse) return;
    // With nothing selected, a press on a bonus fires it. Keys are then flushed and the press
    // dropped, so it cannot also start a chain.
    if (zaznaczone.empty() && mouse->leftPressed && overTile && overTile->haveBonus()) {
        fireBonus(overTile);
        plat::flushKeys();
        mouse->leftPressed = 0;
        return;
    }
    if (!mouse->leftHolded) {
        if (zaznaczone.size() >= 3) {
            // The selection is copied and the trace built before resolveChain destroys the chips.
            TChipList chain = zaznaczone;
            std::string what = "chain";
            for (const auto& ch : chain)
                if (PTile t = ch->getTile()) {
                    what += ' ';
                    what += cellText(*t);
                }
            resolveChain(chain);
            movesPlayed += 1;
    playerMoved();
            scr().movePlayed(what);
        }
        zaznaczone.clear();
        _lastOver.reset();
        _lastChip.reset();
        _lastAdded.reset();
        return;
    }
    if (!overTile || !overTile->chip || overTile->chip->isMoving()) return;
    PChip s = overTile->chip;
    // _lastChip holds the chip handled last, so a pointer resting on one chip acts only once.
    if (s == _lastChip) return;
    _lastAdded = getLastAddedChip();
    const auto found = std::find(zaznaczone.begin(), zaznaczone.end(), s);
    if (found != zaznaczone.end()) {
        // Stepping back onto the second-to-last chip drops the last one, which undoes the most
        // recent step.
        if (s == getLastBeforeAddedChip() && zaznaczone.size() >= 2 && _lastChip && !s->isPuzzle()) {
            zaznaczone.pop_back();
            if (globalSnd) globalSnd->playAddToChain();
        }
    } else if (zaznaczone.empty()) {
        if (!s->isPuzzle() && !s->isCoin()) {
            zaznaczone.push_back(s);
            if (globalSnd) globalSnd->playAddToChain();
        }
    } else if (_canAddToChain(zaznaczone.back()->getTile(), overTile)) {
        zaznaczone.push_back(s);
        if (globalSnd) globalSnd->playAddToChain();
    } else {
        // When the pointer jumps more than one cell in a line, the run in between is added,
        // skipping chips already selected.
        for (const auto& ch : _canAddToChain2(zaznaczone.back()->getTile(), overTile))
            if (std::find(zaznaczone.begin(), zaznaczone.end(), ch) == zaznaczone.end()) zaznaczone.push_back(ch);
    }
    _lastChip = s;
}
