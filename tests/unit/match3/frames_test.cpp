// Border pieces chosen from the tile layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "m3fixture.h"
#include "match3/framedata.h"
#include "match3/m3frame.h"

namespace {
// The piece ids of a border cell, decorations (ids 14 and up) left out.
std::vector<int> pieces(const PLevel& l, int i, int j) {
    std::vector<int> ids;
    for (const auto& p : l->ramka[static_cast<size_t>(i)][static_cast<size_t>(j)]->lista)
        if (p->id < 14) ids.push_back(p->id);
    return ids;
}

std::vector<int> decorations(const PLevel& l, int i, int j) {
    std::vector<int> ids;
    for (const auto& p : l->ramka[static_cast<size_t>(i)][static_cast<size_t>(j)]->lista)
        if (p->id >= 14) ids.push_back(p->id);
    return ids;
}

std::string allCells(const PLevel& l) {
    std::string s;
    for (const auto& row : l->ramka)
        for (const auto& f : row) s += f->getString();
    return s;
}
}  // namespace

using I = std::vector<int>;

TEST(Frames, SingleTileGetsFourEdgesAndFourOuterCorners) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"A"});
    ASSERT_EQ(l->ramka.size(), 3u);
    EXPECT_EQ(pieces(l, 0, 0), I{5});  // top-left corner: the tile lies down-right
    EXPECT_EQ(pieces(l, 0, 1), I{4});  // top edge
    EXPECT_EQ(pieces(l, 0, 2), I{6});
    EXPECT_EQ(pieces(l, 1, 0), I{3});
    EXPECT_EQ(pieces(l, 1, 1), I{});   // the tile's own cell
    EXPECT_EQ(pieces(l, 1, 2), I{1});
    EXPECT_EQ(pieces(l, 2, 0), I{8});
    EXPECT_EQ(pieces(l, 2, 1), I{2});
    EXPECT_EQ(pieces(l, 2, 2), I{7});
    // Plants grow beside the corners: right of the top-left one, below it and
    // above the bottom-left one, ...
    EXPECT_EQ(decorations(l, 0, 1), (I{14}));
    EXPECT_EQ(decorations(l, 1, 0), (I{18, 21}));
    EXPECT_EQ(decorations(l, 1, 2), (I{19, 20}));
    EXPECT_EQ(decorations(l, 2, 1), (I{16}));
    EXPECT_EQ(decorations(l, 0, 0), (I{}));
}

TEST(Frames, DiagonalTilesShareCellsWithoutOuterCorners) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"A#",
                              "#A"});
    // Between the two tiles: an edge toward each and the inner corner where they meet.
    EXPECT_EQ(pieces(l, 1, 2), (I{1, 4, 10}));
    EXPECT_EQ(pieces(l, 2, 1), (I{3, 2, 12}));
}

TEST(Frames, OneCellHoleGetsFourEdgesAndFourInnerCorners) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"AAA",
                              "A#A",
                              "AAA"});
    EXPECT_EQ(pieces(l, 2, 2), (I{1, 3, 2, 4, 9, 10, 11, 12}));
    // A notch on the edge: inner corners where its edges meet.
    PLevel n = asciiLevel(b, {"A#A",
                              "AAA"});
    EXPECT_EQ(pieces(n, 1, 2), (I{1, 3, 4, 9, 10}));
}

TEST(Frames, HolesInsideTheBoardGetTheirCornersOnce) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"AAAA",
                              "A##A",
                              "A##A",
                              "AAAA"});
    // A 2 x 2 hole: each of its cells has two edges and the inner corner between them.
    EXPECT_EQ(pieces(l, 2, 2), (I{1, 2, 11}));
    EXPECT_EQ(pieces(l, 3, 3), (I{3, 4, 9}));
    for (const auto& row : l->ramka)
        for (const auto& f : row) {
            std::vector<int> ids;
            for (const auto& p : f->lista) ids.push_back(p->id);
            std::sort(ids.begin(), ids.end());
            EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << f->getString();
        }
}

TEST(Frames, BlankPiecesAreRemovedAndMissingOnesSkipped) {
    TTestBoard b;
    // A blank piece that answers for the top edge comes first and is dropped.
    b.frameList[0]->dx = 0;
    b.frameList[0]->dy = 1;
    // Pieces the data lacks: an inner corner and a plant.
    b.frameList.erase(std::remove_if(b.frameList.begin(), b.frameList.end(),
                                     [](const PM3FrameData& f) { return f->id == 9 || f->id == 14; }),
                      b.frameList.end());
    PLevel l = asciiLevel(b, {"AAA",
                              "A#A",
                              "AAA"});
    for (const auto& row : l->ramka)
        for (const auto& f : row)
            for (const auto& p : f->lista) {
                ASSERT_TRUE(p);
                EXPECT_NE(p->id, 0);
                EXPECT_NE(p->id, 13);
            }
    EXPECT_EQ(pieces(l, 2, 2), (I{1, 3, 2, 10, 11, 12}));
    EXPECT_EQ(l->ramka[2][2]->getString(), "\"1 3 2 10 11 12\"");
}

TEST(Frames, RebuildingAnUnchangedLevelGivesTheSameLists) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"AA#AA",
                              "A#A#A",
                              "AAAAA",
                              "#A#A#"});
    const std::string first = allCells(l);
    l->CreateLevelFrames();
    EXPECT_EQ(allCells(l), first);
    // A broken layer keeps its border: kinds 2 and 1 are both cells.
    l->getTile(0, 0)->td = b.getTileData(2);
    l->CreateLevelFrames();
    EXPECT_EQ(allCells(l), first);
}

TEST(Frames, RunsOfEdgesGetEveryOtherPlant) {
    TTestBoard b;
    PLevel l = asciiLevel(b, {"AAAAAAA"});
    // Top edge: 14 beside the corner, then 22 on every other free cell, 15 by the far corner.
    std::vector<int> top;
    for (int j = 1; j <= 7; ++j) {
        auto d = decorations(l, 0, j);
        top.push_back(d.empty() ? 0 : d[0]);
    }
    EXPECT_EQ(top, (I{14, 0, 22, 0, 22, 0, 15}));
}
