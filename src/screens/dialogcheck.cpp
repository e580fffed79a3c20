/*
 * Registers with the data check the texts, pictures and fonts that the dialog screens load. It
 * also checks, for each of their GUI files, that the widgets their code asks for by name exist. A
 * GUI file is only loaded once a display is open, so one is opened at 1024×768 first if none is.
 * Each widget name that the loaded GUI lacks is reported against its file and the screen that uses
 * it.
 */
#include "screens/dialogcheck.h"

#include "app/checkdata.h"
#include "app/display.h"
#include "gui/gui.h"
#include "platform/graphics.h"

namespace {
struct TDialogFiles {
    const char* gui;
    std::initializer_list<const char*> widgets;
    const char* usedBy;
};
}  // namespace

void checkDialogData(TDataCheck& c) {
    c.text("txt/profileManager.txt", "profile manager", 9);
    c.text("txt/popup.txt", "yes/no question", 4);
    c.text("txt/resume.txt", "resume question", 4);
    c.text("txt/heroPick.txt", "hero choice", 3);
    for (const char* img : {"gfx/gui/profileManager/panel.png", "gfx/gui/profileManager/title.png",
                            "gfx/gui/popup/panel.png", "gfx/gui/popup/panel2.png", "gfx/gui/modeSelection/panel.png",
                            "gfx/gui/heroPick/back.png"})
        c.image(img, "dialog screens");
    // Ten hero pictures: each of the five places with "_female" and "_male".
    for (const char* place : {"oldTown", "castle", "asia", "museum", "city"})
        for (const char* who : {"_female", "_male"})
            c.image(std::string("gfx/characters/") + place + who + ".png", "hero pictures");
    c.font("gfx/fonts/Magic.ttf", 32, "dialog screens");
    c.font("gfx/fonts/Bookman.ttf", 18, "yes/no question");
    static const TDialogFiles files[] = {
        {"gfx/gui/profileManager/profileManager.gui", {"NEW", "RENAME", "DELETE", "OK", "CANCEL", "UP", "DOWN"},
         "profile manager"},
        {"gfx/gui/popUp/popUp.gui", {"yes", "no", "t1"}, "yes/no question"},
        {"gfx/gui/resume/resume_quest.gui", {"resume", "new", "exit"}, "resume question"},
        {"gfx/gui/enterText/enterText.gui", {"ok", "okPanel", "cancel", "text"}, "name entry"},
        {"gfx/gui/modeSelection/modeSelection.gui", {"timed", "relaxed"}, "mode choice"},
        {"gfx/gui/heroPick/heroPick.gui", {"her", "his"}, "hero choice"}};
    // An already open display is used as it is; a new one is opened only when none exists.
    if (!plat::displayOpen() && plat::openDisplay(1024, 768, false, "check")) setLetterbox(1024, 768, 3);
    for (const auto& f : files) {
        PGui gui = loadGui(f.gui);
        // A widget is reported missing when getItem returns nothing for its name.
        for (const char* w : f.widgets)
            if (!gui->getItem(w)) c.problem(f.gui, std::string("no widget \"") + w + "\"", f.usedBy);
    }
}
