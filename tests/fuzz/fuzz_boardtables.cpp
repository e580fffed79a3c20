// Fuzzes the board's data tables: the input is read, in a scratch game
// folder, as each of "data/chips.dat", "data/bonusy.dat", "data/tiles.dat",
// "data/frames.dat" and "data/backgrounds.dat" (the shipped files seed it
// with every kind's keys). Counts stay within what a real file holds, and
// every record read is whole and knows its board.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/globals.h"
#include "fuzzfolder.h"
#include "match3/background.h"
#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/m3board.h"
#include "match3/tiledata.h"
#include "platform/log.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}

template <class List>
void checkRecords(const List& list, const TM3Board& b) {
    check(list.size() <= 4097);
    for (const auto& r : list) check(r && r->m3Game == &b);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile(""), true);
    (void)ready;
    TFuzzFolder dir("fuzz-boardtables");
    const std::string path = dir.put("data/table.dat", data, size);
    TM3Board b;
    b.loadImages = false;
    b.loadChips(path);
    checkRecords(b.chipsList, b);
    b.loadBonusChips(path);
    checkRecords(b.bonusList, b);
    check(b.bonusyByType.size() <= b.bonusList.size());
    b.loadTiles(path);
    checkRecords(b.tilesList, b);
    b.loadFrame(path);
    checkRecords(b.frameList, b);

    dir.put("data/backgrounds.dat", data, size);
    dataRoot = dir.root();
    loadBackGroundList();
    dataRoot.clear();
    check(backGroundList.size() <= 4096);
    for (const auto& bg : backGroundList) check(bg && getBackGround(bg->id));
    backGroundList.clear();
    return 0;
}
