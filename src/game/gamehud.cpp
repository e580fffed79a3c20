// What the game screen draws: the board and its effects in their passes,
// and the HUD around it (top bar with score bar and stars, time gauge,
// power-up slots, match-type buttons and sign, the pick-a-tile banner).
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "game/fireworks.h"
#include "game/flying.h"
#include "game/captions.h"
#include "game/lightning.h"
#include "game/maingame.h"
#include "game/particles.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/levelmanager.h"
#include "match3/tile.h"
#include "platform/font.h"
#include "platform/framestats.h"
#include "platform/input.h"
#include "platform/scaleddraw.h"
#include "world/profilemanager.h"

namespace {
// Degrees-to-radians factor. The HUD eases with sin(90 * kDeg * v), so v from 0 to 1 traces a
// quarter sine from 0 to 1; for example, v = 0.5 gives about 0.707.
constexpr float kDeg = 3.14159265f / 180.0f;
// Folder under dataRoot that holds the HUD pictures and game.gui; hudImage and _setupGUI both
// prefix it.
const std::string kDir = "gfx/gui/mainGame/";

// The result may be null when the file is missing. mid-handling is applied only to a loaded
// picture, and it makes later draw calls place the picture's centre at the given point.
plat::PImage hudImage(const std::string& file, bool mid = false) {
    plat::PImage img = loadImageChecked(dataRoot + kDir + file);
    if (img && mid) plat::midHandleImage(img);
    return img;
}

// Missing pictures count as 0 wide and 0 high, so layout sums such as 1023 - width still give a
// position.
int widthOf(const plat::PImage& img) { return img ? img->width : 0; }
int heightOf(const plat::PImage& img) { return img ? img->height : 0; }

// Draws nothing for a null picture, so callers need no check of their own.
void drawAt(const plat::PImage& img, float x, float y) {
    if (img) plat::drawImage(img, x, y);
}

// Milliseconds on the steady clock. Only differences between two readings are used, for the pass
// timings of the overlay.
double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// ---- set-up of the HUD ------------------------------------------------------------------------------

void TMainGame::_setupGUI() {
    // Loads every HUD picture and font once. Any picture may come back null, and the draw code
    // checks each one before use.
    id = "MAIN-GAME";
    Gui = loadGui(dataRoot + kDir + "game.gui");
    panelUp = hudImage("panelup.png");
    tick = hudImage("tick.png", true);
    timePodklad = hudImage("time-podklad.png");
    timeLine = hudImage("timeLine.png");
    timePanel = hudImage("timeOver.png");
    timeGlass = hudImage("glass.png");
    timeBar = hudImage("timeBar.png");
    pasek = hudImage("pasek1.png");
    pasekDno = hudImage("pasek0.png");
    pasekRamka = hudImage("pasek2.png");
    podBonus = hudImage("podklad-bonus.png");
    podPrzycisk = hudImage("podprzycisk.png");
    podPrzycisk2 = hudImage("podprzycisk2.png");
    panelDown = hudImage("panelDown.png");
    // The order here is the order of the match-type indices: _drawTrybImg clamps m3Game.matchType
    // to 0..2 and indexes trybImg with it.
    static const char* const kTypes[3] = {"swap", "chain", "group"};
    for (int i = 0; i < 3; ++i) {
        trybImg[i] = hudImage(std::string("tryb_") + kTypes[i] + ".png", true);
        trybImgSmall[i] = hudImage(std::string("type_") + kTypes[i] + ".png", true);
        starImg[i] = hudImage("stars" + std::to_string(i) + ".png", true);
    }
    starImage = hudImage("star.png", true);
    // Index h is the hero (0 loads the "fbonus_" set, 1 the "bonus_" set), i is the slot, and j
    // picks the picture: _drawPowerUps draws j = 0 as the full picture and j = 1 as the empty one.
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 2; ++j)
                powerUpImg[h][i][j] = hudImage(std::string(h == 0 ? "fbonus_" : "bonus_") + std::to_string(i) + "_" +
                                               std::to_string(j) + ".png");
    // These two pictures carry text, so they come from the current language's subfolder.
    scoreimg = hudImage(language + "/score.png");
    levelImg = hudImage(language + "/level.png");
    // Digit pictures indexed by their value, for drawImgText.
    for (int d = 0; d < 10; ++d) nImg[d] = hudImage("n" + std::to_string(d) + ".png");
    // Every HUD font is the same file at different point sizes, fetched through the font cache.
    const std::string font = dataRoot + "gfx/fonts/Magic.ttf";
    scoreFont1 = loadFontCached(font, 16);
    multiFont = loadFontCached(font, 12);
    scoreFont2 = loadFontCached(font, 26);
    timeFont = loadFontCached(font, 20);
    toolTipFont = loadFontCached(font, 12);
    matchFont = loadFontCached(font, 20);
    toolTipTitleFont = loadFontCached(font, 14);
    tipFont = loadFontCached(font, 32);
}

