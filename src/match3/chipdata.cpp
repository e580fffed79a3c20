/*
 * Builds chip kind records from a chip file's numbered groups and gives each kind a slightly
 * varied particle colour. readChipData fills a new TChipData from the keys of group "chips::chip"
 * + n. It reads the bonus keys only when asked, and it loads the frame strip only when an image is
 * wanted.
 */
#include "match3/chipdata.h"

#include <algorithm>

#include "app/globals.h"
#include "match3/m3image.h"
#include "platform/random.h"

TRGB TChipData::getRGB() const {
    // Each component gets its own random shift and is then clamped. For example, a red of 250
    // shifted by +12 gives 255, not 262.
    auto jitter = [](int v) { return std::clamp(v + Rand(-15, 15), 0, 255); };
    TRGB c;
    c.r = jitter(rgb.r);
    c.g = jitter(rgb.g);
    c.b = jitter(rgb.b);
    return c;
}

PChipData readChipData(TRCMFile& file, int n, int withBonusKeys, bool withImage) {
    auto cd = std::make_shared<TChipData>();
    const std::string g = "chips::chip" + std::to_string(n);
    cd->id = file.getInt(g + "::id");
    cd->frames = file.getInt(g + "::frames");
    cd->frameW = file.getInt(g + "::framesDim", 0);
    cd->frameH = file.getInt(g + "::framesDim", 1);
    cd->url = dataRoot + file.getString(g + "::gfx");
    cd->puzzleChip = file.getInt(g + "::puzzleChip");
    cd->isCoin = file.getInt(g + "::isCoin");
    cd->ilosc = file.getInt(g + "::ilosc");
    cd->rgb.r = file.getInt(g + "::rgb", 0);
    cd->rgb.g = file.getInt(g + "::rgb", 1);
    cd->rgb.b = file.getInt(g + "::rgb", 2);
    if (withBonusKeys) {
        cd->bonusId = file.getInt(g + "::BonusId");
        cd->moc = file.getInt(g + "::Moc");
        cd->typ = file.getString(g + "::Typ");
    }
    // A file without the key gives 0, so only a negative value keeps -1.
    int r = file.getInt(g + "::res");
    if (r >= 0) cd->res = r;
    if (withImage) cd->gfx = loadBoardImage(cd->url, cd->frames, cd->frameW, cd->frameH, "NO CHIP FILE : ");
    return cd;
}
