/*
 * Picks and plays one move for the current board. choose first fills a per-cell value table from
 * the level's tiles, then snapshots the board into a move finder and runs the generator for the
 * game's match type (swaps, chains or clicked groups), then bonus firing; each candidate goes
 * through offer, which keeps the highest score and, in modest mode, a list of every offer for
 * modestChoice to draw from. The value table, rows and cols are shared state, so cellValue only
 * means something after valueCells in the same choose call. play turns a chosen move back into the
 * game's own swap, chain, click or fire calls.
 */
#include "match3/m3bot.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/movefinder.h"
#include "match3/tile.h"
#include "platform/random.h"
#include "util/strings.h"

// Writes the kind name and then each cell as row,column, e.g. "swap 3,4 3,5"; kNames follows the
// Kind enum order, so the two must change together.
std::string TBotMove::text() const {
    static const char* const kNames[] = {"none", "swap", "chain", "click", "fire"};
    std::string s = kNames[kind];
    for (const auto& [r, c] : cells) {
        s += ' ';
        s += std::to_string(r);
        s += ',';
        s += std::to_string(c);
    }
    return s;
}

// ---- what cells are worth ----------------------------------------------------------------

void TM3Bot::valueCells(TM3Game& game) {
    const TLevel& L = *game.level;
    rows = L.rows;
    cols = L.cols;
    // Rebuilt on every choose, so a board whose size changed between moves gets a fresh table
    // indexed r * cols + c.
    value.assign(static_cast<size_t>(rows * cols), 0.0f);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TTile& t = *L.tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Base worth 1 per cell, raised by what stands on or beside it. Example: a kind-2 tile
            // with a chain and one chest neighbour gives 1 + 10 + 6 + 5 = 22.
            float v = 1;
            if (t.kind() == 2) v += 10;
            else if (t.kind() == 3) v += 12;
            if (t.chain > 0) v += 6;
            const int nb[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
            for (const auto& n : nb)
                if (PTile x = L.getTile(n[0], n[1]); x && x->chest > 0) v += 5;
            value[static_cast<size_t>(r * cols + c)] = v;
        }
    // Around a layered cell: clearing the cells above it or beside it brings
    // new chips there, and with them new chances to match on it.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int k = L.tile[static_cast<size_t>(r)][static_cast<size_t>(c)]->kind();
            if (k != 2 && k != 3) continue;
            // Walks upward from the layered cell until a kind-0 tile, giving each cell passed +2;
            // bonuses from several layered cells below stack.
            for (int above = r - 1; above >= 0; --above) {
                if (L.tile[static_cast<size_t>(above)][static_cast<size_t>(c)]->kind() == 0) break;
                value[static_cast<size_t>(above * cols + c)] += 2;
            }
            for (int d : {-1, 1}) {
                PTile side = L.getTile(r, c + d);
                if (side && side->kind() != 0) value[static_cast<size_t>(r * cols + c + d)] += 2;
            }
        }
    // The cells under a puzzle piece: clearing them brings it down.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TTile& t = *L.tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!t.chip || !t.chip->isPuzzle()) continue;
            for (int below = r + 1; below < rows; ++below) {
                const TTile& b = *L.tile[static_cast<size_t>(below)][static_cast<size_t>(c)];
                if (b.kind() == 0) break;
                // The cell directly under the piece gets +9, each further one +5, stopping at the
                // first kind-0 tile. Example: a piece at row 2 with open cells down to row 5 adds
                // 9, 5, 5.
                value[static_cast<size_t>(below * cols + c)] += below == r + 1 ? 9.0f : 5.0f;
            }
        }
}

float TM3Bot::cellValue(int r, int c) const {
    // Off-board cells are worth 0, so callers may probe neighbours without checking bounds.
    if (r < 0 || c < 0 || r >= rows || c >= cols) return 0;
    return value[static_cast<size_t>(r * cols + c)];
}

