#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/guiparse.h"
#include "platform/font.h"

class TGui;

// A named font of a GUI file ("FONT" declaration) that other widgets refer to.
class TRGMFont {
public:
    plat::PFont _font;
    std::string _id;

    static std::shared_ptr<TRGMFont> createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                                    TGui* gui);
    // The GUI's font of that name (the global list without a GUI), or none.
    static std::shared_ptr<TRGMFont> getByID(const std::string& name, TGui* gui);
    // The font a widget names; an undeclared name is reported
    // ("Nie znaleziono czcionki : ") and gives none (the current font).
    static plat::PFont fontByName(const std::string& name, TGui* gui, const std::string& shownAs = "");
};
using PRGMFont = std::shared_ptr<TRGMFont>;

// Fonts declared without a GUI.
extern std::vector<PRGMFont> globalFonts;
