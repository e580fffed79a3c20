// levelcheck: proves levels winnable. The bot plays each level on the real
// board controller, headless, without drawing, on virtual time as fast as the
// CPU allows, and the checker prints per level and match type how it went.
// A level passes when it loads without problems and the bot wins it in every
// match type and mode checked without the board getting stuck; the exit code
// is 0 only when every level passes.
//
//   levelcheck [--games N] [--match-type swap|chain|group|all] [--mode timed|relaxed|both]
//              [-j N] [--csv FILE] [--seed S] [--game-dir DIR] [--modest] [--verbose] LEVEL.lvl... | --all
//
// --modest plays as the quest bot does (one of the few best moves, now and
// then any move). A game that runs out of moves or level time without its
// goals met is counted apart ("unfinished"): in the relaxed mode nothing else
// would ever end it, so a level with one fails.
//
// Level files on the command line are taken from the folder the command was
// started in; --all checks every level of data/stages.dat. The game folder is
// --game-dir, else $STARLIT_GAME_DIR, else the folder "game" beside the
// program (or the build folder's), else the current folder.
//
// Games are spread over -j worker processes (all cores by default). Every
// game draws from its own seed, made from the level's path, the match type,
// the mode, the game's number and --seed, so the figures do not depend on -j.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "match3/background.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/levelrun.h"
#include "match3/chip.h"
#include "match3/tile.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {
int usage(const char* why) {
    std::fprintf(stderr,
                 "levelcheck: %s\n"
                 "usage: levelcheck [--games N] [--match-type swap|chain|group|all] [--mode timed|relaxed|both]\n"
                 "                  [-j N] [--csv FILE] [--seed S] [--game-dir DIR] [--modest] [--verbose]\n"
                 "                  LEVEL.lvl... | --all\n",
                 why);
    return 2;
}

bool isDir(const std::string& p) { return plat::fileType(p) == plat::FILETYPE_DIR; }

std::string gameFolder(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("STARLIT_GAME_DIR"); env && *env) return env;
    const std::string exe = plat::executableDir();
    for (const char* rel : {"game", "../../game"}) {
        std::string p = plat::joinPath(exe, rel);
        if (isDir(p)) return p;
    }
    return plat::currentDir();
}

template <typename T>
T percentile(std::vector<T> v, int p) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>((p / 100.0) * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// FNV-1a over the game's identity (level file name, match type, mode, game): the seed of one game.
uint32_t gameSeed(const std::string& level, int type, bool timed, int game, unsigned base) {
    uint32_t h = 2166136261u;
    auto mix = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 16777619u;
    };
    // The file's name, not its folder: the same level plays the same games in any checkout.
    const std::string name = level.substr(level.find_last_of('/') + 1);
    mix(name.data(), name.size());
    const int32_t parts[4] = {type, timed ? 1 : 0, game, static_cast<int32_t>(base)};
    mix(parts, sizeof parts);
    return h;
}

struct TTask {
    int file, type, game;
    bool timed;
};

// One game's outcome, as a worker hands it back.
struct TOutcome {
    int32_t task = -1;
    int32_t won = 0, stuck = 0, unfinished = 0, moves = 0, score = 0;
    double seconds = 0;
    char detail[200] = {};  // the verbose line's tail
};

