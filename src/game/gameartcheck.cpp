/*
 * Checks that the pictures and GUI files the game screen, its effects and the win, lose and awards
 * screens load are there, and that the ones the game cuts or pairs have the sizes it needs.
 * checkGameScreenArt runs three passes in turn: the HUD pictures with their size rules, then the
 * effect and screen pictures, then the GUI files and their buttons. Every file is registered with
 * TDataCheck under a "used by" label, and each rule that fails is reported through c.problem with
 * the same label. The GUI pass opens a 1024 x 768 display when none is open, because TGui has to
 * load each file to look up its buttons.
 */
#include "game/gameartcheck.h"

#include <vector>

#include "app/checkdata.h"
#include "app/display.h"
#include "app/globals.h"
#include "gui/gui.h"
#include "platform/graphics.h"

namespace {

// The game screen's folder; language subfolders sit below it.
const std::string kGame = "gfx/gui/mainGame/";

// The size is read only when the image check passes; otherwise false comes back, so no size rule
// is applied to a missing file.
bool sizeOf(TDataCheck& c, const std::string& path, const std::string& usedBy, int& w, int& h) {
    if (!c.image(path, usedBy)) return false;
    return plat::imageFileSize(path, w, h);
}

void checkHud(TDataCheck& c) {
    for (const char* p : {"panelup.png", "panelDown.png", "podprzycisk.png", "podprzycisk2.png", "pasek0.png",
                          "pasek2.png", "stars0.png", "stars1.png", "stars2.png", "star.png", "tick.png",
                          "podklad-bonus.png", "time-podklad.png", "timeLine.png", "timeOver.png", "glass.png",
                          "timeBar.png", "line0.png", "line1.png", "line2.png"})
        c.image(kGame + p, "game screen");
    for (int d = 0; d <= 9; ++d) c.image(kGame + "n" + std::to_string(d) + ".png", "game screen digits");
    // The labels come from the current language's subfolder.
    for (const char* p : {"score.png", "level.png"}) c.image(kGame + language + "/" + p, "game screen labels");
    // The score bar's fill is measured in segments that end at 166, 226 and 240 pixels.
    int w = 0, h = 0;
    // The fill is cut at 240 pixels, so a picture 240 or fewer pixels wide is reported.
    if (sizeOf(c, kGame + "pasek1.png", "score bar", w, h) && w <= 240)
        c.problem(kGame + "pasek1.png", "is " + std::to_string(w) + " wide; the score bar needs more than 240",
                  "score bar");
    // A slot's charge rises by drawing the charged picture's lower part over the empty one.
    for (const char* set : {"fbonus_", "bonus_"})
        for (int i = 0; i < 6; ++i) {
            // For each of the six slots in both sets, _0 is the charged picture and _1 the empty
            // one; a size mismatch is reported against the empty one.
            const std::string full = kGame + set + std::to_string(i) + "_0.png";
            const std::string empty = kGame + set + std::to_string(i) + "_1.png";
            int fw = 0, fh = 0, ew = 0, eh = 0;
            if (sizeOf(c, full, "power-up slot", fw, fh) && sizeOf(c, empty, "power-up slot", ew, eh) &&
                (fw != ew || fh != eh))
                c.problem(empty, "is not the size of " + full, "power-up slot");
        }
    // The match-type buttons fill from the bottom by rows of a 93 x 94 picture.
    for (const char* t : {"swap", "chain", "group"}) {
        c.image(kGame + "tryb_" + t + ".png", "match-type sign");
        const std::string b = kGame + "type_" + t + ".png";
        // w and h are reused from the score bar; sizeOf overwrites them before they are compared.
        if (sizeOf(c, b, "match-type button", w, h) && (w != 93 || h != 94))
            c.problem(b, "is " + std::to_string(w) + " x " + std::to_string(h) + ", not 93 x 94", "match-type button");
    }
}

void checkEffectsAndScreens(TDataCheck& c) {
    // These are the four pictures setupEffects() loads into fireworkImages, in the same order.
    for (const char* p : {"gfx/particles/3.png", "gfx/particles/1.png", "gfx/particles/star.png",
                          "gfx/particles/star2.png"})
        c.image(p, "fireworks");
    c.image("gfx/cash.png", "flying cash");
    for (const char* p : {"gfx/gui/tutorial/arrow.png", "gfx/gui/tutorial/arrow2.png"}) c.image(p, "arrows");
    for (const char* p : {"panel.png", "coin.png", "coins.png"}) c.image(std::string("gfx/gui/winScreen/") + p, "win screen");
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k)
            c.image("gfx/gui/winScreen/star" + std::to_string(i) + "_" + std::to_string(k) + ".png", "win screen");
    c.image("gfx/gui/loseScreen/panel.png", "lose screen");
    c.image("gfx/gui/awards/back.jpg", "awards screen");
    c.image("gfx/gui/awards/announce.png", "award announcement");
    // Award emblems are numbered 1 to 18.
    for (int id = 1; id <= 18; ++id) c.image("gfx/gui/awards/award" + std::to_string(id) + ".png", "award emblems");
}

// The modal screens leave only through their buttons: a GUI file without them
// would keep the player there for good.
void checkGuiButtons(TDataCheck& c) {
    // Each entry names a screen's folder, its GUI file, the buttons it must hold and the label its
    // problems are reported under.
    const struct {
        const char* dir;
        const char* file;
        std::vector<const char*> needs;
        const char* usedBy;
    } guis[] = {{"gfx/gui/mainGame/", "game.gui", {"MENU"}, "game screen"},
                {"gfx/gui/winScreen/", "winScreen.gui", {"OK"}, "win screen"},
                {"gfx/gui/loseScreen/", "loseScreen.gui", {"RESTART", "MAINMENU"}, "lose screen"},
                {"gfx/gui/awards/", "awards.gui", {"OK"}, "awards screen"}};
    for (size_t i = 0; i < std::size(guis); ++i) {
        // For example "gfx/gui/winScreen/" + language + "/winScreen.gui".
        const std::string path = guis[i].dir + language + "/" + guis[i].file;
        // A missing GUI file is reported by exists(), and its buttons are not checked.
        if (!c.exists(path, guis[i].usedBy)) continue;
        // The display is opened once, for the first GUI file found; if that fails, loading goes on
        // without the letterbox.
        if (!plat::displayOpen() && plat::openDisplay(1024, 768, false, "check")) setLetterbox(1024, 768, 3);
        TGui g;
        g.Load(path);
        for (const char* b : guis[i].needs)
            if (!g.getItem(b)) c.problem(path, std::string("has no button \"") + b + "\"", guis[i].usedBy);
        // These would use a power-up on a click, charged or not.
        if (i == 0)
            for (int n = 1; n <= 6; ++n)
                if (g.getItem("bonus_" + std::to_string(n)))
                    c.problem(path, "has a button \"bonus_" + std::to_string(n) + "\" that gives a free power-up",
                              guis[i].usedBy);
    }
}

}  // namespace

// HUD first, then effects and screens, then the GUI files, which may open a display.
void checkGameScreenArt(TDataCheck& c) {
    checkHud(c);
    checkEffectsAndScreens(c);
    checkGuiButtons(c);
}
