/*
 * Runs the data check for the map screen and the stage view through the TDataCheck collector. It
 * first asks the collector to confirm each fixed picture, font and text file. It then loads the
 * stage catalogue and the five stage polygon files, and tests each outline against the park site
 * and against its stage's marker. Last, it loads the map GUI to confirm its two buttons. Each
 * finding goes to the collector with a label for the screen it affects, so the check carries on
 * after a problem instead of stopping.
 */
#include "world/mapcheck.h"

#include "app/checkdata.h"
#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "match3/levelmanager.h"
#include "platform/graphics.h"
#include "world/mapa.h"

void checkMapData(TDataCheck& c) {
    const std::string m = "gfx/gui/mapa/";
    for (const char* f : {"back.jpg", "podprzycisk.png", "parkOld0.png", "parkNew0.png", "parkOld1.png",
                          "parkNew1.png", "roofs.png", "rainbow.png", "star.png"})
        c.image(m + f, "map");
    // Clouds are numbered from 0, so cloud0.png to cloud4.png are expected.
    for (int i = 0; i < 5; ++i) c.image(m + "cloud" + std::to_string(i) + ".png", "map clouds");
    // Cars form a 7 by 14 grid of names t_n, such as cars/3_12.png, which makes 98 files in all.
    for (int t = 0; t < 7; ++t)
        for (int n = 0; n < 14; ++n)
            c.image(m + "cars/" + std::to_string(t) + "_" + std::to_string(n) + ".png", "map cars");
    c.font("gfx/fonts/Magic.ttf", 42, "map star counts");

    // The markers' places come from the stage catalogue.
    TLevelManager catalogue;
    // setup has to run before getStageData and stages are read below.
    catalogue.setup();
    for (int i = 0; i < 5; ++i) {
        const std::string file = kStagePolygonFiles[i];
        // exists reports a missing file itself; the loop then moves on, and index i stays paired
        // with stage i + 1.
        if (!c.exists(file, "map stage " + std::to_string(i + 1))) continue;
        std::vector<std::string> problems;
        TStagePosition sp;
        sp.loadFromFile(file, &problems);
        // Each problem arrives as "path: detail"; everything up to and including the first ": " is
        // cut off, so the path is not repeated next to the file name.
        for (const auto& p : problems) c.problem(file, p.substr(p.find(": ") + 2), "map");
        // loadFromFile empties the outline when it has fewer than three corners, so the tests
        // below only ever see a usable polygon.
        if (sp.polyX.empty()) continue;
        // The rectangle from 365 to 645 across and 250 to 430 down, edges excluded, is the park
        // site. Any corner strictly inside it is reported, numbered from 1 to match the file's
        // pointN keys.
        for (size_t k = 0; k < sp.polyX.size(); ++k)
            if (sp.polyX[k] > 365 && sp.polyX[k] < 645 && sp.polyY[k] > 250 && sp.polyY[k] < 430)
                c.problem(file, "poly::point" + std::to_string(k + 1) + " lies on the park site", "map");
        // A stage the catalogue does not know gives a null handle, and the marker test is then
        // skipped.
        PStageData sd = catalogue.getStageData(i + 1);
        if (sd && !pointInPolygon(sd->posX, sd->posY, sp.polyX, sp.polyY))
            c.problem(file, "the polygon does not hold stage " + std::to_string(i + 1) + "'s marker at " +
                                std::to_string(sd->posX) + ", " + std::to_string(sd->posY), "map");
    }
    // The map has exactly five stage places, one per entry of kStagePolygonFiles, so any other
    // count in the catalogue is reported once.
    if (catalogue.stages.size() != 5)
        c.problem("data/stages.dat", "the map has places for 5 stages, the catalogue names " +
                                         std::to_string(catalogue.stages.size()), "map");
    for (const auto& sd : catalogue.stages)
        if (sd->levels.size() > 50)
            c.problem("data/stages.dat", "stage " + std::to_string(sd->id) + " has more than the 50 levels a stage view holds",
                      "stage view");

    const std::string w = "gfx/gui/window/";
    for (const char* f : {"ul.png", "up.png", "ur.png", "left.png", "center.png", "right.png", "ld.png", "down.png",
                          "rd.png", "buttonpanel.png"})
        c.image(w + f, "stage view");
    const std::string v = "gfx/gui/stageView/";
    for (int i = 0; i < 5; ++i) c.image(v + "level" + std::to_string(i) + ".png", "stage view");
    for (int i = 0; i < 4; ++i) c.image(v + "star" + std::to_string(i) + ".png", "stage view");
    for (const char* f : {"lock.png", "unknown.png", "button.png"}) c.image(v + f, "stage view");
    c.font("gfx/fonts/magic.ttf", 32, "stage view");
    c.text("txt/stages.txt", "stage view", 7);

    // The GUI file sits under the current language's folder, so only the active language's layout
    // is checked.
    const std::string gui = m + language + "/mapa.gui";
    if (!c.exists(gui, "map")) return;
    // A display is opened at 1024x768 before the GUI loads, but only when none is open yet. The
    // letterbox is set only if that open succeeds.
    if (!plat::displayOpen() && plat::openDisplay(1024, 768, false, "check")) setLetterbox(1024, 768, 3);
    TGui g;
    g.Load(gui);
    // Each of the two buttons is looked up by name, and each missing one is a separate problem.
    for (const char* b : {"play", "park"})
        if (!g.getItem(b)) c.problem(gui, std::string("has no button \"") + b + "\"", "map");
}
