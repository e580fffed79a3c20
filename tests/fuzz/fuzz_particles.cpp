// Fuzzes the particle picture list: any bytes as "data/particles.dat" in a
// scratch game folder. Loading must end quickly whatever the count says,
// with at most the kinds the game reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/globals.h"
#include "fuzzfolder.h"
#include "game/particles.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile(""), true);
    (void)ready;
    TFuzzFolder dir("fuzz-particles");
    dir.put("data/particles.dat", data, size);
    dataRoot = dir.root();
    TParticle::setup();
    dataRoot.clear();
    if (particleImages.size() > static_cast<size_t>(kMaxParticleKinds) + 1) std::abort();
    particleImages.clear();
    return 0;
}
