/*
 * Checks the game folder without showing or playing anything. runCheckData sets dummy video and
 * audio drivers and hooks the log. It then runs every check in kChecks once for each language
 * gameLanguages finds, plus a translation check for each language other than English. Each check
 * calls TDataCheck's helpers, which test one file, count it and print a problem line. A set of
 * seen keys makes each file checked, and each problem printed, only once across all the language
 * passes. Errors the data loader logs while a file loads are caught by captureLog and reported as
 * that file's problems.
 */
#include "app/checkdata.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/txtfile.h"
#include "game/extrascheck.h"
#include "game/gameartcheck.h"
#include "game/particlecheck.h"
#include "gui/guicheck.h"
#include "match3/boardcheck.h"
#include "options/globalsnd.h"
#include "screens/dialogcheck.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/system.h"
#include "screens/frontcheck.h"
#include "screens/menucheck.h"
#include "world/mapcheck.h"
#include "util/strings.h"
#include "world/parkcheck.h"
#include "world/storycheck.h"

namespace {
// Points at dataFile's error list only while loadRCMFile runs and is null otherwise, so log lines
// written outside that call are ignored.
std::vector<std::string>* capturedErrors = nullptr;

void captureLog(const std::string& line, void*) {
    // Keeps only the loader's problem lines and drops their 20-character prefix, so the rest of
    // the line reads as the reason.
    if (capturedErrors && startsWith(line, "Napotkano problem : ")) capturedErrors->push_back(line.substr(20));
}

// A picture read to its end marker: decoders fill a cut JPEG with grey and
// say nothing, so the check walks the file's own structure.
bool pngWhole(const std::string& b) {
    // The eight-byte PNG signature; a file must start with all of it.
    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    if (b.compare(0, 8, kSig, 8) != 0) return false;
    size_t pos = 8;
    // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, so 12
    // bytes plus the length. Example: an IHDR chunk of length 13 at offset 8 moves pos to 33. The
    // loop ends with false when the bytes run out before an IEND chunk.
    while (b.size() - pos >= 12) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.data() + pos);
        size_t len = (size_t(p[0]) << 24) | (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | p[3];
        // A length that reaches past the file's end means the file is cut short.
        if (len > b.size() - pos - 12) return false;
        if (b.compare(pos + 4, 4, "IEND") == 0) return true;
        pos += 12 + len;
    }
    return false;
}

bool jpegWhole(const std::string& b) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const size_t n = b.size();
    // The file must start with the start-of-image marker, and fewer than 4 bytes cannot hold both
    // a start and an end marker.
    if (n < 4 || p[0] != 0xff || p[1] != 0xd8) return false;
    size_t pos = 2;
    for (;;) {
        // Each segment must begin with a 0xff byte; anything else counts as damage.
        if (pos >= n || p[pos] != 0xff) return false;
        while (pos < n && p[pos] == 0xff) ++pos;  // fill bytes
        if (pos >= n) return false;
        const unsigned char m = p[pos++];
        if (m == 0xd9) return true;                            // end of image
        if ((m >= 0xd0 && m <= 0xd7) || m == 0x01) continue;  // markers without a length
        // The two-byte length counts its own two bytes, so a value below 2 is invalid, and the
        // segment must fit in the bytes left.
        if (n - pos < 2) return false;
        const size_t len = (size_t(p[pos]) << 8) | p[pos + 1];
        if (len < 2 || len > n - pos) return false;
        pos += len;
        // Only start-of-scan is followed by entropy-coded data that has no length, so only it
        // needs the byte-by-byte walk.
        if (m != 0xda) continue;
        // Scan data runs to the next marker that is neither a stuffed byte nor a restart.
        while (pos + 1 < n && !(p[pos] == 0xff && p[pos + 1] != 0 && !(p[pos + 1] >= 0xd0 && p[pos + 1] <= 0xd7)))
            ++pos;
        // The scan data ran to the file's end without a following marker.
        if (pos + 1 >= n) return false;
    }
}

bool pictureWhole(const std::string& path) {
    std::string b;
    if (!plat::readFileBytes(path, b)) return false;
    if (b.compare(0, 4, "\x89PNG") == 0) return pngWhole(b);
    if (b.compare(0, 2, "\xff\xd8") == 0) return jpegWhole(b);
    return true;  // other formats: the decoder's word
}

