/*
 * Answers move questions from a flat snapshot of the board instead of the live level. snapshot
 * must run first; the swap, group and chain queries then read only cells. A swap is tested by
 * exchanging two cells' chip flags, counting straight runs and exchanging them back. Group sizes
 * come from a 4-connected flood fill. Chain answers come from 8-connected regions and from a
 * breadth-first search on a grid padded with an empty border, whose scratch arrays persist between
 * calls and are told apart by a search stamp. moveAfterRefill asks what cells still to be filled
 * could give.
 */
#include "match3/movefinder.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/tile.h"
#include "util/strings.h"

// Only chip flags are exchanged. hole, chest, chained and tileSwap stay with the cell, so a
// swapped-in chip is judged by its new cell's chest and chain.
void TM3Cell::swapChipWith(TM3Cell& o) {
    std::swap(kind, o.kind);
    std::swap(chip, o.chip);
    std::swap(changing, o.changing);
    std::swap(puzzle, o.puzzle);
    std::swap(idle, o.idle);
    std::swap(chipMoving, o.chipMoving);
    std::swap(chipBusy, o.chipBusy);
}

void TM3MoveFinder::snapshot(const TLevel& level) {
    rows = level.rows;
    cols = level.cols;
    cells.assign(static_cast<size_t>(rows * cols), TM3Cell{});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TTile& t = *level.tile[static_cast<size_t>(r)][static_cast<size_t>(c)];
            TM3Cell& x = at(r, c);
            x.hole = t.kind() == 0;
            x.chest = t.chest > 0;
            x.chained = t.chain > 0;
            x.tileSwap = !t.swap.expired();
            // A cell without a chip keeps chip false, kind 0 and every chip flag false, so
            // usable() is false for it.
            if (!t.chip) continue;
            const TChip& ch = *t.chip;
            x.chip = true;
            x.kind = ch.cd ? ch.cd->id : 0;
            x.changing = ch.isChanging();
            x.puzzle = ch.isPuzzle() != 0;
            x.idle = ch.state.empty();
            const std::string_view st = ch.state;
            // A state beginning with MOVE or FALL counts as moving; movingCheckSwap ignores this
            // while the cell is part of a swap.
            x.chipMoving = st.starts_with("MOVE") || st.starts_with("FALL");
            // Busy chips are refused even in the middle of a swap, unlike chips that are merely
            // moving.
            x.chipBusy = ch.isFlying() || ch.isChanging() || ch.state == "DESTROY";
        }
}

// ---- swap -----------------------------------------------------------------------------

int TM3MoveFinder::swapCountAt(int r, int c, std::vector<int>* out) const {
    const TM3Cell& s = at(r, c);
    // The start cell is checked only for usability, kind and puzzle; the moving test applies only
    // to the cells that join it.
    if (!s.usable() || s.kind == 0 || s.puzzle) return 0;
    const int colour = s.kind;
    auto joins = [&](int rr, int cc) {
        if (!inside(rr, cc)) return false;
        const TM3Cell& x = at(rr, cc);
        // Coins never match, and a chip on its way somewhere does not count.
        return x.usable() && x.kind != 0 && x.kind != kCoinId && x.kind == colour && !x.movingCheckSwap();
    };
    // Each while loop below stops at the first cell that does not join. up, down, left and right
    // are therefore run lengths that do not count the start.
    int up = 0, down = 0, left = 0, right = 0;
    while (joins(r - up - 1, c)) ++up;
    while (joins(r + down + 1, c)) ++down;
    while (joins(r, c - left - 1)) ++left;
    while (joins(r, c + right + 1)) ++right;
    // Example: two matching chips above and one below give v = 4. One to the left and none to the
    // right give h = 2, so only the vertical run counts.
    const int v = 1 + up + down, h = 1 + left + right;
    const bool vOk = v >= 3, hOk = h >= 3;
    if (!vOk && !hOk) return 0;
    if (out) {
        // The start cell is written once even when both runs count.
        out->push_back(r * cols + c);
        if (vOk) {
            for (int i = 1; i <= up; ++i) out->push_back((r - i) * cols + c);
            for (int i = 1; i <= down; ++i) out->push_back((r + i) * cols + c);
        }
        if (hOk) {
            for (int i = 1; i <= left; ++i) out->push_back(r * cols + c - i);
            for (int i = 1; i <= right; ++i) out->push_back(r * cols + c + i);
        }
    }
    // When both runs count, the start is counted in each, hence the minus one: v = 3 and h = 3
    // give 5.
    return (vOk ? v : 0) + (hOk ? h : 0) - (vOk && hOk ? 1 : 0);
}

