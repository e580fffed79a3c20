/*
 * Builds named fonts from the entries of FONT declarations and finds them by name, ignoring case.
 * A font is stored in its GUI's list, or in globalFonts when there is no GUI.
 */
#include "gui/rgmfont.h"

#include "datafiles/fontcache.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "util/strings.h"

std::vector<PRGMFont> globalFonts;

PRGMFont TRGMFont::createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries, TGui* gui) {
    // Size defaults to 12. A URL is tested by loading it at size 12, and the font is loaded again
    // at the final size below, so SIZE and URL may come in either order.
    int size = 12;
    std::string path;
    for (const auto& e : entries) {
        std::string key = upper(e._typ);
        if (key == "SIZE") {
            size = static_cast<int>(toInt(e._value));
        } else if (key == "URL") {
            std::string p = gui ? gui->filePath(e._value) : e._value;
            if (guiRegularFile(p) && loadFontCached(p, 12)) {
                // A later valid URL replaces an earlier one.
                path = p;
            } else {
                // The report adds the file type of the resolved path and the absolute path, to
                // show where the lookup went.
                std::string real = plat::resolvePath(p);
                guiError("Nie moge znalezc czcionki : " + p + "  fileType = " + std::to_string(plat::fileType(real)) +
                             "  filePath : " + plat::absolutePath(p),
                         gui);
            }
        }
    }
    // No usable URL gives no font, and nothing is stored.
    if (path.empty()) {
        guiError("Nie podano scierzki do czcionki.", gui);
        return nullptr;
    }
    auto f = std::make_shared<TRGMFont>();
    f->_id = name;
    f->_font = loadFontCached(path, size);
    if (gui) gui->_fonts.push_back(f);
    else globalFonts.push_back(f);
    return f;
}

PRGMFont TRGMFont::getByID(const std::string& name, TGui* gui) {
    const auto& list = gui ? gui->_fonts : globalFonts;
    // The first font with a matching name is returned.
    for (const auto& f : list)
        if (equalsNoCase(f->_id, name)) return f;
    return nullptr;
}

plat::PFont TRGMFont::fontByName(const std::string& name, TGui* gui, const std::string& shownAs) {
    PRGMFont f = getByID(name, gui);
    if (!f) {
        guiError("Nie znaleziono czcionki : " + (shownAs.empty() ? name : shownAs), gui);
        return nullptr;
    }
    return f->_font;
}
