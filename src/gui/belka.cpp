/*
 * Runs a menu bar: a three-piece theme picture with top menus laid out across it, each holding
 * commands and nested submenus that open as fading drop-down boxes. createFromList resolves the
 * theme, sizes the bar, builds the menu tree recursively through getMenu and only then lays it
 * out. On each updateMe the bar clears _covers and updates every top menu. A title's update
 * detects hover and consumes a click, a menu's updateMe opens or closes its box and updates its
 * entries, and a command reports to the bar through __CLICK or __OVER. _actualMenu tracks the open
 * top menu.
 */
#include "gui/belka.h"

#include <algorithm>

#include "app/globals.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/rgmfont.h"
#include "gui/theme.h"
#include "platform/graphics.h"
#include "util/strings.h"

namespace {
// This is the alpha change per unit of frameDelta: at frameDelta 1 a full fade from 0 to 1 takes
// about 17 frames.
const float kMenuFade = 0.06f;

bool pointerIn(float x, float y, float w, float h) {
    if (!currentMouse) return false;
    const float mx = static_cast<float>(currentMouse->x), my = static_cast<float>(currentMouse->y);
    return x <= mx && mx <= x + w && y <= my && my <= y + h;
}

int heightOfA(const plat::PFont& f) { return plat::textHeight(f, "A"); }
}  // namespace

// ---- titles and commands ------------------------------------------------------------

plat::PFont TBarTitle::font() const {
    if (_font) return _font;
    if (_belka && _belka->_font) return _belka->_font;
    return plat::currentFont();
}

void TBarTitle::_createRect() {
    rect = newDim(dim.x - 1, dim.y, static_cast<float>(plat::textWidth(font(), title) + 2),
                  static_cast<float>(plat::textHeight(font(), title)));
}

TDim TBarTitle::hitRect() const {
    float bx = _belka ? _belka->barX : 0, by = _belka ? _belka->barY : 0;
    // The hit area is 5 pixels wider on each side than rect and is moved to the bar's on-screen
    // position held in barX and barY.
    TDim r = newDim(dim.x + bx - 5, dim.y + by, rect.w + 10, rect.h);
    r.update();
    return r;
}

void TBarTitle::update() {
    // _clicked lasts one frame; a hidden entry (alpha 0) can neither be hovered nor clicked.
    _clicked = 0;
    TDim r = hitRect();
    if (_alpha != 0) {
        _over = pointerIn(r.x, r.y, r.w, r.h) ? 1 : 0;
        if (_over && _belka) _belka->_covers = 1;
        if (_over && currentMouse && currentMouse->leftPressed) {
            _clicked = 1;
            currentMouse->leftPressed = 0;  // the press is used up here
        }
    } else {
        _over = _clicked = 0;
    }
    // A menu's open/close logic runs after its hover and click are known and before the fade step,
    // while only plain commands report to the bar.
    if (isMenu()) static_cast<TMenu*>(this)->updateMe();
    stepToward(_alpha, _dAlpha, kMenuFade * frameDelta);
    if (!isMenu() && _belka) {
        if (_clicked && _active) _belka->__CLICK(id);
        else if (_over && _active) _belka->__OVER(id);
    }
}

void TBarTitle::draw() {
    if (_alpha == 0 || !_belka) return;
    const float barAlpha = _belka->_alpha;
    TDim r = hitRect();
    if (_over && _active && _belka->theme) {
        const TRGB& c = _belka->theme->backRGB;
        plat::setColor(c.r, c.g, c.b);
        plat::setAlpha(0.3f * _alpha * barAlpha);
        plat::drawRect(r.x, r.y, r.w, r.h);
    }
    TRGB tc = _belka->theme ? _belka->theme->textRGB : TRGB{};
    plat::setColor(tc.r, tc.g, tc.b);
    plat::setAlpha((_active ? 1.0f : 0.5f) * _alpha * barAlpha);
    std::string caption = title;
    // Commands are built with two leading spaces, so a checked "  Save" becomes "* Save" and keeps
    // its alignment; a title without them gets the mark in front.
    if (checked) caption = startsWith(caption, "  ") ? "* " + caption.substr(2) : "* " + caption;
    plat::drawText(font(), caption, dim.x + _belka->barX, dim.y + _belka->barY);
}

