/*
 * Runs script steps on the board by injecting mouse input, as a player would, on the board that
 * setScriptBoard stored in file-level board and goals. A move step reads row and column pairs and
 * checks them against the level. plan turns them into pointer steps at the tiles' positions, and
 * inject sends one of these each frame. runMove reports again until every step has gone out and
 * one more frame has passed; then, when the move must be taken, it fails unless movesPlayed has
 * changed. Autoplay asks TM3Bot for a move only on a board at rest and feeds it through the same
 * runMove.
 */
#include "match3/m3script.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/display.h"
#include "app/script.h"
#include "app/trace.h"
#include "match3/level.h"
#include "match3/m3bot.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "platform/input.h"

namespace {
// Null until setScriptBoard names a board; while it is null, the steps fail with "no board is
// shown".
TM3Game* board = nullptr;
// May be empty; goalsMet then answers false, so autoplay stops only on its move count.
std::function<bool()> goals;

// One frame of pointer input: where, and what the left button does.
struct TPointerStep {
    float x, y;
    int button;  // 1 press, -1 release, 0 only move
};

const int kMaxCell = 999;  // far past any board; the board itself says what is outside

void inject(const TPointerStep& s) {
    // Tile positions are shifted by the letterbox origin before they are sent; with button 0 only
    // the move goes out.
    const float vx = s.x + letterbox.originX, vy = s.y + letterbox.originY;
    plat::injectMouseMove(vx, vy);
    if (s.button) plat::injectMouseButton(1, s.button > 0, vx, vy);
}

// The cells of a step's arguments (row, column pairs), checked against the board.
bool readCells(const TScriptStep& s, std::vector<std::pair<int, int>>& cells, std::string& why) {
    if (!board || !board->level) {
        why = "no board is shown";
        return false;
    }
    // An odd count would leave a row without its column, so the step fails before any cell is
    // read.
    if (s.args.size() % 2) {
        why = "cells are row and column pairs";
        return false;
    }
    for (size_t i = 0; i + 1 < s.args.size(); i += 2) {
        int r, c;
        // Each number only has to parse within 0..kMaxCell; level->inside then decides whether the
        // cell is on the board.
        if (!scriptInt(s.args[i], 0, kMaxCell, r) || !scriptInt(s.args[i + 1], 0, kMaxCell, c)) {
            why = "bad cell \"" + s.args[i] + " " + s.args[i + 1] + "\"";
            return false;
        }
        if (!board->level->inside(r, c)) {
            why = "cell " + std::to_string(r) + ", " + std::to_string(c) + " is outside the board";
            return false;
        }
        cells.emplace_back(r, c);
    }
    return true;
}

TPointerStep at(int r, int c, int button) {
    PTile t = board->level->getTile(r, c);
    return {t->dim.x, t->dim.y, button};
}

// The pointer steps that make a move, one per frame.
std::vector<TPointerStep> plan(const TBotMove& m) {
    std::vector<TPointerStep> p;
    const auto& cs = m.cells;
    switch (m.kind) {
    // Press on the first cell, move onto the second, release there: three frames.
    case TBotMove::SWAP:
        p = {at(cs[0].first, cs[0].second, 1), at(cs[1].first, cs[1].second, 0),
             at(cs[1].first, cs[1].second, -1)};
        break;
    case TBotMove::CHAIN:
        // Press on the first cell, one move for each further cell, release on the last; three
        // cells give four steps.
        p.push_back(at(cs[0].first, cs[0].second, 1));
        for (size_t i = 1; i < cs.size(); ++i) p.push_back(at(cs[i].first, cs[i].second, 0));
        p.push_back(at(cs.back().first, cs.back().second, -1));
        break;
    case TBotMove::CLICK:
        p = {at(cs[0].first, cs[0].second, 1), at(cs[0].first, cs[0].second, -1)};
        break;
    case TBotMove::FIRE:
        p = {at(cs[0].first, cs[0].second, 1), at(cs[0].first, cs[0].second, -1)};
        // Swap mode fires a bonus chip with a second click on it.
        if (board->matchType == MATCH_SWAP) {
            p.push_back(at(cs[0].first, cs[0].second, 1));
            p.push_back(at(cs[0].first, cs[0].second, -1));
        }
        break;
    // Any other kind gives no steps; runMove then waits one frame and goes straight to its check.
    default:
        break;
    }
    return p;
}

// A move step: its pointer steps run one a frame; then the board must have
// taken the move.
struct TMoveRun {
    std::vector<TPointerStep> steps;
    int movesBefore = 0;
};

// calls counts this step's frames from 0. With three pointer steps, calls 0 to 2 inject them, call
// 3 only waits, and call 4 compares movesPlayed with the count taken before the first step.
TStepResult runMove(TMoveRun& run, int calls, const std::string& what, bool mustTake) {
    if (static_cast<size_t>(calls) < run.steps.size()) {
        inject(run.steps[static_cast<size_t>(calls)]);
        return TStepResult::again();
    }
    // The last input reaches the board on this frame.
    if (static_cast<size_t>(calls) == run.steps.size()) return TStepResult::again();
    if (mustTake && board->movesPlayed == run.movesBefore)
        return TStepResult::fail("the board did not take the " + what);
    return TStepResult::next();
}

TStepResult moveStep(const TScriptStep& s, int calls, TBotMove::Kind kind, size_t minCells, bool mustTake) {
    // swap, chain and click-tile all share this record, and calls 0 refills it, so the frames of
    // one move step must not interleave with another's.
    static TMoveRun run;
    if (calls == 0) {
        std::vector<std::pair<int, int>> cells;
        std::string why;
        if (!readCells(s, cells, why)) return TStepResult::fail(why);
        // swap needs 2 cells, chain 3 and click 1; plan uses only the first ones for swap and
        // click.
        if (cells.size() < minCells) return TStepResult::fail("needs " + std::to_string(minCells) + " cells");
        TBotMove m;
        m.kind = kind;
        m.cells = cells;
        run.steps = plan(m);
        // Taken before any input, so runMove can see whether this move raised movesPlayed.
        run.movesBefore = board->movesPlayed;
    }
    return runMove(run, calls, s.name, mustTake);
}
}  // namespace

