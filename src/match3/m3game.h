#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match3/boardlayer.h"
#include "match3/level.h"
#include "match3/m3board.h"
#include "match3/m3boardfx.h"
#include "match3/m3records.h"

// The board controller: runs the level being played. Every frame it updates
// the tiles and chips in a fixed order, lets chips fall, slide and refill,
// settles swaps, and reads the player's moves in the current match type:
// swap (exchange two neighbours), chain (drag a path through touching same
// chips) or group (click a group of three or more). It resolves matches,
// makes bonus chips and runs their effects, and answers the game screen:
// is the board at rest, is any move left, what move to hint.
class TM3Game : public TM3Board {
public:
    std::vector<PTile> CreatorsList;
    int swapsCount = 0;
    int64_t nextCoin = 0;
    PTile myNextCoinRandomTile;
    PTile overTilePom;
    PTile overTileAny, overTileAnyWithChips, _overTile;
    PTile _lastOver;
    int mx = 0, my = 0;
    bool dragging = false;  // swapDim is set
    TDim swapDim;
    PTile swapTile;
    TChipList zaznaczone;  // chain-mode selection, in path order
    PChip _lastAdded, _lastChip;
    int matcheSamoistne = 0, matcheDzwieki = 0;
    int puzzles = 0;
    int tilesToCollect = 0;
    int bylOstatniTiles = 0;
    int isChest = 0;
    int isBomb = 0, isCrossFire = 0, isBomb2 = 0, isCrossFire2 = 0, _isAnyBonus = 0;
    int log_matches4 = 0, log_matches5 = 0, log_matches6 = 0, log_matchesMore = 0;
    int64_t blyskTime = 0;
    float blyskA = 0, dBlyskA = 0;
    int blyski = 0;
    int64_t poblyskTime = 0;

    // The board's own effects (their pictures are the effect lists').
    std::vector<PM3Ghost> ghosts;
    std::vector<PM3Flight> flights;
    std::vector<PM3Discard> discards;

    // Moves the player (or the bot) made in this level: swaps started,
    // chains and groups resolved, bonus chips fired by hand.
    int movesPlayed = 0;
    // The rest check of the game screen: 1 once the resting board was checked.
    int checked = 0;
    // Watchdog: a board busy, or resting without a move, for longer than
    // this is stuck (a debug-log line).
    int64_t busyLimitMs = 60000;
    int64_t busyMs = 0;
    bool watchdogTripped = false;
    int refreshes = 0;  // whole-board refreshes in this level

    // ---- level ----
    void setLevel(const PLevel& l);
    void setLevelPosition(float x, float y);

    // ---- per frame ----
    void update();
    void controlGame(int locked);
    // Drawing passes over the background (drawBack draws that).
    void draw();
    void drawDebug() {}
    void drawMyLine(float x1, float y1, float x2, float y2, float alpha);
    bool _drawStillLayer() override;
    // The backdrop, tiles and border in one picture (drawBack shows it when
    // they are still); off, they are drawn directly every frame.
    TBoardLayer stillLayer;
    TBoardLayer bareLayer;  // the same without the border, under it while it fades
    bool stillLayerOn = true;
    void _drawLightened(const TChipList& chips);

    // ---- questions of the game screen ----
    // 1 when the board is at rest: no swap, shuffle, ghost, carried chip or
    // discard under way, every chip idle and not changing kind, no chip that
    // could fall or slide, no creator about to refill.
    int _nothingIsHappening() const;
    // 1 when a move is left in the match type (a bonus chip to fire counts).
    int _MatchLeft_short();
    // The best move for a hint (no tiles and maxMatch 0 when there is none).
    TMatchInfo _noMatchLeft();
    // The best swap with its two cell positions; none without a swap move.
    PM3Para getMatchPair();
    // The same answers by the literal scan through the match finders (each
    // swap made for a moment, each cell searched): the reference the fast
    // ones are checked against.
    int _MatchLeft_shortSlow();
    TMatchInfo _noMatchLeftSlow();
    // Once each time the board comes to rest, as the game screen's play
    // state does: no move left refreshes the whole board; every layer broken
    // and no puzzle piece left wins. Busy while the board is not at rest.
    // A board without a move that no refill could give one (holes, chests,
    // chains or puzzle pieces leave no room for a match, or there is no kind
    // to refill with) is not refilled over and over: it rests, stuck, until
    // something changes it (a power-up, a bonus chip, another match type).
    enum TRest { REST_BUSY, REST_CHECKED, REST_NO_MOVE, REST_WON, REST_IDLE, REST_STUCK };
    TRest checkRest();
    // Whether refilling every cell (all but the puzzle pieces) could give a
    // move in the match type, whatever kinds came.
    bool refillCanGiveMove() const;
    // Every layer broken and no puzzle piece on the board.
    bool goalsMet();
    // What keeps the board busy, for the watchdog's line.
    std::string busyReport() const;

