// levelgen: proposes levels from a seed and a recipe, and builds the
// campaign from its recipe list. A proposal is kept only when the loader
// takes it without a problem and the bot wins it in every match type; a
// refused one is drawn again from the next seed.
//
//   levelgen propose --seed S [--out FILE] [--game-dir DIR] KEY=VALUE...
//   levelgen campaign LIST [--tune CSV] [--no-proof] [--game-dir DIR]
//   levelgen plot OUT.svg TABLE.csv...
//
// `campaign` writes every level the list names under data/levels/ and
// data/stages.dat in the game folder (the content folder when building the
// shipped campaign). With --tune, a table written by `levelcheck --mode
// relaxed --csv` sets each level's time limit and star scores (see README);
// --no-proof writes each level from its listed seed without playing it (the
// check that the list still makes the shipped files).
// The game folder is --game-dir, else the current folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "match3/background.h"
#include "match3/level.h"
#include "match3/levelrun.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

// ---------------------------------------------------------------- recipe

// What a level is made of. Counts are cells; a symmetric board places
// everything in mirrored pairs, so odd counts round up.
struct TRecipe {
    int rows = 7, cols = 8;
    std::string shape = "full";  // full, holes, notch, corners, diamond, islands, pillars
    bool sym = true;
    std::vector<int> chips{1, 2, 3, 4, 5};
    int bg = 1;
    int layer1 = 0, layer2 = 0;  // tiles of kind 2 (one layer) and 3 (two layers)
    int chain1 = 0, chain2 = 0;
    int chest1 = 0, chest2 = 0;
    int puzzle = 0;   // puzzle pieces, kind 50
    int puzzle2 = 0;  // puzzle pieces, kind 51
    int coins = 0;
    std::vector<int> bonus;  // bonus chips placed at the start
    int holes = 3;           // for the shapes that cut holes
    int time = 180;
    int maxMoves = 0;  // the bot's mean moves in any match type may not pass this (0: no cap)
    int purse = 0;     // cash beside the place's purse (may be below 0); play is not changed by it
};

std::vector<int> numbers(const std::string& s) {
    std::vector<int> v;
    std::string t = s;
    std::replace(t.begin(), t.end(), ',', ' ');
    std::istringstream in(t);
    for (int x; in >> x;) v.push_back(x);
    return v;
}