// Checks of the core: language, window and pause texts, fonts, cursors.
void checkCore(TDataCheck& c) {
    std::string lang;
    // A missing data/lang.txt is reported once as a start-up problem. Otherwise its trimmed
    // contents must be a valid code that has a txt/ folder.
    if (c.exists("data/lang.txt", "start-up")) {
        std::string bytes;
        plat::readFileBytes("data/lang.txt", bytes);
        lang = trim(bytes);
        if (!validLanguageCode(lang))
            c.problem("data/lang.txt", "not a language code (1 to 15 letters, digits, - and _)", "start-up");
        else if (plat::fileType(plat::resolvePath("txt/" + lang)) != plat::FILETYPE_DIR)
            c.problem("data/lang.txt", "names the language \"" + lang + "\", which has no folder txt/" + lang, "start-up");
    }
    c.text("txt/names.txt", "window title");
    c.text("txt/pause.txt", "pause screen");
    // The profile dialogs text must have at least 3 lines.
    c.text("txt/popup.txt", "profile dialogs", 3);
    // Fonts are loaded at the given size, but each path is checked only once, whatever size later
    // calls pass.
    c.font("gfx/fonts/Magic.ttf", 72, "pause screen");
    c.font("gfx/fonts/Bookman.ttf", 24, "body text");
    // Every cursor file that cursorSet lists is checked as an image.
    for (const auto& [name, file] : cursorSet()) c.image(file, "cursor " + name);
    c.image("gfx/icon.png", "window icon");
}

// The sound catalogue: every entry's file, and every name the game plays.
void checkSoundCatalogue(TDataCheck& c) {
    const std::string cat = "data/globalSnd.dat";
    // dataFile returns null when the file is missing or its loading logged errors; the steps below
    // need the parsed file.
    PRCMFile f = c.dataFile(cat, "sound manager");
    if (!f) return;
    TGlobalSnd snd;
    snd._setupMusic();
    int musics = f->getInt("globalSnd::musics");
    int sounds = f->getInt("globalSnd::sounds");
    // Fewer than nine tracks is reported, but the tracks that do exist are still checked.
    if (musics < 9) c.problem(cat, "holds " + std::to_string(musics) + " music tracks; the loader plays 1 to 9");
    // Entries are numbered from 1 (music1..musicN, then snd1..sndN below), each with ::id and
    // ::url. An entry lacking either is reported and its sound is not checked.
    for (int i = 1; i <= musics; ++i) {
        std::string g = "globalSnd::music" + std::to_string(i);
        std::string id = f->getString(g + "::id"), url = f->getString(g + "::url");
        if (id.empty() || url.empty()) c.problem(cat, g + " lacks its id or url");
        else c.sound(url, "music \"" + id + "\"");
    }
    for (int i = 1; i <= sounds; ++i) {
        std::string g = "globalSnd::snd" + std::to_string(i);
        std::string id = f->getString(g + "::id"), url = f->getString(g + "::url");
        if (id.empty() || url.empty()) c.problem(cat, g + " lacks its id or url");
        else c.sound(url, "effect \"" + id + "\"");
    }
    // The required names are looked up in the sound manager after its own setup calls, so a name
    // counts as present only if the manager itself has it.
    snd._setupSounds();
    for (const auto& n : requiredEffectNames())
        if (!snd.getSoundData(n)) c.problem(cat, "no effect named \"" + n + "\"");
    for (const auto& n : requiredMusicNames())
        if (!snd.getMusicData(n)) c.problem(cat, "no music track named \"" + n + "\"");
}

// "en" first, then every other folder of txt/ whose name is a language code.
std::vector<std::string> gameLanguages() {
    // English is always first, even when there is no txt/en folder.
    std::vector<std::string> langs = {"en"};
    std::vector<std::string> names = plat::listFolder("txt");
    // Sorted, so the languages run, and their problems print, in the same order every time.
    std::sort(names.begin(), names.end());
    for (const auto& n : names)
        if (n != "en" && validLanguageCode(n) && plat::fileType(plat::joinPath("txt", n)) == plat::FILETYPE_DIR)
            langs.push_back(n);
    std::string bytes;
    // Reads lang.txt again; an unreadable file or an invalid code adds nothing.
    if (plat::readFileBytes("data/lang.txt", bytes) && validLanguageCode(trim(bytes)) &&
        std::find(langs.begin(), langs.end(), trim(bytes)) == langs.end())
        langs.push_back(trim(bytes));  // chosen but absent: its checks name what is missing
    return langs;
}

