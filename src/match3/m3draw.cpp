// Drawing the board in play: tiles, border, chips (the group under the
// pointer wobbling), chests, shuffle pairs, chains, the chain-mode line and
// the board's own effects.
#include <algorithm>

#include "match3/chip.h"
#include "match3/level.h"
#include "match3/m3frame.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "platform/framestats.h"
#include "platform/graphics.h"

namespace {
void resetDraw() {
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
}

bool boardDiscard(const PBoardEffect& e) { return e && dynamic_cast<TM3Discard*>(e.get()); }
}  // namespace

void TM3Game::draw() {
    if (!level) return;
    plat::profiledPass("    tiles", [&] { _drawTilesPass(); });
    plat::profiledPass("    frame", [&] { _drawRamka(); });
    plat::profiledPass("    chips", [&] { _drawChipsPass(); });
    plat::profiledPass("    chests, pairs, chains", [&] {
        _drawChests();
        _drawPaires();
        _drawLevelChains();
        _drawChain();
    });
    plat::profiledPass("    board effects", [&] { _drawBoardEffects(); });
    drawDebug();
    resetDraw();
}

void TM3Game::_drawTilesPass() {
    for (auto& row : level->tile)
        for (auto& t : row) {
            // A cell whose chip is falling away is shown bare.
            if (boardDiscard(t->_flyingTile)) {
                t->drawOnlyTile(0, 1);
                continue;
            }
            t->draw(0);
        }
    plat::profiledPass("      board particles", [&] { fx().drawBoardParticles(); });
}

void TM3Game::_drawChipsPass() {
    TChipList group = groupUnderPointer();
    if (group.size() < 3) group.clear();
    for (auto& row : level->tile)
        for (auto& t : row) {
            if (!t->chip || isInPair(*t->chip)) continue;
            if (!group.empty() && std::find(group.begin(), group.end(), t->chip) != group.end())
                t->chip->drawLIghtnedGroup(t->dim.x, t->dim.y);
            else
                t->drawChip();
        }
    // Bare cells keep their chests and chains on top.
    for (auto& row : level->tile)
        for (auto& t : row)
            if (boardDiscard(t->_flyingTile)) {
                t->drawOnlyChest();
                t->drawOnlyChain();
            }
}

void TM3Game::_drawChain() {
    if (matchType != MATCH_CHAIN || zaznaczone.empty()) return;
    PTile prev;
    for (const auto& ch : zaznaczone) {
        PTile t = ch->getTile();
        if (!t) continue;
        plat::setBlend(plat::BLEND_LIGHT);
        plat::setColor(255, 255, 255);
        plat::setAlpha(0.4f);
        ch->drawChain();
        resetDraw();
        if (prev) drawMyLine(prev->dim.x, prev->dim.y, t->dim.x, t->dim.y, 1);
        prev = t;
    }
}

void TM3Game::drawMyLine(float x1, float y1, float x2, float y2, float alpha) {
    const float dx = x2 - x1, dy = y2 - y1;
    float angle = 0;
    if (dy > 0) angle = dx > 0 ? -45 : dx < 0 ? 45 : 0;
    else if (dy == 0) angle = dx > 0 ? -90 : dx < 0 ? 90 : 0;
    else angle = dx > 0 ? -135 : dx < 0 ? 135 : -180;
    const float mx = x1 + dx / 2, my = y1 + dy / 2;
    plat::setScale(1, 1);
    plat::setRotation(180 + angle);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setColor(255, 255, 255);
    plat::setAlpha(alpha);
    plat::drawImageShadowed(img.linia, mx, my, 0, 2, 2, 0.5f);
    resetDraw();
}

void TM3Game::_drawLightened(const TChipList& chips) {
    for (const auto& ch : chips)
        if (PTile t = ch->getTile()) ch->drawLIghtned1(t->dim.x, t->dim.y);
}

void TM3Game::_drawBoardEffects() {
    // A chip waiting to be carried off is still at its cell until it leaves.
    for (const auto& f : flights)
        if (PTile t = f->tile.lock(); t && f->chip && !f->left) f->chip->drawNormal2(t->dim.x, t->dim.y, 1);
    fx().drawChipGhosts();
}
