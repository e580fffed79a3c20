/*
 * Holds a match-three level's grid of cells and border pieces and reads or writes it as a key
 * file. readLevel turns a file's keys into a TLevel. It clamps odd values and logs each one
 * through problem, fills the cells row by row, empties holes, places chip creators, and refuses a
 * level on which no match can ever be made by clearing its grid. toFile writes the level's state
 * back as keys. Each cell is shared and points back at the level through a raw pointer, which the
 * destructor clears. Most other methods walk the grid to place, fill, test or fade it.
 */
#include "match3/level.h"

#include <algorithm>
#include <cmath>

#include "app/control.h"
#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "match3/background.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/levelmanager.h"
#include "match3/m3board.h"
#include "match3/m3frame.h"
#include "match3/tile.h"
#include "match3/tiledata.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/system.h"
#include "util/strings.h"

// Upper bounds for the six power-up counts; readLevel clamps each loaded count to its entry.
int powerUpMax[6] = {21, 24, 27, 30, 33, 36};

// Puts the six starting bounds back into powerUpMax, the same values the table starts with.
void initPowerUpMax() {
    const int v[6] = {21, 24, 27, 30, 33, 36};
    std::copy(v, v + 6, powerUpMax);
}

TLevel::~TLevel() {
    // Pieces that outlive their level (held by an effect) must not reach back into it.
    for (auto& row : tile)
        for (auto& t : row)
            if (t) t->level = nullptr;
    for (auto& row : ramka)
        for (auto& f : row)
            if (f) f->lvl = nullptr;
}

// Keeps each load issue in loadProblems for the caller and also writes it to the debug log. The
// call itself never stops loading.
void TLevel::problem(const std::string& what) {
    loadProblems.push_back(what);
    plat::debugLog("level: " + what);
}

// Returns null instead of indexing out of range, for a position off the grid or past a row's end,
// e.g. (-1, 0), or for any position once a refused level's grid has been cleared.
PTile TLevel::getTile(int r, int c) const {
    if (!inside(r, c) || static_cast<size_t>(r) >= tile.size() || static_cast<size_t>(c) >= tile[r].size())
        return nullptr;
    return tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
}

// Null without a level manager, a quest world or a profile. Otherwise it gives the data for the
// quest world's current stage and level numbers.
std::shared_ptr<TLevelData> TLevel::getMyLevelData() const {
    if (!levelManager || !questWorld || !questWorld->hasProfile()) return nullptr;
    return levelManager->getQuestLevelData(questWorld->nrStageu(), questWorld->nrLevelu());
}

// Linear scan of every cell that returns 1 at the first chip with that id. Each cell must exist,
// as createEmptyTilesTab makes them.
int TLevel::isChip(int id) const {
    for (const auto& row : tile)
        for (const auto& t : row)
            if (t->chip && t->chip->cd && t->chip->cd->id == id) return 1;
    return 0;
}

// The argument is unused. As a side effect, noPuzzleChip ends as 1 only if no cell holds a puzzle
// piece. The result is 1 once no cell of kind 2 or 3 is left.
int TLevel::allTilesAre(int) {
    noPuzzleChip = 1;
    int done = 1;
    for (const auto& row : tile)
        for (const auto& t : row) {
            if (t->chip && t->chip->isPuzzle()) noPuzzleChip = 0;
            // Only layered cells are goals; other kinds above 1 are plain cells
            // with other art and must not keep a level from being won.
            if (t->kind() == 2 || t->kind() == 3) done = 0;
        }
    return done;
}

// Gives every cell the same tile kind. With no board, td becomes null for each cell.
void TLevel::fillLevel(int id) {
    PTileData td = m3Game ? m3Game->getTileData(id) : nullptr;
    for (auto& row : tile)
        for (auto& t : row) t->td = td;
}

// The bottom row counts as having nothing below it, as does a cell above a hole. readLevel uses
// this to find puzzle pieces saved where they leave the board.
int TLevel::tileBelowIsEmpty(int r, int c) const {
    if (r >= rows - 1) return 1;
    PTile below = getTile(r + 1, c);
    return !below || below->kind() == 0 ? 1 : 0;
}