TOutcome playOne(TLevelRun& run, const std::vector<std::string>& files, const TTask& t, int idx, unsigned base,
                 bool verbose) {
    TOutcome o;
    o.task = idx;
    seedRnd(gameSeed(files[static_cast<size_t>(t.file)], t.type, t.timed, t.game, base));
    if (!run.load(files[static_cast<size_t>(t.file)], t.type)) return o;
    run.screen.heroId = t.game % 2;  // both heroes make their own bonus kinds
    TRunLimits lim;
    lim.timed = t.timed;
    TRunResult r = run.play(lim);
    o.won = r.won;
    o.stuck = r.end == "stuck";
    // Over the budget without an end: the relaxed mode's clock would never have stopped it.
    o.unfinished = r.end == "moves" || (r.end == "time" && !t.timed);
    o.moves = r.moves;
    o.score = r.score;
    o.seconds = r.seconds;
    if (verbose) {
        // Where a lost game left its goals: layered cells and puzzle pieces.
        std::string left;
        for (int rr = 0; !r.won && rr < run.game.level->rows; ++rr)
            for (int cc = 0; cc < run.game.level->cols; ++cc) {
                const TTile& tl = *run.game.level->tile[static_cast<size_t>(rr)][static_cast<size_t>(cc)];
                const bool piece = tl.chip && tl.chip->isPuzzle();
                if (tl.kind() != 2 && tl.kind() != 3 && !piece) continue;
                left += ' ' + std::to_string(rr) + ',' + std::to_string(cc) + (piece ? "P" : "");
            }
        const std::string how = r.won ? "won" : "lost (" + r.end + ")";
        std::snprintf(o.detail, sizeof o.detail, "%s in %d moves, %.1f s, score %d, %d refreshes, layers broken %d%s%s",
                      how.c_str(), r.moves, r.seconds, r.score, r.refreshes, run.game.level->tilesCount,
                      left.empty() ? "" : ", left:", left.c_str());
    }
    return o;
}

// Plays every task, spread over `jobs` forked workers; each writes its
// outcomes to its own temporary file, read back once it has ended.
std::vector<TOutcome> playAll(TLevelRun& run, const std::vector<std::string>& files, const std::vector<TTask>& tasks,
                              int jobs, unsigned base, bool verbose) {
    std::vector<TOutcome> out(tasks.size());
    if (jobs <= 1 || tasks.size() < 2) {
        for (size_t i = 0; i < tasks.size(); ++i)
            out[i] = playOne(run, files, tasks[i], static_cast<int>(i), base, verbose);
        return out;
    }
    std::fflush(stdout);
    std::vector<std::pair<pid_t, FILE*>> workers;
    for (int w = 0; w < jobs; ++w) {
        FILE* f = std::tmpfile();
        if (!f) break;
        const pid_t pid = fork();
        if (pid < 0) {
            std::fclose(f);
            break;
        }
        if (pid == 0) {
            // Tasks are dealt round-robin so that long levels share out evenly.
            for (size_t i = static_cast<size_t>(w); i < tasks.size(); i += static_cast<size_t>(jobs)) {
                TOutcome o = playOne(run, files, tasks[i], static_cast<int>(i), base, verbose);
                std::fwrite(&o, sizeof o, 1, f);
            }
            std::fflush(f);
            _exit(0);
        }
        workers.emplace_back(pid, f);
    }
    std::vector<char> done(tasks.size(), 0);
    for (auto& [pid, f] : workers) {
        int status = 0;
        waitpid(pid, &status, 0);
        std::rewind(f);
        TOutcome o;
        while (std::fread(&o, sizeof o, 1, f) == 1)
            if (o.task >= 0 && static_cast<size_t>(o.task) < tasks.size()) {
                out[static_cast<size_t>(o.task)] = o;
                done[static_cast<size_t>(o.task)] = 1;
            }
        std::fclose(f);
    }
    // A worker that could not start or died leaves its games to this process.
    for (size_t i = 0; i < tasks.size(); ++i)
        if (!done[i]) out[i] = playOne(run, files, tasks[i], static_cast<int>(i), base, verbose);
    return out;
}

std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}
}  // namespace

