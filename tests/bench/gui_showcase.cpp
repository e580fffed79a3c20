// Frame cost of the GUI showcase screen on the software renderer, headless:
// every widget kind on screen, the pointer sweeping over the buttons so their
// hover states, glows, letter wave and animations run, a menu open part of
// the time. Prints the mean cost of update + draw per frame, and of the whole
// frame with the clear and the flip.
//
//   bench_gui_showcase [GAME_DIR [SHOWCASE.gui]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"

namespace {
using Clock = std::chrono::steady_clock;
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string findUp(const std::string& rel) {
    std::string dir = plat::executableDir();
    for (int i = 0; i < 6; ++i) {
        std::string p = dir + "/" + rel;
        if (plat::fileType(p) != plat::FILETYPE_NONE) return p;
        dir += "/..";
    }
    return "";
}
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string game = argc > 1 ? argv[1] : (std::getenv("STARLIT_GAME_DIR") ? std::getenv("STARLIT_GAME_DIR") : "");
    if (game.empty()) game = findUp("game");
    std::string showcase = argc > 2 ? argv[2] : findUp("tests/gui/showcase.gui");
    if (game.empty() || showcase.empty()) {
        std::fprintf(stderr, "usage: bench_gui_showcase GAME_DIR SHOWCASE.gui\n");
        return 2;
    }
    showcase = plat::absolutePath(showcase);
    if (!plat::changeDir(game)) {
        std::fprintf(stderr, "cannot enter %s\n", game.c_str());
        return 2;
    }
    plat::setLogFile("");
    plat::setVirtualTime(true);
    if (!plat::initPlatform() || !plat::openDisplay(1024, 768, false, "bench")) return 1;
    setLetterbox(1024, 768, 3);
    frameDelta = 1;
    TMouse m;
    mouse = &m;

    TGui gui;
    gui.searchGameFolder = true;
    gui.Load(showcase);
    if (!gui._errors.empty()) {
        for (const auto& e : gui._errors) std::fprintf(stderr, "%s\n", e.c_str());
        return 1;
    }
    // The pointer visits every button in turn, five frames each, and opens the menu now and then.
    std::vector<std::pair<float, float>> spots;
    for (const auto& w : gui._listaObiektow)
        if (w->_a && w->dim.x2 > w->dim.x1) spots.push_back({(w->dim.x1 + w->dim.x2) / 2, (w->dim.y1 + w->dim.y2) / 2});
    float gx = 0, gy = 0;
    std::string why;
    gui.itemCentre("gameMenu", gx, gy, why);

    const int warm = 60, frames = 1200;
    // The same frame without the GUI: what the clear and the flip cost alone.
    double empty = 0;
    for (int f = 0; f < warm + frames; ++f) {
        auto t0 = Clock::now();
        clearFrame();
        plat::flip();
        if (f >= warm) empty += ms(Clock::now() - t0);
    }
    double upd = 0, drw = 0, whole = 0;
    for (int f = 0; f < warm + frames; ++f) {
        const auto& s = spots[static_cast<size_t>(f / 5) % spots.size()];
        m.x = static_cast<int>(s.first);
        m.y = static_cast<int>(s.second);
        m.leftPressed = (f % 240 == 0) ? 1 : 0;
        if (f % 240 == 100) {  // open the game menu for a while
            m.x = static_cast<int>(gx);
            m.y = static_cast<int>(gy);
            m.leftPressed = 1;
        }
        auto t0 = Clock::now();
        clearFrame();
        auto t1 = Clock::now();
        gui.update();
        auto t2 = Clock::now();
        gui.draw();
        m.draw();
        auto t3 = Clock::now();
        plat::flip();
        auto t4 = Clock::now();
        if (f >= warm) {
            upd += ms(t2 - t1);
            drw += ms(t3 - t2);
            whole += ms(t4 - t0);
        }
    }
    std::printf("renderer: %s, %zu widgets, %d frames\n", plat::rendererName().c_str(), gui._listaObiektow.size(),
                frames);
    std::printf("gui update: %.3f ms/frame\n", upd / frames);
    std::printf("gui draw:   %.3f ms/frame\n", drw / frames);
    std::printf("gui update + draw: %.3f ms/frame\n", (upd + drw) / frames);
    std::printf("whole frame (clear, update, draw, flip): %.3f ms/frame\n", whole / frames);
    std::printf("empty frame (clear, flip): %.3f ms/frame\n", empty / frames);
    std::printf("the GUI's share of a frame, rasterising included: %.3f ms/frame\n", (whole - empty) / frames);
    plat::endProgram(0);
}
