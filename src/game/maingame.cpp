// The game screen's flow: set-up, a level's start, the frame loop, the state
// machine from the intro through play to the win or loss, the clock, the
// score, the match-type change and the in-game menu.
#include "game/maingame.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "game/captions.h"
#include "game/fireworks.h"
#include "game/flying.h"
#include "game/losescreen.h"
#include "game/particles.h"
#include "game/winscreen.h"
#include "game/lightning.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "match3/background.h"
#include "match3/boardimages.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/m3script.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/framestats.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "util/strings.h"
#include "world/profilemanager.h"

TMainGame* mainGame = nullptr;
TMainGameLinks mainGameLinks;

namespace {
// Seconds before the match type may be changed again, and idle time before a hint.
constexpr float kMatchTypeCooldown = 60;
constexpr int64_t kHintDelay = 10000;

// Null when there is no profile manager or it holds no profile; each caller below falls back to a
// default then.
TProfile* currentProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Calls f on each non-null tile, row by row; nothing happens without a level.
template <class F>
void eachTileOf(const PLevel& level, F f) {
    if (!level) return;
    for (auto& row : level->tile)
        for (auto& t : row)
            if (t) f(*t);
}

int64_t now() { return plat::millisecs(); }
}  // namespace

// ---- the board's view -----------------------------------------------------------------------

std::string TMainGameHooks::state() const { return game->state; }
void TMainGameHooks::addScore(float x, float y, int score) { game->addScore(x, y, score); }
void TMainGameHooks::useCoin(TTile& tile) { game->useCoin(tile); }
void TMainGameHooks::chainBroken() { game->chainBroken = 1; }
void TMainGameHooks::puzzlePickedUp() { game->puzzlePickedUp(); }
int TMainGameHooks::changingMatchType() const { return game->changingMatchType; }
int TMainGameHooks::hero() const { return game->heroIndex(); }
int TMainGameHooks::levelTime() const { return game->levelTime; }
int TMainGameHooks::levelNumber() const {
    const TProfile* p = currentProfile();
    return p ? p->nrLevelu : 0;
}
void TMainGameHooks::movePlayed(const std::string& what) {
    // The trace carries the level's score at the time of the move, 0 without a level.
    traceEvent("move", {{"move", what}, {"score", traceRaw(std::to_string(game->level ? game->level->score : 0))}});
}
bool TMainGameHooks::showTiles() const { return true; }
bool TMainGameHooks::showTileAfterFlash() const { return true; }
float TMainGameHooks::oznP() const { return game->oznP; }
void TMainGameHooks::refillDone() { game->refillDone(); }

// ---- set-up --------------------------------------------------------------------------------------

TMainGame::TMainGame() {
    id = "MAIN-GAME";
    hooks.game = this;
    m3Game.screen = &hooks;
    for (int i = 0; i < 3; ++i) typeButton[i] = createTypeButton(i, pos1X, pos1Y);
    TOptions::gameScreen = this;
}

// Detaches only where the options and the effects still point at this screen, leaving any other
// screen's registration alone.
TMainGame::~TMainGame() {
    if (TOptions::gameScreen == this) TOptions::gameScreen = nullptr;
    if (gameEffects.host == this) gameEffects.attach(nullptr, nullptr);
}

void TMainGame::setup() {
    _setupGUI();
    _setupGame();
    _setupTexts();
    systemFont = loadFontCached(dataRoot + "gfx/fonts/Bookman.ttf", 12);
}

void TMainGame::_setupGame() {
    m3Game.loadBoardData();
    loadBoardImages(m3Game.img);
    setupEffects();
    // The hint arrows share the tutorial's pictures; without a tutorial they load here.
    for (int i = 0; i < 2; ++i)
        if (!arrowImages[i]) {
            arrowImages[i] = loadImageChecked(dataRoot + (i == 0 ? "gfx/gui/tutorial/arrow.png"
                                                                  : "gfx/gui/tutorial/arrow2.png"));
            if (arrowImages[i]) plat::midHandleImage(arrowImages[i]);
        }
}

void TMainGame::_setupTexts() {
    PTxtFile t = loadLangText(dataRoot + "txt/mainGame.txt");
    txtScore = textLine(t, 1);
    txtTime = textLine(t, 2);
    for (int i = 0; i < 3; ++i) txtMatch[i] = textLine(t, 5 + i);
    txtLevel = textLine(t, 8);
    txtTilesLeft = textLine(t, 9);
    txtPuzzlesLeft = textLine(t, 10);
    for (int i = 0; i < 6; ++i) {
        txtPowerUp[i] = textLine(t, 11 + 2 * i);
        txtPowerUpOpis[i] = textLine(t, 12 + 2 * i);
    }
    txtNotAvailable = textLine(t, 23);
    txtCharged = textLine(t, 24);
    txtReadyToUse = textLine(t, 25);
    txtPicKTile1 = textLine(t, 26);
    txtPickTile2 = textLine(t, 27);
    txtPickTile3 = textLine(t, 28);
    txtPickTile4 = textLine(t, 29);
}

