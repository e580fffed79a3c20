/*
 * Reads the background table into backGroundList and looks entries up by id. The count comes from
 * backGrounds::i through cappedCount. Groups are numbered from 1, and each picture path is
 * prefixed with dataRoot.
 */
#include "match3/background.h"

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "match3/m3count.h"

std::vector<PBackGround> backGroundList;

void loadBackGroundList() {
    // Clearing first makes a reload replace the list rather than add to it.
    backGroundList.clear();
    PRCMFile f = loadRCMFile(dataRoot + "data/backgrounds.dat");
    int n = cappedCount(f->getInt("backGrounds::i"), "backGrounds::i");
    for (int i = 1; i <= n; ++i) {
        const std::string g = "backGrounds::back" + std::to_string(i);
        auto b = std::make_shared<TBackGround>();
        b->url = dataRoot + f->getString(g + "::url");
        b->id = f->getInt(g + "::id");
        backGroundList.push_back(b);
    }
}

PBackGround getBackGround(int id) {
    for (const auto& b : backGroundList)
        if (b->id == id) return b;
    return nullptr;
}
