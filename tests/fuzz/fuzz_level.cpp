// Fuzzes the level reader: any bytes as a level file, read in each match
// type, then the border, the win test and the three match finders over the
// grid, and a save that must read back as the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "datafiles/rcmfile.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/m3frame.h"
#include "match3/tile.h"
#include "match3/tiledata.h"
#include "platform/log.h"

namespace {
// The shipped kinds, without pictures.
TM3Board& board() {
    static TM3Board* b = [] {
        // Log lines are kept in memory until a log file is chosen; a fuzzer
        // run must not pile them up.
        plat::setLogFile("");
        auto* bd = new TM3Board();
        bd->loadImages = false;
        bd->settings->sizeX = bd->settings->sizeY = 48;
        for (int id = 0; id <= 3; ++id) {
            auto td = std::make_shared<TTileData>();
            td->id = id;
            td->match = id >= 2 ? id - 1 : 0;
            bd->tilesList.push_back(td);
        }
        auto chip = [](int id, int puzzle, int coin, const char* typ) {
            auto cd = std::make_shared<TChipData>();
            cd->id = id;
            cd->puzzleChip = puzzle;
            cd->isCoin = coin;
            cd->typ = typ;
            return cd;
        };
        for (int id = 1; id <= 8; ++id) bd->chipsList.push_back(chip(id, 0, 0, ""));
        bd->chipsList.push_back(chip(50, 1, 0, ""));
        bd->chipsList.push_back(chip(56, 0, 1, ""));
        for (int id = 101; id <= 115; ++id) bd->bonusList.push_back(chip(id, 0, 0, "BOMB"));
        const int dirs[13][3] = {{0, 0, 0},   {-1, 0, 0}, {0, -1, 0}, {1, 0, 0},  {0, 1, 0},  {1, 1, 0},  {-1, 1, 0},
                                 {-1, -1, 0}, {1, -1, 0}, {1, 1, 1},  {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
        for (int id = 0; id <= 25; ++id) {
            auto fd = std::make_shared<TM3FrameData>();
            fd->id = id;
            if (id < 13) {
                fd->dx = dirs[id][0];
                fd->dy = dirs[id][1];
                fd->typ = dirs[id][2] ? "IN" : "";
            } else {
                fd->typ = "DECO";
            }
            bd->frameList.push_back(fd);
        }
        return bd;
    }();
    return *b;
}

int chipId(const PTile& t) { return t->chip && t->chip->cd ? t->chip->cd->id : 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kTypes[3] = {"SWAP", "CHAIN", "GROUP"};
    const char* type = kTypes[size ? data[0] % 3 : 0];
    std::string text(reinterpret_cast<const char*>(data), size);
    TM3Board& b = board();
    PLevel l = loadLevelText(text, &b, type);
    b.level = l;
    if (static_cast<int>(l->tile.size()) != l->rows || static_cast<int>(l->ramka.size()) != l->rows + 2) std::abort();
    l->setPosition(512, 386);
    (void)l->allTilesAre(0);
    // Each finder copies the whole grid: searching from the first 24 cells
    // keeps big boards fast enough to fuzz.
    int searched = 0;
    for (int r = 0; r < l->rows; ++r)
        for (int c = 0; c < l->cols; ++c) {
            PTile t = l->getTile(r, c);
            if (!t || static_cast<int>(l->tile[r].size()) != l->cols) std::abort();
            if (++searched > 24) continue;
            (void)b.getMatchedChips(*t);
            (void)b.getMatchedChipsSwap(*t);
            TChipResult route = b.getMatchedChipsChain(*t);
            // A chain route never holds a chip twice.
            if (route)
                for (size_t i = 0; i < route->size(); ++i)
                    for (size_t j = i + 1; j < route->size(); ++j)
                        if ((*route)[i] == (*route)[j]) std::abort();
            (void)b.getMatchedChipsChainSmall(*t);
            (void)l->tileBelowIsEmpty(r, c);
        }
    // What the level writes reads back as the same level.
    std::string saved = l->toFile()->toText();
    PLevel back = loadLevelText(saved, &b, "SWAP");
    if (back->rows != l->rows || back->cols != l->cols) std::abort();
    for (int r = 0; r < l->rows; ++r)
        for (int c = 0; c < l->cols; ++c) {
            PTile x = l->getTile(r, c), y = back->getTile(r, c);
            if (x->kind() != y->kind() || chipId(x) != chipId(y) || x->chain != y->chain || x->chest != y->chest ||
                x->creator != y->creator)
                std::abort();
        }
    b.level.reset();
    return 0;
}
