// Frame cost of the game's screens on the software renderer, headless. Each
// scenario runs the real game on virtual time with a script and
// --frame-stats; its busy time per frame (mean and p99) is printed beside the
// cost of clearing and presenting an empty 1024 x 768 frame with bare SDL,
// measured in this process in the same run, and as a multiple of it, so the
// figures compare across machines. Runs alternate (empty frame, then every
// scenario, for every game given) and the medians over the runs are printed.
// The user folder holds one player, named on a first start before the runs,
// so that the main menu shows without the name entry over it. Last, a
// real-time run of the main menu shows the frame pacing: frames shown in ten
// seconds and the process's CPU use.
//
// With --x11 the game and the yardstick open a window on the X display in
// DISPLAY with the accelerated renderer (OpenGL) instead; under a virtual
// display with no GPU, as in
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_frames --x11
// that is the GL renderer drawing on the CPU.
//
//   bench_frames [--runs N] [--game PATH]... [--game-dir DIR] [--only TEXT] [--no-pacing] [--x11] [--passes]
//
// With --passes the screens that time their drawing passes (the game screen)
// print where a frame's CPU time goes, pass by pass, under their row; the
// renderer then draws at the end of every pass, so the totals run a little
// higher.
//
// Several --game options measure several builds of the game side by side
// (before and after a change). A new screen joins with one line in kScenarios.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TScenario {
    const char* name;
    const char* args;    // game options; @SRC@ is the source tree, @GAME@ the game folder
    const char* script;  // script steps separated by ';'
    const char* user = nullptr;  // a prepared user folder under tests/e2e/users/, copied for the run
    // A level (under the source tree) played as catalogue level 1 in a linked
    // copy of the game folder, with the developer keys on and no tutorial.
    const char* level1 = nullptr;
};

