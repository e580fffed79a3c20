// The profile file: the ID rule, writing profile.dat and questlevel.lvl, and
// reading them back with every value checked before the game relies on it.
#include <algorithm>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "util/strings.h"
#include "world/profile.h"

namespace {

// Upper case of a code point for the scripts a name can plausibly hold
// (Latin, Greek, Cyrillic); everything else stays as it is.
unsigned upperCodePoint(unsigned c) {
    // Upper case code point by code point. ASCII and most Latin-1 letters move down by 32, so 'a'
    // (0x61) gives 'A' (0x41) and 0xe9 gives 0xc9, but 0xf7 is skipped because it is not a letter.
    // In Latin Extended-A, cases pair up as upper even and lower odd: 0x101 gives 0x100. In
    // 0x139..0x148 and 0x179..0x17e the pairs start on an odd code, so 0x13a gives 0x139. Greek
    // and Cyrillic use their fixed offsets, and final sigma joins capital sigma.
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    if (c == 0xb5) return 0x39c;
    if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return c - 32;
    if (c == 0xff) return 0x178;
    if (c >= 0x100 && c <= 0x17f) {
        if (c == 0x131) return 'I';
        if (c == 0x17f) return 'S';
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
        if (c == 0x138 || c == 0x149 || c == 0x130) return c;
        if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c == 0x3c2) return 0x3a3;
    if ((c >= 0x3b1 && c <= 0x3c1) || (c >= 0x3c3 && c <= 0x3cb)) return c - 32;
    if (c == 0x3ac) return 0x386;
    if (c >= 0x3ad && c <= 0x3af) return c - 37;
    if (c == 0x3cc) return 0x38c;
    if (c == 0x3cd || c == 0x3ce) return c - 63;
    if (c >= 0x430 && c <= 0x44f) return c - 32;
    if (c >= 0x450 && c <= 0x45f) return c - 80;
    return c;
}

// Counts as UTF-16 does. A code point at or above 0x10000 becomes a surrogate pair, so 0x1F600
// leaves 0xF600, which gives 0xD83D and 0xDE00. Both the profile ID and the name-length limit
// depend on this count, so such a character uses two of the kMaxProfileNameUnits.
std::vector<unsigned> utf16Units(const std::string& utf8) {
    std::vector<unsigned> units;
    for (unsigned cp : utf8Decode(utf8)) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(0xd800 + (cp >> 10));
            units.push_back(0xdc00 + (cp & 0x3ff));
        } else {
            units.push_back(cp);
        }
    }
    return units;
}

// 0 means no catalogue is loaded. The readers then take 0 as "no upper bound" instead of "no
// stages".
int catalogueStages() { return levelManager ? static_cast<int>(levelManager->stages.size()) : 0; }

void blockProblem(const TRCMFile& f, const std::string& what) {
    plat::debugLog("profile file " + f._path + ": " + what);
}

// "tip3" is item 3 of the stem "tip"; "tips" is not an item.
bool isItem(const std::string& id, const std::string& stem) {
    // The stem is matched case-insensitively and must be followed by at least one character, all
    // of them digits. So "Tip12" is an item of "tip", while "tip" and "tip1a" are not.
    if (id.size() <= stem.size() || !equalsNoCase(id.substr(0, stem.size()), stem)) return false;
    for (size_t i = stem.size(); i < id.size(); ++i)
        if (id[i] < '0' || id[i] > '9') return false;
    return true;
}

}  // namespace

// Returns the number a reader should loop over (1..n). Entries the file lacks are still skipped by
// each reader, because items need not be numbered without gaps.
int countedEntries(TRCMFile& f, const std::string& group, const std::string& countName, const std::string& stem) {
    PRCMGroup g = f.getGroup(splitKey(group + "::x"));
    if (!g) return 0;
    const PRCMEntry e = g->getEntry(countName);
    // The count is the first value of the entry. If the entry is missing or empty, the count is 0
    // and nothing is read.
    const long long n = e && !e->_value.empty() ? toInt(e->_value[0]) : 0;
    int items = 0;
    // Items are counted among both plain entries and subgroups: tips and park ids are entries,
    // while a stage record ("stage1::id", ...) is a group of its own.
    for (const auto& x : g->_listaWpisow) items += isItem(x->_id, stem);
    for (const auto& x : g->_listaGrup) items += isItem(x->_id, stem);
    // Any count from 0 up to the items present is taken as it is. A negative count reads as 0 and
    // one too large reads as the number of items: "i" 9 with three items gives 3 and a log line.
    if (n >= 0 && n <= items) return static_cast<int>(n);
    const int c = n < 0 ? 0 : items;
    blockProblem(f, group + "::" + countName + " " + std::to_string(n) + " but the file holds " +
                        std::to_string(items) + "; " + std::to_string(c) + " read");
    return c;
}