bool TM3MoveFinder::swapAllowed(int r1, int c1, int r2, int c2) const {
    // Only the two cells are checked; adjacency is left to the callers, which pass right or lower
    // neighbours.
    if (!inside(r1, c1) || !inside(r2, c2)) return false;
    const TM3Cell &a = at(r1, c1), &b = at(r2, c2);
    return a.chip && b.chip && !a.chained && !b.chained && !a.chest && !b.chest;
}

int TM3MoveFinder::swapTotal(int r1, int c1, int r2, int c2) {
    TM3Cell &a = at(r1, c1), &b = at(r2, c2);
    // The exchange is undone before returning, so cells end unchanged. The method is non-const
    // only because it exchanges and restores.
    a.swapChipWith(b);
    // Each side is counted after the exchange, so a swap that makes lines at both cells scores
    // both.
    const int total = swapCountAt(r1, c1) + swapCountAt(r2, c2);
    a.swapChipWith(b);
    return total;
}

TM3MoveFinder::TSwap TM3MoveFinder::bestSwap() {
    TSwap best;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Only the right and lower neighbours are tried below, so each adjacent pair is tried
            // once.
            if (at(r, c).hole) continue;
            const int nb[2][2] = {{r, c + 1}, {r + 1, c}};
            for (const auto& n : nb) {
                if (!swapAllowed(r, c, n[0], n[1])) continue;
                const int total = swapTotal(r, c, n[0], n[1]);
                // best starts with total 0, so a swap making no match never replaces it, and r1
                // then stays -1.
                if (total > best.total) best = {r, c, n[0], n[1], total};
            }
        }
    return best;
}

bool TM3MoveFinder::anySwap() {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (at(r, c).hole) continue;
            // The scan returns at the first pair whose exchange makes a match.
            if (swapAllowed(r, c, r, c + 1) && swapTotal(r, c, r, c + 1) > 0) return true;
            if (swapAllowed(r, c, r + 1, c) && swapTotal(r, c, r + 1, c) > 0) return true;
        }
    return false;
}

bool TM3MoveFinder::anyStandingLine() const {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (swapCountAt(r, c)) return true;
    return false;
}

// ---- group ----------------------------------------------------------------------------

void TM3MoveFinder::groupSizes(std::vector<int>& size) const {
    const int n = rows * cols;
    size.assign(static_cast<size_t>(n), 0);
    std::vector<int> comp(static_cast<size_t>(n), -1), stack;
    std::vector<int> compSize;
    // member keeps coins and puzzle chips out of any group.
    auto member = [&](const TM3Cell& x) { return x.usable() && x.kind != 0 && x.kind != kCoinId && !x.puzzle; };
    for (int i = 0; i < n; ++i) {
        const TM3Cell& s = cells[static_cast<size_t>(i)];
        // Cells that cannot take part, puzzle chips and chips without a kind keep size 0.
        if (!s.usable() || s.puzzle || s.kind == 0) continue;
        if (!member(s)) {
            size[static_cast<size_t>(i)] = 1;  // a coin (or a chip without a kind) only finds itself
            continue;
        }
        // Each component is flooded once, from its first cell in row-major order; its later cells
        // just read compSize.
        if (comp[static_cast<size_t>(i)] < 0) {
            const int id = static_cast<int>(compSize.size());
            int count = 0;
            stack.assign(1, i);
            comp[static_cast<size_t>(i)] = id;
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                ++count;
                const int r = k / cols, c = k % cols;
                const int nb[4][2] = {{r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c}};
                for (const auto& q : nb) {
                    if (!inside(q[0], q[1])) continue;
                    const int j = q[0] * cols + q[1];
                    const TM3Cell& x = cells[static_cast<size_t>(j)];
                    // A neighbour joins only if it is unassigned, a member and of the start's
                    // kind. Each cell is therefore pushed at most once, and count ends as the
                    // component size.
                    if (comp[static_cast<size_t>(j)] >= 0 || !member(x) || x.kind != s.kind) continue;
                    comp[static_cast<size_t>(j)] = id;
                    stack.push_back(j);
                }
            }
            compSize.push_back(count);
        }
        // Example: three chips of one kind in an L shape share one id, and each of the three cells
        // gets size 3.
        size[static_cast<size_t>(i)] = compSize[static_cast<size_t>(comp[static_cast<size_t>(i)])];
    }
}

