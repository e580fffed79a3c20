#pragma once
#include <memory>
#include <string>

#include "platform/graphics.h"

class TGui;

// Base of every screen: the result, the opacity of the screen's contents, the
// black fade cover, its widgets and the calling screen of a modal screen.
class TEkran {
public:
    std::string id = "Screen Object";
    std::string wynik;
    int _exit = 0;
    float alpha = 1;
    float dAlpha = 1;
    float aSpeed = 0.05f;
    float fade = 0;
    float dFade = 0;
    float fSpeed = 0.05f;
    std::shared_ptr<TGui> Gui;
    int guiLocked = 0;
    TEkran* ekran = nullptr;
    std::string state;

    virtual ~TEkran() = default;
    virtual void setup() {}
    virtual void _drawGui();
    virtual void _drawFade();
    virtual void _drawMouse();
    virtual void draw() {}
    virtual void _updateFade();
    virtual void _updateAlpha();
    virtual void _updateGui();
    virtual void update() {}
    virtual plat::PImage _getMyScreen();
    virtual void _prepareDelta();
    virtual void STANDARD_DATA();
    virtual void lockGui();
    virtual void unlockGui();
    // Advances the screen's own scene while a modal screen runs over it. A
    // modal screen has no scene of its own: the one below it moves on.
    virtual void _updateFromOtherScreen() {
        if (ekran) ekran->_updateFromOtherScreen();
    }
};

// Moves `value` toward `target` by `speed` per nominal frame, never past it.
void easeToward(float& value, float target, float speed);

// The name of the screen being shown (the top modal screen when one is open).
// Modal screens hold a TScreenScope while their loop runs.
const std::string& currentScreenName();
void setCurrentScreenName(const std::string& name);
class TScreenScope {
public:
    explicit TScreenScope(const std::string& name);
    ~TScreenScope();
    TScreenScope(const TScreenScope&) = delete;
    TScreenScope& operator=(const TScreenScope&) = delete;

private:
    std::string previous;
};
// Called whenever the current screen name changes (the trace listens here).
using TScreenChangeHook = void (*)(const std::string& name);
void setScreenChangeHook(TScreenChangeHook hook);
