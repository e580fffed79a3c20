#include "playcase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/levelrun.h"
#include "match3/m3bot.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {
// Time a board may take to come to rest after a move: a minute, and more on
// big boards, where a creator in the middle may have hundreds of cells to
// fill one chip at a time. And refills in a row that may find no move before
// the board is called stuck.
constexpr double kSettleMs = 60000, kSettleMsPerCell = 400;
constexpr int kRefreshesInARow = 8;

// The case's bytes, then a generator seeded from the first of them: short
// inputs still make whole levels, long ones steer every choice.
class TBytes {
public:
    TBytes(const uint8_t* d, size_t n) : p(d), size(n) {}
    int next() {
        if (i < size) return p[i++];
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) & 255);
    }
    // 0 .. n - 1
    int below(int n) { return n <= 1 ? 0 : (next() << 8 | next()) % n; }
    bool percent(int p) { return p > 0 && below(100) < p; }
    void seed(uint64_t s) { state = s; }

private:
    const uint8_t* p;
    size_t size, i = 0;
    uint64_t state = 0x9e3779b97f4a7c15ULL;
};

struct TCase {
    uint32_t seed = 0;
    std::string text;
    int moves = 0;  // moves per game
    // Frame lengths, in nominal frames: 0 a steady 60 per second, else a
    // steady `delta`, or (-1) a different one every frame as on a busy machine.
    float delta = 1;
};

std::string joined(const std::vector<int>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ' ';
        s += std::to_string(v[i]);
    }
    return s;
}

