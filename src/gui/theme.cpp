/*
 * Loads theme pictures and colours from a grouped-entry file and keeps every loaded theme in a
 * global registry. loadTheme reads the file once into _file, lets loadWindowGFX and loadBelkaGFX
 * take their keys from it, and then drops it. Picture paths are resolved against the theme file's
 * folder. newTheme builds and registers a theme and makes it lastTheme, and findTheme looks themes
 * up by name.
 */
#include "gui/theme.h"

#include "datafiles/rcmfile.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"

std::vector<PTheme> allThemes;
PTheme lastTheme;

namespace {

// An empty value yields no picture. A value starting with '/' is used as it is, and anything else
// is joined to the theme's folder. A path that is not a regular file also yields none, but url
// still receives the trimmed value.
plat::PImage loadPart(const PRCMFile& f, const std::string& folder, const std::string& key, std::string* url = nullptr) {
    std::string rel = trim(f->getString(key));
    if (url) *url = rel;
    if (rel.empty()) return nullptr;
    std::string path = (rel[0] == '/') ? rel : plat::joinPath(folder, rel);
    if (!guiRegularFile(path)) return nullptr;
    return plat::loadImage(path);
}

TRGB readColour(const PRCMFile& f, const std::string& key, TRGB fallback) {
    // Fewer than three values keeps the fallback, so a missing key leaves the colour as it was.
    if (f->valueCount(key) < 3) return fallback;
    return TRGB{f->getInt(key, 0), f->getInt(key, 1), f->getInt(key, 2)};
}
}  // namespace

void TTheme::loadTheme(const std::string& path) {
    // Paths inside the theme file are taken from its own folder (nothing
    // changes the process's working folder).
    remPath = plat::currentDir();
    folder = plat::extractDir(path);
    // A missing file is logged and replaced by an empty one, so every picture comes out empty and
    // the colours keep their values.
    if (guiRegularFile(path)) {
        _file = loadRCMFile(path);
    } else {
        plat::debugLog("Napotkano problem : Nie znaleziono pliku : " + path);
        _file = newRCMFile();
    }
    loadWindowGFX(path);
    loadBelkaGFX(path);
    // With _file dropped, a later direct call to a load function reads the file again itself.
    _file.reset();
}

void TTheme::loadWindowGFX(const std::string& file) {
    PRCMFile f = _file ? _file : loadRCMFile(file);
    static const char* keys[9] = {"leftUp", "Up", "rightUp", "right", "rightdown", "down", "leftdown", "left", "srodek"};
    for (int i = 0; i < 9; ++i) {
        std::string url;
        oknoImg[i] = loadPart(f, folder, std::string("TEMAT::OKNO::") + keys[i], &url);
        // Only a missing top-right picture is reported to the user, with the path it was given.
        if (i == 2 && !oknoImg[i]) plat::messageBox("NO img: " + url);
    }
    // Handles put the right and bottom pieces against the corner or edge they belong to.
    auto handle = [&](int i, bool right, bool bottom) {
        if (oknoImg[i])
            plat::setImageHandle(oknoImg[i], right ? static_cast<float>(oknoImg[i]->width) : 0,
                                 bottom ? static_cast<float>(oknoImg[i]->height) : 0);
    };
    // Pieces drawn at the window's right or bottom edge (top-right, right, bottom-right, bottom,
    // bottom-left) are anchored at their right or bottom side, so they extend inward from that
    // edge.
    handle(2, true, false);
    handle(3, true, false);
    handle(4, true, true);
    handle(5, false, true);
    handle(6, false, true);
}

void TTheme::loadBelkaGFX(const std::string& file) {
    PRCMFile f = _file ? _file : loadRCMFile(file);
    bar[0] = loadPart(f, folder, "TEMAT::BELKA::lewo");
    bar[1] = loadPart(f, folder, "TEMAT::BELKA::srodek");
    bar[2] = loadPart(f, folder, "TEMAT::BELKA::prawo");
    // The bar height comes from the middle piece alone, and is 0 without it.
    barHeight = bar[1] ? bar[1]->height : 0;
    textRGB = readColour(f, "TEMAT::BELKA::textRGB", textRGB);
    outLineRGB = readColour(f, "TEMAT::BELKA::outLineRGB", outLineRGB);
    backRGB = readColour(f, "TEMAT::BELKA::backRGB", backRGB);
    static const char* keys[9] = {"LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"};
    for (int i = 0; i < 9; ++i) rect[i] = loadPart(f, folder, std::string("TEMAT::BELKA::") + keys[i]);
}

void TTheme::loadSuwakGFX(const std::string&) {
    // Sliders are not part of any theme the game ships.
}

PTheme TTheme::createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries, TGui* gui) {
    std::string url;
    for (const auto& e : entries)
        if (upper(e._typ) == "URL") url = e._value;
    if (url.empty()) {
        guiError("No path for theme file!", gui);
        return nullptr;
    }
    return newTheme(name, gui ? gui->filePath(url) : url, gui);
}

PTheme newTheme(const std::string& name, const std::string& path, TGui* gui) {
    auto t = std::make_shared<TTheme>();
    t->loadTheme(path);
    // Ids are upper-cased here, though findTheme compares them without case anyway.
    t->id = upper(name);
    if (gui) gui->_themes.push_back(t);
    allThemes.push_back(t);
    // The newest theme becomes lastTheme, the fallback windows use when they are given none.
    lastTheme = t;
    return t;
}

PTheme findTheme(const std::string& name, TGui* gui) {
    // A GUI's themes are also in allThemes, so with a GUI its own list is searched first. Among
    // equal names, the one registered earliest wins.
    if (gui)
        for (const auto& t : gui->_themes)
            if (equalsNoCase(t->id, name)) return t;
    for (const auto& t : allThemes)
        if (equalsNoCase(t->id, name)) return t;
    return nullptr;
}
