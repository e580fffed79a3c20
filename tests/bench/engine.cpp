// Board engine benchmark.
//
//   bench_engine [--game-dir DIR] [--seconds S] [--part a|b|ab]
//
// (a) Move check and hint on full 9 x 9 boards in each match type, beside a
//     brute-force baseline in the same run: for swap mode every swap made
//     for a moment and the whole board searched again with the match finder,
//     for chain and group mode the match finder run from every cell.
// (b) Complete moves per second: the bot's move, the cascade, the refill,
//     until the board is at rest again, through the real board controller on
//     virtual time, headless. Needs the game folder's board tables.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/globals.h"
#include "match3/background.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/levelrun.h"
#include "match3/m3game.h"
#include "match3/movefinder.h"
#include "match3/tile.h"
#include "match3/tiledata.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {
using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

const char* const kTypes[] = {"swap", "chain", "group"};

// A level text: a full board with creators along the top and no goals; the
// runs below never stop for a win, only for the clock.
std::string fullLevelText(int rows, int cols) {
    std::string s = "level {\n\tdata {\n\t\tdims = ";
    s += std::to_string(rows);
    s += ", ";
    s += std::to_string(cols);
    s += "\n\t\tavailableChips = \"1 2 3 4 5\"\n\t}\n";
    auto grid = [&](const char* name, auto value) {
        s += '\t';
        s += name;
        s += " {\n";
        for (int r = 0; r < rows; ++r) {
            s += "\t\trow";
            s += std::to_string(r);
            s += " = \"";
            for (int c = 0; c < cols; ++c) {
                if (c) s += ' ';
                s += std::to_string(value(r, c));
            }
            s += "\"\n";
        }
        s += "\t}\n";
    };
    grid("tiles", [](int, int) { return 1; });
    // Kinds in a pattern without lines: the refill takes over from there.
    grid("chips", [](int r, int c) { return (r * 2 + c) % 5 + 1; });
    grid("chain", [](int, int) { return 0; });
    s += "\tchipCreators {\n\t\ti = ";
    s += std::to_string(cols);
    s += '\n';
    for (int c = 0; c < cols; ++c) {
        s += "\t\tcc";
        s += std::to_string(c + 1);
        s += " = 0, ";
        s += std::to_string(c);
        s += '\n';
    }
    s += "\t}\n}\n";
    return s;
}

// Random full boards of 5 kinds without standing lines.
void randomBoard(TM3Game& g) {
    TLevel& L = *g.level;
    for (int r = 0; r < L.rows; ++r)
        for (int c = 0; c < L.cols; ++c) {
            int id;
            do {
                id = Rand(1, 5);
            } while ((c >= 2 && L.tile[r][c - 1]->chip->cd->id == id && L.tile[r][c - 2]->chip->cd->id == id) ||
                     (r >= 2 && L.tile[r - 1][c]->chip->cd->id == id && L.tile[r - 2][c]->chip->cd->id == id));
            L.tile[r][c]->chip = nullptr;
            L.tile[r][c]->setChip(newChip(g.getChipData(id)));
        }
}

// The brute-force baseline.
int bruteSwap(TM3Game& g) {
    TLevel& L = *g.level;
    int best = 0;
    for (int r = 0; r < L.rows; ++r)
        for (int c = 0; c < L.cols; ++c)
            for (auto [r2, c2] : {std::pair{r, c + 1}, std::pair{r + 1, c}}) {
                PTile a = L.getTile(r, c), b = L.getTile(r2, c2);
                if (!b || !a->chip || !b->chip || a->chain || b->chain || a->chest || b->chest) continue;
                g._swapForMoment(*a, *b);
                int found = 0;
                for (auto& row : L.tile)
                    for (auto& t : row) {
                        TChipResult m = g.getMatchedChipsSwap(*t);
                        if (m && m->size() >= 3) found = std::max(found, static_cast<int>(m->size()));
                    }
                g._swapForMoment(*a, *b);
                best = std::max(best, found);
            }
    return best;
}

// Microseconds per call: each board is asked `reps` times in a row, the
// same boards (same seed) for every contender.
template <class F>
double timeEach(int boards, int reps, TM3Game& g, F f) {
    seedRnd(7);
    double total = 0;
    for (int i = 0; i < boards; ++i) {
        randomBoard(g);
        const auto t = Clock::now();
        for (int k = 0; k < reps; ++k) f();
        total += secondsSince(t);
    }
    return total / (boards * reps) * 1e6;
}

