/*
 * Implements the shared test helpers: a temporary folder made with mkdtemp and deleted recursively
 * when the object is destroyed, a log capture that is the platform log hook while it lives, a
 * headless display that is opened once per process, and small file helpers. The capture passes
 * itself as the hook's user pointer. Any capture's destructor clears the hook, so an inner capture
 * that ends first also stops an outer one from collecting lines.
 */
#include "testsupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/display.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/system.h"

namespace fs = std::filesystem;

TTempDir::TTempDir() {
    // mkdtemp rewrites the trailing XXXXXX in place, so the template is copied into a writable,
    // NUL-terminated buffer.
    std::string tmpl = (fs::temp_directory_path() / "starlit-test-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    char* d = mkdtemp(buf.data());
    // If mkdtemp fails, /tmp is used as the folder.
    dir = d ? d : "/tmp";
}

TTempDir::~TTempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

std::string TTempDir::write(const std::string& name, const std::string& bytes) const {
    std::string p = file(name);
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

namespace {
void hook(const std::string& line, void* user) { static_cast<TLogCapture*>(user)->lines.push_back(line); }
}  // namespace

TLogCapture::TLogCapture() { plat::setLogHook(hook, this); }
TLogCapture::~TLogCapture() { plat::setLogHook(nullptr, nullptr); }

bool TLogCapture::contains(const std::string& part) const {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void openHeadlessDisplay() {
    // Once this flag is set, later calls return at once, so platform setup and the display happen
    // once per process.
    static bool open = false;
    if (open) return;
    // The dummy drivers are set before the platform initialises, so that initialisation can pick
    // them up.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::initPlatform();
    plat::openDisplay(1024, 768, false, "test");
    setLetterbox(1024, 768, 3);
    open = true;
}

std::string gameFolder() {
    const char* g = std::getenv("STARLIT_GAME_DIR");
    // Unset, empty or non-folder values all give an empty string, and tests skip when they get it.
    if (g && *g && plat::fileType(g) == plat::FILETYPE_DIR) return g;
    return "";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