// ---- the profile -------------------------------------------------------------------------------

int TMainGame::profileHero() const {
    const TProfile* p = currentProfile();
    return p ? p->hero : -1;
}

// 0 for hero 0 and 1 for anything else, including the -1 returned when no profile is loaded; the
// board's hook reports this index.
int TMainGame::heroIndex() const { return profileHero() == 0 ? 0 : 1; }

bool TMainGame::timedMode() const {
    const TProfile* p = currentProfile();
    return p && upper(p->gameMode) == "TIMED";
}

std::string TMainGame::profileMatchType() const {
    const TProfile* p = currentProfile();
    return p ? upper(p->matchType) : std::string("SWAP");
}

bool TMainGame::inPlay() const { return state == "NORMAL"; }

// ---- a level -------------------------------------------------------------------------------------

void TMainGame::setLevel(const PLevel& l) {
    level = l;
    gameEffects.attach(&m3Game, this);
    m3Game.setLevel(level);
    m3Game.pickedTile.reset();
    m3Game.setLevelPosition(timedMode() ? 512.0f : 534.0f, 386);
    allFlyingTiles.clear();
    allOdpady.clear();
    if (TProfile* p = currentProfile()) profileManager->reportSave(p->save(), "profile");
    for (auto& c : chipTab) c.reset();
    if (!level) return;
    if (!level->backGround) {
        // A level without a background of its own (a hand-made or damaged
        // save) plays over its stage's, never over black; the next save keeps it.
        const TProfile* p = currentProfile();
        PBackGround bg = getBackGround(p ? p->nrStageu : 1);
        if (!bg && !backGroundList.empty()) bg = backGroundList.front();
        if (bg) {
            plat::debugLog("game: the level has no background; showing background " + std::to_string(bg->id));
            level->backGround = bg;
        }
    }
    for (size_t i = 0; i < level->availableChips.size() && i < 6; ++i) {
        chipTab[i] = level->availableChips[i];
        level->powerUpId[i] = chipTab[i] ? chipTab[i]->id : 0;
    }
}

void TMainGame::setStartData() {
    setState("BEGIN");
    toExit = 0;
}

// Setting the same state again does nothing, so each change is traced once.
void TMainGame::setState(const std::string& s) {
    if (s == state) return;
    state = s;
    traceEvent("game-state", {{"state", s}});
}

// Needs setLevel to have filled chipTab; each power-up the profile has not unlocked loses its chip
// and its id.
void TMainGame::_preparePowerUps() {
    TProfile* p = currentProfile();
    if (!p || !level) return;
    p->checkPowerUps();
    for (int i = 0; i < 6; ++i)
        if (!p->powerUpUnlocked[i]) {
            chipTab[i].reset();
            level->powerUpId[i] = 0;
        }
}

// Resets the screen for a fresh start: fade at 1 heading to 0, the board and its border invisible,
// and no power-up mode, hint, strike or pending chips. The level clock ticks one second from now.
// The countdown's own second (secondTime) is set when play starts. _updatePuzzleBlask first acts
// after 12 s.
void TMainGame::_prepareSelf() {
    listaCzasow.clear();
    wynik.clear();
    if (TProfile* p = currentProfile()) p->gameType = "MAIN-GAME";
    fade = 1;
    dFade = 0;
    alpha = 0;
    dAlpha = 1;
    aSpeed = 0.015f;
    byloZnak = 0;
    znakPer = dZnakPer = 0;
    guiAlpha = 0;
    toExit = 0;
    hper = 0;
    dhper = 1;
    tryb = 0;
    chainBroken = 0;
    changingMatchType = 0;
    overPowerUp = -1;
    starsA = 1;
    checked = 0;
    std::fill(std::begin(bonusUse), std::end(bonusUse), 0);
    for (auto& s : powerUpShow) s[0] = s[1] = 0;
    chipsToDestroy.clear();
    vanishList.clear();
    arrows.clear();
    hintInfo.reset();
    lightning.reset();
    m3Game.rAlpha = m3Game.dRAlpha = 0;
    if (level) {
        level->setGlobalAlpha(0);
        level->setFrameAlpha(0);
    }
    m3Game.overTile.reset();
    m3Game.overTilePom.reset();
    m3Game.pickedTile.reset();
    m3Game.zaznaczone.clear();
    m3Game.checked = 0;
    const int64_t t = now();
    secondTime2 = t + 1000;
    secondTime = 0;
    setState("BEGIN");
    blaskPuzzliTime = t + 12000;
    clearAllEffects();
    StopBlysk();
}

