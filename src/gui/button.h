#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/layercache.h"

class TGui;

// Button kinds.
enum {
    kSimpleButton = 0,
    kAnimButton = 1,
    kBlendButton = 2,
    kFStepButton = 3,
    kTextButton = 4,
    kTextSpecButton1 = 5,
    kFStepBlendButton = 6,
    kTextSpecButton2 = 8
};

// The animations of an "ANIM_BUTTON": up to 10 named animations of up to 100
// frame numbers each (counted from 1, the strip's first cell).
class TAnimData {
public:
    static constexpr int kMaxAnims = 10;
    static constexpr int kMaxFrameNumbers = 100;
    std::array<std::vector<int>, kMaxAnims> frameN;
    std::array<int, kMaxAnims> frames{};
    std::array<int, kMaxAnims> maxFrames{};
    int anims = 0;
    std::array<std::string, kMaxAnims> animName;
    int animFrames = 0;
    int64_t animTime = 0;
    std::array<int, kMaxAnims> frameDelta{500, 500, 500, 500, 500, 500, 500, 500, 500, 500};

    // Index of an animation (0, after a message, when there is none of that name).
    int getAnimByName(const std::string& name, TGui* gui = nullptr, bool quiet = false);
    int dodajNazwe(const std::string& name, TGui* gui = nullptr);
    int liczbaKlatek() const;
};

// Every clickable widget of a GUI file: one class, eight looks.
class TButton : public TGuiObject {
public:
    plat::PImage _image;
    plat::TPanelPicture _panel;  // a large picture (a screen's panel) drawn with an unblended middle
    plat::PFont _font;
    int _typ = 0;
    int _dir = 0;
    TOptRGB outLine;
    TAnimData _animData;
    int frames = 0;
    int aktAnim = 0;
    int aktFrame = 0;
    int _activeFlag = 0, _overFlag = 0, _unactiveFlag = 0;
    int _animNormal = 0, _animActive = 0, _animOver = 0, _animUnActive = 0;
    float _buttonAlpha = 1, _dButtonAlpha = 1;
    float _buttonScale = 1, _dButtonScale = 1;
    std::string _txt;
    std::vector<float> _textScale;  // one per caption letter
    float _chrN = 0;
    int _wykonano = 0;
    float _textHeight = 0;
    float _bigText = 2.0f;
    float _old4StepB = 0, _new4StepB = 0;
    float _oldAlpha = 0, _newAlpha = 0;
    int _textShadow = 1;
    int dimAdX = 0, dimAdY = 0;

    TGui* _gui = nullptr;      // where its messages go (may be none)
    std::string _scheme;       // the scheme as written, for messages
    bool _badScheme = false;   // the scheme could not be used: the first frame is shown
    bool _toldMissing = false; // a missing animation name was reported once

    void draw(float offX, float offY) override;
    void countDims() override;
    void countDims2() override;
    void updateMe(float offX, float offY) override;
    void interpretujSchemat(const std::string& scheme, int dir);
    void updateScaleAndAlpha();
    void sprawdzAnimacje();
    void animUpdate();
    void playAnim(const std::string& name);
    void drawMyTextSpec(const std::string& text, float x, float y);
    static std::shared_ptr<TButton> CreateFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                                   TGui* gui);

private:
    void drawCell(float x, float y, int cell);
    void updateLetterWave();
};
using PButton = std::shared_ptr<TButton>;

PButton newSimpleButton(const std::string& name, const std::string& path, float x, float y, int visible, int active,
                        TGui* gui = nullptr);
PButton newAnimButton(const std::string& name, const std::string& path, float x, float y, const std::string& scheme,
                      int dir, int visible, int active, TGui* gui = nullptr);
PButton newBlendButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                       int active, TGui* gui = nullptr);
PButton newFStepButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                       int active, TGui* gui = nullptr);
PButton newFStepBlendButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                            int active, TGui* gui = nullptr);
PButton newTextButton(const std::string& name, const std::string& caption, const plat::PFont& font, float x, float y,
                      const TOptRGB& colour, const TOptRGB& outline, int visible, int active, float overAdX,
                      float overAdY);
PButton newTextSpecButton1(const std::string& name, const std::string& caption, const plat::PFont& font, float x,
                           float y, const TOptRGB& colour, const TOptRGB& outline, int visible, int active);
PButton newTextSpecButton2(const std::string& name, const std::string& path, const std::string& caption,
                           const plat::PFont& font, float x, float y, const TOptRGB& colour, const TOptRGB& outline,
                           int visible, int active, float adX, float adY, TGui* gui = nullptr);