// Builds the level file the bytes ask for. Mostly sound levels with every
// kind of cell; now and then values a hostile author writes (chips and
// creators on holes, unknown kinds, chains and chests out of range).
TCase makeCase(TBytes& in) {
    TCase k;
    for (int b = 0; b < 4; ++b) k.seed = k.seed << 8 | static_cast<uint32_t>(in.next());
    in.seed(k.seed + 1);
    auto dim = [&] {
        const int b = in.next();
        return b < 244 ? 1 + b % 10 : 11 + in.below(30);
    };
    const int rows = dim(), cols = dim();
    const int holeP = in.percent(25) ? 0 : in.below(60);
    static const int kShares[] = {0, 0, 0, 0, 4, 10, 25, 60, 100};
    const int chestP = kShares[in.below(9)], chainP = kShares[in.below(9)], layerP = kShares[in.below(9)];
    const int emptyP = kShares[in.below(7)], bonusP = in.below(3) ? 0 : in.below(15);
    const int puzzleP = in.below(3) ? 0 : in.below(10), coinP = in.below(4) ? 0 : in.below(10);
    const int colours = 1 + in.below(8);
    const int hostile = in.below(4) ? 0 : 1 + in.below(20);  // percent of odd values
    k.moves = 2 + in.below(9);
    static const float kDeltas[] = {1, 1, 1, 1, 1, 0.5f, 2, 4, -1, -1};
    k.delta = kDeltas[in.below(10)];

    std::vector<int> avail;
    const int nAvail = in.percent(5) ? 0 : 1 + in.below(7);
    for (int i = 0; i < nAvail; ++i) {
        const int b = in.below(100);
        static const int kOdd[] = {50, 56, 0, 999, 104, 51};
        avail.push_back(b < 90 ? 1 + in.below(colours) : kOdd[in.below(6)]);
    }
    std::vector<int> bonus;
    for (int i = in.below(4); i > 0; --i) bonus.push_back(in.percent(50) ? 1 + in.below(15) : 101 + in.below(15));

    std::vector<std::string> tiles, chips, chains, chests;
    std::vector<int> kind(static_cast<size_t>(rows * cols));
    for (int r = 0; r < rows; ++r) {
        std::vector<int> tk, ch, cn, ce;
        for (int c = 0; c < cols; ++c) {
            int t = in.percent(holeP) ? 0 : in.percent(layerP) ? 2 + in.below(2) : 1;
            if (in.percent(hostile)) t = std::vector<int>{7, 9, -1, 4}[static_cast<size_t>(in.below(4))];
            kind[static_cast<size_t>(r * cols + c)] = t;
            int chip = 0;
            if (t == 0) {
                if (in.percent(hostile * 3)) chip = 1 + in.below(colours);
            } else if (!in.percent(emptyP)) {
                if (in.percent(bonusP)) chip = 101 + in.below(15);
                else if (in.percent(puzzleP)) chip = 50 + in.below(2);
                else if (in.percent(coinP)) chip = 56;
                else chip = 1 + in.below(colours);
                if (in.percent(hostile)) chip = std::vector<int>{77, 100, 116, -3}[static_cast<size_t>(in.below(4))];
            }
            int chain = in.percent(chainP) ? 1 + in.below(2) : 0;
            int chest = in.percent(chestP) ? 1 + in.below(2) : 0;
            if (in.percent(hostile)) chain = in.percent(50) ? 3 + in.below(5) : -1;
            if (in.percent(hostile)) chest = in.percent(50) ? 3 : -2;
            tk.push_back(t);
            ch.push_back(chip);
            cn.push_back(chain);
            ce.push_back(chest);
        }
        tiles.push_back(joined(tk));
        chips.push_back(joined(ch));
        chains.push_back(joined(cn));
        chests.push_back(joined(ce));
    }

    std::vector<std::pair<int, int>> creators;
    switch (in.below(6)) {
    case 0:
        break;
    case 1:  // the top row
        for (int c = 0; c < cols; ++c) creators.emplace_back(0, c);
        break;
    case 2:  // the top cell of each column that is not a hole
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                if (kind[static_cast<size_t>(r * cols + c)] != 0) {
                    creators.emplace_back(r, c);
                    break;
                }
        break;
    case 3:  // anywhere, holes too
        for (int n = 1 + in.below(rows * cols); n > 0; --n) creators.emplace_back(in.below(rows), in.below(cols));
        break;
    case 4:  // every cell
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) creators.emplace_back(r, c);
        break;
    default:  // a few, some outside the grid
        for (int n = 1 + in.below(4); n > 0; --n) creators.emplace_back(in.below(rows + 2) - 1, in.below(cols + 2) - 1);
        break;
    }

    std::string& s = k.text;
    s = "level {\n\tdata {\n";
    s += "\t\tdims = " + std::to_string(rows) + ", " + std::to_string(cols) + "\n";
    s += "\t\tbackGround = 0\n\t\ttime = 180, 180\n";
    s += "\t\tsaPuzzle = \"" + std::to_string(puzzleP ? 1 : 0) + "\"\n";
    if (in.percent(20))
        for (int i = 0; i < 6; ++i)
            s += "\t\tpowerUp" + std::to_string(i) + " = " + std::to_string(in.below(40)) + "\n";
    s += "\t\tavailableChips = \"" + joined(avail) + "\"\n";
    s += "\t\tavailableBonus = \"" + joined(bonus) + "\"\n\t}\n";
    auto group = [&](const char* name, const std::vector<std::string>& rowsText) {
        s += std::string("\t") + name + " {\n";
        for (size_t r = 0; r < rowsText.size(); ++r)
            s += "\t\trow" + std::to_string(r) + " = \"" + rowsText[r] + "\"\n";
        s += "\t}\n";
    };
    group("tiles", tiles);
    group("chips", chips);
    group("chain", chains);
    group("chest", chests);
    s += "\tchipCreators {\n\t\ti = " + std::to_string(creators.size()) + "\n";
    for (size_t i = 0; i < creators.size(); ++i)
        s += "\t\tcc" + std::to_string(i + 1) + " = " + std::to_string(creators[i].first) + ", " +
             std::to_string(creators[i].second) + "\n";
    s += "\t}\n}\n";
    return k;
}

// ---- the board's shared tables ------------------------------------------------------------

TM3Board& tables() {
    static TM3Board b;
    return b;
}
bool tablesRead = false;

const char* const kTypeNames[] = {"SWAP", "CHAIN", "GROUP"};

// The game screen's part: in play (or in its win sequence), keeping score.
class TFuzzScreen : public TRunScreen {
public:
    std::string st = "NORMAL";
    std::string state() const override { return st; }
};

// ---- one game -------------------------------------------------------------------------------

class TPlayer {
public:
    TM3Game game;
    TFuzzScreen screen;
    TM3Bot bot;
    TBytes& in;
    TPlayStats& stats;
    std::string fail;
    std::string where;  // what the game was doing, for the report
    std::vector<int> kinds, chainsLeft, chestsLeft;
    int tilesCount = 0;
    bool refusedSave = false;
    float delta = 1;
    double elapsedMs = 0;
    std::vector<const TChip*> onBoard, paired;

    TPlayer(TBytes& bytes, TPlayStats& st) : in(bytes), stats(st) {
        const TM3Board& t = tables();
        game.settings = t.settings;
        game.chipsList = t.chipsList;
        game.bonusList = t.bonusList;
        game.tilesList = t.tilesList;
        game.frameList = t.frameList;
        game.bonusyByType = t.bonusyByType;
        game.loadImages = false;
        game.screen = &screen;
    }