// The match-type sign lands in the middle of the screen while the two
// captions pass: they fly above and below it, clear of its edges.
void TMainGame::_introCaptionRows(int kind, float& top, float& bottom) const {
    // Kinds outside 0..2 are clamped; without the sign picture the rows stay as given.
    const plat::PImage& sign = trybImg[std::clamp(kind, 0, 2)];
    if (!sign) return;
    constexpr float kGap = 12;
    const float half = static_cast<float>(sign->height) / 2;
    const plat::PFont big = napisFonts.size() > 1 ? napisFonts[1] : nullptr;
    const plat::PFont small = napisFonts.empty() ? nullptr : napisFonts[0];
    // The font's line box is taller than its letters; half of it is enough room.
    const float hTop = big ? static_cast<float>(plat::textHeight(big, txtMatch[std::clamp(kind, 0, 2)])) / 2 : 50;
    const float hBottom = small ? static_cast<float>(plat::textHeight(small, txtLevel + " 0")) / 2 : 36;
    // The rows only move outward. With a sign 200 high (half 100) and a caption box 80 high (hTop
    // 40), top = min(280, 384 − 100 − 12 − 24) = 248. A level box 30 high (hBottom 15) gives
    // bottom = max(460, 384 + 100 + 12 + 9) = 505.
    top = std::min(top, 384 - half - kGap - hTop * 0.6f);
    bottom = std::max(bottom, 384 + half + kGap + hBottom * 0.6f);
}

// The intro captions. The profile's match type (CHAIN 1, GROUP 2, anything else swap 0) starts at
// x −300 on the top row, and "Level n" starts at x 1300 on the bottom row. The sign appears 1 s
// later.
void TMainGame::_prepareNapisy() {
    allFlyingNapisy.clear();
    const std::string mt = profileMatchType();
    const int k = mt == "CHAIN" ? 1 : mt == "GROUP" ? 2 : 0;
    const TProfile* p = currentProfile();
    const TRGB cyan{0, 255, 255};
    float top = 280, bottom = 460;
    _introCaptionRows(k, top, bottom);
    createFlyingNapis(txtMatch[k], 1, -300, top, 312, cyan, 1, 1000);
    createFlyingNapis(txtLevel + " " + std::to_string(p ? p->nrLevelu : 0), 0, 1300, bottom, 612, cyan, -1, 1000);
    dZnakPer = 0;
    znakTime = now() + 1000;
}

// The same captions after a type change, five times quicker (200 in place of 1000), and taken from
// the board's new type. byloZnak is cleared so the sign shows again, and play waits in WAIT-TRYB
// for 1.5 s.
void TMainGame::_prepareNapisy2() {
    allFlyingNapisy.clear();
    const int k = std::clamp(m3Game.matchType, 0, 2);
    const TProfile* p = currentProfile();
    const TRGB cyan{0, 255, 255};
    float top = 280, bottom = 460;
    _introCaptionRows(k, top, bottom);
    createFlyingNapis(txtMatch[k], 1, -300, top, 312, cyan, 1, 200);
    createFlyingNapis(txtLevel + " " + std::to_string(p ? p->nrLevelu : 0), 0, 1300, bottom, 612, cyan, -1, 200);
    dZnakPer = 0;
    byloZnak = 0;
    znakPer = 0;
    znakTime = now() + 200;
    znakWaitTime = now() + 1500;
    setState("WAIT-TRYB");
}

void TMainGame::_prepareLog() { continueLevel = levelTime == 0 ? 1 : 0; }

void TMainGame::_prepareMusic() {
    if (globalSnd) globalSnd->playLevelMusic();
}

// Power-ups are pruned before _prepareSelf resets the per-level state. actLd may be null; then
// addScore never awards a star.
void TMainGame::prepare() {
    lcCaption.reset();
    _preparePowerUps();
    _prepareSelf();
    _prepareNapisy();
    _prepareLog();
    _prepareTypeButtons();
    _prepareMusic();
    actLd = level ? level->getMyLevelData() : nullptr;
    if (!actLd) plat::debugLog("game: the catalogue has no record of this level; its score bar stays empty");
    if (TProfile* p = currentProfile()) p->gameType = "MAIN-GAME";
    m3Game.ResetCoin();
    // Script steps (moves, autoplay) play on this board; the level's goals end an autoplay.
    setScriptBoard(&m3Game, [] { return mainGame && mainGame->level && mainGame->m3Game.goalsMet(); });
    // A level always starts from a saved state.
    saveOnLoopEnd();
    // Pending mouse and key input is dropped before the first frame of play.
    if (mouse) mouse->clear();
    plat::flushKeys();
    plat::flushMouse();
    _prepareDelta();
}

// Returns "MAIN-MENU" at once, without prepare, when there is no level or it has no rows. Each
// frame updates and draws before reading input, and board input is read only in NORMAL. The loop
// ends when a state sets toExit, or when fade reaches 1 with target 1 (NEXT-LEVEL), and returns
// wynik.
std::string TMainGame::mainLoop() {
    if (!level || level->rows <= 0) {
        plat::debugLog("game: there is no level to play; going to the main menu");
        return "MAIN-MENU";
    }
    prepare();
    while (!toExit) {
        clearFrame();
        plat::profiledPass("update", [&] { update(); });
        draw();
        if (lcCaption) lcCaption->draw();
        plat::resetDrawState();
        _drawFade();
        presentFrame(0, 1);
        _controlGUI();
        if (state == "NORMAL") _controlGame();
        _controlKEYBOARD();
        if (fade == 1 && dFade == 1) toExit = 1;
    }
    finish();
    clearParticles(&allParticles);
    return wynik;
}

