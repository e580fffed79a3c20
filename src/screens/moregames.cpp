/*
 * Runs the more-games screen. Each visit reads the list into a vector of slots and lays them out
 * in perspective around the selected index ind, which stays fixed after reading. A step animates p
 * toward -1 or 1, while offsets move every slot part of the way toward its neighbour's layout.
 * When p arrives, check rotates the games one slot through the vector and createTabs restores the
 * layout. A click on the selected picture opens its address in the browser, and the loop runs
 * until the black cover has closed.
 */
#include "screens/moregames.h"

#include <algorithm>
#include <cmath>

#include "app/deltatime.h"
#include "app/display.h"
#include "app/ekran.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/rcmfile.h"
#include "gui/mouse.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "util/strings.h"

TMoreGames* moreGames = nullptr;

namespace {
// The list is a few lines per game; a far bigger file is not ours.
constexpr long long kMaxListBytes = 256 * 1024;

// A picture named by the list must lie inside the game folder: a relative
// path without "..", so a crafted list cannot make the game read elsewhere.
bool gamePicturePath(const std::string& p) {
    // An empty path, an absolute one or any backslash fails at once. "gfx/a/../b.png" fails below
    // on its ".." part, while "gfx/..b.png" passes, since only whole parts are compared.
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
    for (const auto& part : split(p, "/"))
        if (part == "..") return false;
    return true;
}
}  // namespace

// With language "pl", "gfx/gui/more/back.jpg" becomes "gfx/gui/more/pl/back.jpg", and a path
// without a slash just gets "pl/" in front.
std::string languagePicture(const std::string& rel) {
    const size_t slash = rel.rfind('/');
    const std::string own = slash == std::string::npos ? language + "/" + rel
                                                       : rel.substr(0, slash + 1) + language + "/" + rel.substr(slash + 1);
    // Only the existence test adds dataRoot; the answer stays relative, so callers prefix dataRoot
    // themselves.
    return plat::fileExists(dataRoot + own) ? own : rel;
}

void TMoreGames::setup() {
    // The screen's own pictures and GUI are made once; only the list is read on every visit.
    if (!gui) {
        back = loadImageChecked(dataRoot + languagePicture("gfx/gui/more/back.jpg"));
        if (back) plat::midHandleImage(back);
        gui = loadGui(dataRoot + "gfx/gui/more/more.gui");
        const char* reads[2] = {"gfx/gui/more/read.png", "gfx/gui/more/read2.png"};
        for (int i = 0; i < 2; ++i) {
            readImg[static_cast<size_t>(i)] = loadImageChecked(dataRoot + languagePicture(reads[i]));
            if (readImg[static_cast<size_t>(i)]) plat::midHandleImage(readImg[static_cast<size_t>(i)]);
        }
    }
    readGames(dataRoot + "data/MORE_GAMES.dat");
    createTabs();
}

void TMoreGames::readGames(const std::string& path) {
    int n = 0;
    TRCMFile f;
    long long size = plat::fileSize(path);
    // A negative size skips the load, as does an oversized file. In both cases n stays 0, and the
    // screen gets just its four empty slots.
    if (size > kMaxListBytes) {
        plat::debugLog("the games list " + path + " is too big: no games shown");
    } else if (size >= 0) {
        f.Load(path);
        n = f.getInt("games::i");
        // A count of 40 becomes 32 and a negative count 0; the clamped n bounds both the slot
        // vector and the loop below.
        if (n < 0 || n > kMaxGames) {
            plat::debugLog("the games list " + path + " counts " + std::to_string(n) + " games: using " +
                           std::to_string(std::clamp(n, 0, kMaxGames)));
            n = std::clamp(n, 0, kMaxGames);
        }
    }
    // The layout is n + 2 empty slots in front, the n games, then two empty slots behind. With n =
    // 3 that makes 10 slots: the games sit in 5, 6 and 7, and ind is 5.
    games.assign(static_cast<size_t>(2 * n + 4), TGameCom{});
    for (int i = 1; i <= n; ++i) {
        const std::string g = "games::game" + std::to_string(i) + "::";
        TGameCom& slot = games[static_cast<size_t>(n + 1 + i)];
        slot.id = f.getInt(g + "id");
        slot.url = trim(f.getString(g + "url"));
        const std::string gfx = trim(f.getString(g + "gfx"));
        // A game without a usable picture keeps its id and address but is never drawn, and _next
        // and _prev never step onto it.
        if (gfx.empty()) continue;
        if (!gamePicturePath(gfx)) {
            plat::debugLog("the games list names a picture outside the game folder: " + gfx);
            continue;
        }
        slot.img = loadImageChecked(dataRoot + languagePicture(gfx));
        if (slot.img) plat::midHandleImage(slot.img);
    }
    // The first game starts selected; with no games, ind is 2 in four empty slots.
    ind = n + 2;
}