    void start(const PLevel& level) {
        startLevel(game, level);
        snapshot();
    }

    // Remembers what may only go down.
    void snapshot() {
        const TLevel& L = *game.level;
        kinds.clear();
        chainsLeft.clear();
        chestsLeft.clear();
        for (const auto& row : L.tile)
            for (const auto& t : row) {
                kinds.push_back(t->kind());
                chainsLeft.push_back(t->chain);
                chestsLeft.push_back(t->chest);
            }
        tilesCount = L.tilesCount;
    }

    bool bad(const std::string& what) {
        if (fail.empty()) fail = where + ": " + what;
        return false;
    }

    bool invariants() {
        const TLevel& L = *game.level;
        if (static_cast<int>(L.tile.size()) != L.rows) return bad("the grid lost rows");
        // Sorted lists, not sets: this runs every frame of every game.
        onBoard.clear();
        paired.clear();
        for (const auto& p : game.listaPar)
            for (const PChip& ch : {p->c1, p->c2})
                if (ch) paired.push_back(ch.get());
        size_t i = 0;
        for (int r = 0; r < L.rows; ++r)
            for (int c = 0; c < L.cols; ++c, ++i) {
                const TTile& t = *L.tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
                auto at = [r, c] { return " at [" + std::to_string(r) + ", " + std::to_string(c) + "]"; };
                if (t.r != r || t.c != c || t.level != &L) return bad("a cell does not know its place" + at());
                const int k = t.kind();
                if (k < 0 || k > 3) return bad("tile kind " + std::to_string(k) + at());
                if (k > kinds[i]) return bad("a tile layer grew back" + at());
                if (t.chain < 0 || t.chain > chainsLeft[i]) return bad("chain count " + std::to_string(t.chain) + at());
                if (t.chest < 0 || t.chest > chestsLeft[i]) return bad("chest level " + std::to_string(t.chest) + at());
                kinds[i] = k;
                chainsLeft[i] = t.chain;
                chestsLeft[i] = t.chest;
                if (!t.chip) continue;
                const TChip* ch = t.chip.get();
                if (k == 0) return bad("a chip on a hole" + at());
                if (!ch->cd) return bad("a chip without a kind" + at());
                // A chip of a shuffle pair already names its new cell while the old one holds it.
                if (ch->getTile().get() != &t && std::find(paired.begin(), paired.end(), ch) == paired.end())
                    return bad("a chip names another cell" + at());
                onBoard.push_back(ch);
            }
        std::sort(onBoard.begin(), onBoard.end());
        if (std::adjacent_find(onBoard.begin(), onBoard.end()) != onBoard.end()) return bad("a chip on two cells");
        auto isOnBoard = [&](const TChip* ch) { return std::binary_search(onBoard.begin(), onBoard.end(), ch); };
        for (const auto& d : game.discards)
            if (d->chip && isOnBoard(d->chip.get())) return bad("a chip falling off the board is still on it");
        if (L.tilesCount < tilesCount) return bad("tilesCount went down");
        tilesCount = L.tilesCount;
        if (L.tilesCount < 0 || L.puzzles < 0 || L.coinsCollected < 0 || L.score < 0 || game.tilesToCollect < 0 ||
            game.puzzles < 0 || screen.score < 0 || screen.coins < 0 || game.swapsCount < 0 || game.movesPlayed < 0 ||
            game.matcheSamoistne < 0 || game.matcheDzwieki < 0 || L.highestMatch < 0)
            return bad("a counter went below 0");
        for (int k = 0; k < 6; ++k)
            if (L.powerUp[k] < 0) return bad("a power-up charge went below 0");
        return true;
    }

    bool frame() {
        frameDelta = delta > 0 ? delta : 0.25f + static_cast<float>(in.below(376)) / 100.0f;
        const double ms = frameDelta * 1000.0 / 60.0;
        plat::advanceVirtualMs(ms);
        screen.levelMs += static_cast<int64_t>(ms);
        elapsedMs += ms;
        ++stats.frames;
        game.update();
        return invariants();
    }

