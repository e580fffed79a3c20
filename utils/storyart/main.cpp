// storyart OUTDIR FAMILY...
// Writes the pictures of the stories and of the comic dialogs as SVG under OUTDIR.
#include "storyart.h"

int main(int argc, char** argv) {
    using namespace storyart;
    return runArtGenerator(argc, argv, "storyart", {{"story", storyArt}, {"comic", comicArt}});
}
