// Fuzzes the tutorial's tip file: the input is cut into "data/tutorial.dat"
// and its text file (at the first "\n--\n"). Every tip read must be whole:
// an upper-case id found again by that id, its script as the file gives it,
// and a start from the beginning of that script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "datafiles/textcodec.h"
#include "datafiles/txtfile.h"
#include "fuzzfolder.h"
#include "game/tutorial.h"
#include "platform/log.h"
#include "util/strings.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile(""), true);
    (void)ready;
    const auto parts = splitFuzzInput(data, size, 1);
    TTutorial tut;
    tut.readTips(decodeText(parts[0]), splitLines(decodeText(parts[1])));
    for (const auto& tip : allTutorialTips) {
        check(tip && tip->id == upper(tip->id) && tip->screen == upper(tip->screen));
        check(tut.getTipById(tip->id) != nullptr);
        tip->reset();
        check(tip->actions.size() == tip->script.size() && tip->erase == 0 && tip->arrows.empty());
    }
    allTutorialTips.clear();
    return 0;
}
