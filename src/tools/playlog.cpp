/*
 * Keeps one record per level attempt in memory and uploads the records at the end of a run.
 * addPlayLogEntry builds each record with makePlayLog from the level, board, game-screen numbers
 * and profile, and numbers it. writePlayLog reads the first line of playlog-net.txt and turns it
 * into an address with collectorAddress. It then points the shared sender at that address and
 * calls sendLog, which posts each unsent record as the form built by saveLevel. A record's sent
 * flag and the sender's lastSendTime keep a delivered record from going out again and space out
 * retries.
 */
#include "tools/playlog.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "app/globals.h"
#include "app/trace.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "platform/files.h"
#include "platform/log.h"
#include "util/strings.h"
#include "world/profile.h"

std::vector<PPlayLog> playLogRecords;

namespace {
TPlaylogSender theSender;
const char* const kVersion = "v1.0";

std::string decimal(float v) {
    char buf[32];
    // %g writes the shortest form to six significant digits: 2.5f gives "2.5" and -1 gives "-1".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// "host" or "host:port" with a plain host name or address and a port of 1 to 65535.
bool plainHostPort(const std::string& s) {
    // The last colon splits host from port, so "name:8080" gives host "name". With "a:b:80", the
    // host "a:b" is refused by hostChar.
    const size_t colon = s.rfind(':');
    const std::string host = colon == std::string::npos ? s : s.substr(0, colon);
    // 253 characters is the longest a DNS name can be.
    if (host.empty() || host.size() > 253 || !std::all_of(host.begin(), host.end(), hostChar)) return false;
    if (host.front() == '-' || host.front() == '.') return false;
    if (colon == std::string::npos) return true;
    const std::string port = s.substr(colon + 1);
    // At most five digits keeps stoi within int. "0" and "99999" still fail the range check below.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const int n = std::stoi(port);
    return n >= 1 && n <= 65535;
}
}  // namespace

TPlaylogSender* playlogSender = &theSender;

std::string returnTime(int seconds) {
    // The minutes are not wrapped into hours: 600 gives "10:00" and 3661 gives "61:01".
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// With no profile, level, stage and name stay at their defaults. With no board, the match counters
// and power-up counts stay 0. Only the first ten board bonuses fit powerUps, and a null slot
// leaves its 0.
PPlayLog makePlayLog(int result, const TLevel& level, const TM3Game* board, const TPlayLogGame& game,
                     const TProfile* profile) {
    auto r = std::make_shared<TPlayLog>();
    r->zaliczony = result;
    if (profile) {
        r->nrLevelu = profile->nrLevelu;
        r->nrStageu = profile->nrStageu;
        r->playerName = profile->name;
    }
    r->byloContinue = game.continueLevel;
    r->matchType = level.matchType;
    r->puzzlesAtLevel = level.log_iloscPuzzli;
    r->availableChips = level.log_availableChips;
    r->tilesToBrake = level.log_tilesToBrake;
    r->lastTileBrakeTime = level.log_lastTileBrakeTime;
    r->iloscMatchy = level.log_iloscMatchy;
    r->biggestmatch = level.highestMatch;
    if (board) {
        r->match4 = board->log_matches4;
        r->match5 = board->log_matches5;
        r->match6 = board->log_matches6;
        r->matchMore = board->log_matchesMore;
        for (size_t i = 0; i < board->bonusList.size() && i < 10; ++i)
            if (board->bonusList[i]) r->powerUps[i] = board->bonusList[i]->ileRazy;
    }
    r->score = level.score;
    r->puzzleChipsPickUptimes = game.puzzleTimes;
    r->levelTime = game.levelTime;
    std::copy(std::begin(game.bonusUse), std::end(game.bonusUse), std::begin(r->howManyBonus));
    // Average chips per match: 36 chips in 12 matches gives 3. Without a match it is -1 rather
    // than a division by zero.
    r->sredniChain = level.log_iloscMatchy > 0
                         ? static_cast<float>(level.log_zmatchowaneChipsy) / static_cast<float>(level.log_iloscMatchy)
                         : -1.0f;
    return r;
}

void addPlayLogEntry(int result, const TLevel& level, const TM3Game* board, const TPlayLogGame& game,
                     const TProfile* profile) {
    // With the log off, no record is built and nothing is traced.
    if (playLogEnabled != 1) return;
    PPlayLog r = makePlayLog(result, level, board, game, profile);
    // Ids start at 1 and follow list order, so the n-th record gets id n.
    r->id = static_cast<int>(playLogRecords.size()) + 1;
    playLogRecords.push_back(r);
    traceEvent("playlog-record", {{"id", traceRaw(std::to_string(r->id))}, {"result", traceRaw(std::to_string(result))}});
}

std::string collectorAddress(const std::string& text, const std::string& script) {
    // Only the first line counts: "abc\r\nxyz" gives "abc", and a text with no line end is taken
    // whole.
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    line = trim(line);
    if (line.empty()) return "";
    const std::string low = lower(line);
    if (startsWith(low, "http://") || startsWith(low, "https://")) {
        // start is the first character after the scheme's "//".
        const size_t start = line.find("//") + 2;
        // curl takes "http:///path" as a local host; an address must name its host.
        if (start >= line.size() || line[start] == '/') return "";
        std::string url = line;
        // An address without a path gets the collecting script's.
        if (line.find('/', start) == std::string::npos) url += script;
        // An address holding blanks or tabs, or one whose host webAddressHost cannot read, is
        // refused.
        if (url.find_first_of(" \t") != std::string::npos || plat::webAddressHost(url).empty()) return "";
        return url;
    }
    if (!plainHostPort(line)) return "";
    return "http://" + line + script;
}

void TPlaylogSender::init(const std::string& script, const std::string& collector) {
    target_script = script;
    target_url = collector;
    const std::string host = plat::webAddressHost(collector);
    referer = host.empty() ? std::string() : "http://" + host;
}

std::vector<plat::THttpField> TPlaylogSender::saveLevel(const TPlayLog& r) const {
    std::vector<plat::THttpField> f;
    // Fields are appended in call order, which is the order the collector receives them.
    auto saveVar = [&f](const std::string& name, const std::string& value) { f.push_back({name, value}); };
    auto num = [&saveVar](const std::string& name, int v) { saveVar(name, std::to_string(v)); };
    saveVar("version", kVersion);
    saveVar("playerName", r.playerName);
    num("id", r.id);
    num("nrLevelu", r.nrLevelu);
    num("nrStageu", r.nrStageu);
    num("zaliczony", r.zaliczony);
    num("levelTime", r.levelTime);
    // The level time goes out twice, as seconds and as m:ss.
    saveVar("levelTimeMS", returnTime(r.levelTime));
    num("byloContinue", r.byloContinue);
    num("score", r.score);
    saveVar("matchType", r.matchType);
    num("puzzlesAtLevel", r.puzzlesAtLevel);
    saveVar("availableChips", r.availableChips);
    // Only non-empty parts count, so "a  b c" gives 3 in spite of the double blank.
    int chips = 0;
    for (const auto& part : split(r.availableChips, " "))
        if (!part.empty()) ++chips;
    num("chipsCount", chips);
    num("tilesToBrake", r.tilesToBrake);
    saveVar("lastTileBrakeTime", returnTime(r.lastTileBrakeTime));
    num("biggestMatch", r.biggestmatch);
    num("iloscMatch3", r.iloscMatchy);
    num("match4", r.match4);
    num("match5", r.match5);
    num("match6", r.match6);
    num("match6orMore", r.matchMore);
    // Field names count from 1: powerUp1 carries powerUps[0].
    for (int i = 1; i <= 10; ++i) num("powerUp" + std::to_string(i), r.powerUps[i - 1]);
    // One field per puzzle pick-up, so the form grows with the number of puzzle chips taken.
    for (size_t k = 0; k < r.puzzleChipsPickUptimes.size(); ++k)
        saveVar("puzzlePickUpTime_" + std::to_string(k + 1), returnTime(r.puzzleChipsPickUptimes[k]));
    for (int j = 1; j <= 6; ++j) num("bonus" + std::to_string(j) + "_usage", r.howManyBonus[j - 1]);
    saveVar("avgChain", decimal(r.sredniChain));
    return f;
}

// Each request carries its own record only, and a record the collector has
// taken is never sent again. The whole upload keeps to one time budget,
// measured on the real clock: a dead or silent collector costs the end of
// the run a few seconds at most.
bool TPlaylogSender::sendLog(std::vector<PPlayLog>& records) {
    using clock = std::chrono::steady_clock;
    // Milliseconds on the steady clock, where only differences matter. The starting lastSendTime
    // of -1000000 puts the first call outside the five-second window.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock::now().time_since_epoch()).count();
    // Within five seconds of the last try nothing is tried again; the answer
    // still says whether everything is delivered.
    if (now - lastSendTime < 5000)
        return std::all_of(records.begin(), records.end(), [](const PPlayLog& r) { return !r || r->sent; });
    // The time is stamped before the host check, so a call with no collector also holds off the
    // next try for five seconds.
    lastSendTime = now;
    const std::string host = plat::webAddressHost(target_url);
    if (host.empty()) {
        plat::debugLog("play log: no collector named; nothing sent");
        return false;
    }
    const auto start = clock::now();
    int sent = 0, failed = 0;
    for (const auto& r : records) {
        if (!r || r->sent) continue;
        const int64_t left =
            budgetMs - std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - start).count();
        if (left <= 0) {
            plat::debugLog("play log: out of time; the other records stay unsent");
            // The stop is counted as a failure, so the call returns false and the records left
            // keep sent false for a later call.
            ++failed;
            break;
        }
        plat::THttpLimits lim = limits;
        // Each request's total and connect limits are cut to what remains: a total limit of 10000
        // ms becomes 800 when 800 are left. One slow request cannot run past the budget.
        lim.totalMs = std::min<int64_t>(lim.totalMs, left);
        lim.connectMs = std::min<int64_t>(lim.connectMs, left);
        plat::THttpResult res = plat::httpPostForm(target_url, saveLevel(*r), lim, "PlaylogUploader", referer);
        if (res.delivered) {
            r->sent = true;
            ++sent;
        } else {
            ++failed;
            plat::debugLog("play log: record " + std::to_string(r->id) + " not taken by " + host + ": " + res.error);
        }
    }
    plat::debugLog("play log: " + std::to_string(sent) + " record(s) sent to " + host);
    traceEvent("playlog-upload", {{"sent", traceRaw(std::to_string(sent))}, {"failed", traceRaw(std::to_string(failed))}});
    // true only when every record tried in this call was taken and time did not run out; records
    // already sent are skipped, not counted.
    return failed == 0;
}

void writePlayLog() {
    if (playLogEnabled != 1 || playLogRecords.empty()) return;
    // Without the file nothing is sent, and the records stay in memory unsent.
    if (!plat::fileExists("playlog-net.txt")) return;
    std::string text;
    plat::readFileBytes("playlog-net.txt", text);
    // Only the first 4096 bytes are looked at.
    const std::string url = collectorAddress(text.substr(0, 4096), playlogSender->target_script);
    if (url.empty()) {
        plat::debugLog("play log: playlog-net.txt names no collector (a host, host:port, or an http:// or https:// "
                       "address); nothing sent");
        return;
    }
    // Passing the sender's own script keeps the path, while the address and referer change.
    playlogSender->init(playlogSender->target_script, url);
    playlogSender->sendLog(playLogRecords);
}
