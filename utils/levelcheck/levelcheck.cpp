// levelcheck: proves levels winnable. The bot plays each level on the real
// board controller, headless, without drawing, on virtual time as fast as the
// CPU allows, and the checker prints per level and match type how it went.
// A level passes when it loads without problems and the bot wins it in every
// match type without the board getting stuck; the exit code is 0 only when
// every level passes.
//
//   levelcheck [--games N] [--match-type swap|chain|group|all] [--mode timed|relaxed]
//              [--seed S] [--game-dir DIR] [--verbose] LEVEL.lvl... | --all
//
// Level files on the command line are taken from the folder the command was
// started in; --all checks every level of data/stages.dat. The game folder is
// --game-dir, else $STARLIT_GAME_DIR, else the folder "game" beside the
// program (or the build folder's), else the current folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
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
                 "usage: levelcheck [--games N] [--match-type swap|chain|group|all] [--mode timed|relaxed]\n"
                 "                  [--seed S] [--game-dir DIR] [--verbose] LEVEL.lvl... | --all\n",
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

int percentile(std::vector<int> v, int p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>((p / 100.0) * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}
}  // namespace

int main(int argc, char** argv) {
    int games = 20;
    unsigned seed = 1;
    bool timed = true, all = false, verbose = false;
    std::vector<int> types;
    std::string dir;
    std::vector<std::string> files;
    const std::string start = plat::currentDir();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* opt) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)opt;
            return argv[++i];
        };
        if (a == "--games") {
            const char* v = value("--games");
            if (!v || (games = std::atoi(v)) < 1) return usage("--games needs a positive number");
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return usage("--seed needs a number");
            seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (a == "--mode") {
            const char* v = value("--mode");
            std::string m = v ? v : "";
            if (m == "timed") timed = true;
            else if (m == "relaxed") timed = false;
            else return usage("--mode is timed or relaxed");
        } else if (a == "--match-type") {
            const char* v = value("--match-type");
            std::string m = v ? v : "";
            if (m == "swap") types = {MATCH_SWAP};
            else if (m == "chain") types = {MATCH_CHAIN};
            else if (m == "group") types = {MATCH_GROUP};
            else if (m == "all") types = {MATCH_SWAP, MATCH_CHAIN, MATCH_GROUP};
            else return usage("--match-type is swap, chain, group or all");
        } else if (a == "--game-dir") {
            const char* v = value("--game-dir");
            if (!v) return usage("--game-dir needs a folder");
            dir = v[0] == '/' ? v : plat::joinPath(start, v);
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
    if (!all && files.empty()) return usage("name the levels to check, or --all");

    const std::string game = gameFolder(dir);
    if (!plat::changeDir(game)) {
        std::fprintf(stderr, "levelcheck: cannot enter the game folder %s\n", game.c_str());
        return 2;
    }
    if (all) {
        TLevelManager catalogue;
        catalogue.setup();
        for (const auto& st : catalogue.stages)
            for (const auto& ld : st->levels)
                if (std::find(files.begin(), files.end(), ld->url) == files.end()) files.push_back(ld->url);
        if (files.empty()) {
            std::fprintf(stderr, "levelcheck: data/stages.dat in %s lists no levels\n", game.c_str());
            return 2;
        }
    }
    loadBackGroundList();
    initPowerUpMax();

    static const char* const kNames[] = {"swap", "chain", "group"};
    TLevelRun run;
    int winnable = 0;
    for (const auto& file : files) {
        bool everyType = true;
        std::vector<std::string> problemsShown;
        for (int type : types) {
            std::vector<int> scores;
            int wins = 0, stuck = 0;
            double moves = 0, seconds = 0;
            bool readable = true;
            for (int g = 0; g < games; ++g) {
                seedRnd(seed + static_cast<unsigned>(g) * 7919u);
                const bool loaded = run.load(file, type);
                // What the loader had to mend is a broken level, however well it then plays.
                if (g == 0)
                    for (const auto& p : run.loadProblems) {
                        if (std::find(problemsShown.begin(), problemsShown.end(), p) != problemsShown.end()) continue;
                        problemsShown.push_back(p);
                        std::printf("%s %s: load problem: %s\n", file.c_str(), kNames[type], p.c_str());
                        everyType = false;
                    }
                if (!loaded) {
                    readable = false;
                    break;
                }
                run.screen.heroId = g % 2;  // both heroes make their own bonus kinds
                TRunLimits lim;
                lim.timed = timed;
                TRunResult r = run.play(lim);
                if (verbose) {
                    // Where a lost game left its goals: layered cells and puzzle pieces.
                    std::string left;
                    for (int rr = 0; !r.won && rr < run.game.level->rows; ++rr)
                        for (int cc = 0; cc < run.game.level->cols; ++cc) {
                            const TTile& t = *run.game.level->tile[static_cast<size_t>(rr)][static_cast<size_t>(cc)];
                            const bool piece = t.chip && t.chip->isPuzzle();
                            if (t.kind() != 2 && t.kind() != 3 && !piece) continue;
                            left += ' ';
                            left += std::to_string(rr);
                            left += ',';
                            left += std::to_string(cc);
                            if (piece) left += 'P';
                        }
                    const std::string how = r.won ? "won" : "lost (" + r.end + ")";
                    std::printf("  game %d: %s in %d moves, %.1f s, score %d, %d refreshes, layers broken %d%s%s\n",
                                g + 1, how.c_str(), r.moves, r.seconds, r.score,
                                r.refreshes, run.game.level->tilesCount, left.empty() ? "" : ", left:", left.c_str());
                }
                if (r.won) ++wins;
                if (r.end == "stuck") ++stuck;
                moves += r.moves;
                seconds += r.seconds;
                scores.push_back(r.score);
            }
            if (!readable) {
                std::printf("%s %s: cannot play the level: it has no cells\n", file.c_str(), kNames[type]);
                everyType = false;
                continue;
            }
            const double n = static_cast<double>(games);
            std::printf("%s %s: games %d, wins %d, win rate %.0f%%, mean moves %.1f", file.c_str(), kNames[type],
                        games, wins, 100.0 * wins / n, moves / n);
            if (timed) std::printf(", mean seconds %.1f", seconds / n);
            std::printf(", score p10/p50/p90 %d/%d/%d", percentile(scores, 10), percentile(scores, 50),
                        percentile(scores, 90));
            if (stuck) std::printf(", stuck boards %d", stuck);
            std::printf("\n");
            std::fflush(stdout);
            if (wins == 0 || stuck) everyType = false;
        }
        if (everyType) ++winnable;
    }
    std::printf("levels: %zu, winnable: %d\n", files.size(), winnable);
    return winnable == static_cast<int>(files.size()) ? 0 : 1;
}
