#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/graphics.h"

class TGui;

// The pictures and colours windows and menu bars are built from, read from a
// theme file (a grouped-entry file); picture paths are relative to its folder.
class TTheme {
public:
    std::string id;
    // Window frame: 0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right,
    // 5 bottom, 6 bottom-left, 7 left, 8 centre.
    std::array<plat::PImage, 9> oknoImg;
    std::array<plat::PImage, 3> suwak;
    std::array<std::string, 3> suwakUrl;
    plat::PImage _suwakImg;
    // Menu bar: 0 left end, 1 middle, 2 right end.
    std::array<plat::PImage, 3> bar;
    // Drop-down box, numbered like the window frame.
    std::array<plat::PImage, 9> rect;
    int barHeight = 0;
    TRGB backRGB, textRGB, outLineRGB;
    std::string remPath;

    void loadTheme(const std::string& path);
    void loadBelkaGFX(const std::string& file);
    void loadSuwakGFX(const std::string& file);
    void loadWindowGFX(const std::string& file);
    static std::shared_ptr<TTheme> createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                                  TGui* gui);

private:
    std::string folder;
    std::shared_ptr<class TRCMFile> _file;  // the file being read by loadTheme
};
using PTheme = std::shared_ptr<TTheme>;

extern std::vector<PTheme> allThemes;
extern PTheme lastTheme;

PTheme newTheme(const std::string& name, const std::string& path, TGui* gui);
// The GUI's own themes first (every theme without a GUI), then every theme.
PTheme findTheme(const std::string& name, TGui* gui);
