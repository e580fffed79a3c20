/*
 * Draws the art of one cell kind, loads alternative art variants, and builds a kind from its
 * tiles::tileN group of a data file. A variant replaces the picture only after it has loaded.
 */
#include "match3/tiledata.h"

#include "app/globals.h"
#include "match3/m3image.h"
#include "platform/files.h"

void TTileData::draw(float x, float y, int frame, int force) const {
    // Kind 0 is a hole and is drawn only when forced.
    if (id != 0 || force) plat::drawImage(gfx, x, y, frame);
}

void TTileData::drawShadowed(float x, float y, int frame, int force, float dx, float dy, float shadowAlpha) const {
    if (id != 0 || force) plat::drawImageShadowed(gfx, x, y, frame, dx, dy, shadowAlpha);
}

void TTileData::loadGFx(int variant) {
    if (variant < 1 || variant > 5) return;
    std::string path = url;
    // Variant 3 of dir/tile.png loads dir/__tile.png; a url without a folder gives just the
    // prefixed name.
    if (variant > 1) {
        std::string dir = plat::extractDir(url);
        std::string name = std::string(static_cast<size_t>(variant - 1), '_') + plat::stripDir(url);
        path = dir.empty() ? name : dir + "/" + name;
    }
    plat::PImage img = plat::loadImage(path, plat::IMAGE_FILTERED | plat::IMAGE_MIPMAPPED);
    if (!img) return;
    plat::midHandleImage(img);
    gfx = img;
}

PTileData readTileData(TRCMFile& file, int n, bool withImage) {
    auto td = std::make_shared<TTileData>();
    const std::string g = "tiles::tile" + std::to_string(n);
    td->id = file.getInt(g + "::id");
    td->frames = file.getInt(g + "::frames");
    // Both frame sizes come from the same key, as entries 0 and 1.
    td->frameW = file.getInt(g + "::framesDim", 0);
    td->frameH = file.getInt(g + "::framesDim", 1);
    td->url = dataRoot + file.getString(g + "::gfx");
    td->match = file.getInt(g + "::match");
    if (withImage) td->gfx = loadBoardImage(td->url, td->frames, td->frameW, td->frameH, "NO TILE FILE : ");
    return td;
}
