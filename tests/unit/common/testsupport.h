#pragma once
#include <string>
#include <vector>

// Helpers shared by the unit tests.

// A fresh temporary folder, removed when the object goes.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    const std::string& path() const { return dir; }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    // Writes a file (folders created) and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string dir;
};

// Collects debug-log lines while it lives.
class TLogCapture {
public:
    TLogCapture();
    ~TLogCapture();
    std::vector<std::string> lines;
    bool contains(const std::string& part) const;
};

// Opens the platform headless (dummy video and audio) with a 1024 x 768
// software display, once per test binary.
void openHeadlessDisplay();
// The shipped game folder of the build (for tests that need real content), or "".
std::string gameFolder();
std::string readFile(const std::string& path);
