// frontart OUTDIR FAMILY [CURSORDIR]
// Writes the front screens' art as SVG files under OUTDIR. FAMILY is options
// (which needs CURSORDIR, where the UI kit's cursor sources lie), credits,
// more, cards, branding or lang-pl.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontart.h"

namespace fs = std::filesystem;
using namespace frontart;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: frontart OUTDIR FAMILY [CURSORDIR]  (options credits more cards branding lang-pl)\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    const std::string family = argv[2];
    std::vector<TArtFile> files;
    if (family == "options") {
        if (argc < 4) {
            std::fprintf(stderr, "frontart: the options art needs the folder of the cursor sources\n");
            return 2;
        }
        files = optionsArt(argv[3]);
    } else if (family == "credits") files = creditsArt();
    else if (family == "more") files = moreArt();
    else if (family == "cards") files = cardArt();
    else if (family == "branding") files = brandingArt();
    else if (family == "lang-pl") files = polishArt();
    else {
        std::fprintf(stderr, "frontart: unknown family %s\n", family.c_str());
        return 2;
    }
    for (const TArtFile& f : files) {
        const fs::path p = outDir / f.path;
        std::error_code ec;
        fs::create_directories(p.parent_path(), ec);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << f.svg;
        if (!out) {
            std::fprintf(stderr, "frontart: cannot write %s\n", p.c_str());
            return 1;
        }
    }
    return 0;
}
