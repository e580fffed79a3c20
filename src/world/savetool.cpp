/*
 * Developer tools that stress and then verify the save files. runSaveLoop loads the players, or
 * makes sample ones, then repeatedly stamps a round number into each profile and quest level and
 * saves profiles, the profile list and the options. runCheckSaves parses each of those files
 * strictly through strictFile and checks that the stamps near a file's start and end agree.
 * TFileCheck prints each verdict and counts the failures that set the exit code. Both start with
 * startSaveTool so that the folders, catalogue, options and profile manager exist.
 */
#include "world/savetool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/m3count.h"
#include "options/options.h"
#include "platform/files.h"
#include "platform/log.h"
#include "world/profilemanager.h"

namespace {
// The catalogue and the settings, as start-up would have them.
void startSaveTool() {
    // Each global is created only when absent, so a second call keeps the existing objects but
    // still reloads the catalogue and the options.
    setupUserFolders();
    Paths::getPaths();
    if (!levelManager) levelManager = new TLevelManager();
    levelManager->setup();
    if (!options) options = new TOptions();
    options->loadOptions();
    if (!profileManager) profileManager = new TProfileManager();
}

void makeSamplePlayers(TProfileManager& pm) {
    for (const char* name : {"Ann", "Bob", "Cleo"}) {
        auto p = std::make_shared<TProfile>();
        p->name = name;
        // A new quest set to level 1 and loaded gives every sample player a quest level to save.
        p->QUEST_startNew();
        p->nrLevelu = 1;
        p->QUEST_loadActLevel();
        // Only the name starting with 'B' gets hero 1; the others get 0.
        p->hero = name[0] == 'B' ? 1 : 0;
        pm.profiles.push_back(p);
    }
    // The first sample player becomes the current profile.
    pm.profile = pm.profiles.front();
}

struct TFileCheck {
    int failures = 0;
    void fail(const std::string& path, const std::string& why) {
        std::printf("BAD  %s: %s\n", path.c_str(), why.c_str());
        ++failures;
    }
    void ok(const std::string& path, const std::string& what) { std::printf("ok   %s: %s\n", path.c_str(), what.c_str()); }
    // A round is stamped near the start and at the end of a file: a file
    // that mixed two versions would show two rounds.
    bool oneRound(const std::string& path, int first, int last) {
        // Equal stamps mean the whole file came from one save.
        if (first == last) return true;
        fail(path, "holds rounds " + std::to_string(first) + " and " + std::to_string(last));
        return false;
    }
};

// A file parsed strictly: readable, braces balanced, and holding `lastKey`,
// which its writer sets last (a file cut short lacks it).
PRCMFile strictFile(TFileCheck& c, const std::string& path, const std::string& lastKey) {
    std::string bytes;
    if (!plat::readFileBytes(path, bytes)) {
        c.fail(path, "cannot be read");
        return nullptr;
    }
    auto f = newRCMFile();
    f->_path = path;
    f->_txt = decodeText(bytes);
    // checkTxt must return exactly 1; any other result is reported as unbalanced braces.
    if (f->checkTxt() != 1) {
        c.fail(path, "its braces do not balance");
        return nullptr;
    }
    f->_grupa = f->readAll(f->_txt, "MAINGROUP");
    // An empty lastKey skips the cut-short check; the settings file is read that way.
    if (!lastKey.empty() && f->valueCount(lastKey) == 0) {
        c.fail(path, "lacks " + lastKey + " (cut short)");
        return nullptr;
    }
    return f;
}
}  // namespace

