/*
 * Checks the board and level data files and reports each problem through TDataCheck instead of
 * stopping. checkBoardData runs the parts in order: the settings file, then the tile, chip, bonus
 * and frame tables as a board reads them without pictures, then the background list, then the
 * stage catalogue. The catalogue step covers every level it names and every level file in the
 * levels folder, and each level is checked once however often it is listed.
 */
#include "match3/boardcheck.h"

#include <algorithm>
#include <set>

#include "app/checkdata.h"
#include "app/globals.h"
#include "match3/background.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/m3board.h"
#include "match3/tile.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "util/strings.h"

namespace {
const char* const kSettings = "data/settings.dat";
const char* const kTiles = "data/tiles.dat";
const char* const kChips = "data/chips.dat";
const char* const kBonus = "data/bonusy.dat";
const char* const kFrames = "data/frames.dat";
const char* const kBacks = "data/backgrounds.dat";
const char* const kStages = "data/stages.dat";

void checkSettings(TDataCheck& c) {
    PRCMFile f = c.dataFile(kSettings, "board");
    if (!f) return;
    // size holds two values, the cell width and height, read as values 0 and 1 of the key.
    if (f->getFloat("settings::size", 0) <= 0 || f->getFloat("settings::size", 1) <= 0)
        c.problem(kSettings, "settings::size needs a cell width and height above 0");
    for (const char* k : {"settings::xSpeed", "settings::ySpeed"})
        if (f->getFloat(k) <= 0) c.problem(kSettings, std::string(k) + " must be above 0 or chips never arrive");
    for (const char* k : {"settings::swap_bonusMatch", "settings::chain_bonusMatch", "settings::group_bonusMatch"})
        if (f->getInt(k) < 3) c.problem(kSettings, std::string(k) + " below 3 makes every match a bonus");
}

// Every record of a table file: its picture, and strips need a frame size.
template <class T>
void checkPictures(TDataCheck& c, const std::string& file, const std::vector<std::shared_ptr<T>>& list) {
    // A record without a picture path is reported and skipped. A strip of two or more frames also
    // needs a frame width and height.
    for (const auto& r : list) {
        const std::string who = file + " id " + std::to_string(r->id);
        if (r->url.empty()) {
            c.problem(file, "id " + std::to_string(r->id) + " names no picture");
            continue;
        }
        c.image(r->url, who);
        if (r->frames >= 2 && (r->frameW <= 0 || r->frameH <= 0))
            c.problem(file, "id " + std::to_string(r->id) + " has frames but no framesDim");
    }
}

void checkTables(TDataCheck& c, const TM3Board& b) {
    // Each table file is checked to exist and load, even though the board has already read it.
    for (const char* f : {kTiles, kChips, kBonus, kFrames}) c.dataFile(f, "board");
    checkPictures(c, kTiles, b.tilesList);
    for (int id = 0; id <= 3; ++id)
        if (!b.getTileData(id)) c.problem(kTiles, "no tile kind " + std::to_string(id));
    checkPictures(c, kChips, b.chipsList);
    int colours = 0, puzzles = 0;
    for (const auto& cd : b.chipsList) {
        // Colour kinds are proper chips that are not coins; at least eight of them and one puzzle
        // kind are needed.
        if (cd->proper() && !cd->isCoin) ++colours;
        if (cd->puzzleChip) ++puzzles;
        if (cd->id <= 0 || cd->id >= 100) c.problem(kChips, "chip id " + std::to_string(cd->id) + " outside 1-99");
    }
    if (colours < 8) c.problem(kChips, "only " + std::to_string(colours) + " colour kinds (8 wanted)");
    if (!puzzles) c.problem(kChips, "no puzzle piece kind");
    PChipData coin = b.getChipData(kCoinId);
    // The coin must be found under kCoinId and be flagged isCoin.
    if (!coin || !coin->isCoin) c.problem(kChips, "no coin kind 56 with isCoin 1");
    checkPictures(c, kBonus, b.bonusList);
    static const char* const kTyp[4] = {"SUCK", "BOMB", "CROSSFIRE", "ROTATE"};
    for (int id = 101; id <= 112; ++id) {
        PChipData cd = b.getBonusChipData(id);
        // Bonus ids come in runs of three per type: (id - 101) / 3 maps 101-103 to SUCK, 104-106
        // to BOMB, 107-109 to CROSSFIRE and 110-112 to ROTATE. Only the first thing wrong is
        // reported for each id: missing, a wrong Typ (compared without case), or no Moc.
        const std::string want = kTyp[(id - 101) / 3];
        if (!cd) c.problem(kBonus, "no bonus kind " + std::to_string(id) + " (" + want + ")");
        else if (!equalsNoCase(cd->typ, want))
            c.problem(kBonus, "bonus kind " + std::to_string(id) + " has Typ \"" + cd->typ + "\", not " + want);
        else if (cd->moc <= 0) c.problem(kBonus, "bonus kind " + std::to_string(id) + " has no Moc");
    }
    for (const char* t : {"HORIZONTAL", "VERTICAL", "SHUFFLE"})
        if (std::find(b.bonusyByType.begin(), b.bonusyByType.end(), t) == b.bonusyByType.end())
            c.problem(kBonus, std::string("no ") + t + " kind");
    checkPictures(c, kFrames, b.frameList);
    for (int id = 0; id <= 25; ++id)
        if (!b.getFrameData(id)) c.problem(kFrames, "no border piece " + std::to_string(id));
    static const int kDirs[8][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // The first four directions are edges and the last four are diagonals; inner corners are
    // required only for the diagonals, k 4 to 7.
    for (const auto& d : kDirs)
        if (!b.getFrameDataByDir(d[0], d[1], ""))
            c.problem(kFrames, "no edge or corner piece toward (" + std::to_string(d[0]) + ", " + std::to_string(d[1]) + ")");
    for (int k = 4; k < 8; ++k)
        if (!b.getFrameDataByDir(kDirs[k][0], kDirs[k][1], "IN"))
            c.problem(kFrames, "no inner corner toward (" + std::to_string(kDirs[k][0]) + ", " +
                                   std::to_string(kDirs[k][1]) + ")");
    // Pictures the board loads by fixed name are checked too.
    for (const auto& p : boardImageFiles()) c.image(dataRoot + p, "board");
    c.image(dataRoot + "gfx/select.png", "board pointer-over");
}

void checkBackgrounds(TDataCheck& c) {
    if (!c.dataFile(kBacks, "levels")) return;
    if (backGroundList.size() < 5) c.problem(kBacks, "fewer than five backgrounds (one per stage)");
    std::set<int> ids;
    for (const auto& bg : backGroundList) {
        // Ids must be positive and unique, and a duplicate is reported each time it recurs.
        if (bg->id <= 0) c.problem(kBacks, "background id " + std::to_string(bg->id) + " (0 means none)");
        if (!ids.insert(bg->id).second) c.problem(kBacks, "background id " + std::to_string(bg->id) + " twice");
        // A picture that fails its check is not measured; every other one must be exactly 1024 x
        // 768.
        if (!c.image(bg->url, "background " + std::to_string(bg->id))) continue;
        int w = 0, h = 0;
        plat::imageFileSize(bg->url, w, h);
        if (w != 1024 || h != 768)
            c.problem(bg->url, "is " + std::to_string(w) + " x " + std::to_string(h) + ", not 1024 x 768");
    }
}

// A level the game can play and win in every match type.
void checkLevel(TDataCheck& c, TM3Board& b, const std::string& path) {
    if (!c.dataFile(path, "stages")) return;
    // The level is loaded in swap mode and then again in group mode. A group-mode problem is
    // reported only when the swap load did not already give the same text.
    PLevel lvl = loadLevel(path, &b, "SWAP");
    for (const auto& p : lvl->loadProblems) c.problem(path, p);
    // Group mode reads the chips its own way; report only what it adds.
    PLevel group = loadLevel(path, &b, "GROUP");
    for (const auto& p : group->loadProblems)
        if (std::find(lvl->loadProblems.begin(), lvl->loadProblems.end(), p) == lvl->loadProblems.end())
            c.problem(path, p + " (group mode)");
    const TLevel& L = *lvl;
    // With no rows, nothing else about the level can be checked.
    if (L.rows <= 0) {
        // A refused level has said why among its load problems.
        if (!L.refused) c.problem(path, "has no cells");
        return;
    }
    if (L.rows > 9 || L.cols > 13) c.problem(path, "is larger than 9 x 13 cells and leaves the screen's board area");
    // (The loader reports kinds that are no colour chips, and holes that hold something.)
    if (L.availableChips.size() < 3) c.problem(path, "lists fewer than three available chip kinds");
    if (!L.backGround) c.problem(path, "has no background");
    if (L.maxCzas <= 0 || L.czas <= 0) c.problem(path, "needs a time limit above 0");
    if (L.chipCreators.empty()) c.problem(path, "has no creator cells");
    int goals = 0;
    for (const auto& row : L.tile)
        for (const auto& t : row) {
            const std::string at = " at [" + std::to_string(t->r) + ", " + std::to_string(t->c) + "]";
            if (t->kind() > 3) c.problem(path, "tile kind " + std::to_string(t->kind()) + at + " (only 0-3 are used)");
            // Goals are layered tiles (kinds 2 and 3) and puzzle pieces; a level with none is won
            // as soon as it starts.
            if (t->kind() == 2 || t->kind() == 3) ++goals;
            if (t->chip && t->chip->isPuzzle()) {
                ++goals;
                // A puzzle piece above an empty tile can never drop to be collected.
                if (L.tileBelowIsEmpty(t->r, t->c)) c.problem(path, "puzzle piece" + at + " can never land to be collected");
            }
            if (t->chest && !t->chip) c.problem(path, "chest" + at + " holds no chip");
        }
    if (!goals) c.problem(path, "has no goal (no layered tile, no puzzle piece): it is won at once");
    // saPuzzle must be 1 exactly when the level counts puzzle pieces, and 0 otherwise.
    if (L.saPuzzle != (L.log_iloscPuzzli > 0 ? 1 : 0)) c.problem(path, "saPuzzle does not match its puzzle pieces");
}

void checkCatalogue(TDataCheck& c, TM3Board& b) {
    c.text("txt/stages.txt", "stage titles", 7);
    PRCMFile f = c.dataFile(kStages, "level catalogue");
    std::set<std::string> levels;
    if (f) {
        const int n = f->getInt("stages::i");
        if (n != 5) c.problem(kStages, "stages::i is " + std::to_string(n) + "; the quest has five stages");
        // The loops stop at 64 stages and 256 levels, so a wrong count cannot run away; the stage
        // count itself must be 5.
        for (int i = 1; i <= n && i <= 64; ++i) {
            const std::string S = "stages::stage" + std::to_string(i);
            const int count = f->getInt(S + "::levels");
            if (count < 1) c.problem(kStages, S + " lists no level");
            const int title = f->getInt(S + "::title");
            if (title < 1 || title > 5) c.problem(kStages, S + "::title is not a title line (1-5) of txt/stages.txt");
            bool additionalSeen = false;
            for (int j = 1; j <= count && j <= 256; ++j) {
                const std::string L = S + "::level" + std::to_string(j);
                const std::string url = f->getString(L, 0);
                std::vector<std::string> parts = splitScoreText(f->getString(L, 1));
                // The score field splits into three star scores, plus a fourth number that marks
                // an additional level.
                if (parts.size() != 3 && parts.size() != 4) {
                    c.problem(kStages, L + " needs three star scores (and a fourth number for an additional level)");
                } else {
                    long long s1 = toInt(parts[0]), s2 = toInt(parts[1]), s3 = toInt(parts[2]);
                    // Scores must rise strictly: 100, 200, 300 passes, while 100, 100, 300 does
                    // not.
                    if (s1 <= 0 || s2 <= s1 || s3 <= s2) c.problem(kStages, L + " star scores must rise above 0");
                    // Within a stage, every additional level must come after the normal ones;
                    // additionalSeen starts false for each stage.
                    if (parts.size() == 4) additionalSeen = true;
                    else if (additionalSeen) c.problem(kStages, L + " is a normal level after an additional one");
                }
                if (url.empty()) {
                    c.problem(kStages, L + " names no level file");
                    continue;
                }
                if (!c.exists(dataRoot + url, L)) continue;
                // The lower-cased path goes into levels, so a level listed twice or in different
                // case is checked once, and the folder scan below skips it.
                if (levels.insert(lower(url)).second) checkLevel(c, b, dataRoot + url);
            }
        }
    }
    // Level files nobody lists are checked too: they ship with the game.
    std::vector<std::string> names = plat::listFolder(dataRoot + "data/levels");
    // Sorting gives the unlisted levels a fixed report order.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        if (!endsWith(lower(name), ".lvl")) continue;
        std::string url = "data/levels/" + name;
        if (levels.insert(lower(url)).second) checkLevel(c, b, dataRoot + url);
    }
}
}  // namespace

void checkBoardData(TDataCheck& c) {
    checkSettings(c);
    TM3Board b;
    // The board reads its tables without loading pictures, and checkPictures checks each picture
    // file through TDataCheck instead.
    b.loadImages = false;
    b.loadBoardData();
    checkTables(c, b);
    // backGroundList is filled just before checkBackgrounds reads it, and it stays filled for the
    // levels checked after it.
    loadBackGroundList();
    checkBackgrounds(c);
    checkCatalogue(c, b);
}