// Saves the profile, stops every flash and glow on the board, its tiles and their chips, and gives
// back the paw cursor.
void TMainGame::finish() {
    if (profileManager && profileManager->profile) profileManager->save();
    m3Game.blyskA = m3Game.dBlyskA = 0;
    eachTileOf(level, [](TTile& t) {
        t.blyskA = t.dBlyskA = 0;
        if (t.chip) t.chip->aBlask = t.chip->dABlask = 0;
    });
    if (mouse) mouse->setCursor("paw");
    tryb = 0;
}

// ---- each frame -----------------------------------------------------------------------------------

void TMainGame::update() {
    // The time spent in update is kept in updateTime; the tutorial's update runs only during play.
    const int64_t t0 = now();
    frameInput();
    if (state == "NORMAL" && mainGameLinks.tutorialUpdate) mainGameLinks.tutorialUpdate(this);
    _updateState();
    _updateAlpha();
    _updateFade();
    updateFlyingCash();
    _updateOzn();
    _updateZnak();
    updateOdpady();
    updateFlyingChips();
    updateChipFantoms();
    _updatePowerUpShow();
    updateFlyingRes();
    _updateTryb();
    _updatePuzzleBlask();
    updateFireWorks();
    _updateGUI();
    if (hintInfo && state == "NORMAL") hintInfo->update(hintTime);
    _updateHper();
    _updateArrows();
    updateFlyingNapisy();
    // Each type button gets the level's change cooldown in seconds and the milliseconds left to
    // the next clock tick.
    const int64_t toTick = secondTime2 - now();
    for (auto& b : typeButton)
        if (b) b->update(level ? level->nextChangeTime : 0, toTick, mouse ? mouse->x : -1, mouse ? mouse->y : -1);
    if (cheatsEnabled && plat::keyDown(plat::key::LALT)) {
        // Developer switches of three tile drawing steps have no stand-in here: the keys are only read.
        for (char k : {'1', '2', '3'}) plat::keyHit(plat::keyForChar(k));
    }
    updateTime = now() - t0;
}

void TMainGame::_updateOzn() {
    // oznP swings between 0 and 1: on reaching its target the target flips.
    if (oznP == dOznP) dOznP = dOznP == 0 ? 1.0f : 0.0f;
    easeToward(oznP, dOznP, 0.02f);
}

void TMainGame::_updateHper() {
    // hper moves only once the screen has faded in (alpha 1) or while it fades out. guiAlpha
    // climbs by 0.05 per frame unit only while hper is 1 and drops to 0 otherwise. _STATE_Begin
    // waits for hper to pass 0.6.
    if (dAlpha == 0 || alpha == 1) easeToward(hper, dhper, 0.02f);
    if (hper == 1) guiAlpha = std::min(1.0f, guiAlpha + 0.05f * frameDelta);
    else guiAlpha = 0;
}

void TMainGame::_updatePuzzleBlask() {
    // Every 20 s, the first time 12 s after the start, each puzzle chip's blaskTime is zeroed.
    if (now() < blaskPuzzliTime) return;
    eachTileOf(level, [](TTile& t) {
        if (t.chip && t.chip->isPuzzle()) t.chip->blaskTime = 0;
    });
    blaskPuzzliTime = now() + 20000;
}

void TMainGame::_updateZnak() {
    // The sign's target becomes 1 once, at znakTime. The sign grows 0.04 per frame unit and
    // shrinks at twice that, so 0 to 1 takes 25 units and back takes 12.5. _STATE_Normal sets the
    // target back to 0 on every frame of play.
    if (!byloZnak && now() >= znakTime) {
        dZnakPer = 1;
        byloZnak = 1;
    }
    if (znakPer < dZnakPer) znakPer = std::min(dZnakPer, znakPer + 0.04f * frameDelta);
    else if (znakPer > dZnakPer) znakPer = std::max(dZnakPer, znakPer - 0.08f * frameDelta);
}

// ---- states -----------------------------------------------------------------------------------------

void TMainGame::_updateState() {
    // starsA fades back to 1 after addScore sets it to 0 for a new star.
    starsA = std::min(1.0f, starsA + 0.6f * frameDelta);
    if (state != "NORMAL") hideHint();
    // States are compared upper-cased. LOSE needs no step, because the lose screen runs inside
    // LOSE and sets the next state before LOSE returns. Any unknown state falls back to NORMAL.
    const std::string s = upper(state);
    if (s == "BEGIN") _STATE_Begin();
    else if (s == "BEGIN1") _STATE_BEGIN1();
    else if (s == "NORMAL") _STATE_Normal();
    else if (s == "WAIT-TRYB") _STATE_WaitTryb();
    else if (s == "WIN") _STATE_Win();
    else if (s == "WIN-END") _STATE_win_end();
    else if (s == "NEXT-LEVEL") _STATE_next_level();
    else if (s == "LOSE") {
    } else if (s == "MAIN-MENU") _STATE_Main_menu();
    else if (s == "RESTART") _STATE_Restart();
    else setState("NORMAL");
}