namespace {

// Reads one profile from a parsed file, checking each value.
class TProfileReader {
public:
    TProfileReader(TRCMFile& file, const std::string& folder, const std::string& where)
        : f(file), dir(folder), where(where) {}

    // Each profile starts from a default TProfile, and only what the file holds and passes its
    // check overwrites a field.
    PProfile read() {
        auto p = std::make_shared<TProfile>();
        if (!f._grupa->getGroup("profile")) {
            problem("holds no profile; it loads as a new one");
            return p;
        }
        P = p.get();
        P->name = f.getString("Profile::name");
        // The value already in the field is passed as the default, so a missing entry keeps the
        // initial stage or level 1.
        P->nrLevelu = num("profile::nrLevelu", P->nrLevelu);
        P->nrStageu = num("profile::nrStage", P->nrStageu);
        P->puzzles = num("profile::puzzles", 0);
        P->score = num("profile::score", 0);
        P->gameType = oneOf("profile::gameType", {"", "MAPA", "PARK", "MAIN-GAME"}, "");
        P->gameMode = oneOf("profile::gameMode", {"TIMED", "RELAXED"}, "TIMED");
        // An absent match type becomes SWAP with no log line. An unknown one is logged by oneOf
        // and also falls back to SWAP.
        P->matchType = f.getString("profile::matchType").empty()
                           ? std::string("SWAP")
                           : oneOf("profile::matchType", {"SWAP", "CHAIN", "GROUP"}, "SWAP");
        P->byloStory2 = flag("profile::byloStory2");
        P->byloStory3 = flag("profile::byloStory3");
        P->byloStory4 = flag("profile::byloStory4");
        P->byloShowParkInfo = flag("profile::byloShowParkInfo");
        // Hero values outside -1..1 become -1 (no hero chosen). For example, 7 is logged and then
        // read as -1.
        P->hero = ranged("profile::hero", num("profile::hero", -1), -1, 1, -1);
        P->allCash = num("profile::allCash", 0);
        P->isKupioneRaz = flag("profile::isKupioneRaz");
        // This runs after both position fields have been read, and it is the only place they are
        // bounded.
        checkQuestPosition();
        // The quest level is read only after matchType is known, because a level file with no
        // valid match type of its own is read in the profile's type.
        if (num("profile::questLevel", 0) != 0) readQuestLevel();
        readTips();
        // _loadAwards checks each award against the hero's sex through iAmMale. Because of that,
        // hero must already be read above before these loaders run.
        P->_loadLevelDatas(f);
        P->_loadPark(f);
        P->_loadAwards(f);
        P->_loadPowerUpsUse(f);
        P->_loadDialogs(f);
        return p;
    }

private:
    TRCMFile& f;
    std::string dir, where;
    TProfile* P = nullptr;

    // Every message names the file through `where`, which holds the profile file's path.
    void problem(const std::string& what) { plat::debugLog("profile file " + where + ": " + what); }

    // The value, or `missing` when the file lacks the entry.
    int num(const std::string& key, int missing) { return f.valueCount(key) ? f.getInt(key) : missing; }
    // Any non-zero value reads as 1, so a damaged flag such as 5 still acts as set.
    int flag(const std::string& key) { return num(key, 0) != 0 ? 1 : 0; }
    int ranged(const std::string& key, int v, int lo, int hi, int fallback) {
        if (v >= lo && v <= hi) return v;
        problem(key + " " + std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi) +
                "; it reads as " + std::to_string(fallback));
        return fallback;
    }
    // The file's text is upper-cased before comparing, and the game's own spelling is returned:
    // "relaxed" reads as "RELAXED". The empty string counts as a value only when it is in
    // `allowed`.
    std::string oneOf(const std::string& key, std::initializer_list<const char*> allowed, const char* fallback) {
        const std::string v = f.getString(key);
        for (const char* a : allowed)
            if (upper(v) == a) return a;
        problem(key + " \"" + v + "\" is not a value the game knows; it reads as \"" + fallback + "\"");
        return fallback;
    }

