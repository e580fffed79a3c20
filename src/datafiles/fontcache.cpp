/*
 * Keeps one loaded font per file and pixel size in a linear list, so repeated requests share it.
 */
#include "datafiles/fontcache.h"

#include "app/globals.h"
#include "platform/files.h"
#include "platform/log.h"
#include "util/strings.h"

std::vector<std::shared_ptr<TMyFont>> fontCache;

std::string fontCacheUrl(const std::string& path) {
    return language == "jp" ? plat::extractDir(path) + "/bookman_jp.ttf" : path;
}

plat::PFont loadFontCached(const std::string& path, int size) {
    const std::string url = fontCacheUrl(path);
    // File names match without regard to letter case, while the size must match exactly.
    for (const auto& f : fontCache)
        if (f->size == size && equalsNoCase(f->url, url)) return f->font;
    auto entry = std::make_shared<TMyFont>();
    entry->url = url;
    entry->size = size;
    entry->font = plat::loadFont(url, size);
    if (!entry->font) plat::debugLog("font not loaded: " + url + " at " + std::to_string(size));
    // A failed load is cached too, so a missing file is logged only once for each size.
    fontCache.push_back(entry);
    return entry->font;
}