// What firing the bonus chip at (r, c) would reach.
float TM3Bot::bonusValue(TM3Game& game, const TM3MoveFinder& f, int r, int c) const {
    PTile t = game.level->getTile(r, c);
    // An empty cell or a chip with no chip data reaches nothing and scores 0.
    if (!t || !t->chip || !t->chip->cd) return 0;
    const std::string typ = upper(t->chip->cd->typ);
    const int moc = t->chip->cd->moc;
    float v = 3;
    auto add = [&](int i, int j) {
        // A reached cell counts at 90% of its value, and only when the snapshot has a chip there;
        // the bonus's own cell is included by the area loop.
        if (f.inside(i, j) && f.at(i, j).chip) v += 0.9f * cellValue(i, j);
    };
    if (typ == "BOMB" || typ == "SUCK") {
        for (int i = r - moc; i <= r + moc; ++i)
            for (int j = c - moc; j <= c + moc; ++j)
                if (!(moc > 1 && std::abs(i - r) == moc && std::abs(j - c) == moc)) add(i, j);
    } else if (typ == "CROSSFIRE" || typ == "HORIZONTAL" || typ == "VERTICAL" || typ == "ROTATE") {
        // CROSSFIRE and ROTATE reach along both the row and the column, HORIZONTAL only the row,
        // VERTICAL only the column, each moc cells out from the chip.
        const bool row = typ != "VERTICAL", col = typ != "HORIZONTAL";
        for (int i = 1; i <= moc; ++i) {
            if (row) {
                add(r, c - i);
                add(r, c + i);
            }
            if (col) {
                add(r - i, c);
                add(r + i, c);
            }
        }
    }
    return v;
}

void TM3Bot::offer(TBotMove& best, TBotMove::Kind kind, std::vector<std::pair<int, int>> cells, float v) {
    // The jitter is added before the comparison, so near-equal moves win by chance; on an exact
    // tie the earlier offer stays.
    v += Rnd(0, jitter);
    // Every offer is recorded in modest mode, including ones that lose to the current best.
    if (modest) offered.push_back({kind, cells, v});
    if (best.kind != TBotMove::NONE && v <= best.value) return;
    best.kind = kind;
    best.cells = std::move(cells);
    best.value = v;
}

// ---- candidates ------------------------------------------------------------------------------

void TM3Bot::swapMoves(TM3Game& game, TM3MoveFinder& f, TBotMove& best) {
    std::vector<int> cellsHit;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int nb[2][2] = {{r, c + 1}, {r + 1, c}};
            for (const auto& n : nb) {
                if (!f.swapAllowed(r, c, n[0], n[1])) continue;
                TM3Cell &a = f.at(r, c), &b = f.at(n[0], n[1]);
                // Only pairs of idle cells are tried, since a moving chip would not be where the
                // snapshot says.
                if (!a.idle || !b.idle) continue;
                const bool bonusA = a.kind > 100, bonusB = b.kind > 100;
                // The swap is made in the snapshot, both ends are counted, then swapped back; the
                // second swap must stay or later candidates would be scored on a changed board.
                a.swapChipWith(b);
                cellsHit.clear();
                f.swapCountAt(r, c, &cellsHit);
                f.swapCountAt(n[0], n[1], &cellsHit);
                a.swapChipWith(b);
                std::sort(cellsHit.begin(), cellsHit.end());
                // The two counts can report the same cell when both ends join one line, so
                // duplicates are dropped before scoring.
                cellsHit.erase(std::unique(cellsHit.begin(), cellsHit.end()), cellsHit.end());
                if (cellsHit.empty() && !bonusA && !bonusB) continue;
                float v = 0;
                for (int k : cellsHit) v += cellValue(k / cols, k % cols);
                // Matches above three cells get 1.5 per extra cell: a 5-cell hit adds 3.
                if (cellsHit.size() > 3) v += 1.5f * static_cast<float>(cellsHit.size() - 3);
                // A swapped bonus fires where it arrives.
                if (bonusA) v += bonusValue(game, f, r, c);
                if (bonusB) v += bonusValue(game, f, n[0], n[1]);
                // A press on a coin takes the coin instead: the drag starts on the other chip.
                const bool coinA = a.kind == kCoinId, coinB = b.kind == kCoinId;
                // A swap of two coins is never offered.
                if (coinA && coinB) continue;
                if (coinA) offer(best, TBotMove::SWAP, {{n[0], n[1]}, {r, c}}, v);
                else offer(best, TBotMove::SWAP, {{r, c}, {n[0], n[1]}}, v);
            }
        }
}