namespace {
// The board's border fades toward its target; the level's border pieces follow.
void stepFrameAlpha(TM3Game& g) {
    easeToward(g.rAlpha, g.dRAlpha, 0.05f);
    if (g.level) g.level->setFrameAlpha(g.rAlpha);
}
}  // namespace

void TMainGame::_STATE_Begin() {
    // Waits for hper to pass 0.6, then shows the level at full alpha with its border hidden and
    // calls initBegin.
    if (hper <= 0.6f) return;
    setState("BEGIN1");
    if (level) {
        level->setGlobalAlpha(1);
        level->setFrameAlpha(0);
    }
    initBegin();
    if (globalSnd) globalSnd->playMySound("level-begin", 1);
}

void TMainGame::_STATE_BEGIN1() {
    // Waits until every flying tile has landed, then fades the border to 1. Only then does play
    // start, with the countdown's first second, board flashes at 5 s and 7 s, and the first hint
    // at 10 s.
    updateFlyingTiles();
    stepFrameAlpha(m3Game);
    if (!allFlyingTiles.empty()) return;
    m3Game.dRAlpha = 1;
    if (m3Game.rAlpha < 1) return;
    setState("NORMAL");
    const int64_t t = now();
    secondTime = t + 1000;
    m3Game.blyskTime = t + 5000;
    m3Game.poblyskTime = t + 7000;
    hintTime = t + kHintDelay;
    // "Go!" as play starts.
    spawnCaption(4, 512, 384);
}

void TMainGame::_STATE_Normal() {
    // The board steps first. A pending type change takes effect once every discard has landed, and
    // a click on a coin collects it. A win ends this frame's work, so no type change or timing
    // runs after it.
    m3Game.update();
    // Every discard has landed and the cells are refilled: a change of type takes effect.
    if (changingMatchType && m3Game.discards.empty()) refillDone();
    dZnakPer = 0;
    if (mouse && mouse->leftPressed && m3Game.overTile && m3Game.overTile->chip && m3Game.overTile->chip->isCoin())
        useCoin(*m3Game.overTile);
    const TM3Game::TRest rest = m3Game.checkRest();
    checked = m3Game.checked;
    if (rest == TM3Game::REST_NO_MOVE) traceEvent("no-move-left");
    if (rest == TM3Game::REST_WON) {
        WIN();
        return;
    }
    if (rest == TM3Game::REST_BUSY) hideHint();
    if (cheatsEnabled) _cheatKeysNormal();
    // Buttons are tested in order and only the first under the mouse counts; ChangeMatchType takes
    // 1 to 3, hence mt + 1.
    if (mouse && mouse->leftPressed)
        for (auto& b : typeButton)
            if (b && b->_updateOver(mouse->x, mouse->y)) {
                // A clearing of the board in the middle of a cascade would drop
                // chips on their way out: the type changes on a board at rest.
                if (rest == TM3Game::REST_BUSY || changingMatchType) {
                    if (globalSnd) globalSnd->playBadMatch();
                } else {
                    ChangeMatchType(b->mt + 1);
                }
                break;
            }
    _updateTime();
    _updatePowerUpsOver();
    if (mouse && (mouse->leftPressed || mouse->leftHolded)) hideHint();
    // The state is tested again because _updateTime may have run LOSE and left NORMAL.
    if (state == "NORMAL" && now() >= hintTime) showHint();
}

void TMainGame::_STATE_WaitTryb() {
    // After a type change, play resumes 1.5 s after the new captions start.
    if (now() >= znakWaitTime) setState("NORMAL");
}

void TMainGame::_STATE_Win() {
    // The win sequence, one step per frame. The tutorial may hold it, then the queued chips fire
    // one per 250 ms, then the board settles, then the border fades out. Only then is the level
    // recorded and the end sequence begun.
    if (mainGameLinks.tutorialFadingForWin && mainGameLinks.tutorialFadingForWin()) return;
    eachTileOf(level, [](TTile& t) { t.myOverA = 0; });
    const int64_t t = now();
    if (t >= stateWinTime && !chipsToDestroy.empty()) {
        PChip ch = chipsToDestroy.front();
        chipsToDestroy.erase(chipsToDestroy.begin());
        // One that fired already (a line or a blast reached it) fires no
        // second time, and one that left its cell leaves the chip now there alone.
        PTile tile = ch->getTile();
        if (!ch->powerUpUsed && ch->state != "DESTROY" && tile && tile->chip == ch) ch->destroy(0);
        stateWinTime = t + 250;
        m3Game.update();
        return;
    }
    if (!m3Game._nothingIsHappening()) {
        m3Game.update();
        return;
    }
    m3Game.dRAlpha = 0;
    stepFrameAlpha(m3Game);
    allChipFantoms.clear();
    if (m3Game.rAlpha > 0) return;
    // The level is recorded once the win sequence has added its last points.
    landAllFlyingCash();
    if (TProfile* p = currentProfile(); p && level) p->giveActLevelData(*level);
    traceEvent("level-won", {{"score", traceRaw(std::to_string(level ? level->score : 0))},
                             {"stars", traceRaw(std::to_string(level ? level->stars : 0))},
                             {"cash", traceRaw(std::to_string(level ? level->cashCollected : 0))},
                             {"coins", traceRaw(std::to_string(level ? level->coinsCollected : 0))},
                             {"time", traceRaw(std::to_string(level ? level->czas : 0))}});
    initEnd();
    // The win screen opens 1.5 s later, in WIN-END.
    endTime = t + 1500;
    setState("WIN-END");
    lcCaption = createLCCaption();
}

