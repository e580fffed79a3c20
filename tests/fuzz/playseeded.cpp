// The play fuzzer without libFuzzer: random cases from a seed, or the cases
// of files named on the command line (a libFuzzer finding, for one).
//
//   playfuzz [--runs N] [--seed S] [--max-len L] [--level] [FILE...]
//
// --level prints the level file of each case instead of playing it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "playcase.h"

namespace {
// Prints the reason and the usage line on stderr; the 2 it returns becomes main's exit status for
// a bad command line.
int usage(const char* why) {
    std::fprintf(stderr, "playfuzz: %s\nusage: playfuzz [--runs N] [--seed S] [--max-len L] [--level] [FILE...]\n",
                 why);
    return 2;
}

// Either prints or plays one case. With level set it prints a "# name" header followed by the
// level text, and this always counts as a pass. Otherwise a non-empty answer from playCase is
// printed after the case's name, and the case is reported as failed.
bool report(const std::string& name, const std::vector<uint8_t>& bytes, bool level, TPlayStats& stats) {
    if (level) {
        std::printf("# %s\n%s", name.c_str(), playCaseLevel(bytes.data(), bytes.size()).c_str());
        return true;
    }
    const std::string fail = playCase(bytes.data(), bytes.size(), &stats);
    if (fail.empty()) return true;
    std::fprintf(stderr, "playfuzz: %s: %s\n", name.c_str(), fail.c_str());
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    long runs = 100, maxLen = 600;
    unsigned long seed = 1;
    bool level = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as a base-10 number and moves past it. It fails when no argument
        // follows, when anything trails the digits, or when the value is negative, so "--runs 5x"
        // and "--seed -1" are both refused.
        auto number = [&](long& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = std::strtol(argv[++i], &end, 10);
            return *end == 0 && out >= 0;
        };
        long v = 0;
        if (a == "--runs") {
            if (!number(runs)) return usage("--runs needs a number");
        } else if (a == "--seed") {
            if (!number(v)) return usage("--seed needs a number");
            seed = static_cast<unsigned long>(v);
        } else if (a == "--max-len") {
            // The length draw below takes the remainder by maxLen, which is why it has to be at
            // least 1.
            if (!number(maxLen) || maxLen < 1) return usage("--max-len needs a positive number");
        } else if (a == "--level") {
            level = true;
        } else if (!a.empty() && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else {
            files.push_back(a);
        }
    }
    playSetup(STARLIT_CONTENT_DIR);
    TPlayStats stats;
    const auto t0 = std::chrono::steady_clock::now();
    bool ok = true;
    if (!files.empty()) {
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            if (!in) return usage(("cannot read " + f).c_str());
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // report runs before the &&, so every file is played even after an earlier one failed.
            ok = report(f, bytes, level, stats) && ok;
        }
    } else {
        for (long r = 0; r < runs; ++r) {
            // Each run gets its own generator, seeded from the seed and the run index, so a single
            // run can be reproduced alone; seed 1, run 2 gives 1000005.
            std::mt19937 gen(static_cast<uint32_t>(seed * 1000003UL + static_cast<unsigned long>(r)));
            // The length runs from 1 to maxLen: with maxLen 600, gen() % 600 is 0..599, plus 1.
            std::vector<uint8_t> bytes(static_cast<size_t>(1 + gen() % static_cast<uint32_t>(maxLen)));
            for (auto& b : bytes) b = static_cast<uint8_t>(gen());
            if (!report("seed " + std::to_string(seed) + " run " + std::to_string(r), bytes, level, stats)) {
                ok = false;
                // A failing random case is written to the current folder, and the file can be
                // named on the command line to replay it.
                const std::string name = "playfuzz-seed" + std::to_string(seed) + "-run" + std::to_string(r) + ".bin";
                std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
                std::fprintf(stderr, "playfuzz: the case is in %s\n", name.c_str());
            }
        }
    }
    // In level mode nothing was played, so no stats line is printed and the status is 0.
    if (level) return 0;
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("playfuzz: %ld cases, %ld refused, %ld games, %ld moves, %ld frames, %ld refills, %ld stuck rests, "
                "%ld wins, %.1f s\n",
                stats.cases, stats.refused, stats.games, stats.moves, stats.frames, stats.refreshes, stats.stuck,
                stats.wins, secs);
    // The status is 1 when any case failed, whether it came from a file or from a seed.
    return ok ? 0 : 1;
}
