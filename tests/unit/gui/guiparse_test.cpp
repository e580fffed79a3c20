/*
 * Checks the two stages of reading .gui text. stworzListyTokenow splits the text into one token
 * list per declaration, and readDeclaration turns a list into a TGuiDeclaration, reporting
 * problems through a callback. errorsOf runs both stages, keeps each declaration that
 * readDeclaration accepts, and returns the messages in order.
 */
#include <gtest/gtest.h>

#include "gui/guiparse.h"

namespace {
std::vector<std::string> errorsOf(const std::string& text, std::vector<TGuiDeclaration>& out) {
    std::vector<std::string> errors;
    for (const auto& t : stworzListyTokenow(text)) {
        TGuiDeclaration d;
        if (readDeclaration(t, d, [&](const std::string& m) { errors.push_back(m); })) out.push_back(d);
    }
    return errors;
}
}  // namespace

TEST(GuiTokenizer, QuotesGroupBlanksAndAreDropped) {
    // CRLF and tabs count as blanks. Quotes keep the blanks inside them, the double space
    // included, and are themselves removed.
    auto decls = stworzListyTokenow("BUTTON b {\r\n\tPOSITION = \"100 200\"\r\n\tTXT = \"Hello  world\"\n}\n");
    ASSERT_EQ(decls.size(), 1u);
    std::vector<std::string> want = {"BUTTON", "b", "{", "POSITION", "=", "100 200", "TXT", "=", "Hello  world"};
    EXPECT_EQ(decls[0], want);
}

TEST(GuiTokenizer, BracesMustStandApartAndSplitDeclarations) {
    // The first lone brace closes FONT, and TEXT stays open until the last brace.
    auto decls = stworzListyTokenow("FONT f {\nSIZE = 3\n}\nTEXT t {\nTXT = a}\n}");
    ASSERT_EQ(decls.size(), 2u);
    // "a}" is one token: the brace glued to the value does not close anything.
    EXPECT_EQ(decls[1].back(), "a}");
}

TEST(GuiDeclarations, EntriesAndTheOutOfStepCase) {
    std::vector<TGuiDeclaration> d;
    // The lower-case type is upper-cased. POSITION's unquoted value splits into two tokens.
    auto errors = errorsOf("button ok {\n POSITION = 100 200\n GFX = a.png\n}\n", d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].type, "BUTTON");
    EXPECT_EQ(d[0].name, "ok");
    // The unquoted second number becomes a key; the next token is then taken as its value.
    ASSERT_GE(d[0].entries.size(), 2u);
    EXPECT_EQ(d[0].entries[0]._typ, "POSITION");
    EXPECT_EQ(d[0].entries[0]._value, "100");
    EXPECT_EQ(d[0].entries[1]._typ, "200");
    EXPECT_EQ(d[0].entries[1]._value, "GFX");
    ASSERT_FALSE(errors.empty());
    // The first message names GFX, the token that came out of step.
    EXPECT_EQ(errors[0], "Nieprawidlowy wpis :GFX");
}

TEST(GuiDeclarations, NestedBarMenusKeepTheirOrder) {
    std::vector<TGuiDeclaration> d;
    // MENU blocks nest inside BAR and inside each other. BAR's own entries before and after them
    // stay in entries.
    auto errors = errorsOf(
        "BAR bar {\n POSITION = \"0 0\"\n MENU game {\n  TITLE = Game\n  COMMAND = \"new|New\"\n"
        "  MENU more {\n   COMMAND = \"a|A\"\n  }\n  COMMAND = \"quit|Quit\"\n }\n MENU help {\n  TITLE = Help\n }\n"
        " WIDTH = 300\n}\n",
        d);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(d[0].nested.size(), 2u);
    EXPECT_EQ(d[0].entries.size(), 2u);  // POSITION and WIDTH
    const auto& game = *d[0].nested[0];
    EXPECT_EQ(game._name, "game");
    // game holds its TITLE, a COMMAND, the nested menu more and a second COMMAND, in file order.
    ASSERT_EQ(game._tokeny.size(), 4u);
    EXPECT_EQ(game._tokeny[1].entry._value, "new|New");
    ASSERT_TRUE(game._tokeny[2].object);
    EXPECT_EQ(game._tokeny[2].object->_name, "more");
    EXPECT_EQ(game._tokeny[3].entry._value, "quit|Quit");
    EXPECT_EQ(d[0].nested[1]->_name, "help");
}

TEST(GuiDeclarations, BrokenNestingIsRefusedNotRecursedForever) {
    std::string deep = "BAR b {\n";
    // 5000 unclosed MENU levels: the parser must stop, and the BAR is kept with no menus.
    for (int i = 0; i < 5000; ++i) deep += " MENU m {\n";
    std::vector<TGuiDeclaration> d;
    auto errors = errorsOf(deep, d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(d[0].nested.empty());
    // An unclosed menu is dropped.
    std::vector<TGuiDeclaration> d2;
    errorsOf("BAR b {\n MENU m {\n TITLE = x\n", d2);
    ASSERT_EQ(d2.size(), 1u);
    EXPECT_TRUE(d2[0].nested.empty());
}

TEST(GuiDeclarations, ShortAndOddListsDoNotCrash) {
    // Empty text, lone braces, a declaration cut short at each stage, unmatched quotes and
    // unfinished nested blocks. The test passes if none of them crashes.
    for (const char* text : {"", "}", "{", "X", "X y", "X y {", "X y { k", "X y { k =", "} } } {{ {", "\"\"\"",
                             "BAR b { k v", "BAR b { M n { k"}) {
        std::vector<TGuiDeclaration> d;
        errorsOf(text, d);
    }
    SUCCEED();
}
