#pragma once
#include <string>
#include <vector>

#include "match3/levelmanager.h"
#include "match3/m3board.h"
#include "testsupport.h"
#include "world/profile.h"

// A user folder of its own, a five-stage catalogue and a board of plain
// chip kinds 1-6 on plain tiles, for tests of profiles and their files.
// Stage n holds 4 + n normal levels and 2 additional ones; every level is
// the same 3 x 3 board file.
class TWorldFixture {
public:
    TTempDir dir;
    TLevelManager catalogue;
    TM3Board board;

    TWorldFixture();
    ~TWorldFixture();
    // The bytes of a file under the user folder ("" when missing).
    std::string bytes(const std::string& rel) const;
    std::string profileFile(const std::string& name) const;
    // A profile with progress in two stages, a park, awards, dialogs, tips
    // and a quest level in progress.
    PProfile playedProfile(const std::string& name) const;
};
