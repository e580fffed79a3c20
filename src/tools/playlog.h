#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net.h"

class TLevel;
class TM3Game;
class TProfile;

// The play log, for play testing: with "playLog.txt" in the game folder one
// record per level attempt is kept in memory; at the end of the run, with
// "playlog-net.txt" there too, each record goes to a collecting web script
// as a form of its own. Nothing is shown to the player, nothing written.

// One level attempt.
class TPlayLog {
public:
    int id = 0;         // records before it + 1
    int zaliczony = 0;  // 1 won, 0 lost, -1 left to the menu, -2 restarted
    int nrLevelu = 0, nrStageu = 0;
    int byloContinue = 0;
    std::string matchType;
    int puzzlesAtLevel = 0;
    std::string availableChips;
    int tilesToBrake = 0;
    int lastTileBrakeTime = 0;  // seconds
    int iloscMatchy = 0;
    int biggestmatch = 0;
    int match4 = 0, match5 = 0, match6 = 0, matchMore = 0;
    int powerUps[10] = {};
    int score = 0;
    std::vector<int> puzzleChipsPickUptimes;  // level seconds
    int levelTime = 0;                        // seconds
    int howManyBonus[6] = {};
    float sredniChain = -1;  // chips per match, -1 without a match
    std::string playerName;
    bool sent = false;  // the collector has taken it
};
using PPlayLog = std::shared_ptr<TPlayLog>;

extern std::vector<PPlayLog> playLogRecords;

// What the game screen knows of the attempt beyond its level and board.
struct TPlayLogGame {
    int continueLevel = 0;
    std::vector<int> puzzleTimes;
    int levelTime = 0;
    int bonusUse[6] = {};
};

// A record of an attempt (the profile gives the level's place and the player's name).
PPlayLog makePlayLog(int result, const TLevel& level, const TM3Game* board, const TPlayLogGame& game,
                     const TProfile* profile);
// Appends a record when the play log is on ("playLog.txt" at start-up).
void addPlayLogEntry(int result, const TLevel& level, const TM3Game* board, const TPlayLogGame& game,
                     const TProfile* profile);

// Seconds as minutes and two-digit seconds: 125 -> "2:05".
std::string returnTime(int seconds);

// The uploader. The collector is named by "playlog-net.txt": a host, a
// host:port, or an http:// or https:// address; a host alone means plain
// http on port 80 and the collecting script's usual path.
class TPlaylogSender {
public:
    std::string target_script = "/playlogs/bloomfest/playlog.php";
    std::string target_url;  // the whole address; "" when no collector is named
    std::string referer;
    int64_t lastSendTime = -1000000;
    // The whole upload at the end of a run, however many records, keeps to this.
    int64_t budgetMs = 4000;
    plat::THttpLimits limits;

    void init(const std::string& script, const std::string& collector);
    // The form of one record, in the collector's field order.
    std::vector<plat::THttpField> saveLevel(const TPlayLog& record) const;
    // Sends each record not sent yet, one request per record; false when
    // some could not be delivered. A second call within 5 s sends nothing.
    bool sendLog(std::vector<PPlayLog>& records);
};
extern TPlaylogSender* playlogSender;

// The collector's address from the text of "playlog-net.txt" (first line):
// "" when it names none or names it in a form not taken.
std::string collectorAddress(const std::string& text, const std::string& script);

// The end-of-run step: with the play log on, "playlog-net.txt" present and
// records kept, the uploader sends them.
void writePlayLog();