// ---- the passes ---------------------------------------------------------------------------------------

void TMainGame::draw() {
    // The pass names, indexed by the pass counter in draw(). The timed calls below must run in
    // this order, or the profiler and the overlay will label passes wrongly.
    static const char* const kPasses[] = {"_drawBack()",
                                          "_drawGame()",
                                          "_drawGUI()",
                                          "_drawFlyingTiles()",
                                          "_drawOdpady()",
                                          "_drawParticles()",
                                          "_drawParticles( blast )",
                                          "_drawParticles( numbers )",
                                          "_drawFlyingCash()",
                                          "_drawArrows()",
                                          "_drawFlyingResources()",
                                          "_drawFlyingNapisy()",
                                          "_drawTrybImg()",
                                          "_drawBonusImg()",
                                          "_drawAwards()",
                                          "_drawStarEffects()",
                                          "_drawFireWorks()",
                                          "_drawTutorialTip()"};
    // Timing is only collected for the overlay, when cheats are on and the 0 key is held;
    // otherwise only the profiler runs.
    const bool overlay = cheatsEnabled && plat::keyDown(plat::keyForChar('0'));
    const double start = overlay ? nowMs() : 0;
    double last = start;
    int pass = 0;
    // Runs one pass under the profiler with its name. With the overlay on, it records the
    // milliseconds since the previous pass. pass advances in either case, so each name stays
    // paired with its own pass.
    auto timed = [&](auto&& f) {
        plat::profiledPass(kPasses[pass], f);
        if (overlay) {
            const double t = nowMs();
            allObjects[pass] = kPasses[pass];
            allTimes[pass] = static_cast<int>(t - last);
            last = t;
        }
        ++pass;
    };
    timed([&] { _drawBack(); });
    timed([&] { _drawGame(); });
    timed([&] { _drawGUI(); });
    timed([] { drawFlyingTiles(); });
    timed([] { drawOdpady(); });
    timed([] { drawParticles(&allParticles); });
    timed([] { drawParticles(&blastList); });
    timed([] { drawParticles(&numbersList); });
    timed([] { drawFlyingCash(); });
    timed([&] { _drawArrows(); });
    timed([] { drawFlyingRes(); });
    timed([] { drawFlyingNapisy(); });
    timed([&] { _drawTrybImg(); });
    timed([&] { _drawBonusImg(); });
    // Two empty passes hold the "_drawAwards()" and "_drawStarEffects()" slots, so the names after
    // them stay aligned.
    timed([] {});
    timed([] {});
    timed([] { drawFireWorks(); });
    timed([&] {
        // The tutorial layer is drawn only in the NORMAL and WIN states, and only when a tutorial
        // draw callback is linked.
        if ((state == "NORMAL" || state == "WIN") && mainGameLinks.tutorialDraw) mainGameLinks.tutorialDraw(this);
        _drawAdditionalTip();
    });
    // Clears colour, alpha, blend and transform, so the overlay and the next frame start from the
    // defaults.
    plat::resetDrawState();
    if (overlay) {
        // Total draw time of the frame, shown as the overlay's first line.
        drawTime = static_cast<int64_t>(nowMs() - start);
        _drawDeveloperOverlay();
    }
}

