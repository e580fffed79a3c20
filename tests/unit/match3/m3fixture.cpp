/*
 * Builds the kind tables and small level pictures the match3 unit tests run on, and turns chip
 * lists back into text that is easy to compare. setupTestTables fills a board's tile, chip, bonus
 * and frame lists with kinds that point back to that board. asciiLevel then looks those kinds up
 * by id as it places cells, so the tables must be filled first, and it installs the built level as
 * the board's current one. cells and sortedCells render finder results, levelText writes a level
 * file's text, and runUntil steps one chip on virtual time.
 */
#include "m3fixture.h"

#include <algorithm>

#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/tiledata.h"
#include "platform/clock.h"

TTestBoard::TTestBoard() { setupTestTables(*this); }

void setupTestTables(TM3Board& b) {
    TM3Board* board = &b;
    // Set before any kind is created, so the tables are built without pictures.
    b.loadImages = false;
    PM3Settings& settings = b.settings;
    auto& tilesList = b.tilesList;
    auto& chipsList = b.chipsList;
    auto& bonusList = b.bonusList;
    auto& frameList = b.frameList;
    settings->sizeX = settings->sizeY = 48;
    settings->xSpeed = 18;
    settings->ySpeed = 14;
    for (int id : {0, 1, 2, 3, 7}) {
        auto td = std::make_shared<TTileData>();
        td->id = id;
        // Only tile ids 2 and 3 get a match count: id 2 gives 1 and id 3 gives 2, while 0, 1 and 7
        // get 0.
        td->match = id >= 2 && id <= 3 ? id - 1 : 0;
        td->m3Game = board;
        tilesList.push_back(td);
    }
    // Every kind made here gets moc 1 and a pointer back to the board; typ stays empty for plain
    // colour, puzzle and coin chips.
    auto chip = [board](int id, int puzzle, int coin, std::vector<PChipData>& list, const std::string& typ = "") {
        auto cd = std::make_shared<TChipData>();
        cd->id = id;
        cd->puzzleChip = puzzle;
        cd->isCoin = coin;
        cd->typ = typ;
        cd->moc = 1;
        cd->m3Game = board;
        list.push_back(cd);
    };
    // chipsList ends up holding colour chips 1-8, puzzle pieces 50 and 51 (puzzle flag set), and
    // coin 56 (coin flag set).
    for (int id = 1; id <= 8; ++id) chip(id, 0, 0, chipsList);
    chip(50, 1, 0, chipsList);
    chip(51, 1, 0, chipsList);
    chip(56, 0, 1, chipsList);
    const char* typ[4] = {"SUCK", "BOMB", "CROSSFIRE", "ROTATE"};
    // Bonus ids go three to a type through (id - 101) / 3. For example, 104 gives 3 / 3 = 1, which
    // is BOMB, the kind asciiLevel places for '*'. Ids 101-103 are SUCK and 110-112 are ROTATE.
    for (int id = 101; id <= 112; ++id) chip(id, 0, 0, bonusList, typ[(id - 101) / 3]);
    chip(113, 0, 0, bonusList, "HORIZONTAL");
    chip(114, 0, 0, bonusList, "VERTICAL");
    chip(115, 0, 0, bonusList, "SHUFFLE");
    struct P {
        int id;
        const char* typ;
        int dx, dy;
    };
    // Border pieces 0-12 carry a direction offset; 9-12 are the "IN" pieces, and 13 is decoration
    // with no offset.
    const P pieces[] = {{0, "", 0, 0},     {1, "", -1, 0},     {2, "", 0, -1},     {3, "", 1, 0},   {4, "", 0, 1},
                        {5, "", 1, 1},     {6, "", -1, 1},     {7, "", -1, -1},    {8, "", 1, -1},  {9, "IN", 1, 1},
                        {10, "IN", -1, 1}, {11, "IN", -1, -1}, {12, "IN", 1, -1}, {13, "DECO", 0, 0}};
    for (const auto& p : pieces) {
        auto fd = std::make_shared<TM3FrameData>();
        fd->id = p.id;
        fd->typ = p.typ;
        fd->dx = p.dx;
        fd->dy = p.dy;
        fd->m3Game = board;
        frameList.push_back(fd);
    }
    // Adds ids 14-25 as further decoration with zero offsets, which brings the frame list to 26
    // pieces.
    for (int id = 14; id <= 25; ++id) {
        auto fd = std::make_shared<TM3FrameData>();
        fd->id = id;
        fd->typ = "DECO";
        fd->m3Game = board;
        frameList.push_back(fd);
    }
}

