// The main menu's scene, opening and buttons, without its pictures.
#include <gtest/gtest.h>

#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"
#include "screens/lisc.h"
#include "screens/mainmenu.h"
#include "screens/popup.h"
#include "testsupport.h"

namespace {

// The key the player presses on every frame of a dialog, through the frame hook.
int answerKey = 0;
void pressAnswer() {
    plat::injectKey(answerKey, true);
    plat::injectKey(answerKey, false);
}

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        plat::setVirtualTime(true);
        seedRnd(9);
        frameDelta = 1;
        allParticles.clear();
        TLisc::feathers.clear();
    }
    void TearDown() override {
        allParticles.clear();
        TLisc::feathers.clear();
    }
};

TEST_F(MainMenu, AFeatherFadesInThenTakesTwiceAsLongToFadeOut) {
    auto f = TLisc::createNew();
    f->as = 0.004f;  // 250 nominal frames to full opacity
    int in = 0, out = 0;
    while (f->a < 1 && in < 1000) f->update(), ++in;
    while (!f->gone && out < 2000) f->update(), ++out;
    EXPECT_NEAR(in, 250, 1);
    EXPECT_NEAR(out, 500, 2);
    EXPECT_TRUE(TLisc::feathers.empty());
}

TEST_F(MainMenu, NewFeathersComeEveryHalfSecondFromAboveTheScreen) {
    for (int frame = 0; frame < 120; ++frame) {
        TLisc::updateAll();
        plat::advanceVirtualFrame();
    }
    EXPECT_GE(TLisc::feathers.size(), 3u);
    EXPECT_LE(TLisc::feathers.size(), 5u);
    for (const auto& f : TLisc::feathers) {
        EXPECT_GE(f->n, 0);
        EXPECT_LE(f->n, 6);
        EXPECT_GE(f->x, 400);
        EXPECT_LT(f->y, 90);
    }
}

// One second of the scene: pond sparkles, cauldron bubbles and chimney smoke
// start where the park picture has the pond, the cauldron and the chimney.
TEST_F(MainMenu, TheSceneSparklesBubblesAndSmokesWhereThePictureHasThem) {
    TMainMenu menu;
    for (int frame = 0; frame < 60; ++frame) {
        menu._updateEnviroment();
        plat::advanceVirtualFrame();
    }
    int sparkles = 0, bubbles = 0;
    for (const auto& p : allParticles.items) {
        if (p->n == 0) {
            ++sparkles;
            EXPECT_TRUE(p->x1 >= 72 && p->x1 <= 188 && p->y1 >= 584 && p->y1 <= 640) << p->x1 << "," << p->y1;
        } else {
            ++bubbles;
            EXPECT_EQ(p->n, 3);
            EXPECT_NEAR(p->x1, 622, 26);
            EXPECT_NEAR(p->y1, 492, 12);
            EXPECT_FLOAT_EQ(p->y2, p->y1 - 100);
        }
    }
    EXPECT_NEAR(sparkles, 10, 1);
    EXPECT_NEAR(bubbles, 40, 4);
    EXPECT_NEAR(static_cast<int>(menu.smokeParts.size()), 3, 1);
    for (const auto& p : menu.smokeParts.items) {
        EXPECT_TRUE(p->n == 12 || p->n == 13);
        EXPECT_FLOAT_EQ(p->x1, 693);
        EXPECT_FLOAT_EQ(p->y1, 174);
    }
}

// The menu's buttons ignore clicks until the title has landed; Escape asks
// whether to quit at any time: "no" leaves the menu as it was, "yes" ends.
TEST_F(MainMenu, ButtonsWaitForTheOpeningButEscapeDoesNot) {
    openHeadlessDisplay();
    TMouse m;
    TMouse* keep = mouse;
    mouse = &m;
    TPopUp question;
    popUp = &question;
    setFrameHook(pressAnswer);
    TMainMenu menu;
    menu.Gui = std::make_shared<TGui>();
    menu.Gui->loadText("BUTTON PLAY {\n\tTYP = SIMPLE_BUTTON\n\tPOSITION = \"100 100\"\n}\n");
    auto play = menu.Gui->getItem("PLAY");
    ASSERT_TRUE(play);
    play->dim.x1 = 80, play->dim.y1 = 80, play->dim.x2 = 120, play->dim.y2 = 120;

    auto clickPlay = [&] {
        const float x = 100 + letterbox.originX, y = 100 + letterbox.originY;
        plat::injectMouseMove(x, y);
        plat::injectMouseButton(1, true, x, y);
        menu.update();
        menu._controlGUI();
        plat::injectMouseButton(1, false, x, y);
        menu.update();
    };
    menu.prepare(1);
    ASSERT_EQ(menu.beginPer, 0);
    clickPlay();
    EXPECT_EQ(menu.wynik, "");
    EXPECT_EQ(menu.dFade, 0);

    auto escape = [&](int answer) {
        answerKey = answer;
        plat::injectKey(plat::key::ESCAPE, true);
        plat::injectKey(plat::key::ESCAPE, false);
        menu.update();
        menu._controlKEYBOARD();
    };
    escape(plat::key::ESCAPE);  // "no"
    EXPECT_EQ(question.wynik, 0);
    EXPECT_EQ(menu.wynik, "");
    EXPECT_EQ(menu.dFade, 0);
    EXPECT_EQ(menu.fade, 0);
    escape(plat::key::RETURN);  // "yes"
    EXPECT_EQ(question.wynik, 1);
    EXPECT_EQ(menu.wynik, "END");
    EXPECT_EQ(menu.dFade, 1);
    setFrameHook(nullptr);
    popUp = nullptr;

    // The opening lasts 200 nominal frames; then the same click plays.
    menu.prepare(1);
    menu.wynik = "";
    int frames = 0;
    while (menu.showMeTheBegining && frames < 400) menu._updateBegining(), ++frames;
    EXPECT_NEAR(frames, 200, 1);
    clickPlay();
    EXPECT_EQ(menu.wynik, "NEW-QUEST");
    EXPECT_EQ(menu.dFade, 1);
    mouse = keep;
}

}  // namespace
