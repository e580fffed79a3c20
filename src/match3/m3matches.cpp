// Matches: which chips go, when a match instead turns one chip into a bonus
// chip, and when the board makes a bonus chip by itself. Points come from
// destroyed chips alone (their kind's score each).
#include <algorithm>

#include "app/globals.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "util/strings.h"

// Once the time set by ResetCoin has passed, a new time is set first and then one random chip
// becomes a coin. So each call makes at most one coin.
void TM3Game::coinCheck() {
    if (plat::millisecs() > nextCoin) {
        ResetCoin();
        GiveRandomCoin();
    }
}

// Only sizes from 4 up are logged. A match of 3 counts nowhere, and 7 or more share one counter.
void TM3Game::countMatch(int n) {
    if (n == 4) ++log_matches4;
    else if (n == 5) ++log_matches5;
    else if (n == 6) ++log_matches6;
    else if (n > 6) ++log_matchesMore;
}

// A swap-mode match through this tile of at least swap_bonusMatch chips keeps the tile's chip and
// scores it. Ghosts from the match then turn it into a bonus; shorter matches destroy every chip.
// Returns the size, or 0.
int TM3Game::_isMatch(TTile& tile) {
    TChipResult m = getMatchedChipsSwap(tile);
    if (!m || m->size() < 3) return 0;
    const int n = static_cast<int>(m->size());
    coinCheck();
    countMatch(n);
    if (level) {
        level->highestMatch = std::max(level->highestMatch, n);
        level->log_iloscMatchy += 1;
        // The chips of this match (the chain selection is always empty here).
        level->log_zmatchowaneChipsy += n;
    }
    if (n < settings->swap_bonusMatch || !tile.chip) {
        for (const auto& ch : *m) ch->destroy(0);
    } else {
        PChip stays = tile.chip;
        tile.matchHere(1);
        stays->giveScore();
        for (const auto& ch : *m)
            if (ch != stays) ch->destroy(0);
        _moveFantomsToOne(*m, tile.shared_from_this());
    }
    matcheSamoistne += 1;
    matcheDzwieki += 1;
    // The eighth match since the last swap, counting landed ones, turns a random resting chip into
    // a bonus and restarts the count.
    if (matcheSamoistne > 7) {
        matcheSamoistne = 0;
        createBonus1();
    }
    return n;
}

void TM3Game::_isLandedMatch(TTile& tile) {
    // Landed matches count only in swap mode, and only up to kMaxCascade of them per player move,
    // since playerMoved resets cascade.
    if (matchType != MATCH_SWAP || cascade >= kMaxCascade) return;
    // The log line is written once, on the match that reaches the cap.
    if (_isMatch(tile) && ++cascade == kMaxCascade)
        plat::debugLog("board: a cascade of " + std::to_string(kMaxCascade) +
                       " matches; lines that land now wait for the next move");
}

// Works like _isMatch for a clicked group, but with group_bonusMatch and without countMatch or the
// score for the staying chip.
void TM3Game::resolveGroup(const PTile& clicked, const TChipList& group) {
    if (!clicked || group.size() < 3) return;
    const int n = static_cast<int>(group.size());
    coinCheck();
    if (level) {
        level->log_iloscMatchy += 1;
        level->log_zmatchowaneChipsy += n;
    }
    if (n < settings->group_bonusMatch || !clicked->chip) {
        for (const auto& ch : group) ch->destroy(0);
    } else {
        PChip stays = clicked->chip;
        clicked->matchHere(1);
        fx().sparkleBurst(clicked->dim.x, clicked->dim.y);
        for (const auto& ch : group)
            if (ch != stays) ch->destroy(0);
        _moveFantomsToOne(group, clicked);
    }
    if (level) level->highestMatch = std::max(level->highestMatch, n);
}

// The last chip of the chain is the one that stays once the chain reaches chain_bonusMatch. The
// chain length shows as a caption 31 units below its tile.
void TM3Game::resolveChain(const TChipList& chain) {
    if (chain.size() < 3) return;
    const int n = static_cast<int>(chain.size());
    const PChip last = chain.back();
    PTile lastTile = last->getTile();
    coinCheck();
    countMatch(n);
    if (level) {
        level->log_iloscMatchy += 1;
        level->log_zmatchowaneChipsy += n;
    }
    if (n < settings->chain_bonusMatch || !lastTile) {
        for (const auto& ch : chain) ch->destroy(0);
    } else {
        lastTile->matchHere(1);
        fx().sparkleBurst(lastTile->dim.x, lastTile->dim.y);
        for (const auto& ch : chain)
            if (ch != last) ch->destroy(0);
        _moveFantomsToOne(chain, lastTile);
        lastTile->matchHere(1);
        if (lastTile->chain > 0) last->destroyChain(0);
    }
    if (level) level->highestMatch = std::max(level->highestMatch, n);
    if (lastTile) fx().numberCaption(n, 9, lastTile->dim.x, lastTile->dim.y + 31);
}

// Sends one ghost to the tile's chip from each chip not already changing. Every ghost carries the
// number of such chips: 5 chips with none changing make 5 ghosts with count 5.
void TM3Game::_moveFantomsToOne(const TChipList& chips, const PTile& tile) {
    if (!tile) return;
    if (globalSnd) globalSnd->playCreateBonus();
    if (tile->chip) {
        // The chip that becomes the bonus rests where it is.
        tile->chip->state.clear();
        tile->chip->adx = tile->chip->adY = 0;
    }
    fx().praiseCaption(Rand(0, 3), tile->dim.x, tile->dim.y);
    PChip target = tile->chip;
    int count = 0;
    for (const auto& ch : chips)
        if (!ch->isChanging()) ++count;
    for (const auto& ch : chips) {
        if (ch->isChanging()) continue;
        // Ghosts start at the chip's cell: a board that is not drawn (a check
        // without a window) makes its bonus chips too.
        PTile from = ch->getTile();
        const float x = from ? from->dim.x + ch->adx : tile->dim.x, y = from ? from->dim.y + ch->adY : tile->dim.y;
        auto g = std::make_shared<TM3Ghost>();
        g->target = target;
        g->count = count;
        ghosts.push_back(g);
        g->shown.picture = fx().chipGhost(ch, x, y, target);
    }
    fx().sparkleBurst(tile->dim.x, tile->dim.y);
}

