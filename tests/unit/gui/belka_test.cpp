/*
 * Loads a menu bar from a gui text file with its theme, then drives it with pointer moves and
 * presses, one gui update at a time: opening a menu by its title, switching menus on hover,
 * opening a submenu and reporting a chosen command for one update only. The window test checks
 * that a nine-piece frame scales its edges to fill the space between the corners.
 */
#include <gtest/gtest.h>

#include "gui/belka.h"
#include "gui/gui.h"
#include "gui/theme.h"
#include "gui/window.h"
#include "guitest.h"
#include "platform/graphics.h"
#include "testsupport.h"

namespace {
// Command values are id|label with an optional font. "about" names a font that was never declared,
// and the button "under" lies beneath the bar's menus.
const char* kBar =
    "THEME t {\n URL = theme.dat\n}\n"
    "BUTTON under {\n TYP = TEXT_BUTTON\n TXT = \"under the menu and the title, wide\"\n POSITION = \"40 0\"\n}\n"
    "BAR bar {\n POSITION = \"0 0\"\n WIDTH = 600\n TEMAT = t\n"
    " MENU game {\n  TITLE = Game\n  COMMAND = \"newGame|New game\"\n  COMMAND = \"quit|Quit\"\n"
    "  MENU more {\n   TITLE = \"  More\"\n   COMMAND = \"deep|Deep one\"\n  }\n }\n"
    " MENU help {\n  TITLE = Help\n  COMMAND = \"about|About|nofont\"\n }\n}\n";

struct BarFixture : ::testing::Test {
    TGuiTestEnv env;
    TTempDir dir;
    PGui gui;
    TBelka* bar = nullptr;
    void SetUp() override {
        plat::setFont(testFont(18));
        dir.write("b/theme.dat", "TEMAT {\n\tBELKA {\n\t\ttextRGB = 1, 2, 3\n\t}\n}\n");
        // The gui file is written under the en folder while loadGui is given b/b.gui, so the
        // loader has to find the language copy.
        dir.write("b/en/b.gui", kBar);
        gui = loadGui(dir.file("b/b.gui"));
        bar = gui->getItemAs<TBelka>("bar").get();
        ASSERT_TRUE(bar);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) gui->update();
    }
    void clickAt(const std::string& id) {
        float x, y;
        std::string why;
        ASSERT_TRUE(gui->itemCentre(id, x, y, why)) << why;
        env.pointer(x, y, true);
        gui->update();
    }
};
}  // namespace

TEST_F(BarFixture, ClickOpensAndACommandIsReportedOnce) {
    PBarTitle game = bar->getBarTitle("game");
    ASSERT_TRUE(game);
    EXPECT_EQ(bar->theme->textRGB.g, 2);
    // Command labels get two leading spaces, and nested items are reached by a colon path.
    EXPECT_EQ(bar->getBarTitle("game:quit")->title, "  Quit");
    EXPECT_EQ(bar->getBarTitle("game:more:deep")->id, "deep");
    clickAt("game");
    auto* menu = static_cast<TMenu*>(game.get());
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(gui->_clicked.empty());  // a title is not a command, and the button below it stays quiet
    env.pointer(0, 0);
    frames(20);
    clickAt("newGame");
    // The command counts on the update of the press and reads 0 after the next update.
    EXPECT_EQ(gui->clickedItem("newGame"), 1);
    EXPECT_EQ(gui->clickedItem("under"), 0);  // the press went to the menu, not below it
    EXPECT_FALSE(menu->isOpen());
    env.pointer(0, 0);
    gui->update();
    EXPECT_EQ(gui->clickedItem("newGame"), 0);
}

TEST_F(BarFixture, HoveringAnotherTitleSwitchesTheOpenMenu) {
    clickAt("game");
    env.pointer(0, 0);
    frames(5);
    float x, y;
    std::string why;
    ASSERT_TRUE(gui->itemCentre("help", x, y, why));
    env.pointer(x, y);
    gui->update();
    auto* game = static_cast<TMenu*>(bar->getBarTitle("game").get());
    auto* help = static_cast<TMenu*>(bar->getBarTitle("help").get());
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(help->isOpen());
    EXPECT_EQ(bar->_actualMenu, help);
    // A press outside every box closes it.
    env.pointer(900, 700, true);
    gui->update();
    EXPECT_FALSE(help->isOpen());
}

TEST_F(BarFixture, SubMenuOpensOnHover) {
    clickAt("game");
    env.pointer(0, 0);
    frames(20);
    float x, y;
    std::string why;
    ASSERT_TRUE(gui->itemCentre("more", x, y, why));
    env.pointer(x, y);
    frames(20);
    auto* more = static_cast<TMenu*>(bar->getBarTitle("game:more").get());
    EXPECT_TRUE(more->isOpen());
    clickAt("deep");
    EXPECT_EQ(gui->clickedItem("deep"), 1);
    gui->draw();
}

TEST_F(BarFixture, UndeclaredCommandFontNamesTheWholeValue) {
    bool found = false;
    // The error has to quote the whole command value, not just the font part.
    for (const auto& e : gui->_errors) found |= e == " >> BLAD! << : Nie znaleziono czcionki : about|About|nofont";
    EXPECT_TRUE(found);
}

TEST(Window, EdgesStretchBetweenCorners) {
    TGuiTestEnv env;
    auto theme = std::make_shared<TTheme>();
    std::vector<uint32_t> px(20 * 20, 0xffffffff);
    auto img = [&](int w, int h) { return plat::createImage(w, h, px.data()); };
    theme->oknoImg = {img(20, 20), img(10, 20), img(20, 20), img(20, 10), img(20, 20),
                      img(10, 20), img(20, 20), img(20, 10), img(10, 10)};
    PWindow w = newWindow("w", 10, 10, 200, 100, theme, 0, 0, 1, 1);
    // Edges repeat to fill the space between corners: (200 − 20 − 20) / 10 = 16 across and (100 −
    // 20 − 20) / 10 = 6 down.
    EXPECT_FLOAT_EQ(w->skala[0], 16);
    EXPECT_FLOAT_EQ(w->skala[1], 6);
    EXPECT_FLOAT_EQ(w->dim.x2, 210);
    w->draw(0, 0);
    PWindow none = newWindow("n", 0, 0, 10, 10, nullptr, 0, 0, 1, 1);
    // A window with no theme must draw without failing.
    none->theme.reset();
    none->draw(0, 0);  // nothing to draw, no crash
}