    // Frames until the board is at rest. A refill that starts counts as busy;
    // refills over and over without a move are a board that never rests.
    bool settle(TM3Game::TRest& rest) {
        int refreshes = 0;
        const double limit = kSettleMs + kSettleMsPerCell * game.level->rows * game.level->cols;
        for (const double end = elapsedMs + limit; elapsedMs < end;) {
            if (!frame()) return false;
            rest = game.checkRest();
            if (rest == TM3Game::REST_NO_MOVE) {
                ++stats.refreshes;
                if (++refreshes > kRefreshesInARow) return bad("refills over and over: no move ever comes");
                continue;
            }
            if (rest != TM3Game::REST_BUSY) return true;
        }
        return bad("not at rest after " + std::to_string(static_cast<int>(limit / 1000)) + " s: " + game.busyReport());
    }

    PTile randomCell() {
        const TLevel& L = *game.level;
        return L.getTile(in.below(L.rows), in.below(L.cols));
    }

    std::vector<PTile> cellsWhere(bool (*pred)(const TTile&)) {
        std::vector<PTile> out;
        for (const auto& row : game.level->tile)
            for (const auto& t : row)
                if (pred(*t)) out.push_back(t);
        return out;
    }

    PTile pick(const std::vector<PTile>& v) {
        return v.empty() ? nullptr : v[static_cast<size_t>(in.below(static_cast<int>(v.size())))];
    }

    // ---- the game screen's power-ups, as they act on the board ----
    void hammer(const PTile& t) {
        if (!t || (t->chip && t->chip->isPuzzle())) return;
        if (t->chest > 0) t->destroyChest();
        else if (!t->chip) t->matchHere(1);
        else {
            t->chip->destroy(0);
            game.level->moveChipsUp(*t);
        }
    }

