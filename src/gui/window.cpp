/*
 * Draws and sizes themed windows and passes drawing and updates on to child widgets. obliczSkale
 * works out, from the theme's nine frame pictures, how far the edges and centre must stretch to
 * fill dim. draw then places the stretched pieces and the corners and draws the children on top.
 * CreateFromList reads a window's entries, and newWindow builds the window; dim and theme must be
 * set before obliczSkale runs.
 */
#include "gui/window.h"

#include "app/display.h"
#include "gui/gui.h"
#include "gui/theme.h"
#include "platform/graphics.h"
#include "util/strings.h"

void TControl::rysujObiekty(float offX, float offY) {
    // Children are offset by this control's position plus the outer offset. Only visible children
    // are drawn, but every child is updated.
    for (const auto& w : listaObiektow)
        if (w->_v) w->draw(dim.x + offX, dim.y + offY);
}

void TControl::updateObiekty(float offX, float offY) {
    for (const auto& w : listaObiektow) w->update(dim.x + offX, dim.y + offY);
}

void TControl::dodajObiekt(const PGuiObject& widget) {
    // A null widget is ignored.
    if (widget) listaObiektow.push_back(widget);
}

void TWindow::obliczSkale() {
    if (!theme) return;
    auto wOf = [&](int i) { return theme->oknoImg[i] ? static_cast<float>(theme->oknoImg[i]->width) : 0.0f; };
    auto hOf = [&](int i) { return theme->oknoImg[i] ? static_cast<float>(theme->oknoImg[i]->height) : 0.0f; };
    // a is the width taken by the top corners, and b the height taken by the top-left and
    // bottom-right corners. For example, w 300 with two 20-wide corners and a 10-wide top piece
    // gives skala[0] = 26.
    float a = wOf(0) + wOf(2), b = hOf(0) + hOf(4);
    // A window smaller than its corners gets no edges (never a mirrored one).
    if (wOf(1) > 0) skala[0] = std::max(0.0f, (dim.w - a) / wOf(1));
    if (hOf(3) > 0) skala[1] = std::max(0.0f, (dim.h - b) / hOf(3));
    if (wOf(8) > 0) skala[2] = std::max(0.0f, (dim.w - a) / wOf(8));
    if (hOf(8) > 0) skala[3] = std::max(0.0f, (dim.h - b) / hOf(8));
    // Edges and centre start just after the top-left corner.
    incX = wOf(0);
    incY = hOf(0);
    decX = wOf(2);
    decY = hOf(2);
}

void TWindow::draw(float offX, float offY) {
    if (!theme) return;
    const float X = dim.x + offX, Y = dim.y + offY, w = dim.w, h = dim.h;
    setDrawColor(rgb);
    plat::setAlpha(_alpha);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setRotation(0);
    auto piece = [&](int i, float sx, float sy, float px, float py) {
        const plat::PImage& img = theme->oknoImg[static_cast<size_t>(i)];
        if (!img || sx <= 0 || sy <= 0) return;
        plat::setScale(sx, sy);
        plat::drawImage(img, px, py);
    };
    // The centre is drawn first, then the edges, then the corners, so the corners cover the ends
    // of the stretched edges. Right and bottom pieces are placed at X + w or Y + h and rely on the
    // handles the theme sets.
    piece(8, skala[2], skala[3], X + incX, Y + incY);
    piece(1, skala[0], 1, X + incX, Y);
    piece(3, 1, skala[1], X + w, Y + incY);
    piece(5, skala[0], 1, X + incX, Y + h);
    piece(7, 1, skala[1], X, Y + incY);
    piece(0, 1, 1, X, Y);
    piece(2, 1, 1, X + w, Y);
    piece(4, 1, 1, X + w, Y + h);
    piece(6, 1, 1, X, Y + h);
    // Scale and colour are reset so the children are not stretched or tinted.
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
    rysujObiekty(offX, offY);
}

void TWindow::updateMe(float offX, float offY) { updateObiekty(offX, offY); }

PWindow TWindow::CreateFromList(const std::string& name, const std::vector<TSimpleEntry>& entries, TGui* gui) {
    float x = 0, y = 0, w = 0, h = 0;
    int visible = 1, active = 1;
    std::shared_ptr<TTheme> theme;
    for (const auto& e : entries) {
        std::string key = upper(e._typ);
        if (key == "POSITION") {
            std::vector<float> n = guiNumbers(e._value);
            // Missing numbers become 0, and a later POSITION entry overrides an earlier one.
            n.resize(4, 0);
            x = n[0];
            y = n[1];
            w = n[2];
            h = n[3];
        } else if (key == "THEME") {
            theme = findTheme(e._value, gui);
        } else if (key == "VISIBLE") {
            visible = guiBool(e._value);
        } else if (key == "ACTIVE") {
            active = guiBool(e._value);
        }
    }
    // An unnamed or unknown theme falls back to the newest loaded one.
    if (!theme) theme = lastTheme;
    if (!theme) guiError("No theme for window object!", gui);
    return newWindow(name, x, y, w, h, theme, 0, 0, visible, active, gui);
}

PWindow newWindow(const std::string& name, float x, float y, float width, float height,
                  const std::shared_ptr<TTheme>& theme, int centreX, int centreY, int visible, int active, TGui*) {
    auto win = std::make_shared<TWindow>();
    // Centring uses the display area and replaces the x or y that was given.
    if (centreX) x = (areaWidth() - width) / 2;
    if (centreY) y = (areaHeight() - height) / 2;
    win->_id = name;
    win->dim = newDim(x, y, width, height);
    win->dim.update();
    win->theme = theme ? theme : lastTheme;
    win->obliczSkale();
    win->_v = visible;
    win->_a = active;
    win->_class = kGuiWindow;
    return win;
}
