// The board's still parts (backdrop, tiles, border) shown from one picture
// look as drawing them directly does, and follow the board as it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "match3/background.h"
#include "match3/boardimages.h"
#include "match3/level.h"
#include "match3/m3frame.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "testsupport.h"

namespace {
class StillLayer : public ::testing::Test {
protected:
    std::string here;
    TM3Game game;

    void SetUp() override {
        if (gameFolder().empty()) GTEST_SKIP() << "no game folder";
        openHeadlessDisplay();
        here = plat::currentDir();
        plat::changeDir(gameFolder());
        loadBackGroundList();
        game.loadBoardData();
        loadBoardImages(game.img);
        // Holes, one- and two-layer tiles; chains and chests on some cells.
        PLevel level = loadLevel("data/levels/level-2.lvl", &game, "SWAP");
        ASSERT_GT(level->rows, 0);
        game.level = level;
        level->setPosition(512, 386);
        level->setFrameAlpha(1);
        game.rAlpha = game.dRAlpha = 1;
        at(2, 2).chain = 2;
        at(3, 0).chain = 1;
        at(6, 1).chest = 2;
        at(8, 5).chest = 1;
    }
    void TearDown() override {
        if (!here.empty()) plat::changeDir(here);
    }
    TTile& at(int r, int c) { return *game.level->getTile(r, c); }
    // A border cell with pieces to draw.
    TM3Frame& borderPiece() {
        for (auto& row : game.level->ramka)
            for (auto& f : row)
                if (f && !f->lista.empty()) return *f;
        throw std::runtime_error("no border");
    }

    std::vector<uint32_t> frame(bool fromLayer) {
        game.stillLayerOn = fromLayer;
        plat::resetDrawState();
        plat::setClsColor(0, 0, 0);
        plat::cls();
        game.drawBack();
        game.draw();
        std::vector<uint32_t> px = plat::readPixels(0, 0, 1024, 768);
        plat::flip();
        return px;
    }
    // The largest difference of a colour channel between two frames.
    static int largestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        int most = a.size() == b.size() ? 0 : 255;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            for (int s = 0; s < 24; s += 8)
                most = std::max(most, std::abs(static_cast<int>((a[i] >> s) & 0xff) - static_cast<int>((b[i] >> s) & 0xff)));
        return most;
    }
    void expectSameAsDirect(const char* when) {
        const auto direct = frame(false);
        EXPECT_EQ(largestDifference(frame(true), direct), 0) << when;
    }
};
}  // namespace

TEST_F(StillLayer, LooksAsDrawingThePartsDirectlyAndRedrawsOnlyChangedCells) {
    expectSameAsDirect("at the start");
    EXPECT_EQ(game.stillLayer.builds(), 1);
    expectSameAsDirect("a second frame");
    EXPECT_EQ(game.stillLayer.builds(), 1);
    EXPECT_EQ(game.stillLayer.patches(), 0);

    // A layer breaks, a chest opens and a chain falls: only the cells' boxes are drawn again.
    at(5, 2).setTileData(game.getTileData(2));
    at(1, 1).setTileData(game.getTileData(1));
    at(6, 1).chest = 0;
    at(2, 2).chain = 1;
    expectSameAsDirect("after a layer broke");
    EXPECT_EQ(game.stillLayer.builds(), 1);
    EXPECT_EQ(game.stillLayer.patches(), 2);

    // A cell whose tile flies away shows nothing; back, it shows again.
    at(8, 0)._flyingTile = std::make_shared<TBoardEffect>();
    expectSameAsDirect("a tile away");
    at(8, 0)._flyingTile.reset();
    expectSameAsDirect("the tile back");
    EXPECT_EQ(game.stillLayer.patches(), 4);

    // Hovered and targeted cells glow over the layer as over the tiles (away
    // from holes: there the glow shows over the border's edge now).
    at(2, 2).myOverA = 1;
    at(3, 2).oznaczony = 1;
    expectSameAsDirect("glowing cells");

    // Every tile changed at once draws the picture whole.
    for (auto& row : game.level->tile)
        for (auto& t : row)
            if (t->kind() == 1) t->setTileData(game.getTileData(2));
    expectSameAsDirect("all tiles changed");
    EXPECT_EQ(game.stillLayer.builds(), 2);
}

