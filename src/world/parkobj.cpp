/*
 * Reads the park catalogue from a parsed data file, checks it against what the game relies on, and
 * loads each object's pictures and steps its fade. readParkObjects builds the object list and
 * reports each skipped or corrected entry with the line where its group opens, found by scanning
 * the raw text. checkParkCatalogue then works on that list alone, finding ids by linear search.
 * getParkObjById searches allParkObjects the same way, so with a repeated id the first entry in
 * file order is the one found.
 */
#include "world/parkobj.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "datafiles/rcmfile.h"
#include "platform/log.h"
#include "world/profile.h"

std::vector<PParkObj> allParkObjects;

const int kPhaseObjects[kParkPhases][4] = {
    {7, 6, 8, 12},    {9, 10, 14, 13},  {16, 15, 26, 22}, {19, 20, 23, 27}, {24, 25, 21, 32},
    {29, 28, 31, 30}, {42, 41, 43, 33}, {44, 37, 38, 34}, {36, 39, 40, 35},
};

PParkObj getParkObjById(int id) {
    for (const auto& o : allParkObjects)
        if (o->id == id) return o;
    return nullptr;
}

void TParkObj::loadPictures(const std::string& root) {
    if (!buttonPath.empty()) {
        button = plat::loadImage(root + buttonPath);
        if (!button) plat::debugLog("NO FILE: " + root + buttonPath + "   id = " + std::to_string(id));
    }
    // img gets one slot per gfx path, so its indexes match dim and position; an empty path leaves
    // a null slot and is logged like a failed load.
    img.assign(gfx.size(), nullptr);
    for (size_t j = 0; j < gfx.size(); ++j) {
        img[j] = gfx[j].empty() ? nullptr : plat::loadImage(root + gfx[j]);
        if (!img[j]) plat::debugLog("NO FILE: " + root + gfx[j] + "   id = " + std::to_string(id));
    }
}

bool TParkObj::offerable() const { return !buttonPath.empty(); }

// The step scales with delta, and overshoot is clamped to dAlpha. With alpha 0, dAlpha 1 and delta
// 1, about fifty calls reach 1 and the last returns FADE_IN_ENDED. Equal values return FADE_NONE.
TParkObj::TFade TParkObj::updateFade(float delta) {
    if (alpha < dAlpha) {
        alpha += 0.02f * delta;
        if (alpha >= dAlpha) {
            alpha = dAlpha;
            return FADE_IN_ENDED;
        }
    } else if (alpha > dAlpha) {
        alpha -= 0.02f * delta;
        if (alpha <= dAlpha) {
            alpha = dAlpha;
            return FADE_OUT_ENDED;
        }
    }
    return FADE_NONE;
}

namespace {

// Caps an entry's picture count; a negative or larger count reads no pictures at all.
constexpr int kMaxPictures = 32;

// The line on which group `name` opens in the file's text (0 when not found).
int lineOfGroup(const std::string& txt, const std::string& name) {
    // Lines count from 1. Running while start <= size also checks a last line that has no newline;
    // after it, start passes size and the loop ends.
    int line = 1;
    size_t start = 0;
    while (start <= txt.size()) {
        size_t end = txt.find('\n', start);
        if (end == std::string::npos) end = txt.size();
        size_t a = start;
        while (a < end && std::isspace(static_cast<unsigned char>(txt[a]))) ++a;
        if (end - a >= name.size()) {
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(txt[a + i])) ==
                       std::tolower(static_cast<unsigned char>(name[i]));
            const size_t after = a + name.size();
            // The name must be followed by the line's end, a space or '{', so "obj1" does not
            // match a line that opens with "obj12".
            if (same && (after == end || std::isspace(static_cast<unsigned char>(txt[after])) || txt[after] == '{'))
                return line;
        }
        start = end + 1;
        ++line;
    }
    return 0;
}

void report(std::vector<std::string>* problems, int line, const std::string& what) {
    const std::string text = std::to_string(line) + ": " + what;
    plat::debugLog("park catalogue line " + text);
    if (problems) problems->push_back(text);
}

}  // namespace