// ---- menus -------------------------------------------------------------------------------

int TMenu::_getMaxWidth() const {
    int m = 0;
    for (const auto& e : _barTitles) m = std::max(m, plat::textWidth(e->font(), e->title));
    return m + plat::textWidth(font(), "* ");
}

void TMenu::_setRect(float a) {
    const int A = heightOfA(font());
    _comRect.x = dim.x + a;
    // A top menu's box starts one and a half title heights below its title; a submenu's box starts
    // level with its entry, shifted right by a.
    _comRect.y = _first ? dim.y + 1.5f * static_cast<float>(plat::textHeight(font(), title)) : dim.y;
    _comRect.w = static_cast<float>(_getMaxWidth() + 40);
    // The height is half a line, plus one line and a pixel per entry: with A 12 and five entries,
    // 6 + 5 × 13 = 71.
    _comRect.h = static_cast<float>(A / 2) + static_cast<float>(_barTitles.size()) * static_cast<float>(A + 1);
}

void TMenu::getReady(float) {
    const int maxW = _getMaxWidth();
    float x = _comRect.x + 10, y = _comRect.y;
    for (const auto& e : _barTitles) {
        e->dim = newDim(x, y, 0, 0);
        e->_createRect();
        if (e->isMenu()) {
            auto* sub = static_cast<TMenu*>(e.get());
            // A submenu is placed at its entry, offset right by the parent's widest title, and
            // laid out recursively.
            sub->_setRect(static_cast<float>(maxW));
            sub->getReady(static_cast<float>(maxW));
        }
        y += static_cast<float>(plat::textHeight(e->font(), e->title) + 1);
    }
    for (const auto& e : _barTitles) e->rect.w = static_cast<float>(maxW);
}

void TMenu::_rozwin() {
    _dBoxA = 1;
    _rozwiniety = 1;
    for (const auto& e : _barTitles) e->_dAlpha = 1;
}

void TMenu::_zwin() {
    _dBoxA = 0;
    _rozwiniety = 0;
    for (const auto& e : _barTitles) {
        e->_dAlpha = 0;
        if (e->isMenu()) static_cast<TMenu*>(e.get())->_zwin();
    }
}

void TMenu::_zwinBezwzglednie() {
    _zwin();
    if (_belka && _belka->_actualMenu == this) {
        _belka->_actualMenu = nullptr;
        _belka->_activated = 0;
    }
}

bool TMenu::pointerInBoxes() const {
    float bx = _belka ? _belka->barX : 0, by = _belka ? _belka->barY : 0;
    // This is the same box that _drawBox draws, with 5 pixels added above and on the right. Open
    // submenus are searched recursively, so a pointer inside a submenu counts as inside its
    // parent.
    if (pointerIn(_comRect.x + bx, _comRect.y + by - 5, _comRect.w + 5, _comRect.h + 5)) return true;
    for (const auto& e : _barTitles)
        if (e->isMenu()) {
            auto* sub = static_cast<TMenu*>(e.get());
            if (sub->isOpen() && sub->pointerInBoxes()) return true;
        }
    return false;
}

void TMenu::updateMe() {
    TBelka* bar = _belka;
    const bool inBox = isOpen() && pointerInBoxes();
    if (inBox && bar) bar->_covers = 1;
    // For a top menu, a click opens and records it, a press outside both its box and its title
    // closes it, and hovering it while a different top menu is open moves the opening here.
    if (_first) {
        if (_clicked && bar) bar->_actualMenu = this;
        // This runs before the click opens the menu; a press on this title was already consumed in
        // update, so it cannot close what it opens.
        if (currentMouse && currentMouse->leftPressed && isOpen() && !inBox && !_over) _zwinBezwzglednie();
        if (_clicked) _rozwin();
        if (_over && bar && bar->_actualMenu && bar->_actualMenu != this && bar->_actualMenu->isOpen()) {
            bar->_actualMenu->_zwin();
            _rozwin();
            bar->_actualMenu = this;
        }
    } else {
        // A submenu stays open while the pointer is on its box or entry, or while any of its own
        // submenus is open. It opens on hover or click only while its entry is visible.
        bool subOpen = false;
        for (const auto& e : _barTitles)
            if (e->isMenu() && static_cast<TMenu*>(e.get())->isOpen()) subOpen = true;
        if (isOpen() && !inBox && !_over && !subOpen) _zwin();
        if ((_over || _clicked) && _alpha > 0) _rozwin();
    }
    stepToward(_boxA, _dBoxA, kMenuFade * frameDelta);
    for (size_t i = 0; i < _barTitles.size(); ++i) {
        PBarTitle e = _barTitles[i];
        e->update();
    }
}