bool TM3MoveFinder::anyGroup() const { return bestGroupCell() >= 0; }

int TM3MoveFinder::bestGroupCell(int* sizeOut) const {
    std::vector<int> size;
    groupSizes(size);
    // bestSize starts at 2, so only groups of 3 or more qualify; strict greater keeps the first
    // cell of a largest group.
    int best = -1, bestSize = 2;
    for (int i = 0; i < rows * cols; ++i)
        if (!cells[static_cast<size_t>(i)].hole && size[static_cast<size_t>(i)] > bestSize) {
            best = i;
            bestSize = size[static_cast<size_t>(i)];
        }
    // sizeOut is 0 when no group qualifies.
    if (sizeOut) *sizeOut = best >= 0 ? bestSize : 0;
    return best;
}

// ---- chain ----------------------------------------------------------------------------

bool TM3MoveFinder::chainable(const TM3Cell& x, int colour) const {
    // Region building passes the start's kind as colour; passing x.kind itself tests only whether
    // the chip may chain at all.
    return x.usable() && x.kind != 0 && x.kind != kCoinId && x.kind == colour && x.idle;
}

void TM3MoveFinder::padChain() const {
    // The kinds of the idle chips a chain may pass through, on a grid with a
    // border of empty cells all round: no bounds checks in the searches.
    const int pw = cols + 2;
    // Example: a 3 x 4 board gives pw = 6 and 5 * 6 = 30 padded cells, with cell (r, c) at (r + 1)
    // * pw + c + 1.
    const size_t total = static_cast<size_t>(pw * (rows + 2));
    padKind.assign(total, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const TM3Cell& x = at(r, c);
            // Puzzle chips, coins and chips that are not idle stay 0, as does the border, so the
            // search never steps onto them.
            if (chainable(x, x.kind) && !x.puzzle) padKind[static_cast<size_t>((r + 1) * pw + c + 1)] = x.kind;
        }
    // The scratch arrays are resized only when the board size changes; otherwise old entries stay,
    // and the stamp tells them apart.
    if (stamp.size() != total) {
        stamp.assign(total, 0);
        dist.assign(total, 0);
        onRoute.assign(total, 0);
        // Resetting searchId together with the zeroed stamps means the next search's id, 1,
        // matches no old entry.
        searchId = 0;
    }
}

int TM3MoveFinder::chainRouteLength(int r, int c, std::vector<int>* route) const {
    const TM3Cell& s = at(r, c);
    // The start need not be idle: paddedRoute seeds it without looking at padKind.
    if (!s.usable() || s.puzzle || s.kind == 0) return 0;
    // padChain runs before every single query, so the route reflects the cells as they are now.
    padChain();
    return paddedRoute(r, c, route);
}

