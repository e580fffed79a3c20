/*
 * Checks the files the front screens read by reporting each one to the TDataCheck it is given. It
 * covers the fixed options and credits pictures, the credits text, three sizes of the credits
 * font, language-picked pictures and whichever partner screens exist. It then reads the more-games
 * list and checks its count, each game's picture and each game's address.
 */
#include "screens/frontcheck.h"

#include "app/checkdata.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "screens/moregames.h"

void checkFrontScreens(TDataCheck& c) {
    for (const char* p : {"suwak.png", "pasek.png", "soundPanel.png", "cursor0.png", "cursor1.png", "cursor2.png",
                          "cursor3.png"})
        c.image(std::string("gfx/gui/options/") + p, "options panel");
    c.image("gfx/gui/credits/back.jpg", "credits");
    c.text("txt/credits.txt", "credits");
    for (int size : {24, 34, 42}) c.font("gfx/fonts/Magic.ttf", size, "credits");
    for (const char* p : {"back.jpg", "read.png", "read2.png"})
        c.image(languagePicture(std::string("gfx/gui/more/") + p), "more-games screen");
    // Partner screens 1 to 10 are optional, so only the files that exist are checked and a gap in
    // the numbering raises no problem.
    for (int i = 1; i <= 10; ++i) {
        std::string p = languagePicture("gfx/branding/partnerscreen-" + std::to_string(i) + ".jpg");
        if (plat::fileExists(p)) c.image(p, "partner screen");
    }

    const std::string list = "data/MORE_GAMES.dat";
    PRCMFile f = c.dataFile(list, "more-games screen");
    // Without the list there are no games to walk.
    if (!f) return;
    int n = f->getInt("games::i");
    // A count outside 0 to kMaxGames gives a single problem and stops the walk, rather than one
    // report per missing game.
    if (n < 0 || n > TMoreGames::kMaxGames) {
        c.problem(list, "counts " + std::to_string(n) + " games", "more-games screen");
        return;
    }
    for (int i = 1; i <= n; ++i) {
        // Keys for game 3, for example, read games::game3::gfx and games::game3::url.
        const std::string g = "games::game" + std::to_string(i) + "::";
        const std::string gfx = f->getString(g + "gfx"), url = f->getString(g + "url");
        if (gfx.empty()) c.problem(list, "game " + std::to_string(i) + " has no picture", "more-games screen");
        else c.image(languagePicture(gfx), "more-games screen");
        if (!plat::isWebAddress(url))
            c.problem(list, "game " + std::to_string(i) + " has no http or https address", "more-games screen");
    }
}
