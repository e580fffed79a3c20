// Fuzzes the award catalogue: the input is cut into "data/awards.dat" and the
// girl's and the boy's wordings (at the first two "\n--\n" marks). Both
// catalogues must list the same awards in the same order, every id above 0,
// each found again by its id, with one-line texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "datafiles/textcodec.h"
#include "datafiles/txtfile.h"
#include "fuzzfolder.h"
#include "platform/log.h"
#include "world/awards.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile(""), true);
    (void)ready;
    const auto parts = splitFuzzInput(data, size, 2);
    loadAwardsFrom(decodeText(parts[0]), splitLines(decodeText(parts[1])), splitLines(decodeText(parts[2])));
    check(awardsFemale.size() == awardsMale.size());
    for (size_t i = 0; i < awardsMale.size(); ++i) {
        const PAward& m = awardsMale[i];
        const PAward& w = awardsFemale[i];
        check(m && w && m->id == w->id && m->id > 0);
        check(getAwardById(m->id, 1) && getAwardById(m->id, 0));
        for (const std::string* s : {&m->title, &m->descr, &w->title, &w->descr})
            check(s->find('\n') == std::string::npos);
    }
    return 0;
}