int TM3MoveFinder::paddedRoute(int r, int c, std::vector<int>* route) const {
    // A coin start takes kCoinId as colour; padKind never holds it, so the route from a coin has
    // length 1.
    const int colour = at(r, c).kind;
    const int pw = cols + 2;
    // Neighbour steps in the chain finder's order, and in the route builder's.
    const int kSteps[8] = {-pw - 1, -pw, -pw + 1, -1, 1, pw - 1, pw, pw + 1};
    // kRoute tries the four straight steps before the diagonals, which decides the route when
    // several neighbours qualify.
    const int kRoute[8] = {-pw, -1, 1, pw, -pw - 1, pw + 1, -pw + 1, pw - 1};
    // A cell's distance counts only when its stamp is this search's.
    const unsigned id = ++searchId;
    auto n = [&](int j) { return stamp[static_cast<size_t>(j)] == id ? dist[static_cast<size_t>(j)] : 0; };
    queue.clear();
    const int start = (r + 1) * pw + c + 1;
    stamp[static_cast<size_t>(start)] = id;
    dist[static_cast<size_t>(start)] = 1;
    // onRoute is cleared as each cell is stamped, so marks left by an earlier route walk do not
    // block this one.
    onRoute[static_cast<size_t>(start)] = 0;
    int farthest = start;
    queue.push_back(start);
    // queue grows while it is read by index qi, which makes this breadth-first: dist is 1 at the
    // start and grows by one per step.
    for (size_t qi = 0; qi < queue.size(); ++qi) {
        const int k = queue[qi];
        const int kn = dist[static_cast<size_t>(k)];
        for (int st : kSteps) {
            const int j = k + st;
            // A stamped cell is never revisited, so each dist is the first, shortest step count,
            // and the start is never re-entered.
            if (stamp[static_cast<size_t>(j)] == id || padKind[static_cast<size_t>(j)] != colour) continue;
            stamp[static_cast<size_t>(j)] = id;
            dist[static_cast<size_t>(j)] = kn + 1;
            onRoute[static_cast<size_t>(j)] = 0;
            // Strict greater keeps the first cell reached at the largest distance, in kSteps scan
            // order.
            if (kn + 1 > dist[static_cast<size_t>(farthest)]) farthest = j;
            queue.push_back(j);
        }
    }
    // The route builder: from the farthest node back to the start, each node once.
    auto cellOf = [&](int j) { return (j / pw - 1) * cols + (j % pw - 1); };
    int length = 1;
    if (route) route->assign(1, cellOf(farthest));
    onRoute[static_cast<size_t>(farthest)] = 1;
    // The start's distance becomes -1, which n() passes through, so the walk can tell when it has
    // arrived.
    dist[static_cast<size_t>(start)] = -1;
    int cur = farthest;
    // If no neighbour was found, farthest is the start itself; n is -1 at once and the length is
    // 1.
    while (n(cur) != -1) {
        const int cn = n(cur);
        int next = -1;
        for (int st : kRoute) {
            const int j = cur + st;
            const int nj = n(j);
            if (nj == 0 || onRoute[static_cast<size_t>(j)]) continue;
            // A step may go one closer, to the start, or sideways to a cell at the same distance,
            // so the route can be longer than the shortest path. onRoute stops the walk from
            // returning to a cell. The start is taken from any distance once it is the first
            // qualifying neighbour in kRoute order.
            if (nj == cn - 1 || nj == -1 || nj == cn) {
                next = j;
                break;
            }
        }
        // With no step left, the walk ends where it is, and length counts only the cells reached.
        if (next < 0) break;
        onRoute[static_cast<size_t>(next)] = 1;
        ++length;
        if (route) route->push_back(cellOf(next));
        cur = next;
    }
    // length counts the farthest cell and every cell stepped to, including the start when reached.
    return length;
}

void TM3MoveFinder::chainRegions(std::vector<int>& comp, std::vector<int>& compSize, bool stopAtThree) const {
    // Regions of idle same chips, 8-connected.
    const int total = rows * cols;
    comp.assign(static_cast<size_t>(total), -1);
    compSize.clear();
    std::vector<int> stack;
    for (int i = 0; i < total; ++i) {
        const TM3Cell& s = cells[static_cast<size_t>(i)];
        // Each region is seeded from its first chainable, non-puzzle cell in row-major order.
        if (comp[static_cast<size_t>(i)] >= 0 || s.puzzle || !chainable(s, s.kind)) continue;
        const int id = static_cast<int>(compSize.size());
        int count = 0;
        stack.assign(1, i);
        comp[static_cast<size_t>(i)] = id;
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            ++count;
            const int r = k / cols, c = k % cols;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    if ((!dr && !dc) || !inside(r + dr, c + dc)) continue;
                    const int j = (r + dr) * cols + c + dc;
                    // Each cell gets a region id once, so count ends as the region's size.
                    if (comp[static_cast<size_t>(j)] >= 0) continue;
                    if (!chainable(cells[static_cast<size_t>(j)], s.kind)) continue;
                    comp[static_cast<size_t>(j)] = id;
                    stack.push_back(j);
                }
        }
        compSize.push_back(count);
        // With stopAtThree, the scan ends at the first region of three or more and leaves later
        // cells at -1; anyChain only needs that region to exist.
        if (stopAtThree && count >= 3) return;
    }
}

