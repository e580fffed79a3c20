#pragma once
#include <array>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "platform/graphics.h"

// The language's own version of a picture when the game folder has one: the
// file in a folder named after the language beside it ("gfx/gui/more/pl/game1.png"
// for "gfx/gui/more/game1.png"); otherwise the shared picture. `rel` is relative
// to the game folder, and so is the answer.
std::string languagePicture(const std::string& rel);

// One game of the more-games row: its picture and web address, and where its
// slot stands in the row (centre x, scale, opacity).
struct TGameCom {
    int id = 0;
    plat::PImage img;  // mid-handled
    float x = 0, s = 1, a = 1;
    std::string url;
};

// The more-games screen, a top-level screen: other free games as a row of
// pictures in perspective. The selected one stands large at the left, the
// following ones shrink toward the back on the right, and those passed fly
// past the viewer. NEXT, PREV and the arrow keys step through the row, a click
// on the selected picture opens its web page in the browser. The list comes
// from "data/MORE_GAMES.dat" and is read again on every visit.
class TMoreGames {
public:
    PGui gui;
    float fade = 1, dFade = 0;
    plat::PImage back;
    std::vector<TGameCom> games;  // 2n + 4 slots; the n games fill slots n + 2 to 2n + 1
    int ind = 2;                  // the selected slot
    float p = 0, dP = 0;          // step animation, -1..1, and its target
    int over = -1;                // the selected slot while the pointer is over its picture
    int _yy = 340;                // centre line of the row
    std::array<plat::PImage, 2> readImg;

    // Most games the list may hold; a larger count in the file is cut to this.
    static constexpr int kMaxGames = 32;

    void setup();
    void prepare();
    std::string mainLoop();
    void update();
    void draw();
    void createTabs();
    void moveAllLeft();
    void moveAllRight();
    // Every game moves `step` slots toward the front (1) or the back (-1).
    void shiftGames(int step);
    void check();
    void _next();
    void _prev();
    void _updateGames();
    void _updateFade();
    void _drawBack();
    void _drawGames();
    void _drawFade();
    // The slot's drawing offsets for the current step (scale, opacity, x).
    void offsets(size_t i, float& ds, float& da, float& dx) const;
    // Reads the list of games (pictures and addresses) into fresh slots.
    void readGames(const std::string& path);
};

extern TMoreGames* moreGames;
