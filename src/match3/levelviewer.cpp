/*
 * Runs the --play-level tool. runPlayLevel reads the arguments and checks the file and the board
 * data. It then sets up sound, backgrounds, power-up charges, the optional effects and the board,
 * and loops forever updating and drawing a TLevelViewer. The viewer serves both as the screen the
 * board reports to (score, coins, level clock, moves) and as the drawn screen. Its load reruns on
 * R to reread the file. A file-scope pointer to it lets the script hook ask whether the goals are
 * met.
 */
#include "match3/levelviewer.h"

#include <cstdio>
#include <memory>

#include "app/deltatime.h"
#include "app/display.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/script.h"
#include "app/startup.h"
#include "app/toolsession.h"
#include "app/trace.h"
#include "datafiles/fontcache.h"
#include "game/gameeffects.h"
#include "game/lightning.h"
#include "game/particles.h"
#include "gui/mouse.h"
#include "match3/background.h"
#include "match3/chip.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/m3script.h"
#include "match3/renderlevel.h"
#include "match3/tile.h"
#include "options/globalsnd.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/framestats.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"

namespace {

// Indexed by type, which holds MATCH_SWAP, MATCH_CHAIN or MATCH_GROUP.
const char* const kTypeNames[] = {"SWAP", "CHAIN", "GROUP"};

// The board with the game's own effects (particles, captions, flying chips,
// coins and lightning), or without them (--no-effects: the board alone).
class TLevelViewer : public TEkran, public TM3Screen, public TEffectsHost {
public:
    std::string file;
    int type = MATCH_SWAP;
    bool effects = true;
    TM3Game board;
    PLightning lightning;
    plat::PFont font;
    int score = 0;
    int coins = 0;
    int64_t levelMs = 0;
    int64_t lastTime = 0;
    bool won = false;

    // Each load problem goes to stderr. A level with no rows is refused before anything is reset,
    // so a failed reload leaves the current game in place.
    bool load() {
        PLevel level = loadLevel(file, &board, kTypeNames[type]);
        for (const auto& p : level->loadProblems) std::fprintf(stderr, "%s: %s\n", file.c_str(), p.c_str());
        if (level->rows <= 0) return false;
        score = coins = 0;
        levelMs = 0;
        won = false;
        lightning.reset();
        clearAllEffects();
        board.setLevel(level);
        if (effects) gameEffects.attach(&board, this);
        board.setLevelPosition(512, 386);
        board.rAlpha = 0;
        board.dRAlpha = 1;
        board.ResetCoin();
        // The flashes are set 5 s and 7 s after this load on the real clock.
        const int64_t now = plat::millisecs();
        board.blyskTime = now + 5000;
        board.poblyskTime = now + 7000;
        return true;
    }

    // ---- the game screen's part ----
    void addScore(float, float, int s) override { score += s; }
    void useCoin(TTile& t) override {
        if (!t.chip || !t.chip->isCoin()) return;
        ++coins;
        t.chip->DeleteMe();
        board.overTile.reset();
        if (mouse) mouse->clear();
    }
    int levelTime() const override { return static_cast<int>(levelMs / 1000); }
    void movePlayed(const std::string& what) override {
        traceEvent("move", {{"move", what}, {"score", traceRaw(std::to_string(score))}});
    }

    void update() override {
        frameInput();
        const int64_t now = plat::millisecs();
        // The first frame only records the time, so the level clock starts from zero and then adds
        // real milliseconds. A reload resets levelMs but keeps lastTime.
        if (lastTime) levelMs += now - lastTime;
        lastTime = now;
        if (plat::keyHit(plat::key::ESCAPE)) plat::requestClose();
        if (plat::keyHit(plat::keyForChar('R'))) {
            traceEvent("level-reload");
            if (!load()) std::fprintf(stderr, "play-level: cannot read %s any more\n", file.c_str());
        }
        // L: a lightning strike over ten chips, as the power-up strikes.
        if (effects && plat::keyHit(plat::keyForChar('L')) && !lightning) {
            traceEvent("lightning");
            lightning = createLightning(512, 384, board.getRandomChips(10));
        }
        board.update();
        if (effects) updateAllEffects();
        // A coin is taken with a click, whatever the match type.
        if (board.overTile && mouse && mouse->leftPressed && board.overTile->chip &&
            board.overTile->chip->isCoin())
            board.collectCoin(*board.overTile);
        board.controlGame(0);
        const TM3Game::TRest rest = board.checkRest();
        if (rest == TM3Game::REST_NO_MOVE) traceEvent("no-move-left");
        if (rest == TM3Game::REST_STUCK) traceEvent("no-move-left", {{"refill", "none can help"}});
        // won latches, so the trace event and log line fire once per load. load clears it again.
        if (rest == TM3Game::REST_WON && !won) {
            won = true;
            traceEvent("goals-met", {{"score", traceRaw(std::to_string(score))},
                                     {"moves", traceRaw(std::to_string(board.movesPlayed))},
                                     {"seconds", traceRaw(std::to_string(levelMs / 1000))}});
            plat::debugLog("play-level: the goals of " + file + " are met");
        }
    }

