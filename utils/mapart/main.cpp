// mapart OUTDIR FAMILY...
// Writes the map screen's and the stage view's art as SVG files under OUTDIR.
#include "mapart.h"

int main(int argc, char** argv) {
    using namespace mapart;
    return runArtGenerator(argc, argv, "mapart",
                           {{"town", townArt}, {"pieces", piecesArt}, {"cars", carArt}, {"stageview", stageViewArt}});
}
