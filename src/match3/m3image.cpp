/*
 * Loads a board picture, either a single image or an animation strip, shows a message box naming a
 * missing file, and centres the handle of a loaded one.
 */
#include "match3/m3image.h"

#include "platform/system.h"

plat::PImage loadBoardImage(const std::string& url, int frames, int w, int h, const std::string& missingMessage) {
    const int flags = plat::IMAGE_FILTERED | plat::IMAGE_MIPMAPPED;
    plat::PImage img = frames < 2 ? plat::loadImage(url, flags) : plat::loadAnimImage(url, w, h, 0, frames, flags);
    if (!img) {
        plat::messageBox(missingMessage + url);
        return nullptr;
    }
    plat::midHandleImage(img);
    return img;
}