bool applyKey(TRecipe& r, const std::string& kv, std::string& err) {
    const size_t eq = kv.find('=');
    if (eq == std::string::npos) {
        err = "\"" + kv + "\" is not KEY=VALUE";
        return false;
    }
    const std::string k = kv.substr(0, eq), v = kv.substr(eq + 1);
    const int n = std::atoi(v.c_str());
    std::map<std::string, int*> ints{{"layer1", &r.layer1}, {"layer2", &r.layer2}, {"chain1", &r.chain1},
                                     {"chain2", &r.chain2}, {"chest1", &r.chest1}, {"chest2", &r.chest2},
                                     {"puzzle", &r.puzzle}, {"puzzle2", &r.puzzle2}, {"coins", &r.coins},
                                     {"holes", &r.holes},   {"bg", &r.bg},         {"time", &r.time},
                                     {"maxmoves", &r.maxMoves}};
    if (auto it = ints.find(k); it != ints.end()) {
        *it->second = std::max(0, n);
    } else if (k == "size") {
        const size_t x = v.find('x');
        r.rows = std::atoi(v.c_str());
        r.cols = x == std::string::npos ? 0 : std::atoi(v.c_str() + x + 1);
        if (r.rows < 3 || r.cols < 3 || r.rows > 9 || r.cols > 13) {
            err = "size " + v + " is outside 3x3 .. 9x13";
            return false;
        }
    } else if (k == "shape") {
        static const std::set<std::string> shapes{"full", "holes", "notch", "corners", "diamond", "islands", "pillars"};
        if (!shapes.count(v)) {
            err = "unknown shape " + v;
            return false;
        }
        r.shape = v;
    } else if (k == "purse") {
        r.purse = n;
    } else if (k == "sym") {
        r.sym = n != 0;
    } else if (k == "chips") {
        r.chips = numbers(v);
        if (r.chips.size() < 4 || r.chips.size() > 6) {
            err = "chips needs 4 to 6 colour kinds";
            return false;
        }
    } else if (k == "bonus") {
        r.bonus = numbers(v);
    } else {
        err = "unknown key " + k;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- layout

struct TCell {
    int tile = 1, chip = 0, chain = 0, chest = 0;
};

class TBuilder {
public:
    TBuilder(const TRecipe& r, uint32_t seed) : R(r), rng(seed), g(static_cast<size_t>(r.rows * r.cols)) {}

    std::vector<TCell> build() {
        shape();
        // Goals and obstacles, heaviest first, each on cells still free of them.
        place(R.chest2, [](TCell& c) { c.chest = 2; }, kChest);
        place(R.chest1, [](TCell& c) { c.chest = 1; }, kChest);
        place(R.layer2, [](TCell& c) { c.tile = 3; }, kLayer);
        place(R.layer1, [](TCell& c) { c.tile = 2; }, kLayer);
        place(R.chain2, [](TCell& c) { c.chain = 2; }, kChain);
        place(R.chain1, [](TCell& c) { c.chain = 1; }, kChain);
        place(R.puzzle, [](TCell& c) { c.chip = 50; }, kPiece);
        place(R.puzzle2, [](TCell& c) { c.chip = 51; }, kPiece);
        place(R.coins, [](TCell& c) { c.chip = 56; }, kChip);
        for (size_t i = 0; i < R.bonus.size(); ++i) {
            const int id = R.bonus[i] < 100 ? R.bonus[i] + 100 : R.bonus[i];
            place(1, [id](TCell& c) { c.chip = id; }, kChip, false);
        }
        colours();
        return g;
    }

private:
    enum TWhat { kChest, kLayer, kChain, kPiece, kChip };
    const TRecipe& R;
    std::mt19937 rng;
    std::vector<TCell> g;

    TCell& at(int r, int c) { return g[static_cast<size_t>(r * R.cols + c)]; }
    int rnd(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int mirror(int c) const { return R.cols - 1 - c; }
    bool hole(int r, int c) { return r < 0 || c < 0 || r >= R.rows || c >= R.cols || at(r, c).tile == 0; }
    // A creator sits on every cell with no cell above it.
    bool creator(int r, int c) { return !hole(r, c) && hole(r - 1, c); }

    void cut(int r, int c) {
        if (r < 0 || c < 0 || r >= R.rows || c >= R.cols) return;
        at(r, c).tile = 0;
        if (R.sym) at(r, mirror(c)).tile = 0;
    }

    void shape() {
        const int rows = R.rows, cols = R.cols;
        if (R.shape == "holes") {
            // Single holes inside the board, never on its rim.
            for (int k = 0, tries = 0; k < R.holes && tries < 200; ++tries) {
                const int r = rnd(1, rows - 2), c = rnd(1, cols - 2);
                if (hole(r, c) || hole(r - 1, c) || hole(r + 1, c) || hole(r, c - 1) || hole(r, c + 1)) continue;
                cut(r, c);
                k += R.sym && c != mirror(c) ? 2 : 1;
            }
        } else if (R.shape == "notch") {
            // A bite out of the top middle and one out of the bottom rim.
            const int w = std::max(1, cols / 4), d = std::max(1, rows / 4);
            for (int r = 0; r < d; ++r)
                for (int c = (cols - w) / 2; c < (cols - w) / 2 + w + (cols % 2 != w % 2); ++c) cut(r, c);
            const int bc = rnd(1, cols / 2 - 1);
            cut(rows - 1, bc);
        } else if (R.shape == "corners") {
            for (int r : {0, rows - 1}) {
                cut(r, 0);
                cut(r, cols - 1);
            }
            if (rows > 6 && cols > 6) {
                cut(1, 0);
                cut(0, 1);
                if (!R.sym) cut(rows - 2, cols - 1);
            }
        } else if (R.shape == "diamond") {
            const int k = std::min(rows, cols) / 3;
            for (int r = 0; r < k; ++r)
                for (int c = 0; c < k - r; ++c) {
                    cut(r, c);
                    cut(r, mirror(c));
                    cut(rows - 1 - r, c);
                    cut(rows - 1 - r, mirror(c));
                }
        } else if (R.shape == "islands") {
            // A channel of holes parts the board into two islands joined low down.
            const int c = cols / 2 - (cols % 2 == 0 && !R.sym ? 1 : 0);
            const int depth = rows - 2 - rnd(0, 1);
            for (int r = 0; r < depth; ++r) {
                at(r, c).tile = 0;
                if (cols % 2 == 0 && R.sym) at(r, mirror(c)).tile = 0;
            }
        } else if (R.shape == "pillars") {
            // Short columns of holes standing on the floor: pieces pile between them.
            for (int c = 2; c < cols - 2; c += 3)
                for (int r = rows - 1 - rnd(1, 2); r < rows - 1; ++r) cut(r, c);
        }
        if (!R.sym && R.shape != "full") {
            // An asymmetric board also loses one rim cell on one side.
            const int r = rnd(1, rows - 2);
            at(r, cols - 1).tile = 0;
        }
    }

    bool freeFor(TWhat w, int r, int c) {
        if (hole(r, c)) return false;
        TCell& x = at(r, c);
        switch (w) {
            // A chest never stands where chips are made, nor beside another chest.
            case kChest:
                if (creator(r, c) || x.chest) return false;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        if (!hole(r + dr, c + dc) && at(r + dr, c + dc).chest) return false;
                return true;
            case kLayer: return x.tile == 1;
            case kChain: return !x.chest && !x.chain && x.chip == 0;
            // Pieces start in the upper half, over free cells, off the creators.
            case kPiece: return r < (R.rows + 1) / 2 && !creator(r, c) && !x.chest && !x.chain && x.chip == 0;
            case kChip: return !x.chest && !x.chain && x.chip == 0;
        }
        return false;
    }

    template <typename F>
    void place(int count, F set, TWhat w, bool paired = true) {
        for (int k = 0, tries = 0; k < count && tries < 400; ++tries) {
            const int r = rnd(0, R.rows - 1), c = rnd(0, R.cols - 1);
            if (!freeFor(w, r, c)) continue;
            const int m = mirror(c);
            const bool pair = paired && R.sym && m != c;
            if (pair && !freeFor(w, r, m)) continue;
            set(at(r, c));
            ++k;
            if (pair) {
                set(at(r, m));
                ++k;
            }
        }
    }

    // Colour chips on every free cell, never three in a line at the start.
    void colours() {
        for (int r = 0; r < R.rows; ++r)
            for (int c = 0; c < R.cols; ++c) {
                TCell& x = at(r, c);
                if (x.tile == 0 || x.chip != 0) continue;
                for (int tries = 0; tries < 30; ++tries) {
                    x.chip = R.chips[static_cast<size_t>(rnd(0, static_cast<int>(R.chips.size()) - 1))];
                    const bool row = c >= 2 && at(r, c - 1).chip == x.chip && at(r, c - 2).chip == x.chip;
                    const bool col = r >= 2 && at(r - 1, c).chip == x.chip && at(r - 2, c).chip == x.chip;
                    if (!row && !col) break;
                }
            }
    }

public:
    std::string text() {
        std::ostringstream o;
        auto join = [&](int r, auto field) {
            std::string s;
            for (int c = 0; c < R.cols; ++c) {
                if (c) s += ' ';
                s += std::to_string(field(at(r, c)));
            }
            return s;
        };
        auto chipsText = [&]() {
            std::string s;
            for (size_t i = 0; i < R.chips.size(); ++i) {
                if (i) s += ' ';
                s += std::to_string(R.chips[i]);
            }
            return s;
        };
        o << "level {\n\tdata {\n\t\tdims = " << R.rows << ", " << R.cols << "\n\t\tbackGround = " << R.bg
          << "\n\t\ttime = " << R.time << ", " << R.time
          << "\n\t\tscore = 0\n\t\tcollect = 0\n\t\ttilesCount = 0\n\t\tcoinsCollected = 0\n\t\tcash = 0\n"
             "\t\tstars = 0\n\t\tnextChangeTime = 0\n\t\tsaPuzzle = \""
          << (R.puzzle + R.puzzle2 > 0 ? 1 : 0) << "\"\n";
        for (int i = 0; i < 6; ++i) o << "\t\tpowerUp" << i << " = 0\n";
        o << "\t\tavailableChips = \"" << chipsText() << "\"\n";
        o << "\t\tavailableBonus = \"" << (R.chips.size() > 5 ? "101 102 103 104 105 106 107 108 109 110 111 112"
                                                              : "101 104 107 110")
          << "\"\n\t}\n";
        const char* groups[4] = {"tiles", "chips", "chain", "chest"};
        for (int k = 0; k < 4; ++k) {
            o << "\t" << groups[k] << " {\n";
            for (int r = 0; r < R.rows; ++r) {
                std::string row;
                if (k == 0) row = join(r, [](const TCell& x) { return x.tile; });
                if (k == 1) row = join(r, [](const TCell& x) { return x.chip; });
                if (k == 2) row = join(r, [](const TCell& x) { return x.chain; });
                if (k == 3) row = join(r, [](const TCell& x) { return x.chest; });
                o << "\t\trow" << r << " = \"" << row << "\"\n";
            }
            o << "\t}\n";
        }
        std::vector<std::pair<int, int>> cc;
        for (int r = 0; r < R.rows; ++r)
            for (int c = 0; c < R.cols; ++c)
                if (creator(r, c)) cc.emplace_back(r, c);
        o << "\tchipCreators {\n\t\ti = " << cc.size() << "\n";
        for (size_t k = 0; k < cc.size(); ++k)
            o << "\t\tcc" << k + 1 << " = " << cc[k].first << ", " << cc[k].second << "\n";
        o << "\t}\n}\n";
        return o.str();
    }
};

// ---------------------------------------------------------------- proof

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return static_cast<bool>(f);
}

// The loader must take the level as written and the bot must win most quick
// games of it in every match type, within the recipe's moves.
bool proven(TLevelRun& run, const std::string& path, uint32_t seed, int maxMoves, std::string& why) {
    static const char* const kNames[] = {"swap", "chain", "group"};
    for (int type = 0; type < 3; ++type) {
        int wins = 0, moves = 0;
        const int games = 4;
        for (int g = 0; g < games; ++g) {
            seedRnd(seed * 31u + static_cast<uint32_t>(type * 7 + g));
            if (!run.load(path, type) || !run.loadProblems.empty()) {
                why = run.loadProblems.empty() ? "no cells" : run.loadProblems.front();
                return false;
            }
            run.screen.heroId = g % 2;
            TRunLimits lim;
            lim.timed = false;
            lim.maxMoves = 300;
            const TRunResult res = run.play(lim);
            if (res.won) ++wins;
            moves += res.moves;
        }
        if (maxMoves > 0 && moves > maxMoves * games) {
            why = std::string("the bot needed ") + std::to_string(moves / games) + " moves in " + kNames[type];
            return false;
        }
        if (wins < games - 1) {
            why = std::string("the bot won ") + std::to_string(wins) + " of " + std::to_string(games) + " in " +
                  kNames[type];
            return false;
        }
    }
    return true;
}

// Draws proposals from seed, seed + 1, ... until one is proven; 0 when none of 60 is.
// Without a run (no proof), the first proposal is written as it is.
uint32_t propose(TLevelRun* run, const TRecipe& r, uint32_t seed, const std::string& path, bool quiet) {
    for (uint32_t s = seed; s < seed + 60; ++s) {
        TBuilder b(r, s);
        b.build();
        if (!writeText(path, b.text())) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
            return 0;
        }
        std::string why;
        if (!run || proven(*run, path, s, r.maxMoves, why)) return s;
        if (!quiet) std::fprintf(stderr, "levelgen: %s seed %u refused: %s\n", path.c_str(), s, why.c_str());
    }
    return 0;
}


// ---------------------------------------------------------------- tips

// What a level file puts on the board at the start, as the tutorial's start
// conditions would read it ("CHAIN 1", "IS-CHIP 50", "BONUS 102", ...).
std::set<std::string> boardFacts(const std::string& path) {
    std::set<std::string> facts;
    std::ifstream f(path);
    std::string line, group;
    while (std::getline(f, line)) {
        const size_t brace = line.find(" {");
        if (brace != std::string::npos) {
            group = line.substr(line.find_first_not_of('\t'), brace - line.find_first_not_of('\t'));
            continue;
        }
        const size_t q = line.find('"');
        if (line.find("row") == std::string::npos || q == std::string::npos) continue;
        for (int v : numbers(line.substr(q + 1, line.rfind('"') - q - 1))) {
            if (v == 0) continue;
            if (group == "chain") facts.insert("CHAIN " + std::to_string(v));
            if (group == "chest") facts.insert("CHEST " + std::to_string(v));
            if (group == "chips" && (v == 50 || v == 51 || v == 56)) facts.insert("IS-CHIP " + std::to_string(v));
            if (group == "chips" && v > 100) {
                static const char* const kTypes[4] = {"SUCK", "BOMB", "CROSSFIRE", "ROTATE"};
                facts.insert("BONUS " + std::to_string(v));
                if (v <= 112) facts.insert(std::string("BONUS-TYPE ") + kTypes[(v - 101) / 3]);
            }
        }
    }
    return facts;
}

// A mechanic's first level must be one whose tip starts on it: the first
// puzzle level holds a kind-50 piece, the first whirlwind is a 102, and so
// on. Returns the problems found, walking the levels in quest order.
std::vector<std::string> untaught(const std::vector<std::string>& urls) {
    std::set<std::string> conds;
    std::ifstream t("data/tutorial.dat");
    for (std::string line; std::getline(t, line);) {
        const size_t c = line.find("condition");
        const size_t q = line.find('"');
        if (c == std::string::npos || q == std::string::npos) continue;
        conds.insert(line.substr(q + 1, line.rfind('"') - q - 1));
    }
    // Each mechanic and the conditions any of which a tip may start on.
    auto mechanic = [](const std::string& fact) -> std::string {
        if (fact == "IS-CHIP 50" || fact == "IS-CHIP 51") return "puzzle pieces";
        if (fact.rfind("BONUS-TYPE ", 0) == 0) return "the " + fact.substr(11) + " bonus";
        if (fact.rfind("BONUS ", 0) == 0) return "";
        return fact;
    };
    std::set<std::string> seen;
    std::vector<std::string> problems;
    for (const std::string& url : urls) {
        const std::set<std::string> facts = boardFacts(url);
        for (const std::string& fact : facts) {
            const std::string m = mechanic(fact);
            if (m.empty() || seen.count(m)) continue;
            seen.insert(m);
            bool taught = false;
            for (const std::string& f : facts)
                if (conds.count(f) && mechanic(f) == m) taught = true;
            // A bonus kind is also taught by a tip on one of its ids.
            if (!taught && fact.rfind("BONUS-TYPE ", 0) == 0)
                for (const std::string& f : facts)
                    if (f.rfind("BONUS ", 0) == 0 && conds.count(f)) {
                        const int id = std::atoi(f.c_str() + 6);
                        static const char* const kTypes[4] = {"SUCK", "BOMB", "CROSSFIRE", "ROTATE"};
                        if (id > 100 && id <= 112 && fact.substr(11) == kTypes[(id - 101) / 3]) taught = true;
                    }
            if (!taught) problems.push_back(url + ": " + m + " first met here, and no tip starts on it");
        }
    }
    return problems;
}

// ---------------------------------------------------------------- campaign

struct TEntry {
    std::string name;     // file name without .lvl
    bool extra = false;   // unlocked by stars
    bool keep = false;    // a hand-made level kept as it is
    uint32_t seed = 0;
    TRecipe recipe;
};
struct TStage {
    int id = 0, x = 0, y = 0, title = 0;
    std::vector<TEntry> levels;
};

// Scores per level from a relaxed-mode table: [match type] -> column -> value.
using TTable = std::map<std::string, std::vector<std::map<std::string, double>>>;

std::vector<std::string> csvRow(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool q = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (q && ch == '"' && i + 1 < line.size() && line[i + 1] == '"') cur += line[++i];
        else if (ch == '"') q = !q;
        else if (ch == ',' && !q) out.push_back(cur), cur.clear();
        else if (ch != '\r') cur += ch;
    }
    out.push_back(cur);
    return out;
}

