// Start-up benchmark: the time from process start to the first shown frame of
// the first screen (the studio card), beside a bare SDL program that opens a
// window and shows one frame, measured the same way in the same run; and the
// time until the main menu first accepts a click, which is after its title
// has flown in (200 frames of 1/60 s, as the menu's opening asks), split into
// the studio card, the loading steps and the fly-in. The user folder holds
// one player (named on a first start before the runs), so no name entry
// covers the menu.
//
//   bench_startup [--runs N] [--ready-runs N] [--game PATH] [--game-dir DIR]
// Uses the current SDL_VIDEODRIVER (set SDL_VIDEODRIVER=dummy for headless).
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int bare() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
    if (!w) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 42, 35, 80, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("%.3f\n", nowMs());
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}

// The monotonic time of the first trace line that holds `what`, or -1.
double traceTime(const std::string& file, const std::string& what) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        size_t k = line.find("\"monotonic_ms\":");
        if (line.find(what) != std::string::npos && k != std::string::npos) return std::atof(line.c_str() + k + 15);
    }
    return -1;
}

// Runs a command; returns the monotonic time it reported (bare: on stdout,
// game: in its trace, on the line of `event`) minus the time just before it
// was started.
double timed(std::vector<std::string> args, const std::string& outFile, bool fromTrace,
             const std::string& event = "first-frame") {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, fromTrace ? "/dev/null" : outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    double t0 = nowMs();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&fa);
    double t = -1;
    if (fromTrace) {
        t = traceTime(outFile, "\"" + event + "\"");
    } else {
        std::ifstream in(outFile);
        std::string line;
        if (std::getline(in, line)) t = std::atof(line.c_str());
    }
    return t < 0 ? -1 : t - t0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare") return bare();
    int runs = 15, readyRuns = 5;
    std::string self = argv[0];
    std::string dir = self.substr(0, self.find_last_of('/'));
    std::string game = dir + "/../../starlit", gameDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--runs") runs = std::atoi(argv[i + 1]);
        else if (a == "--ready-runs") readyRuns = std::atoi(argv[i + 1]);
        else if (a == "--game") game = argv[i + 1];
        else if (a == "--game-dir") gameDir = argv[i + 1];
    }
    char tmpl[] = "/tmp/starlit-bench-XXXXXX";
    std::string tmp = mkdtemp(tmpl);
    std::ofstream(tmp + "/quit.script") << "quit\n";
    // Waits for the menu, well past the end of its opening (which is timed
    // by the clock, not by frames), then quits.
    std::ofstream(tmp + "/ready.script") << "wait-screen MAIN-MENU 36000\nwait 400\nquit\n";
    auto gameRun = [&](const std::string& script) {
        std::vector<std::string> g = {game, "--user-dir", tmp + "/user", "--script", tmp + "/" + script,
                                      "--trace", tmp + "/trace.jsonl"};
        if (!gameDir.empty()) {
            g.push_back("--game-dir");
            g.push_back(gameDir);
        }
        return g;
    };
    // The first start names the player.
    std::ofstream(tmp + "/first.script") << "wait-screen ENTERTEXT 36000\nwait 30\nkey Return\nwait 30\nquit\n";
    timed(gameRun("first.script"), tmp + "/trace.jsonl", true);
    std::vector<double> bareMs, gameMs, readyMs, cardMs, loadMs, flyMs;
    for (int i = 0; i < runs; ++i) {
        bareMs.push_back(timed({self, "--bare"}, tmp + "/bare.txt", false));
        gameMs.push_back(timed(gameRun("quit.script"), tmp + "/trace.jsonl", true));
    }
    for (int i = 0; i < readyRuns; ++i) {
        const std::string trace = tmp + "/trace.jsonl";
        readyMs.push_back(timed(gameRun("ready.script"), trace, true, "menu-ready"));
        const double first = traceTime(trace, "\"first-frame\""), loading = traceTime(trace, "\"name\":\"LOADING\""),
                     menu = traceTime(trace, "\"name\":\"MAIN-MENU\""), ready = traceTime(trace, "\"menu-ready\"");
        if (first > 0 && loading > 0) cardMs.push_back(loading - first);
        if (loading > 0 && menu > 0) loadMs.push_back(menu - loading);
        if (menu > 0 && ready > 0) flyMs.push_back(ready - menu);
    }
    const char* drv = std::getenv("SDL_VIDEODRIVER");
    double b = median(bareMs), s = median(gameMs);
    std::printf("video driver: %s, %d runs each (medians)\n", drv ? drv : "(default)", runs);
    std::printf("bare SDL window + first frame: %8.1f ms\n", b);
    std::printf("game start to first frame:     %8.1f ms\n", s);
    std::printf("ratio: %.2fx (goal: under 2x)\n", b > 0 ? s / b : 0.0);
    if (!readyMs.empty()) {
        const double r = median(readyMs);
        std::printf("game start to main menu accepting clicks: %8.1f ms (%d runs; goal 1500 ms)\n", r, readyRuns);
        std::printf("  start to the first frame:              %8.1f ms\n", s);
        std::printf("  studio card (fade in, 1.5 s, fade out): %7.1f ms\n", median(cardMs));
        std::printf("  loading steps and the park's fade-in:  %8.1f ms\n", median(loadMs));
        std::printf("  menu's title fly-in (200 frames):      %8.1f ms (nominal %.1f)\n", median(flyMs), 200 * 1000.0 / 60.0);
    }
    std::string rm = "rm -rf " + tmp;
    return std::system(rm.c_str()) == 0 && b > 0 && s > 0 ? 0 : 1;
}