void TMainGame::_STATE_win_end() {
    // Keeps the level hidden while the end tiles fly. winScreen's loop blocks until the player
    // leaves it; the game then heads for the park and fades out through NEXT-LEVEL.
    updateFlyingTiles();
    if (level) level->setGlobalAlpha(0);
    if (now() < endTime) return;
    StopBlysk();
    if (winScreen) winScreen->mainLoop();
    // The quest goes on in the park: a resumed game must not play (and credit) the won board again.
    if (TProfile* p = currentProfile()) p->gameType = "PARK";
    wynik = "PARK";
    setState("NEXT-LEVEL");
}

void TMainGame::_STATE_next_level() {
    // Sets the fade's target to 1; mainLoop ends when fade reaches it and returns "PARK".
    wynik = "PARK";
    dFade = 1;
}

void TMainGame::_STATE_Main_menu() {
    // This state and RESTART end the loop at the next test, without a fade.
    toExit = 1;
    wynik = "MAIN-MENU";
}

void TMainGame::_STATE_Restart() {
    toExit = 1;
    wynik = "RESTART-LEVEL";
}

// ---- the clock -----------------------------------------------------------------------------------------

void TMainGame::_updateTime() {
    // The level clock: once a second levelTime counts up and a non-zero type-change cooldown
    // counts down. It runs only during play, from _STATE_Normal.
    const int64_t t = now();
    if (t >= secondTime2) {
        secondTime2 = t + 1000;
        levelTime += 1;
        if (level && level->nextChangeTime != 0) level->nextChangeTime -= 1;
    }
    if (!timedMode() || !level) return;
    // In timed mode, once a second after the fade-in, 12 sparkles rise from y 570 toward the part
    // of the time bar still left. They start i × 1000 / 12 ms late (83, 166 … 1000 ms). With 30 of
    // 60 seconds left, f = 0.5 and they rise half the bar's height.
    if (alpha == 1 && t >= timePartTime) {
        timePartTime = t + 1000;
        // A level without a time limit shows no sparkles (and divides by nothing).
        if (level->maxCzas > 0 && level->czas > 0) {
            const int v = Rand(200, 255);
            const float f = std::min(1.0f, static_cast<float>(level->czas) / static_cast<float>(level->maxCzas));
            const float h = timeLine ? static_cast<float>(timeLine->height) : 0;
            for (int i = 1; i <= 12; ++i) {
                const float x = static_cast<float>(990 + Rand(0, 10));
                spawnParticle(3, x, 570, x, 570 - h * f, x, 570 - h * f / 2, TRGB{0, v, v}, 1, 0, 0.4f, 1, 0, 360,
                              PARTICLE_LIGHT, i * 1000 / 12, static_cast<int>(2000 * f));
            }
        }
    }
    // A level without a time limit has no countdown to run out.
    if (level->maxCzas <= 0) return;
    // The countdown takes one second off czas each second. At 0 it is held at 0 and LOSE runs,
    // which shows the lose screen before it returns.
    if (t >= secondTime) {
        secondTime = t + 1000;
        level->czas -= 1;
        if (level->czas <= 0) {
            level->czas = 0;
            LOSE();
        }
    }
}

// ---- score and coins ----------------------------------------------------------------------------------

int starsAfterScore(int score, int stars, const TLevelData* ld) {
    // At most one star per call, and only for a score strictly above the next threshold. With
    // score1 = 1000, a score of 1000 keeps 0 stars and 1001 gives 1. A score past two thresholds
    // at once gains one star now and the next on a later call. Three stars, a negative count or no
    // level data return stars unchanged.
    if (stars >= 3 || stars < 0 || !ld) return stars;
    const int threshold = stars == 0 ? ld->score1 : stars == 1 ? ld->score2 : ld->score3;
    return score > threshold ? stars + 1 : stars;
}

// The position is not used. A new star restarts the stars' fade-in and bursts fireworks at x 823
// for the third star and 750 for the others.
void TMainGame::addScore(float, float, int points) {
    if (!level) return;
    level->score += points;
    const int before = level->stars;
    const int after = starsAfterScore(level->score, before, actLd.get());
    if (after == before) return;
    level->stars = after;
    starsA = 0;
    fireworkBurst(after == 3 ? 823.0f : 750.0f, 20);
    traceEvent("star", {{"stars", traceRaw(std::to_string(after))}, {"score", traceRaw(std::to_string(level->score))}});
}