int main(int argc, char** argv) {
    int games = 20;
    unsigned seed = 1;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool all = false, verbose = false, modest = false;
    std::vector<bool> modes;
    std::vector<int> types;
    std::string dir, csvPath;
    std::vector<std::string> files;
    const std::string start = plat::currentDir();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--games") {
            const char* v = value();
            if (!v || (games = std::atoi(v)) < 1) return usage("--games needs a positive number");
        } else if (a == "-j" || a == "--jobs") {
            const char* v = value();
            if (!v || (jobs = std::atoi(v)) < 1) return usage("-j needs a positive number");
        } else if (a.rfind("-j", 0) == 0 && a.size() > 2) {
            if ((jobs = std::atoi(a.c_str() + 2)) < 1) return usage("-j needs a positive number");
        } else if (a == "--seed") {
            const char* v = value();
            if (!v) return usage("--seed needs a number");
            seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (a == "--mode") {
            const char* v = value();
            std::string m = v ? v : "";
            if (m == "timed") modes = {true};
            else if (m == "relaxed") modes = {false};
            else if (m == "both") modes = {true, false};
            else return usage("--mode is timed, relaxed or both");
        } else if (a == "--match-type") {
            const char* v = value();
            std::string m = v ? v : "";
            if (m == "swap") types = {MATCH_SWAP};
            else if (m == "chain") types = {MATCH_CHAIN};
            else if (m == "group") types = {MATCH_GROUP};
            else if (m == "all") types = {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP};
            else return usage("--match-type is swap, chain, group or all");
        } else if (a == "--csv") {
            const char* v = value();
            if (!v) return usage("--csv needs a file");
            csvPath = v[0] == '/' ? v : plat::joinPath(start, v);
        } else if (a == "--game-dir") {
            const char* v = value();
            if (!v) return usage("--game-dir needs a folder");
            dir = v[0] == '/' ? v : plat::joinPath(start, v);
        } else if (a == "--modest") {
            modest = true;
        } else if (a == "--verbose") {
            verbose = true;
            plat::setLogVerbose(true);
        } else if (a == "--all") {
            all = true;
        } else if (a == "--help" || a == "-h") {
            usage("check that levels can be won");
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else {
            files.push_back(a[0] == '/' ? a : plat::joinPath(start, a));
        }
    }
    if (types.empty()) types = {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP};
    if (modes.empty()) modes = {true};
    if (!all && files.empty()) return usage("name the levels to check, or --all");

    const std::string game = gameFolder(dir);
    if (!plat::changeDir(game)) {
        std::fprintf(stderr, "levelcheck: cannot enter the game folder %s\n", game.c_str());
        return 2;
    }
    // Where each level stands in the quest, for the table: "stage.level", "+" for an additional one.
    std::vector<std::string> places;
    if (all) {
        TLevelManager catalogue;
        catalogue.setup();
        for (const auto& st : catalogue.stages)
            for (const auto& ld : st->levels)
                if (std::find(files.begin(), files.end(), ld->url) == files.end()) {
                    files.push_back(ld->url);
                    places.push_back(std::to_string(st->id) + "." + std::to_string(ld->id) +
                                     (ld->additional ? "+" : ""));
                }
        if (files.empty()) {
            std::fprintf(stderr, "levelcheck: data/stages.dat in %s lists no levels\n", game.c_str());
            return 2;
        }
    }
    places.resize(files.size());
    loadBackGroundList();
    initPowerUpMax();

    static const char* const kNames[] = {"swap", "chain", "group"};
    TLevelRun run;
    run.bot.modest = modest;

    // What the loader had to mend is a broken level, however well it then plays.
    std::vector<char> passes(files.size(), 1), readable(files.size() * 3, 1);
    for (size_t f = 0; f < files.size(); ++f) {
        std::vector<std::string> shown;
        for (int type : types) {
            const bool loaded = run.load(files[f], type);
            for (const auto& p : run.loadProblems) {
                if (std::find(shown.begin(), shown.end(), p) != shown.end()) continue;
                shown.push_back(p);
                std::printf("%s %s: load problem: %s\n", files[f].c_str(), kNames[type], p.c_str());
                passes[f] = 0;
            }
            if (!loaded) {
                readable[f * 3 + static_cast<size_t>(type)] = 0;
                passes[f] = 0;
                std::printf("%s %s: cannot play the level: it has no cells\n", files[f].c_str(), kNames[type]);
            }
        }
    }

    std::vector<TTask> tasks;
    for (size_t f = 0; f < files.size(); ++f)
        for (int type : types)
            for (bool timed : modes)
                if (readable[f * 3 + static_cast<size_t>(type)])
                    for (int g = 0; g < games; ++g) tasks.push_back({static_cast<int>(f), type, g, timed});
    // A verbose run prints each game in order, so it plays in this process.
    const std::vector<TOutcome> outcomes = playAll(run, files, tasks, verbose ? 1 : jobs, seed, verbose);

    FILE* csv = nullptr;
    if (!csvPath.empty()) {
        csv = std::fopen(csvPath.c_str(), "w");
        if (!csv) {
            std::fprintf(stderr, "levelcheck: cannot write %s\n", csvPath.c_str());
            return 2;
        }
        std::fprintf(csv,
                     "level,place,match_type,mode,games,wins,win_rate,mean_moves,median_moves,mean_seconds,"
                     "p90_seconds,p90_moves,score_p10,score_p25,score_p50,score_p75,score_p90,stuck,unfinished\n");
    }
    size_t next = 0;
    for (size_t f = 0; f < files.size(); ++f)
        for (int type : types)
            for (bool timed : modes) {
                if (!readable[f * 3 + static_cast<size_t>(type)]) continue;
                std::vector<int> moves, wonScores, scores;
                std::vector<double> seconds;
                int wins = 0, stuck = 0, unfinished = 0;
                for (int g = 0; g < games; ++g, ++next) {
                    const TOutcome& o = outcomes[next];
                    if (verbose) std::printf("  game %d: %s\n", g + 1, o.detail);
                    wins += o.won;
                    stuck += o.stuck;
                    unfinished += o.unfinished;
                    moves.push_back(o.moves);
                    seconds.push_back(o.seconds);
                    scores.push_back(o.score);
                    if (o.won) wonScores.push_back(o.score);
                }
                // Star targets read the scores of won games; a level never won shows all of them.
                const std::vector<int>& sc = wonScores.empty() ? scores : wonScores;
                double sumMoves = 0, sumSeconds = 0;
                for (int m : moves) sumMoves += m;
                for (double s : seconds) sumSeconds += s;
                const double n = static_cast<double>(games);
                const char* mode = timed ? "timed" : "relaxed";
                std::printf("%s %s %s: games %d, wins %d, win rate %.0f%%, mean moves %.1f, mean seconds %.1f, "
                            "score p10/p50/p90 %d/%d/%d",
                            files[f].c_str(), kNames[type], mode, games, wins, 100.0 * wins / n, sumMoves / n,
                            sumSeconds / n, percentile(sc, 10), percentile(sc, 50), percentile(sc, 90));
                if (stuck) std::printf(", stuck boards %d", stuck);
                if (unfinished) std::printf(", unfinished %d", unfinished);
                std::printf("\n");
                if (csv)
                    std::fprintf(csv, "%s,%s,%s,%s,%d,%d,%.3f,%.1f,%d,%.1f,%.1f,%d,%d,%d,%d,%d,%d,%d,%d\n",
                                 csvField(files[f]).c_str(), places[f].c_str(), kNames[type], mode, games, wins,
                                 wins / n, sumMoves / n, percentile(moves, 50), sumSeconds / n,
                                 percentile(seconds, 90), percentile(moves, 90), percentile(sc, 10),
                                 percentile(sc, 25), percentile(sc, 50), percentile(sc, 75), percentile(sc, 90),
                                 stuck, unfinished);
                if (wins == 0 || stuck || unfinished) passes[f] = 0;
            }
    if (csv) std::fclose(csv);
    const int winnable = static_cast<int>(std::count(passes.begin(), passes.end(), 1));
    std::printf("levels: %zu, winnable: %d\n", files.size(), winnable);
    return winnable == static_cast<int>(files.size()) ? 0 : 1;
}