// The menu's scenarios start counting once its title has landed (200 frames).
// Every screen is measured in its busiest state.
const TScenario kScenarios[] = {
    {"main menu at rest", "", "wait-screen MAIN-MENU; wait 220; reset-frame-stats; wait 600; quit"},
    {"main menu, pointer on the buttons", "",
     "wait-screen MAIN-MENU; wait 220; reset-frame-stats; move 94 200; wait 60; move 94 312; wait 60; "
     "move 94 422; wait 60; move 94 535; wait 60; move 122 704; wait 60; move 206 704; wait 60; "
     "move 880 600; wait 60; move 600 300; wait 180; quit"},
    {"profile manager over the menu", "--show-screen PROFILEMANAGER",
     "wait-screen PROFILEMANAGER; wait 60; reset-frame-stats; move 400 300; wait 300; move 600 500; wait 300; quit"},
    {"options over the menu", "--show-screen OPTIONS",
     "wait-screen OPTIONS; wait 60; reset-frame-stats; move 512 300; wait 300; move 512 500; wait 300; quit"},
    {"credits scrolling", "--show-screen CREDITS", "wait-screen CREDITS; wait 30; reset-frame-stats; wait 600; quit"},
    {"awards screen", "",
     "wait-screen MAIN-MENU; wait 220; click-item AWARDS; wait-screen AWARDS 300; wait 60; reset-frame-stats; "
     "wait 600; quit"},
    // Cars come every two to four seconds: after 20 s the routes are at their fullest.
    {"map, all cars, clouds and markers", "--show-screen MAPA",
     "wait-screen MAPA; wait 1200; reset-frame-stats; wait 600; quit", "mapper"},
    {"stage view over the map", "--show-screen STAGEVIEW",
     "wait-screen STAGEVIEW; wait 60; reset-frame-stats; wait 600; quit", "mapper"},
    {"story 1, zoom, pictures and subtitles", "--show-screen STORY1",
     "wait-screen STORY; wait 30; reset-frame-stats; wait 600; click 512 400; wait 300; quit"},
    {"comic dialog over the menu", "--show-screen COMICDIALOG",
     "wait-screen COMICDIALOG; reset-frame-stats; wait 120; click 512 300; wait 120; click 512 300; wait 120; quit"},
    {"level viewer idle, level 3", "--play-level @GAME@/data/levels/level-3.lvl",
     "wait-screen LEVEL-VIEWER; wait 600; quit"},
    {"level viewer autoplay, level 3", "--play-level @GAME@/data/levels/level-3.lvl",
     "wait-screen LEVEL-VIEWER; autoplay 40; wait 60; quit"},
    {"level viewer autoplay, 14 x 20 board", "--play-level @SRC@/tests/bench/board-14x20.lvl",
     "wait-screen LEVEL-VIEWER; autoplay 25; quit"},
    // The busiest frames: two bonus chips and a lightning strike set off a
    // cascade over a full 9 x 9 board; the board alone, then with the
    // game's effects (particles, captions, falling and carried chips, cash).
    {"9 x 9 blasts and lightning, board alone", "--play-level @SRC@/tests/bench/board-9x9-busy.lvl --no-effects",
     "wait-screen LEVEL-VIEWER; wait 90; reset-frame-stats; click-tile 4 4; click-tile 4 4; key L; wait 10; "
     "click-tile 6 2; click-tile 6 2; wait 100; quit"},
    {"9 x 9 blasts and lightning, effects", "--play-level @SRC@/tests/bench/board-9x9-busy.lvl",
     "wait-screen LEVEL-VIEWER; wait 90; reset-frame-stats; click-tile 4 4; click-tile 4 4; key L; wait 10; "
     "click-tile 6 2; click-tile 6 2; wait 100; quit"},
    // The same in the real game screen with its HUD, clock and flying coins:
    // after the intro, F6 charges the power-ups and the lightning one strikes.
    {"9 x 9 blasts and lightning, game screen", "--start-level 1",
     "wait-screen MAIN-GAME 600; wait 330; key F6; wait 5; reset-frame-stats; click-tile 4 4; click-tile 4 4; "
     "click 456 712; wait 10; click-tile 6 2; click-tile 6 2; wait 100; quit",
     nullptr, "tests/bench/board-9x9-busy.lvl"},
    // The game screen (HUD, effects) and the level viewer on the same level.
    {"game screen autoplay, level 2", "--start-level 2",
     "wait-screen MAIN-GAME 600; wait 240; reset-frame-stats; autoplay 10; quit"},
    {"level viewer autoplay, level 2", "--play-level @GAME@/data/levels/level-2.lvl --no-effects",
     "wait-screen LEVEL-VIEWER; wait 90; reset-frame-stats; autoplay 10; quit"},
    // The win screen while its fireworks burst; the lose screen over the dimmed board.
    {"win screen, fireworks", "--start-level 1 --mode relaxed",
     "wait-screen MAIN-GAME; wait 300; click 500 400; wait 60; autoplay 100; wait-screen WINSCREEN 3000; "
     "reset-frame-stats; wait 600; quit"},
    {"lose screen", "--start-level 1 --mode timed",
     "wait-screen MAIN-GAME; wait-screen LOSESCREEN 12000; wait 40; reset-frame-stats; wait 600; quit"},
    // The park at its fullest: every object, every visitor, birds, clouds, smoke and sparkles.
    {"park rebuilt, every visitor out", "--show-screen PARK",
     "wait-screen PARK; wait 120; reset-frame-stats; wait 600; quit", "park-full"},
};

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double meanOf(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double p99Of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(std::ceil(v.size() * 0.99)) - 1)];
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Per-frame figures in ms: time and CPU time, mean and p99.
struct TStats {
    double mean, p99, cpuMean, cpuP99;
};

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The bare SDL software renderer clearing and presenting an empty frame: the
// yardstick every figure is divided by.
struct TEmptyFrame {
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    std::string name;
    bool open(bool accelerated) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        win = SDL_CreateWindow("empty", 0, 0, 1024, 768, 0);
        ren = win ? SDL_CreateRenderer(win, -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE)
                  : nullptr;
        SDL_RendererInfo info;
        if (ren && SDL_GetRendererInfo(ren, &info) == 0) name = info.name;
        return ren != nullptr;
    }
    // Mean and p99 over n frames, in ms, of the time and of the CPU time.
    TStats measure(int n) {
        std::vector<double> t, c;
        for (int i = 0; i < n + 30; ++i) {
            auto t0 = Clock::now();
            const double c0 = cpuMs();
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
            SDL_RenderClear(ren);
            SDL_RenderPresent(ren);
            if (i < 30) continue;
            t.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            c.push_back(cpuMs() - c0);
        }
        return {meanOf(t), p99Of(t), meanOf(c), p99Of(c)};
    }
};

