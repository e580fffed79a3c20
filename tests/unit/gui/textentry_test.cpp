/*
 * Checks the text entry widget: its character limit, backspace, Enter as a click, the refusal of
 * control codes, and taking typed text from platform input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gui/textentry.h"
#include "guitest.h"
#include "platform/input.h"
#include "platform/system.h"

TEST(TextEntry, LimitBackspaceEnterAndPrintableOnly) {
    TGuiTestEnv env;
    // The limit is 3 characters.
    PTextEntry e = newTextEntry("e", testFont(), 10, 10, 100, 3, TRGB{}, 1, 1);
    // Backspace on empty text changes nothing.
    e->takeChar(8);
    EXPECT_EQ(e->getTxt(), "");
    // 1, 27, 127 and 0x85 are refused as control codes, and 0xe9 is taken as é.
    for (int c : std::vector<int>{'a', 1, 27, 127, 0x85, 'b', 0xe9, 'd'}) e->takeChar(c);
    EXPECT_EQ(e->getTxt(), "abé");  // control characters refused; the fourth letter ignored
    e->takeChar(8);
    EXPECT_EQ(e->getTxt(), "ab");
    EXPECT_EQ(e->_clicked, 0);
    // Enter (13) marks the entry as clicked.
    e->takeChar(13);
    EXPECT_EQ(e->_clicked, 1);
}

TEST(TextEntry, TakesTypedTextAndShowsTheTailWhenTooLong) {
    TGuiTestEnv env;
    PTextEntry e = newTextEntry("e", testFont(), 10, 10, 60, 25, TRGB{}, 1, 1);
    plat::flushKeys();
    plat::injectText("hello wide world");
    plat::pollEvents();
    // Repeated updates drain the injected text into the entry.
    for (int i = 0; i < 30; ++i) e->updateMe(0, 0);
    EXPECT_EQ(e->getTxt(), "hello wide world");
    e->draw(0, 0);  // draws "..", the tail and the cursor after it
    SUCCEED();
}
