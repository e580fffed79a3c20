/*
 * Keeps a table of named openers for modal screens and runs one by name over a backdrop screen.
 * Lookups ignore case. The backdrop comes from the function set by the game, and a built-in
 * gradient screen stands in when none is set or the function returns none. The opener's text
 * answer goes to the trace once the screen closes.
 */
#include "app/screenpreview.h"

#include <cstdio>
#include <map>

#include "app/display.h"
#include "app/ekran.h"
#include "app/trace.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "util/strings.h"

namespace {
// A function-local static is built on first use, so registrations made during other start-up code
// always find the table constructed.
std::map<std::string, TScreenOpener>& openers() {
    static std::map<std::string, TScreenOpener> table;
    return table;
}

// Empty until setScreenPreviewBackdrop is called.
std::function<TEkran*()> backdropFn;

// Twilight indigo to violet, drawn from a small gradient picture made once.
class TPreviewBackdrop : public TEkran {
public:
    plat::PImage sky;
    void draw() override {
        if (!sky) {
            // The image is 2 x 64 pixels of 4 bytes each, built on the first draw and kept. Each
            // row blends every channel from its first to its second value by t = y / 63: row 0
            // takes the first values, row 63 the second, and both columns match.
            uint32_t px[2 * 64];
            auto* b = reinterpret_cast<uint8_t*>(px);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 2; ++x) {
                    float t = y / 63.0f;
                    uint8_t* p = b + (y * 2 + x) * 4;
                    p[0] = static_cast<uint8_t>(0x2a + (0x5b - 0x2a) * t);
                    p[1] = static_cast<uint8_t>(0x23 + (0x3f - 0x23) * t);
                    p[2] = static_cast<uint8_t>(0x50 + (0x8c - 0x50) * t);
                    p[3] = 255;
                }
            sky = plat::createImage(2, 64, px);
        }
        // Draw state left by other screens is reset first; the small image is then stretched over
        // the whole logical area.
        plat::resetDrawState();
        plat::drawImageRect(sky, 0, 0, areaWidth(), areaHeight());
    }
};
}  // namespace

// Names are stored upper-cased, so "options" and "OPTIONS" are one entry; registering a name again
// replaces the earlier opener.
void registerScreenOpener(const std::string& name, TScreenOpener opener) { openers()[upper(name)] = std::move(opener); }

void setScreenPreviewBackdrop(std::function<TEkran*()> backdrop) { backdropFn = std::move(backdrop); }

std::string screenOpenerNames() {
    std::string names;
    // The map iterates in key order, so names come out sorted and comma-separated.
    for (const auto& [name, fn] : openers()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

bool runScreenPreview(const std::string& name) {
    auto it = openers().find(upper(name));
    if (it == openers().end()) {
        std::fprintf(stderr, "--show-screen: no screen named %s (screens: %s)\n", name.c_str(),
                     screenOpenerNames().c_str());
        return false;
    }
    static TPreviewBackdrop plain;
    TEkran* under = backdropFn ? backdropFn() : nullptr;
    if (!under) under = &plain;
    plat::debugLog("showing screen " + it->first);
    // The opener runs the screen's loop and returns only when the screen closes.
    std::string answer = it->second(under);
    traceEvent("screen-answer", {{"name", it->first}, {"answer", answer}});
    return true;
}