// Replaces the grid with rows × cols fresh cells, each knowing its row, its column and this level.
// Tile kinds and chips are set afterwards.
void TLevel::createEmptyTilesTab() {
    tile.assign(static_cast<size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
        auto& row = tile[static_cast<size_t>(r)];
        row.reserve(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            auto t = std::make_shared<TTile>();
            t->level = this;
            t->r = r;
            t->c = c;
            row.push_back(t);
        }
    }
}

void TLevel::shutDown() {
    for (auto& row : tile)
        for (auto& t : row) t->shutDown();
}

// Centres the grid on (lx, ly), with sx, sy as its top-left corner and cell positions truncated to
// whole pixels. For example, 8 columns of sizeX 48 centred at lx 400 give sx 208 and put column 2
// at x 304. Without settings the size is 0 and every cell sits at the centre.
void TLevel::countDims() {
    const float w = settings ? settings->sizeX : 0, h = settings ? settings->sizeY : 0;
    sx = lx - w * cols / 2;
    sy = ly - h * rows / 2;
    for (auto& row : tile)
        for (auto& t : row) {
            t->dim.x = static_cast<float>(static_cast<int>(sx + w * t->c));
            t->dim.y = static_cast<float>(static_cast<int>(sy + h * t->r));
        }
}

// Border positions are worked out from the cell positions, so countDims runs first. Border dims
// are rebuilt only once border pieces exist.
void TLevel::setPosition(float x, float y) {
    lx = x;
    ly = y;
    countDims();
    if (!ramka.empty()) createFrameDims();
}

int TLevel::_isMatch(TTile& t) { return m3Game ? m3Game->_isMatch(t) : 0; }

// 1 only when the board finds at least three matched chips through the cell at (r, c). It is 0 off
// the grid or without a board.
int TLevel::checkMatch(int r, int c) {
    PTile t = getTile(r, c);
    if (!t || !m3Game) return 0;
    TChipResult m = m3Game->getMatchedChips(*t);
    return m && m->size() > 2 ? 1 : 0;
}

// Null when no kind may appear. Rand(1, size) minus one turns the draw into a zero-based index.
PChipData TLevel::getRandomChip() const {
    if (availableChips.empty()) return nullptr;
    return availableChips[static_cast<size_t>(Rand(1, static_cast<int>(availableChips.size())) - 1)];
}

// Walks up from the cell above t and lifts each chip into its fall. It stops at the top edge or at
// the first hole, chained cell or empty cell, so only the unbroken column of chips above t moves.
void TLevel::moveChipsUp(TTile& t) {
    for (int r = t.r - 1; r >= 0; --r) {
        PTile above = getTile(r, t.c);
        if (!above || above->kind() == 0 || above->chain > 0 || !above->chip) return;
        above->chip->moveUpToFall();
    }
}

// Only ever sets saPuzzle to 1; a board without puzzle pieces keeps the earlier value.
void TLevel::checkIfPuzzles() {
    for (const auto& row : tile)
        for (const auto& t : row)
            if (t->chip && t->chip->isPuzzle()) saPuzzle = 1;
}

void TLevel::setBackGround(int id) {
    backGround = getBackGround(id);
    loadBackGround();
}

// A missing picture is reported in a message box with its absolute path and file type. backImg
// then stays null and nothing else stops.
void TLevel::loadBackGround() {
    if (!backGround) return;
    backImg = plat::loadImage(backGround->url);
    if (!backImg)
        plat::messageBox("no background image: " + plat::absolutePath(backGround->url) +
                         " FILETYPE : " + std::to_string(static_cast<int>(plat::fileType(backGround->url))));
}

void TLevel::setGlobalAlpha(float a) {
    for (auto& row : tile)
        for (auto& t : row) t->setMyAlpha(a);
}

void TLevel::setFrameAlpha(float a) {
    for (auto& row : ramka)
        for (auto& f : row) f->a = a;
}

// ---- saving ----------------------------------------------------------------------

bool TLevel::save(const std::string& path) { return toFile()->save(path) == 0; }