// Runs the game; false when it could not run or ended with an error.
bool runGame(const std::vector<std::string>& args, const std::string& log, double* wallMs = nullptr,
             double* cpuMs = nullptr) {
    std::vector<std::string> a = args;
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    auto t0 = Clock::now();
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    if (wallMs) *wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (cpuMs)
        *cpuMs = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000.0 +
                 (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The "pass NAME ms" lines of a stats file, in order.
std::vector<std::pair<std::string, double>> readPasses(const std::string& path) {
    std::vector<std::pair<std::string, double>> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("pass ", 0) != 0) continue;
        const size_t sp = line.find_last_of(' ');
        out.emplace_back(line.substr(5, sp - 5), std::atof(line.c_str() + sp + 1));
    }
    return out;
}

std::map<std::string, double> readStats(const std::string& path) {
    std::map<std::string, double> m;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("pass ", 0) == 0) continue;
        std::istringstream l(line);
        std::string k;
        double v = 0;
        if (l >> k >> v) m[k] = v;
    }
    return m;
}

// A copy of the game folder made of links, with `level` as catalogue level 1,
// the developer keys on and the tutorial off.
bool linkedGameWithLevel1(const std::string& gameDir, const std::string& level, const std::string& outDir) {
    const std::filesystem::path out = outDir;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(out, ec);
    if (!fs::create_directories(out, ec)) return false;
    for (auto it = fs::recursive_directory_iterator(gameDir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path to = out / fs::relative(it->path(), gameDir);
        if (it->is_directory()) fs::create_directories(to, ec);
        else fs::create_symlink(it->path(), to, ec);
    }
    if (ec) return false;
    const fs::path dst = fs::path(out) / "data/levels/level-1.lvl";
    fs::remove(dst, ec);
    if (!fs::copy_file(level, dst, ec)) return false;
    std::ofstream(out / "cheats.txt");
    std::ofstream(out / "noTutorial.txt");
    return true;
}

struct TFigures {
    std::vector<double> mean, p99, cpuMean, cpuP99, frames;
    std::vector<std::pair<std::string, std::vector<double>>> passes;  // CPU ms a frame, per run
};

}  // namespace