TEST_F(StillLayer, FadingOrScaledPartsAreDrawnDirectly) {
    expectSameAsDirect("at rest");
    const int builds = game.stillLayer.builds();
    at(4, 4).ta = 0.5f;
    expectSameAsDirect("a fading tile");
    at(4, 4).ta = 1;
    borderPiece().s = 0.5f;
    expectSameAsDirect("a shrunk border piece");
    borderPiece().s = 1;
    EXPECT_EQ(game.stillLayer.builds(), builds);
}

// A border fading in or out is shown as one picture: the layer without it
// under the layer with it at its opacity, so every pixel lies between the
// board without the border and with it. (Drawn piece by piece, the seams where
// pieces overlap showed through.) Neither picture is made again as the
// opacity steps.
TEST_F(StillLayer, AFadingBorderFadesAsOnePicture) {
    game.level->setFrameAlpha(0);
    const auto bare = frame(false);
    EXPECT_EQ(largestDifference(frame(true), bare), 0) << "no border";
    game.level->setFrameAlpha(1);
    const auto whole = frame(false);
    for (float a : {0.3f, 0.75f}) {
        game.level->setFrameAlpha(a);
        const auto layered = frame(true);
        ASSERT_EQ(layered.size(), bare.size());
        int most = 0;
        for (size_t i = 0; i < bare.size(); ++i)
            for (int s = 0; s < 24; s += 8) {
                const float from = static_cast<float>((bare[i] >> s) & 0xff), to = static_cast<float>((whole[i] >> s) & 0xff);
                const float want = from + a * (to - from);
                most = std::max(most, static_cast<int>(std::lround(std::fabs(want - static_cast<float>((layered[i] >> s) & 0xff)))));
            }
        EXPECT_LE(most, 2) << "border at " << a;
    }
    EXPECT_EQ(game.stillLayer.builds(), 1);
    EXPECT_EQ(game.bareLayer.builds(), 1);
    // A piece out of step with the rest draws the border directly.
    game.level->setFrameAlpha(0.5f);
    borderPiece().a = 0.25f;
    expectSameAsDirect("one piece apart");
}

// The boxes a fading border is shown over cover each of its pieces' pixels
// exactly once (a pixel shown twice would come out at the wrong opacity), and
// nothing far from them.
TEST(StillLayerCover, CoversEveryPieceOnceAndLittleElse) {
    using TBox = TBoardLayer::TBox;
    const struct {
        const char* what;
        std::vector<TBox> pieces;
        int most;  // pixels covered at most
    } cases[] = {
        {"nothing", {}, 0},
        {"one piece inside a block", {{3, 3, 5, 5}}, 16 * 16},
        {"a ring of overlapping pieces", {{100, 100, 60, 20}, {150, 100, 60, 20}, {100, 110, 20, 90}, {190, 110, 20, 90},
                                          {100, 190, 110, 20}}, (8 * 8 - 3 * 3) * 16 * 16},  // not the hole
        {"past the screen's edges", {{-10, -10, 30, 30}, {1010, 760, 40, 40}}, 2 * 32 * 32},
    };
    for (const auto& c : cases) {
        std::vector<int> shown(1024 * 768, 0);
        int covered = 0;
        for (const TBox& b : TBoardLayer::blockCover(c.pieces, 1024, 768)) {
            ASSERT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= 1024 && b.y + b.h <= 768) << c.what;
            for (int y = b.y; y < b.y + b.h; ++y)
                for (int x = b.x; x < b.x + b.w; ++x) ++shown[y * 1024 + x];
            covered += b.w * b.h;
        }
        EXPECT_LE(covered, c.most) << c.what;
        EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), c.pieces.empty() ? 0 : 1) << c.what;
        for (const TBox& p : c.pieces)
            for (int y = std::max(0, p.y); y < std::min(768, p.y + p.h); ++y)
                for (int x = std::max(0, p.x); x < std::min(1024, p.x + p.w); ++x)
                    ASSERT_EQ(shown[y * 1024 + x], 1) << c.what << " at " << x << "," << y;
    }
}