    // The stage must be one of the catalogue's, the level one of the stage's
    // (or one past its last: the map then lets the player choose).
    void checkQuestPosition() {
        // Without a catalogue the five stages of the hero pictures still bound it.
        const int stages = catalogueStages() > 0 ? catalogueStages() : 5;
        // A stage outside the catalogue reads as stage 1. For example, with 5 stages, 9 becomes 1.
        P->nrStageu = ranged("profile::nrStage", P->nrStageu, 1, stages, 1);
        PStageData sd = levelManager ? levelManager->getStageData(P->nrStageu) : nullptr;
        // With no stage data the level has no practical upper bound (1 << 20). A stage with 12
        // levels accepts 0..13 and turns 14 into 1. Level 0 stays allowed, since it means no level
        // has been chosen.
        const int most = sd ? static_cast<int>(sd->levels.size()) + 1 : 1 << 20;
        P->nrLevelu = ranged("profile::nrLevelu", P->nrLevelu, 0, most, 1);
    }

    void readQuestLevel() {
        // The level file sits next to profile.dat in the folder the profile was read from.
        const std::string path = dir + "/questlevel.lvl";
        std::string bytes;
        if (!plat::readFileBytes(path, bytes)) {
            problem("names a quest level, but " + path + " cannot be read; there is nothing to resume");
            return;
        }
        // The level comes back in the match type it was saved in.
        TRCMFile lf;
        lf._path = path;
        lf._txt = decodeText(bytes);
        // The level file is parsed here only to learn its match type. Text that fails checkTxt is
        // not parsed, and then its type falls back to the profile's.
        if (lf.checkTxt() == 1) lf._grupa = lf.readAll(lf._txt, "MAINGROUP");
        std::string type = upper(lf.getString("level::data::matchType"));
        if (type != "SWAP" && type != "CHAIN" && type != "GROUP") type = P->matchType;
        // The level itself is built from the raw bytes on the quest board, so its chip, tile and
        // frame tables match the game screen's.
        PLevel level = loadLevelText(bytes, questBoard(), type, path);
        // A level with no rows is not kept. questLevel then stays empty and canResumeQuest gives
        // 0.
        if (level->rows == 0) {
            problem(path + " holds no board; there is nothing to resume");
            return;
        }
        // The level clock: the profile file keeps it (older level files do not).
        if (f.valueCount("Profile::levelTime")) level->levelTime = f.getInt("Profile::levelTime");
        level->levelTime = std::max(0, level->levelTime);
        P->questLevel = level;
    }

    void readTips() {
        // The count comes from "tips" instead of "i", and each item is "tipN".
        const int n = countedEntries(f, "profile::tutorial", "tips", "tip");
        for (int k = 1; k <= n; ++k) {
            const std::string id = f.getString("profile::tutorial::tip" + std::to_string(k));
            // An empty slot in the numbered list is skipped without a log line.
            if (id.empty()) continue;
            // An id the save cannot write back would be lost on the next save
            // while the count still names it.
            if (id.find_first_of(kUnsafeValueChars) != std::string::npos ||
                (profileLinks.tipKnown && !profileLinks.tipKnown(id))) {
                plat::debugLog("NOT LOADED TIP " + id);
                continue;
            }
            P->lekcjeTutoriala.push_back(id);
        }
    }

};

