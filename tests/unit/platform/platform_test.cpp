/*
 * Covers the platform layer's small services: case-blind path lookup and whole-or-nothing saves,
 * path helpers, seeded random draws, input injected and delivered by the event pump, the virtual
 * clock and image basics. Tests that touch input, the clock or pictures call openHeadlessDisplay
 * first. The input test polls and flushes before injecting, so nothing queued by earlier tests is
 * counted.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/system.h"
#include "testsupport.h"

namespace {

TEST(Files, AssetPathsResolveWithoutRegardToCase) {
    TTempDir d;
    d.write("gfx/Fonts/Magic.ttf", "x");
    // The result is the spelling found on disk, whatever case was asked for, for both the folder
    // names and the file name.
    EXPECT_EQ(plat::resolvePath(d.file("gfx/fonts/magic.ttf")), d.file("gfx/Fonts/Magic.ttf"));
    EXPECT_EQ(plat::resolvePath(d.file("GFX/FONTS/MAGIC.TTF")), d.file("gfx/Fonts/Magic.ttf"));
    EXPECT_TRUE(plat::fileExists(d.file("gfx/fonts/MAGIC.ttf")));
    // Nothing that matches: the path comes back as asked.
    EXPECT_EQ(plat::resolvePath(d.file("gfx/none.png")), d.file("gfx/none.png"));
    std::string bytes;
    // Reading goes through the same case-blind lookup, so a mixed-case request still finds the one
    // file.
    EXPECT_TRUE(plat::readFileBytes(d.file("GFX/fonts/magic.TTF"), bytes));
    EXPECT_EQ(bytes, "x");
}

TEST(Files, AtomicWriteReplacesWholeOrNothing) {
    TTempDir d;
    std::string p = d.file("save.dat");
    ASSERT_TRUE(plat::writeFileAtomic(p, "first"));
    ASSERT_TRUE(plat::writeFileAtomic(p, "second"));
    EXPECT_EQ(readFile(p), "second");
    // No temporary file is left behind.
    EXPECT_EQ(plat::listFolder(d.path()).size(), 1u);
    TLogCapture log;
    // A missing parent folder makes the write fail, and the failure is logged with the text "write
    // failed".
    EXPECT_FALSE(plat::writeFileAtomic(d.file("missing/dir/x.dat"), "z"));
    EXPECT_TRUE(log.contains("write failed"));
}

TEST(Files, PathParts) {
    EXPECT_EQ(plat::extractDir("a/b/c.txt"), "a/b");
    // A name with no slash has an empty folder part.
    EXPECT_EQ(plat::extractDir("c.txt"), "");
    EXPECT_EQ(plat::stripDir("a/b/c.txt"), "c.txt");
    // The slash already ending "a/" is not doubled, and an empty first part gives the second part
    // unchanged.
    EXPECT_EQ(plat::joinPath("a/", "b"), "a/b");
    EXPECT_EQ(plat::joinPath("", "b"), "b");
    TTempDir d;
    EXPECT_TRUE(plat::createFolders(d.file("x/y/z")));
    EXPECT_EQ(plat::fileType(d.file("x/y/z")), plat::FILETYPE_DIR);
}

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    // Reseeding with the same value replays the same 50 draws.
    seedRnd(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Rand(1, 6));
    seedRnd(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Rand(1, 6), a[i]);
    // Indexed by the value drawn, 1 to 6; slot 0 stays unused.
    bool seen[7] = {};
    for (int i = 0; i < 1000; ++i) {
        // Both ends are inclusive, and over 1000 draws every value from 1 to 6 must turn up at
        // least once.
        int r = Rand(6, 1);  // ends in either order
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen[r] = true;
        // Rnd is half-open: 2 can come out, 3 cannot.
        float f = Rnd(2, 3);
        ASSERT_GE(f, 2.0f);
        ASSERT_LT(f, 3.0f);
    }
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(seen[i]);
    // Equal ends leave only one possible value.
    EXPECT_EQ(Rand(5, 5), 5);
}

TEST(Input, InjectedEventsArriveThroughTheEventPump) {
    openHeadlessDisplay();
    plat::pollEvents();
    plat::flushKeys();
    plat::injectKey(plat::key::F4, true);
    plat::injectKey(plat::key::F4, false);
    plat::injectMouseMove(100, 200);
    plat::injectMouseButton(1, true, 100, 200);
    plat::injectText("h\xc3\xa9");
    // Injected events wait in a queue until pollEvents runs.
    EXPECT_EQ(plat::keyHit(plat::key::F4), 0);  // nothing before the pump
    plat::pollEvents();
    EXPECT_EQ(plat::keyHit(plat::key::F4), 1);
    EXPECT_EQ(plat::keyHit(plat::key::F4), 0);  // a hit is read once
    EXPECT_NEAR(plat::mouseX(), 100, 1);
    EXPECT_NEAR(plat::mouseY(), 200, 1);
    EXPECT_EQ(plat::mouseHit(1), 1);
    EXPECT_TRUE(plat::mouseDown(1));
    // Text comes out one character at a time: 'h', then the two bytes after it as the single
    // character 0xe9, then 0 once the text is used up.
    EXPECT_EQ(plat::getChar(), 'h');
    EXPECT_EQ(plat::getChar(), 0xe9);
    EXPECT_EQ(plat::getChar(), 0);
    // flushMouse also clears held buttons, not only hits.
    plat::flushMouse();
    EXPECT_FALSE(plat::mouseDown(1));
    EXPECT_EQ(plat::keyFromName("Escape"), plat::key::ESCAPE);
    // Key names match without regard to case, and an unknown name gives 0.
    EXPECT_EQ(plat::keyFromName("a"), plat::keyFromName("A"));
    EXPECT_EQ(plat::keyFromName("NoSuchKey"), 0);
}

TEST(Clock, VirtualTimeMovesOneFramePerPresent) {
    openHeadlessDisplay();
    plat::setVirtualTime(true);
    int64_t t0 = plat::millisecs();
    // Under virtual time each flip advances the clock by one frame, so 60 flips make about 1000
    // ms, roughly 16.67 ms each.
    for (int i = 0; i < 60; ++i) plat::flip();
    EXPECT_NEAR(static_cast<double>(plat::millisecs() - t0), 1000.0, 1.0);
}

TEST(Graphics, ImagesKeepFramesHandlesAndPixels) {
    openHeadlessDisplay();
    std::vector<uint32_t> px(4 * 2, 0);
    auto* b = reinterpret_cast<uint8_t*>(px.data());
    // The 4 x 2 pixels have four bytes each; i % 4 picks the column, so columns 0 and 1 are opaque
    // and columns 2 and 3 have alpha 0.
    for (int i = 0; i < 8; ++i) {
        b[i * 4 + 0] = 255;
        b[i * 4 + 3] = (i % 4 < 2) ? 255 : 0;  // left half opaque, right half clear
    }
    plat::PImage img = plat::createImage(4, 2, px.data());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 4);
    plat::midHandleImage(img);
    // The middle handle is half the width: 4 / 2 = 2.
    EXPECT_EQ(img->handleX, 2.0f);
    // A missing picture is no picture, never a crash.
    EXPECT_EQ(plat::loadImage("no/such.png"), nullptr);
    EXPECT_EQ(plat::loadAnimImage("no/such.png", 4, 4, 0, 3), nullptr);
    plat::drawImage(nullptr, 0, 0);
    // The image is a single frame, so frame 5 lies past its strip.
    plat::drawImage(img, 10, 10, 5);  // a frame past the strip draws nothing
}

}  // namespace
