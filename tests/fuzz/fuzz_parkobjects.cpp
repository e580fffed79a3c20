// Fuzzes the park catalogue: the input is read as "data/parkObjects.dat",
// checked, and then a whole park is played on it by a player who always pays
// for the first object on offer, clearing and building until nothing more is
// offered. Nothing may crash, every read entry must be whole, the phase must
// stay within the nine, and cash never goes below zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "platform/log.h"
#include "world/park.h"
#include "world/profile.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (plat::setLogFile("/dev/null"), frameDelta = 1, true);
    (void)ready;
    TRCMFile f;
    f._txt = decodeText(std::string(reinterpret_cast<const char*>(data), size));
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    std::vector<std::string> problems;
    allParkObjects = readParkObjects(f, &problems);
    checkParkCatalogue(allParkObjects, problems);
    for (const auto& o : allParkObjects) {
        check(o->id > 0 && o->cena >= 0);
        check(o->gfx.size() == o->dim.size() && o->gfx.size() == o->position.size() && o->gfx.size() <= 32);
        // A button the test can click: the picture itself is never loaded here.
        if (o->offerable()) {
            o->button = std::make_shared<plat::TImage>();
            o->button->width = o->button->height = 90;
        }
        o->img.assign(o->gfx.size(), nullptr);
    }
    profileLinks.parkObjectKnown = [](int id) { return getParkObjById(id) != nullptr; };
    profileLinks.parkObjectBetter = [](int id) { return getParkObjById(id) ? getParkObjById(id)->better : 0; };

    TProfile player;
    player.QUEST_newPark();
    player.allCash = 100000;
    TPark screen;
    screen.profileSource = [&] { return &player; };
    screen.prepare();
    for (int step = 0; step < 400; ++step) {
        check(player.parkEtap >= 0 && player.parkEtap <= kParkPhases);
        check(player.allCash >= 0);
        PParkButton next;
        for (const auto& b : screen.activeButtons)
            if (!b->used) {
                next = b;
                break;
            }
        if (!next) {
            if (screen.activeButtons.empty() && player.parkEtap >= kParkPhases - 1) break;
            screen.FinishFlyingButtons();
            screen._updateActiveButtons();
            if (screen.activeButtons.empty()) screen._updateActiveButtons();
            if (player.parkEtap >= kParkPhases) break;
            continue;
        }
        screen.PickObj(next->po, next);
        screen.overButton = next;
        screen.BuyOk();
        for (int i = 0; i < 3; ++i) screen._updateObjects();
        if (step % 5 == 0) screen.FinishBuilding();
    }
    screen.FinishBuilding();
    check(screen.clearing.empty());
    allParkObjects.clear();
    profileLinks.parkObjectKnown = nullptr;
    profileLinks.parkObjectBetter = nullptr;
    return 0;
}