    // ---- moves (the input handlers and the bot play through these) ----
    // A player's swap: the cascade counters start again.
    bool playSwap(const PTile& a, const PTile& b);
    // A chain of 3 or more same chips in path order; false when it is not one.
    bool playChain(const std::vector<PTile>& path);
    // A click in group mode: fires a bonus chip or resolves the group.
    bool playClick(const PTile& t);
    // Fires the bonus chip on the tile by hand (swap mode's second click).
    bool fireBonus(const PTile& t);

    // ---- swaps ----
    int _chipsMayBeSwaped(const PTile& a, const PTile& b) const;
    void swapChips(const PTile& a, const PTile& b);
    void reverse(const PTile& a, const PTile& b);
    void _swapForMoment(TTile& a, TTile& b);
    void clickTile(const PTile& t);
    PTile getTileByMousePosition();
    PTile getChipByPositionVector(const PTile& t, int dc, int dr) const;
    TDim getTilesVector(const TTile& a, const TTile& b) const;
    static int getKierunek(const TDim& v);

    // ---- chain selection ----
    PChip getLastAddedChip() const;
    PChip getLastBeforeAddedChip() const;
    int _canAddToChain(const PTile& a, const PTile& b) const;
    TChipList _canAddToChain2(const PTile& a, const PTile& b) const;

    // ---- lookups ----
    PChip getChipByPos(int r, int c) const;
    TChipList getChipsSQR(int r, int c, int radius) const;
    TChipList getAllChips() const;
    TChipList getAllChipsLikeThis(const PChipData& kind) const;
    TChipList getAllChipsLikeThisById(int id) const;
    TChipList getRandomChips(int n) const;
    TChipList getRandomChipsWithout(int n, const PChipData& kind) const;
    bool getPuzzleDim(TDim& out) const;
    bool getBonusDim(int id, TDim& out) const;
    bool getBonusTypeDim(const std::string& type, TDim& out) const;
    bool getChainDim(int layers, TDim& out) const;
    int isBonus(int id) const;
    int isChain(int layers) const;
    int isAnyBonus() const { return isCrossFire || isBomb ? 1 : 0; }
    int isBonusType(const std::string& type) const;
    int isBonusType2(const std::string& type) const;
    void startPoblysk();
    void cleanUpFlashes();
    PTile _updateTileOver_BEZWZGLEDNIE2();

    // ---- gravity, refill, coins ----
    void _updateChipFall();
    void _updateChipSIDEFall();
    int _chipMayFallDown(int r, int c) const;
    int _chipMayFallDownMore(int r, int c) const;
    int _chipMaySideFallDown(int r, int c);
    // Which sides a chip could slide to now: bit 1 left, bit 2 right.
    int sideFallSides(int r, int c) const;
    // Per row, the columns a chip could fall or slide into (no chip, no discard, not a hole).
    void openCells(std::vector<uint64_t>& rows) const;
    void fallChip(int r, int c);
    void sideFallChip(int r, int c, int d);
    // A chip arrived one cell down: fall on, slide, or land.
    void chipArrived(int r, int c);
    void RandomMyChip(TTile& tile) override;
    PChipData getRandomChip() const;
    PChipData getRandomChip2() const;
    void ResetCoin();
    void RandomNextCoinTile();
    void GiveRandomCoin();
    TChipList getAllChipsForCoin() const;
    // The coin on the tile is taken: the screen counts it, the chip goes.
    void collectCoin(TTile& t);

    // ---- matches and bonus chips ----
    int _isMatch(TTile& tile) override;
    // In swap mode a landed chip may complete a line; after a long cascade
    // from one move (refills that keep completing lines, as with a single
    // kind) the lines that land wait for the player's next move.
    void _isLandedMatch(TTile& tile) override;
    static constexpr int kMaxCascade = 25;
    int cascade = 0;  // matches of landed chips since the player's last move
    // Whole-board refills for want of a move since the player's last move.
    static constexpr int kMaxRefillsInARow = 3;
    int refillsInARow = 0;
    // The player (or the bot) made a move: the cascade and refill counts
    // start again. The move doors below call it; the game screen calls it
    // when a power-up changes the board.
    void playerMoved();
    void resolveGroup(const PTile& clicked, const TChipList& group);
    void resolveChain(const TChipList& chain);
    void _moveFantomsToOne(const TChipList& chips, const PTile& tile);
    void giveBonus(int count, const PChip& target);
    void createBonusOnChip(const PChip& chip, const PChipData& kind, int withEffect);
    void createBonus1();
    PChipData getRandomBonus1() const;
    PChipData getRandomBonus() const;
    std::string getRandomBonusType() const;
    TChipList createChipsList() const;
    TChipList createChipsList2() const;
    std::vector<PM3Para> createChipsRandomPaires(TChipList chips, int n) const;