// Only a coin chip is taken: it leaves as a flying coin and is deleted, and the hovered tile and
// the mouse state are cleared.
void TMainGame::useCoin(TTile& tile) {
    if (!tile.chip || !tile.chip->isCoin()) return;
    createFlyingCoin(tile.dim.x, tile.dim.y);
    tile.chip->DeleteMe();
    m3Game.overTile.reset();
    if (mouse) mouse->clear();
}

// Records the level time, in seconds, at which each puzzle is picked up.
void TMainGame::puzzlePickedUp() { listaCzasow.push_back(levelTime); }

int TMainGame::isMatch() {
    // The swap mode's move search, whatever mode is played.
    const int keep = m3Game.matchType;
    m3Game.matchType = MATCH_SWAP;
    // The board's own type is put back before returning; a best match of 3 or more counts as a
    // move.
    const TMatchInfo m = m3Game._noMatchLeft();
    m3Game.matchType = keep;
    return m.maxMatch > 2 ? 1 : 0;
}

// ---- winning and losing ----------------------------------------------------------------------------

void TMainGame::WIN() {
    // Starts the win sequence. Every coin still on the board is collected and flashes stop. Each
    // chip whose data id is above 100 is queued for _STATE_Win to fire, and stateWinTime is now,
    // so the first fires at the next step.
    setState("WIN");
    if (globalSnd) globalSnd->playWINMusic();
    m3Game.zaznaczone.clear();
    if (mainGameLinks.tutorialEraseTip) mainGameLinks.tutorialEraseTip();
    tryb = 0;
    eachTileOf(level, [this](TTile& t) {
        t.myOverA = 0;
        if (t.chip && t.chip->isCoin()) useCoin(t);
    });
    m3Game.cleanUpFlashes();
    if (mainGameLinks.playLog) mainGameLinks.playLog(1);
    if (mouse) mouse->setCursor("paw");
    chipsToDestroy.clear();
    eachTileOf(level, [this](TTile& t) {
        if (t.chip && t.chip->cd && t.chip->cd->id > 100) chipsToDestroy.push_back(t.chip);
        t.StopBlysk();
        t.myOverA = 0;
    });
    stateWinTime = now();
    lightning.reset();
    StopBlysk();
    hideHint();
}

void TMainGame::CHEATWIN() {
    // Counts the puzzles still on the board as collected, records the level and goes straight to
    // NEXT-LEVEL, past the win sequence and the win screen, then saves.
    if (level) {
        int n = 0;
        eachTileOf(level, [&n](TTile& t) {
            if (t.chip && t.chip->isPuzzle()) ++n;
        });
        level->puzzles += n;
    }
    WIN();
    if (TProfile* p = currentProfile(); p && level) p->giveActLevelData(*level);
    setState("NEXT-LEVEL");
    if (mouse) mouse->setCursor("paw");
    if (profileManager && profileManager->profile) profileManager->save();
}

void TMainGame::LOSE() {
    // Blocks in the lose screen's loop. Its "RESTART" leads to RESTART, so the game screen returns
    // "RESTART-LEVEL"; any other answer, or no lose screen, leads to MAIN-MENU.
    if (mainGameLinks.playLog) mainGameLinks.playLog(0);
    m3Game.zaznaczone.clear();
    tryb = 0;
    hideHint();
    setState("LOSE");
    traceEvent("level-lost", {{"score", traceRaw(std::to_string(level ? level->score : 0))}});
    // The caption shows over the lose screen, which draws the particles.
    spawnCaption(8, 512, 384);
    const std::string answer = loseScreen ? loseScreen->mainLoop() : std::string("MAIN-MENU");
    if (answer == "RESTART") setState("RESTART");
    else setState("MAIN-MENU");
}

void TMainGame::StopBlysk() {
    // Stops every tile's flash and puts the board's next flash 500 s away and its next poblysk 30
    // s away.
    eachTileOf(level, [](TTile& t) { t.StopBlysk(); });
    const int64_t t = now();
    m3Game.blyskTime = t + 500000;
    m3Game.blyskA = m3Game.dBlyskA = 0;
    m3Game.poblyskTime = t + 30000;
}

// ---- the match type ---------------------------------------------------------------------------------