int TM3MoveFinder::chainReach(int i, const std::vector<int>& comp, const std::vector<int>& compSize) const {
    const TM3Cell& s = cells[static_cast<size_t>(i)];
    if (!s.usable() || s.puzzle || s.kind == 0) return 0;
    // A chip inside a region reaches exactly its region.
    if (comp[static_cast<size_t>(i)] >= 0) return compSize[static_cast<size_t>(comp[static_cast<size_t>(i)])];
    // A start chip that is not idle (or a coin) reaches the regions beside it.
    if (s.kind == kCoinId) return 1;
    const int r = i / cols, c = i % cols;
    // sum starts at 1 for the start chip itself; seen holds at most the eight neighbours' region
    // ids.
    int seen[8], nSeen = 0, sum = 1;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            if ((!dr && !dc) || !inside(r + dr, c + dc)) continue;
            const int j = (r + dr) * cols + c + dc;
            const int id = comp[static_cast<size_t>(j)];
            if (id < 0 || !chainable(cells[static_cast<size_t>(j)], s.kind)) continue;
            // Two neighbours in one region add it once. Example: a busy start beside two cells of
            // one region of size 4 and one cell of a region of size 2 reaches 1 + 4 + 2 = 7.
            if (std::find(seen, seen + nSeen, id) != seen + nSeen) continue;
            seen[nSeen++] = id;
            sum += compSize[static_cast<size_t>(id)];
        }
    return sum;
}

bool TM3MoveFinder::anyChain() const {
    std::vector<int> comp, compSize;
    chainRegions(comp, compSize, true);
    // A region of three is a chain by itself.
    for (int size : compSize)
        if (size >= 3) return true;
    // Reaching this loop means no region hit three, so chainRegions ran to the end and comp is
    // complete.
    for (int i = 0; i < rows * cols; ++i)
        if (!cells[static_cast<size_t>(i)].hole && chainReach(i, comp, compSize) >= 3) return true;
    return false;
}

int TM3MoveFinder::bestChainCell(int* lengthOut, std::vector<int>* route) const {
    std::vector<int> comp, compSize;
    chainRegions(comp, compSize, false);
    // Largest reach first: a route never holds more chips than its start
    // reaches, so most cells need no search once a long route is known. Ties
    // go to the first cell in row-major order, as a plain scan finds them.
    std::vector<std::pair<int, int>> order;  // (-reach, cell)
    for (int i = 0; i < rows * cols; ++i) {
        const TM3Cell& s = cells[static_cast<size_t>(i)];
        if (s.hole || s.chest) continue;
        const int reach = chainReach(i, comp, compSize);
        if (reach >= 3) order.emplace_back(-reach, i);
    }
    // Sorting ascending puts the largest reach first and, within one reach, the lowest cell index
    // first.
    std::sort(order.begin(), order.end());
    int best = -1, bestLen = 2;
    // padChain runs once for all the searches below, since cells do not change between them.
    if (!order.empty()) padChain();
    for (const auto& [negReach, i] : order) {
        // Once reach falls below the best length, no later cell can beat it, because reaches only
        // decrease down the list.
        if (-negReach < bestLen) break;
        // A cell whose reach only equals the best length and that lies after the current best
        // cannot win a tie, so its search is skipped.
        if (-negReach == bestLen && i > best) continue;
        const int len = paddedRoute(i / cols, i % cols, nullptr);
        // Ties go to the lower cell index. best >= 0 stops a route of only two chips from being
        // taken on a tie with the starting bar of 2.
        if (len > bestLen || (len == bestLen && best >= 0 && i < best)) {
            best = i;
            bestLen = len;
        }
    }
    if (lengthOut) *lengthOut = best >= 0 ? bestLen : 0;
    // The winner's route is searched again to fill route, since the loop searched without
    // recording one.
    if (route && best >= 0) paddedRoute(best / cols, best % cols, route);
    return best;
}

