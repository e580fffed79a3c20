#include "match3/m3board.h"

#include <algorithm>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/m3count.h"
#include "match3/m3frame.h"
#include "match3/matchfinder.h"
#include "match3/tile.h"
#include "platform/random.h"
#include "util/strings.h"

// With no board or no screen, every caller gets the same function-local static TM3Screen, so a
// caller never has to check for null.
TM3Screen& screenOf(const TM3Board* board) {
    static TM3Screen none;
    return board && board->screen ? *board->screen : none;
}

// Falls back to noEffects() under the same rule as screenOf.
TM3Effects& effectsOf(const TM3Board* board) { return board && board->effects ? *board->effects : noEffects(); }

TM3Screen& TM3Board::scr() const { return screenOf(this); }
TM3Effects& TM3Board::fx() const { return effectsOf(this); }

// ---- data tables -------------------------------------------------------------------

void TM3Board::loadSettings(const std::string& path) { settings = readM3Settings(path); }

// Clearing first makes a reload replace the list instead of appending to it. Entries are read from
// index 1 up to chips::i after cappedCount, so a count of 3 reads entries 1, 2 and 3.
void TM3Board::loadChips(const std::string& path) {
    chipsList.clear();
    PRCMFile f = loadRCMFile(path);
    int n = cappedCount(f->getInt("chips::i"), path + " chips::i");
    for (int i = 1; i <= n; ++i) {
        PChipData cd = readChipData(*f, i, 1, loadImages);
        cd->m3Game = this;
        chipsList.push_back(cd);
    }
}

// Reads bonus kinds the same way as loadChips, then lists each typ once in upper case, so the typs
// bomb, BOMB and Suck give BOMB and SUCK.
void TM3Board::loadBonusChips(const std::string& path) {
    bonusList.clear();
    bonusyByType.clear();
    PRCMFile f = loadRCMFile(path);
    int n = cappedCount(f->getInt("chips::i"), path + " chips::i");
    for (int i = 1; i <= n; ++i) {
        PChipData cd = readChipData(*f, i, 1, loadImages);
        cd->m3Game = this;
        bonusList.push_back(cd);
    }
    for (const auto& cd : bonusList) {
        std::string t = upper(cd->typ);
        if (std::find(bonusyByType.begin(), bonusyByType.end(), t) == bonusyByType.end()) bonusyByType.push_back(t);
    }
}

void TM3Board::loadTiles(const std::string& path) {
    tilesList.clear();
    PRCMFile f = loadRCMFile(path);
    // Tiles count from 0 up to and including the count.
    int n = cappedCount(f->getInt("tiles::i"), path + " tiles::i");
    // The count is inclusive, so tiles::i = 4 gives five entries, 0 to 4.
    for (int i = 0; i <= n; ++i) {
        PTileData td = readTileData(*f, i, loadImages);
        td->m3Game = this;
        tilesList.push_back(td);
    }
}

void TM3Board::loadFrame(const std::string& path) {
    frameList.clear();
    PRCMFile f = loadRCMFile(path);
    int n = cappedCount(f->getInt("frames::i"), path + " frames::i");
    // Frames also count from 0 and include the count, so the list holds one entry more than
    // frames::i.
    for (int i = 0; i <= n; ++i) {
        PM3FrameData fd = readFrameData(*f, i, loadImages);
        fd->m3Game = this;
        frameList.push_back(fd);
    }
}

void TM3Board::loadOverImg(const std::string& path, int rows, int cols) {
    int w = 0, h = 0;
    // When the grid is empty or the file's size can't be read, it returns without touching
    // overImg, so any earlier picture stays. A 500 x 500 sheet cut 5 x 5 gives 25 frames of 100 x
    // 100, and maxOverImgF becomes 24.
    if (rows < 1 || cols < 1 || !plat::imageFileSize(path, w, h)) return;
    overImg = plat::loadAnimImage(path, w / cols, h / rows, 0, rows * cols,
                                  plat::IMAGE_FILTERED | plat::IMAGE_MIPMAPPED);
    maxOverImgF = static_cast<float>(rows * cols - 1);
    overImgAnimSpeed = 0.3f;
    plat::midHandleImage(overImg);
}

void TM3Board::loadBoardData() {
    loadSettings(dataRoot + "data/settings.dat");
    loadTiles(dataRoot + "data/tiles.dat");
    loadChips(dataRoot + "data/chips.dat");
    loadBonusChips(dataRoot + "data/bonusy.dat");
    loadFrame(dataRoot + "data/frames.dat");
    // Tables are read in any mode, but the selection sheet is loaded only when pictures are.
    if (loadImages) loadOverImg(dataRoot + "gfx/select.png", 5, 5);
}

namespace {
// A linear scan where the first entry with the id wins if ids repeat; it gives nullptr when no
// entry has the id.
template <class T>
std::shared_ptr<T> byId(const std::vector<std::shared_ptr<T>>& list, int id) {
    for (const auto& x : list)
        if (x->id == id) return x;
    return nullptr;
}
}  // namespace

PChipData TM3Board::getChipData(int id) const { return byId(chipsList, id); }
PChipData TM3Board::getBonusChipData(int id) const { return byId(bonusList, id); }
PTileData TM3Board::getTileData(int id) const { return byId(tilesList, id); }
PM3FrameData TM3Board::getFrameData(int id) const { return byId(frameList, id); }

