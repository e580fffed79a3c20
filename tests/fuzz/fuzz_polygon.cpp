// Fuzzes the stage polygon reader and the hit test: whatever the file says,
// the corners come in pairs, at least three or none, near the screen, and testing points
// against them (the file's own corners included) stays in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "world/mapa.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (plat::setLogFile("/dev/null"), true);
    (void)quiet;
    TStagePosition sp;
    std::vector<std::string> problems;
    const bool ok = sp.loadFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.dat", &problems);
    if (sp.polyX.size() != sp.polyY.size()) std::abort();
    if (ok != (sp.polyX.size() >= 3)) std::abort();
    if (!ok && problems.empty()) std::abort();
    for (size_t i = 0; i < sp.polyX.size(); ++i) {
        if (std::abs(sp.polyX[i]) > 100000 || std::abs(sp.polyY[i]) > 100000) std::abort();
        (void)pointInPolygon(sp.polyX[i], sp.polyY[i], sp.polyX, sp.polyY);
        (void)pointInPolygon(sp.polyX[i] + 1, sp.polyY[i] - 1, sp.polyX, sp.polyY);
    }
    for (int y = 0; y < 768; y += 97) (void)pointInPolygon(512, y, sp.polyX, sp.polyY);
    return 0;
}
