/*
 * Debug log lines go to stderr when verbose, to a capture hook and to the log file. Until
 * setLogFile is first called, up to 10000 lines are held in memory and written into the file once
 * it opens. One mutex orders writers from several threads.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The log is opened only as a plain file of its own: a link planted in its
// place could make the game overwrite another file, and a pipe would block.
FILE* openLogFile(const std::string& path) {
    if (path.empty()) return nullptr;
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the open from waiting
    // on a pipe. The file is truncated only after it is known to be a plain file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    std::string why = fd < 0 ? (errno == ELOOP ? "it is a symbolic link" : std::strerror(errno)) : "";
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) why = "it is not a plain file";
    if (fd >= 0 && why.empty() && ::ftruncate(fd, 0) != 0) why = std::strerror(errno);
    if (!why.empty()) {
        if (fd >= 0) ::close(fd);
        std::fprintf(stderr, "not writing the debug log %s: %s\n", path.c_str(), why.c_str());
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, "w");
    if (!f) ::close(fd);
    return f;
}
}  // namespace

void debugLog(const std::string& line) {
    std::lock_guard<std::mutex> guard(logLock);
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
    // The hook runs while logLock is held, so it must not call debugLog itself.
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
    logFile = openLogFile(path);
    // This is set even when opening failed: the held lines are then dropped and no more lines are
    // kept.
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
