// The dialog screens' own rules: what the name entry accepts, and that the
// mode choice forgets its last answer.
#include <gtest/gtest.h>

#include "screens/entertext.h"
#include "screens/modeselection.h"

namespace {

TEST(NameEntry, TakesLettersAndDigitsOnlyUpToFifteen) {
    for (int c : {'0', '9', 'A', 'Z', 'a', 'z'}) EXPECT_TRUE(TEnterText::charOk(c)) << c;
    for (int c : {int('/'), int(':'), int('@'), int('['), int('`'), int('{'), int('}'), int('"'), int('='), int(' '), int('.'), 0xe9, 0}) EXPECT_FALSE(TEnterText::charOk(c)) << c;
    TEnterText e;
    e.prepare(nullptr, "", "title", 0);
    for (char c : std::string("Ann {\"=x}. 3")) e.typed(static_cast<unsigned char>(c));
    EXPECT_EQ(e.entry, "Annx3");
    for (char c : std::string("bcdefghijklmnop")) e.typed(c);
    EXPECT_EQ(e.entry, "Annx3bcdefghijk");  // the 16th letter and after change nothing
    for (int i = 0; i < 20; ++i) e.typed(8);
    EXPECT_EQ(e.entry, "");
    // An empty name cannot be confirmed; Escape cancels even with the cancel button hidden.
    e.typed(13);
    EXPECT_EQ(e.dAlpha, 1.0f);
    e.prepare(nullptr, "", "title", 1);
    e.typed(27);
    EXPECT_EQ(e.entry, "//");
    EXPECT_EQ(e.dAlpha, 0.0f);
    // A starting text keeps only what could have been typed.
    e.prepare(nullptr, "Bo{b}=\"x\"", "title", 1);
    EXPECT_EQ(e.entry, "Bobx");
}

TEST(ModeChoice, EveryVisitStartsWithoutAnAnswer) {
    TModeSelection m;
    m.prepare(nullptr);
    m.wynik = "TIMED";
    m.state = "HIDE";
    m.fade2 = 0;
    m.dFade2 = 0;
    m.prepare(nullptr);
    EXPECT_EQ(m.wynik, "");
    EXPECT_EQ(m.state, "SHOW");
    EXPECT_EQ(m.fade2, 0.0f);
    EXPECT_EQ(m.dFade2, 0.0f);
}

}  // namespace