    void draw() override {
        plat::resetDrawState();
        plat::profiledPass("back", [&] { board.drawBack(); });
        plat::profiledPass("board", [&] { board.draw(); });
        if (effects) {
            plat::profiledPass("effects", [] { drawAllEffects(); });
            plat::profiledPass("lightning", [&] {
                if (lightning && lightning->draw()) lightning.reset();
            });
        }
        // Without a font the status line is skipped and the board alone is drawn.
        if (!font) return;
        plat::profiledPass("status line", [&] { _drawStatusLine(); });
    }

    void _drawStatusLine() {
        plat::resetDrawState();
        // Example: "SWAP   score 1200   moves 7   layers left 3   puzzle pieces left 0".
        std::string line = std::string(kTypeNames[type]) + "   score " + std::to_string(score) + "   moves " +
                           std::to_string(board.movesPlayed) + "   layers left " +
                           std::to_string(board.tilesToCollect) + "   puzzle pieces left " +
                           std::to_string(board.puzzles);
        if (coins) line += "   coins " + std::to_string(coins);
        if (won) line += "   - goals met!";
        plat::setColor(0, 0, 0);
        plat::setAlpha(0.55f);
        // A half-dark bar over the bottom 28 pixels keeps the text readable on any background.
        plat::drawRect(0, 740, 1024, 28);
        plat::setAlpha(1);
        plat::setColor(255, 244, 220);
        plat::drawText(font, line, 10, 744);
        plat::resetDrawState();
    }
};

TLevelViewer* viewer = nullptr;

// Usage errors exit with 2, while an unreadable file or missing board data exits with 1.
int usage(const char* why) {
    std::fprintf(stderr, "--play-level: %s\nusage: --play-level FILE [--match-type swap|chain|group] [--no-effects]\n",
                 why);
    return 2;
}
}  // namespace

int runPlayLevel(const std::vector<std::string>& args) {
    std::string file;
    int type = MATCH_SWAP;
    bool effects = true;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--match-type") {
            if (i + 1 >= args.size()) return usage("--match-type needs swap, chain or group");
            const std::string t = upper(args[++i]);
            if (t == "SWAP") type = MATCH_SWAP;
            else if (t == "CHAIN") type = MATCH_CHAIN;
            else if (t == "GROUP") type = MATCH_GROUP;
            else return usage("unknown match type");
        } else if (args[i] == "--no-effects") {
            effects = false;
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = commandPath(args[i]);
        } else {
            return usage(("unexpected argument " + args[i]).c_str());
        }
    }
    if (file.empty()) return usage("needs a level file");
    if (plat::fileType(file) != plat::FILETYPE_FILE) {
        std::fprintf(stderr, "play-level: cannot read the level %s\n", file.c_str());
        return 1;
    }
    if (!boardDataPresent("play-level")) return 1;
    // Any non-negative code from startToolSession ends the tool with that code.
    if (int code = startToolSession("Level: " + plat::stripDir(file), "play-level"); code >= 0) return code;
    plat::openAudio();
    static TGlobalSnd sounds;
    globalSnd = &sounds;
    sounds.setup();

    loadBackGroundList();
    initPowerUpMax();
    // Static, so the viewer outlives this function's locals and the pointer the script hook reads
    // stays valid.
    static TLevelViewer screen;
    viewer = &screen;
    screen.file = file;
    screen.type = type;
    screen.effects = effects;
    if (effects) {
        TParticle::setup();
        TTextParticle::setup();
        TScoreParticle::setup();
        TNumberParticle::setup();
        TPlateParticle::setupPlates();
        setupEffects();
    }
    screen.board.screen = &screen;
    screen.board.loadBoardData();
    loadBoardImages(screen.board.img);
    screen.font = loadFontCached("gfx/fonts/Bookman.ttf", 16);
    if (!screen.load()) {
        std::fprintf(stderr, "play-level: the level %s has no cells\n", file.c_str());
        return 1;
    }
    setScriptBoard(&screen.board, [] { return viewer && viewer->won; });

    TScreenScope scope("LEVEL-VIEWER");
    screen._prepareDelta();
    // The loop has no exit of its own. Escape calls plat::requestClose from inside update.
    for (;;) {
        clearFrame();
        screen.update();
        screen.draw();
        presentFrame(0, 1);
    }
}