void TMenu::_drawBox() {
    if (!_belka || !_belka->theme) return;
    // theme->rect is a nine-piece frame, placed by position: corners 0, 2, 4, 6, edges 1, 3, 5, 7
    // and centre 8. The centre is drawn first, missing pieces count as zero size, and empty areas
    // are skipped.
    const auto& p = _belka->theme->rect;
    const float X = _comRect.x + _belka->barX, Y = _comRect.y + _belka->barY - 5;
    const float W = _comRect.w + 5, H = _comRect.h + 5;
    auto wOf = [&](int i) { return p[static_cast<size_t>(i)] ? static_cast<float>(p[static_cast<size_t>(i)]->width) : 0.0f; };
    auto hOf = [&](int i) { return p[static_cast<size_t>(i)] ? static_cast<float>(p[static_cast<size_t>(i)]->height) : 0.0f; };
    auto put = [&](int i, float x, float y, float w, float h) {
        if (p[static_cast<size_t>(i)] && w > 0 && h > 0) plat::drawImageRect(p[static_cast<size_t>(i)], x, y, w, h);
    };
    plat::setColor(255, 255, 255);
    plat::setAlpha(_boxA * _belka->_alpha);
    plat::setScale(1, 1);
    put(8, X + wOf(0), Y + hOf(0), W - wOf(0) - wOf(2), H - hOf(0) - hOf(6));
    put(1, X + wOf(0), Y, W - wOf(0) - wOf(2), hOf(1));
    put(5, X + wOf(6), Y + H - hOf(5), W - wOf(6) - wOf(4), hOf(5));
    put(7, X, Y + hOf(0), wOf(7), H - hOf(0) - hOf(6));
    put(3, X + W - wOf(3), Y + hOf(2), wOf(3), H - hOf(2) - hOf(4));
    put(0, X, Y, wOf(0), hOf(0));
    put(2, X + W - wOf(2), Y, wOf(2), hOf(2));
    put(4, X + W - wOf(4), Y + H - hOf(4), wOf(4), hOf(4));
    put(6, X, Y + H - hOf(6), wOf(6), hOf(6));
}

void TMenu::drawMe() {
    draw();
    if (_boxA <= 0) return;
    _drawBox();
    for (const auto& e : _barTitles) e->draw();
    // Submenu boxes are drawn after the parent's entries, so an open submenu covers the parent box
    // where they overlap.
    for (const auto& e : _barTitles)
        if (e->isMenu()) {
            auto* sub = static_cast<TMenu*>(e.get());
            if (sub->_boxA > 0) {
                sub->_drawBox();
                for (const auto& s : sub->_barTitles) s->draw();
                for (const auto& s : sub->_barTitles)
                    if (s->isMenu()) static_cast<TMenu*>(s.get())->drawMe();
            }
        }
}

PBarTitle TMenu::getBarTitle(const std::string& path) {
    size_t k = path.find(':');
    // The path is split at its first colon and matched case-insensitively level by level, so
    // "File:Recent:Clear" descends two submenus. If a command is reached with path left over, that
    // command is returned.
    std::string first = path.substr(0, k), rest = k == std::string::npos ? "" : path.substr(k + 1);
    for (const auto& e : _barTitles) {
        if (!equalsNoCase(e->id, first)) continue;
        if (!rest.empty() && e->isMenu()) return static_cast<TMenu*>(e.get())->getBarTitle(rest);
        return e;
    }
    return nullptr;
}

// ---- the bar -----------------------------------------------------------------------------------

void TBelka::__CLICK(const std::string& id) {
    _zwinMenusy();
    _clickedOp = id;
    _overOp = id;
}

