#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/font.h"

class TGui;

// A one-line text entry with a blinking cursor. It takes one typed character
// per frame: Backspace removes the last one, Enter reports the widget as
// clicked, and printable characters are added up to the limit.
class TTextEntry : public TGuiObject {
public:
    std::string _txt;
    plat::PFont _font;
    int _maxZnakow = 10;
    float _curWidth = 0, _curHeight = 0;
    int64_t _czas = 0;
    int _trigger = 0;
    int _interwal = 300;

    void draw(float offX, float offY) override;
    void updateMe(float offX, float offY) override;
    void setInterwal(int ms) { _interwal = ms; }
    std::string getTxt() const { return _txt; }
    void setTxt(const std::string& text) { _txt = text; }
    // Takes one typed character (as the platform delivers it).
    void takeChar(int c);
    static std::shared_ptr<TTextEntry> createFromList(const std::string& name,
                                                      const std::vector<TSimpleEntry>& entries, TGui* gui);
};
using PTextEntry = std::shared_ptr<TTextEntry>;

// Characters a text entry accepts: printable ones (no control characters).
bool isPrintableChar(int c);
// Most characters a text entry may be given from a file.
extern const int kMaxEntryChars;

PTextEntry newTextEntry(const std::string& name, const plat::PFont& font, float x, float y, float width,
                        int maxChars, const TOptRGB& colour, int visible, int active);