// Rebuilds chipCreators from the cells' creator flags before writing, so the saved list follows
// the cells, and refreshes saPuzzle from the chips.
PRCMFile TLevel::toFile() {
    PRCMFile f = newRCMFile();
    chipCreators.clear();
    for (const auto& row : tile)
        for (const auto& t : row)
            if (t->creator) chipCreators.push_back(newDimXY(static_cast<float>(t->r), static_cast<float>(t->c)));
    checkIfPuzzles();

    // Every numeric value is stored as a float, counts and ids included. The index picks the slot
    // of a key with several values, such as dims.
    auto num = [&](const std::string& key, double v, int index = 0) { f->setFloat(key, v, index); };
    num("level::data::dims", rows, 0);
    num("level::data::dims", cols, 1);
    num("level::data::backGround", backGround ? backGround->id : 0);
    num("level::data::time", czas, 0);
    num("level::data::time", maxCzas, 1);
    num("level::data::score", score);
    num("level::data::collect", collect);
    num("level::data::tilesCount", tilesCount);
    num("level::data::coinsCollected", coinsCollected);
    num("level::data::highestMatch", highestMatch);
    f->setString("level::data::matchType", matchType);
    f->setString("level::data::saPuzzle", std::to_string(saPuzzle));
    f->setString("level::data::puzzles", std::to_string(puzzles));
    num("level::data::cash", cashCollected);
    num("level::data::stars", stars);
    num("level::data::nextChangeTime", nextChangeTime);
    for (int k = 0; k < 6; ++k) num("level::data::powerUp" + std::to_string(k), powerUp[k]);
    for (int k = 0; k < 4; ++k) num("level::zasoby::res" + std::to_string(k), zasob[k]);

    // A chip list is saved as its ids joined by single spaces, e.g. kinds 1, 3 and 7 as "1 3 7",
    // which tokens splits again on reading.
    auto ids = [](const std::vector<PChipData>& list) {
        std::string s;
        for (const auto& cd : list) {
            if (!s.empty()) s += ' ';
            s += std::to_string(cd->id);
        }
        return s;
    };
    f->setString("level::data::availableChips", ids(availableChips));
    f->setString("level::data::availableBonus", ids(availableBonus));

    // Each row becomes four space-separated lines: tile kinds, chip ids, chain counts and chest
    // levels, with 0 for an empty cell.
    for (int r = 0; r < rows; ++r) {
        std::string kinds, chips, chains, chests;
        for (int c = 0; c < cols; ++c) {
            const PTile& t = tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const std::string sep = c ? " " : "";
            kinds += sep + std::to_string(t->kind());
            chips += sep + std::to_string(t->chip && t->chip->cd ? t->chip->cd->id : 0);
            chains += sep + std::to_string(t->chain);
            chests += sep + std::to_string(t->chest);
        }
        const std::string n = std::to_string(r);
        f->setString("level::tiles::row" + n, kinds);
        f->setString("level::chips::row" + n, chips);
        f->setString("level::chain::row" + n, chains);
        f->setString("level::chest::row" + n, chests);
    }
    // Creators are numbered from 1 (cc1, cc2, ...), as readLevel reads them, and each stores its
    // row then its column.
    num("level::chipCreators::i", static_cast<double>(chipCreators.size()));
    for (size_t k = 0; k < chipCreators.size(); ++k) {
        const std::string key = "level::chipCreators::cc" + std::to_string(k + 1);
        num(key, chipCreators[k].x, 0);
        num(key, chipCreators[k].y, 1);
    }
    for (size_t i = 0; i < ramka.size(); ++i)
        for (size_t j = 0; j < ramka[i].size(); ++j) {
            // The piece list comes in quotes; the writer quotes text values itself.
            std::string pieces = ramka[i][j]->getString();
            // One pair of outer quotes is removed, and only when both ends carry one; a lone quote
            // stays.
            if (pieces.size() >= 2 && pieces.front() == '"' && pieces.back() == '"')
                pieces = pieces.substr(1, pieces.size() - 2);
            // Each cell's piece list fills one slot of its row's key, indexed by column.
            f->setString("level::frame::row" + std::to_string(i), pieces, static_cast<int>(j));
        }
    return f;
}

