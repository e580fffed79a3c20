/*
 * Checks how a button reads its animation scheme text and how its state machine, hover glow,
 * letter wave and picture strips behave, plus the scheme reader of the standalone animation
 * widget. Each test first builds a TGuiTestEnv, which gives a headless display, virtual time moved
 * by plat::advanceVirtualMs, and a mouse the test sets by hand. schemeButton makes an anim-type
 * button from a scheme string alone, with no picture, so parsing and state changes can be checked
 * without files. A malformed scheme is expected to log a message, set _badScheme and still draw
 * without reading outside its lists.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "gui/animation.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "guitest.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "testsupport.h"

namespace {
// The type is set before interpretujSchemat runs, so the scheme is read for an animated button.
PButton schemeButton(const std::string& scheme) {
    auto b = std::make_shared<TButton>();
    b->_typ = kAnimButton;
    b->interpretujSchemat(scheme, 0);
    return b;
}
}  // namespace

TEST(ButtonScheme, NamesTimesAndFrames) {
    TGuiTestEnv env;
    // Three groups: NORMAL with delay 120 and frames 1 2 3 2, OVER with no delay given, and ACTIVE
    // with delay 60. The highest frame named, 8, becomes frames.
    PButton b = schemeButton("NORMAL(120) 1 2 3 2 OVER 4 5 ACTIVE(60) 6 7 8");
    const TAnimData& d = b->_animData;
    EXPECT_EQ(d.anims, 3);
    EXPECT_EQ(b->frames, 8);
    EXPECT_EQ(d.frameN[b->_animNormal], (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(d.frameDelta[b->_animNormal], 120);
    // OVER gave no delay in brackets, so it keeps the default of 500.
    EXPECT_EQ(d.frameDelta[b->_animOver], 500);
    EXPECT_EQ(d.frameDelta[b->_animActive], 60);
    // OVER and ACTIVE were declared, so each flag is 1; UNACTIVE was not, so its flag stays 0.
    EXPECT_EQ(b->_overFlag + b->_activeFlag, 2);
    EXPECT_EQ(b->_unactiveFlag, 0);
    EXPECT_FALSE(b->_badScheme);
}

TEST(ButtonScheme, BracketsAndRepeatedNames) {
    TGuiTestEnv env;
    // A bracketed name also starts a group. The repeated NORMAL appends to the same group, giving
    // frames 1 then 3, and its (80) replaces the delay.
    PButton b = schemeButton("NORMAL 1 [OVER (80)] 2 NORMAL(80) 3");
    EXPECT_EQ(b->_animData.frameN[b->_animNormal], (std::vector<int>{1, 3}));
    EXPECT_EQ(b->_animData.frameDelta[b->_animNormal], 80);
    EXPECT_EQ(b->_animData.frameDelta[b->_animOver], 80);
    // The name is stored without its brackets.
    EXPECT_EQ(b->_animData.animName[b->_animOver], "OVER");
}

TEST(ButtonScheme, BadSchemesAreBoundedAndShowTheFirstFrame) {
    TGuiTestEnv env;
    TLogCapture log;
    // The cases are an empty scheme, frames with no name, a name with no frames, frame 0, doubled
    // brackets, an unbalanced bracket and no NORMAL group. Each must draw and update without a
    // crash.
    for (const char* s : {"", "1 2 3", "NORMAL", "NORMAL 0 1", "NORMAL((5)) 1", "[[NORMAL] 1", "OVER 1 2"}) {
        PButton b = schemeButton(s);
        b->draw(0, 0);
        b->updateMe(0, 0);
    }
    EXPECT_TRUE(log.contains("Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:OVER 1 2"));
    EXPECT_TRUE(log.contains("BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :"));
    // A zero frame number and a name with no frames both mark the scheme bad.
    EXPECT_TRUE(schemeButton("NORMAL 0 1")->_badScheme);
    EXPECT_TRUE(schemeButton("NORMAL")->_badScheme);

    // Builds twelve extra one-frame groups, A0 to A11, so together with NORMAL the scheme asks for
    // 13 groups.
    std::string many;
    for (int i = 0; i < 12; ++i) {
        many += 'A';
        many += std::to_string(i);
        many += " 1 ";
    }
    PButton b = schemeButton("NORMAL 1 " + many);
    // Groups past the tenth are refused and logged, so the count stops at 10.
    EXPECT_EQ(b->_animData.anims, 10);
    EXPECT_TRUE(log.contains("Nie mozna dodac wiecej niz 10 animacji!"));

    // The 250 frames of one group are cut to the first 100, and maxFrames matches that length.
    std::string longList = "NORMAL";
    for (int i = 0; i < 250; ++i) longList += " 2";
    b = schemeButton(longList);
    EXPECT_EQ(b->_animData.frameN[0].size(), 100u);
    EXPECT_EQ(b->_animData.maxFrames[0], 100);
}

TEST(ButtonScheme, StateMachineFollowsPointer) {
    TGuiTestEnv env;
    // NORMAL has two frames at 100 ms, OVER one frame, ACTIVE two frames at 50 ms, and UNACTIVE
    // uses the default delay.
    PButton b = schemeButton("NORMAL(100) 1 2 OVER(100) 3 ACTIVE(50) 4 5 UNACTIVE 6");
    // Reports the name of the group being played now.
    auto now = [&] { return b->_animData.animName[b->aktAnim]; };
    EXPECT_EQ(now(), "NORMAL");
    b->_over = 1;
    b->sprawdzAnimacje();
    EXPECT_EQ(now(), "OVER");
    b->_clicked = 1;
    b->sprawdzAnimacje();
    EXPECT_EQ(now(), "ACTIVE");
    b->_clicked = 0;
    // ACTIVE runs one full pass, then goes back to OVER while hovered.
    for (int i = 0; i < 20 && now() == "ACTIVE"; ++i) {
        // Each step is 60 ms, longer than ACTIVE's 50 ms delay, so its two frames finish within a
        // few steps. The cap of 20 stops the loop if the state never changes.
        plat::advanceVirtualMs(60);
        b->animUpdate();
        b->sprawdzAnimacje();
    }
    EXPECT_EQ(now(), "OVER");
    b->_over = 0;
    // With no hover and _a cleared, the button switches to the declared UNACTIVE group.
    b->_a = 0;
    b->sprawdzAnimacje();
    EXPECT_EQ(now(), "UNACTIVE");
}

TEST(ButtonKinds, SimpleGlowBuildsInTwoFramesAndDropsOnClick) {
    TGuiTestEnv env;
    auto b = std::make_shared<TButton>();
    b->_typ = kSimpleButton;
    b->dim = newDim(0, 0, 50, 50);
    b->dim.update();
    // Pointer inside the 50 by 50 box, without a press.
    env.pointer(10, 10);
    b->update(0, 0);
    // At frameDelta 1 two updates take the scale from 1 to 1.1, which is 0.05 per update.
    b->update(0, 0);
    EXPECT_FLOAT_EQ(b->_buttonScale, 1.1f);
    env.pointer(10, 10, true);
    b->update(0, 0);
    EXPECT_NEAR(b->_buttonScale, 1.05f, 1e-5);  // dropped to 1, then one step back up
}

TEST(ButtonKinds, LetterWaveSkipsBlanksAndResets) {
    TGuiTestEnv env;
    PButton b = newTextSpecButton1("w", "ab cd", testFont(), 200, 200, TRGB{}, std::nullopt, 1, 1);
    b->_over = 1;
    b->_chrN = 1.99f;
    b->updateMe(0, 0);
    // Passing letter 1 the wave lands on the blank at 2 and skips it.
    EXPECT_GE(b->_chrN, 3.0f);
    // Letter 3 ('c') is now scaled, while the blank at index 2 stays at 1.
    EXPECT_NE(b->_textScale[3], 1.0f);
    EXPECT_EQ(b->_textScale[2], 1.0f);
    b->_over = 0;
    // Leaving the button puts every scale back to 1 and returns the wave to the first letter.
    b->updateMe(0, 0);
    for (float s : b->_textScale) EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(b->_chrN, 0.0f);
    // A caption changed at run time never reads past its scales.
    b->_txt = std::string(300, 'x');
    b->_over = 1;
    b->updateMe(0, 0);
    b->draw(0, 0);
    EXPECT_EQ(b->_textScale.size(), 300u);
}

TEST(ButtonKinds, StripsAreCutIntoCells) {
    TGuiTestEnv env;
    std::string fstep = kitPicture("fstep-coral-m.png"), anim = kitPicture("anim-gold-m.png");
    // The pictures come from the built game folder, so the test is skipped without it.
    if (fstep.empty() || anim.empty()) GTEST_SKIP() << "no game folder";
    int w = 0, h = 0;
    plat::imageFileSize(fstep, w, h);
    TGui gui;
    // The position is the centre, so x1 is 100 minus half of one cell's width.
    gui.loadText("BUTTON f {\n TYP = FSTEP_BUTTON\n DIR = V\n POSITION = \"100 100\"\n GFX = \"" + fstep + "\"\n}\n");
    auto f = gui.getItemAs<TButton>("f");  // DIR vertical: still four cells across
    ASSERT_TRUE(f && f->_image);
    EXPECT_EQ(f->_image->frames, 4);
    EXPECT_EQ(f->_image->width, w / 4);
    EXPECT_FLOAT_EQ(f->dim.x1, 100 - (w / 4) / 2);
    // Four cells are expected, matching the highest frame the scheme names.
    PButton a = newAnimButton("a", anim, 100, 100, "NORMAL 1 2 OVER 3 4", 0, 1, 1);
    plat::imageFileSize(anim, w, h);
    EXPECT_EQ(a->_image->frames, 4);
    EXPECT_EQ(a->_image->width, w / 4);
    // Frame numbers past any sane strip: refused, drawn as the first frame.
    TLogCapture log;
    PButton bad = newAnimButton("bad", anim, 100, 100, "NORMAL 1 999999", 0, 1, 1);
    EXPECT_TRUE(bad->_badScheme);
    EXPECT_TRUE(log.contains("Nieprawidlowy schemat :NORMAL 1 999999"));
    bad->draw(0, 0);
}

TEST(AnimWidget, SchemeAndBounds) {
    TGuiTestEnv env;
    auto a = std::make_shared<TRGMAnimation>();
    // A bracket holds the name, an optional LOOP and the interval. The frames 0 to 5 make six in
    // all, and the first group becomes current.
    a->interpretujSchemat("[NORMAL LOOP 100] 0 1 2 3 [BLINK 40] 4 5 4");
    EXPECT_EQ(a->allFrames, 6);
    ASSERT_EQ(a->animsList.size(), 2u);
    EXPECT_EQ(a->animsList[0]->loop, 1);
    EXPECT_EQ(a->animsList[0]->interwal, 100);
    EXPECT_EQ(a->animsList[1]->id, "BLINK");
    EXPECT_EQ(a->aktAnim, a->animsList[0]);

    TLogCapture log;
    auto b = std::make_shared<TRGMAnimation>();
    // A scheme that does not start with a bracketed group is refused and logged.
    b->interpretujSchemat("BLINK 1 2");
    EXPECT_TRUE(log.contains("Nieprawidlowa definicja schematu : BLINK 1 2"));
    // 150 frames in one group are cut to 100.
    std::string hundred = "[NORMAL 10]";
    for (int i = 0; i < 150; ++i) hundred += " 1";
    b->interpretujSchemat(hundred);
    EXPECT_EQ(b->aktAnim->maxFrames, 100);
    // Every step up to and past the last position reads inside the list.
    for (int i = 0; i < 300; ++i) {
        // 300 steps of 20 ms make 6000 ms, far more than the 1000 ms that 100 frames at 10 ms
        // need, so the one-shot group must have ended.
        plat::advanceVirtualMs(20);
        b->updateMe(0, 0);
        b->draw(0, 0);
    }
    EXPECT_EQ(b->_wykonano, 1);
    EXPECT_EQ(b->_frame, 100);  // a one-shot animation stays on its last step

    // An unknown name only logs; the current group is not checked afterwards.
    b->playAnim("nothing");
    EXPECT_TRUE(log.contains("Animacja ktora chcesz wyswietlic, nie istnieje!"));
}
