/*
 * Reads one border piece kind from group "frames::frame" + n and loads its frame strip. It then
 * sets the picture's handle so that drawing the piece at a border cell's centre puts it in place.
 * With withImage false it returns after the keys, leaving gfx empty and no handle set.
 */
#include "match3/framedata.h"

#include "app/globals.h"
#include "match3/m3image.h"

PM3FrameData readFrameData(TRCMFile& file, int n, bool withImage) {
    auto fd = std::make_shared<TM3FrameData>();
    const std::string g = "frames::frame" + std::to_string(n);
    fd->id = file.getInt(g + "::id");
    fd->frames = file.getInt(g + "::frames");
    fd->typ = file.getString(g + "::typ");
    fd->frameW = file.getInt(g + "::framesDim", 0);
    fd->frameH = file.getInt(g + "::framesDim", 1);
    fd->adx = file.getInt(g + "::addX");
    fd->ady = file.getInt(g + "::addY");
    fd->dx = file.getInt(g + "::dir", 0);
    fd->dy = file.getInt(g + "::dir", 1);
    fd->orn = file.getInt(g + "::orn");
    fd->url = dataRoot + file.getString(g + "::gfx");
    if (!withImage) return fd;
    fd->gfx = loadBoardImage(fd->url, fd->frames, fd->frameW, fd->frameH, "NO TILE FILE : ");
    if (fd->gfx) {
        // Pieces are drawn at the border cell's centre; the handle places them.
        if (fd->orn) {
            // Half the size is cut to whole pixels before the offset is added. For example, a
            // picture 49 wide with addX 3 gets handle x 24 + 3 = 27.
            plat::setImageHandle(fd->gfx, static_cast<float>(static_cast<int>(fd->gfx->width * 0.5) + fd->adx),
                                 static_cast<float>(static_cast<int>(fd->gfx->height * 0.5) + fd->ady));
        } else {
            plat::setImageHandle(fd->gfx, static_cast<float>(fd->adx + 24), static_cast<float>(fd->ady + 24));
        }
    }
    return fd;
}