// Lists the frame's draw and update times, then each named pass with its milliseconds, one
// 10-pixel row per slot from y = 30. Slots with no name are skipped.
void TMainGame::_drawDeveloperOverlay() {
    if (!systemFont) return;
    plat::resetDrawState();
    plat::drawText(systemFont, "DRAW: " + std::to_string(drawTime), 10, 10);
    plat::drawText(systemFont, "UPDATE: " + std::to_string(updateTime), 10, 20);
    for (int i = 0; i < 20; ++i)
        if (!allObjects[i].empty())
            plat::drawText(systemFont, allObjects[i] + " " + std::to_string(allTimes[i]), 10,
                           static_cast<float>(30 + 10 * i));
}

void TMainGame::_drawBack() {
    plat::resetDrawState();
    m3Game.drawBack();
}

void TMainGame::_drawGame() {
    // Flags the tile under the pointer. _drawPowerUpTargets, called below, glows only the tiles
    // that carry this flag.
    if (m3Game.overTile) m3Game.overTile->oznaczony = 1;
    plat::resetDrawState();
    plat::profiledPass("  board", [&] { m3Game.draw(); });
    m3Game.drawDebug();
    _drawPowerUpTargets();
    plat::profiledPass("  flying chips", [] { drawFlyingChips(); });
    plat::profiledPass("  lightning", [&] {
        // The lightning's draw reports when it has finished, and the object is released then,
        // which ends the effect.
        if (lightning && lightning->draw()) lightning.reset();
    });
    plat::resetDrawState();
    // The hint is drawn after the board and the flying chips, so it sits over them.
    if (hintInfo) _drawHintInfo();
    plat::resetDrawState();
}

// The cells a hammer or cross-fire would strike glow warm and pulse, so the
// preview reads on the palest tiles too.
void TMainGame::_drawPowerUpTargets() {
    // Only power-up modes 1 and 3 preview their targets; mode 1 glows in (255,200,60) and mode 3
    // in (255,140,60). With oznP = 1 the pulse is sin(90°) = 1, so alpha is 0.35 + 0.3 = 0.65.
    if ((tryb != 1 && tryb != 3) || !level) return;
    const plat::PImage& g = m3Game.img.glowImages[1];
    if (!g) return;
    const float pulse = std::sin(90 * kDeg * oznP);
    for (const auto& row : level->tile)
        for (const auto& t : row) {
            if (!t || !t->oznaczony) continue;
            plat::resetDrawState();
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setColor(255, tryb == 1 ? 200 : 140, 60);
            plat::setAlpha(0.35f + 0.3f * pulse);
            plat::setScale(0.7f, 0.7f);
            plat::drawImage(g, t->dim.x, t->dim.y);
        }
    plat::resetDrawState();
}

// ---- the HUD ---------------------------------------------------------------------------------------------

void TMainGame::_updateGUI() {
    // Each GUI object's alpha is the product of the two fades; for example, guiAlpha 0.5 with
    // alpha 1 gives 0.5. It is set before update so the update sees it.
    if (!Gui) return;
    for (const auto& o : Gui->_listaObiektow)
        if (o) o->_alpha = o->_dAlpha = guiAlpha * alpha;
    Gui->update();
}

void TMainGame::_drawGUI() {
    plat::resetDrawState();
    // Anchored to the bottom-right corner of the 1024x768 screen: x = 1023 - width, y = 767 -
    // height.
    drawAt(podPrzycisk, static_cast<float>(1023 - widthOf(podPrzycisk)), static_cast<float>(767 - heightOf(podPrzycisk)));
    podPrzycisk2Pic.draw(podPrzycisk2, -10, static_cast<float>(770 - heightOf(podPrzycisk2)));
    if (Gui) Gui->setGuiAlpha(1);
    plat::profiledPass("  panels", [&] { _drawPanele(); });
    plat::profiledPass("  power-ups", [&] { _drawPowerUps(); });
    plat::profiledPass("  time gauge", [&] { _drawTime(); });
    plat::profiledPass("  type buttons", [&] {
        for (const auto& b : typeButton)
            if (b) b->draw();
    });
    plat::resetDrawState();
    plat::profiledPass("  gui", [&] {
        if (Gui) Gui->draw();
    });
    plat::resetDrawState();
}

