#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/graphics.h"

class TGui;

// One animation of an "ANIM" widget.
class TRGMAnim {
public:
    std::string id;          // upper case
    std::vector<int> frame;  // image frame numbers, from position 0 (at most 100)
    int maxFrames = 0;
    int interwal = 0;        // ms per step
    int loop = 0;
    // The frame stored at a position; positions past the list hold 0.
    int frameAt(int pos) const {
        return pos >= 0 && pos < static_cast<int>(frame.size()) ? frame[static_cast<size_t>(pos)] : 0;
    }
};
using PRGMAnim = std::shared_ptr<TRGMAnim>;

// A free-running picture animation ("ANIM"), driven by a scheme such as
// "[NORMAL LOOP 100] 0 1 2 3 [BLINK 40] 4 5 4".
class TRGMAnimation : public TGuiObject {
public:
    static constexpr int kMaxFrameNumbers = 100;
    plat::PImage gfx;
    int allFrames = 0;
    std::vector<PRGMAnim> animsList;
    PRGMAnim aktAnim;
    int _frame = 0;
    int _maxFrames = 0;
    int64_t _animTime = 0;
    int _wykonano = 0;

    TGui* _gui = nullptr;
    std::string _scheme;
    std::vector<std::string> _frameTexts;  // distinct frame numbers as written

    void draw(float offX, float offY) override;
    void updateMe(float offX, float offY) override;
    static std::vector<std::string> _pobierzDeklaracje(const std::string& scheme, TGui* gui = nullptr);
    void loadGFX(const std::string& path);
    void interpretujSchemat(const std::string& scheme);
    static int _czyZawiera(const std::string& text, const std::vector<std::string>& list);
    static std::shared_ptr<TRGMAnimation> createFromList(const std::string& name,
                                                         const std::vector<TSimpleEntry>& entries, TGui* gui);
    void playAnim(const PRGMAnim& anim);
    void playAnim(const std::string& name);
};
using PRGMAnimation = std::shared_ptr<TRGMAnimation>;
