/*
 * Checks the particle data without starting the game: the highest kind index in the particle file
 * must reach the highest kind the recipes spawn and stay within the cap the loader reads. Every
 * listed picture must exist, and so must the current language's captions, both digit sets with the
 * plus sign, and the four fragment sheets, which must also be at least 48 pixels each way.
 */
#include "game/particlecheck.h"

#include "app/checkdata.h"
#include "app/globals.h"
#include "game/particles.h"
#include "platform/graphics.h"

#include <algorithm>

namespace {
const char* const kFile = "data/particles.dat";
// The highest picture kind a spawn recipe asks for (chain debris).
constexpr int kHighestKind = 20;
}  // namespace

void checkParticleData(TDataCheck& c) {
    if (PRCMFile f = c.dataFile(kFile, "particles")) {
        const int last = f->getInt("particles::i");
        if (last < kHighestKind)
            c.problem(kFile, "particles::i is " + std::to_string(last) + "; the effects use kinds up to " +
                                 std::to_string(kHighestKind));
        if (last > kMaxParticleKinds)
            c.problem(kFile, "particles::i is " + std::to_string(last) + "; at most " +
                                 std::to_string(kMaxParticleKinds) + " kinds are read");
        // Keys run from p0 up to the index itself, so particles::i is the highest index, not a
        // count: 20 checks 21 keys.
        for (int i = 0; i <= std::min(last, kMaxParticleKinds); ++i) {
            const std::string key = "particles::p" + std::to_string(i);
            const std::string path = f->getString(key);
            if (path.empty()) c.problem(kFile, key + " names no picture", "particles");
            else c.image(path, "particle kind " + std::to_string(i));
        }
    }
    for (const auto& name : captionFiles()) c.image("gfx/captions/" + language + "/" + name, "captions");
    for (int d = 0; d <= 9; ++d) {
        c.image("gfx/particles/cyfry/" + std::to_string(d) + ".png", "score digits");
        c.image("gfx/particles/cyfry1/" + std::to_string(d) + ".png", "number digits");
    }
    c.image("gfx/particles/cyfry/plus.png", "score digits");
    // Fragments are a 4 x 4 grid of 12 x 12 cells.
    for (const char* plate : {"gfx/tiles/tile2.png", "gfx/tiles/tile3.png", "gfx/tiles/chest.png", "gfx/tiles/chest1.png"}) {
        // A sheet already reported missing is not measured.
        if (!c.image(plate, "tile fragments")) continue;
        int w = 0, h = 0;
        plat::imageFileSize(plate, w, h);
        if (w < 48 || h < 48) c.problem(plate, "smaller than the 48 x 48 its fragments are cut from", "tile fragments");
    }
}
