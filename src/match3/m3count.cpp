/*
 * Clamps a count read from data into 0..cap, logging when a negative count becomes 0 or a large
 * one is cut.
 */
#include "match3/m3count.h"

#include "platform/log.h"

int cappedCount(int n, const std::string& what, int cap) {
    if (n < 0) {
        plat::debugLog("negative count " + std::to_string(n) + " of " + what + " read as 0");
        return 0;
    }
    if (n > cap) {
        plat::debugLog("count " + std::to_string(n) + " of " + what + " cut to " + std::to_string(cap));
        return cap;
    }
    return n;
}
