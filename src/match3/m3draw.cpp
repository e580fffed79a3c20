// Drawing the board in play: tiles, border, chips (the group under the
// pointer wobbling), chests, shuffle pairs, chains, the chain-mode line and
// the board's own effects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "match3/chip.h"
#include "match3/level.h"
#include "match3/m3frame.h"
#include "match3/m3game.h"
#include "match3/framedata.h"
#include "match3/tile.h"
#include "match3/tiledata.h"
#include "platform/framestats.h"
#include "platform/graphics.h"
#include "platform/layercache.h"
#include "platform/spriteblitter.h"

namespace {
void resetDraw() {
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
}

bool boardDiscard(const PBoardEffect& e) { return e && dynamic_cast<TM3Discard*>(e.get()); }

// The tile a cell shows under its chip, as the still layer keeps it: bare
// while its chip falls away, none while the tile itself flies or for a hole.
const TTileData* restingTile(const TTile& t) {
    if (!t.td || t.td->id == 0 || !t.td->gfx) return nullptr;
    if (t._flyingTile && !boardDiscard(t._flyingTile)) return nullptr;
    return t.td.get();
}

// Shadows fall this far right and down.
constexpr int kTileShadow = 3;
}  // namespace

float TM3Game::_stillBorderAlpha() const {
    static const bool plain = [] {
        const char* off = std::getenv("STARLIT_NO_STILL_LAYER");  // for measuring the plain way
        return off && *off;
    }();
    if (plain || !stillLayerOn || !level || !level->backImg) return -1;
    // Made at one pixel a unit, the layer would show the tiles softer on a
    // larger display; a hardware renderer draws them directly as cheaply.
    if ((plat::displayWidth() != static_cast<int>(plat::virtualWidth()) ||
         plat::displayHeight() != static_cast<int>(plat::virtualHeight())) &&
        plat::rendererName() != "software")
        return -1;
    for (const auto& row : level->tile)
        for (const auto& t : row)
            if (t && (t->ta != 1 || t->ts != 1 || t->tr != 0)) return -1;
    // The border fades in and out as one: every piece at the same opacity.
    float alpha = -1;
    for (const auto& row : level->ramka)
        for (const auto& f : row) {
            if (!f || f->lista.empty()) continue;
            if (f->s != 1 || f->a < 0 || f->a > 1 || (alpha >= 0 && f->a != alpha)) return -1;
            alpha = f->a;
        }
    return alpha < 0 ? 1 : alpha;
}

bool TM3Game::_drawStillLayer() {
    const float borderAlpha = _stillBorderAlpha();
    if (borderAlpha < 0) return false;
    uint64_t key = plat::layerKey(0, reinterpret_cast<uintptr_t>(level->backImg.get()));
    // The border's pieces' boxes, where a fading border is shown from the layer.
    std::vector<TBoardLayer::TBox> pieces;
    for (const auto& row : level->ramka)
        for (const auto& f : row) {
            if (!f || f->lista.empty()) continue;
            key = plat::layerKey(plat::layerKey(key, static_cast<uint64_t>(static_cast<int64_t>(f->x))),
                                 static_cast<uint64_t>(static_cast<int64_t>(f->y)));
            for (const auto& piece : f->lista) {
                key = plat::layerKey(key, reinterpret_cast<uintptr_t>(piece ? piece->gfx.get() : nullptr));
                if (!piece || !piece->gfx) continue;
                const plat::TImage& g = *piece->gfx;
                const int x = static_cast<int>(std::floor(static_cast<float>(static_cast<int>(f->x)) - g.handleX));
                const int y = static_cast<int>(std::floor(static_cast<float>(static_cast<int>(f->y)) - g.handleY));
                if (borderAlpha < 1) pieces.push_back({x - 1, y - 1, g.width + 2, g.height + 2});
            }
        }
    std::vector<TBoardLayer::TCell> cells;
    cells.reserve(static_cast<size_t>(level->rows) * static_cast<size_t>(level->cols));
    for (const auto& row : level->tile)
        for (const auto& t : row) {
            TBoardLayer::TCell cell;
            if (const TTileData* td = t ? restingTile(*t) : nullptr) {
                // The picture over its shadow, a pixel more each side for rounding.
                const plat::TImage& g = *td->gfx;
                cell.look = &g;  // the picture itself: a kind's art may be swapped
                cell.x = static_cast<int>(std::floor(t->dim.x - g.handleX)) - 1;
                cell.y = static_cast<int>(std::floor(t->dim.y - g.handleY)) - 1;
                cell.w = g.width + kTileShadow + 3;
                cell.h = g.height + kTileShadow + 3;
            }
            cells.push_back(cell);
        }
    const int w = static_cast<int>(std::ceil(plat::virtualWidth())), h = static_cast<int>(std::ceil(plat::virtualHeight()));
    auto parts = [this](bool border) {
        return [this, border] {
            plat::drawImage(level->backImg, 0, 0);
            for (const auto& row : level->tile)
                for (const auto& t : row)
                    if (t && restingTile(*t)) t->drawOnlyTile(0, 1);
            if (!border) return;
            // Drawn whole here; the layer is shown at the border's opacity.
            for (const auto& row : level->ramka)
                for (const auto& f : row)
                    if (f && !f->lista.empty()) {
                        const float a = f->a;
                        f->a = 1;
                        f->draw();
                        f->a = a;
                    }
        };
    };
    bool shown = false;
    if (borderAlpha >= 1) {
        shown = stillLayer.draw(key, cells, w, h, parts(true));
    } else if (bareLayer.draw(key, cells, w, h, parts(false))) {
        // While the border fades, the layer with it stays ready and is shown
        // over its box at the border's opacity: no frame draws it piece by piece.
        shown = stillLayer.update(key, cells, w, h, parts(true));
        if (shown) stillLayer.show(borderAlpha, TBoardLayer::blockCover(pieces, w, h));
        else _drawRamka();
        shown = true;
    }
    stillLayerFrame = shown ? plat::framesPresented() + 1 : 0;
    return shown;
}

void TM3Game::draw() {
    if (!level) return;
    plat::profiledPass("    tiles", [&] { _drawTilesPass(); });
    plat::profiledPass("    frame", [&] {
        if (stillLayerFrame != plat::framesPresented() + 1) _drawRamka();
    });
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
    if (stillLayerFrame == plat::framesPresented() + 1) {
        // The tiles at rest and the border are in the layer under everything.
        for (auto& row : level->tile)
            for (auto& t : row)
                if (t && !t->_flyingTile) t->drawHighlights(0);
        plat::profiledPass("      board particles", [&] { fx().drawBoardParticles(); });
        return;
    }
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
    // The chips blend through our own blitter on the software renderer: at
    // rest on the whole pixels the renderer would put them on; scaled and
    // faded ones with no copy made for each size they pass through.
    const bool wasBlitting = plat::spriteBlitter(), wasCutting = plat::spriteBlitterCuts();
    plat::setSpriteBlitter(true, true);
    _drawChips();
    plat::setSpriteBlitter(wasBlitting, wasCutting);
}

void TM3Game::_drawChips() {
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