bool readTable(const std::string& path, TTable& t) {
    std::ifstream f(path);
    std::string line;
    if (!std::getline(f, line)) return false;
    const std::vector<std::string> head = csvRow(line);
    while (std::getline(f, line)) {
        const std::vector<std::string> v = csvRow(line);
        if (v.size() != head.size()) continue;
        std::map<std::string, double> row;
        std::string level, mode;
        for (size_t i = 0; i < v.size(); ++i) {
            row[head[i]] = std::atof(v[i].c_str());
            if (head[i] == "level") level = v[i];
            if (head[i] == "mode") mode = v[i];
        }
        if (mode == "relaxed") t[level].push_back(row);
    }
    return true;
}

struct TTuned {
    int time = 0, s1 = 0, s2 = 0, s3 = 0;
};

// Time: the bot's slowest match type at its 90th percentile, plus two seconds
// a move (its p90 moves) for a player who thinks, rounded up to 10 s.
// Stars: the 10th, 25th and 50th percentiles of the bot's winning scores in
// the match type where it scores least, rounded down to 50.
bool tune(const std::vector<std::map<std::string, double>>& rows, TTuned& out) {
    if (rows.empty()) return false;
    double t = 0, s1 = 1e9, s2 = 1e9, s3 = 1e9;
    for (const auto& r : rows) {
        t = std::max(t, r.at("p90_seconds") + 2.0 * r.at("p90_moves"));
        s1 = std::min(s1, r.at("score_p10"));
        s2 = std::min(s2, r.at("score_p25"));
        s3 = std::min(s3, r.at("score_p50"));
    }
    out.time = std::max(60, (static_cast<int>(t) + 20 + 9) / 10 * 10);
    auto down = [](double v) { return static_cast<int>(v) / 50 * 50; };
    out.s1 = std::max(100, down(s1));
    out.s2 = std::max(out.s1 + 100, down(s2));
    out.s3 = std::max(out.s2 + 100, down(s3));
    return true;
}

