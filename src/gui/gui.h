#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/graphics.h"

class TRGMFont;
class TTheme;

// A screen's widgets, built from a ".gui" file: created in file order, updated
// and drawn each frame; tells the screen which widget the pointer is over and
// which one was clicked in this frame, by name.
class TGui {
public:
    std::vector<std::shared_ptr<TRGMFont>> _fonts;
    std::vector<std::shared_ptr<TTheme>> _themes;
    std::vector<PGuiObject> _listaObiektow;
    std::string _clicked;
    std::string _over;
    std::string _myPath;
    int _locked = 0;
    std::string remPath;

    // Our own: the loaded file's folder, every loader message of the last
    // load (for the data check), and whether paths may also be taken from the
    // game folder (the preview tool shows GUI files kept outside it).
    std::string _folder;
    std::vector<std::string> _errors;
    bool searchGameFolder = false;

    TGui();
    ~TGui();
    TGui(const TGui&) = delete;
    TGui& operator=(const TGui&) = delete;

    int clear();
    int setGuiAlpha(float alpha);
    PGuiObject getItem(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> getItemAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getItem(name));
    }
    int addItem(const PGuiObject& widget);
    // 1 when `name` was clicked this frame; every such call plays the click sound.
    int clickedItem(const std::string& name);
    int overObject(const std::string& name) const;
    int overItem(const std::string& name) const;
    int update();
    int draw();
    int reload();
    int Load(const std::string& path);
    // Builds the widgets from a GUI file's text, as if read from `path`.
    int loadText(const std::string& text);
    PSmallObject _odbierzDeklaracje(const std::string& type, const std::string& name,
                                    const std::vector<std::string>& tokens, size_t& pos);
    TSimpleEntry _createSimpleEntry(const std::string& key, const std::string& value);
    int dodajObiektZlozony(const std::string& type, const std::string& name, const std::vector<TSimpleEntry>& entries,
                           const std::vector<PSmallObject>& nested);
    int dodajObiekt(const std::string& type, const std::string& name, const std::vector<TSimpleEntry>& entries);
    static std::vector<std::vector<std::string>> stworzListyTokenow(const std::string& text);

    // A path named inside the file: relative to the file's folder, else with
    // "../" in front (so a language folder can override its parent's files).
    std::string filePath(const std::string& path) const;
    // The text of a "TXT" value: literal, or a "[path|line]" reference.
    std::string textValue(const std::string& value);
    // Where the pointer should go to click a widget (or a menu-bar entry) by
    // name, in logical units; false when the GUI shows no such thing.
    bool itemCentre(const std::string& name, float& x, float& y, std::string& why) const;

    // The GUI updated last: the one on top of the running screen.
    static TGui* current();

    int _boxes = 0;  // message boxes shown during this load
};
using PGui = std::shared_ptr<TGui>;

// Loads the language version of a GUI file: "dir/name.gui" is read from
// "dir/<language>/name.gui". A missing file is reported and gives an empty GUI.
PGui loadGui(const std::string& path);

// Loader messages: a non-fatal box " >> BLAD! << : " + message (only the first
// few of one load are shown as boxes, every one goes to the debug log).
void guiError(const std::string& message, TGui* gui = nullptr);
// A picture of a widget; a missing one is reported ("Couldn't load image file: ")
// and the widget goes on without it.
plat::PImage loadGuiImage(const std::string& path, TGui* gui, int flags = plat::IMAGE_MASKED | plat::IMAGE_FILTERED);
// A path a GUI may read: an existing regular file (never a device, a pipe or
// a folder, which could block or never end).
bool guiRegularFile(const std::string& path);
// Size of a picture file without making a texture; 0 x 0 when unreadable.
void guiImageSize(const std::string& path, int& w, int& h);

// Value helpers of the loader: numbers separated by blanks, booleans.
std::vector<float> guiNumbers(const std::string& value);
bool guiBool(const std::string& value);
// A "x y [w]" position: missing numbers read as 0; the width is set only when given.
void guiPosition(const std::string& value, float& x, float& y, float* width = nullptr);
// "r g b", or none when r is -1 (or the value is "NONE" when `noneWord`).
TOptRGB guiColour(const std::string& value, bool noneWord = false);
