// The level's border: pieces in a grid one cell larger than the level on
// every side, chosen from the tile layout. Border cell (i, j) lies over tile
// (i - 1, j - 1).
#include <algorithm>

#include "match3/framedata.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/m3frame.h"
#include "match3/tile.h"
#include "match3/tiledata.h"

// A border cell counts as occupied only when it lies inside the grid and carries tile data with a
// non-zero id. Any index outside the grid gives false instead of an out-of-range read.
bool TLevel::occupiedIn(const std::vector<std::vector<PM3Frame>>& grid, int i, int j) const {
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= grid.size() || static_cast<size_t>(j) >= grid[i].size()) return false;
    const PM3Frame& f = grid[static_cast<size_t>(i)][static_cast<size_t>(j)];
    return f && f->td && f->td->id != 0;
}

// Reads ramka, so the answer means something only after CreateLevelFrames has stored the new grid
// there.
int TLevel::isTileOcc(int i, int j) const { return occupiedIn(ramka, i, j) ? 1 : 0; }

// Takes tile coordinates, not border ones. A missing tile counts as not free, so a cell outside
// the level never passes for a hole.
bool TLevel::isTileFree(int x, int y) const {
    PTile t = getTile(x, y);
    return t && t->kind() == 0;
}

// Each cell of the (rows + 2) x (cols + 2) grid gets its own frame. Only inner cells copy tile
// data, so the outer ring stays unoccupied. Example: a 3 x 4 level gives a 5 x 6 grid whose cell
// (1, 1) shares td with tile (0, 0).
std::vector<std::vector<PM3Frame>> TLevel::CreateFramesTab() const {
    std::vector<std::vector<PM3Frame>> grid(static_cast<size_t>(rows + 2));
    for (int i = 0; i < rows + 2; ++i)
        for (int j = 0; j < cols + 2; ++j) {
            auto f = std::make_shared<TM3Frame>();
            if (i >= 1 && j >= 1 && i <= rows && j <= cols) {
                PTile t = getTile(i - 1, j - 1);
                if (t) f->td = t->td;
            }
            grid[static_cast<size_t>(i)].push_back(f);
        }
    return grid;
}

// An occupied cell gets no pieces. A free cell collects edge and corner pieces from the board's
// frame data by direction. With no board attached the list stays empty.
std::vector<PM3FrameData> TLevel::CreateTileFramesList(int i, int j) const {
    std::vector<PM3FrameData> list;
    if (isTileOcc(i, j) || !m3Game) return list;
    const TM3Board& b = *m3Game;
    // A piece the data lacks is left out, never drawn as an empty entry.
    auto add = [&list](const PM3FrameData& f) {
        if (f) list.push_back(f);
    };
    auto has = [&list](const PM3FrameData& f) { return f && std::find(list.begin(), list.end(), f) != list.end(); };
    // Like isTileOcc, but the id must also be positive, so a tile with a negative id draws no edge
    // toward itself.
    auto kindAbove0 = [this](int bi, int bj) {
        if (!isTileOcc(bi, bj)) return false;
        return ramka[static_cast<size_t>(bi)][static_cast<size_t>(bj)]->td->id > 0;
    };

    // Edges toward each neighbouring tile; outer corners where only the diagonal is a tile.
    static const int kAround[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& d : kAround) {
        const int dx = d[0], dy = d[1];
        // dx moves along columns and dy along rows, so a neighbour sits at (i + dy, j + dx).
        if (!kindAbove0(i + dy, j + dx)) continue;
        if (dx == 0 || dy == 0) add(b.getFrameDataByDir(dx, dy, ""));
        else if (!isTileOcc(i + dy, j) && !isTileOcc(i, j + dx)) add(b.getFrameDataByDir(dx, dy, ""));
    }
    // Inner corners where the diagonal and both sides are tiles.
    static const int kDiagonals[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& d : kDiagonals) {
        const int dx = d[0], dy = d[1];
        if (isTileOcc(i + dy, j + dx) && isTileOcc(i + dy, j) && isTileOcc(i, j + dx))
            add(b.getFrameDataByDir(dx, dy, "IN"));
    }
    // Corners of single holes inside the board.
    if (i >= 1 && i <= rows - 2 && j >= 1 && j <= cols - 2 && isTileFree(i - 1, j - 1)) {
        const int x = i - 1, y = j - 1;
        if (isTileFree(x - 1, y - 1) && !isTileFree(x - 1, y) && !isTileFree(x, y - 1))
            add(b.getFrameDataByDir(-1, -1, "IN"));
        if (isTileFree(x + 1, y + 1) && !isTileFree(x + 1, y) && !isTileFree(x, y + 1))
            add(b.getFrameDataByDir(1, 1, "IN"));
        if (isTileFree(x - 1, y + 1) && !isTileFree(x - 1, y) && !isTileFree(x, y + 1))
            add(b.getFrameDataByDir(1, -1, "IN"));
        if (isTileFree(x + 1, y - 1) && !isTileFree(x + 1, y) && !isTileFree(x, y - 1))
            add(b.getFrameDataByDir(-1, 1, "IN"));
    }
    // Inner corners where two edges of this cell meet.
    const PM3FrameData L = b.getFrameDataByDir(-1, 0, ""), R = b.getFrameDataByDir(1, 0, "");
    const PM3FrameData U = b.getFrameDataByDir(0, -1, ""), D = b.getFrameDataByDir(0, 1, "");
    auto addOnce = [&](int dx, int dy) {
        PM3FrameData f = b.getFrameDataByDir(dx, dy, "IN");
        if (!has(f)) add(f);
    };
    // Two perpendicular edges in one cell get a joining IN corner. Example: tiles to the left and
    // above give L and U, so the (-1, -1) IN piece is added unless the list already holds it.
    if (has(L) && has(U)) addOnce(-1, -1);
    if (has(L) && has(D)) addOnce(-1, 1);
    if (has(R) && has(U)) addOnce(1, -1);
    if (has(R) && has(D)) addOnce(1, 1);
    return list;
}

