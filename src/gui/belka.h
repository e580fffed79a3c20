#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gui/guiobject.h"
#include "gui/guiparse.h"
#include "platform/font.h"

class TGui;
class TTheme;
class TBelka;
class TMenu;

// A widget that reports a chosen option instead of its own name.
class TGuiSelector : public TGuiObject {
public:
    std::string _clickedOp;
    std::string _overOp;
    // The pointer is on the selector itself this frame (a title or an open
    // menu box): widgets below it must not react.
    int _covers = 0;
    void _clean() {
        _clickedOp.clear();
        _overOp.clear();
    }
};

// One title on a menu bar, or one command in a menu.
class TBarTitle {
public:
    TMenu* _parent = nullptr;  // the menu that owns it; none for a title on the bar
    TBelka* _belka = nullptr;
    int checked = 0;
    std::string title = "NO TITLE";
    std::string id;
    TDim dim;   // relative to the bar
    TDim rect;  // hit rectangle size
    float _alpha = 0, _dAlpha = 0;
    int _over = 0, _clicked = 0;
    plat::PFont _font;
    int _active = 1;

    virtual ~TBarTitle() = default;
    void _createRect();
    virtual void draw();
    void update();
    virtual bool isMenu() const { return false; }
    plat::PFont font() const;
    // The hit rectangle on the screen this frame.
    TDim hitRect() const;
};
using PBarTitle = std::shared_ptr<TBarTitle>;

// A menu: a title that owns a box of commands and sub-menus.
class TMenu : public TBarTitle {
public:
    TDim _comRect;  // the box, relative to the bar
    float _boxA = 0, _dBoxA = 0;
    int _width = 0;
    int _first = 0;  // 1 for a menu on the bar
    std::vector<PBarTitle> _barTitles;
    int _rozwiniety = 0;

    bool isMenu() const override { return true; }
    bool isOpen() const { return _dBoxA > 0; }
    int _getMaxWidth() const;
    void _setRect(float a);
    void _rozwin();
    void _zwin();
    void _zwinBezwzglednie();
    void updateMe();
    void _drawBox();
    void drawMe();
    PBarTitle getBarTitle(const std::string& path);
    void getReady(float a);
    // The pointer is inside this menu's box or the box of an open sub-menu.
    bool pointerInBoxes() const;
};
using PMenu = std::shared_ptr<TMenu>;

// A drop-down menu bar ("BAR"): a strip of the theme's bar pictures with menu
// titles; a clicked command reports its id to the GUI as a clicked name.
class TBelka : public TGuiSelector {
public:
    int _width = 0;
    float _widthScale = 0;
    std::shared_ptr<TTheme> theme;
    std::vector<PMenu> _menusList;
    plat::PFont _font;
    TMenu* _actualMenu = nullptr;
    int _activated = 0;
    float barX = 0, barY = 0;  // where the bar is this frame
    TGui* _gui = nullptr;

    void draw(float offX, float offY) override;
    PBarTitle getBarTitle(const std::string& path);
    void updateMe(float offX, float offY) override;
    void _zwinMenusy();
    void __CLICK(const std::string& id);
    void __OVER(const std::string& id);
    void _drawMenus();
    void _updateMenus();
    void getReady();
    void _poukladajMenu();
    static std::shared_ptr<TBelka> createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                                  const std::vector<PSmallObject>& nested, TGui* gui);
    std::vector<PMenu> createMenus(const std::vector<PSmallObject>& nested, TGui* gui);
    PMenu getMenu(const std::vector<TGuiToken>& entries, const std::string& name, int topLevel, TGui* gui);
    // Centre of a visible menu title or command by id (for scripted clicks).
    bool entryCentre(const std::string& id, float& x, float& y) const;
};
using PBelka = std::shared_ptr<TBelka>;