std::vector<PParkObj> readParkObjects(TRCMFile& f, std::vector<std::string>* problems) {
    std::vector<PParkObj> out;
    const int n = countedEntries(f, "objects", "i", "obj");
    // A declared "i" that disagrees with the counted entries is only reported; the loop reads the
    // count countedEntries returns.
    if (f.getInt("objects::i") != n) report(problems, lineOfGroup(f._txt, "objects"), "\"i\" does not match the entries");
    std::set<int> seen;
    for (int k = 1; k <= n; ++k) {
        const std::string g = "obj" + std::to_string(k);
        const std::string P = "objects::" + g + "::";
        const int line = lineOfGroup(f._txt, g);
        auto o = std::make_shared<TParkObj>();
        o->line = line;
        o->id = f.getInt(P + "id");
        // An entry without a positive id is skipped before anything else is read.
        if (o->id <= 0) {
            report(problems, line, g + " has no id above 0; left out");
            continue;
        }
        // A repeated id is reported but still added, so lookups that stop at the first match never
        // see the later entry.
        if (!seen.insert(o->id).second) report(problems, line, "id " + std::to_string(o->id) + " is given twice; the first counts");
        o->cena = f.getInt(P + "price");
        if (o->cena < 0) {
            report(problems, line, "id " + std::to_string(o->id) + " has a negative price; 0 used");
            o->cena = 0;
        }
        o->removes = f.getInt(P + "removes");
        o->better = f.getInt(P + "better");
        o->toClean = f.getInt(P + "toClean") != 0 ? 1 : 0;
        o->buttonPath = f.getString(P + "button");
        int pictures = f.getInt(P + "objects");
        if (pictures < 0 || pictures > kMaxPictures) {
            report(problems, line, "id " + std::to_string(o->id) + " names " + std::to_string(pictures) + " pictures; none read");
            pictures = 0;
        }
        // gfx, dim and position are pushed together for each picture, so the three vectors always
        // have the same length, even when a path is empty.
        for (int j = 1; j <= pictures; ++j) {
            const std::string J = std::to_string(j);
            const std::string path = f.getString(P + "gfx" + J);
            if (path.empty()) report(problems, line, "id " + std::to_string(o->id) + " has no gfx" + J);
            o->gfx.push_back(path);
            // drawXY holds two numbers: index 0 is x and index 1 is y.
            o->dim.push_back({static_cast<float>(f.getInt(P + "drawXY" + J, 0)), static_cast<float>(f.getInt(P + "drawXY" + J, 1))});
            o->position.push_back(f.getInt(P + "position" + J));
        }
        out.push_back(o);
    }
    return out;
}

void checkParkCatalogue(const std::vector<PParkObj>& objects, std::vector<std::string>& problems) {
    auto find = [&](int id) -> PParkObj {
        for (const auto& o : objects)
            if (o->id == id) return o;
        return nullptr;
    };
    // Ids 1 to 18 are the ones QUEST_newPark puts in a fresh park.
    for (int id = 1; id <= 18; ++id)
        if (!find(id)) report(&problems, 0, "the starting park needs object " + std::to_string(id));
    for (int e = 0; e < kParkPhases; ++e)
        for (int id : kPhaseObjects[e]) {
            PParkObj o = find(id);
            if (!o) report(&problems, 0, "phase " + std::to_string(e) + " offers object " + std::to_string(id) + ", which is missing");
            else if (!o->offerable())
                report(&problems, o->line, "object " + std::to_string(id) + " of phase " + std::to_string(e) + " has no button");
        }
    for (const auto& o : objects) {
        if (o->removes && !find(o->removes))
            report(&problems, o->line, "object " + std::to_string(o->id) + " removes a missing object " + std::to_string(o->removes));
        if (o->better && !find(o->better))
            report(&problems, o->line, "object " + std::to_string(o->id) + " names a missing better object " + std::to_string(o->better));
    }
    // QUEST_startNew gives a new quest 20 cash, so the first object of phase 0 must cost no more
    // than that.
    PParkObj first = find(kPhaseObjects[0][0]);
    if (first && first->cena > 20)
        report(&problems, first->line, "the first object costs more than a new quest's cash (20): nothing could be bought");
}
