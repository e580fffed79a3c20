// --render-level on the shipped game folder.
#include <gtest/gtest.h>

#include "match3/renderlevel.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "testsupport.h"

namespace {
// Runs the tool from inside the game folder, as the game does.
int render(const std::vector<std::string>& args) {
    // The test's working folder is saved so it can be restored after the tool has run from the
    // game folder.
    std::string here = plat::currentDir();
    plat::changeDir(gameFolder());
    int code = runRenderLevel(args);
    plat::changeDir(here);
    return code;
}
}  // namespace

TEST(RenderLevel, WritesTheLogicalAreaAndRefusesBadLevels) {
    if (gameFolder().empty()) GTEST_SKIP() << "no game folder";
    openHeadlessDisplay();
    TTempDir dir;
    const std::string out = dir.file("board.png");
    // A good level must exit with 0 and write a 1024 by 768 image.
    ASSERT_EQ(render({gameFolder() + "/data/levels/level-2.lvl", out, "--match-type", "group"}), 0);
    int w = 0, h = 0;
    ASSERT_TRUE(plat::imageFileSize(out, w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    // Code 1 means a missing or unreadable level file, and in that case no output image is left
    // behind.
    EXPECT_EQ(render({dir.file("missing.lvl"), dir.file("x.png")}), 1);
    EXPECT_EQ(render({dir.write("junk.lvl", "not a level }"), dir.file("y.png")}), 1);
    EXPECT_FALSE(plat::fileExists(dir.file("y.png")));
    // Code 2 means a wrong number of arguments or an unknown match type.
    EXPECT_EQ(render({out}), 2);
    EXPECT_EQ(render({out, out, "--match-type", "diagonal"}), 2);
}
