#pragma once
// A scratch game folder for the readers that take a path instead of text:
// made under TMPDIR for one input and removed with everything in it after.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TFuzzFolder {
public:
    explicit TFuzzFolder(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
    }
    ~TFuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    // The folder with a trailing "/", as the game's data root is written.
    std::string root() const { return root_.string() + "/"; }
    // Writes `rel` under the folder and gives its full path.
    std::string put(const std::string& rel, const uint8_t* data, size_t size) const {
        const std::filesystem::path p = root_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return p.string();
    }

private:
    std::filesystem::path root_;
};

// Splits the input at its first `count` "\n--\n" marks: a target that reads
// several files takes them from one input.
inline std::vector<std::string> splitFuzzInput(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> parts;
    std::string rest(reinterpret_cast<const char*>(data), size);
    while (parts.size() < count) {
        const size_t k = rest.find("\n--\n");
        if (k == std::string::npos) break;
        parts.push_back(rest.substr(0, k));
        rest = rest.substr(k + 4);
    }
    parts.push_back(rest);
    parts.resize(count + 1);
    return parts;
}
