/*
 * Checks TMouse: reading injected button events, the rectangle test with its borders, finding
 * cursors by name with the paw style taken from options, and animated cursors. Events are injected
 * in window coordinates, so the button helper adds the letterbox origin, which the mouse is
 * expected to remove again.
 */
#include <gtest/gtest.h>

#include "app/display.h"
#include "gui/mouse.h"
#include "guitest.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "testsupport.h"

namespace {
// Polls at once so the event reaches platform input before the next update.
void button(int b, bool down, float x = 300, float y = 200) {
    plat::injectMouseButton(b, down, x + letterbox.originX, y + letterbox.originY);
    plat::pollEvents();
}
}  // namespace

TEST(Mouse, RightButtonCountsAsLeftAndEveryReaderSeesThePress) {
    TGuiTestEnv env;
    TMouse m;
    // Empties any mouse events left over from earlier tests.
    plat::flushMouse();
    plat::injectMouseMove(300 + letterbox.originX, 200 + letterbox.originY);
    // Button 2 is the right button. It sets the right flags and the left flags both.
    button(2, true);
    m.update();
    EXPECT_EQ(m.x, 300);
    EXPECT_EQ(m.y, 200);
    EXPECT_EQ(m.leftPressed, 1);
    EXPECT_EQ(m.rightPressed, 1);
    EXPECT_EQ(m.leftHolded, 1);
    EXPECT_EQ(m.rightHolded, 1);
    m.update();  // held, no new press
    EXPECT_EQ(m.leftPressed, 0);
    EXPECT_EQ(m.leftHolded, 1);
    // The right button goes up before the left press, so the next update sees only a fresh left
    // press.
    button(2, false);
    button(1, true);
    m.update();
    EXPECT_EQ(m.leftPressed, 1);
    EXPECT_EQ(m.leftPressed, 1);  // a second reader in the same frame
    m.clear();
    EXPECT_EQ(m.leftPressed + m.leftHolded + m.rightPressed + m.rightHolded, 0);
    // The left button goes up so that none stays down for later tests.
    button(1, false);
}

TEST(Mouse, InRectIncludesBorders) {
    TMouse m;
    m.x = 120;
    m.y = 120;
    // 120 is 100 + 20, right on the edge, so it counts; 121 does not.
    EXPECT_EQ(m.inRect(100, 100, 20, 20), 1);
    m.x = 121;
    EXPECT_EQ(m.inRect(100, 100, 20, 20), 0);
}

TEST(Mouse, CursorsByNameAndPawStyle) {
    TGuiTestEnv env;
    TMouse m;
    uint32_t px[4] = {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff};
    // Each cursor is a 2 by 2 white image with its handle at (1, 1).
    for (const char* n : {"paw0", "paw1", "paw2", "paw3", "cur-2-1", "cur-3-1"})
        m.loadCursor(n, plat::createImage(2, 2, px), 1, 1);
    EXPECT_EQ(m.cur->_id, "cur-3-1");  // the last one loaded is current
    EXPECT_EQ(m.cur->_img->handleX, 1);
    TOptions opts;
    TOptions* saved = options;
    // options is a global. It is swapped for a local one and restored before the test ends.
    options = &opts;
    opts.actCursorN = 2;
    // PAW picks paw followed by actCursorN, here paw2. Lookups ignore case, and an unknown name
    // keeps the current cursor.
    m.setCursor("PAW");
    EXPECT_EQ(m.cur->_id, "paw2");
    m.setCursor("Cur-2-1");
    EXPECT_EQ(m.cur->_id, "cur-2-1");
    m.setCursor("nothing");
    EXPECT_EQ(m.cur->_id, "cur-2-1");
    options = saved;
    m.draw();
}

TEST(Mouse, AnimatedCursorSteps) {
    TGuiTestEnv env;
    std::string strip = kitPicture("iconstep-play.png");
    if (strip.empty()) GTEST_SKIP() << "no game folder";
    TMouse m;
    // Four cells at 100 ms per frame. _maxFrames is the last index, 3.
    m.loadCursor("spin", strip, 1, 1, 4, 100);
    ASSERT_TRUE(m.cur->_img);
    EXPECT_EQ(m.cur->_maxFrames, 3);
    EXPECT_EQ(m.cur->_img->frames, 4);
    int changes = 0;
    for (int i = 0; i < 60; ++i) {
        // 60 steps of 1/60 s make one second, which at 100 ms per frame gives about ten changes;
        // at least 8 are required.
        plat::advanceVirtualMs(1000.0 / 60);
        changes += m.cur->update();
    }
    EXPECT_GE(changes, 8);
    EXPECT_LE(m.cur->_frame, 3);
}
