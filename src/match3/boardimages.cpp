/*
 * Keeps the board's extra picture paths as constants shared by two functions, so the list and the
 * loader name the same files. boardImageFiles lists them relative to the data root, and
 * loadBoardImages loads each from the data root with a mid handle into the matching TM3Images
 * slot. Coin frames are numbered 1 to 21 in both.
 */
#include "match3/boardimages.h"

#include "app/globals.h"
#include "app/startup.h"

namespace {
const char* const kLinia = "gfx/gui/maingame/linia.png";
const char* const kChest1 = "gfx/tiles/chest.png";
const char* const kChest2 = "gfx/tiles/chest1.png";
const char* const kChain1 = "gfx/tiles/chain.png";
const char* const kChain2 = "gfx/tiles/chain2.png";
const char* const kLast2 = "gfx/tiles/tile2.png";
const char* const kLast3 = "gfx/tiles/tile3.png";
const char* const kGlow1 = "gfx/poswiata-1.png";
const char* const kGlow2 = "gfx/poswiata-2.png";

// coinFrameFile(3) gives "gfx/chips/coin/coin-3.png".
std::string coinFrameFile(int n) { return "gfx/chips/coin/coin-" + std::to_string(n) + ".png"; }

// Prefixes dataRoot, loads through loadImageChecked, then centres the handle so draws at a cell's
// centre point land centred.
plat::PImage mid(const std::string& path) {
    plat::PImage img = loadImageChecked(dataRoot + path);
    plat::midHandleImage(img);
    return img;
}
}  // namespace

const std::vector<std::string>& boardImageFiles() {
    // Built once on the first call and then returned by reference: 9 fixed names followed by 21
    // coin frames, 30 entries in all.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> v = {kLinia, kChest1, kChest2, kChain1, kChain2, kLast2, kLast3, kGlow1, kGlow2};
        for (int n = 1; n <= 21; ++n) v.push_back(coinFrameFile(n));
        return v;
    }();
    return files;
}

void loadBoardImages(TM3Images& img) {
    img.linia = mid(kLinia);
    img.chestImg[0] = mid(kChest1);
    img.chestImg[1] = mid(kChest2);
    img.chainImages[1] = mid(kChain1);
    img.chainImages[2] = mid(kChain2);
    img.last2 = mid(kLast2);
    img.last3 = mid(kLast3);
    img.glowImages[1] = mid(kGlow1);
    img.glowImages[2] = mid(kGlow2);
    // Counting from 1 leaves coinFrames[0] empty. TChip::drawPicture reads slot coinFrame + 1.
    for (int n = 1; n <= 21; ++n) img.coinFrames[static_cast<size_t>(n)] = mid(coinFrameFile(n));
}
