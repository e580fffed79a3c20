// The play log: the record of an attempt, its form, the collector's address,
// and an upload that no silent or missing collector can hold up.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "app/globals.h"
#include "match3/level.h"
#include "tools/playlog.h"
#include "world/profile.h"

namespace {
// Path added to a collector given as a bare host or host:port, or as a web address with no path of
// its own.
const std::string kScript = "/playlogs/bloomfest/playlog.php";

// Field names in form order, so one comparison checks both the set of fields and their order.
std::vector<std::string> names(const std::vector<plat::THttpField>& f) {
    std::vector<std::string> out;
    for (const auto& x : f) out.push_back(x.name);
    return out;
}

std::string value(const std::vector<plat::THttpField>& f, const std::string& name) {
    for (const auto& x : f)
        if (x.name == name) return x.value;
    return "<none>";
}

// A port on this machine that takes connections and never answers.
class TSilentServer {
public:
    int fd = -1, port = 0;
    // The zeroed address leaves port 0, so the kernel picks a free loopback port, which
    // getsockname then reads back; after listen the kernel completes connections, but nothing ever
    // accepts or replies.
    TSilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~TSilentServer() { ::close(fd); }
};

// A free port with nobody listening.
int closedPort() {
    // The server is closed when this returns, so the port was just free and now refuses
    // connections.
    TSilentServer s;
    return s.port;
}

// Records with ids 1 to n, each a separate object so the test can check every record's sent flag.
std::vector<PPlayLog> records(int n) {
    std::vector<PPlayLog> r;
    for (int i = 1; i <= n; ++i) {
        r.push_back(std::make_shared<TPlayLog>());
        r.back()->id = i;
    }
    return r;
}
}  // namespace

// Minutes never wrap into hours: 3671 is 61*60+11, giving "61:11".
TEST(PlayLog, TimesAreMinutesAndTwoDigitSeconds) {
    struct {
        int s;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {60, "1:00"}, {125, "2:05"}, {3671, "61:11"}};
    for (const auto& c : cases) EXPECT_EQ(returnTime(c.s), c.text) << c.s;
}