void TM3Bot::fireMoves(TM3Game& game, TM3MoveFinder& f, TBotMove& best) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TM3Cell& x = f.at(r, c);
            // Skips empty, non-bonus (kind 100 or below), busy, changing and chest cells; this
            // runs in every match mode, after the mode's own generator.
            if (!x.chip || x.kind <= 100 || !x.idle || x.changing || x.chest) continue;
            // A chained bonus breaks its chain and goes; in swap mode it cannot be picked.
            if (x.chained && game.matchType == MATCH_SWAP) continue;
            offer(best, TBotMove::FIRE, {{r, c}}, bonusValue(game, f, r, c));
        }
}

void TM3Bot::groupMoves(TM3Game&, TM3MoveFinder& f, TBotMove& best) {
    std::vector<int> size;
    f.groupSizes(size);
    std::vector<int> seen(static_cast<size_t>(rows * cols), 0), stack, members;
    for (int i = 0; i < rows * cols; ++i) {
        // Only cells the finder reports in groups of 3 or more start a search, and seen keeps each
        // group from being searched twice.
        if (seen[static_cast<size_t>(i)] || size[static_cast<size_t>(i)] < 3) continue;
        const TM3Cell& s = f.cells[static_cast<size_t>(i)];
        if (!s.idle && s.chipMoving) continue;
        members.clear();
        stack.assign(1, i);
        seen[static_cast<size_t>(i)] = 1;
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            members.push_back(k);
            const int r = k / cols, c = k % cols;
            const int nb[4][2] = {{r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c}};
            for (const auto& q : nb) {
                if (!f.inside(q[0], q[1])) continue;
                const int j = q[0] * cols + q[1];
                const TM3Cell& x = f.cells[static_cast<size_t>(j)];
                // Flood fill over 4-connected usable, non-puzzle cells of the start cell's kind.
                if (seen[static_cast<size_t>(j)] || !x.usable() || x.puzzle || x.kind != s.kind) continue;
                seen[static_cast<size_t>(j)] = 1;
                stack.push_back(j);
            }
        }
        float v = 0;
        int click = members[0];
        for (int k : members) {
            v += cellValue(k / cols, k % cols);
            // The clicked cell takes a second hit when the group makes a bonus.
            if (cellValue(k / cols, k % cols) > cellValue(click / cols, click % cols)) click = k;
        }
        v += 1.5f * static_cast<float>(members.size() - 3);
        offer(best, TBotMove::CLICK, {{click / cols, click % cols}}, v);
    }
}