// Rewrites one "\t\tKEY = ..." line of a written level (a kept level keeps its board).
bool setLine(const std::string& path, const std::string& key, const std::string& value) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    std::string s = ss.str();
    const std::string head = "\t\t" + key + " = ";
    const size_t at = s.find(head);
    if (at == std::string::npos) return false;
    const size_t end = s.find('\n', at);
    s.replace(at, end - at, head + value);
    return writeText(path, s);
}

// The cash a level pays on top of its score bonus: the win screen credits the
// level's own cash, so every level carries a purse that rises gently with its
// place in the quest. The score bonus alone grows with a level's length, and a
// stage's first (short) levels would pay a third of its last; the purse keeps
// what a level pays even, so the park's prices can follow the quest's pace.
// A level's own "purse=N" evens out the rest: a short level that pays little
// score bonus and few coins gets more, a long one less (from the economy
// test's pay table), so what the quest pays rises smoothly from level to level.
int levelPurse(int place) { return 5 * static_cast<int>(std::lround((105 + 1.26 * place) / 5)); }

int campaign(const std::string& listPath, const std::string& tablePath, bool proof) {
    std::ifstream in(listPath);
    if (!in) {
        std::fprintf(stderr, "levelgen: cannot read %s\n", listPath.c_str());
        return 2;
    }
    std::vector<TStage> stages;
    std::map<std::string, std::string> defaults;  // per-stage recipe defaults, "KEY=VALUE ..."
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (const size_t h = line.find('#'); h != std::string::npos) line.erase(h);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        auto fail = [&](const std::string& why) {
            std::fprintf(stderr, "%s:%d: %s\n", listPath.c_str(), lineNo, why.c_str());
            return 2;
        };
        if (word == "stage") {
            TStage s;
            if (!(ls >> s.id >> s.x >> s.y >> s.title)) return fail("stage needs ID X Y TITLE-LINE");
            stages.push_back(s);
            defaults.clear();
            for (std::string kv; ls >> kv;) defaults[kv.substr(0, kv.find('='))] = kv;
            continue;
        }
        if (word != "level" && word != "extra") return fail("unknown line " + word);
        if (stages.empty()) return fail("a level before any stage");
        TEntry e;
        e.extra = word == "extra";
        std::string seedWord;
        if (!(ls >> e.name >> seedWord)) return fail("level needs NAME SEED|keep [KEY=VALUE...]");
        e.keep = seedWord == "keep";
        e.seed = static_cast<uint32_t>(std::strtoul(seedWord.c_str(), nullptr, 10));
        std::vector<std::string> keys;
        for (auto& [k, kv] : defaults) keys.push_back(kv);
        for (std::string kv; ls >> kv;) keys.push_back(kv);
        for (const auto& kv : keys) {
            std::string err;
            if (!applyKey(e.recipe, kv, err)) return fail(err);
        }
        stages.back().levels.push_back(e);
    }

    TTable table;
    if (!tablePath.empty() && !readTable(tablePath, table)) {
        std::fprintf(stderr, "levelgen: cannot read the table %s\n", tablePath.c_str());
        return 2;
    }
    std::unique_ptr<TLevelRun> run;
    if (proof) run = std::make_unique<TLevelRun>();
    std::ostringstream st;
    st << "stages {\n\ti = " << stages.size() << "\n";
    int failed = 0, made = 0;
    std::vector<std::string> urls;
    for (const TStage& s : stages) {
        st << "\tstage" << s.id << " {\n\t\tposition = " << s.x << ", " << s.y << "\n\t\tlevels = " << s.levels.size()
           << "\n\t\ttitle = " << s.title << "\n";
        int k = 0;
        for (const TEntry& e : s.levels) {
            const std::string url = "data/levels/" + e.name + ".lvl";
            urls.push_back(url);
            if (!e.keep) {
                const uint32_t got = propose(run.get(), e.recipe, e.seed, url, true);
                if (got == 0) {
                    std::fprintf(stderr, "levelgen: %s: no proposal from seed %u on was proven\n", url.c_str(),
                                 e.seed);
                    ++failed;
                } else if (got != e.seed) {
                    std::fprintf(stderr, "levelgen: %s: seed %u refused, %u kept (update the list)\n", url.c_str(),
                                 e.seed, got);
                }
                ++made;
            }
            TTuned t{e.recipe.time, 1000, 2000, 3000};
            if (auto it = table.find(url); it != table.end() && tune(it->second, t)) {
                if (!setLine(url, "time", std::to_string(t.time) + ", " + std::to_string(t.time))) std::fprintf(stderr, "levelgen: cannot set the time of %s\n", url.c_str());
            } else if (!table.empty()) {
                std::fprintf(stderr, "levelgen: the table has no relaxed rows for %s\n", url.c_str());
                ++failed;
            }
            const int purse = std::max(0, levelPurse(static_cast<int>(urls.size())) + e.recipe.purse);
            if (!setLine(url, "cash", std::to_string(purse)))
                std::fprintf(stderr, "levelgen: cannot set the cash of %s\n", url.c_str());
            st << "\t\tlevel" << ++k << " = \"" << url << "\", \"" << t.s1 << " " << t.s2 << " " << t.s3
               << (e.extra ? " 1" : "") << "\"\n";
        }
        st << "\t}\n";
    }
    st << "}\n";
    for (const std::string& p : untaught(urls)) {
        std::fprintf(stderr, "levelgen: %s\n", p.c_str());
        ++failed;
    }
    if (!writeText("data/stages.dat", st.str())) {
        std::fprintf(stderr, "levelgen: cannot write data/stages.dat\n");
        return 2;
    }
    std::printf("levelgen: %d levels made, %d stages written%s\n", made, static_cast<int>(stages.size()),
                table.empty() ? "" : ", times and stars from the table");
    return failed ? 1 : 0;
}


