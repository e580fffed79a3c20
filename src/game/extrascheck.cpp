/*
 * Checks the tutorial and award data files and reports each fault through the check's `problem`
 * under a section name, then carries on. Line references are counted against the language version
 * of each text file. An unreadable text file counts as zero lines, so every reference into it is
 * reported as well. The tip check first gathers all ids and all waits, and compares them only
 * after every tip is read, so a tip may wait for one listed later.
 */
#include "game/extrascheck.h"

#include <algorithm>
#include <set>

#include "app/checkdata.h"
#include "app/globals.h"
#include "datafiles/txtfile.h"
#include "game/tutorial.h"
#include "util/strings.h"
#include "world/profile.h"

namespace {
const char* const kTips = "data/tutorial.dat";
const char* const kAwards = "data/awards.dat";
// Award ids must lie in 1..18 and each one must appear. The out-of-range message spells out 18 on
// its own.
constexpr int kAwardCount = 18;  // the milestones the game checks

// Lines of a language text file ("txt/x.txt"), 0 when it cannot be read (the text check says why).
int textLines(const std::string& path) {
    std::string body;
    // `splitLines` adds no empty line for a final line feed, so this count is the highest line a
    // reference may name.
    return readTextFile(langPath(path), body) ? static_cast<int>(splitLines(body).size()) : 0;
}

bool known(const std::vector<std::string>& words, const std::string& w) {
    // Only the looked-up word is upper-cased, so a keyword list matches only the upper-case words
    // it holds.
    return std::find(words.begin(), words.end(), upper(w)) != words.end();
}

void checkTips(TDataCheck& c) {
    PRCMFile f = c.dataFile(kTips, "tutorial");
    if (!f) return;
    const std::string txt = f->getString("tutorial::txtFile");
    // Without a text file no line range can be checked, so the rest of the tip check is skipped.
    if (txt.empty()) {
        c.problem(kTips, "tutorial::txtFile names no text file", "tutorial");
        return;
    }
    c.text(txt, "tutorial");
    const int lines = textLines(txt);
    const int n = countedEntries(*f, "tutorial", "i", "tut");
    std::set<std::string> ids;
    std::vector<std::pair<std::string, std::string>> waits;  // tip, the tip it waits for
    for (int i = 1; i <= n; ++i) {
        const std::string g = "tutorial::tut" + std::to_string(i) + "::";
        // Ids are compared upper-cased, so "a" and "A" count as the same tip, both for duplicates
        // and for the waits.
        const std::string id = upper(f->getString(g + "id"));
        // A tip without an id is named by its position in the problems reported.
        const std::string who = "tip " + (id.empty() ? std::to_string(i) : id);
        if (id.empty()) c.problem(kTips, "tut" + std::to_string(i) + " has no id", "tutorial");
        else if (!ids.insert(id).second) c.problem(kTips, "tip " + id + " is listed twice", "tutorial");
        if (f->getString(g + "screen").empty()) c.problem(kTips, who + " names no screen", "tutorial");
        for (const char* key : {"title", "txt"}) {
            const int line = f->getInt(g + key);
            // Both title and txt must name a line from 1 to the file's line count. When the count
            // is 0, every value fails.
            if (line < 1 || line > lines)
                c.problem(kTips, who + ": " + key + " is line " + std::to_string(line) + " of " + txt + ", which has " +
                                     std::to_string(lines),
                          "tutorial");
        }
        struct {
            const char* count;
            const char* stem;
            const std::vector<std::string>& words;
        } lists[] = {{"conds", "condition", tutorialConditionWords()},
                     {"actions", "action", tutorialActionWords()},
                     {"eraseConds", "eraseCondition", tutorialEraseWords()}};
        for (const auto& l : lists) {
            const int m = countedEntries(*f, "tutorial::tut" + std::to_string(i), l.count, l.stem);
            for (int j = 1; j <= m; ++j) {
                // Only the first word of a line must be a keyword. After TIP-EXECUTED, the second
                // word names the tip waited for. When it is absent the name is empty, and since an
                // empty id is never recorded, that wait is always reported.
                const TWords w = compileLine(f->getString(g + l.stem + std::to_string(j)));
                if (w.empty() || !known(l.words, w[0]))
                    c.problem(kTips, who + ": " + l.stem + std::to_string(j) + " \"" + (w.empty() ? "" : w[0]) +
                                         "\" is not a keyword the tips understand",
                              "tutorial");
                else if (upper(w[0]) == "TIP-EXECUTED")
                    waits.emplace_back(who, w.size() > 1 ? upper(w[1]) : std::string());
            }
        }
    }
    for (const auto& [who, other] : waits)
        if (!ids.count(other)) c.problem(kTips, who + " waits for tip \"" + other + "\", which the file lacks", "tutorial");
}

void checkAwards(TDataCheck& c) {
    c.text("txt/awardsScreen.txt", "awards screen", 2);
    PRCMFile f = c.dataFile(kAwards, "awards");
    if (!f) return;
    const char* const wordings[] = {"txt/awardsFemale.txt", "txt/awardsMale.txt"};
    int lines[2];
    for (int k = 0; k < 2; ++k) {
        c.text(wordings[k], "awards");
        // Both wordings are checked for every award, so each line must exist in the shorter file.
        lines[k] = textLines(wordings[k]);
    }
    std::set<int> ids;
    const int n = countedEntries(*f, "awards", "i", "award");
    for (int k = 1; k <= n; ++k) {
        const std::string g = "awards::award" + std::to_string(k) + "::";
        const int id = f->getInt(g + "id");
        // An award with an out-of-range id is reported and skips its duplicate and line checks. It
        // does not count toward the missing awards either.
        if (id < 1 || id > kAwardCount) {
            c.problem(kAwards, "award" + std::to_string(k) + " has id " + std::to_string(id) + ", not 1 to 18", "awards");
            continue;
        }
        if (!ids.insert(id).second) c.problem(kAwards, "award " + std::to_string(id) + " is listed twice", "awards");
        for (const char* key : {"name", "descr"}) {
            const int line = f->getInt(g + key);
            for (int w = 0; w < 2; ++w)
                if (line < 1 || line > lines[w])
                    c.problem(kAwards, "award " + std::to_string(id) + ": " + key + " is line " + std::to_string(line) +
                                           " of " + wordings[w] + ", which has " + std::to_string(lines[w]),
                              "awards");
        }
    }
    for (int id = 1; id <= kAwardCount; ++id)
        if (!ids.count(id)) c.problem(kAwards, "award " + std::to_string(id) + " is missing; the game gives it", "awards");
}
}  // namespace

void checkExtrasData(TDataCheck& c) {
    checkTips(c);
    checkAwards(c);
}
