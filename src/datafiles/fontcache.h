#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/font.h"

// Fonts are loaded once per (file, size) and shared by every screen.
class TMyFont {
public:
    std::string url;
    int size = 0;
    plat::PFont font;
};

extern std::vector<std::shared_ptr<TMyFont>> fontCache;

// The font at that pixel size; a file that cannot be loaded gives no font,
// and that result is kept. With the language "jp" every font is the folder's
// "bookman_jp.ttf".
plat::PFont loadFontCached(const std::string& path, int size);
// The file the cache reads for `path` (after the language's replacement).
std::string fontCacheUrl(const std::string& path);