// ---------------------------------------------------------------- plot

// The difficulty curve as a small SVG: the bot's mean moves per match type
// (relaxed mode) over the levels in quest order, the timed-mode win rate
// below, and a rule where each stage begins.
int plot(const std::string& out, const std::vector<std::string>& tables) {
    std::vector<std::string> order;
    std::map<std::string, std::string> place;
    std::map<std::string, std::map<std::string, double>> moves;  // level -> type -> mean moves (relaxed)
    std::map<std::string, double> timedWin;                      // level -> lowest timed win rate
    for (const std::string& tablePath : tables) {
        std::ifstream f(tablePath);
        std::string line;
        if (!std::getline(f, line)) {
            std::fprintf(stderr, "levelgen: cannot read %s\n", tablePath.c_str());
            return 2;
        }
        const std::vector<std::string> head = csvRow(line);
        auto col = [&](const char* name) {
            return static_cast<size_t>(std::find(head.begin(), head.end(), name) - head.begin());
        };
        while (std::getline(f, line)) {
            const std::vector<std::string> v = csvRow(line);
            if (v.size() != head.size()) continue;
            const std::string& lv = v[col("level")];
            if (std::find(order.begin(), order.end(), lv) == order.end()) order.push_back(lv);
            place[lv] = v[col("place")];
            if (v[col("mode")] == "relaxed")
                moves[lv][v[col("match_type")]] = std::atof(v[col("mean_moves")].c_str());
            if (v[col("mode")] == "timed") {
                const double w = std::atof(v[col("win_rate")].c_str());
                timedWin[lv] = timedWin.count(lv) ? std::min(timedWin[lv], w) : w;
            }
        }
    }
    if (order.empty()) {
        std::fprintf(stderr, "levelgen: the tables hold no rows\n");
        return 2;
    }
    double top = 10;
    for (auto& [lv, m] : moves)
        for (auto& [t, v] : m) top = std::max(top, v);
    top = std::ceil(top / 20) * 20;
    const double W = 1000, x0 = 50, y0 = 30, h1 = 300, gap = 40, h2 = 100;
    const double dx = (W - x0 - 20) / static_cast<double>(std::max<size_t>(1, order.size() - 1));
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << y0 + h1 + gap + h2 + 40
      << "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    o << "<text x=\"" << x0 << "\" y=\"18\">bot mean moves per level, relaxed mode (swap blue, chain orange, group green)"
      << "</text>\n";
    for (int k = 0; k <= 4; ++k) {
        const double y = y0 + h1 - h1 * k / 4;
        o << "<line x1=\"" << x0 << "\" x2=\"" << W - 20 << "\" y1=\"" << y << "\" y2=\"" << y
          << "\" stroke=\"#ddd\"/><text x=\"5\" y=\"" << y + 4 << "\">" << top * k / 4 << "</text>\n";
    }
    std::string prevStage;
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string st = place[order[i]].substr(0, place[order[i]].find('.'));
        if (st != prevStage) {
            const double x = x0 + dx * static_cast<double>(i);
            o << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"" << y0 << "\" y2=\"" << y0 + h1 + gap + h2
              << "\" stroke=\"#888\" stroke-dasharray=\"4 3\"/><text x=\"" << x + 3 << "\" y=\"" << y0 + 12
              << "\">stage " << st << "</text>\n";
            prevStage = st;
        }
    }
    const char* types[3] = {"swap", "chain", "group"};
    const char* colours[3] = {"#1f77b4", "#ff7f0e", "#2ca02c"};
    for (int t = 0; t < 3; ++t) {
        o << "<polyline fill=\"none\" stroke=\"" << colours[t] << "\" stroke-width=\"1.5\" points=\"";
        for (size_t i = 0; i < order.size(); ++i) {
            const double v = moves[order[i]].count(types[t]) ? moves[order[i]][types[t]] : 0;
            o << x0 + dx * static_cast<double>(i) << "," << y0 + h1 - h1 * v / top << " ";
        }
        o << "\"/>\n";
    }
    const double yb = y0 + h1 + gap;
    o << "<text x=\"" << x0 << "\" y=\"" << yb - 8
      << "\">lowest timed-mode win rate over the match types (0 to 1)</text>\n";
    o << "<line x1=\"" << x0 << "\" x2=\"" << W - 20 << "\" y1=\"" << yb + h2 << "\" y2=\"" << yb + h2
      << "\" stroke=\"#ddd\"/>\n";
    for (size_t i = 0; i < order.size(); ++i) {
        const double w = timedWin.count(order[i]) ? timedWin[order[i]] : 0;
        o << "<rect x=\"" << x0 + dx * static_cast<double>(i) - dx * 0.35 << "\" y=\"" << yb + h2 - h2 * w
          << "\" width=\"" << dx * 0.7 << "\" height=\"" << h2 * w << "\" fill=\"#9467bd\"/>\n";
    }
    o << "</svg>\n";
    if (!writeText(out, o.str())) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", out.c_str());
        return 2;
    }
    std::printf("levelgen: %s, %zu levels\n", out.c_str(), order.size());
    return 0;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "levelgen: %s\n"
                 "usage: levelgen propose --seed S [--out FILE] [--game-dir DIR] KEY=VALUE...\n"
                 "       levelgen campaign LIST [--tune CSV] [--no-proof] [--game-dir DIR]\n"
                 "       levelgen plot OUT.svg TABLE.csv...\n"
                 "keys: size=RxC shape=full|holes|notch|corners|diamond|islands|pillars sym=0|1 chips=1,2,3,4,5\n"
                 "      bg=N layer1=N layer2=N chain1=N chain2=N chest1=N chest2=N puzzle=N puzzle2=N coins=N\n"
                 "      bonus=ID,ID holes=N time=S maxmoves=N\n",
                 why);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("name a command");
    const std::string cmd = argv[1];
    if (cmd == "plot")
        return argc >= 4 ? plot(argv[2], std::vector<std::string>(argv + 3, argv + argc))
                         : usage("plot needs an output file and its tables");
    const std::string start = plat::currentDir();
    auto abs = [&](const std::string& p) { return p.empty() || p[0] == '/' ? p : plat::joinPath(start, p); };
    std::string dir, out, list, table;
    uint32_t seed = 1;
    bool proof = true;
    TRecipe recipe;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--game-dir") dir = abs(value());
        else if (a == "--out") out = abs(value());
        else if (a == "--tune") table = abs(value());
        else if (a == "--no-proof") proof = false;
        else if (a == "--seed") seed = static_cast<uint32_t>(std::strtoul(value().c_str(), nullptr, 10));
        else if (cmd == "campaign" && list.empty() && a[0] != '-') list = abs(a);
        else if (cmd == "propose" && a.find('=') != std::string::npos) {
            std::string err;
            if (!applyKey(recipe, a, err)) return usage(err.c_str());
        } else return usage(("unknown argument " + a).c_str());
    }
    if (!dir.empty() && !plat::changeDir(dir)) {
        std::fprintf(stderr, "levelgen: cannot enter %s\n", dir.c_str());
        return 2;
    }
    loadBackGroundList();
    initPowerUpMax();
    if (cmd == "campaign") {
        if (list.empty()) return usage("campaign needs its list");
        return campaign(list, table, proof);
    }
    if (cmd != "propose") return usage(("unknown command " + cmd).c_str());
    if (out.empty()) out = plat::joinPath(start, "proposed.lvl");
    TLevelRun run;
    const uint32_t got = propose(&run, recipe, seed, out, false);
    if (!got) {
        std::fprintf(stderr, "levelgen: no proposal was proven\n");
        return 1;
    }
    std::printf("levelgen: %s from seed %u\n", out.c_str(), got);
    return 0;
}