// Returns the first frame that matches dx, dy and typ exactly; typ is compared case-sensitively.
PM3FrameData TM3Board::getFrameDataByDir(int dx, int dy, const std::string& typ) const {
    for (const auto& f : frameList)
        if (f->dx == dx && f->dy == dy && f->typ == typ) return f;
    return nullptr;
}

// ---- match finders --------------------------------------------------------------------

TChipResult TM3Board::getMatchedChips(TTile& tile) const {
    // A tile with no level gives nullopt. Each call builds a new finder, so no state carries over
    // from one search to the next.
    if (!tile.level) return std::nullopt;
    TMatchFinder f;
    return f.findMatch(*tile.level, tile);
}

TChipResult TM3Board::getMatchedChipsSwap(TTile& tile) const {
    if (!tile.level) return std::nullopt;
    TMatchFinderS f;
    return f.findMatch(*tile.level, tile);
}

TChipResult TM3Board::getMatchedChipsChain(TTile& tile) const {
    if (!tile.level) return std::nullopt;
    TMatchFinderC f;
    return f.findMatch(*tile.level, tile);
}

TChipResult TM3Board::getMatchedChipsChainSmall(TTile& tile) const {
    if (!tile.level) return std::nullopt;
    TMatchFinderC f;
    return f.findMatchSmall(*tile.level, tile);
}

// ---- what the pieces ask -------------------------------------------------------------------

int TM3Board::_isMatch(TTile&) { return 0; }

// Landings count only in swap mode; in the other match types a settled chip triggers nothing here.
void TM3Board::_isLandedMatch(TTile& tile) {
    if (matchType == MATCH_SWAP) _isMatch(tile);
}

// Matches on the chip's address, not on its kind, and skips null pairs.
int TM3Board::_isSwap(const TChip& chip) const {
    for (const auto& p : swapsList)
        if (p && (p->c1.get() == &chip || p->c2.get() == &chip)) return 1;
    return 0;
}

// Only the first pair that holds the chip is removed. Returning right after erase means the loop
// never touches the invalidated iterator.
void TM3Board::_removePair(const TChip& chip) {
    for (auto it = swapsList.begin(); it != swapsList.end(); ++it)
        if (*it && ((*it)->c1.get() == &chip || (*it)->c2.get() == &chip)) {
            // The cells stop being a swap, or a chip falling into one later would
            // count as swapped and match in mid-air.
            for (const PChip& ch : {(*it)->c1, (*it)->c2})
                if (PTile t = ch ? ch->getTile() : nullptr) t->swap.reset();
            swapsList.erase(it);
            return;
        }
}

int TM3Board::isInPair(const TChip& chip) const {
    for (const auto& p : listaPar)
        if (p && (p->c1.get() == &chip || p->c2.get() == &chip)) return 1;
    return 0;
}

void TM3Board::RandomMyChip(TTile& tile) {
    // Does nothing when the cell already has a chip or belongs to no level.
    if (!tile.level || tile.chip) return;
    PChipData kind = tile.level->getRandomChip();
    if (!kind) return;  // nothing to make on a level without kinds
    PChip ch = newChip(kind);
    tile.setChip(ch);
    ch->setState("MOVE-SHOW");
}

void TM3Board::firePowerUp(TChip&) {}

PBoardEffect TM3Board::createOdpad(const PChip& chip, const PTile& tile, int delay) {
    return fx().createOdpad(chip, tile, delay);
}

PBoardEffect TM3Board::carryDown(const PChip& chip, const PTile& tile) { return fx().carryDown(chip, tile); }

// ---- drawing ------------------------------------------------------------------------------

void TM3Board::drawBack() {
    if (!level) return;
    // The level's background picture is loaded on the first draw that needs it.
    if (!level->backImg && level->backGround) level->loadBackGround();
    // Resets colour, alpha, rotation, scale and blend so that state left by an earlier draw does
    // not tint or transform the backdrop or the still layer.
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setBlend(plat::BLEND_ALPHA);
    if (_drawStillLayer()) return;
    if (level->backImg) plat::drawImage(level->backImg, 0, 0);
}

namespace {
template <class F>
void eachTile(const PLevel& level, F f) {
    if (!level) return;
    for (auto& row : level->tile)
        for (auto& t : row)
            if (t) f(*t);
}
}  // namespace

void TM3Board::_drawTiles() {
    eachTile(level, [](TTile& t) { t.draw(0); });
}

void TM3Board::_drawRamka() {
    if (!level) return;
    for (auto& row : level->ramka)
        for (auto& f : row)
            if (f) f->draw();
}

void TM3Board::_drawChips() {
    eachTile(level, [this](TTile& t) {
        // Chips in a shuffle pair are left out here; _drawPaires draws them later, so each shows
        // once, above the resting chips.
        if (t.chip && !isInPair(*t.chip)) t.drawChip();
    });
}

void TM3Board::_drawChests() {
    eachTile(level, [](TTile& t) {
        if (t.chest > 0) t._drawChest();
    });
}

void TM3Board::_drawPaires() {
    for (const auto& p : listaPar) {
        if (!p) continue;
        if (p->c1) p->c1->drawNormalSpec();
        if (p->c2) p->c2->drawNormalSpec();
    }
}

void TM3Board::_drawLevelChains() {
    eachTile(level, [](TTile& t) { t.drawChain(); });
}

// Each pass draws over the ones before it, so chains end up on top and the backdrop at the bottom.
void TM3Board::drawBoard() {
    drawBack();
    _drawTiles();
    _drawRamka();
    _drawChips();
    _drawChests();
    _drawPaires();
    _drawLevelChains();
}