bool TM3MoveFinder::anyMove(int matchType) {
    // Any match type other than chain or group is treated as swap.
    if (matchType == MATCH_CHAIN) return anyChain();
    if (matchType == MATCH_GROUP) return anyGroup();
    return anySwap();
}

bool TM3MoveFinder::anyBonusToFire(int matchType) const {
    // The loop stops at the first qualifying chip; a chip changing kind or not idle is passed
    // over.
    for (const TM3Cell& x : cells)
        if (x.chip && x.kind > 100 && !x.hole && !x.chest && !x.changing && x.idle &&
            !(matchType == MATCH_SWAP && x.chained))
            return true;
    return false;
}

// ---- what a refill could give ------------------------------------------------------------

bool TM3MoveFinder::moveAfterRefill(int matchType, const std::vector<char>& fill) const {
    // A refilled cell without a chest may hold a chip that matches.
    auto open = [&](int r, int c) {
        // Only cells marked in fill count, whatever they hold now; fill is indexed r * cols + c
        // and needs rows * cols entries.
        return inside(r, c) && fill[static_cast<size_t>(r * cols + c)] && !at(r, c).chest && !at(r, c).hole;
    };
    if (matchType == MATCH_SWAP) {
        auto swappable = [&](int r, int c) { return open(r, c) && !at(r, c).chained; };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                    // Any three consecutive open cells in a row or column could be given one kind;
                    // the test below asks whether one of them can swap.
                    if (!open(r, c) || !open(r + dr, c + dc) || !open(r + 2 * dr, c + 2 * dc)) continue;
                    // A chip of the line's kind swapped in from beside it completes it.
                    for (int k = 0; k < 3; ++k) {
                        const int ar = r + k * dr, ac = c + k * dc;
                        if (!swappable(ar, ac)) continue;
                        static const int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
                        for (const auto& side : kSides) {
                            const int br = ar + side[0], bc = ac + side[1];
                            bool inLine = false;
                            // A neighbour inside the line itself does not count as the swap
                            // partner.
                            for (int j = 0; j < 3; ++j) inLine = inLine || (br == r + j * dr && bc == c + j * dc);
                            // Example: a line from (2, 0) to (2, 2) with (1, 1) open and unchained
                            // gives true through the pair (2, 1) and (1, 1).
                            if (!inLine && swappable(br, bc)) return true;
                        }
                    }
                }
        return false;
    }
    // Chains join cells through all eight neighbours, groups through four:
    // three cells joined so make a move.
    const bool diagonal = matchType == MATCH_CHAIN;
    // seen marks cells across all starts, so each open cell is flooded once.
    std::vector<char> seen(static_cast<size_t>(rows * cols), 0);
    std::vector<int> stack;
    for (int i = 0; i < rows * cols; ++i) {
        if (seen[static_cast<size_t>(i)] || !open(i / cols, i % cols)) continue;
        int count = 0;
        seen[static_cast<size_t>(i)] = 1;
        stack.assign(1, i);
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            // Any three open cells joined this way make a move, so the flood returns as soon as it
            // counts three.
            if (++count >= 3) return true;
            const int r = k / cols, c = k % cols;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    // Without diagonal, steps where both dr and dc are nonzero are skipped,
                    // leaving the four straight neighbours.
                    if ((!dr && !dc) || (!diagonal && dr && dc) || !open(r + dr, c + dc)) continue;
                    const int j = (r + dr) * cols + c + dc;
                    if (seen[static_cast<size_t>(j)]) continue;
                    seen[static_cast<size_t>(j)] = 1;
                    stack.push_back(j);
                }
        }
    }
    // No joined set of three open cells exists anywhere.
    return false;
}