void TMoreGames::createTabs() {
    // The vector is empty only before the first read, since readGames always makes at least four
    // slots.
    if (games.empty()) return;
    const size_t sel = static_cast<size_t>(ind);
    games[sel].s = 1;
    games[sel].x = 210;
    games[sel].a = 1;
    // Each slot behind is 0.8 times the size of the one before and 200 units further right: scale
    // 0.8 at x 410, then 0.64 at x 610.
    for (size_t i = sel + 1; i < games.size(); ++i) {
        games[i].s = games[i - 1].s * 0.8f;
        games[i].x = 210 + 0.5f * static_cast<float>(i - sel) * 400;
        games[i].a = 1;
    }
    // Counts down from sel - 1 to 0 without an unsigned wrap, because the test decrements after
    // comparing. Slots in front grow by 1.2, move 600 units further left each and are invisible.
    for (size_t i = sel; i-- > 0;) {
        games[i].s = games[i + 1].s * 1.2f;
        games[i].x = 210 - 1.5f * static_cast<float>(sel - i) * 400;
        games[i].a = 0;
    }
}

void TMoreGames::moveAllLeft() { shiftGames(1); }

void TMoreGames::moveAllRight() { shiftGames(-1); }

void TMoreGames::shiftGames(int step) {
    // Fresh slots take the pictures and addresses; the game pushed off one end comes round to the other.
    const long n = static_cast<long>(games.size());
    std::vector<TGameCom> moved(games.size());
    for (long i = 0; i < n; ++i) {
        const TGameCom& from = games[static_cast<size_t>((i + step + n) % n)];
        TGameCom& to = moved[static_cast<size_t>(i)];
        to.id = from.id;
        to.img = from.img;
        to.url = from.url;
    }
    games = std::move(moved);
    createTabs();
}

void TMoreGames::check() {
    // p reaches -1 only through _next, so the row moves toward the front and the next game lands
    // in the selected slot; p reaches 1 only through _prev.
    if (p <= -1) moveAllLeft();
    else if (p >= 1) moveAllRight();
    p = dP = 0;
}

void TMoreGames::_next() {
    const size_t right = static_cast<size_t>(ind) + 1;
    // A new step starts only when none is running, and only toward a slot with a picture, so the
    // row never advances into the empty slots behind the last game.
    if (p == 0 && right < games.size() && games[right].img) dP = -1;
}

void TMoreGames::_prev() {
    // ind >= 1 keeps the index in range; stepping back stops where the slot in front has no
    // picture.
    if (p == 0 && ind >= 1 && games[static_cast<size_t>(ind) - 1].img) dP = 1;
}

void TMoreGames::offsets(size_t i, float& ds, float& da, float& dx) const {
    ds = da = dx = 0;
    if (p == 0) return;
    // The offset is eased by a quarter sine of |p|: at p = -0.5, b ≈ 0.71, so each slot has gone
    // about 71% of the way to its front neighbour's scale, opacity and x.
    const float b = std::sin(static_cast<float>(M_PI) / 2 * std::fabs(p));
    if (p > 0) {
        // The last slot has no neighbour behind, and slot 0 none in front, so both keep zero
        // offsets.
        if (i + 1 >= games.size()) return;
        ds = -std::fabs(games[i].s - games[i + 1].s) * b;
        da = std::fabs(games[i].a - games[i + 1].a) * b;
        dx = std::fabs(games[i].x - games[i + 1].x) * b;
    } else {
        if (i == 0) return;
        ds = std::fabs(games[i - 1].s - games[i].s) * b;
        da = -std::fabs(games[i].a - games[i - 1].a) * b;
        dx = -std::fabs(games[i - 1].x - games[i].x) * b;
    }
}

