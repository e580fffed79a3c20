// Fuzzes the story reader and the story itself: the input is a story
// script; it is read (every value mended), then played on virtual time with
// clicks at input-chosen moments until it ends. It must end, and nothing it
// reads may point outside the game folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "util/strings.h"
#include "world/story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        plat::setLogFile("/dev/null");
        plat::setVirtualTime(true);
        return true;
    }();
    (void)ready;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TRCMFile f;
    f._txt = decodeText(bytes);
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    TStoryScript s = readStoryScript(f);
    if (!storyTargetKnown(s.atEnd)) __builtin_trap();
    for (auto& part : s.parts) {
        for (auto& im : part.images) {
            if (im.timeFrame < 1) __builtin_trap();
            if (!im.img.empty() && im.img[0] == '/') __builtin_trap();
            for (const auto& part : split(im.img, "/"))
                if (part == "..") __builtin_trap();
            im.img.clear();  // no files are read here
        }
        for (auto& t : part.texts) t.fontPath.clear();
    }
    TStory story;
    story.loadScript(1, s, static_cast<int>(size % 3) - 1);
    story.prepare();
    // Clicks come from the input's bytes; the story must end within its length plus the clicks.
    size_t k = 0;
    for (int frame = 0; frame < 200000 && !(story.fade == 1 && story.dFade == 1); ++frame) {
        plat::advanceVirtualMs(50);
        story._updateStory();
        if (size && (data[k++ % size] & 7) == 0) story.GetNextPart();
        if (frame > 20000) story.GetNextPart();  // parts without pictures wait for a click
    }
    if (!(story.fade == 1 && story.dFade == 1)) __builtin_trap();
    return 0;
}