// Draws only the digit characters, from the nImg pictures, each lowered by its nAddY offset. With
// centred set, x moves left by half the digits' total width, floored; for example, widths 10 and
// 12 give 22, so x moves left by 11.
void TMainGame::drawImgText(const std::string& text, float x, float y, int centred) {
    auto digit = [this](char c) -> int { return c >= '0' && c <= '9' ? c - '0' : -1; };
    if (centred) {
        float w = 0;
        for (char c : text)
            if (int d = digit(c); d >= 0) w += static_cast<float>(widthOf(nImg[d]));
        x -= std::floor(w / 2);
    }
    for (char c : text) {
        const int d = digit(c);
        if (d < 0 || !nImg[d]) continue;
        plat::drawImage(nImg[d], x, y + static_cast<float>(nAddY[d]));
        x += static_cast<float>(nImg[d]->width);
    }
}

void TMainGame::_drawPanele() {
    plat::resetDrawState();
    // Both panels are centred on x = 512; the lower one sits on the screen's bottom edge.
    panelUpPic.draw(panelUp, static_cast<float>(512 - widthOf(panelUp) / 2), 0);
    panelDownPic.draw(panelDown, static_cast<float>(512 - widthOf(panelDown) / 2),
                      static_cast<float>(768 - heightOf(panelDown)));
    pasekDnoPic.draw(pasekDno, 545, 0);
    // The score fill is drawn over the bar's back and under its frame, pasekRamka, which is drawn
    // next.
    _drawScoreLine();
    drawAt(pasekRamka, 545, 0);
    drawAt(scoreimg, 570, 12);
    drawAt(levelImg, 190, 14);
    const TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    // The level number comes from the profile's nrLevelu, or is 0 with no profile. It starts 10
    // pixels right of the level caption.
    drawImgText(std::to_string(p ? p->nrLevelu : 0), static_cast<float>(widthOf(levelImg) + 200), 15, 0);
    if (level) {
        // Cash and coins are drawn as one sum, centred on x = 390.
        drawImgText(std::to_string(level->cashCollected + level->coinsCollected), 390, 15, 1);
        drawImgText(std::to_string(level->score), static_cast<float>(widthOf(scoreimg) + 580), 14, 0);
    }
    // Stars, the newest fading in.
    const int s = level ? level->stars : 0;
    plat::resetDrawState();
    // starsA is the fade of the newest star picture. At 1 or above, only the picture for the
    // current count is drawn. Below 1, the previous picture fades out as the new one fades in; the
    // first star fades in from nothing. The three-star picture sits at x = 825, the others at 750.
    if (starsA >= 1) {
        if (s == 1 || s == 2) drawAt(starImg[s - 1], 750, 23);
        else if (s >= 3) drawAt(starImg[2], 825, 23);
    } else if (s == 1) {
        plat::setAlpha(starsA);
        drawAt(starImg[0], 750, 23);
    } else if (s == 2) {
        plat::setAlpha(1 - starsA);
        drawAt(starImg[0], 750, 23);
        plat::setAlpha(starsA);
        drawAt(starImg[1], 750, 23);
    } else if (s >= 3) {
        plat::setAlpha(1 - starsA);
        drawAt(starImg[1], 750, 23);
        plat::setAlpha(starsA);
        drawAt(starImg[2], 825, 23);
    }
    plat::resetDrawState();
}

