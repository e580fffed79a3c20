/*
 * Checks the texts drawn on a frame and returns one message per problem: a letter the font lacks,
 * text running off the 1024 x 768 screen, or text wider than its named box, or taller than it when
 * the box's height counts. Each test allows kSlack pixels, and text made only of spaces is
 * skipped.
 */
#include "app/textfit.h"

#include <algorithm>
#include <cmath>

namespace {
// Anti-aliased edges and whole-pixel placement: a pixel or two is not a spill.
constexpr float kSlack = 2;

std::string px(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
}  // namespace

std::vector<std::string> textFitProblems(const std::vector<plat::TDrawnText>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        const std::string what = "\"" + t.text + "\" (" + px(t.w) + " x " + px(t.h) + " at " + px(t.x) + ", " +
                                 px(t.y) + ")";
        if (t.missingGlyph) out.push_back(what + " has a letter its font cannot draw");
        if (t.x < -kSlack || t.x + t.w > 1024 + kSlack || t.y < -kSlack || t.y + t.h > 768 + kSlack)
            out.push_back(what + " runs off the screen");
        if (t.box.empty()) continue;
        // The larger of the spills on the left and on the right: box bx 100, bw 200 and text x 90,
        // w 230 give max(10, 20) = 20, which is over the slack of 2, so the message says "by 20".
        const float over = std::max(t.bx - t.x, t.x + t.w - (t.bx + t.bw));
        if (over > kSlack) out.push_back(what + " overflows " + t.box + " (" + px(t.bw) + " wide) by " + px(over));
        if (t.boxHeight) {
            const float down = std::max(t.by - t.y, t.y + t.h - (t.by + t.bh));
            if (down > kSlack) out.push_back(what + " overflows " + t.box + " (" + px(t.bh) + " high) by " + px(down));
        }
    }
    return out;
}
