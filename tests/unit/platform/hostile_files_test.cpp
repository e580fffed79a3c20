// What a hostile user or an unlucky disk can put where the game reads and
// writes: pipes in place of files, links in the user folder, half-written
// saves, a full disk, and pointer positions no screen has.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/startup.h"
#include "gui/mouse.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "testsupport.h"
#include "util/strings.h"

namespace {

// A reader that waits on a pipe would hang the test: it is ended instead.
class TNoHang {
public:
    TNoHang() { alarm(60); }
    ~TNoHang() { alarm(0); }
};

TEST(HostileFiles, PipesInPlaceOfFilesAreNeverOpened) {
    openHeadlessDisplay();
    plat::openAudio();
    TTempDir d;
    const char* const names[] = {"pic.png", "icon.png", "font.ttf", "music.ogg", "text.txt"};
    for (const char* n : names) ASSERT_EQ(mkfifo(d.file(n).c_str(), 0600), 0);
    TNoHang guard;
    std::string bytes;
    int w = 0, h = 0;
    EXPECT_FALSE(plat::readFileBytes(d.file("text.txt"), bytes));
    EXPECT_FALSE(plat::fileExists(d.file("text.txt")));
    EXPECT_EQ(plat::loadImage(d.file("pic.png")), nullptr);
    EXPECT_FALSE(plat::imageFileSize(d.file("pic.png"), w, h));
    plat::setWindowIcon(d.file("icon.png"));
    EXPECT_EQ(plat::loadFont(d.file("font.ttf"), 20), nullptr);
    EXPECT_EQ(plat::loadStream(d.file("music.ogg"), true), nullptr);
    EXPECT_EQ(plat::loadSound(d.file("music.ogg"), false), nullptr);
    std::string why;
    EXPECT_FALSE(plat::checkSoundFile(d.file("music.ogg"), why));
    // The same names spelt in another case are resolved to the pipes, and refused as well.
    EXPECT_EQ(plat::openRegularFile(d.file("PIC.png")), -1);
}

TEST(HostileFiles, DebugLogIsNeverWrittenThroughALink) {
    TTempDir d;
    std::string victim = d.write("victim.txt", "keep me\n");
    ASSERT_EQ(symlink(victim.c_str(), d.file("debug.log").c_str()), 0);
    testing::internal::CaptureStderr();
    plat::setLogFile(d.file("debug.log"));
    plat::debugLog("a line that must go nowhere");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
    EXPECT_EQ(readFile(victim), "keep me\n");

    // A pipe in its place neither blocks nor is written.
    ASSERT_EQ(mkfifo(d.file("pipe.log").c_str(), 0600), 0);
    TNoHang guard;
    testing::internal::CaptureStderr();
    plat::setLogFile(d.file("pipe.log"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not writing the debug log"), std::string::npos);

    // A plain file is written, from its start.
    d.write("plain.log", "old contents that are longer than the new line\n");
    plat::setLogFile(d.file("plain.log"));
    plat::debugLog("fresh");
    EXPECT_EQ(readFile(d.file("plain.log")), "fresh\n");
    plat::setLogFile("");
}

TEST(HostileFiles, StaleTemporaryFilesOfSavesAreRemoved) {
    TTempDir d;
    // 999999999 is past any process id the system hands out.
    d.write("settings.dat.tmp-999999999", "half");
    d.write("profile.dat.tmp-" + std::to_string(getpid()), "being written");
    d.write("settings.dat", "whole");
    d.write("notes.tmp-12ab", "not ours");
    d.write("tmp-123", "not ours");
    ASSERT_TRUE(plat::createFolder(d.file("folder.tmp-999999998")));
    std::string old = d.write("old.dat.tmp-" + std::to_string(getpid()), "from a run long ago");
    struct timespec times[2] = {{0, 0}, {std::time(nullptr) - 2 * 3600, 0}};
    times[0] = times[1];
    ASSERT_EQ(utimensat(AT_FDCWD, old.c_str(), times, 0), 0);

    EXPECT_EQ(plat::removeStaleTempFiles(d.path()), 2);
    std::vector<std::string> left = plat::listFolder(d.path());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.tmp-999999998", "notes.tmp-12ab",
                                              "profile.dat.tmp-" + std::to_string(getpid()), "settings.dat",
                                              "tmp-123"}));
}

TEST(HostileFiles, AFullDiskLeavesNoCutScreenshot) {
    openHeadlessDisplay();
    TTempDir d;
    // Noise, so that the picture cannot shrink below the limit.
    std::vector<uint32_t> px(1024 * 768);
    uint32_t x = 12345;
    for (auto& p : px) p = (x = x * 1664525u + 1013904223u) | 0xff000000u;
    plat::PImage img = plat::createImage(1024, 768, px.data());
    plat::cls();
    plat::drawImage(img, 0, 0);
    std::string shot = d.write("shot.png", "the old picture");

    struct rlimit was;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    struct rlimit small = was;
    small.rlim_cur = 4096;
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = plat::saveScreenshot(shot, 0, 0, 1024, 768, 1024, 768);
    setrlimit(RLIMIT_FSIZE, &was);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(shot), "the old picture");
    EXPECT_EQ(plat::listFolder(d.path()).size(), 1u);  // no temporary file left

    // With room, the picture is whole.
    ASSERT_TRUE(plat::saveScreenshot(shot, 0, 0, 1024, 768, 1024, 768));
    int w = 0, h = 0;
    EXPECT_TRUE(plat::imageFileSize(shot, w, h));
    EXPECT_EQ(w, 1024);
}

TEST(HostileInput, PointerPositionsStayInRange) {
    openHeadlessDisplay();
    TMouse m;
    const float huge[][2] = {{1e30f, -1e30f}, {NAN, 5}, {INFINITY, -INFINITY}, {3e9f, 3e9f}};
    for (const auto& p : huge) {
        plat::injectMouseMove(p[0], p[1]);
        plat::injectMouseButton(1, true, p[0], p[1]);
        plat::pollEvents();
        EXPECT_TRUE(std::isfinite(plat::mouseX()) && std::fabs(plat::mouseX()) <= 1e6f) << p[0];
        EXPECT_TRUE(std::isfinite(plat::mouseY()) && std::fabs(plat::mouseY()) <= 1e6f) << p[1];
        m.update();  // turns the position into ints: must not overflow
        plat::movePointer(p[0], p[1]);
        m.update();
    }
    plat::flushMouse();
}

TEST(UserFolder, NeverAFolderAnyoneCouldCreateFirst) {
    EXPECT_EQ(plat::dataHomeFrom("/x/data", "/home/a", "/home/b"), "/x/data");
    EXPECT_EQ(plat::dataHomeFrom("relative", "/home/a", "/home/b"), "/home/a/.local/share");
    EXPECT_EQ(plat::dataHomeFrom(nullptr, "", "/home/b"), "/home/b/.local/share");
    EXPECT_EQ(plat::dataHomeFrom("", "also/relative", nullptr), "");

    // Without HOME and XDG_DATA_HOME the account's own home is used.
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    gameOptions = TGameOptions{};
    unsetenv("STARLIT_USER_DIR");
    std::string chosen = chooseUserFolder();
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
    if (!xdg.empty()) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    EXPECT_FALSE(startsWith(chosen, "/tmp"));
    EXPECT_TRUE(chosen.empty() || (chosen[0] == '/' && endsWith(chosen, "/.local/share/Starlit-Keepers"))) << chosen;
}

}  // namespace