    // ---- bonus effects ----
    void firePowerUp(TChip& chip) override;
    void BONUS_BOMB(TChip& chip);
    void BONUS_CROSSFIRE(TChip& chip);
    void BONUS_HORIZONTAL(TChip& chip);
    void BONUS_VERTICAL(TChip& chip);
    void BONUS_SUCK(TChip& chip);
    void BONUS_ROTATE(TChip& chip);
    void BONUS_SHUFFLE(TChip& chip);
    void BOMB(int r, int c, int radius);
    void CROSS(int r, int c, int delay, int kind);
    void CROSS2(int r, int c, int delay, float phase, float step);
    void CROSS_HORIZONTAL(int r, int c, int n);
    void CROSS_VERTICAL(int r, int c, int n);
    void CROSS_FAKE(const PTile& tile);
    void SUCK(int r, int c, int radius);
    void ROTATE(int r, int c, int n);
    void ROTATE_TILE(float x, float y, int r, int c, int delay);
    void SHUFFLE(int n);

    // ---- the board's own effects ----
    PBoardEffect createOdpad(const PChip& chip, const PTile& tile, int delay) override;
    PBoardEffect carryDown(const PChip& chip, const PTile& tile) override;
    // Every chip but the puzzle pieces falls off the board; the cells get new
    // chips chosen so that the board has a move and, in swap mode, no line
    // standing, in the match type the screen is changing to (changingMatchType)
    // or else the current one. When the last has fallen the screen hears
    // refillDone. A board without moves (REFILL_NO_MOVE, from checkRest) shows
    // the "no match left" caption; the screen's own callers (a match-type
    // change, the shuffle power-up) ask without it.
    enum TRefillCause { REFILL_ASKED, REFILL_NO_MOVE };
    void sendAllToOdpady(TRefillCause cause = REFILL_ASKED);
    // The match type a refill is planned for.
    int refillMatchType() const;

private:
    int64_t watchLast = 0;
    int watchFrame = 0;
    bool restSeen = false;          // the board rested with a move since the watchdog last looked
    int checkedType = -1;           // the match type the resting board was checked in
    bool checkedStuck = false;      // and whether it was found stuck then
    bool stuckLogged = false;
    float frameAlphaSet = -1;       // the border alpha last handed to the level
    const TLevel* frameAlphaLevel = nullptr;

    void resetLevelState();
    void _updateTiles();
    void _updateTileSwaps();
    void _updateTileChip();
    void _updateTileOver();
    void _updateFrameAlpha();
    void _updateOverAnim();
    void _updatePary();
    void _updateChipsGroup();
    void _updateBoardEffects();
    void _updateGhosts();
    void _updateFlights();
    void _updateDiscards();
    void randomizeAll();
    void _updateBlysk();
    void _updatePoblysk();
    void _updateWatchdog();
    void _control_SWAP();
    void _control_CHAIN();
    void _control_CLICK();
    uint64_t stillLayerFrame = 0;  // the frame whose drawBack showed the layer, plus one
    // The border's common opacity when the still layer can show the board
    // (1 at rest); negative when the parts must be drawn directly.
    float _stillBorderAlpha() const;
    void _drawTilesPass();
    void _drawChipsPass();
    void _drawChips();
    void _drawChain();
    void _drawBoardEffects();
    void coinCheck();
    void countMatch(int n);
    PTile tileAt(int r, int c) const;
    // The cell without a reference count (hot loops), none outside the grid.
    TTile* cellAt(int r, int c) const {
        if (!level || r < 0 || c < 0 || r >= level->rows || c >= level->cols) return nullptr;
        return level->tile[static_cast<size_t>(r)][static_cast<size_t>(c)].get();
    }
    // The chip is carried or flown by an effect, or waits in a shuffle pair: not the board's to move.
    bool movedByEffect(const TChip& ch) const;
    // A chip carried off around (cx, cy): drawn whirling in (suck) or spinning away (rotate).
    void startFlight(const PTile& t, float cx, float cy, int delay, TFlightLook look);
    bool finishChangeToBonus(TChip& ch);
    TChipList groupUnderPointer();
    std::vector<PChipData> refillKinds() const;
};

// The kind a bonus of a match of `count` chips becomes, by match type and
// hero: the ids of the bonus table (0 when none).
int bonusIdFor(int matchType, int hero, int count, int threshold);
