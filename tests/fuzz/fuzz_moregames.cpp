// Fuzzes the more-games list: any bytes as "data/MORE_GAMES.dat" in a
// scratch game folder, then the row stepped through both ways. The slots
// must stay 2n + 4 for at most the games allowed, the selected slot inside
// them, and no picture named outside the game folder may be read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/globals.h"
#include "fuzzfolder.h"
#include "platform/log.h"
#include "screens/moregames.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile(""), frameDelta = 1, true);
    (void)ready;
    TFuzzFolder dir("fuzz-moregames");
    const std::string path = dir.put("data/MORE_GAMES.dat", data, size);
    dataRoot = dir.root();
    TMoreGames more;
    more.readGames(path);
    dataRoot.clear();
    const size_t slots = more.games.size();
    check(slots >= 4 && slots % 2 == 0 && slots <= 2 * TMoreGames::kMaxGames + 4);
    // No pictures load without a display: the games get stand-in ones so that the row can move.
    const size_t n = (slots - 4) / 2;
    for (size_t i = n + 2; i < 2 * n + 2 && i < slots; ++i) {
        more.games[i].img = std::make_shared<plat::TImage>();
        more.games[i].img->width = more.games[i].img->height = 200;
    }
    more.createTabs();
    // Steps chosen by the input's last bytes; the selection never leaves the row.
    for (size_t k = 0; k < 16 && k < size; ++k) {
        if (data[size - 1 - k] & 1) more._next();
        else more._prev();
        for (int f = 0; f < 40; ++f) more._updateGames();
        check(more.games.size() == slots && more.ind >= 0 && static_cast<size_t>(more.ind) < slots);
    }
    return 0;
}
