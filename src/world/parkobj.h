#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/particles.h"
#include "platform/graphics.h"

class TRCMFile;

// One object of the park catalogue ("data/parkObjects.dat"): a piece of
// rubbish to clear, a fixed piece of the starting park or a build of one of
// the nine phases, with its pictures, their places and drawing-order keys.
//
// The catalogue is read once at set-up; profiles keep the ids of the
// objects that stand in their park. The fade state lives here while the park
// screen runs; the screen sets it from the current profile on every visit,
// so one player's fades never show in another's park.
class TParkObj {
public:
    int id = 0;
    std::string buttonPath;  // empty: never offered
    plat::PImage button;
    int toClean = 0;  // rubbish: paying for it clears it away
    std::vector<std::string> gfx;
    std::vector<plat::PImage> img;
    struct TXY {
        float x = 0, y = 0;
    };
    std::vector<TXY> dim;       // top-left of each picture on the screen
    std::vector<int> position;  // drawing-order key of each picture, lower first
    int cena = 0;
    int removes = 0;  // the object this one replaces
    int better = 0;   // the improved version that counts as owning this one
    int line = 0;     // where the entry starts in its file (for messages)

    // ---- while the park runs ----
    float alpha = 1, dAlpha = 1;
    int64_t dymTime = 0;       // next smoke puff
    int64_t partTime = 0;      // next burst of building leaves
    int64_t specPartTime = 0;  // next magic sparkles
    TParticleList smokeParts;

    // Loads the button and the pictures (a picture that cannot be loaded is
    // logged and left empty).
    void loadPictures(const std::string& root);
    // Whether the object has a button to be offered with.
    bool offerable() const;

    enum TFade { FADE_NONE, FADE_IN_ENDED, FADE_OUT_ENDED };
    // Moves alpha toward dAlpha by 0.02 per nominal frame; says when a fade ended.
    TFade updateFade(float delta);
};
using PParkObj = std::shared_ptr<TParkObj>;

// The catalogue in file order.
extern std::vector<PParkObj> allParkObjects;
// The first catalogue object with that id, or none.
PParkObj getParkObjById(int id);

// The nine phases: the four objects each offers, left to right.
constexpr int kParkPhases = 9;
extern const int kPhaseObjects[kParkPhases][4];

// Reads the catalogue from a parsed file. Entries that cannot be used are
// skipped; every problem is added to `problems` as "LINE: what" when given,
// and logged. Counts never make the reader run past what the file holds.
std::vector<PParkObj> readParkObjects(TRCMFile& f, std::vector<std::string>* problems = nullptr);
// Checks a read catalogue against what the game needs of it: the starting
// park (ids 1 to 18), every object of the phases with a button, and links to
// ids that exist. Problems are added as above.
void checkParkCatalogue(const std::vector<PParkObj>& objects, std::vector<std::string>& problems);
