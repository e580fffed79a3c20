#pragma once
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/font.h"

class TGui;

// A word-wrapped static text. `dim.w` is the wrapping width; `dim.h` is set to
// the laid-out height each time it is drawn.
class TText : public TGuiObject {
public:
    int _align = 1;  // 1 left, 0 right, 2 centre, 3 justified
    std::string _txt;
    float _adh = 0;
    float _adW = 0;  // extra gap between lines
    plat::PFont _font;
    int _shadow = 0;
    TOptRGB shRGB;

    void draw(float offX, float offY) override;
    void setAlign(const std::string& name);
    // Lays the text out (drawing it in the current colour) and returns its height.
    int countH();
    void updateMe(float, float) override {}
    std::string alignName() const;
    static std::shared_ptr<TText> createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                                 TGui* gui);
    // A "[path|line]" reference resolved from the working folder.
    static std::string odczytajTekst(const std::string& reference);
};
using PText = std::shared_ptr<TText>;

PText newText(const std::string& name, const std::string& text, float x, float y, float width,
              const plat::PFont& font, const std::string& alignment, int visible, int active);
