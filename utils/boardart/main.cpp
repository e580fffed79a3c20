// boardart OUTDIR FAMILY...
// Writes the board's art as SVG files under OUTDIR. A file whose text did not
// change is left alone, so the build converts only pictures that really changed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "families.h"

namespace fs = std::filesystem;
using namespace boardart;

static bool writeIfChanged(const fs::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) return true;
        }
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: boardart OUTDIR FAMILY...  (chips bonus tiles effects backgrounds)\n");
        return 2;
    }
    fs::path outDir = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string family = argv[i];
        std::vector<TArtFile> files;
        if (family == "chips") files = chipArt();
        else if (family == "bonus") files = bonusArt();
        else if (family == "tiles") files = tileArt();
        else if (family == "effects") files = effectArt();
        else if (family == "backgrounds") files = backgroundArt();
        else {
            std::fprintf(stderr, "boardart: unknown family %s\n", family.c_str());
            return 2;
        }
        for (const TArtFile& f : files) {
            if (!writeIfChanged(outDir / f.path, f.svg)) {
                std::fprintf(stderr, "boardart: cannot write %s\n", (outDir / f.path).c_str());
                return 1;
            }
        }
    }
    return 0;
}