std::string gameFolder(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("STARLIT_GAME_DIR"); env && *env) return env;
    for (const char* rel : {"game", "../game"}) {
        std::string p = plat::joinPath(plat::executableDir(), rel);
        if (plat::fileType(p) == plat::FILETYPE_DIR) return p;
    }
    return plat::currentDir();
}
}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    double runSeconds = 3;
    std::string part = "ab";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--game-dir" && i + 1 < argc) dir = argv[++i];
        else if (a == "--seconds" && i + 1 < argc) runSeconds = std::atof(argv[++i]);
        else if (a == "--part" && i + 1 < argc) part = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_engine [--game-dir DIR] [--seconds S] [--part a|b|ab]\n");
            return 2;
        }
    }
    if (!plat::changeDir(gameFolder(dir))) {
        std::fprintf(stderr, "bench_engine: no game folder\n");
        return 2;
    }
    loadBackGroundList();
    TLevelRun run;
    if (run.game.chipsList.empty()) {
        std::fprintf(stderr, "bench_engine: the game folder has no board tables\n");
        return 2;
    }
    PLevel level = loadLevelText(fullLevelText(9, 9), &run.game, "SWAP");

    if (part.find('a') != std::string::npos) {
    std::printf("(a) move check and hint on a full 9 x 9 board, microseconds per call (300 boards, 20 calls each)\n");
    bool hintGoal = true;
    for (int type = 0; type < 3; ++type) {
        TM3Game& g = run.game;
        g.setLevel(level);
        g.matchType = type;
        const int boards = 300;
        const double check = timeEach(boards, 20, g, [&] { g._MatchLeft_short(); });
        const double hint = timeEach(boards, 20, g, [&] { g._noMatchLeft(); });
        const double brute = timeEach(boards, type == MATCH_SWAP ? 1 : 20, g, [&] {
            if (type == MATCH_SWAP) bruteSwap(g);
            else g._noMatchLeftSlow();
        });
        const double ratio = brute / hint;
        if (ratio < 5) hintGoal = false;
        std::printf("  %-5s  move check %8.2f   hint %8.2f   brute force %9.2f   hint is %6.1fx faster\n",
                    kTypes[type], check, hint, brute, ratio);
    }
    std::printf("  goal: hint search at least 5x faster than brute force: %s\n", hintGoal ? "met" : "NOT MET");
    }
    if (part.find('b') == std::string::npos) return 0;

    std::printf("(b) complete moves (move, cascade, refill, until at rest) on virtual time, one core\n");
    bool moveGoal = true;
    for (int type = 0; type < 3; ++type) {
        seedRnd(11);
        PLevel l = loadLevelText(fullLevelText(9, 9), &run.game, type == 0 ? "SWAP" : type == 1 ? "CHAIN" : "GROUP");
        run.start(l);
        long moves = 0, frames = 0, refreshes = 0;
        const auto t = Clock::now();
        while (secondsSince(t) < runSeconds) {
            TM3Game::TRest rest = run.frame();
            ++frames;
            if (rest == TM3Game::REST_NO_MOVE) ++refreshes;
            if (rest != TM3Game::REST_IDLE && rest != TM3Game::REST_CHECKED && rest != TM3Game::REST_WON) continue;
            TBotMove m = run.bot.choose(run.game);
            if (m.kind == TBotMove::NONE || !TM3Bot::play(run.game, m)) break;
            ++moves;
        }
        const double s = secondsSince(t);
        const double perSecond = moves / s;
        if (perSecond < 2000) moveGoal = false;
        std::printf("  %-5s  %7ld moves in %.2f s: %8.0f moves/s (%.0f frames a move, %.1f us a frame)%s\n",
                    kTypes[type], moves, s, perSecond, moves ? static_cast<double>(frames) / moves : 0.0,
                    frames ? s / frames * 1e6 : 0.0, run.game.watchdogTripped ? "  WATCHDOG TRIPPED" : "");
    }
    std::printf("  goal: at least 2,000 complete moves per second per core: %s\n", moveGoal ? "met" : "NOT MET");
    return 0;
}
