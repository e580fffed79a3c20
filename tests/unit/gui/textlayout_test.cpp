/*
 * Checks the wrapped-text layout against widths measured with a real font. It covers line height
 * and gaps, greedy wrapping, justification, a first word wider than the box, right and centre
 * alignment, and cutting a text down to its tail. The fixture loads a 20-point font, skips the
 * test when none exists, and keeps a, the height of "A", as the line height.
 */
#include <gtest/gtest.h>

#include "gui/textlayout.h"
#include "guitest.h"
#include "platform/font.h"

class TextLayout : public ::testing::Test {
protected:
    TGuiTestEnv env;
    plat::PFont f;
    int a = 0;
    void SetUp() override {
        f = testFont(20);
        if (!f) GTEST_SKIP() << "no font";
        a = plat::textHeight(f, "A");
    }
    int w(const std::string& s) { return plat::textWidth(f, s); }
};

TEST_F(TextLayout, OneLineHasTheHeightOfAWhateverTheGap) {
    // One line is a tall whatever the gap, and empty text still counts as one line.
    EXPECT_EQ(drawWrappedText("short text", 10, 10, 1000, "LEFT", 0, f, 0), a);
    EXPECT_EQ(drawWrappedText("short text", 10, 10, 1000, "LEFT", 0, f, 25), a);
    EXPECT_EQ(drawWrappedText("", 10, 10, 1000, "CENTER", 0, f, 7), a);
}

TEST_F(TextLayout, GreedyWrapAgainstMeasuredWidths) {
    const std::string text = "the quick brown fox jumps over the lazy dog again and again";
    const int box = w("the quick brown fox");
    TTextLayout l = layoutWrappedText(text, 0, 0, box, "LEFT", f, 4);
    ASSERT_GE(l.lines, 3);
    // Lines are a plus the gap apart. With 3 lines, gap 4 and a of 24, the height is 2 * 28 + 24 =
    // 80.
    EXPECT_EQ(l.height, (l.lines - 1) * (4 + a) + a);
    for (size_t i = 0; i < l.pieces.size(); ++i) {
        EXPECT_LE(w(l.pieces[i].text), box);
        // Each piece here is a whole line, so its index times the line step gives its y.
        EXPECT_EQ(l.pieces[i].y, static_cast<int>(i) * (4 + a));
        // Each full line would overflow with the next word.
        if (i + 1 < l.pieces.size()) {
            std::string next = l.pieces[i + 1].text.substr(0, l.pieces[i + 1].text.find(' '));
            EXPECT_GT(w(l.pieces[i].text + " " + next), box);
        }
    }
}

TEST_F(TextLayout, JustifiedLinesFillTheBoxButTheLast) {
    const std::string text = "one two three four five six seven eight nine ten eleven";
    // The box is the width of the first four words plus 6, so justified lines must spread the
    // spare space.
    const int box = w("one two three four") + 6;
    TTextLayout l = layoutWrappedText(text, 100, 0, box, "JUSTIFY", f, 0);
    ASSERT_GE(l.lines, 3);
    int lastY = l.pieces.back().y;
    for (size_t i = 0; i < l.pieces.size(); ++i) {
        const auto& p = l.pieces[i];
        bool endOfLine = i + 1 == l.pieces.size() || l.pieces[i + 1].y != p.y;
        // Every piece that ends a line, except on the last line, must end at the right edge within
        // a pixel.
        if (p.y != lastY && endOfLine) {
            EXPECT_NEAR(p.x + w(p.text), 100 + box, 1);
        }
    }
    // The last line is a plain left-aligned line.
    EXPECT_EQ(l.pieces.back().x, 100);
    EXPECT_NE(l.pieces.back().text.find(' '), std::string::npos);
}

TEST_F(TextLayout, TooWideFirstWordGivesAnEmptyFirstLine) {
    // The word is wider than 30, so it goes to a second line of its own and the first line stays
    // empty.
    TTextLayout l = layoutWrappedText("Supercalifragilistic ok", 0, 0, 30, "LEFT", f, 2);
    ASSERT_GE(l.pieces.size(), 2u);
    EXPECT_EQ(l.pieces[0].text, "");
    EXPECT_EQ(l.pieces[1].text, "Supercalifragilistic");
    EXPECT_EQ(l.pieces[1].y, 2 + a);
    EXPECT_EQ(l.height, static_cast<int>(l.pieces.back().y) + a);
}

TEST_F(TextLayout, RightAndCentreUseIntegerHalves) {
    // Alignment names ignore case. Right alignment puts x at 10 + 200 minus the text width.
    TTextLayout r = layoutWrappedText("abc", 10, 0, 200, "right", f, 0);
    EXPECT_EQ(r.pieces[0].x, 10 + 200 - w("abc"));
    for (const char* s : {"ab", "abc", "W", "Wi"}) {
        TTextLayout c = layoutWrappedText(s, 10, 0, 201, "CENTER", f, 0);
        // The centre uses half the box as a float but half the text as an integer division. For a
        // width of 25 in 201: 10 + 100.5 - 12 = 98.5, truncated to 98.
        EXPECT_EQ(c.pieces[0].x, static_cast<int>(10 + 201 / 2.0f - static_cast<float>(w(s) / 2)));
    }
    // An unknown alignment falls back to the left edge.
    TTextLayout other = layoutWrappedText("abc", 10, 0, 200, "sideways", f, 0);
    EXPECT_EQ(other.pieces[0].x, 10);
}

TEST_F(TextLayout, TextTailKeepsTheEnd) {
    plat::setFont(f);
    const int room = w("..fgh");
    // The tail fits exactly with its two dots.
    EXPECT_EQ(drawTextTail("abcdefgh", 0, 0, room), "..fgh");
    // With room for nothing, the result is empty.
    EXPECT_EQ(drawTextTail("abcdefgh", 0, 0, 1), "");
    // Multi-byte letters are cut only on whole characters.
    EXPECT_EQ(drawTextTail("ąęźćżółń", 0, 0, w("..żółń")), "..żółń");
}
