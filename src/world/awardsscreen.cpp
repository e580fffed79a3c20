/*
 * Draws the awards screen: a fixed background with a centred, shadowed title, then the current
 * profile's wording of the catalogue in two columns of up to ten, each emblem and text bright when
 * held and faint otherwise. setup loads the images, fonts, the two texts and the award catalogues.
 * mainloop runs prepare, then update (input, fade, GUI) and draw every frame, until "OK" or Escape
 * has asked for the fade-out and it has finished, and answers "MAIN-MENU".
 */
#include "world/awardsscreen.h"

#include <algorithm>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/input.h"
#include "world/awards.h"
#include "world/profile.h"
#include "world/profilemanager.h"

TAwardsScreen* awardsScreen = nullptr;

namespace {
// Texts between an emblem's seat and the column's edge: wider ones are narrowed.
constexpr float kTextRoom = 340;

// Null without a manager or without a loaded profile; the screen then draws every award as not
// held and in the boy's wording.
const TProfile* currentProfile() {
    return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr;
}

// Trailing carriage returns and line feeds are stripped, so a text saved with Windows line ends
// does not carry them into the drawn heading.
std::string cleanLine(const PTxtFile& f, int n) {
    std::string s = textLine(f, n);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// A text centred on x in black at (x + d, y + d), then in the current colour
// at (x, y); narrowed around its centre when it is wider than `room`.
void shadowedCentred(const plat::PFont& f, const std::string& t, float x, float y, float d, float alpha, float room,
                     int r, int g, int b) {
    if (!f || t.empty()) return;
    const float w = static_cast<float>(plat::textWidth(f, t));
    // A text wider than the room is scaled down to fit it: a 425-pixel title with room 340 gets s
    // 0.8 and half 170, so it is drawn from x - 170 and stays centred.
    const float s = w > room ? room / w : 1.0f;
    const float half = static_cast<float>(static_cast<int>(w * s) / 2);
    // Moving the text down by (1 - s) of half its height keeps a narrowed text centred on the
    // unscaled line; with s 1 the shift is 0.
    const float dy = (1 - s) * static_cast<float>(plat::textHeight(f, t)) / 2;
    plat::setScale(s, s);
    plat::setColor(0, 0, 0);
    plat::setAlpha(alpha);
    plat::drawText(f, t, x + d - half, y + d + dy);
    plat::setColor(r, g, b);
    plat::drawText(f, t, x - half, y + dy);
    // The scale is put back so later draws are not shrunk.
    plat::setScale(1, 1);
}
}  // namespace

void TAwardsScreen::setup() {
    id = "AWARDS";
    back = loadImageChecked(dataRoot + "gfx/gui/awards/back.jpg");
    announce = loadImageChecked(dataRoot + "gfx/gui/awards/announce.png");
    podPrzycisk = plat::loadImage(dataRoot + "gfx/gui/mainGame/podprzycisk.png");
    font1 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 32);
    font2 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 20);
    font3 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 72);
    font4 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 32);
    PTxtFile t = loadLangText(dataRoot + "txt/awardsScreen.txt");
    txtTitle = cleanLine(t, 1);
    txtAwardReceived = cleanLine(t, 2);
    Gui = loadGui(dataRoot + "gfx/gui/awards/awards.gui");
    loadAwards();
}

void TAwardsScreen::prepare() {
    // The screen starts at fade 1 with no fade-out asked for; the loop leaves only when goExit has
    // set dFade to 1 and fade is at 1 again.
    dFade = 0;
    fade = 1;
    alpha = dAlpha = 1;
    _exit = 0;
    wynik.clear();
    // Keys and mouse presses left over from the menu are dropped, so they cannot press OK on the
    // first frame.
    plat::flushKeys();
    if (mouse) mouse->clear();
}

std::string TAwardsScreen::mainloop() {
    prepare();
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // Asking only while dFade is 0 keeps a second click or Escape from starting the fade-out
        // again.
        if (dFade == 0 && ((Gui && Gui->clickedItem("OK")) || plat::keyHit(plat::key::ESCAPE))) goExit();
        if (fade == 1 && dFade == 1) break;
    }
    return "MAIN-MENU";
}

void TAwardsScreen::goExit() { dFade = 1; }

void TAwardsScreen::update() {
    frameInput();
    _updateFade();
    _updateGui();
}

void TAwardsScreen::draw() {
    _drawBack();
    _drawAwards();
    plat::resetDrawState();
    _drawGui();
    _drawFade();
    plat::resetDrawState();
}

void TAwardsScreen::_drawBack() {
    plat::resetDrawState();
    if (back) plat::drawImage(back, 0, 0);
    // Sits against the bottom-right corner of the 1024x768 frame, under the GUI's OK button.
    if (podPrzycisk)
        plat::drawImage(podPrzycisk, static_cast<float>(1023 - podPrzycisk->width),
                        static_cast<float>(767 - podPrzycisk->height));
    if (font1 && !txtTitle.empty()) {
        const float half = static_cast<float>(plat::textWidth(font1, txtTitle) / 2);
        plat::setColor(0, 0, 0);
        plat::setAlpha(0.5f);
        // The shadow is the same title three pixels right and down at half alpha, drawn first so
        // the cyan text lies over it.
        plat::drawText(font1, txtTitle, 515 - half, 9);
        plat::setColor(0, 255, 255);
        plat::setAlpha(1);
        plat::drawText(font1, txtTitle, 512 - half, 6);
    }
    plat::resetDrawState();
}

void TAwardsScreen::_drawAwards() {
    const TProfile* p = currentProfile();
    const bool male = !p || p->iAmMale();
    const auto& list = male ? awardsMale : awardsFemale;
    // Slots 0..9 fill the left column at x 256 and slots 10..19 the right one at x 768, in rows 70
    // apart from y 50: slot 13 goes to (768, 260). Entries past twenty are not drawn.
    for (size_t k = 0; k < list.size() && k < 20; ++k)
        _drawAward(*list[k], static_cast<float>(256 + 512 * static_cast<int>(k / 10)),
                   static_cast<float>(50 + 70 * static_cast<int>(k % 10)));
    plat::resetDrawState();
}

void TAwardsScreen::_drawAward(const TAward& award, float x, float y) {
    const TProfile* p = currentProfile();
    const bool held = p && p->HaveAwardById(award.id);
    // The texts of awards not held drop to alpha 0.1, and their emblems to 0.2.
    const float a = held ? 1.0f : 0.1f;
    if (plat::PImage e = awardEmblem(award.id)) {
        // An emblem not yet won stays a dim promise in its seat.
        plat::resetDrawState();
        plat::setAlpha(held ? 1.0f : 0.2f);
        // Emblems are mid-handled, so this places the emblem's centre 208 left of the text centre
        // and 28 below the title; only held emblems get the shadow.
        if (held) plat::drawImageShadowed(e, x - 208, y + 28, 0, 2, 3, 0.45f);
        else plat::drawImage(e, x - 208, y + 28);
    }
    plat::resetDrawState();
    shadowedCentred(font1, award.title, x, y, 2, a, kTextRoom, 255, 255, 255);
    // The description sits 32 below the title, in the smaller font with a one-pixel shadow.
    shadowedCentred(font2, award.descr, x, y + 32, 1, a, kTextRoom, 255, 255, 255);
    plat::resetDrawState();
}