int runSaveLoop(const std::vector<std::string>& args) {
    // No argument means one round. A non-numeric argument parses as 0, which means looping until
    // the process is ended, and a negative count saves nothing.
    const long rounds = args.empty() ? 1 : std::strtol(args[0].c_str(), nullptr, 10);
    startSaveTool();
    TProfileManager& pm = *profileManager;
    pm.loadProfiles();
    if (pm.profiles.empty()) makeSamplePlayers(pm);
    for (long r = 1; rounds == 0 || r <= rounds; ++r) {
        const int round = static_cast<int>(r);
        for (const auto& p : pm.profiles) {
            // score and powerUpsUse[5] are the profile's two stamps, and runCheckSaves compares
            // profile::score with powerUp5. For the quest level, score and levelTime play the same
            // part.
            p->score = p->powerUpsUse[5] = round;
            if (p->questLevel) p->questLevel->score = p->questLevel->levelTime = round;
            p->save();
        }
        // The profile list and the options are rewritten every round too, so an interrupted save
        // can hit any of them.
        pm.save();
        options->saveOptions();
    }
    // With rounds 0 this line is never reached.
    std::printf("saved %ld round(s) of %zu profile(s)\n", rounds, pm.profiles.size());
    return 0;
}

int runCheckSaves(const std::vector<std::string>&) {
    startSaveTool();
    TFileCheck c;
    PRCMFile list = strictFile(c, profilesFile, "Profiles::ActProfile");
    if (list) {
        // A damaged count must not keep the check going for hours.
        const int n = cappedCount(list->getInt("Profiles::i"), profilesFile + " Profiles::i");
        int names = 0;
        for (int k = 1; k <= n; ++k) {
            const std::string name = list->getString("Profiles::Profile" + std::to_string(k), 0);
            // A sound entry holds a valid name followed by the id derived from that name.
            if (!isValidProfileName(name) || list->getString("Profiles::Profile" + std::to_string(k), 1) != profileId(name)) {
                c.fail(profilesFile, "entry " + std::to_string(k) + " is not a sound profile entry");
                continue;
            }
            ++names;
            const std::string dir = profilesFolder + profileId(name);
            PRCMFile pf = strictFile(c, dir + "/profile.dat", "profile::dialogs::i");
            if (!pf) continue;
            // A name mismatch counts as a failure, but the profile's rounds are still checked.
            if (pf->getString("profile::name") != name) c.fail(dir + "/profile.dat", "belongs to another name");
            const int round = pf->getInt("profile::score");
            // On mixed rounds no "ok" line is printed for this profile.
            if (!c.oneRound(dir + "/profile.dat", round, pf->getInt("profile::powerUpsUse::powerUp5"))) continue;
            std::string what = "round " + std::to_string(round);
            // A quest level file is expected only when the profile records that it has one.
            if (pf->getInt("profile::questLevel")) {
                PRCMFile lf = strictFile(c, dir + "/questlevel.lvl", "Profile::levelTime");
                if (!lf) continue;
                PLevel l = loadLevel(dir + "/questlevel.lvl", questBoard(), "SWAP");
                if (l->rows == 0) c.fail(dir + "/questlevel.lvl", "holds no board");
                // The level's score and its levelTime key are the quest level's two stamps.
                if (!c.oneRound(dir + "/questlevel.lvl", l->score, lf->getInt("Profile::levelTime"))) continue;
                what += ", quest level round " + std::to_string(l->score);
            }
            c.ok(dir + "/profile.dat", what);
        }
        // names counts entries whose list line was sound, even when their files then failed.
        c.ok(profilesFile, std::to_string(names) + " profile(s)");
    }
    const std::string settings = userFolder + "/Data/settings.dat";
    // A missing settings file is not a failure; an existing one must parse with balanced braces.
    if (plat::fileType(settings) != plat::FILETYPE_NONE && strictFile(c, settings, ""))
        c.ok(settings, "reads whole");
    for (const auto& dir : {profilesFolder, userFolder + "/Data/"})
        for (const auto& n : plat::listFolder(dir))
            if (n.find(".tmp-") != std::string::npos) std::printf("note %s%s: an unfinished save's temporary\n", dir.c_str(), n.c_str());
    std::printf("%s\n", c.failures ? "saves damaged" : "saves whole");
    return c.failures ? 1 : 0;
}