// Share of the score bar to fill, from 0 to 1. Before the first star the fill runs up to 166 px,
// with one star from 166 to 226 px, and with two stars from 240 px to the full width. For example,
// width 400 and two stars, halfway from score2 to score3, gives (240 + 80) / 400 = 0.8. A width of
// 0 or less, or a negative star count, gives 0.
float scoreBarFraction(int score, int stars, int score1, int score2, int score3, int width) {
    if (width <= 0) return 0;
    const float W = static_cast<float>(width);
    // The share of a segment between two thresholds; an empty or reversed one counts as full.
    auto part = [](int from, int to, int value) {
        // An empty or reversed threshold pair also avoids a division by zero.
        if (to <= from) return 1.0f;
        return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
    };
    float f = 0;
    switch (stars) {
    case 0: f = part(0, score1, score) * 166 / W; break;
    case 1: f = (166 + part(score1, score2, score) * 60) / W; break;
    case 2: f = (240 + (W - 240) * part(score2, score3, score)) / W; break;
    default: f = stars >= 3 ? 1.0f : 0.0f; break;
    }
    return std::clamp(f, 0.0f, 1.0f);
}

void TMainGame::_drawScoreLine() {
    if (!pasek || !level || !actLd) return;
    const float f = scoreBarFraction(level->score, level->stars, actLd->score1, actLd->score2, actLd->score3,
                                     pasek->width);
    // The fill is a whole number of pixels, cut from the left edge of the bar picture.
    const float w = std::floor(f * static_cast<float>(pasek->width)), h = static_cast<float>(pasek->height);
    if (w <= 0) return;
    plat::resetDrawState();
    plat::drawSubImageRect(pasek, 546, 1, w, h, 0, 0, w, h);
}

void TMainGame::_drawTime() {
    if (!timedMode() || !level) return;
    // k eases in with alpha, so the gauge slides in from the right edge: at alpha 1, x0 = 944, and
    // it fades in by the same k.
    const float k = std::sin(90 * kDeg * alpha);
    const float x0 = 1024 - 80 * k;
    plat::resetDrawState();
    plat::setAlpha(k);
    timePodkladPic.draw(timePodklad, x0 + 36, 50);
    if (timeLine) {
        const float H = static_cast<float>(timeLine->height);
        // A level without a time limit shows an empty gauge.
        const float share = level->maxCzas > 0
                                ? std::clamp(static_cast<float>(level->czas) / static_cast<float>(level->maxCzas), 0.0f, 1.0f)
                                : 0.0f;
        // Visible height of the fill. It is cut from the bottom of the source picture, so the
        // level drains downward. For example, H = 400 at a quarter share gives C = 100: source
        // rows 300 to 400, drawn at y = 355.
        const float C = std::floor(H * share);
        if (C > 0)
            plat::drawSubImageRect(timeLine, x0 + 41, H + 40 - C + 15, static_cast<float>(timeLine->width), C, 0, H - C,
                                   static_cast<float>(timeLine->width), C);
        // The cap picture on top of the fill is drawn only when more than 25 pixels of fill
        // remain.
        if (H - C < H - 25) drawAt(timeBar, x0 + 40, H + 40 - C + 15);
    }
    drawAt(timeGlass, x0 + 42, 54);
    drawAt(timePanel, x0 + 24, 525);
    plat::resetDrawState();
}

// Slots outside 0..5, and slots whose maximum is 0, never count as full.
bool TMainGame::slotFull(int slot) const {
    if (!level || slot < 0 || slot > 5) return false;
    return level->powerUp[slot] >= powerUpMax[slot] && powerUpMax[slot] > 0;
}

