// Fuzzes the profile loader: the input is cut into a list file, a profile
// file and a quest level (at the first two "\n--\n" marks). The list names
// the players, each gets the profile file and the level in its folder, and
// the players are loaded as at start-up. Then every invariant the game relies
// on must hold, and what the game writes must read back as the same.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/m3board.h"
#include "match3/tiledata.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/profilemanager.h"

namespace fs = std::filesystem;

namespace {
std::string root;

void setUp() {
    plat::setLogFile("/dev/null");
    root = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
           "/fuzz-profile-" + std::to_string(::getpid());
    userFolder = root;
    profilesFolder = root + "/Profiles/";
    profilesFile = profilesFolder + "profiles.dat";
    // Five stages of 6 normal and 2 additional levels.
    levelManager = new TLevelManager();
    for (int s = 1; s <= 5; ++s) {
        auto sd = std::make_shared<TStageData>();
        sd->id = s;
        sd->ile = 6;
        sd->ileAdd = 8;
        for (int l = 1; l <= 8; ++l) {
            auto ld = std::make_shared<TLevelData>();
            ld->id = l;
            ld->additional = l > 6;
            sd->levels.push_back(ld);
        }
        levelManager->stages.push_back(sd);
    }
    auto* b = new TM3Board();
    b->loadImages = false;
    for (int id = 0; id <= 3; ++id) {
        auto td = std::make_shared<TTileData>();
        td->id = id;
        b->tilesList.push_back(td);
    }
    for (int id = 1; id <= 8; ++id) {
        auto cd = std::make_shared<TChipData>();
        cd->id = id;
        b->chipsList.push_back(cd);
    }
    for (int id = 101; id <= 105; ++id) {
        auto cd = std::make_shared<TChipData>();
        cd->id = id;
        b->bonusList.push_back(cd);
    }
    for (int id = 0; id <= 13; ++id) {
        auto fd = std::make_shared<TM3FrameData>();
        fd->id = id;
        b->frameList.push_back(fd);
    }
    profileLinks.board = [b] { return b; };
    profileLinks.parkObjectKnown = [](int id) { return id >= 1 && id <= 44; };
    profileLinks.parkObjectRemoves = [](int id) { return id == 21 ? 6 : 0; };
    profileLinks.tipKnown = [](const std::string& t) { return t.size() < 20; };
}

void put(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void check(bool ok) {
    if (!ok) std::abort();
}

// The checks every loaded profile must pass before a screen may use it.
void checkProfile(const TProfile& p) {
    check(p.nrStageu >= 1 && p.nrStageu <= 5);
    check(p.nrLevelu >= 0 && p.nrLevelu <= 9);
    check(p.hero >= -1 && p.hero <= 1);
    check(p.gameMode == "TIMED" || p.gameMode == "RELAXED");
    check(p.matchType == "SWAP" || p.matchType == "CHAIN" || p.matchType == "GROUP");
    check(p.gameType.empty() || p.gameType == "MAPA" || p.gameType == "PARK" || p.gameType == "MAIN-GAME");
    for (const auto& s : p.stagesData) {
        check(s->stage && s->id >= 1 && s->id <= 5);
        for (const auto& l : s->levels) check(l->id >= 1 && l->id <= 8 && l->stars >= 0 && l->stars <= 3);
        check(s->starPer >= 0 && s->starPer <= 8.0f / 6.0f);
    }
    if (p.questLevel) check(p.questLevel->rows > 0 && p.questLevel->levelTime >= 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    const std::string in(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        size_t next = i < 2 ? in.find("\n--\n", at) : std::string::npos;
        parts[i] = in.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (next == std::string::npos) break;
        at = next + 4;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(profilesFolder);
    put(profilesFile, parts[0]);
    // The first two names the list holds get the profile file and the level.
    TRCMFile list;
    list._txt = decodeText(parts[0]);
    if (list.checkTxt() == 1) list._grupa = list.readAll(list._txt, "MAINGROUP");
    for (int k = 1, given = 0; k <= 4 && given < 2; ++k) {
        const std::string name = list.getString("Profiles::Profile" + std::to_string(k), 0);
        if (!isValidProfileName(name)) continue;
        ++given;
        put(profilesFolder + profileId(name) + "/profile.dat", parts[1]);
        put(profilesFolder + profileId(name) + "/questlevel.lvl", parts[2]);
    }

    TProfileManager pm;
    pm.loadProfiles();
    check(!pm.profile || std::find(pm.profiles.begin(), pm.profiles.end(), pm.profile) != pm.profiles.end());
    for (const auto& p : pm.profiles) {
        checkProfile(*p);
        check(isValidProfileName(p->name) && isProfileId(p->getMyID()));
        for (const auto& q : pm.profiles) check(p == q || p->getMyID() != q->getMyID());
    }
    // Nothing outside the profiles folder was touched.
    for (const auto& e : fs::directory_iterator(root)) check(e.path().filename() == "Profiles");

    // What the game writes reads back as the same, and writing it again changes nothing.
    for (const auto& p : pm.profiles) {
        if (p != pm.profiles.front() && p != pm.profile) continue;
        check(p->save());
        const std::string first = plat::joinPath(p->folder(), "profile.dat");
        std::string a, b;
        check(plat::readFileBytes(first, a));
        PProfile back = loadProfile(first);
        back->name = p->name;
        checkProfile(*back);
        check(back->stagesData.size() == p->stagesData.size() && back->parkItems == p->parkItems &&
              back->lekcjeTutoriala == p->lekcjeTutoriala && (back->questLevel != nullptr) == (p->questLevel != nullptr));
        check(back->save());
        check(plat::readFileBytes(first, b));
        check(a == b);
    }
    check(pm.save());
    return 0;
}
