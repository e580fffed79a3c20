// characterart OUTDIR
// Writes the heroes' pictures as SVG under OUTDIR: the girl and the boy in
// the outfit of each place of the quest (gfx/characters/<place>_<female|male>.svg,
// feet at the middle of the bottom edge) and greeting for the hero choice
// (gfx/gui/heroPick/her.svg, his.svg). A file whose text did not change is
// left alone, so the build converts only pictures that really changed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "character.h"

namespace fs = std::filesystem;
using namespace characterart;

namespace {
bool writeIfChanged(const fs::path& path, const std::string& text) {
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

std::string portrait(bool girl, const TOutfit& wear, const TPose& pose, int w, int h, double scale) {
    TSvg s(w, h);
    drawCharacter(s, girl ? heroine() : hero(), wear, pose, {w / 2.0, h - 8.0}, scale);
    return s.text();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: characterart OUTDIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    bool ok = true;
    for (int stage = 0; stage < 5; ++stage)
        for (bool girl : {true, false}) {
            const std::string name = stageWords()[static_cast<size_t>(stage)] + (girl ? "_female" : "_male") + ".svg";
            ok &= writeIfChanged(out / "gfx/characters" / name,
                                 portrait(girl, stageOutfit(girl, stage), stagePose(girl, stage), 300, 340, 1.0));
        }
    for (bool girl : {true, false})
        ok &= writeIfChanged(out / "gfx/gui/heroPick" / (girl ? "her.svg" : "his.svg"),
                             portrait(girl, keeperOutfit(girl), greetingPose(girl), 250, 320, 0.96));
    if (!ok) std::fprintf(stderr, "characterart: cannot write under %s\n", out.c_str());
    return ok ? 0 : 1;
}
