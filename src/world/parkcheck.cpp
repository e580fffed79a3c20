/*
 * Checks the park's data files: reads the object catalogue and reports its problems, then asks the
 * checker for every picture, sound, font and GUI file the park loads. Each catalogue problem
 * string is split at its first colon: the part before it is appended to the catalogue's path as
 * the place, and the text after the colon and a space is the message. The GUI step opens a display
 * when none is open, then loads the GUI to look up its two buttons.
 */
#include "world/parkcheck.h"

#include "app/checkdata.h"
#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "platform/graphics.h"
#include "world/parkobj.h"

void checkParkData(TDataCheck& c) {
    const std::string cat = "data/parkObjects.dat";
    // The catalogue's contents are checked only when the checker hands back the file; the park's
    // own files below are checked either way.
    if (PRCMFile f = c.dataFile(cat, "park")) {
        std::vector<std::string> problems;
        const std::vector<PParkObj> objects = readParkObjects(*f, &problems);
        // checkParkCatalogue adds its findings to the same list, so reading problems and catalogue
        // problems are reported together.
        checkParkCatalogue(objects, problems);
        for (const auto& p : problems) c.problem(cat + ":" + p.substr(0, p.find(':')), p.substr(p.find(':') + 2), "park");
        for (const auto& o : objects) {
            // An empty path means the object has no such picture, so nothing is asked for.
            if (!o->buttonPath.empty()) c.image(o->buttonPath, "park button of object " + std::to_string(o->id));
            for (const auto& g : o->gfx)
                if (!g.empty()) c.image(g, "park object " + std::to_string(o->id));
        }
    }
    const std::string d = "gfx/gui/park/";
    c.image(d + "sky.jpg", "park");
    for (const char* f : {"back.png", "first.png", "panelUp.png", "panelDown.png", "leaves.png", "podprzycisk.png",
                          "panelik.png", "buyButton.png", "used.png", "cash0.png", "cash1.png", "cash2.png"})
        c.image(d + f, "park");
    for (int i = 0; i < 4; ++i) c.image(d + "cloud" + std::to_string(i) + ".png", "park clouds");
    const std::pair<const char*, int> anims[] = {{"child-", 5},   {"man-A-", 8},   {"man-B-", 8},
                                                 {"girl-dog-A-", 8}, {"girl-dog-B-", 8}, {"woman-A-", 8},
                                                 {"woman-B-", 8}, {"bird-", 6},    {"boy-", 4}};
    // Each figure's frames are numbered from 1 up to its count, e.g. bird-1.png to bird-6.png.
    for (auto [name, frames] : anims)
        for (int i = 1; i <= frames; ++i) c.image(d + "anims/" + name + std::to_string(i) + ".png", "park visitors");
    // The top bar's labels come from the folder of the current language; the digits are shared by
    // all languages.
    for (const char* f : {"level.png", "score.png"}) c.image("gfx/gui/mainGame/" + language + "/" + f, "park top bar");
    for (int i = 0; i < 10; ++i) c.image("gfx/gui/mainGame/n" + std::to_string(i) + ".png", "park top bar");
    c.sound("sfx/soundfx/ambient1.ogg", "park ambience");
    c.font("gfx/fonts/magic.ttf", 20, "park prices");
    const std::string gui = d + language + "/park.gui";
    // Stops when the GUI file is absent, since its buttons cannot be looked up then.
    if (!c.exists(gui, "park")) return;
    if (!plat::displayOpen() && plat::openDisplay(1024, 768, false, "check")) setLetterbox(1024, 768, 3);
    TGui g;
    g.Load(gui);
    for (const char* b : {"PLAY", "MAP"})
        if (!g.getItem(b)) c.problem(gui, std::string("has no button \"") + b + "\"", "park");
}