void TMoreGames::_updateGames() {
    if (dP != 0) {
        easeToward(p, dP, 0.05f);
        if (p == dP) check();
    }
    // over is cleared every frame and can only become ind, so only the selected picture reacts to
    // the pointer.
    over = -1;
    if (games.empty() || !mouse) return;
    const size_t sel = static_cast<size_t>(ind);
    const TGameCom& g = games[sel];
    if (!g.img) return;
    float ds, da, dx;
    offsets(sel, ds, da, dx);
    // The hit box is the drawn size, centred on x and _yy because pictures are mid-handled. It
    // uses the scale including the step offset, so it follows the picture while it moves.
    const float k = g.s + ds, w = static_cast<float>(g.img->width) * k, h = static_cast<float>(g.img->height) * k;
    const float x = g.x + dx;
    if (mouse->inRect(static_cast<int>(x - w / 2), static_cast<int>(static_cast<float>(_yy) - h / 2),
                      static_cast<int>(w), static_cast<int>(h)))
        over = ind;
    // Nothing opens while the screen fades out.
    if (over == ind && mouse->leftPressed && dFade == 0) {
        // The result is traced, and mouse state is flushed afterwards so that one press opens one
        // page.
        bool opened = plat::openWebAddress(g.url);
        traceEvent("open-url", {{"url", g.url}, {"opened", traceRaw(opened ? "true" : "false")}});
        plat::flushMouse();
        mouse->clear();
    }
}

void TMoreGames::_updateFade() { easeToward(fade, dFade, 0.05f); }

void TMoreGames::update() {
    frameInput();
    _updateGames();
    if (gui) gui->update();
    _updateFade();
}

void TMoreGames::draw() {
    _drawBack();
    _drawGames();
    if (gui) gui->draw();
    _drawFade();
}

void TMoreGames::_drawBack() {
    plat::resetDrawState();
    if (back) plat::drawImage(back, 512, 384);
}

void TMoreGames::_drawGames() {
    // Drawn from the back slot to the front one, so nearer, larger pictures cover the smaller ones
    // behind them.
    for (size_t i = games.size(); i-- > 0;) {
        const TGameCom& g = games[i];
        if (!g.img) continue;
        float ds, da, dx;
        offsets(i, ds, da, dx);
        const float k = g.s + ds, o = std::clamp(g.a + da, 0.0f, 1.0f), x = g.x + dx, yy = static_cast<float>(_yy);
        // Slots in front of the selection have opacity 0 and are skipped; during a step back, the
        // slot just in front fades in through da.
        if (o <= 0) continue;
        plat::setBlend(plat::BLEND_ALPHA);
        plat::setScale(k, k);
        plat::setColor(0, 0, 0);
        // The shadow is the picture in black at 30% of its opacity, offset down and right by 10
        // units at the slot's scale.
        plat::setAlpha(0.3f * o);
        plat::drawImage(g.img, x + 10 * k, yy + 10 * k);
        plat::setColor(255, 255, 255);
        plat::setAlpha(o);
        plat::drawImage(g.img, x, yy);
        if (readImg[0]) plat::drawImage(readImg[0], x, yy + 160 * k);
        if (over == static_cast<int>(i)) {
            // The hovered picture gets a faint light-blended copy over it, and the second "read"
            // label is drawn over the first.
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setAlpha(0.1f * o);
            plat::drawImage(g.img, x, yy);
            plat::setBlend(plat::BLEND_ALPHA);
            plat::setAlpha(o);
            if (readImg[1]) plat::drawImage(readImg[1], x, yy + 160 * k);
        }
    }
    plat::resetDrawState();
}

void TMoreGames::_drawFade() {
    if (fade <= 0) return;
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    plat::setAlpha(fade);
    plat::drawRect(0, 0, 1024, 768);
    plat::resetDrawState();
}

void TMoreGames::prepare() {
    // setup reads the list again, so each visit starts at the first game. fade 1 with target 0
    // opens the screen from black.
    setup();
    fade = 1;
    dFade = 0;
    p = dP = 0;
    over = -1;
    for (int i = 0; i < 100; ++i) tickFrameTimer();
    if (mouse) mouse->clear();
    plat::flushKeys();
}

std::string TMoreGames::mainLoop() {
    prepare();
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // Escape or EXIT only sets the cover's target. The loop leaves once the screen is fully
        // black and always returns to the main menu.
        if (plat::keyHit(plat::key::ESCAPE) || (gui && gui->clickedItem("EXIT"))) dFade = 1;
        // keyDown lets a held arrow repeat, one step per finished animation, since _prev and _next
        // refuse while p is moving.
        if (plat::keyDown(plat::key::LEFT) || (gui && gui->clickedItem("PREV"))) _prev();
        if (plat::keyDown(plat::key::RIGHT) || (gui && gui->clickedItem("NEXT"))) _next();
        if (fade == 1 && dFade == 1) break;
    }
    if (mouse) mouse->clear();
    return "MAIN-MENU";
}
