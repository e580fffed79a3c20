/*
 * Checks an address against isWebAddress's rules and hands it, as the only argument, to xdg-open
 * spawned as a separate process found on the search path. Each spawned opener's id is kept, and
 * each later call first collects those that have ended.
 */
#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "platform/log.h"

extern char** environ;

namespace plat {

namespace {
// Openers started before; collected once they have ended, so none stays a zombie.
std::vector<pid_t> children;

// Polls without blocking: a nonzero waitpid result means the child has ended or is no longer ours,
// so it leaves the list; on 0 it is still running and the index moves on.
void reapChildren() {
    for (size_t i = 0; i < children.size();) {
        int status = 0;
        if (::waitpid(children[i], &status, WNOHANG) != 0) children.erase(children.begin() + static_cast<long>(i));
        else ++i;
    }
}

// The address as it may appear in the log: control characters shown as '?'.
std::string printable(const std::string& s) {
    std::string out = s.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t n = std::strlen(prefix);
    return s.size() >= n && ::strncasecmp(s.c_str(), prefix, n) == 0;
}
}  // namespace

bool isWebAddress(const std::string& url) {
    if (url.empty() || url.size() > 2000) return false;
    size_t hostStart = 0;
    if (startsWithNoCase(url, "https://")) hostStart = 8;
    else if (startsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

bool openWebAddress(const std::string& url) {
    reapChildren();
    if (!isWebAddress(url)) {
        debugLog("refused to open \"" + printable(url) + "\": not an http or https address");
        return false;
    }
    std::string prog = "xdg-open";
    std::vector<char*> argv = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int err = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        debugLog("could not start xdg-open for " + url + ": " + std::strerror(err));
        return false;
    }
    children.push_back(pid);
    debugLog("opening " + url + " with xdg-open");
    return true;
}

}  // namespace plat
