#pragma once
#include <cstdint>
#include <string>

#include "app/ekran.h"
#include "platform/font.h"

// The name entry over the calling screen: letters and digits only, at most
// 15 of them. The filter is what keeps braces, quotes and "=" out of save
// files and folder names. OK needs a name; cancel (or Escape) answers "//".
class TEnterText : public TEkran {
public:
    std::string entry;   // the text being typed
    int64_t time = 0;    // clock time of the next cursor blink
    int switchOn = 0;    // the cursor shows
    plat::PFont font;
    int addY = -25;      // vertical offset of the entry line

    static constexpr int kMaxLength = 15;

    void setup() override;
    std::string mainloop(TEkran* caller, const std::string& start, const std::string& title, int hideCancel);
    void prepare(TEkran* caller, const std::string& start, const std::string& title, int hideCancel);
    void update() override;
    void draw() override;
    void _updateEntry();
    void _drawEntry();
    // Applies one typed character (8 backspace, 13 enter, 27 escape).
    void typed(int code);
    void goOk();
    void goCancel();
    static bool charOk(int code);

private:
    float okX = 0, okY = 0;  // "OK" as the GUI file places it, beside "Cancel"
};

extern TEnterText* enterText;
