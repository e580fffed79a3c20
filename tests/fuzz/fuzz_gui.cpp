// Fuzzes the GUI-file tokenizer and the whole loader with its widgets.
// Runs without a display: pictures are not loaded (and reported), fonts and
// theme files are read from a small folder made at start.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gui/gui.h"
#include "gui/guiparse.h"
#include "gui/theme.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {
std::string folder;

void removeFolder() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

void setup() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::setLogFile("");  // nowhere: the loader reports a great deal
    std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz-gui-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();  // never fall back to a shared folder
    folder = tmpl;
    // The fuzzer ends through exit(): the folder goes with the run.
    std::atexit(removeFolder);
    plat::createFolders(folder + "/en/txt/en");
    std::ofstream(folder + "/theme.dat") << "TEMAT {\n\tBELKA {\n\t\tsrodek = \"bar.png\"\n\t\ttextRGB = 1, 2, 3\n\t}\n}\n";
    std::ofstream(folder + "/en/txt/en/t.txt") << "one\ntwo\n";
    for (const char* f : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::ifstream in(f, std::ios::binary);
        if (in) {
            std::ofstream(folder + "/font.ttf", std::ios::binary) << in.rdbuf();
            break;
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setup(), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto noError = [](const std::string&) {};
    for (const auto& tokens : stworzListyTokenow(text)) {
        TGuiDeclaration d;
        readDeclaration(tokens, d, noError);
    }

    {
        TGui gui;
        gui._folder = folder + "/en";
        gui.loadText(text);
        for (int i = 0; i < 3; ++i) gui.update();
        gui.draw();
        float x, y;
        std::string why;
        gui.itemCentre("a", x, y, why);
    }
    // Themes are kept for the whole run by design; start each input afresh.
    allThemes.clear();
    lastTheme.reset();
    return 0;
}
