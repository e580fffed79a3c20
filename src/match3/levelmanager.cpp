/*
 * Reads the stage catalogue into shared stage and level records, and answers lookups by stage id
 * and level id. _setupQuestLevels clears and rebuilds stages on each call, and it must run before
 * either lookup can find anything. Each level's star scores arrive as one blank-separated text,
 * which splitScoreText splits and scorePart reads and clamps.
 */
#include "match3/levelmanager.h"

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "datafiles/txtfile.h"
#include "match3/m3count.h"
#include "platform/log.h"
#include "util/strings.h"

TLevelManager* levelManager = nullptr;

// Each blank ends a part, so leading or repeated blanks give empty parts. Example: "10  20 30"
// gives "10", "", "20", "30", which is four parts, so that level would count as additional below.
std::vector<std::string> splitScoreText(const std::string& text) {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : text) {
        if (ch == ' ') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

namespace {
// A missing part reads as 0. Values are clamped to ±2147483647, so a huge number in the catalogue
// can't wrap.
int scorePart(const std::vector<std::string>& parts, size_t i) {
    if (i >= parts.size()) return 0;
    long long v = toInt(parts[i]);
    return v > 2147483647LL ? 2147483647 : v < -2147483647LL ? -2147483647 : static_cast<int>(v);
}
}  // namespace

void TLevelManager::_setupQuestLevels() {
    PRCMFile f = loadRCMFile(dataRoot + "data/stages.dat");
    PTxtFile names = loadLangText(dataRoot + "txt/stages.txt");
    stages.clear();
    // The stage count is capped at 64 and each stage's level count at 256 before any loop runs
    // over them.
    const int count = cappedCount(f->getInt("stages::i"), "stages::i", 64);
    for (int i = 1; i <= count; ++i) {
        const std::string S = "stages::stage" + std::to_string(i);
        auto st = std::make_shared<TStageData>();
        st->id = i;
        st->posX = f->getInt(S + "::position", 0);
        st->posY = f->getInt(S + "::position", 1);
        st->ileAdd = cappedCount(f->getInt(S + "::levels"), S + "::levels", 256);
        st->title = textLine(names, f->getInt(S + "::title"));
        for (int j = 1; j <= st->ileAdd; ++j) {
            const std::string L = S + "::level" + std::to_string(j);
            auto ld = std::make_shared<TLevelData>();
            ld->id = j;
            std::vector<std::string> parts = splitScoreText(f->getString(L, 1));
            // A level whose score text has exactly four parts is additional. Every other level is
            // counted in ile, while ileAdd counts them all.
            if (parts.size() == 4) ld->additional = 1;
            else st->ile += 1;
            ld->url = f->getString(L, 0);
            ld->score1 = scorePart(parts, 0);
            ld->score2 = scorePart(parts, 1);
            ld->score3 = scorePart(parts, 2);
            // The score bar divides by the star steps: fewer than three
            // increasing scores is a catalogue error worth a log line.
            if (parts.size() < 3 || ld->score1 <= 0 || ld->score2 <= ld->score1 || ld->score3 <= ld->score2)
                plat::debugLog("stages: " + L + " star scores \"" + f->getString(L, 1) +
                               "\" are not three increasing positive numbers");
            st->levels.push_back(ld);
        }
        stages.push_back(st);
    }
}

// Both lookups are linear searches by id and return null when nothing matches.
PStageData TLevelManager::getStageData(int stageId) const {
    for (const auto& s : stages)
        if (s->id == stageId) return s;
    return nullptr;
}

PLevelData TLevelManager::getQuestLevelData(int stageId, int levelId) const {
    for (const auto& s : stages) {
        if (s->id != stageId) continue;
        for (const auto& l : s->levels)
            if (l->id == levelId) return l;
    }
    return nullptr;
}