void setScriptBoard(TM3Game* game, std::function<bool()> goalsMet) {
    board = game;
    goals = std::move(goalsMet);
}

void registerBoardScriptSteps() {
    registerScriptStep("swap", 4, 4, [](const TScriptStep& s, int calls) {
        return moveStep(s, calls, TBotMove::SWAP, 2, true);
    });
    registerScriptStep("chain", 6, 1000, [](const TScriptStep& s, int calls) {
        return moveStep(s, calls, TBotMove::CHAIN, 3, true);
    });
    // mustTake is false here: a click that does not count as a move still passes.
    registerScriptStep("click-tile", 2, 2, [](const TScriptStep& s, int calls) {
        return moveStep(s, calls, TBotMove::CLICK, 1, false);
    });
    registerScriptStep("expect-idle", 0, 0, [](const TScriptStep&, int) {
        if (!board) return TStepResult::fail("no board is shown");
        if (!board->_nothingIsHappening()) return TStepResult::fail("the board is busy: " + board->busyReport());
        return TStepResult::next();
    });
    registerScriptStep("autoplay", 1, 1, [](const TScriptStep& s, int calls) {
        // One autoplay serves every autoplay step; start on call 0 resets its counts.
        static TBoardAutoplay play;
        if (calls == 0) {
            int want = 0;
            // With 0 moves, the first frame ends the step, since made >= want at once.
            if (!scriptInt(s.args[0], 0, kMaxAutoplayMoves, want))
                return badNumber("move count", s.args[0], 0, kMaxAutoplayMoves);
            play.start(want);
        }
        return play.frame();
    });
}

struct TBoardAutoplay::TRun {
    TMoveRun run;
    TM3Bot bot;
};

TBoardAutoplay::TBoardAutoplay() : r(std::make_unique<TRun>()) {}
TBoardAutoplay::~TBoardAutoplay() = default;

void TBoardAutoplay::start(int wantMoves) {
    want = wantMoves;
    r->bot.modest = modest;
    // Clearing these lets a TBoardAutoplay be started again; mustTake and the bot itself carry
    // over.
    made = waited = stepCall = 0;
    moving = false;
}

// False with no board or no goals callback.
bool TBoardAutoplay::goalsMet() const { return board && goals && goals(); }

TStepResult TBoardAutoplay::frame() {
    if (!board) return TStepResult::fail("no board is shown");
    // A move in flight comes first: its pointer steps and check frame finish before the goals or
    // the move count are looked at.
    if (moving) {
        TStepResult res = runMove(r->run, stepCall++, "bot's move", mustTake);
        // Again or a failure is passed on as it is; only Next counts the move.
        if (res.kind != TStepResult::Next) return res;
        moving = false;
        ++made;
        waited = 0;
    }
    // Checked right after a finished move too, so the step can end on the frame the last move is
    // confirmed.
    if (goalsMet() || made >= want) {
        traceEvent("autoplay-end", {{"moves", traceRaw(std::to_string(made))}, {"goals", goalsMet() ? "met" : "open"}});
        return TStepResult::next();
    }
    // A move only on a board at rest; a board that never comes to rest fails.
    if (!board->_nothingIsHappening() || board->checked == 0) {
        // 60 * 120 = 7200 frames of waiting in a row fail the run; waited goes back to 0 after
        // each finished move.
        if (++waited > 60 * 120) return TStepResult::fail("the board stayed busy: " + board->busyReport());
        return TStepResult::again();
    }
    TBotMove m = r->bot.choose(*board);
    if (m.kind == TBotMove::NONE) return TStepResult::fail("the bot finds no move on a board at rest");
    traceEvent("bot-move", {{"move", m.text()}});
    r->run.steps = plan(m);
    r->run.movesBefore = board->movesPlayed;
    moving = true;
    stepCall = 0;
    // The first pointer step goes out on the same frame the move is chosen, leaving stepCall at 1.
    return runMove(r->run, stepCall++, "bot's move", mustTake);
}