void TM3Game::_updateGhosts() {
    for (size_t i = 0; i < ghosts.size();) {
        PM3Ghost g = ghosts[i];
        // per grows by 0.05 per unit of frameDelta, so at frameDelta 1 a ghost needs 20 frames. It
        // then also waits while its picture still holds.
        g->per += 0.05f * frameDelta;
        // The bonus is made when the ghost is seen to arrive.
        if (g->per < 1 || g->shown.holds(plat::millisecs())) {
            ++i;
            continue;
        }
        // Erasing without advancing i leaves the next ghost at index i.
        ghosts.erase(ghosts.begin() + static_cast<long>(i));
        if (g->count > 0) giveBonus(g->count, g->target);
    }
}

// d is how far the match size lies past the threshold. With threshold 4, a swap-mode match of 5
// gives d=1, which is 109 for hero 0 and 112 otherwise. Swap mode picks at random in its lowest
// tier, while the other modes use fixed ids.
int bonusIdFor(int matchType, int hero, int count, int threshold) {
    const int d = count - threshold;
    const bool boy = hero != 0;  // a profile without a hero plays as the boy
    if (matchType == MATCH_SWAP) {
        if (!boy) {
            if (d == 0 || d == -1 || d == -2) return Rand(0, 1) ? 108 : 102;
            if (d == 1) return 109;
            return 103;
        }
        if (d == 0 || d == -1 || d == -2) return Rand(0, 2) ? 105 : 111;
        if (d == 1) return 112;
        return 106;
    }
    if (!boy) {
        if (d == 0 || d == -1 || d == -2) return 108;
        if (d == 1) return 102;
        if (d == 2) return 109;
        return 103;
    }
    if (d == 0 || d == -1 || d == -2) return 111;
    if (d == 1) return 105;
    if (d == 2) return 112;
    return 106;
}

void TM3Game::giveBonus(int count, const PChip& target) {
    // Only the first ghost counts; a target already gone or going gets nothing.
    if (!target || target->isChanging() || target->state == "DESTROY" || target->isCarried()) return;
    PTile t = target->getTile();
    if (!t || t->chip != target) return;
    // This is the bonus-match setting of the current mode, the same one that let the target chip
    // stay.
    const int threshold = matchType == MATCH_SWAP    ? settings->swap_bonusMatch
                          : matchType == MATCH_CHAIN ? settings->chain_bonusMatch
                                                     : settings->group_bonusMatch;
    const int id = bonusIdFor(matchType, scr().hero(), count, threshold);
    PChipData kind = getBonusChipData(id);
    if (!kind) {
        plat::debugLog("board: no bonus kind " + std::to_string(id) + " in the bonus table; no bonus made");
        return;
    }
    createBonusOnChip(target, kind, 0);
}

void TM3Game::createBonusOnChip(const PChip& chip, const PChipData& kind, int withEffect) {
    if (chip) chip->changeTo(kind, withEffect);
}

// Runs only in the NORMAL screen state. It turns a random resting chip, with its effect, into one
// of four fixed bonus kinds; the chip must be outside chains and chests and not a puzzle piece.
void TM3Game::createBonus1() {
    if (scr().state() != "NORMAL") return;
    TChipList cand = createChipsList2();
    PChipData kind = getRandomBonus1();
    if (cand.empty() || !kind) return;
    createBonusOnChip(cand[static_cast<size_t>(Rand(0, static_cast<int>(cand.size()) - 1))], kind, 1);
    if (globalSnd) globalSnd->playCreateBonus();
}

PChipData TM3Game::getRandomBonus1() const {
    static const int kIds[4] = {101, 104, 107, 110};
    return getBonusChipData(kIds[Rand(0, 3)]);
}

PChipData TM3Game::getRandomBonus() const {
    // A uniform pick from the level's bonus list, or none when the list is empty.
    if (!level || level->availableBonus.empty()) return nullptr;
    return level->availableBonus[static_cast<size_t>(Rand(0, static_cast<int>(level->availableBonus.size()) - 1))];
}

std::string TM3Game::getRandomBonusType() const {
    if (bonusyByType.empty()) return "";
    return bonusyByType[static_cast<size_t>(Rand(0, static_cast<int>(bonusyByType.size()) - 1))];
}

// Returns every chip on the board in row order, except those changing or being destroyed. Unlike
// createChipsList2, it keeps moving chips and chips under chains or in chests.
TChipList TM3Game::createChipsList() const {
    TChipList out;
    if (!level) return out;
    for (auto& row : level->tile)
        for (auto& t : row)
            if (t->chip && !t->chip->isChanging() && t->chip->state != "DESTROY") out.push_back(t->chip);
    return out;
}

TChipList TM3Game::createChipsList2() const {
    TChipList out;
    if (!level) return out;
    for (auto& row : level->tile)
        for (auto& t : row) {
            if (!t->chip || t->chain > 0 || t->chest > 0) continue;
            const TChip& ch = *t->chip;
            if (ch.state.empty() && !ch.isChanging() && !ch.isPuzzle()) out.push_back(t->chip);
        }
    return out;
}
