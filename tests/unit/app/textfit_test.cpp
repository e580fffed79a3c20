#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/textfit.h"
#include "platform/textrecord.h"

namespace {

// Draws the texts as the drawing layer reports them, inside the given box
// (none when w is 0), and returns the check's lines.
struct TCase {
    const char* what;
    float x, y, w, h;        // the text
    float bx, by, bw, bh;    // its box (bw 0: no box)
    bool missingGlyph;
    const char* wanted;      // a part of the one line expected, "" for none
};

std::vector<std::string> check(const TCase& c) {
    plat::recordDrawnTexts(true);
    {
        plat::TTextBox box("button", "ok", c.bx, c.by, c.bw, c.bh);
        if (c.bw > 0) plat::noteDrawnText(c.what, c.x, c.y, c.w, c.h, c.missingGlyph);
    }
    if (c.bw <= 0) plat::noteDrawnText(c.what, c.x, c.y, c.w, c.h, c.missingGlyph);
    auto out = textFitProblems(plat::drawnTexts());
    plat::recordDrawnTexts(false);
    return out;
}

TEST(TextFit, TextsAreJudgedByTheirBoxTheScreenAndTheirFont) {
    const TCase cases[] = {
        {"Wznów", 300, 400, 90, 30, 280, 390, 140, 0, false, ""},
        {"a pixel over is anti-aliasing", 300, 400, 142, 30, 300, 390, 140, 0, false, ""},
        {"Nowa przygoda", 300, 400, 170, 30, 300, 390, 140, 0, false, "overflows button ok (140 wide) by 30"},
        {"spills left", 250, 400, 100, 30, 280, 390, 140, 0, false, "by 30"},
        {"too tall", 300, 400, 100, 60, 300, 390, 140, 40, false, "(40 high) by 30"},
        {"no box, on the screen", 900, 700, 120, 40, 0, 0, 0, 0, false, ""},
        {"no box, off the right", 950, 700, 120, 40, 0, 0, 0, 0, false, "runs off the screen"},
        {"off the bottom", 100, 750, 120, 40, 0, 0, 0, 0, false, "runs off the screen"},
        {"Żółć", 100, 100, 80, 30, 0, 0, 0, 0, true, "a letter its font cannot draw"},
    };
    for (const auto& c : cases) {
        auto lines = check(c);
        if (std::string(c.wanted).empty()) {
            EXPECT_TRUE(lines.empty()) << c.what << ": " << (lines.empty() ? "" : lines[0]);
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.what;
            EXPECT_NE(lines[0].find(c.wanted), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(std::string("\"") + c.what + "\""), std::string::npos) << lines[0];
        }
    }
}

TEST(TextFit, OutlineCopiesAreOneTextAndAShownFrameForgetsItsTexts) {
    plat::recordDrawnTexts(true);
    for (int dx : {-1, 1, 0}) plat::noteDrawnText("Opcje", 400.f + dx, 90, 80, 40, false);
    plat::noteDrawnText("Opcje", 400, 300, 80, 40, false);  // the same word elsewhere is another text
    EXPECT_EQ(plat::drawnTexts().size(), 2u);
    plat::newTextFrame();
    EXPECT_TRUE(plat::drawnTexts().empty());
    plat::recordDrawnTexts(false);
    // Not recording: nothing is kept.
    plat::noteDrawnText("Opcje", 400, 90, 80, 40, false);
    EXPECT_TRUE(plat::drawnTexts().empty());
}

}  // namespace