PLevel asciiLevel(TM3Board& board, const std::vector<std::string>& rows) {
    auto lvl = std::make_shared<TLevel>();
    lvl->m3Game = &board;
    lvl->settings = board.settings;
    lvl->rows = static_cast<int>(rows.size());
    // The width comes from the first row alone. Every row is then read up to that width, so later
    // rows must be at least as long.
    lvl->cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // The empty tile table has to exist before the loop, which reads and fills lvl->tile[r][c].
    lvl->createEmptyTilesTab();
    for (int r = 0; r < lvl->rows; ++r)
        for (int c = 0; c < lvl->cols; ++c) {
            char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            PTile t = lvl->tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // '#' gives tile kind 0, '2' and '3' give kinds 2 and 3, and every other character,
            // letters included, gives kind 1. So chips only land on kind-1 cells.
            t->td = board.getTileData(ch == '#' ? 0 : ch == '2' ? 2 : ch == '3' ? 3 : 1);
            PChipData kind;
            // A letter maps to its position. For example, 'C' gives 'C' - 'A' + 1 = 3. '.', '#',
            // '2' and '3' leave kind null, so those cells get no chip.
            if (ch >= 'A' && ch <= 'H') kind = board.getChipData(ch - 'A' + 1);
            else if (ch == 'P') kind = board.getChipData(50);
            else if (ch == '$') kind = board.getChipData(56);
            else if (ch == '*') kind = board.getBonusChipData(104);
            if (kind) t->setChip(newChip(kind));
        }
    // Frames are built only after every cell's kind is set.
    lvl->CreateLevelFrames();
    lvl->setPosition(512, 386);
    // Installing the level here lets tests reach it through board.level without calling setLevel.
    board.level = lvl;
    return lvl;
}

std::vector<std::string> cells(const TChipList& chips) {
    std::vector<std::string> out;
    for (const auto& ch : chips) {
        PTile t = ch->getTile();
        // A chip that is not on any tile shows as "?", so it still takes a place in the list's
        // order.
        out.push_back(t ? std::to_string(t->r) + "," + std::to_string(t->c) : "?");
    }
    return out;
}

// A null result becomes the single entry "none", which stays distinct from an empty list.
std::vector<std::string> cells(const TChipResult& chips) { return chips ? cells(*chips) : std::vector<std::string>{"none"}; }

std::vector<std::string> sortedCells(const TChipResult& chips) {
    auto v = cells(chips);
    // This is a plain string sort, so "10,0" comes before "2,0". That is enough for comparing two
    // results as equal.
    std::sort(v.begin(), v.end());
    return v;
}

std::string levelText(int rows, int cols, const std::vector<std::string>& tiles, const std::vector<std::string>& chips,
                      const std::string& extraData, const std::string& extraGroups) {
    std::string s = "level {\n\tdata {\n\t\tdims = " + std::to_string(rows) + ", " + std::to_string(cols) + "\n";
    // The default palette is added only when extraData does not already set availableChips, so the
    // key never appears twice.
    if (extraData.find("availableChips") == std::string::npos) s += "\t\tavailableChips = \"1 2 3 4 5\"\n";
    s += extraData + "\t}\n\ttiles {\n";
    for (size_t r = 0; r < tiles.size(); ++r) s += "\t\trow" + std::to_string(r) + " = \"" + tiles[r] + "\"\n";
    s += "\t}\n\tchips {\n";
    for (size_t r = 0; r < chips.size(); ++r) s += "\t\trow" + std::to_string(r) + " = \"" + chips[r] + "\"\n";
    s += "\t}\n\tchain {\n";
    // The chain group has one row per tile row, each holding cols zeros separated by spaces. For
    // example, cols 3 gives "0 0 0".
    for (size_t r = 0; r < tiles.size(); ++r) {
        std::string zeros;
        for (int c = 0; c < cols; ++c) zeros += c ? " 0" : "0";
        s += "\t\trow" + std::to_string(r) + " = \"" + zeros + "\"\n";
    }
    // Extra groups go after the chain group and before the level's closing brace.
    s += "\t}\n" + extraGroups + "}\n";
    return s;
}

bool runUntil(TTile& t, const std::string& event, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!t.chip) return event.empty();
        // The chip is held in its own pointer because update can change what the tile holds.
        PChip ch = t.chip;
        std::string ev = ch->update();
        plat::advanceVirtualFrame();
        // The event is checked before any removal, so a test can wait for "DESTROYED" itself.
        if (ev == event && !event.empty()) return true;
        // The chip is removed only if the tile still holds the same chip, so a chip that has since
        // moved in stays.
        if (ev == "DESTROYED" && t.chip == ch) t.chip.reset();
    }
    return false;
}