// ---- loading ---------------------------------------------------------------------

namespace {
// Splits on spaces, tabs and line breaks. A run of separators gives no empty token, so "1  2"
// yields two tokens and blank text yields none.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// A whole token as an integer; false (and the leading number, or 0) when it is not one.
bool parseInt(const std::string& tok, int& v) {
    // The result of toInt is clamped to the int range, so an oversized number stays at the limit
    // instead of wrapping.
    long long n = toInt(tok);
    v = static_cast<int>(std::clamp<long long>(n, -2147483647LL - 1, 2147483647LL));
    // A lone sign is rejected. tok is never empty here because tokens drops empty pieces.
    size_t i = (tok[0] == '-' || tok[0] == '+') ? 1 : 0;
    if (i >= tok.size()) return false;
    // Any non-digit after the sign, as in "12a" or "1.5", makes the token invalid, while v keeps
    // what toInt gave.
    for (; i < tok.size(); ++i)
        if (tok[i] < '0' || tok[i] > '9') return false;
    return true;
}

// One row of cell values: `cols` numbers, missing ones 0.
std::vector<int> readRow(TRCMFile& f, const std::string& key, int cols, bool mayBeShort, TLevel& lvl) {
    // Only slot 0 of the key is read. Tokens beyond cols are ignored without a report.
    std::vector<std::string> toks = tokens(f.getString(key, 0));
    std::vector<int> v(static_cast<size_t>(cols), 0);
    bool bad = false;
    for (size_t i = 0; i < toks.size() && i < v.size(); ++i)
        if (!parseInt(toks[i], v[i])) bad = true;
    if (bad) lvl.problem(key + " holds a value that is not a whole number; it reads as its leading number or 0");
    // Only the chest rows are read with mayBeShort, so only they may be absent or short without a
    // report.
    if (!mayBeShort && toks.empty())
        lvl.problem(key + " is missing; the row reads as 0");
    else if (!mayBeShort && static_cast<int>(toks.size()) < cols)
        lvl.problem(key + " holds " + std::to_string(toks.size()) + " values for " + std::to_string(cols) +
                    " columns; the missing ones read as 0");
    return v;
}

// Returns v unchanged inside [lo, hi]. Otherwise it returns the nearer bound and reports it, e.g.
// stars 5 read as 3.
int clampLogged(TLevel& lvl, int v, int lo, int hi, const std::string& what) {
    if (v >= lo && v <= hi) return v;
    int c = std::clamp(v, lo, hi);
    lvl.problem(what + " " + std::to_string(v) + " read as " + std::to_string(c));
    return c;
}

// Why no match can ever be made on the level, or "" when one can. A match
// needs three cells together (in a line for a swap, through any of the eight
// neighbours for a chain) that are not holes and hold no chest; a chest only
// opens when a chip is destroyed beside it, so a chest counts once a cell
// beside it can match. A bonus chip on the board can open chests by itself.
std::string unplayable(const TLevel& L) {
    // An empty grid returns "", so it is never refused here.
    if (L.rows <= 0 || L.cols <= 0) return "";
    const int n = L.rows * L.cols;
    std::vector<char> open(static_cast<size_t>(n)), live(static_cast<size_t>(n), 0);
    bool anyCell = false, anyChip = false;
    // A bonus chip on an open cell makes the level playable at once. Otherwise a cell starts open
    // when it is not a hole and holds no chest.
    for (int i = 0; i < n; ++i) {
        const TTile& t = *L.tile[static_cast<size_t>(i / L.cols)][static_cast<size_t>(i % L.cols)];
        anyCell = anyCell || t.kind() != 0;
        anyChip = anyChip || t.chip;
        if (t.kind() != 0 && t.chest == 0 && t.chip && t.chip->isBonus()) return "";
        open[static_cast<size_t>(i)] = t.kind() != 0 && t.chest == 0;
    }
    if (!anyCell) return "every cell is a hole";
    if (!anyChip && L.availableChips.empty()) return "no chip is on it and no kind may appear";
    // Repeats until no chest opens, because an opened chest can join two groups into one large
    // enough to open further chests.
    for (bool grew = true; grew;) {
        grew = false;
        // Open cells in a group of three or more (eight neighbours) may match.
        std::vector<char> seen(static_cast<size_t>(n), 0);
        std::vector<int> group, stack;
        for (int i = 0; i < n; ++i) {
            if (seen[static_cast<size_t>(i)] || !open[static_cast<size_t>(i)]) continue;
            group.clear();
            stack.assign(1, i);
            seen[static_cast<size_t>(i)] = 1;
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                group.push_back(k);
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        // The eight neighbours include diagonals. The cell itself is reached too,
                        // but it is already seen and so skipped.
                        const int r = k / L.cols + dr, c = k % L.cols + dc;
                        if (!L.inside(r, c) || seen[static_cast<size_t>(r * L.cols + c)] ||
                            !open[static_cast<size_t>(r * L.cols + c)])
                            continue;
                        seen[static_cast<size_t>(r * L.cols + c)] = 1;
                        stack.push_back(r * L.cols + c);
                    }
            }
            // For example, two open cells between holes stay dead, while three in a diagonal line
            // become live.
            if (group.size() >= 3)
                for (int k : group) live[static_cast<size_t>(k)] = 1;
        }
        // A chest beside a cell that may match opens in time.
        for (int i = 0; i < n; ++i) {
            // Only chests, the closed non-hole cells, are tested. A chest opens when an edge
            // neighbour, not a diagonal one, is live.
            if (open[static_cast<size_t>(i)] || !L.getTile(i / L.cols, i % L.cols)->kind()) continue;
            const int r = i / L.cols, c = i % L.cols;
            for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                if (L.inside(r + dr, c + dc) && live[static_cast<size_t>((r + dr) * L.cols + c + dc)]) {
                    open[static_cast<size_t>(i)] = 1;
                    grew = true;
                    break;
                }
        }
    }
    // Playable as soon as any cell is live after the last pass.
    for (char v : live)
        if (v) return "";
    return "no three cells together can ever hold chips that match (holes and chests that never open)";
}