// Texts added in English and not yet translated: every English text file has
// its translation, with a line for every English line (lines are the keys),
// and every English GUI file has its translated copy.
void checkTranslation(TDataCheck& c, const std::string& lang) {
    // Only the presence of each file and its line count are compared, never the contents.
    for (const auto& name : plat::listFolder("txt/en")) {
        const std::string en = "txt/en/" + name, tr = "txt/" + lang + "/" + name;
        std::string enBody, trBody;
        // An English file that cannot be read is skipped and no translation is asked of it.
        if (!readTextFile(en, enBody)) continue;
        if (!readTextFile(tr, trBody)) {
            c.problem(tr, "missing: " + en + " has no translation", "language " + lang);
            continue;
        }
        const size_t enLines = splitLines(enBody).size(), trLines = splitLines(trBody).size();
        if (trLines < enLines)
            c.problem(tr, "lacks line" + std::string(enLines - trLines > 1 ? "s " : " ") + std::to_string(trLines + 1) +
                              (enLines - trLines > 1 ? "-" + std::to_string(enLines) : "") + " of " + en,
                      "language " + lang);
    }
    std::vector<std::string> screens = plat::listFolder("gfx/gui");
    std::sort(screens.begin(), screens.end());
    for (const auto& screen : screens) {
        const std::string enDir = "gfx/gui/" + screen + "/en";
        // A screen with no en folder has nothing to translate.
        if (plat::fileType(enDir) != plat::FILETYPE_DIR) continue;
        // The .gui match ignores case, and other files in the en folder are not required.
        for (const auto& name : plat::listFolder(enDir))
            if (endsWith(lower(name), ".gui") && !plat::fileExists("gfx/gui/" + screen + "/" + lang + "/" + name))
                c.problem("gfx/gui/" + screen + "/" + lang + "/" + name, "missing: " + enDir + "/" + name +
                                                                            " has no translation",
                          "language " + lang);
    }
}

// Every check of the game, in the order they run.
void (*const kChecks[])(TDataCheck&) = {
    checkCore,
    checkSoundCatalogue,
    checkBoardData,
    checkGuiData,
    checkFrontScreens,
    checkParticleData,
    checkMenuData,
    checkDialogData,
    checkGameScreenArt,
    checkExtrasData,
    checkMapData,
    checkParkData,
    checkStoryData,
    checkComicDialogData,
};
}  // namespace

// True only the first time a key is seen. Keys carry a kind prefix ("img:", "snd:", "dat:"...), so
// one path checked as two kinds is counted twice.
bool TDataCheck::first(const std::string& key) { return seen.insert(key).second; }

void TDataCheck::problem(const std::string& file, const std::string& why, const std::string& usedBy) {
    // The checks run once per language: a shared file's problem is told once.
    if (!first("problem:" + file + "\n" + why + "\n" + usedBy)) return;
    // Counted only when printed, so the summary and the exit code agree with the lines shown.
    ++problems;
    if (usedBy.empty()) std::printf("%s: %s\n", file.c_str(), why.c_str());
    else std::printf("%s: %s (%s)\n", file.c_str(), why.c_str(), usedBy.c_str());
}

bool TDataCheck::exists(const std::string& path, const std::string& usedBy) {
    if (plat::fileExists(path)) return true;
    // The key lower-cases the path and is shared with dataFile, so a missing file is reported
    // once, whichever check names it first and in whatever case.
    if (first("missing:" + lower(path))) problem(path, "missing", usedBy);
    return false;
}

bool TDataCheck::image(const std::string& path, const std::string& usedBy) {
    // A path seen before, in any case, returns true without being checked or counted again.
    if (!first("img:" + lower(path))) return true;
    ++checkedFiles;
    if (!plat::fileExists(path)) {
        problem(path, "missing image", usedBy);
        return false;
    }
    int w = 0, h = 0;
    // A header that reads but gives a zero or negative size also counts as unreadable.
    if (!plat::imageFileSize(path, w, h) || w <= 0 || h <= 0) {
        problem(path, "not a readable image", usedBy);
        return false;
    }
    // Runs last because it reads the whole file, so only files whose header already passed get it.
    if (!pictureWhole(path)) {
        problem(path, "image cut short or damaged", usedBy);
        return false;
    }
    return true;
}

