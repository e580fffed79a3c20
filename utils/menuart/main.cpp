// menuart OUTDIR FAMILY...
// Writes the art of the main menu, the loading screen and the particles as
// SVG files under OUTDIR.
#include <string>

#include "menuart.h"

namespace {
// The Polish title, ribbon and captions; the English ones stay in their families.
std::vector<boardart::TArtFile> polishArt() {
    auto out = menuart::menuTitleArt("pl");
    for (auto& f : menuart::captionArt("pl")) out.push_back(std::move(f));
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace menuart;
    return runArtGenerator(argc, argv, "menuart",
                           {{"park", parkArt}, {"ui", menuUiArt}, {"loading", loadingArt}, {"particles", particleArt},
                            {"lang-pl", polishArt}});
}