void TBelka::__OVER(const std::string& id) { _overOp = id; }

void TBelka::_zwinMenusy() {
    for (const auto& m : _menusList) m->_zwinBezwzglednie();
}

void TBelka::_updateMenus() {
    for (size_t i = 0; i < _menusList.size(); ++i) {
        PMenu m = _menusList[i];
        m->update();
    }
}

// barX and barY are recomputed from the parent offset on each call, and _covers is cleared before
// the menus set it again. A hidden or inactive bar still clears it but updates no menus.
void TBelka::updateMe(float offX, float offY) {
    barX = dim.x + offX;
    barY = dim.y + offY;
    _clean();
    _covers = 0;
    if (!_v || !_a) return;
    _updateMenus();
}

void TBelka::_drawMenus() {
    for (const auto& m : _menusList) m->drawMe();
}

void TBelka::draw(float offX, float offY) {
    barX = dim.x + offX;
    barY = dim.y + offY;
    plat::setColor(255, 255, 255);
    plat::setAlpha(_alpha);
    plat::setScale(_scale, _scale);
    plat::setBlend(plat::BLEND_ALPHA);
    if (theme) {
        float x = barX;
        const auto& b = theme->bar;
        if (b[0]) {
            plat::drawImage(b[0], x, barY);
            x += static_cast<float>(b[0]->width);
        }
        // The middle picture is stretched to fill the width between the ends.
        if (b[1] && _widthScale > 0) plat::drawImageRect(b[1], x, barY, _widthScale, static_cast<float>(b[1]->height));
        x += _widthScale;
        if (b[2]) plat::drawImage(b[2], x, barY);
    }
    plat::setScale(1, 1);
    _drawMenus();
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
}

void TBelka::getReady() {
    float ends = 0;
    if (theme) {
        if (theme->bar[0]) ends += static_cast<float>(theme->bar[0]->width);
        if (theme->bar[2]) ends += static_cast<float>(theme->bar[2]->width);
    }
    // The middle width is what the ends leave of _width: 400 with 20-pixel ends leaves 360, and
    // ends wider than the bar leave 0.
    _widthScale = std::max(0.0f, static_cast<float>(_width) - ends);
}

void TBelka::_poukladajMenu() {
    plat::PFont f = _font ? _font : plat::currentFont();
    const int A = heightOfA(f);
    // Titles are centred vertically with integer halves: bar height 30 and A 12 give a top of 9.
    const float v = static_cast<float>(static_cast<int>(dim.h / 2 - static_cast<float>(A / 2)));
    float x = 10;
    for (const auto& m : _menusList) {
        m->dim = newDim(x, v, 0, 0);
        m->_comRect = newDim(x, v + static_cast<float>(A / 2), 0, 0);
        m->_createRect();
        m->_alpha = m->_dAlpha = 1;
        m->_active = 1;
        m->_setRect(0);
        m->getReady(0);
        x += static_cast<float>(plat::textWidth(m->font(), m->title) + 30);
    }
}

PBarTitle TBelka::getBarTitle(const std::string& path) {
    size_t k = path.find(':');
    std::string first = path.substr(0, k), rest = k == std::string::npos ? "" : path.substr(k + 1);
    for (const auto& m : _menusList)
        if (equalsNoCase(m->id, first)) return rest.empty() ? PBarTitle(m) : m->getBarTitle(rest);
    guiError("Nie znaleziono " + first + " w belce :" + _id, _gui);
    return nullptr;
}