void TM3Bot::chainMoves(TM3Game&, TM3MoveFinder& f, TBotMove& best) {
    // A bounded depth-first search for the best path through each region of
    // idle same chips (8-connected).
    const int n = rows * cols;
    std::vector<int> path, bestPath;
    std::vector<char> on(static_cast<size_t>(n), 0);
    // total caps the whole search at 30000 calls across all start cells; each start gets at most
    // 1500 of it.
    int total = 30000, budget = 0;
    float bestV = 0;
    auto usable = [&](int k, int kind) {
        const TM3Cell& x = f.cells[static_cast<size_t>(k)];
        return x.usable() && x.idle && !x.puzzle && x.kind == kind && x.kind != 0 && x.kind != kCoinId;
    };
    std::function<void(int, int, float)> dfs = [&](int k, int kind, float v) {
        // Each call spends one unit; once below zero every further call returns at once, unwinding
        // the search.
        if (--budget < 0) return;
        // This local total is the path's score, the cell values plus 1.5 per cell beyond three; it
        // does not touch the outer budget.
        const float total = v + (path.size() > 3 ? 1.5f * static_cast<float>(path.size() - 3) : 0.0f);
        if (path.size() >= 3 && total > bestV) {
            bestV = total;
            bestPath = path;
        }
        const int r = k / cols, c = k % cols;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                if ((!dr && !dc) || !f.inside(r + dr, c + dc)) continue;
                const int j = (r + dr) * cols + c + dc;
                // on marks cells already in the current path, so a path never revisits a cell; it
                // is cleared on the way back so other branches may use it.
                if (on[static_cast<size_t>(j)] || !usable(j, kind)) continue;
                on[static_cast<size_t>(j)] = 1;
                path.push_back(j);
                dfs(j, kind, v + cellValue(r + dr, c + dc));
                path.pop_back();
                on[static_cast<size_t>(j)] = 0;
            }
    };
    for (int i = 0; i < n && total > 0; ++i) {
        const TM3Cell& s = f.cells[static_cast<size_t>(i)];
        if (!usable(i, s.kind)) continue;
        bestV = 0;
        bestPath.clear();
        path.assign(1, i);
        on[static_cast<size_t>(i)] = 1;
        // Example: a start whose search makes 400 calls leaves budget at 1100 and takes 400 from
        // total; a search that runs out leaves budget negative, clamped to 0, and takes the full
        // 1500.
        const int given = std::min(1500, total);
        budget = given;
        dfs(i, s.kind, cellValue(i / cols, i % cols));
        total -= given - std::max(budget, 0);
        on[static_cast<size_t>(i)] = 0;
        // Regions too small for a three-cell path offer nothing; bestV and bestPath are reset per
        // start.
        if (bestPath.size() < 3) continue;
        std::vector<std::pair<int, int>> cells;
        for (int k : bestPath) cells.emplace_back(k / cols, k % cols);
        offer(best, TBotMove::CHAIN, std::move(cells), bestV);
    }
}

TBotMove TM3Bot::modestChoice() {
    // Stable, so moves of equal score keep the order they were offered in.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const TBotMove& a, const TBotMove& b) { return a.value > b.value; });
    const int n = static_cast<int>(offered.size());
    const bool slip = Rnd(0, 1) < modestSlip;
    // Without a slip the draw is limited to the top min(n, max(1, modestTop)) moves: with 10
    // offers and modestTop 3 the index is drawn with an upper bound of 2; a slip widens it to all
    // 10.
    const int pick = Rand(0, (slip ? n : std::min(n, std::max(1, modestTop))) - 1);
    return offered[static_cast<size_t>(pick)];
}

TBotMove TM3Bot::choose(TM3Game& game) {
    TBotMove best;
    offered.clear();
    // With no level or no rows the result is a NONE move with no cells.
    if (!game.level || game.level->rows <= 0) return best;
    // Must run before any generator, which all score through cellValue.
    valueCells(game);
    TM3MoveFinder f;
    f.snapshot(*game.level);
    if (game.matchType == MATCH_SWAP) swapMoves(game, f, best);
    else if (game.matchType == MATCH_CHAIN) chainMoves(game, f, best);
    else groupMoves(game, f, best);
    // Swap mode fires a bonus chip with a second click on it.
    fireMoves(game, f, best);
    // In modest mode the returned move comes from the sorted list, not from best.
    if (modest && !offered.empty()) return modestChoice();
    return best;
}

bool TM3Bot::play(TM3Game& game, const TBotMove& m) {
    if (!game.level || m.cells.empty()) return false;
    auto tile = [&](size_t i) { return game.level->getTile(m.cells[i].first, m.cells[i].second); };
    switch (m.kind) {
    case TBotMove::SWAP:
        // A swap needs exactly two cells; the game's answer is returned as is.
        return m.cells.size() == 2 && game.playSwap(tile(0), tile(1));
    case TBotMove::CHAIN: {
        std::vector<PTile> path;
        for (size_t i = 0; i < m.cells.size(); ++i) path.push_back(tile(i));
        return game.playChain(path);
    }
    case TBotMove::CLICK:
        return game.playClick(tile(0));
    case TBotMove::FIRE:
        return game.fireBonus(tile(0));
    default:
        return false;
    }
}
