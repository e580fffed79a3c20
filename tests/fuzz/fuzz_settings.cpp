// Fuzzes the player's settings file: any bytes as "Data/settings.dat" are
// read over the defaults; every setting must come out in its range, and what
// the game writes back must read as the same settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "options/options.h"
#include "platform/log.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}

void checkRanges(const TOptions& o) {
    for (int flag : {o.fullScreen, o.wideScreen, o.customCursor}) check(flag == 0 || flag == 1);
    check(o.actCursorN >= 0 && o.actCursorN <= 3);
    // Volumes: off, or between nearly silent and full.
    for (float v : {o.musicVol, o.soundVol}) check(v == 0 || (v >= 0.05f && v <= 1));
}

TRCMFile parse(const std::string& bytes) {
    TRCMFile f;
    f._txt = decodeText(bytes);
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    return f;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile(""), true);
    (void)ready;
    TRCMFile f = parse(std::string(reinterpret_cast<const char*>(data), size));
    TOptions read;
    read.readSettings(f);
    checkRanges(read);

    TRCMFile saved = parse(read.settingsText());
    TOptions again;
    // Different starting values, so that a key the save left out shows.
    again.fullScreen = 1 - read.fullScreen;
    again.actCursorN = (read.actCursorN + 1) % 4;
    again.readSettings(saved);
    check(again.fullScreen == read.fullScreen && again.wideScreen == read.wideScreen);
    check(again.customCursor == read.customCursor && again.actCursorN == read.actCursorN);
    check(std::fabs(again.musicVol - read.musicVol) < 1e-3f && std::fabs(again.soundVol - read.soundVol) < 1e-3f);
    return 0;
}