// Only the first line counts and surrounding blanks are dropped; a port must be all digits within
// 1..65535; only http and https schemes are taken; anything rejected gives an empty address.
TEST(PlayLog, TheCollectorIsAHostAHostAndPortOrAWebAddress) {
    struct {
        const char* text;
        std::string url;
    } cases[] = {
        {"logs.example.org", "http://logs.example.org" + kScript},
        {"127.0.0.1:8080\nsecond line", "http://127.0.0.1:8080" + kScript},
        {"  collector.lan  \r\n", "http://collector.lan" + kScript},
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000" + kScript},
        {"https://logs.example.org/in/take.php", "https://logs.example.org/in/take.php"},
        {"HTTP://Logs.example.org/", "HTTP://Logs.example.org/"},
        {"", ""},
        {"host:0", ""},
        {"host:70000", ""},
        {"host:80x", ""},
        {"two words", ""},
        {"host;reboot", ""},
        {"-oProxyCommand=x", ""},
        {"ftp://files.example.org/", ""},
        {"file:///etc/passwd", ""},
        {"http://", ""},
        {"http://host/a b", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(collectorAddress(c.text, kScript), c.url) << c.text;
}

TEST(PlayLog, ARecordIsOneFormInTheCollectorsOrder) {
    TLevel level;
    level.matchType = "CHAIN";
    level.log_availableChips = "1 2 3 4";
    level.log_iloscMatchy = 4;
    level.log_zmatchowaneChipsy = 14;
    level.highestMatch = 5;
    level.score = 4200;
    TPlayLogGame game;
    game.levelTime = 125;
    game.puzzleTimes = {30, 61};
    game.bonusUse[5] = 2;
    TProfile p;
    p.name = "Ann";
    p.nrStageu = 2;
    p.nrLevelu = 3;
    PPlayLog r = makePlayLog(1, level, nullptr, game, &p);
    // The id is set after creation, and the form must carry it as "7".
    r->id = 7;
    const auto form = TPlaylogSender().saveLevel(*r);
    std::vector<std::string> want = {"version", "playerName", "id", "nrLevelu", "nrStageu", "zaliczony", "levelTime",
                                     "levelTimeMS", "byloContinue", "score", "matchType", "puzzlesAtLevel",
                                     "availableChips", "chipsCount", "tilesToBrake", "lastTileBrakeTime",
                                     "biggestMatch", "iloscMatch3", "match4", "match5", "match6", "match6orMore"};
    for (int i = 1; i <= 10; ++i) want.push_back("powerUp" + std::to_string(i));
    want.insert(want.end(), {"puzzlePickUpTime_1", "puzzlePickUpTime_2"});
    for (int j = 1; j <= 6; ++j) want.push_back("bonus" + std::to_string(j) + "_usage");
    want.push_back("avgChain");
    EXPECT_EQ(names(form), want);
    EXPECT_EQ(value(form, "version"), "v1.0");
    EXPECT_EQ(value(form, "playerName"), "Ann");
    EXPECT_EQ(value(form, "id"), "7");
    EXPECT_EQ(value(form, "nrStageu"), "2");
    // levelTimeMS holds the formatted time, not milliseconds: 125 s gives "2:05".
    EXPECT_EQ(value(form, "levelTimeMS"), "2:05");
    EXPECT_EQ(value(form, "chipsCount"), "4");
    EXPECT_EQ(value(form, "puzzlePickUpTime_2"), "1:01");
    // Bonus slots are counted from zero, but field names from one: slot 5 is bonus6_usage.
    EXPECT_EQ(value(form, "bonus6_usage"), "2");
    // Matched chips over matches: 14 / 4 = 3.5.
    EXPECT_EQ(value(form, "avgChain"), "3.5");
    // A level without a match has no average.
    level.log_iloscMatchy = 0;
    EXPECT_EQ(value(TPlaylogSender().saveLevel(*makePlayLog(0, level, nullptr, game, &p)), "avgChain"), "-1");
}

TEST(PlayLog, RecordsAreKeptOnlyWithThePlayLogOn) {
    TLevel level;
    // The record list and switch are global, so they are reset here and at the end, so no other
    // test sees these records.
    playLogRecords.clear();
    playLogEnabled = 0;
    addPlayLogEntry(1, level, nullptr, {}, nullptr);
    EXPECT_TRUE(playLogRecords.empty());
    playLogEnabled = 1;
    addPlayLogEntry(1, level, nullptr, {}, nullptr);
    addPlayLogEntry(-2, level, nullptr, {}, nullptr);
    ASSERT_EQ(playLogRecords.size(), 2u);
    // Ids count up from 1 in insertion order, and the first argument is stored as zaliczony even
    // when negative.
    EXPECT_EQ(playLogRecords[1]->id, 2);
    EXPECT_EQ(playLogRecords[1]->zaliczony, -2);
    playLogEnabled = 0;
    playLogRecords.clear();
}

TEST(PlayLog, ACollectorThatNeverAnswersCostsNoMoreThanTheBudget) {
    TSilentServer silent;
    TPlaylogSender s;
    s.init(kScript, "http://127.0.0.1:" + std::to_string(silent.port) + kScript);
    // With 1200 ms for all three records, the 2500 ms check leaves room for scheduling delays
    // while still failing on a per-record timeout.
    s.budgetMs = 1200;
    auto list = records(3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.sendLog(list));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(ms, 2500);
    for (const auto& r : list) EXPECT_FALSE(r->sent);
    // Within five seconds of the last try nothing is tried again.
    const auto again = std::chrono::steady_clock::now();
    // A second call right after the failed one returns without connecting, which the 100 ms bound
    // shows.
    EXPECT_FALSE(s.sendLog(list));
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - again).count(),
              100);
}

TEST(PlayLog, NoCollectorListeningLeavesTheRecordsUnsent) {
    TPlaylogSender s;
    // A refused connection must also fail the send and leave each record unsent.
    s.init(kScript, "http://127.0.0.1:" + std::to_string(closedPort()) + kScript);
    auto list = records(2);
    EXPECT_FALSE(s.sendLog(list));
    EXPECT_FALSE(list[0]->sent);
    EXPECT_FALSE(list[1]->sent);
}
