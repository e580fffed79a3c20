/*
 * Wraps POSIX calls for the game's file needs. Reads pass through resolvePath, which finds a
 * case-insensitive match for a missing path, and openRegularFile, which refuses anything but a
 * regular file. Writes go through writeFileAtomic, which fills a temporary named with the ".tmp-"
 * mark and the process id, then renames it into place; removeStaleTempFiles later deletes such
 * temporaries whose writer is gone or that are an hour old. The remaining functions create folders
 * and split or join paths as plain strings.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "platform/log.h"

namespace plat {

TFileType fileType(const std::string& path) {
    struct stat st;
    // stat follows links, so a link to a file counts as that file; a broken link or a missing path
    // is FILETYPE_NONE.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILETYPE_NONE;
    if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
    // Pipes and devices are not files the game can read: one could block a load for ever.
    if (!S_ISREG(st.st_mode)) return FILETYPE_NONE;
    return FILETYPE_FILE;
}

bool fileExists(const std::string& path) { return fileType(resolvePath(path)) == FILETYPE_FILE; }

bool isSymlink(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool createFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    // An existing folder counts as success, an existing file of that name does not.
    return errno == EEXIST && fileType(path) == FILETYPE_DIR;
}

bool createPrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    if (errno != EEXIST || fileType(path) != FILETYPE_DIR) return false;
    ::chmod(path.c_str(), 0700);
    return true;
}

bool createFolders(const std::string& path) {
    if (path.empty()) return false;
    std::string cur;
    size_t i = 0;
    if (path[0] == '/') {
        cur = "/";
        i = 1;
    }
    // Runs to path.size() inclusive so the last component is handled; empty parts from doubled or
    // trailing slashes are skipped, so "a//b/" builds "a" then "a/b".
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        if (!part.empty()) {
            if (!cur.empty() && cur.back() != '/') cur += '/';
            cur += part;
            // Prefixes are created in order, parent before child; the first failure stops with
            // earlier folders left in place.
            if (fileType(cur) != FILETYPE_DIR && !createFolder(cur)) return false;
        }
        i = j + 1;
    }
    return true;
}

std::vector<std::string> listFolder(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.empty() ? "." : path.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(d);
    return names;
}

std::string resolvePath(const std::string& path) {
    // An existing path comes back unchanged, so the component walk runs only for spellings that do
    // not exist.
    if (path.empty() || fileType(path) != FILETYPE_NONE) return path;
    // Walk the components, keeping each one that exists and looking up the
    // first one that does not in its folder's listing.
    std::string cur;
    size_t i = 0;
    if (path[0] == '/') {
        cur = "/";
        i = 1;
    }
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        if (!part.empty()) {
            std::string next = cur.empty() ? part : (cur.back() == '/' ? cur + part : cur + "/" + part);
            // Existing components keep their spelling and "." or ".." are never searched for:
            // "Data/sound.OGG" with a folder "data" holding "Sound.ogg" yields "data/Sound.ogg".
            if (part != "." && part != ".." && fileType(next) == FILETYPE_NONE) {
                bool found = false;
                // The first case-insensitive match in readdir's order wins, so with both "A" and
                // "a" present the result depends on that order.
                for (const auto& name : listFolder(cur.empty() ? "." : cur)) {
                    if (strcasecmp(name.c_str(), part.c_str()) == 0) {
                        next = cur.empty() ? name : (cur.back() == '/' ? cur + name : cur + "/" + name);
                        found = true;
                        break;
                    }
                }
                // One unmatched component gives back the original path, not a partial resolution.
                if (!found) return path;
            }
            cur = next;
        }
        i = j + 1;
    }
    return cur;
}

int openRegularFile(const std::string& path) {
    std::string real = resolvePath(path);
    if (real.empty()) return -1;
    // Without O_NONBLOCK the open itself would wait for a pipe's writer.
    int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    // Blocking mode returns once the file is known to be regular, so later reads wait for data
    // normally.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

FILE* openRegularFileStream(const std::string& path) {
    int fd = openRegularFile(path);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

bool readFileBytes(const std::string& path, std::string& out) {
    out.clear();
    int fd = openRegularFile(path);
    if (fd < 0) return false;
    struct stat st;
    // The size only reserves memory; reading goes on to end of file whatever the size was.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A read interrupted by a signal is retried; any other error returns false with out
            // holding what was read so far.
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

namespace {
const char kTempMark[] = ".tmp-";

// The writer's process id of one of our temporary files, or 0 when the name
// is not ours.
long tempFileWriter(const std::string& name) {
    size_t k = name.rfind(kTempMark);
    if (k == std::string::npos || k == 0) return 0;
    std::string digits = name.substr(k + sizeof kTempMark - 1);
    // At most nine digits keeps stol in range: "save.dat.tmp-1234" gives 1234, "x.tmp-12a" gives
    // 0.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(digits);
}
}  // namespace

int removeStaleTempFiles(const std::string& folder) {
    int removed = 0;
    const time_t now = std::time(nullptr);
    for (const auto& name : listFolder(folder)) {
        long pid = tempFileWriter(name);
        if (pid <= 0) continue;
        std::string p = joinPath(folder, name);
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A live writer may still be saving; no save takes an hour, so an old
        // file is stale whoever has that process id now.
        bool writerAlive = pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
        // A dead writer's file goes at once; a live writer's only when unchanged for an hour or
        // more.
        if (writerAlive && now - st.st_mtime < 3600) continue;
        if (::unlink(p.c_str()) == 0) {
            ++removed;
            debugLog("removed a half-written file: " + p);
        }
    }
    return removed;
}

long long fileSize(const std::string& path) {
    std::string real = resolvePath(path);
    struct stat st;
    if (fileType(real) != FILETYPE_FILE || ::stat(real.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

bool writeFileAtomic(const std::string& path, const std::string& data) {
    // The temporary sits beside the target under the name tempFileWriter recognises, e.g.
    // "save.dat.tmp-4711".
    std::string tmp = path + kTempMark + std::to_string(::getpid());
    // Never through a link or onto a file left by a write of an earlier run with our process id.
    ::unlink(tmp.c_str());
    // O_EXCL with O_NOFOLLOW fails rather than writing through anything that appears at that name
    // after the unlink.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        debugLog("write failed: " + path + " (" + std::strerror(errno) + ")");
        return false;
    }
    const char* p = data.data();
    size_t left = data.size();
    // write may store fewer bytes than asked, so the loop advances by what each call took.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            debugLog("write failed: " + path + " (" + std::strerror(err) + ")");
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // fsync comes before rename so the new contents are on disk when the name switches to them.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        debugLog("write failed: " + path + " (" + std::strerror(err) + ")");
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        debugLog("write failed: " + path + " (" + std::strerror(err) + ")");
        return false;
    }
    return true;
}

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string currentDir() {
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return ".";
    return buf;
}

bool changeDir(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return joinPath(currentDir(), path);
}

std::string executableDir() {
    char buf[4096];
    // readlink does not terminate its result, hence the byte kept free and the explicit zero.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return currentDir();
    buf[n] = 0;
    return extractDir(buf);
}

std::string extractDir(const std::string& path) {
    size_t k = path.find_last_of('/');
    if (k == std::string::npos) return "";
    if (k == 0) return "/";
    return path.substr(0, k);
}

std::string stripDir(const std::string& path) {
    size_t k = path.find_last_of('/');
    return k == std::string::npos ? path : path.substr(k + 1);
}

std::string joinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    // No separator is doubled when a already ends in one; b is appended as it is, even when
    // absolute.
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

}  // namespace plat
