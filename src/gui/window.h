#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"

class TGui;
class TTheme;

// A widget holding child widgets positioned relative to it.
class TControl : public TGuiObject {
public:
    std::vector<PGuiObject> listaObiektow;
    std::shared_ptr<TTheme> theme;

    void rysujObiekty(float offX, float offY);
    void updateObiekty(float offX, float offY);
    void dodajObiekt(const PGuiObject& widget);
};

// A window frame built from the nine window pictures of a theme: corners as
// they are, edges and centre stretched to the window's size.
class TWindow : public TControl {
public:
    std::array<float, 4> skala{0, 0, 0, 0};
    float incX = 0, incY = 0;
    float decX = 0, decY = 0;

    void draw(float offX, float offY) override;
    void updateMe(float offX, float offY) override;
    void obliczSkale();
    static std::shared_ptr<TWindow> CreateFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                                   TGui* gui);
};
using PWindow = std::shared_ptr<TWindow>;

PWindow newWindow(const std::string& name, float x, float y, float width, float height,
                  const std::shared_ptr<TTheme>& theme, int centreX, int centreY, int visible, int active,
                  TGui* gui = nullptr);
