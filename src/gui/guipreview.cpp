/*
 * A tool screen that loads one GUI file and shows it over a gradient backdrop with a status strip.
 * It prints each clicked item to stdout and traces the text of a clicked text entry. runGuiPreview
 * parses the arguments, starts a tool session, builds the TGui and runs frames without end. With
 * --shot it uses SDL's dummy drivers and virtual time, saves frame 40 as a 1024x768 picture and
 * ends the program with 0 or 1.
 */
#include "gui/guipreview.h"

#include <cstdio>
#include <cstdlib>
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
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/textentry.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"

namespace {

class TGuiPreview : public TEkran {
public:
    std::string lastClicked;
    plat::PFont label;

    // Input is read before the GUI updates, so _clicked reflects this frame's press.
    void update() override {
        frameInput();
        _updateGui();
        if (Gui && !Gui->_clicked.empty()) {
            lastClicked = Gui->_clicked;
            std::printf("clicked %s\n", lastClicked.c_str());
            std::fflush(stdout);
            // Enter in a text entry: show what was typed.
            if (auto entry = Gui->getItemAs<TTextEntry>(lastClicked))
                traceEvent("gui-entry", {{"item", lastClicked}, {"text", entry->getTxt()}});
        }
    }

    // Two triangles cover the 1024x768 screen, with the darker colour on the top edge and the
    // lighter one on the bottom.
    void draw() override {
        plat::resetDrawState();
        // A plain twilight backdrop, the colour most screens sit on.
        plat::TVertex v[6] = {{0, 0, 0x2a, 0x23, 0x50, 255},      {1024, 0, 0x2a, 0x23, 0x50, 255},
                              {1024, 768, 0x5b, 0x3f, 0x8c, 255}, {0, 0, 0x2a, 0x23, 0x50, 255},
                              {1024, 768, 0x5b, 0x3f, 0x8c, 255}, {0, 768, 0x5b, 0x3f, 0x8c, 255}};
        plat::drawTriangles(v, 6);
        _drawGui();
        // The status strip needs the label font. It is a 45% black band 24 pixels high at the
        // bottom that shows the hovered and last clicked items, with "-" for none.
        if (label) {
            plat::resetDrawState();
            std::string status = "over: " + (Gui && !Gui->_over.empty() ? Gui->_over : std::string("-")) +
                                 "    clicked: " + (lastClicked.empty() ? std::string("-") : lastClicked);
            plat::setColor(0, 0, 0);
            plat::setAlpha(0.45f);
            plat::drawRect(0, 744, 1024, 24);
            plat::setAlpha(1);
            plat::setColor(255, 244, 220);
            plat::drawText(label, status, 8, 746);
        }
        // Later drawing, such as the cursor in a shot, starts from the default state.
        plat::resetDrawState();
    }
};

// Status 2 means bad arguments or an unreadable file.
int usage() {
    std::fprintf(stderr, "usage: --gui-preview FILE.gui [--shot OUT.png] [--pointer X Y]\n");
    return 2;
}
}  // namespace

int runGuiPreview(const std::vector<std::string>& args) {
    std::string file, shot;
    bool pointer = false;
    float px = 0, py = 0;
    // A second plain argument, an unknown option, or an option missing its values all end in
    // usage; --pointer needs two values after it.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--gui-preview") continue;
        if (args[i] == "--shot") {
            if (i + 1 >= args.size()) return usage();
            shot = commandPath(args[++i]);
        } else if (args[i] == "--pointer") {
            if (i + 2 >= args.size()) return usage();
            pointer = true;
            px = static_cast<float>(toDouble(args[i + 1]));
            py = static_cast<float>(toDouble(args[i + 2]));
            i += 2;
        } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
            file = commandPath(args[i]);
        } else {
            return usage();
        }
    }
    if (file.empty()) return usage();
    if (!guiRegularFile(file)) {
        std::fprintf(stderr, "gui-preview: cannot read %s\n", file.c_str());
        return 2;
    }
    if (!shot.empty()) {
        // The dummy drivers and virtual time are set before the tool session starts, and only when
        // a picture is to be written.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        plat::setVirtualTime(true);
    }
    // A code of zero or more ends the tool with that status; a negative code means go on.
    if (int code = startToolSession("GUI preview: " + plat::stripDir(file), "gui-preview"); code >= 0) return code;
    // An authoring tool: the reload key always works here.
    guiDebugKeys = 1;
    // The cursor is drawn in interactive use, or in a shot only when --pointer places it.
    mouse->_v = (shot.empty() || pointer) ? 1 : 0;

    auto screen = std::make_unique<TGuiPreview>();
    screen->label = loadFontCached("gfx/fonts/Bookman.ttf", 16);
    screen->Gui = std::make_shared<TGui>();
    screen->Gui->searchGameFolder = true;
    screen->Gui->Load(file);
    // Load errors are printed, but the preview still runs with whatever loaded.
    for (const auto& e : screen->Gui->_errors) std::fprintf(stderr, "gui-preview: %s\n", e.c_str());

    TScreenScope scope("GUI-PREVIEW");
    screen->_prepareDelta();
    // A picture without a pointer keeps it off the screen, so nothing is hovered.
    if (!shot.empty() && !pointer) px = py = -100;
    if (pointer || !shot.empty()) {
        // px and py are in game coordinates; the letterbox origin turns them into window
        // coordinates. Events are polled so the move is seen before the first frame.
        plat::injectMouseMove(px + letterbox.originX, py + letterbox.originY);
        plat::pollEvents();
    }
    const int shotFrame = 40;
    for (int frame = 0;; ++frame) {
        clearFrame();
        screen->update();
        screen->draw();
        // The shot is taken after update and draw of frame 40, the 41st frame. The cursor is added
        // only if visible, and the folders of the output path are created first.
        if (!shot.empty() && frame == shotFrame) {
            if (mouse->_v) mouse->draw();
            std::string dir = plat::extractDir(shot);
            if (!dir.empty()) plat::createFolders(dir);
            bool ok = plat::saveScreenshot(shot, 0, 0, 1024, 768, 1024, 768);
            if (!ok) std::fprintf(stderr, "gui-preview: cannot write %s\n", shot.c_str());
            else std::printf("gui-preview: wrote %s\n", shot.c_str());
            plat::endProgram(ok ? 0 : 1);
        }
        // Without --shot this loop has no exit of its own.
        presentFrame(0, 1);
    }
}
