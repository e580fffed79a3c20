/*
 * Each fixture gets its own user folder with the global profile paths pointed into it, a
 * five-stage level catalogue whose levels all share one written 3 x 3 file, and a board of bare
 * tile, chip and frame kinds with image loading off. The constructor installs the catalogue and a
 * board link as globals and the destructor clears both, so profile code that reaches either must
 * run while the fixture lives. playedProfile only builds a profile in memory; nothing is written
 * until the caller saves it.
 */
#include "worldfixture.h"

#include "app/globals.h"
#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/level.h"
#include "match3/tiledata.h"
#include "platform/files.h"

namespace {
// Tile ids 1 and 2 and chip ids 1 to 6 used here all exist in the lists the constructor builds.
const char* kLevel = R"(level {
	data {
		dims = 3, 3
		availableChips = "1 2 3 4 5 6"
	}
	tiles {
		row0 = "1 1 1"
		row1 = "1 2 1"
		row2 = "1 1 1"
	}
	chips {
		row0 = "1 2 3"
		row1 = "4 5 6"
		row2 = "2 3 1"
	}
	chain {
		row0 = "0 0 0"
		row1 = "0 1 0"
		row2 = "0 0 0"
	}
}
)";
}  // namespace

TWorldFixture::TWorldFixture() {
    userFolder = dir.path();
    profilesFolder = dir.path() + "/Profiles/";
    // profilesFolder ends in a slash, so the list file's name joins on without one.
    profilesFile = profilesFolder + "profiles.dat";
    plat::createFolder(userFolder + "/Profiles");
    const std::string levelPath = dir.write("levels/level.lvl", kLevel);
    for (int s = 1; s <= 5; ++s) {
        auto sd = std::make_shared<TStageData>();
        sd->id = s;
        // Stage 1 gets 5 normal levels plus ids 6 and 7 as additional ones; stage 5 gets 9 normal
        // ones plus 10 and 11.
        sd->ile = 4 + s;
        sd->ileAdd = sd->ile + 2;
        for (int l = 1; l <= sd->ileAdd; ++l) {
            auto ld = std::make_shared<TLevelData>();
            ld->id = l;
            ld->url = levelPath;
            ld->additional = l > sd->ile ? 1 : 0;
            sd->levels.push_back(ld);
        }
        catalogue.stages.push_back(sd);
    }
    levelManager = &catalogue;
    board.loadImages = false;
    for (int id = 0; id <= 3; ++id) {
        auto td = std::make_shared<TTileData>();
        td->id = id;
        board.tilesList.push_back(td);
    }
    for (int id = 1; id <= 6; ++id) {
        auto cd = std::make_shared<TChipData>();
        cd->id = id;
        board.chipsList.push_back(cd);
    }
    for (int id = 0; id <= 13; ++id) {
        auto fd = std::make_shared<TM3FrameData>();
        fd->id = id;
        board.frameList.push_back(fd);
    }
    profileLinks = TProfileLinks{};
    // The link captures this fixture, so it holds only until the destructor resets profileLinks.
    profileLinks.board = [this] { return &board; };
}

TWorldFixture::~TWorldFixture() {
    levelManager = nullptr;
    profileLinks = TProfileLinks{};
}

std::string TWorldFixture::bytes(const std::string& rel) const { return readFile(dir.file(rel)); }

std::string TWorldFixture::profileFile(const std::string& name) const {
    return "Profiles/" + profileId(name) + "/profile.dat";
}

PProfile TWorldFixture::playedProfile(const std::string& name) const {
    auto p = std::make_shared<TProfile>();
    p->name = name;
    p->hero = 1;
    p->gameMode = "RELAXED";
    p->matchType = "CHAIN";
    p->gameType = "MAPA";
    p->score = 4520;
    p->allCash = 35;
    p->byloStory2 = 1;
    p->isKupioneRaz = 1;
    p->nrStageu = 2;
    p->nrLevelu = 3;
    auto s1 = p->getProfileStageData_WithCreation(1);
    s1->additionalUnlocked = 1;
    // Stage 1, levels 1 to 5: scores 1000 to 5000, times 21 to 25, stars 1, 2, 3, 0, 1.
    for (int l = 1; l <= 5; ++l) {
        auto r = p->getProfileLevelData_WithCreation(1, l);
        r->score = 1000 * l;
        r->time = 20 + l;
        r->stars = l % 4;
    }
    p->getProfileLevelData_WithCreation(2, 1)->stars = 2;
    for (auto& s : p->stagesData) s->CountData();
    p->parkItems = {1, 2, 3, 19};
    p->awards = {4, 7};
    p->miniStorys = {2, 3, 14};
    p->lekcjeTutoriala = {"SWAP_INTRO", "PARK_BUY"};
    p->powerUpsUse[2] = 5;
    // The method is const but loadLevel takes a non-const board; the level is stage 1's first, the
    // 3 x 3 file.
    p->questLevel = loadLevel(catalogue.stages[0]->levels[0]->url, const_cast<TM3Board*>(&board), "CHAIN");
    p->questLevel->score = 777;
    p->questLevel->levelTime = 37;
    return p;
}