PMenu TBelka::getMenu(const std::vector<TGuiToken>& entries, const std::string& name, int topLevel, TGui* gui) {
    auto menu = std::make_shared<TMenu>();
    menu->_belka = this;
    menu->id = name;
    menu->_first = topLevel;
    for (const auto& t : entries) {
        if (t.object) {
            PMenu sub = getMenu(t.object->_tokeny, t.object->_name, 0, gui);
            sub->_parent = menu.get();
            menu->_barTitles.push_back(sub);
            continue;
        }
        std::string key = upper(t.entry._typ);
        const std::string& v = t.entry._value;
        if (key == "TITLE") {
            menu->title = v;
        } else if (key == "FONT") {
            menu->_font = TRGMFont::fontByName(v, gui);
        } else if (key == "COMMAND") {
            // A COMMAND is "id|title|font": the id is trimmed, the title defaults to the id and
            // gets two spaces for the check mark, and the font falls back to the bar's.
            std::vector<std::string> parts = split(v, "|");
            auto cmd = std::make_shared<TBarTitle>();
            cmd->id = trim(parts[0]);
            cmd->title = "  " + (parts.size() > 1 ? parts[1] : parts[0]);
            if (parts.size() > 2 && !trim(parts[2]).empty()) cmd->_font = TRGMFont::fontByName(trim(parts[2]), gui, v);
            if (!cmd->_font) cmd->_font = _font;
            cmd->_belka = this;
            cmd->_parent = menu.get();
            menu->_barTitles.push_back(cmd);
        }
    }
    if (!menu->_font) menu->_font = _font;
    return menu;
}

std::vector<PMenu> TBelka::createMenus(const std::vector<PSmallObject>& nested, TGui* gui) {
    std::vector<PMenu> list;
    for (const auto& n : nested)
        if (n) list.push_back(getMenu(n->_tokeny, n->_name, 1, gui));
    return list;
}

PBelka TBelka::createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                              const std::vector<PSmallObject>& nested, TGui* gui) {
    float x = 0, y = 0;
    int width = 0, visible = 1, active = 1;
    std::string temat;
    plat::PFont font;
    for (const auto& e : entries) {
        std::string key = upper(e._typ);
        if (key == "POSITION") {
            guiPosition(e._value, x, y);
        } else if (key == "TEMAT") {
            temat = e._value;
        } else if (key == "WIDTH") {
            width = static_cast<int>(toInt(e._value));
        } else if (key == "FONT") {
            font = TRGMFont::fontByName(e._value, gui);
        } else if (key == "VISIBLE") {
            visible = guiBool(e._value);
        } else if (key == "ACTIVE") {
            active = guiBool(e._value);
        }
    }
    // A bar without a theme (named, or declared before it) has nothing to be
    // drawn from: it is refused.
    std::shared_ptr<TTheme> theme = temat.empty() ? nullptr : findTheme(temat, gui);
    if (!theme) theme = lastTheme;
    if (!theme) {
        guiError("No theme asigned for bar object!", gui);
        return nullptr;
    }
    auto bar = std::make_shared<TBelka>();
    bar->_id = name;
    bar->_gui = gui;
    bar->theme = theme;
    // The bar's height always comes from the theme; _width is clamped to 0..100000 but dim keeps
    // the raw WIDTH.
    bar->dim = newDim(x, y, static_cast<float>(width), static_cast<float>(theme->barHeight));
    bar->_width = std::clamp(width, 0, 100000);
    bar->_class = kGuiBar;
    bar->_font = font;
    bar->_v = visible;
    bar->_a = active;
    bar->barX = x;
    bar->barY = y;
    // getReady needs the theme, and menus are laid out only after the whole tree exists and _font
    // is set.
    bar->getReady();
    bar->_menusList = bar->createMenus(nested, gui);
    bar->_poukladajMenu();
    return bar;
}

bool TBelka::entryCentre(const std::string& id, float& x, float& y) const {
    auto centre = [&](const TBarTitle& t) {
        TDim r = t.hitRect();
        x = r.x + r.w / 2;
        y = r.y + r.h / 2;
    };
    // Visible top menus are matched by id first. Then a depth-first walk through open menus
    // matches entries whose target alpha is above 0, so an entry still fading in counts. The
    // result is false when nothing matches.
    std::vector<const TMenu*> stack;
    for (const auto& m : _menusList) {
        if (m->_alpha > 0 && equalsNoCase(m->id, id)) {
            centre(*m);
            return true;
        }
        stack.push_back(m.get());
    }
    while (!stack.empty()) {
        const TMenu* m = stack.back();
        stack.pop_back();
        if (!m->isOpen()) continue;
        for (const auto& e : m->_barTitles) {
            if (e->_dAlpha > 0 && equalsNoCase(e->id, id)) {
                centre(*e);
                return true;
            }
            if (e->isMenu()) stack.push_back(static_cast<const TMenu*>(e.get()));
        }
    }
    return false;
}
