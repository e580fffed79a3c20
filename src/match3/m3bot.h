#pragma once
#include <string>
#include <utility>
#include <vector>

class TM3Game;
class TM3MoveFinder;

// A move as the player makes it: the cells it touches, in order.
struct TBotMove {
    enum Kind { NONE, SWAP, CHAIN, CLICK, FIRE } kind = NONE;
    std::vector<std::pair<int, int>> cells;  // (row, column)
    float value = 0;
    std::string text() const;
};

// The bot: picks a good move for the board's match type, not a random one.
// It values what a move destroys - layered cells above all, then chained
// chips, chests beside the cells, the cells under puzzle pieces - plus big
// matches (they make bonus chips) and what a bonus chip would reach; a small
// random jitter from the game's generator keeps games apart.
class TM3Bot {
public:
    float jitter = 1.5f;
    // A modest player (off: the best move every time): one of the `modestTop`
    // best moves, and with the chance `modestSlip` any move the board allows.
    // Its draws come from the game's generator, so a seeded run repeats.
    bool modest = false;
    int modestTop = 3;
    float modestSlip = 0.25f;

    TBotMove choose(TM3Game& game);
    // Plays the move through the board's move doors; false when refused.
    static bool play(TM3Game& game, const TBotMove& m);

private:
    std::vector<float> value;  // per cell: what destroying its chip is worth
    void valueCells(TM3Game& game);
    float cellValue(int r, int c) const;
    float bonusValue(TM3Game& game, const TM3MoveFinder& f, int r, int c) const;
    void swapMoves(TM3Game& game, TM3MoveFinder& f, TBotMove& best);
    void chainMoves(TM3Game& game, TM3MoveFinder& f, TBotMove& best);
    void groupMoves(TM3Game& game, TM3MoveFinder& f, TBotMove& best);
    void fireMoves(TM3Game& game, TM3MoveFinder& f, TBotMove& best);
    void offer(TBotMove& best, TBotMove::Kind kind, std::vector<std::pair<int, int>> cells, float v);
    std::vector<TBotMove> offered;  // every move offered, for the modest choice
    TBotMove modestChoice();
    int cols = 0, rows = 0;
};