void TMainGame::_drawPowerUps() {
    const int h = heroIndex();
    // Six slots, 118 px apart from x = 180. buttonAddY shifts the whole row vertically.
    for (int i = 0; i < 6; ++i) {
        const float x = static_cast<float>(180 + 118 * i), y = static_cast<float>(670 + buttonAddY);
        _drawPowerUpShowEffect(i, x, y);
        plat::resetDrawState();
        const plat::PImage& full = powerUpImg[h][i][0];
        const plat::PImage& empty = powerUpImg[h][i][1];
        // A full slot shows the full picture. When the pointer is over it, a 25% light-blended
        // copy brightens it.
        if (slotFull(i)) {
            drawAt(full, x, y);
            if (i == overPowerUp && full) {
                plat::setBlend(plat::BLEND_LIGHT);
                plat::setAlpha(0.25f);
                plat::drawImage(full, x, y);
                plat::resetDrawState();
            }
        } else {
            // A slot this level cannot charge stands dimmed.
            if (!chipTab[i]) {
                // Faded the same every frame: from a copy made once at that opacity.
                plat::setAlpha(0.45f);
                if (empty) plat::drawImageAtSize(empty, x, y);
            } else {
                drawAt(empty, x, y);
            }
            plat::setAlpha(1);
            // Partial charge: the bottom L rows of the full picture are drawn over the empty one,
            // with L = H * charge / max in integer division. For example, H = 80 with 3 of 4 gives
            // 60 rows, starting 20 pixels down.
            if (full && level && powerUpMax[i] > 0 && level->powerUp[i] > 0) {
                const int H = full->height;
                const int L = std::clamp(H * level->powerUp[i] / powerUpMax[i], 0, H);
                if (L > 0)
                    plat::drawSubImageRect(full, x, y + static_cast<float>(H - L), static_cast<float>(full->width),
                                           static_cast<float>(L), 0, static_cast<float>(H - L),
                                           static_cast<float>(full->width), static_cast<float>(L));
            }
        }
        // The plate under a slot appears only for slots with a chip assigned. It shows a tick when
        // the slot is full, otherwise that chip's picture.
        if (!chipTab[i] || !podBonus) continue;
        const float w = static_cast<float>(podBonus->width), ph = static_cast<float>(podBonus->height);
        drawAt(podBonus, x + 60, 720);
        if (slotFull(i)) {
            drawAt(tick, x + 60 + std::floor(w / 2), 721 + std::floor(ph / 2));
        } else if (const plat::PImage& g = chipTab[i]->gfx) {
            // Chip pictures are mid-handled: drawn on the plate's centre, over a half-dark shadow.
            plat::setScale(0.75f, 0.75f);
            plat::drawImageShadowed(g, x + 60 + std::floor(w / 2), 720 + std::floor(ph / 2), 0, 2, 2, 0.5f);
        }
        plat::resetDrawState();
    }
}

// powerUpShow[slot][0] is the progress t. The brightness g rises over t 0 to 0.3, holds until 0.7,
// then falls to 0 at 1; for example, t = 0.15 and t = 0.85 both give 0.5. g is then scaled by
// alpha. The centre is taken from the size of the first hero's first icon. Two tinted glows rotate
// in opposite directions, and each layer is drawn once plainly and once light-blended.
void TMainGame::_drawPowerUpShowEffect(int slot, float x, float y) {
    const float t = powerUpShow[slot][0];
    if (t <= 0) return;
    const plat::PImage& g1 = m3Game.img.glowImages[1];
    const plat::PImage& g2 = m3Game.img.glowImages[2];
    const plat::PImage& icon = powerUpImg[0][0][0];
    const float W = static_cast<float>(widthOf(icon)), H = static_cast<float>(heightOf(icon));
    float g = t < 0.3f ? t / 0.3f : t <= 0.7f ? 1.0f : 1 - (t - 0.7f) / 0.3f;
    g *= alpha;
    const float cx = x + W / 2, cy = y + H / 2;
    const struct {
        const plat::PImage* img;
        int r, gr, b;
        float rot;
    } layers[4] = {{&g1, 0, 255, 255, 320 * t},
                   {&g2, 255, 0, 255, -320 * t + 45},
                   {&g1, 0, 255, 255, 320 * t + 90},
                   {&g2, 255, 0, 255, -320 * t + 135}};
    for (const auto& l : layers) {
        if (!*l.img) continue;
        plat::resetDrawState();
        plat::setColor(l.r, l.gr, l.b);
        plat::setAlpha(g);
        plat::setRotation(l.rot);
        plat::drawImage(*l.img, cx, cy);
        plat::setBlend(plat::BLEND_LIGHT);
        plat::drawImage(*l.img, cx, cy);
    }
    plat::resetDrawState();
}

