/*
 * Gives the game tests a TM3Game built on the test tables, with a recording screen and virtual
 * time, plus the helpers that drive it. play builds and installs an ASCII level, frame and toRest
 * step it one virtual frame at a time, and picture and chipCount read the board back.
 */
#include "m3gamefixture.h"

#include "app/globals.h"
#include "match3/chipdata.h"
#include "platform/clock.h"

TTestGame::TTestGame() {
    setupTestTables(*this);
    settings->swap_bonusMatch = 4;
    settings->chain_bonusMatch = 6;
    settings->group_bonusMatch = 4;
    screen = &rec;
    frameDelta = 1;
    plat::setVirtualTime(true);
}

PLevel TTestGame::play(const std::vector<std::string>& rows, int type) {
    static const char* const kTypes[] = {"SWAP", "CHAIN", "GROUP"};
    PLevel l = asciiLevel(*this, rows);
    l->matchType = kTypes[type];
    for (int id = 1; id <= 5; ++id) l->availableChips.push_back(getChipData(id));
    setLevel(l);
    setLevelPosition(512, 386);
    // Pushes the coin timer and both flash timers far past the virtual clock, so none of them
    // fires during a test.
    nextCoin = plat::millisecs() + 1000000;  // no coins unless a test asks
    blyskTime = poblyskTime = plat::millisecs() + 1000000;
    return l;
}

void TTestGame::frame() {
    // Reset on every frame, so a test that lengthens one frame affects only that frame.
    frameDelta = 1;
    plat::advanceVirtualFrame();
    update();
}

void TTestGame::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

bool TTestGame::toRest(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        frame();
        // A tripped watchdog ends the wait at once with false.
        if (watchdogTripped) return false;
        // Still: group mode counts a bouncing chip as resting, the tests wait for it.
        bool still = _nothingIsHappening();
        // Any chip with a non-empty state keeps the board from counting as still.
        for (const auto& row : level->tile)
            for (const auto& t : row)
                if (t->chip && !t->chip->state.empty()) still = false;
        if (still) return true;
    }
    return false;
}

std::vector<std::string> TTestGame::picture() const {
    std::vector<std::string> out;
    for (int r = 0; r < level->rows; ++r) {
        std::string row;
        for (int c = 0; c < level->cols; ++c) {
            const TTile& t = at(r, c);
            if (t.kind() == 0) row += '#';
            else if (!t.chip || !t.chip->cd) row += '.';
            else if (t.chip->isPuzzle()) row += 'P';
            else if (t.chip->isCoin()) row += '$';
            else if (t.chip->isBonus()) row += '*';
            else row += static_cast<char>('A' + t.chip->cd->id - 1);
        }
        out.push_back(row);
    }
    return out;
}

int TTestGame::chipCount() const {
    int n = 0;
    for (const auto& row : level->tile)
        for (const auto& t : row)
            if (t->chip) ++n;
    return n;
}
