/*
 * Checks the files the loading screen and the main menu need. Pictures, texts and fonts are only
 * named to the TDataCheck. The menu's GUI file for the current language is actually loaded, and
 * each of the six expected buttons it lacks is reported. Loading that GUI needs a display, so one
 * is opened first when none is open.
 */
#include "screens/menucheck.h"

#include "app/checkdata.h"
#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "platform/graphics.h"

void checkMenuData(TDataCheck& c) {
    const std::string menu = "gfx/gui/mainMenu/";
    for (const char* f : {"back.jpg", "back2.jpg", "pasek.png", "woda.png", "przykrywka.png", "galaz.png",
                          "galazLeft.png", "light.png", "pin.png", "okno1.png", "okno2.png", "okno3.png"})
        c.image(menu + f, "main menu");
    // The bound is inclusive: feather0.png to feather6.png, seven files.
    for (int i = 0; i <= 6; ++i) c.image(menu + "feather" + std::to_string(i) + ".png", "main menu feathers");
    for (const char* f : {"title.png", "ribon.png"}) c.image(menu + language + "/" + f, "main menu and loading screen");
    c.text("txt/mainMenu.txt", "main menu", 8);
    c.font("gfx/fonts/magic.ttf", 36, "main menu");
    c.image("gfx/gui/loading/back.jpg", "loading screen");
    c.image("gfx/gui/loading/dog.png", "loading screen");
    c.text("txt/loading.txt", "loading screen");

    const std::string gui = menu + language + "/mainMenu.gui";
    // Without the GUI file there is nothing to load, so the button checks are skipped.
    if (!c.exists(gui, "main menu")) return;
    // TGui::Load needs a display, so a 1024x768 window is opened and letterboxed to that size when
    // none is open yet.
    if (!plat::displayOpen() && plat::openDisplay(1024, 768, false, "check")) setLetterbox(1024, 768, 3);
    TGui g;
    g.Load(gui);
    for (const char* b : {"PLAY", "OPTIONS", "AWARDS", "EXIT", "manager", "more"})
        if (!g.getItem(b)) c.problem(gui, std::string("has no button \"") + b + "\"", "main menu");
}
