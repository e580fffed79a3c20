// boardart OUTDIR FAMILY...
// Writes the board's art as SVG files under OUTDIR.
#include "families.h"

int main(int argc, char** argv) {
    using namespace boardart;
    return runArtGenerator(argc, argv, "boardart",
                           {{"chips", chipArt},
                            {"bonus", bonusArt},
                            {"tiles", tileArt},
                            {"effects", effectArt},
                            {"backgrounds", backgroundArt}});
}