// The match-type sign grows and fades in together, both by the eased znakPer, centred at the
// screen middle (512, 384). matchType is clamped to 0..2 before it indexes trybImg.
void TMainGame::_drawTrybImg() {
    if (znakPer <= 0) return;
    const int m = std::clamp(m3Game.matchType, 0, 2);
    if (!trybImg[m]) return;
    const float k = std::sin(90 * kDeg * znakPer);
    plat::resetDrawState();
    plat::setAlpha(k);
    plat::setScale(k, k);
    plat::setRotation(1);
    plat::drawImage(trybImg[m], 512, 384);
    plat::resetDrawState();
}

// The pointer itself is drawn when the frame is presented, in the cursor the
// power-up mode chose.
void TMainGame::_drawBonusImg() {}

// Mode 1 shows txtPicKTile1, mode 2 txtPickTile2, mode 4 txtPickTile3 and mode 3 txtPickTile4;
// other modes show no banner. When the pointer is in the lower half, the banner moves to the top
// so it does not cover the pointer. The text is drawn black at four offsets to form an outline,
// then white on top.
void TMainGame::_drawAdditionalTip() {
    const std::string* txt = tryb == 1 ? &txtPicKTile1 : tryb == 2 ? &txtPickTile2 : tryb == 4 ? &txtPickTile3
                             : tryb == 3 ? &txtPickTile4 : nullptr;
    if (!txt || txt->empty() || !tipFont) return;
    const bool lower = mouse && mouse->y >= 384;
    const float top = lower ? 50.0f : 560.0f, mid = lower ? 89.0f : 599.0f;
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.5f);
    plat::drawRect(0, top, 1024, 80);
    const float w = static_cast<float>(plat::textWidth(tipFont, *txt));
    const float h = static_cast<float>(plat::textHeight(tipFont, *txt));
    const float tx = std::floor(512 - w / 2), ty = std::floor(mid - h / 2);
    plat::setAlpha(1);
    for (const auto& [dx, dy] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 2.0f}, {1.0f, 2.0f}})
        plat::drawText(tipFont, *txt, tx + dx, ty + dy);
    plat::setColor(255, 255, 255);
    plat::drawText(tipFont, *txt, tx, ty + 1);
    plat::resetDrawState();
}

// Each entry is dereferenced without a check, so the list must hold no null arrows.
void TMainGame::_drawArrows() {
    for (const auto& a : arrows) a->draw();
    plat::resetDrawState();
}

// posOf skips chips that are no longer on the tile that holds them. In chain matches, the chips
// shake and glow at hintInfo->a and are joined by lines in list order; a skipped chip is bridged
// by joining its neighbours. In group matches, they glow at full strength and their tiles redraw
// chain and chest overlays. The shake grows with the count: 5 chips give 0.5.
void TMainGame::_drawHintInfo() {
    if (!hintInfo || hintInfo->zaznaczone.empty()) return;
    const auto& chips = hintInfo->zaznaczone;
    const float n = static_cast<float>(chips.size());
    auto posOf = [](const PChip& ch, float& x, float& y) {
        PTile t = ch ? ch->getTile() : nullptr;
        if (!t || t->chip != ch) return false;
        x = t->dim.x;
        y = t->dim.y;
        return true;
    };
    if (m3Game.matchType == MATCH_CHAIN) {
        const float a = hintInfo->a;
        for (const auto& ch : chips) {
            float x, y;
            if (!posOf(ch, x, y)) continue;
            ch->_update_shaking(n * 0.1f, a);
            ch->drawLIghtnedGroup1(x, y, a);
        }
        float px = 0, py = 0;
        bool first = true;
        for (const auto& ch : chips) {
            float x, y;
            if (!posOf(ch, x, y)) continue;
            if (!first) m3Game.drawMyLine(px, py, x, y, a);
            first = false;
            px = x;
            py = y;
        }
    } else if (m3Game.matchType == MATCH_GROUP) {
        for (const auto& ch : chips) {
            float x, y;
            if (!posOf(ch, x, y)) continue;
            ch->_update_shaking(n * 0.1f, 1);
            ch->drawLIghtnedGroup1(x, y, 1);
            if (PTile t = ch->getTile()) {
                t->drawOnlyChain();
                t->drawOnlyChest();
            }
        }
    }
    plat::resetDrawState();
}