// Every odd value is reported and replaced, so the result is always a usable level, at worst an
// empty or refused one. board may be null: settings are then made fresh and no tile or chip kind
// can be looked up.
PLevel readLevel(TRCMFile& f, TM3Board* board, const std::string& matchType) {
    auto lvl = std::make_shared<TLevel>();
    TLevel& L = *lvl;
    L.m3Game = board;
    L.settings = board ? board->settings : std::make_shared<TM3Settings>();
    L.matchType = matchType;
    // Case is ignored, so "group" and "Group" both select group mode.
    const bool group = upper(matchType) == "GROUP";

    // ---- data ----
    int rows = f.getInt("level::data::dims", 0), cols = f.getInt("level::data::dims", 1);
    // Negative dims empty the level. Oversize dims are cut side by side, so only the side that is
    // too long shrinks.
    if (rows < 0 || cols < 0) {
        L.problem("negative dims " + std::to_string(rows) + " x " + std::to_string(cols) + "; the level is empty");
        rows = cols = 0;
    }
    if (rows > kMaxLevelRows || cols > kMaxLevelCols) {
        L.problem("dims " + std::to_string(rows) + " x " + std::to_string(cols) + " cut to at most " +
                  std::to_string(kMaxLevelRows) + " x " + std::to_string(kMaxLevelCols));
        rows = std::min(rows, kMaxLevelRows);
        cols = std::min(cols, kMaxLevelCols);
    }
    // A grid with one side 0 has no cells, so both sides are set to 0 to match the empty tile
    // table.
    if (rows == 0 || cols == 0) rows = cols = 0;
    L.rows = rows;
    L.cols = cols;
    const int bgId = f.getInt("level::data::backGround");
    L.czas = f.getInt("level::data::time", 0);
    L.maxCzas = f.getInt("level::data::time", 1);
    L.score = f.getInt("Level::data::score");
    L.coinsCollected = f.getInt("Level::data::coinsCollected");
    L.collect = f.getInt("Level::data::collect");
    L.tilesCount = f.getInt("Level::data::tilesCount");
    L.highestMatch = f.getInt("Level::data::highestMatch");
    L.levelTime = f.getInt("Profile::levelTime");
    // saPuzzle is read as text, the way toFile writes it, and kept to 0 or 1. A negative puzzles
    // count becomes 0 without a report.
    L.saPuzzle = static_cast<int>(std::clamp<long long>(toInt(f.getString("level::data::saPuzzle")), 0, 1));
    L.puzzles = std::max(0, f.getInt("level::data::puzzles"));
    for (int k = 0; k < 4; ++k) L.zasob[k] = f.getInt("level::zasoby::res" + std::to_string(k));
    L.cashCollected = f.getInt("level::data::cash");
    L.stars = clampLogged(L, f.getInt("level::data::stars"), 0, 3, "stars");
    L.nextChangeTime = f.getInt("level::data::nextChangeTime");
    // Each power-up count is kept to 0..powerUpMax[k], e.g. a count of 30 in slot 0 reads as 21.
    for (int k = 0; k < 6; ++k)
        L.powerUp[k] = clampLogged(L, f.getInt("level::data::powerUp" + std::to_string(k)), 0, powerUpMax[k],
                                   "powerUp" + std::to_string(k));
    // The picture loads only when the board wants images. An unknown id of 0 passes without a
    // report.
    if (PBackGround bg = getBackGround(bgId)) {
        L.backGround = bg;
        if (board && board->loadImages) L.setBackGround(bg->id);
    } else if (bgId != 0) {
        L.problem("unknown background " + std::to_string(bgId));
    }
    L.createEmptyTilesTab();

    // ---- kinds that may appear ----
    L.log_availableChips = f.getString("level::data::availableChips");
    // Tokens that are not whole numbers or name no kind on the board are skipped with a report.
    // The file's order is kept, and group mode below relies on it.
    for (const auto& tok : tokens(L.log_availableChips)) {
        int id = 0;
        bool number = parseInt(tok, id);
        PChipData cd = number && board ? board->getChipData(id) : nullptr;
        // New chips are colour chips: a stream of puzzle pieces would never
        // end the level, and coins come by their own rule.
        if (cd && (!cd->proper() || cd->isCoin))
            L.problem("available chip " + tok + " is a puzzle piece or the coin, not a colour chip; skipped");
        else if (cd) L.availableChips.push_back(cd);
        else L.problem("available chip \"" + tok + "\" is not a chip kind; skipped");
    }
    for (const auto& tok : tokens(f.getString("level::data::availableBonus"))) {
        int v = 0;
        bool number = parseInt(tok, v);
        // A bonus may be given by its full id or by its offset from 100, e.g. 5 and 105 name the
        // same bonus. Values of -100 and below are rejected.
        PChipData cd = number && board && v > -100 ? board->getBonusChipData(v >= 100 ? v : v + 100) : nullptr;
        if (cd) L.availableBonus.push_back(cd);
        else L.problem("available bonus \"" + tok + "\" is not a bonus kind; skipped");
    }

    // ---- cells ----
    int unknownTiles = 0, unknownChips = 0, badChains = 0, badChests = 0, keptKinds = 0, onHoles = 0;
    bool groupWithoutKinds = false;
    std::string firstUnknownTile, firstUnknownChip, firstOnHole;
    for (int r = 0; r < rows; ++r) {
        const std::string n = std::to_string(r);
        // Kinds, chips and chains must give a value for every column or a problem is logged; chest
        // rows may be short.
        std::vector<int> kinds = readRow(f, "level::tiles::row" + n, cols, false, L);
        std::vector<int> chips = readRow(f, "level::chips::row" + n, cols, false, L);
        std::vector<int> chains = readRow(f, "level::chain::row" + n, cols, false, L);
        std::vector<int> chests = readRow(f, "level::chest::row" + n, cols, true, L);
        for (int c = 0; c < cols; ++c) {
            const size_t ci = static_cast<size_t>(c);
            const std::string where = "[" + n + ", " + std::to_string(c) + "]";
            const int fileChip = chips[ci];
            // k is the kind actually placed. fileChip keeps the file's id to tell bonus ids from
            // regular ones and for reports.
            int k = fileChip;
            if (group && k > 0 && k < 100 && board) {
                // Group mode plays with the first five kinds. Only ordinary colour
                // chips are swapped for the first kind: puzzle pieces and coins are
                // the level's goals and stay as they are.
                PChipData cd = board->getChipData(k);
                bool ordinary = cd && cd->proper() && !cd->isCoin;
                bool inFirstFive = false;
                // Only the first five available kinds count, in file order.
                for (size_t i = 0; i < L.availableChips.size() && i < 5; ++i)
                    if (L.availableChips[i]->id == k) inFirstFive = true;
                if (ordinary && !inFirstFive) {
                    if (L.availableChips.empty()) groupWithoutKinds = true;
                    else k = L.availableChips[0]->id;
                } else if (!ordinary && cd) {
                    ++keptKinds;
                }
            }
            auto t = L.tile[static_cast<size_t>(r)][ci];
            // An unknown kind leaves td null and the cell a hole, as the report below states.
            t->td = board ? board->getTileData(kinds[ci]) : nullptr;
            if (!t->td && kinds[ci] != 0) {
                if (!unknownTiles++) firstUnknownTile = std::to_string(kinds[ci]) + " at " + where;
            }
            PChipData kind;
            // Ids over 100 are looked up as bonus kinds under their own id and are never swapped
            // by group mode. Exactly 100 goes to the regular lookup.
            if (fileChip > 100) kind = board ? board->getBonusChipData(fileChip) : nullptr;
            else if (fileChip != 0) kind = board ? board->getChipData(k) : nullptr;
            if (fileChip != 0 && !kind) {
                if (!unknownChips++) firstUnknownChip = std::to_string(fileChip) + " at " + where;
            }
            // Out-of-range chains and chests are counted for one summary report and clamped, e.g.
            // a chain of 5 becomes 2 and -1 becomes 0.
            if (chains[ci] < 0 || chains[ci] > 2) ++badChains;
            if (chests[ci] < 0 || chests[ci] > 2) ++badChests;
            t->chain = std::clamp(chains[ci], 0, 2);
            t->chest = std::clamp(chests[ci], 0, 2);
            // A hole holds nothing: a chip there could never be matched or
            // reached, yet would fall into the cell below it.
            if (t->kind() == 0 && (kind || t->chain || t->chest)) {
                if (!onHoles++) firstOnHole = where;
                kind = nullptr;
                t->chain = t->chest = 0;
            }
            // Each placed chip is a new object, so no two cells share a chip.
            if (kind) t->setChip(newChip(kind));
        }
    }
    // Reports are summarised as one line per issue, giving a count and the first position instead
    // of one line per cell.
    if (onHoles)
        L.problem(std::to_string(onHoles) + " hole(s) hold a chip, chain or chest (first " + firstOnHole +
                  "); they are left empty");
    if (unknownTiles)
        L.problem(std::to_string(unknownTiles) + " cell(s) of unknown tile kind (first " + firstUnknownTile +
                  "); they are holes");
    if (unknownChips)
        L.problem(std::to_string(unknownChips) + " chip(s) of unknown kind (first " + firstUnknownChip +
                  "); the cells are left empty");
    if (badChains) L.problem(std::to_string(badChains) + " chain count(s) outside 0-2 kept to that range");
    if (badChests) L.problem(std::to_string(badChests) + " chest level(s) outside 0-2 kept to that range");
    if (groupWithoutKinds) L.problem("group mode without available chips: chips are kept as they are");
    if (keptKinds) plat::debugLog("level: group mode keeps " + std::to_string(keptKinds) + " puzzle piece(s) and coin(s)");

    // A save can catch a puzzle piece as it lands where it is collected; read
    // back at rest there it would never land again, and the level could not be won.
    if (!f.getString("level::data::matchType").empty()) {
        int stranded = 0;
        for (const auto& row : L.tile)
            for (const auto& t : row)
                if (t->chip && t->chip->isPuzzle() && L.tileBelowIsEmpty(t->r, t->c)) {
                    t->chip.reset();
                    ++L.puzzles;
                    ++stranded;
                }
        if (stranded)
            plat::debugLog("level: the saved board held " + std::to_string(stranded) +
                           " puzzle piece(s) where they leave the board; counted as collected");
    }

    // ---- creators ----
    int n = f.getInt("level::chipCreators::i");
    PRCMGroup cg = f.getGroup(splitKey("level::chipCreators::i"));
    const int entries = cg ? static_cast<int>(cg->_listaWpisow.size()) : 0;
    if (n < 0 || n > entries) {
        L.problem("chipCreators::i " + std::to_string(n) + " but the group holds " + std::to_string(entries) +
                  " entries");
        n = std::clamp(n, 0, entries);
    }
    for (int k = 1; k <= n; ++k) {
        const std::string key = "level::chipCreators::cc" + std::to_string(k);
        // Each creator needs both a row slot and a column slot.
        if (f.valueCount(key) < 2) {
            L.problem(key + " is missing or lacks its column; skipped");
            continue;
        }
        const float x = f.getFloat(key, 0), y = f.getFloat(key, 1);
        // The test is written negated so that a NaN coordinate fails it too. x is the row and y
        // the column, and a value like 2.7 is then truncated to row 2.
        if (!(x >= 0 && x < static_cast<float>(rows) && y >= 0 && y < static_cast<float>(cols))) {
            L.problem(key + " (" + trim(f.getString(key, 0)) + ", " + trim(f.getString(key, 1)) + ") lies outside the " +
                      std::to_string(rows) + " x " + std::to_string(cols) + " grid; skipped");
            continue;
        }
        PTile& t = L.tile[static_cast<size_t>(x)][static_cast<size_t>(y)];
        // New chips would appear over the hole and hang there.
        if (t->kind() == 0) {
            L.problem(key + " (" + std::to_string(t->r) + ", " + std::to_string(t->c) + ") is a hole; skipped");
            continue;
        }
        t->creator = 1;
        L.chipCreators.push_back(newDimXY(x, y));
    }
    // Reported but not refused, since chips already on the board can still be matched.
    if (L.availableChips.empty() && rows > 0)
        L.problem("no available chip kinds: no new chip will ever appear on the board");
    // A refused level keeps its reports but loses its grid and creators and reads as 0 x 0, so
    // callers see refused set instead of a board that can never be won.
    if (std::string why = unplayable(L); !why.empty()) {
        L.problem("the level cannot be played: " + why);
        L.refused = true;
        L.tile.clear();
        L.chipCreators.clear();
        L.rows = L.cols = 0;
    }

    // Border pieces are built from the final grid, after any refusal has cleared it.
    L.CreateLevelFrames();

    // Play-log totals: the sum of td->match over the cells and the number of puzzle pieces at the
    // start.
    for (const auto& row : L.tile)
        for (const auto& t : row) {
            if (t->td) L.log_tilesToBrake += t->td->match;
            if (t->chip && t->chip->isPuzzle()) ++L.log_iloscPuzzli;
        }
    return lvl;
}
}  // namespace

// A missing file is only logged. The loaded result is read anyway, and with no keys the level
// comes out empty.
PLevel loadLevel(const std::string& path, TM3Board* board, const std::string& matchType) {
    PRCMFile f = loadRCMFile(path);
    if (!plat::fileExists(path)) plat::debugLog("level: no level file " + path + "; the level is empty");
    return readLevel(*f, board, matchType);
}

// Parses level text held in memory through the same reader, with name stored as the file's path.
// The text is parsed into groups only when checkTxt returns 1.
PLevel loadLevelText(const std::string& text, TM3Board* board, const std::string& matchType,
                     const std::string& name) {
    TRCMFile f;
    f._path = name;
    f._txt = decodeText(text);
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    return readLevel(f, board, matchType);
}