    void crossFire(const PTile& t) {
        if (!t || (t->chip && t->chip->isPuzzle())) return;
        const TLevel& L = *game.level;
        std::vector<PTile> list;
        for (int d = 0; d <= 2 * L.rows * L.cols && d <= 80; ++d)
            for (auto [dr, dc] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
                if (PTile x = L.getTile(t->r + dr * d, t->c + dc * d); x && x->kind() != 0) list.push_back(x);
        for (const auto& x : list) {
            if (x->chip && x->chest == 0) {
                x->chip->setDestroyType(4);
                const float dx = x->dim.x - t->dim.x, dy = x->dim.y - t->dim.y;
                x->chip->destroy(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
            } else if (x->chest > 0) {
                x->destroyChest();
            } else {
                x->matchHere(0);
            }
        }
    }

    void lightning() {
        int delay = 0;
        for (const auto& ch : game.getRandomChips(18)) {
            ch->destroy(delay);
            delay += 50;
        }
    }

    void convert(const PTile& t) {
        if (!t || !t->chip || !t->chip->cd || t->chip->isPuzzle() || t->chip->isBonus()) return;
        PChipData kind = t->chip->cd;
        for (const auto& ch : game.getRandomChipsWithout(30, kind)) ch->replaceChipData(kind);
    }

    void vanishColour(const PTile& t) {
        if (!t || !t->chip || !t->chip->cd) return;
        for (const auto& ch : game.getAllChipsLikeThisById(t->chip->cd->id)) ch->vanish();
    }

    // One move of the player; `atRest` when the board was resting for it.
    void move(bool atRest) {
        const int a = in.below(100);
        if (a < 58) {
            TBotMove m = game.level ? bot.choose(game) : TBotMove{};
            if (m.kind == TBotMove::NONE) {
                // The board's word and the bot's agree on a resting board.
                if (atRest && game._MatchLeft_short()) bad("the board has a move but the bot finds none");
                return;
            }
            const PTile first = game.level->getTile(m.cells[0].first, m.cells[0].second);
            // The player's first press takes a coin: a move may not start on one.
            if (first && first->chip && first->chip->isCoin()) {
                bad("the bot's move starts on a coin: " + m.text());
                return;
            }
            const bool taken = TM3Bot::play(game, m);
            if (atRest && !taken) bad("the board refused the bot's move on a resting board: " + m.text());
            ++stats.moves;
        } else if (a < 64) {
            if (PTile t = pick(cellsWhere([](const TTile& t) { return t.chip && t.chip->isBonus(); }))) {
                game.fireBonus(t);
                ++stats.moves;
            }
        } else if (a < 83) {
            // The game screen's power-ups: hammer, cross-fire, lightning, shuffle, convert, vanish.
            switch ((a - 64) % 6) {
            case 0: hammer(randomCell()); break;
            case 1: crossFire(randomCell()); break;
            case 2: lightning(); break;
            case 3: game.sendAllToOdpady(); break;
            case 4: convert(randomCell()); break;
            default: vanishColour(randomCell()); break;
            }
            game.playerMoved();
            ++stats.moves;
        } else if (a < 87) {
            if (PTile t = pick(cellsWhere([](const TTile& t) { return t.chip && t.chip->isCoin(); })))
                game.collectCoin(*t);
        } else if (a < 91) {
            // The player switches the match type.
            const int type = (game.matchType + 1 + in.below(2)) % 3;
            game.matchType = type;
            game.level->matchType = kTypeNames[type];
        } else if (a < 94) {
            if (PChip ch = game.getChipByPos(in.below(game.level->rows), in.below(game.level->cols)))
                game.createBonusOnChip(ch, game.getBonusChipData(101 + in.below(15)), 1);
        } else if (a < 97 && atRest) {
            // The quest saves the level in progress and reads it back.
            const std::string text = game.level->toFile()->toText();
            PLevel back = loadLevelText(text, &game, kTypeNames[game.matchType], "questlevel.lvl");
            // Only a board where nothing can be done any more may be refused.
            if (back->refused && !game._MatchLeft_short()) {
                ++stats.refused;
                refusedSave = true;
                return;
            }
            if (back->rows != game.level->rows || back->cols != game.level->cols) {
                bad("a saved level read back with another size");
                return;
            }
            start(back);
        } else {
            // A move while the board is still busy: the chips go on falling meanwhile.
            for (int f = in.below(40); f > 0 && fail.empty(); --f) frame();
            if (fail.empty()) move(false);
        }
    }

    // The win sequence: every bonus chip left fires, one by one, and the
    // board winds down without refills.
    void winSequence() {
        screen.st = "WIN";
        for (const auto& t : cellsWhere([](const TTile& t) { return t.chip && t.chip->isBonus(); })) {
            PChip ch = t->chip;
            if (!ch) continue;
            ch->POWERUP();
            if (t->chip == ch) t->chip.reset();
            for (int f = 0; f < 15 && fail.empty(); ++f) frame();
        }
        const double limit = kSettleMs + kSettleMsPerCell * game.level->rows * game.level->cols;
        for (const double end = elapsedMs + limit; elapsedMs < end;) {
            if (!frame()) return;
            if (game._nothingIsHappening()) return;
        }
        bad("the win sequence never winds down: " + game.busyReport());
    }

    void play(int type, const TCase& k) {
        delta = k.delta;
        where = std::string(kTypeNames[type]) + " game";
        PLevel level = loadLevelText(k.text, &game, kTypeNames[type]);
        if (level->rows <= 0) {
            ++stats.refused;
            return;
        }
        ++stats.games;
        start(level);
        TM3Game::TRest rest;
        where += ", start";
        if (!settle(rest)) return;
        bool won = rest == TM3Game::REST_WON;
        for (int m = 0; m < k.moves; ++m) {
            where = std::string(kTypeNames[type]) + " game, move " + std::to_string(m + 1) + " (" +
                    kTypeNames[game.matchType] + ")";
            if (rest == TM3Game::REST_STUCK) ++stats.stuck;
            move(true);
            if (refusedSave) break;
            if (!fail.empty() || !settle(rest)) return;
            won = won || rest == TM3Game::REST_WON;
        }
        if (won) {
            ++stats.wins;
            where = std::string(kTypeNames[type]) + " game, win sequence";
            winSequence();
        }
        // The level goes as the game screen lets it go: with whatever is still under way.
        game.setLevel(nullptr);
    }
};
}  // namespace

void playSetup(const std::string& contentDir) {
    if (tablesRead) return;
    tablesRead = true;
    // Log lines are kept in memory until a log file is chosen; a long run must not pile them up.
    plat::setLogFile("/dev/null");
    plat::setVirtualTime(true);
    initPowerUpMax();
    const std::string keep = dataRoot;
    dataRoot = contentDir.empty() || contentDir.back() == '/' ? contentDir : contentDir + "/";
    tables().loadImages = false;
    tables().loadBoardData();
    dataRoot = keep;
}

std::string playCaseLevel(const uint8_t* data, size_t size) {
    TBytes in(data, size);
    return makeCase(in).text;
}

std::string playCase(const uint8_t* data, size_t size, TPlayStats* stats) {
    TPlayStats local;
    TPlayStats& st = stats ? *stats : local;
    ++st.cases;
    TBytes in(data, size);
    const TCase k = makeCase(in);
    seedRnd(k.seed);
    for (int type = 0; type < 3; ++type) {
        TPlayer p(in, st);
        p.play(type, k);
        if (!p.fail.empty()) return p.fail;
    }
    return "";
}