void TMainGame::ChangeMatchType(int kind) {
    // kind is 1 for swap, 2 for chain and 3 for group; anything else, or no level, is ignored. The
    // board's own type changes only in refillDone, once the discarded chips have all landed. The
    // cooldown set here lasts 60 clock seconds.
    if (kind < 1 || kind > 3 || !level) return;
    StopBlysk();
    changingMatchType = kind;
    traceEvent("match-type-change", {{"to", kind == 1 ? "SWAP" : kind == 2 ? "CHAIN" : "GROUP"}});
    sendAllToOdpady();
    level->nextChangeTime = static_cast<int>(kMatchTypeCooldown);
    static const char* const kNames[] = {"SWAP", "CHAIN", "GROUP"};
    if (TProfile* p = currentProfile()) p->matchType = kNames[kind - 1];
    level->matchType = kNames[kind - 1];
    // The chosen type's button to the main place, the others to the sides.
    static const int kSides[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    // For CHAIN (kind 2, m 1), button 1 goes to the main place, button 0 to the first and button 2
    // to the third.
    const int m = kind - 1;
    typeButton[m]->FlyTo(pos2X, pos2Y);
    typeButton[kSides[m][0]]->FlyTo(pos1X, pos1Y);
    typeButton[kSides[m][1]]->FlyTo(pos3X, pos3Y);
}

void TMainGame::refillDone() {
    // Applies a pending type as the board's index (kind − 1) and plays the shorter captions; with
    // no change pending it does nothing.
    if (!changingMatchType) return;
    m3Game.matchType = changingMatchType - 1;
    changingMatchType = 0;
    _prepareNapisy2();
}

void TMainGame::sendAllToOdpady() {
    m3Game.sendAllToOdpady();
}

void TMainGame::FireLightning(float x, float y, int count) {
    // Strikes count random chips of the board from (x, y); a new strike replaces one in progress.
    lightning = createLightning(static_cast<int>(x), static_cast<int>(y), m3Game.getRandomChips(count));
}

void TMainGame::goMENU() {
    // The options loop blocks until it closes, and its answer is upper-cased. Any answer but
    // RESTART or MAIN-MENU resumes play. playLog gets -2 for a restart and -1 for leaving, beside
    // 1 for a win and 0 for a loss.
    if (!options) return;
    tryb = 0;
    const std::string answer = upper(options->mainLoop(this));
    if (answer == "RESTART") {
        if (mainGameLinks.playLog) mainGameLinks.playLog(-2);
        setState("RESTART");
    } else if (answer == "MAIN-MENU") {
        if (mainGameLinks.playLog) mainGameLinks.playLog(-1);
        setState("MAIN-MENU");
        if (profileManager && profileManager->profile) profileManager->save();
    }
    if (mouse) mouse->clear();
}

// ---- input ------------------------------------------------------------------------------------------

void TMainGame::_controlGUI() {
    if (state != "NORMAL" || !Gui) return;
    if (Gui->clickedItem("MENU")) goMENU();
}

void TMainGame::_controlGame() {
    // A power-up mode takes the clicks for itself.
    if (tryb == 0) m3Game.controlGame(0);
}

void TMainGame::_controlKEYBOARD() {
    // Escape first leaves a power-up mode; only when none is active does it open the menu.
    if (state == "NORMAL" && plat::keyHit(plat::key::ESCAPE)) {
        if (tryb) tryb = 0;
        else goMENU();
    }
    // The keys below work only with cheats enabled.
    if (!cheatsEnabled) return;
    using plat::keyForChar;
    // Five more seconds on the clock, never past the level's own time.
    if (plat::keyHit(keyForChar('N')) && timedMode() && level) level->czas = std::min(level->maxCzas, level->czas + 5);
    if (plat::keyHit(keyForChar('J'))) hideHint();
    if (plat::keyHit(keyForChar('Q'))) addScore(0, 0, 3000);
    if (inPlay()) {
        if (plat::keyHit(keyForChar('E'))) CHEATWIN();
        if (plat::keyHit(keyForChar('W'))) WIN();
        if (plat::keyHit(keyForChar('P'))) LOSE();
        if (plat::keyHit(keyForChar('M'))) FireLightning(512, 384, 10);
        if (plat::keyHit(keyForChar('S'))) sendAllToOdpady();
        if (plat::keyHit(keyForChar('H'))) showHint();
    }
    if (plat::keyHit(keyForChar('R')) && level) level->CreateLevelFrames();
    // F6 unlocks every power-up, fills each empty slot from the level's available chips and
    // charges every slot to its maximum.
    if (plat::keyHit(plat::key::F6) && level) {
        if (TProfile* p = currentProfile())
            for (int& u : p->powerUpUnlocked) u = 1;
        for (int i = 0; i < 6; ++i) {
            if (!chipTab[i] && i < static_cast<int>(level->availableChips.size())) {
                chipTab[i] = level->availableChips[static_cast<size_t>(i)];
                level->powerUpId[i] = chipTab[i]->id;
            }
            level->powerUp[i] = powerUpMax[i];
        }
    }
}

void TMainGame::_cheatKeysNormal() {
    // F1 to F4 turn the hovered chip into bonus chips 103, 106, 109 and 112; a kind the tables
    // lack is logged and skipped.
    static const int kBonus[4] = {103, 106, 109, 112};
    const int keys[4] = {plat::key::F1, plat::key::F2, plat::key::F3, plat::key::F4};
    for (int i = 0; i < 4; ++i) {
        if (!plat::keyHit(keys[i]) || !m3Game.overTile || !m3Game.overTile->chip) continue;
        PChipData kind = m3Game.getBonusChipData(kBonus[i]);
        if (!kind) {
            plat::debugLog("game: the bonus tables have no chip " + std::to_string(kBonus[i]));
            continue;
        }
        m3Game.createBonusOnChip(m3Game.overTile->chip, kind, 1);
    }
}
