// menuart OUTDIR FAMILY...
// Writes the art of the main menu, the loading screen and the particles as
// SVG files under OUTDIR.
#include <string>

#include "menuart.h"

int main(int argc, char** argv) {
    using namespace menuart;
    return runArtGenerator(argc, argv, "menuart",
                           {{"park", parkArt}, {"ui", menuUiArt}, {"loading", loadingArt}, {"particles", particleArt}});
}
