/*
 * Checks TGui as a container of widgets: which of two overlapping widgets gets the pointer,
 * borders, inactive widgets, keyboard shortcuts, the locked state and alpha easing. It also checks
 * loading .gui files through language folders, the error messages for bad declarations, load speed
 * and the developer reload key. Hover and click are read through overItem and clickedItem after
 * gui.update. Each test therefore sets the pointer or injects and polls keys first, then updates.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/globals.h"
#include "datafiles/txtfile.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "gui/theme.h"
#include "guitest.h"
#include "platform/input.h"
#include "platform/system.h"
#include "testsupport.h"

namespace {
// The rectangle is updated after it is set, before any hit test reads it.
PGuiObject box(const std::string& name, float x, float y, float w, float h) {
    auto o = std::make_shared<TGuiObject>();
    o->_id = name;
    o->dim = newDim(x, y, w, h);
    o->dim.update();
    return o;
}
}  // namespace

TEST(Gui, LaterWidgetWinsHoverAndClick) {
    TGuiTestEnv env;
    TGui gui;
    gui.addItem(box("under", 0, 0, 100, 100));
    // The boxes overlap between 50 and 100. The one added later is on top and takes both the hover
    // and the click.
    gui.addItem(box("over", 50, 50, 100, 100));
    env.pointer(75, 75, true);
    gui.update();
    // The name lookup ignores case, so "OVER" finds "over".
    EXPECT_EQ(gui.overItem("OVER"), 1);
    EXPECT_EQ(gui.overItem("under"), 0);
    EXPECT_EQ(gui.clickedItem("over"), 1);
    EXPECT_EQ(gui.clickedItem("over"), 1);  // asked twice: still clicked
    EXPECT_EQ(gui.clickedItem("under"), 0);
    env.pointer(25, 25);
    gui.update();
    EXPECT_EQ(gui.overItem("under"), 1);
    // Moving away without a press clears the click, and the lower box now gets the hover.
    EXPECT_EQ(gui.clickedItem("under"), 0);
}

TEST(Gui, EdgesCountAndHiddenOrInactiveWidgetsNeverReport) {
    TGuiTestEnv env;
    TGui gui;
    // The box covers 10 to 30 on both axes, with the borders included.
    auto b = box("b", 10, 10, 20, 20);
    gui.addItem(b);
    env.pointer(30, 30, true);  // exactly on the bottom-right corner
    gui.update();
    EXPECT_EQ(gui.clickedItem("b"), 1);
    env.pointer(31, 30, true);
    gui.update();
    // One pixel past the right edge is outside.
    EXPECT_EQ(gui.overItem("b"), 0);
    // With _a at 0 the box reports neither its key nor the pointer.
    b->_a = 0;
    const int k = plat::keyForChar('Q');
    b->setKey(k);
    plat::injectKey(k, true);
    plat::injectKey(k, false);
    plat::pollEvents();
    env.pointer(20, 20, true);
    gui.update();
    EXPECT_EQ(gui.overItem("b"), 0);
    EXPECT_EQ(gui.clickedItem("b"), 0);
    plat::keyHit(k);
}

TEST(Gui, KeyboardKeyClicksAnActiveWidget) {
    TGuiTestEnv env;
    TGui gui;
    // The box lies far from the pointer at (0, 0), so only the key can click it.
    auto b = box("b", 500, 500, 10, 10);
    const int k = plat::keyForChar('K');
    b->setKey(k);
    gui.addItem(b);
    env.pointer(0, 0);
    plat::injectKey(k, true);
    plat::injectKey(k, false);
    plat::pollEvents();
    gui.update();
    EXPECT_EQ(gui.clickedItem("b"), 1);
    // A key click also counts as a hover.
    EXPECT_EQ(gui.overItem("b"), 1);
    // The next update has no new key press, so the click is gone.
    gui.update();
    EXPECT_EQ(gui.clickedItem("b"), 0);
}

TEST(Gui, LockedGuiAnimatesButReportsNothing) {
    TGuiTestEnv env;
    TGui gui;
    PButton b = newTextButton("t", "Hello", testFont(), 100, 100, TRGB{}, TRGB{0, 0, 0}, 1, 1, 0, 0);
    gui.addItem(b);
    // While locked, widgets still run their own animation, but the gui reports no hover and no
    // click.
    gui._locked = 1;
    env.pointer(100, 100);
    gui.update();
    gui.update();
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.1f);  // the glow still builds up
    env.pointer(100, 100, true);
    gui.update();
    EXPECT_EQ(gui.clickedItem("t"), 0);
    EXPECT_EQ(gui.overItem("t"), 0);
}

TEST(Gui, AlphaEasingAndPositions) {
    TGuiTestEnv env;
    auto b = box("b", 0, 0, 10, 10);
    // _dAlpha is the target, and _alpha eases down towards it on each update.
    b->_dAlpha = 0;
    int frames = 0;
    while (b->_alpha > 0 && frames < 100) {
        b->update(0, 0);
        ++frames;
    }
    // About 33 updates at frameDelta 1 bring the alpha to 0.
    EXPECT_NEAR(frames, 33, 1);
    // The fraction is dropped, so 10.9 gives x 10, and x2 follows at 20 for the width of 10.
    b->setPosition(10.9f, 0);
    EXPECT_FLOAT_EQ(b->dim.x, 10);
    EXPECT_FLOAT_EQ(b->dim.x2, 20);
    TGui gui;
    gui.addItem(b);
    // Sets both the current and the target alpha of the items at once.
    gui.setGuiAlpha(0.25f);
    EXPECT_FLOAT_EQ(b->_alpha, 0.25f);
    EXPECT_FLOAT_EQ(b->_dAlpha, 0.25f);
}

TEST(GuiFiles, LanguageFolderAndParentFallback) {
    TGuiTestEnv env;
    TTempDir dir;
    // loadGui reads from the language folder, so s/s.gui is taken from s/en/s.gui.
    language = "en";
    dir.write("s/en/s.gui", "TEXT t {\n TXT = plain\n}\n");
    dir.write("s/shared.png", "x");
    dir.write("s/en/own.png", "x");
    dir.write("s/own.png", "x");
    PGui gui = loadGui(dir.file("s/s.gui"));
    ASSERT_TRUE(gui->getItem("t"));
    EXPECT_EQ(gui->getItemAs<TText>("t")->_txt, "plain");
    // A language folder's own file wins; a missing one comes from the parent folder.
    EXPECT_EQ(gui->filePath("own.png"), gui->_folder + "/own.png");
    EXPECT_EQ(gui->filePath("shared.png"), gui->_folder + "/../shared.png");
    // A file found in neither folder still gets the parent-folder path.
    EXPECT_EQ(gui->filePath("none.png"), gui->_folder + "/../none.png");

    TLogCapture log;
    // A missing file gives an empty gui, and the logged message names the language path.
    PGui missing = loadGui(dir.file("nothing/x.gui"));
    EXPECT_TRUE(missing->_listaObiektow.empty());
    EXPECT_TRUE(log.contains(" >> BLAD! << : Plik : "));
    EXPECT_TRUE(log.contains("nothing/en/x.gui nie istenieje!"));
}

TEST(GuiFiles, TextReferencesUseTheParentFolderAndSurviveMissingFiles) {
    TGuiTestEnv env;
    TTempDir dir;
    language = "en";
    setDataErrorHandler(nullptr);
    dir.write("s/txt/en/words.txt", "first\nsecond\n");
    // [file|n] takes line n of a file. The file's path is taken from the parent folder, with the
    // language folder put before the file name: txt/words.txt is read from s/txt/en/words.txt.
    dir.write("s/en/s.gui",
              "TEXT a {\n TXT = [txt/words.txt|2]\n}\nTEXT b {\n TXT = [txt/none.txt|1]\n}\nTEXT c {\n TXT = [x]\n}\n");
    PGui gui = loadGui(dir.file("s/s.gui"));
    EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "second");
    // A reference to a file that is not there is reported and shows the missing-line text; the run goes on.
    EXPECT_EQ(gui->getItemAs<TText>("b")->_txt, kBeyondText);
    bool reported = false;
    for (const auto& e : gui->_errors) reported |= e.find("none.txt") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST(GuiFiles, LoaderMessagesForBadDeclarations) {
    TGuiTestEnv env;
    TTempDir dir;
    // Themes are cleared so that the window and the bar find none and report it.
    allThemes.clear();
    lastTheme.reset();
    // Each declaration carries one fault except TEXT x.
    dir.write("g/en/g.gui",
              "BUTTON b {\n TYP = simple_button\n}\n"
              "BUTTON c {\n TYP = TEXT_BUTTON\n FONT = nofont\n TXT = hi\n}\n"
              "FONT f {\n SIZE = 10\n}\n"
              "THEME t {\n}\n"
              "WINDOW w {\n POSITION = \"1 2 3 4\"\n}\n"
              "BAR bar {\n WIDTH = 100\n}\n"
              "GADGET g {\n}\n"
              "TEXT x {\n TXT = ok\n}\n");
    PGui gui = loadGui(dir.file("g/g.gui"));
    auto has = [&](const std::string& m) {
        for (const auto& e : gui->_errors)
            if (e.find(m) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Unknown button type : 'simple_button' !"));
    EXPECT_TRUE(has("Nie znaleziono czcionki : nofont"));
    EXPECT_TRUE(has("Nie podano scierzki do czcionki."));
    EXPECT_TRUE(has("No path for theme file!"));
    EXPECT_TRUE(has("No theme for window object!"));
    EXPECT_TRUE(has("No theme asigned for bar object!"));
    EXPECT_TRUE(has("unknown declaration type : GADGET g"));
    // An unknown button type creates nothing, while an unknown font still leaves the button. A
    // window with no theme is kept, but a bar with none is dropped.
    EXPECT_FALSE(gui->getItem("b"));
    EXPECT_TRUE(gui->getItem("c"));
    EXPECT_TRUE(gui->getItem("w"));
    EXPECT_FALSE(gui->getItem("bar"));
    EXPECT_FALSE(gui->getItem("g"));
    EXPECT_TRUE(gui->getItem("x"));
}

TEST(GuiFiles, TenThousandWidgetsLoadQuickly) {
    TGuiTestEnv env;
    TTempDir dir;
    std::string text = "FONT f {\n URL = \"" + testFontPath() + "\"\n SIZE = 14\n}\n";
    // 5000 buttons and 5000 texts. Every button points to a missing picture, so the load produces
    // thousands of messages.
    for (int i = 0; i < 5000; ++i) {
        text += "BUTTON b" + std::to_string(i) + " {\n TYP = SIMPLE_BUTTON\n GFX = missing.png\n POSITION = \"" +
                std::to_string(i % 1000) + " 10\"\n}\n";
        text += "TEXT t" + std::to_string(i) + " {\n FONT = f\n TXT = \"word word\"\n POSITION = \"1 2 50\"\n}\n";
    }
    dir.write("big/en/big.gui", text);
    auto start = std::chrono::steady_clock::now();
    PGui gui = loadGui(dir.file("big/big.gui"));
    gui->update();
    gui->draw();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(gui->_listaObiektow.size(), 10000u);
    EXPECT_EQ(gui->_boxes, 5);  // only the first few messages are boxes; the rest go to the log
    // Load, one update and one draw together must finish within 20 s.
    EXPECT_LT(s, 20.0);
}

TEST(GuiFiles, ReloadKeyOnlyWithDeveloperKeys) {
    TGuiTestEnv env;
    TTempDir dir;
    language = "en";
    std::string file = dir.write("r/en/r.gui", "TEXT a {\n TXT = one\n}\n");
    PGui gui = loadGui(dir.file("r/r.gui"));
    // The file changes on disk after loading, so only a reload can show "two".
    dir.write("r/en/r.gui", "TEXT a {\n TXT = two\n}\n");
    // Ctrl stays down through the L press and the gui update. It is then released so that no key
    // stays held for later tests.
    auto ctrlL = [&] {
        plat::injectKey(plat::key::LCONTROL, true);
        plat::injectKey(plat::keyForChar('L'), true);
        plat::injectKey(plat::keyForChar('L'), false);
        plat::pollEvents();
        gui->update();
        plat::injectKey(plat::key::LCONTROL, false);
        plat::pollEvents();
    };
    // With guiDebugKeys off, Ctrl+L does nothing.
    guiDebugKeys = 0;
    ctrlL();
    EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "one");
    guiDebugKeys = 1;
    ctrlL();
    EXPECT_EQ(gui->getItemAs<TText>("a")->_txt, "two");
    // guiDebugKeys is a global, so it is reset for later tests.
    guiDebugKeys = 0;
}
