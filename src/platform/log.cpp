#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace plat {
namespace {
FILE* logFile = nullptr;
bool verbose = false;
bool fileChosen = false;
std::vector<std::string> pending;
TLogHook hook = nullptr;
void* hookUser = nullptr;
std::mutex logLock;  // the sound thread may log too
}  // namespace

void debugLog(const std::string& line) {
    std::lock_guard<std::mutex> guard(logLock);
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
    if (hook) hook(line, hookUser);
    if (logFile) {
        std::fprintf(logFile, "%s\n", line.c_str());
        std::fflush(logFile);
    } else if (!fileChosen && pending.size() < 10000) {
        pending.push_back(line);
    }
}

void setLogFile(const std::string& path) {
    std::lock_guard<std::mutex> guard(logLock);
    if (logFile) std::fclose(logFile);
    logFile = std::fopen(path.c_str(), "w");
    fileChosen = true;
    if (logFile) {
        for (const auto& l : pending) std::fprintf(logFile, "%s\n", l.c_str());
        std::fflush(logFile);
    }
    pending.clear();
}

void setLogVerbose(bool on) { verbose = on; }

void setLogHook(TLogHook h, void* user) {
    hook = h;
    hookUser = user;
}

}  // namespace plat
