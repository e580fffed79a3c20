// Frame cost of the main menu on the software renderer, headless: the whole
// animated scene (water, windows, lamp, smoke, bubbles, sparkles, feathers)
// with the pointer visiting the buttons so that captions and hover states
// run. Prints the mean cost of update and draw per frame, and of the whole
// frame with the clear and the flip.
//
//   bench_main_menu [GAME_DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/display.h"
#include "app/globals.h"
#include "game/particles.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/system.h"
#include "screens/lisc.h"
#include "screens/mainmenu.h"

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
    if (game.empty() || !plat::changeDir(game)) {
        std::fprintf(stderr, "usage: bench_main_menu GAME_DIR\n");
        return 2;
    }
    plat::setLogFile("");
    plat::setVirtualTime(true);
    seedRnd(1);
    if (!plat::initPlatform() || !plat::openDisplay(1024, 768, false, "bench")) return 1;
    setLetterbox(1024, 768, 3);
    frameDelta = 1;
    TMouse m;
    mouse = &m;
    TParticle::setup();
    TMainMenu menu;
    mainMenu = &menu;
    menu.setup();
    menu.prepare(0);

    std::vector<std::pair<float, float>> spots;
    for (const auto& w : menu.Gui->_listaObiektow)
        if (w->_a && w->dim.x2 > w->dim.x1) spots.push_back({(w->dim.x1 + w->dim.x2) / 2, (w->dim.y1 + w->dim.y2) / 2});
    spots.push_back({600, 300});  // over the park, no button

    const int warm = 600, frames = 1200;  // the scene fills with smoke and feathers while warming up
    double upd = 0, drw = 0, whole = 0;
    size_t particles = 0;
    for (int f = 0; f < warm + frames; ++f) {
        const auto& s = spots[static_cast<size_t>(f / 40) % spots.size()];
        plat::injectMouseMove(s.first + letterbox.originX, s.second + letterbox.originY);
        auto t0 = Clock::now();
        clearFrame();
        auto t1 = Clock::now();
        menu.update();
        frameDelta = 1;
        auto t2 = Clock::now();
        menu.draw();
        m.draw();
        auto t3 = Clock::now();
        drawBorderBars();
        plat::flip();
        auto t4 = Clock::now();
        if (f >= warm) {
            upd += ms(t2 - t1);
            drw += ms(t3 - t2);
            whole += ms(t4 - t0);
            particles += allParticles.size() + menu.smokeParts.size();
        }
    }
    std::printf("renderer: %s, %d frames, %.0f particles and %zu feathers on screen on average\n",
                plat::rendererName().c_str(), frames, double(particles) / frames, TLisc::feathers.size());
    std::printf("menu update: %.3f ms/frame\n", upd / frames);
    std::printf("menu draw:   %.3f ms/frame\n", drw / frames);
    std::printf("whole frame (clear, update, draw, flip): %.3f ms/frame\n", whole / frames);
    plat::endProgram(0);
}
