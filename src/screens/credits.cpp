/*
 * Runs the credits as their own loop. setup loads the background, three sizes of one font and the
 * language's credits text. mainLoop clears, updates, draws and presents a frame until a click or
 * key has started the fade out and alpha has reached 0. Each frame y moves up by frameDelta.
 * Drawing lays the lines downward from y and starts the list again from below once the last line
 * has passed the top.
 */
#include "screens/credits.h"

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/fontcache.h"
#include "datafiles/txtfile.h"
#include "gui/mouse.h"
#include "options/options.h"
#include "platform/framestats.h"
#include "platform/input.h"

TCredits* credits = nullptr;

void TCredits::setup() {
    img = loadImageChecked(dataRoot + "gfx/gui/credits/back.jpg");
    font1 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 24);
    font2 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 34);
    font3 = loadFontCached(dataRoot + "gfx/fonts/Magic.ttf", 42);
    PTxtFile f = loadLangText(dataRoot + "txt/credits.txt");
    // Without the text file the list is empty and the screen still runs and closes normally.
    readLines(f ? f->txt : std::vector<std::string>{});
}

void TCredits::readLines(const std::vector<std::string>& lines) {
    lista.clear();
    for (std::string line : lines) {
        // Files may end their lines either way: the carriage return is never part of the text.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        if (line.empty()) continue;
        TCreditData d{line, font1};
        // A "#" line uses font2 (size 34) and a "$" line font3 (size 42), with the marker cut off;
        // any other line keeps its text and font1 (size 24).
        if (line[0] == '#' || line[0] == '$') {
            d.font = line[0] == '#' ? font2 : font3;
            d.txt = line.substr(1);
        }
        lista.push_back(d);
    }
}

void TCredits::prepare() {
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    dFade = 0;
    // Starts the first line at the bottom edge of the 768-high area.
    y = 768;
    // Held clicks and keys are dropped, so the press that opened the credits does not close them
    // at once.
    if (mouse) mouse->clear();
    plat::flushKeys();
}

void TCredits::mainLoop(TEkran* caller) {
    TScreenScope scope("CREDITS");
    ekran = caller;
    prepare();
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        bool leave = (mouse && mouse->leftPressed) || plat::keyHit(plat::key::RETURN) ||
                     plat::keyHit(plat::key::KP_ENTER) || plat::keyHit(plat::key::SPACE) ||
                     plat::keyHit(plat::key::ESCAPE);
        // Fading out starts here; the loop ends on the frame where alpha has reached 0 with dAlpha
        // 0.
        if (leave) dAlpha = 0;
        if (alpha == 0 && dAlpha == 0) break;
    }
    if (mouse) mouse->clear();
}

void TCredits::update() {
    frameInput();
    _updateFade();
    _updateAlpha();
    _updateMove();
}

void TCredits::_updateMove() { y -= 1 * frameDelta; }

void TCredits::draw() {
    _drawBack();
    plat::profiledPass("credits text", [&] { _drawCredits(); });
    _drawFade();
}

void TCredits::_drawBack() {
    // Once the picture is fully in, it hides the screens below: they cost no drawing.
    const bool covers = img && img->opaque && alpha >= 1 && img->width >= areaWidth() && img->height >= areaHeight();
    // The options panel is drawn beneath unless the opaque background fully covers the area.
    if (options && !covers) options->draw();
    plat::resetDrawState();
    plat::setAlpha(alpha);
    if (img) plat::drawImage(img, 0, 0);
}

void TCredits::_drawCredits() {
    float yy = y;
    plat::resetDrawState();
    plat::setColor(0, 0, 0);
    plat::setAlpha(alpha);
    for (const auto& line : lista) {
        if (!line.font) continue;
        // Lines wholly above or below the screen cost no drawing.
        int h = plat::textHeight(line.font, line.txt);
        // Only lines that overlap the range 0 to 768 are drawn.
        if (yy + h > 0 && yy < 768) {
            int half = plat::textWidth(line.font, line.txt) / 2;
            // Centred on x = 512; y is cut to a whole unit toward zero.
            plat::drawText(line.font, line.txt, static_cast<float>(512 - half), static_cast<float>(static_cast<int>(yy)));
        }
        // Lines are spaced 2 units apart.
        yy += h + 2;
    }
    // Once the last line has left the top, the list comes in again from below.
    if (yy < 0) y = 800;
    plat::resetDrawState();
}