// Ids of a counted list ("i" and stem + n), each kept only when `keep` says so.
std::vector<int> idList(TRCMFile& f, const std::string& group, const std::string& stem,
                        const std::function<bool(int)>& keep, const char* what) {
    std::vector<int> ids;
    const int n = countedEntries(f, group, "i", stem);
    for (int k = 1; k <= n; ++k) {
        const std::string key = group + "::" + stem + std::to_string(k);
        if (!f.valueCount(key)) continue;
        const int id = f.getInt(key);
        if (keep && !keep(id)) {
            blockProblem(f, std::string(what) + " " + std::to_string(id) + " is not in its catalogue; skipped");
            continue;
        }
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            blockProblem(f, std::string(what) + " " + std::to_string(id) + " is listed twice; kept once");
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

// This is the inverse of idList: the count goes to "i" and the ids follow, numbered from 1 in
// vector order.
void writeIds(TRCMFile& f, const std::string& group, const std::string& stem, const std::vector<int>& ids) {
    f.setFloat(group + "::i", static_cast<double>(ids.size()));
    for (size_t k = 0; k < ids.size(); ++k) f.setFloat(group + "::" + stem + std::to_string(k + 1), ids[k]);
}


}  // namespace

// ---- IDs and names ----------------------------------------------------------------------

std::string profileId(const std::string& name) {
    // The name is upper-cased first, so "ann", "Ann" and "ANN" all give "65-78-78-". It is then
    // re-encoded and written as one decimal number per UTF-16 code, so "é" (0xe9) becomes 0xc9 and
    // gives "201-".
    std::vector<unsigned> cps = utf8Decode(name);
    for (unsigned& c : cps) c = upperCodePoint(c);
    std::string id;
    for (unsigned u : utf16Units(utf8Encode(cps))) id += std::to_string(u) + "-";
    return id;
}

// Since '/' and '.' are rejected, an ID such as ".." or "a/b" can never pass.
bool isProfileId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Names that hold a character the value format cannot write back are refused, as are control
// codes, DEL and U+FFFD. The length is counted in UTF-16 codes, not bytes or code points.
bool isValidProfileName(const std::string& name) {
    if (name.empty() || name.find_first_of(kUnsafeValueChars) != std::string::npos) return false;
    for (unsigned cp : utf8Decode(name))
        if (cp < 32 || cp == 0x7f || cp == 0xfffd) return false;
    return static_cast<int>(utf16Units(name).size()) <= kMaxProfileNameUnits;
}

std::string TProfile::getMyID() const { return profileId(name); }

// profilesFolder is joined with no separator between it and the ID, the same way as at every other
// use of profilesFolder in these files.
std::string TProfile::folder() const { return profilesFolder + getMyID(); }

// ---- saving ----------------------------------------------------------------------------------

bool TProfile::save() {
    // A name is checked before anything touches the disk, so an invalid name never becomes a
    // folder.
    if (!isValidProfileName(name)) {
        plat::debugLog("profile \"" + name + "\" has no name the files can hold; not saved");
        return false;
    }
    const std::string dir = folder();
    if (!plat::createPrivateFolder(dir)) {
        plat::debugLog("write failed: cannot make the profile folder " + dir);
        return false;
    }
    TRCMFile f;
    f.setString("profile::name", name);
    f.setFloat("Profile::nrLevelu", nrLevelu);
    f.setFloat("Profile::nrStage", nrStageu);
    f.setFloat("Profile::score", score);
    f.setString("Profile::gameType", gameType);
    f.setString("Profile::gameMode", gameMode);
    f.setString("Profile::matchType", matchType);
    f.setFloat("Profile::ulozone", ulozone);
    f.setFloat("profile::hero", hero);
    f.setFloat("profile::allCash", allCash);
    f.setFloat("profile::byloStory2", byloStory2);
    f.setFloat("profile::byloStory3", byloStory3);
    f.setFloat("profile::byloStory4", byloStory4);
    f.setFloat("profile::byloShowParkInfo", byloShowParkInfo);
    f.setFloat("profile::byloBoughtInPark", byloBoughtInPark);
    f.setFloat("profile::isKupioneRaz", isKupioneRaz);
    bool levelSaved = true;
    if (questLevel) {
        const std::string levelPath = dir + "/questlevel.lvl";
        // The game screen's clock wins when that screen is playing this level. Otherwise the
        // linked function returns -1, or there is no link at all, and the level's stored clock is
        // used.
        const int shown = profileLinks.levelTime ? profileLinks.levelTime(questLevel.get()) : -1;
        const int time = shown >= 0 ? shown : questLevel->levelTime;
        // The level file carries its clock too, where the level reader looks for it.
        std::shared_ptr<TRCMFile> lf = questLevel->toFile();
        lf->setFloat("Profile::levelTime", time);
        levelSaved = lf->save(levelPath) == 0;
        // A level that could not be written is named only if an older one is there to resume.
        f.setFloat("Profile::questLevel", levelSaved || plat::fileExists(levelPath) ? 1 : 0);
        f.setFloat("Profile::levelTime", time);
    } else {
        f.setFloat("Profile::questLevel", 0);
    }
    // The count goes under "tips" next to the "tipN" items; this is the same key pair that
    // readTips asks countedEntries for.
    f.setFloat("Profile::tutorial::tips", static_cast<double>(lekcjeTutoriala.size()));
    for (size_t k = 0; k < lekcjeTutoriala.size(); ++k)
        f.setString("profile::tutorial::tip" + std::to_string(k + 1), lekcjeTutoriala[k]);
    _saveLevelDatas(f);
    _savePark(f);
    _saveAwards(f);
    _savePowerUpsUse(f);
    _saveDialogs(f);
    // profile.dat is written even when the level file failed, but the method then returns false.
    const bool saved = f.save(dir + "/profile.dat") == 0;
    return saved && levelSaved;
}

// Each stage becomes the group stageN, holding its id, flags and level count. Each won level is
// one text value "id|score|time|stars", for example "3|1200|45|2".
void TProfile::_saveLevelDatas(TRCMFile& f) const {
    f.setFloat("profile::stages::i", static_cast<double>(stagesData.size()));
    for (size_t n = 0; n < stagesData.size(); ++n) {
        const TProfileStage& s = *stagesData[n];
        const std::string k = "profile::stages::stage" + std::to_string(n + 1);
        f.setFloat(k + "::id", s.id);
        f.setFloat(k + "::levels", static_cast<double>(s.levels.size()));
        f.setFloat(k + "::additionalUnlocked", s.additionalUnlocked);
        f.setFloat(k + "::additionalStart", s.additionalStart);
        for (size_t m = 0; m < s.levels.size(); ++m) {
            const TProfileLevel& l = *s.levels[m];
            f.setString(k + "::level" + std::to_string(m + 1), std::to_string(l.id) + "|" + std::to_string(l.score) +
                                                                   "|" + std::to_string(l.time) + "|" +
                                                                   std::to_string(l.stars));
        }
    }
}

void TProfile::_savePark(TRCMFile& f) const { writeIds(f, "profile::park", "item", parkItems); }
void TProfile::_saveAwards(TRCMFile& f) const { writeIds(f, "profile::awards", "award", awards); }
void TProfile::_saveDialogs(TRCMFile& f) const { writeIds(f, "profile::dialogs", "dial", miniStorys); }

// Slots 0..5 are written as powerUp0..powerUp5. powerUpUnlocked is not written here.
void TProfile::_savePowerUpsUse(TRCMFile& f) const {
    for (int k = 0; k < 6; ++k) f.setFloat("profile::powerUpsUse::powerUp" + std::to_string(k), powerUpsUse[k]);
}

// ---- loading blocks ------------------------------------------------------------------------------

void TProfile::_loadLevelDatas(TRCMFile& f) {
    // Records are checked one by one against the catalogue and against the stages already
    // accepted. Stages keep their file order.
    stagesData.clear();
    const int stages = catalogueStages();
    const int n = countedEntries(f, "profile::stages", "i", "stage");
    for (int k = 1; k <= n; ++k) {
        const std::string key = "profile::stages::stage" + std::to_string(k);
        // A stage record with no id entry is skipped without a log line.
        if (!f.getGroup(splitKey(key + "::id"))) continue;
        auto s = std::make_shared<TProfileStage>();
        s->id = f.getInt(key + "::id");
        // getProfileStageData searches only the stages accepted so far, so for a stage that
        // appears twice the first record wins. Stage ids are bounded only when a catalogue is
        // loaded.
        if (s->id < 1 || (stages > 0 && s->id > stages) || getProfileStageData(s->id)) {
            blockProblem(f, "stage record " + std::to_string(k) + " has the stage " + std::to_string(s->id) +
                         (getProfileStageData(s->id) ? ", recorded already" : ", which the catalogue lacks") +
                         "; skipped");
            continue;
        }
        s->stage = levelManager ? levelManager->getStageData(s->id) : nullptr;
        // Both flags are reduced to 0 or 1.
        s->additionalUnlocked = f.getInt(key + "::additionalUnlocked") != 0 ? 1 : 0;
        s->additionalStart = f.getInt(key + "::additionalStart") != 0 ? 1 : 0;
        const int levels = countedEntries(f, key, "levels", "level");
        // Without catalogue data, level ids have no practical upper bound.
        const int most = s->stage ? static_cast<int>(s->stage->levels.size()) : 1 << 20;
        for (int m = 1; m <= levels; ++m) {
            const std::string text = f.getString(key + "::level" + std::to_string(m));
            if (text.empty()) continue;
            std::vector<std::string> fields = split(text, "|");
            auto l = std::make_shared<TProfileLevel>();
            // Fields fill id, score, time and stars in that order. Missing fields stay 0 and extra
            // ones are ignored, so "5|900" gives level 5, score 900, time 0 and 0 stars. Each
            // number is clamped to the int range before it is cast.
            int* slots[4] = {&l->id, &l->score, &l->time, &l->stars};
            for (size_t i = 0; i < fields.size() && i < 4; ++i)
                *slots[i] = static_cast<int>(std::clamp(toInt(fields[i]), -2147483647LL, 2147483647LL));
            if (l->id < 1 || l->id > most) {
                blockProblem(f, "stage " + std::to_string(s->id) + " records level " + std::to_string(l->id) +
                             ", which the stage lacks; skipped");
                continue;
            }
            bool twice = false;
            for (const auto& x : s->levels) twice = twice || x->id == l->id;
            if (twice) {
                blockProblem(f, "stage " + std::to_string(s->id) + " records level " + std::to_string(l->id) +
                             " twice; the first is kept");
                continue;
            }
            // Out-of-range stars are logged and then clamped, for example 5 becomes 3 and -1
            // becomes 0.
            if (l->stars < 0 || l->stars > 3) {
                blockProblem(f, "stage " + std::to_string(s->id) + " level " + std::to_string(l->id) + " has " +
                             std::to_string(l->stars) + " stars; kept to 0..3");
                l->stars = std::clamp(l->stars, 0, 3);
            }
            s->levels.push_back(l);
        }
        // The star totals and the ratio are recomputed from the accepted levels, not read from the
        // file.
        s->CountData();
        stagesData.push_back(s);
    }
}

void TProfile::_loadPark(TRCMFile& f) {
    parkItems = idList(f, "profile::park", "item", profileLinks.parkObjectKnown, "park object");
    // An object that another owned object replaced is gone from the park.
    if (!profileLinks.parkObjectRemoves) return;
    // Every replaced id is collected before anything is erased, so the result does not depend on
    // list order. For example, with owned [3, 7] where 7 replaces 3, only [7] is left.
    std::vector<int> removed;
    for (int id : parkItems)
        if (int r = profileLinks.parkObjectRemoves(id)) removed.push_back(r);
    std::erase_if(parkItems, [&](int id) { return std::find(removed.begin(), removed.end(), id) != removed.end(); });
}

void TProfile::_loadAwards(TRCMFile& f) {
    std::function<bool(int)> known;
    // The hero's sex is fixed once, when the loader starts. Hero -1 counts as male, because
    // iAmMale is true for any hero that is not 0. Without the link `known` stays empty, and every
    // award id is kept.
    if (profileLinks.awardKnown) known = [male = iAmMale() == 1](int id) { return profileLinks.awardKnown(id, male); };
    awards = idList(f, "profile::awards", "award", known, "award");
}

void TProfile::_loadPowerUpsUse(TRCMFile& f) {
    // Missing or negative counts read as 0.
    for (int k = 0; k < 6; ++k)
        powerUpsUse[k] = std::max(0, f.getInt("profile::powerUpsUse::powerUp" + std::to_string(k)));
}

void TProfile::_loadDialogs(TRCMFile& f) {
    miniStorys = idList(f, "profile::dialogs", "dial", profileLinks.dialogKnown, "comic dialog");
}

// ---- reading -------------------------------------------------------------------------------------

PProfile loadProfile(const std::string& path) {
    std::string bytes;
    // An unreadable or missing file is logged and replaced with a default profile. It is not
    // treated as an error.
    if (!plat::readFileBytes(path, bytes)) {
        plat::debugLog("Napotkano problem : Nie znaleziono pliku : " + path + " (a new profile in its place)");
        return std::make_shared<TProfile>();
    }
    // The folder passed on is the file's own, so a quest level is looked for next to it.
    return loadProfileText(bytes, plat::extractDir(path));
}

PProfile loadProfileText(const std::string& text, const std::string& folder) {
    TRCMFile f;
    // This path is used only to name the file in log messages.
    f._path = folder + "/profile.dat";
    f._txt = decodeText(text);
    // Text that fails checkTxt is not parsed into groups.
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    return TProfileReader(f, folder, f._path).read();
}