bool TDataCheck::sound(const std::string& path, const std::string& usedBy) {
    if (!first("snd:" + lower(path))) return true;
    ++checkedFiles;
    std::string why;
    // decodeSounds is passed through to decide how deeply checkSoundFile reads.
    if (!plat::checkSoundFile(path, why, decodeSounds)) {
        // Renamed so that a missing sound reads like a missing image or font.
        problem(path, why == "missing" ? "missing sound" : why, usedBy);
        return false;
    }
    return true;
}

bool TDataCheck::font(const std::string& path, int size, const std::string& usedBy) {
    if (!first("font:" + lower(path))) return true;
    ++checkedFiles;
    if (!plat::fileExists(path)) {
        problem(path, "missing font", usedBy);
        return false;
    }
    if (!plat::loadFont(path, size)) {
        problem(path, "not a readable font", usedBy);
        return false;
    }
    return true;
}

bool TDataCheck::text(const std::string& path, const std::string& usedBy, int minLines) {
    bool ok = true;
    std::vector<std::string> langs = {"en"};
    // language is the global set for the current pass. The English copy is asked for on every
    // pass, but first skips it after the first pass.
    if (language != "en") langs.push_back(language);
    for (const auto& l : langs) {
        // Example: "txt/names.txt" with language "de" gives "txt/en/names.txt" and
        // "txt/de/names.txt".
        std::string lp = plat::joinPath(plat::joinPath(plat::extractDir(path), l), plat::stripDir(path));
        if (!first("txt:" + lower(lp))) continue;
        ++checkedFiles;
        std::string body;
        if (!readTextFile(lp, body)) {
            problem(lp, "missing text file", usedBy);
            ok = false;
            continue;
        }
        // Lines are counted by splitLines. Example: with minLines 3, a file of two lines is
        // reported as "has fewer than 3 lines".
        if (static_cast<int>(splitLines(body).size()) < minLines) {
            problem(lp, "has fewer than " + std::to_string(minLines) + " lines", usedBy);
            ok = false;
        }
    }
    // False if any language copy failed during this call; copies already seen on earlier passes
    // count as passed.
    return ok;
}

PRCMFile TDataCheck::dataFile(const std::string& path, const std::string& usedBy) {
    if (!plat::fileExists(path)) {
        if (first("missing:" + lower(path))) problem(path, "missing data file", usedBy);
        return nullptr;
    }
    std::vector<std::string> errors;
    // The hook forwards lines only while this is set, so the errors that loadRCMFile logs land in
    // this call's list.
    capturedErrors = &errors;
    PRCMFile f = loadRCMFile(path);
    capturedErrors = nullptr;
    // Marked after the load. A file that loads with errors returns null on every call, but its
    // errors print, and it is counted, only once.
    bool firstTime = first("dat:" + lower(path));
    if (firstTime) ++checkedFiles;
    if (!errors.empty()) {
        if (firstTime)
            for (const auto& e : errors) problem(path, e, usedBy);
        return nullptr;
    }
    return f;
}

int runCheckData() {
    // Nothing is shown and nothing is heard: the check reads files only.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Set before initPlatform, so SDL picks the dummy drivers when it starts.
    plat::initPlatform();
    plat::openAudio();
    // Hooked before any check loads a data file and removed only after every pass.
    plat::setLogHook(captureLog, nullptr);
    // Every language the game folder has is checked as if it were chosen, so a
    // language nobody plays in the test run is still whole.
    TDataCheck c;
    // quickSounds turns full decoding off for every sound.
    c.decodeSounds = !gameOptions.quickSounds;
    for (const auto& lang : gameLanguages()) {
        // The global language steers text() and the checks; it is put back to "en" after the
        // passes.
        language = lang;
        for (auto check : kChecks) check(c);
        // Translations are compared against English, so English gets no translation pass.
        if (lang != "en") checkTranslation(c, lang);
    }
    language = "en";
    plat::setLogHook(nullptr, nullptr);
    // Example: one problem prints "1 problem", two print "2 problems".
    std::printf("check-data: %d files checked, %d problem%s\n", c.checkedFiles, c.problems,
                c.problems == 1 ? "" : "s");
    // The exit code is 1 when any problem was printed.
    return c.problems ? 1 : 0;
}