// Looks for a piece with this id among border cell (i, j)'s pieces. Any cell outside the grid
// gives 0.
int TLevel::HaveFrame(int i, int j, int id) const {
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= ramka.size() || static_cast<size_t>(j) >= ramka[i].size()) return 0;
    for (const auto& p : ramka[static_cast<size_t>(i)][static_cast<size_t>(j)]->lista)
        if (p && p->id == id) return 1;
    return 0;
}

// Ids 14 and above are the decorations CreateLevelFrames adds (14 to 25).
int TLevel::HavePlantFrame(int i, int j) const {
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= ramka.size() || static_cast<size_t>(j) >= ramka[i].size()) return 0;
    for (const auto& p : ramka[static_cast<size_t>(i)][static_cast<size_t>(j)]->lista)
        if (p && p->id >= 14) return 1;
    return 0;
}

// The order matters. Piece lists must be complete before decorations, because decorations test
// their neighbours' pieces, and positions come last.
void TLevel::CreateLevelFrames() {
    ramka = CreateFramesTab();
    for (int i = 0; i < rows + 2; ++i)
        for (int j = 0; j < cols + 2; ++j) {
            auto& cell = ramka[static_cast<size_t>(i)][static_cast<size_t>(j)];
            auto list = CreateTileFramesList(i, j);
            // Pieces with id 0 or 13 are removed from every cell before any decoration test sees
            // them.
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](const PM3FrameData& f) { return f->id == 0 || f->id == 13; }),
                       list.end());
            cell->lista = list;
            cell->lvl = this;
        }
    if (m3Game) {
        // Decorations; cells are visited row by row, so a plant added to an
        // earlier cell counts for the later ones.
        for (int i = 0; i < rows + 2; ++i)
            for (int j = 0; j < cols + 2; ++j) {
                auto& cell = *ramka[static_cast<size_t>(i)][static_cast<size_t>(j)];
                auto deco = [&](int id) {
                    if (PM3FrameData f = m3Game->getFrameData(id)) cell.lista.push_back(f);
                };
                // Each of these pairs adds at most one decoration, chosen by a neighbour's piece.
                // The first test wins.
                if (HaveFrame(i, j - 1, 5)) deco(14);
                else if (HaveFrame(i, j + 1, 6)) deco(15);
                if (HaveFrame(i, j - 1, 8)) deco(16);
                else if (HaveFrame(i, j + 1, 7)) deco(17);
                if (HaveFrame(i - 1, j, 5)) deco(18);
                else if (HaveFrame(i - 1, j, 6)) deco(19);
                if (HaveFrame(i + 1, j, 7)) deco(20);
                else if (HaveFrame(i + 1, j, 8)) deco(21);
                // A run decoration needs the same piece on this cell and on the earlier neighbour,
                // and no plant on either. Example: along four cells in a row that share a piece,
                // the second and fourth get one, because the third sees the plant on the second.
                auto run = [&](int piece, int pi, int pj, int id) {
                    if (HaveFrame(pi, pj, piece) && HaveFrame(i, j, piece) && !HavePlantFrame(pi, pj) &&
                        !HavePlantFrame(i, j))
                        deco(id);
                };
                run(4, i, j - 1, 22);
                run(2, i, j - 1, 23);
                run(3, i - 1, j, 24);
                run(1, i - 1, j, 25);
            }
    }
    createFrameDims();
}

void TLevel::createFrameDims() {
    // Without settings the cell size is 0, so every cell lands on (lx, ly).
    const float w = settings ? settings->sizeX : 0, h = settings ? settings->sizeY : 0;
    // Centres the border grid on (lx, ly). Example: sizeX 60 and 8 columns give a width of 600, so
    // sx = lx - 300.
    sx = lx - w * (cols + 2) / 2;
    sy = ly - h * (rows + 2) / 2;
    for (size_t i = 0; i < ramka.size(); ++i)
        for (size_t j = 0; j < ramka[i].size(); ++j) {
            // Positions are cut to whole pixels, truncating toward zero.
            ramka[i][j]->x = static_cast<float>(static_cast<int>(sx + w * static_cast<float>(j)));
            ramka[i][j]->y = static_cast<float>(static_cast<int>(sy + h * static_cast<float>(i)));
        }
}