int main(int argc, char** argv) {
    bool x11 = false, passes = false;
    for (int i = 1; i < argc; ++i) {
        x11 = x11 || std::string(argv[i]) == "--x11";
        passes = passes || std::string(argv[i]) == "--passes";
    }
    if (passes) setenv("STARLIT_DRAW_PROFILE", "1", 1);
    if (x11 && !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "--x11: no X display (DISPLAY is not set; run it under xvfb-run)\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", x11 ? "x11" : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int runs = 3;
    bool pacing = true;
    std::string only;
    std::vector<std::string> games;
    std::string self = argv[0];
    std::string dir = self.substr(0, self.find_last_of('/'));
    std::string src = dir + "/../../..";
    std::string gameDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--runs") runs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--game") games.push_back(value());
        else if (a == "--game-dir") gameDir = value();
        else if (a == "--only") only = value();
        else if (a == "--no-pacing") pacing = false;
        else if (a == "--x11" || a == "--passes") continue;
        else {
            std::fprintf(stderr, "usage: bench_frames [--runs N] [--game PATH]... [--game-dir DIR] [--only TEXT] "
                                 "[--no-pacing] [--x11] [--passes]\n");
            return 2;
        }
    }
    // The source tree is the one the build folder (build/tests/bench) was made from.
    char buf[4096];
    if (realpath((dir + "/../../CMakeCache.txt").c_str(), buf)) {
        std::ifstream cache(buf);
        for (std::string line; std::getline(cache, line);)
            if (line.rfind("CMAKE_HOME_DIRECTORY:INTERNAL=", 0) == 0) src = line.substr(30);
    }
    if (games.empty()) games.push_back(dir + "/../../starlit");
    if (gameDir.empty()) gameDir = dir + "/../../game";
    if (realpath(gameDir.c_str(), buf)) gameDir = buf;

    char tmpl[] = "/tmp/starlit-frames-XXXXXX";
    const std::string tmp = mkdtemp(tmpl);

    // The first start names the player; every run after it greets that player.
    {
        std::ofstream(tmp + "/first.script") << "wait-screen ENTERTEXT 36000\nwait 30\nkey Return\nwait 30\nquit\n";
        if (!runGame({games.front(), "--game-dir", gameDir, "--user-dir", tmp + "/user", "--virtual-time", "--script",
                      tmp + "/first.script"},
                     tmp + "/first.log")) {
            std::fprintf(stderr, "the first start failed (see %s/first.log)\n", tmp.c_str());
            return 1;
        }
    }

    TEmptyFrame empty;
    if (!empty.open(x11)) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<const TScenario*> chosen;
    for (const auto& s : kScenarios)
        if (only.empty() || std::string(s.name).find(only) != std::string::npos) chosen.push_back(&s);

    TFigures emptyFrame;
    std::map<std::pair<size_t, size_t>, TFigures> figs;  // (game, scenario)
    bool failed = false;
    for (int run = 0; run < runs; ++run) {
        const TStats e = empty.measure(600);
        emptyFrame.mean.push_back(e.mean);
        emptyFrame.p99.push_back(e.p99);
        emptyFrame.cpuMean.push_back(e.cpuMean);
        emptyFrame.cpuP99.push_back(e.cpuP99);
        for (size_t si = 0; si < chosen.size(); ++si)
            for (size_t gi = 0; gi < games.size(); ++gi) {
                const TScenario& sc = *chosen[si];
                const std::string script = tmp + "/s.script", stats = tmp + "/stats.txt";
                std::ofstream(script) << replaceAll(sc.script, ";", "\n") << "\n";
                std::remove(stats.c_str());
                std::string user = tmp + "/user";
                if (sc.user) {
                    user = tmp + "/user-" + sc.user;
                    std::error_code ec;
                    std::filesystem::remove_all(user, ec);
                    std::filesystem::copy(src + "/tests/e2e/users/" + sc.user, user,
                                          std::filesystem::copy_options::recursive, ec);
                }
                std::string game = gameDir;
                if (sc.level1) {
                    game = tmp + "/game-level1";
                    if (!linkedGameWithLevel1(gameDir, src + "/" + sc.level1, game)) {
                        std::fprintf(stderr, "%s: could not prepare %s\n", sc.name, game.c_str());
                        failed = true;
                        continue;
                    }
                }
                std::vector<std::string> args = {games[gi], "--game-dir", game, "--user-dir", user,
                                                 "--virtual-time", "--seed", "1", "--script", script,
                                                 "--frame-stats", stats};
                for (auto& w : words(sc.args)) args.push_back(replaceAll(replaceAll(w, "@SRC@", src), "@GAME@", game));
                if (!runGame(args, tmp + "/game.log")) {
                    std::fprintf(stderr, "%s failed with %s (see %s/game.log)\n", sc.name, games[gi].c_str(),
                                 tmp.c_str());
                    failed = true;
                    continue;
                }
                auto m = readStats(stats);
                TFigures& f = figs[{gi, si}];
                f.mean.push_back(m["busy_mean_ms"]);
                f.p99.push_back(m["busy_p99_ms"]);
                f.cpuMean.push_back(m["cpu_mean_ms"]);
                f.cpuP99.push_back(m["cpu_p99_ms"]);
                f.frames.push_back(m["frames"]);
                for (const auto& [name, ms] : readPasses(stats)) {
                    auto at = std::find_if(f.passes.begin(), f.passes.end(), [&](const auto& p) { return p.first == name; });
                    if (at == f.passes.end()) at = f.passes.insert(f.passes.end(), {name, {}});
                    at->second.push_back(ms);
                }
            }
    }

    // Wall time is what a player sees; CPU time is the steadier figure while
    // other work shares the machine.
    const double e = median(emptyFrame.mean), ec = median(emptyFrame.cpuMean);
    if (x11)
        std::printf("X display %s, renderer %s, 1024 x 768; medians of %d run(s)\n", std::getenv("DISPLAY"),
                    empty.name.c_str(), runs);
    else
        std::printf("software renderer, headless, 1024 x 768; medians of %d run(s)\n", runs);
    std::printf("empty frame e (bare SDL clear + present): mean %.3f ms, p99 %.3f ms; CPU mean %.3f ms, p99 %.3f ms\n\n",
                e, median(emptyFrame.p99), ec, median(emptyFrame.cpuP99));
    for (size_t gi = 0; gi < games.size(); ++gi) {
        if (games.size() > 1) std::printf("game %s\n", games[gi].c_str());
        std::printf("  %-42s %6s %8s %8s %7s %7s | %8s %8s %7s %7s\n", "scenario", "frames", "mean ms", "p99 ms", "mean/e",
                    "p99/e", "CPU mean", "CPU p99", "mean/e", "p99/e");
        for (size_t si = 0; si < chosen.size(); ++si) {
            auto it = figs.find({gi, si});
            if (it == figs.end()) continue;
            const TFigures& f = it->second;
            const double m = median(f.mean), p = median(f.p99), cm = median(f.cpuMean), cp = median(f.cpuP99);
            std::printf("  %-42s %6.0f %8.3f %8.3f %6.1fx %6.1fx | %8.3f %8.3f %6.1fx %6.1fx\n", chosen[si]->name,
                        median(f.frames), m, p, e > 0 ? m / e : 0, e > 0 ? p / e : 0, cm, cp, ec > 0 ? cm / ec : 0,
                        ec > 0 ? cp / ec : 0);
            for (const auto& [name, ms] : f.passes)
                if (median(ms) >= 0.005) std::printf("      %-38s %8.3f ms CPU\n", name.c_str(), median(ms));
        }
        std::printf("\n");
    }

    if (pacing) {
        // Ten seconds of the main menu on real time: about 600 frames, little CPU.
        for (size_t gi = 0; gi < games.size(); ++gi) {
            const std::string script = tmp + "/idle.script", stats = tmp + "/idle.txt";
            std::ofstream(script) << "wait-screen MAIN-MENU\nwait 600\nquit\n";
            std::remove(stats.c_str());
            double wall = 0, cpu = 0;
            std::vector<std::string> args = {games[gi], "--game-dir", gameDir, "--user-dir", tmp + "/user",
                                             "--script", script, "--frame-stats", stats};
            if (!runGame(args, tmp + "/idle.log", &wall, &cpu)) {
                std::fprintf(stderr, "the real-time menu run failed (see %s/idle.log)\n", tmp.c_str());
                failed = true;
                continue;
            }
            auto m = readStats(stats);
            std::printf("real time, main menu, %s: %.0f frames in %.2f s (%.1f a second), CPU %.1f%% of a core\n",
                        games[gi].c_str(), m["frames"], wall / 1000, m["frames"] * 1000 / wall, 100 * cpu / wall);
        }
    }
    SDL_Quit();
    if (!failed) std::system(("rm -rf " + tmp).c_str());
    return failed ? 1 : 0;
}
