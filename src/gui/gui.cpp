/*
 * Loads a screen's GUI file into a list of widgets, then steps and draws them each frame and
 * reports which widget the pointer is over or clicked, by name. loadGui picks the language version
 * of a file, Load resets all state and reads it, and loadText splits it into declarations that
 * dodajObiekt or dodajObiektZlozony turn into widgets through each kind's createFromList. update
 * runs the widgets in list order, so later widgets override earlier ones, and remembers the GUI in
 * currentGui. Loader messages pass through report, which keeps every one in _errors and caps the
 * message boxes of one load using _boxes.
 */
#include "gui/gui.h"

#include <cmath>
#include <filesystem>

#include "app/globals.h"
#include "app/trace.h"
#include "datafiles/txtfile.h"
#include "gui/animation.h"
#include "gui/belka.h"
#include "gui/button.h"
#include "gui/rgmfont.h"
#include "gui/text.h"
#include "gui/textentry.h"
#include "gui/theme.h"
#include "gui/window.h"
#include "options/globalsnd.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "util/strings.h"

namespace {
// The GUI whose update ran last; the destructor clears it so current() never returns a destroyed
// GUI.
TGui* currentGui = nullptr;
// A broken file can hold thousands of faults: past this many boxes in one
// load the messages only go to the debug log, so nobody clicks all night.
const int kMaxBoxesPerLoad = 5;
const char* kErrorPrefix = " >> BLAD! << : ";

// With a GUI, every message is kept in _errors, but only the first kMaxBoxesPerLoad become boxes:
// the sixth and later of one load go to the debug log only. Without a GUI, every message is a box.
void report(const std::string& text, TGui* gui) {
    if (gui) {
        gui->_errors.push_back(text);
        if (gui->_boxes >= kMaxBoxesPerLoad) {
            plat::debugLog("message: " + text);
            return;
        }
        ++gui->_boxes;
    }
    plat::messageBox(text);
}
}  // namespace

// An empty path is rejected before resolving; the error_code overload turns a filesystem failure
// into false instead of an exception.
bool guiRegularFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(plat::resolvePath(path), ec);
}

void guiError(const std::string& message, TGui* gui) { report(kErrorPrefix + message, gui); }

// Both a missing file and a failed load give one report and a null image, which the caller must
// handle.
plat::PImage loadGuiImage(const std::string& path, TGui* gui, int flags) {
    plat::PImage img;
    if (guiRegularFile(path)) img = plat::loadImage(path, flags);
    if (!img) report("Couldn't load image file: " + path, gui);
    return img;
}

// Zeroed first, so both the early return and a failed read leave 0 x 0.
void guiImageSize(const std::string& path, int& w, int& h) {
    w = h = 0;
    if (!guiRegularFile(path)) return;
    if (!plat::imageFileSize(path, w, h)) w = h = 0;
}

// Empty pieces from repeated blanks are skipped, e.g. "10  20 1e9" gives {10, 20, 1e7}; NaN and
// infinity become 0.
std::vector<float> guiNumbers(const std::string& value) {
    std::vector<float> out;
    for (const auto& part : split(value, " ")) {
        std::string t = trim(part);
        if (t.empty()) continue;
        double d = toDouble(t);
        // Positions and sizes of a screen: anything wild is clamped to a sane range.
        if (!std::isfinite(d)) d = 0;
        if (d > 1e7) d = 1e7;
        if (d < -1e7) d = -1e7;
        out.push_back(static_cast<float>(d));
    }
    return out;
}

// Only "TRUE" in any case, with blanks around it, is true; "1" or "yes" read as false.
bool guiBool(const std::string& value) { return upper(trim(value)) == "TRUE"; }

// "5" gives x = 5, y = 0; *width keeps its old value unless a third number is present.
void guiPosition(const std::string& value, float& x, float& y, float* width) {
    std::vector<float> n = guiNumbers(value);
    x = n.size() > 0 ? n[0] : 0;
    y = n.size() > 1 ? n[1] : 0;
    if (width && n.size() > 2) *width = n[2];
}

// Missing parts are padded with 0, so "200" gives (200, 0, 0). The -1 test truncates, so "-1.5"
// also means none. Each part is clamped to 0..255 and truncated: "300 -4 12.7" gives (255, 0, 12).
TOptRGB guiColour(const std::string& value, bool noneWord) {
    if (noneWord && upper(trim(value)) == "NONE") return std::nullopt;
    std::vector<float> n = guiNumbers(value);
    while (n.size() < 3) n.push_back(0);
    if (static_cast<int>(n[0]) == -1) return std::nullopt;
    auto c = [](float v) { return static_cast<int>(std::fmax(0.0f, std::fmin(255.0f, v))); };
    return TRGB{c(n[0]), c(n[1]), c(n[2])};
}

TGui::TGui() { clear(); }

TGui::~TGui() {
    if (currentGui == this) currentGui = nullptr;
}

TGui* TGui::current() { return currentGui; }

// Fonts, themes and messages are left alone here; Load clears those itself.
int TGui::clear() {
    _listaObiektow.clear();
    _clicked.clear();
    _over.clear();
    return 1;
}

// The target is set too, so the widgets jump to the value instead of easing toward it.
int TGui::setGuiAlpha(float alpha) {
    for (const auto& w : _listaObiektow) {
        w->_alpha = alpha;
        w->_dAlpha = alpha;
    }
    return 1;
}

// Case-insensitive; with duplicate names the first in list order is returned.
PGuiObject TGui::getItem(const std::string& name) const {
    for (const auto& w : _listaObiektow)
        if (equalsNoCase(w->_id, name)) return w;
    return nullptr;
}

int TGui::addItem(const PGuiObject& widget) {
    if (widget) _listaObiektow.push_back(widget);
    return 1;
}

// The click sound plays on every matching call, so asking twice in one frame plays it twice.
int TGui::clickedItem(const std::string& name) {
    if (_clicked.empty() || !equalsNoCase(_clicked, name)) return 0;
    if (globalSnd) globalSnd->click();
    return 1;
}

int TGui::overObject(const std::string& name) const { return !_over.empty() && equalsNoCase(_over, name) ? 1 : 0; }
int TGui::overItem(const std::string& name) const { return overObject(name); }

// Rebuilt from scratch each frame; a later widget overwrites an earlier one's name, so the last
// widget in file order that is clicked or hovered wins.
int TGui::update() {
    currentGui = this;
    _clicked.clear();
    _over.clear();
    // By index: a widget's step never changes the list, but stay safe if one does.
    for (size_t i = 0; i < _listaObiektow.size(); ++i) {
        // A copy of the pointer keeps the widget alive during its own step.
        PGuiObject w = _listaObiektow[i];
        w->update(0, 0);
        if (auto* sel = dynamic_cast<TGuiSelector*>(w.get())) {
            // What lies under an open menu or a menu title does not react to the pointer.
            if (sel->_covers) {
                _clicked.clear();
                _over.clear();
            }
            if (!sel->_clickedOp.empty()) _clicked = sel->_clickedOp;
            if (!sel->_overOp.empty()) _over = sel->_overOp;
            // Any click recorded so far, including an earlier widget's, makes the selector call
            // _clean.
            if (!_clicked.empty()) sel->_clean();
        } else {
            if (w->_clicked) _clicked = w->_id;
            if (w->_over) _over = w->_id;
        }
    }
    // Locked GUIs still step every widget; only the names are blanked afterwards.
    if (_locked == 1) {
        _clicked.clear();
        _over.clear();
    }
    if (!_clicked.empty() && traceOpen())
        traceEvent("gui-click", {{"item", _clicked}, {"gui", plat::stripDir(_myPath)}});
    // Ctrl+L reloads the file from disk, only while guiDebugKeys is 1.
    if (guiDebugKeys == 1 && plat::keyDown(plat::key::LCONTROL) && plat::keyHit(plat::keyForChar('L')) > 0) reload();
    return 1;
}

int TGui::draw() {
    // Resetting before and after keeps widgets from inheriting or leaking colour and blend
    // settings; later widgets are drawn on top.
    plat::resetDrawState();
    for (size_t i = 0; i < _listaObiektow.size(); ++i) {
        const PGuiObject& w = _listaObiektow[i];
        if (w->_v) w->draw(0, 0);
    }
    plat::resetDrawState();
    return 1;
}

int TGui::reload() {
    plat::debugLog("reloading GUI " + _myPath);
    return Load(_myPath);
}

// remPath keeps the working folder at load time, _myPath is absolute for messages and reload, and
// _folder is the base of the file's relative paths. Returns 0 when the file is missing or
// unreadable, leaving an empty GUI.
int TGui::Load(const std::string& path) {
    remPath = plat::currentDir();
    _myPath = plat::absolutePath(plat::resolvePath(path));
    _folder = plat::extractDir(_myPath);
    clear();
    _fonts.clear();
    _themes.clear();
    _errors.clear();
    // Resetting the counter gives each load its own quota of message boxes.
    _boxes = 0;
    std::string text;
    if (!guiRegularFile(path) || !readTextFile(path, text)) {
        guiError("Plik : " + _myPath + " nie istenieje!", this);
        return 0;
    }
    return loadText(text);
}

// Malformed declarations are reported by readDeclaration and skipped; only "BAR" receives its
// nested declarations. Always returns 1.
int TGui::loadText(const std::string& text) {
    // Text loaded without Load has no folder yet: relative paths then start at the working folder.
    if (_folder.empty()) _folder = plat::currentDir();
    auto error = [this](const std::string& m) { guiError(m, this); };
    for (const auto& tokens : stworzListyTokenow(text)) {
        TGuiDeclaration d;
        if (!readDeclaration(tokens, d, error)) continue;
        if (d.type == "BAR") dodajObiektZlozony(d.type, d.name, d.entries, d.nested);
        else dodajObiekt(d.type, d.name, d.entries);
    }
    return 1;
}

PSmallObject TGui::_odbierzDeklaracje(const std::string& type, const std::string& name,
                                      const std::vector<std::string>& tokens, size_t& pos) {
    return odbierzDeklaracje(type, name, tokens, pos, 1, [this](const std::string& m) { guiError(m, this); });
}

TSimpleEntry TGui::_createSimpleEntry(const std::string& key, const std::string& value) {
    TSimpleEntry e;
    e._typ = key;
    e._value = value;
    return e;
}

std::vector<std::vector<std::string>> TGui::stworzListyTokenow(const std::string& text) {
    return ::stworzListyTokenow(text);
}

int TGui::dodajObiektZlozony(const std::string& type, const std::string& name, const std::vector<TSimpleEntry>& entries,
                             const std::vector<PSmallObject>& nested) {
    if (upper(type) == "BAR") addItem(TBelka::createFromList(name, entries, nested, this));
    return 1;
}

// Fonts and themes are not added as widgets. Unknown types go to _errors and the debug log but
// never to a box, so they do not use up the box quota.
int TGui::dodajObiekt(const std::string& type, const std::string& name, const std::vector<TSimpleEntry>& entries) {
    std::string t = upper(type);
    if (t == "BUTTON") addItem(TButton::CreateFromList(name, entries, this));
    else if (t == "FONT") TRGMFont::createFromList(name, entries, this);
    else if (t == "THEME") TTheme::createFromList(name, entries, this);
    else if (t == "TEXT") addItem(TText::createFromList(name, entries, this));
    else if (t == "ANIM") addItem(TRGMAnimation::createFromList(name, entries, this));
    else if (t == "WINDOW") addItem(TWindow::CreateFromList(name, entries, this));
    else if (t == "TEXTENTRY") addItem(TTextEntry::createFromList(name, entries, this));
    else {
        // Not an error of the format (such declarations are skipped), but worth telling the file's author.
        _errors.push_back("unknown declaration type : " + type + " " + name);
        plat::debugLog("GUI " + _myPath + ": unknown declaration type " + type + " (" + name + ") skipped");
    }
    return 1;
}

// Empty and absolute paths come back unchanged. With _folder "gfx/gui/en", "btn.png" is tried as
// "gfx/gui/en/btn.png", else "gfx/gui/en/../btn.png"; with searchGameFolder, "btn.png" relative to
// the working folder is used when only it exists.
std::string TGui::filePath(const std::string& path) const {
    if (path.empty() || path[0] == '/') return path;
    std::string here = plat::joinPath(_folder, path);
    if (plat::fileExists(here)) return here;
    std::string up = plat::joinPath(_folder, "../" + path);
    if (searchGameFolder && !plat::fileExists(up) && plat::fileExists(path)) return path;
    return up;
}

std::string TGui::textValue(const std::string& value) {
    if (value.size() < 2 || value.front() != '[' || value.back() != ']') return value;
    std::string inner = value.substr(1, value.size() - 2);
    size_t bar = inner.find('|');
    std::string path = trim(inner.substr(0, bar));
    int line = bar == std::string::npos ? 0 : static_cast<int>(toInt(trim(inner.substr(bar + 1))));
    std::string p = path;
    if (!p.empty() && p[0] != '/') {
        std::string here = plat::joinPath(_folder, p);
        p = plat::fileExists(here) ? here : plat::joinPath(_folder, "../" + p);
    }
    // A reference to a text file that is not there is a fault of this GUI
    // file: it is reported, and the widget shows the missing-line text.
    std::string lp = langPath(p);
    // Existence is checked on the language version of the path, while the text itself is loaded
    // through loadLangText from the unadjusted path.
    if (p.empty() || !guiRegularFile(lp)) {
        guiError("Couldn't read text file: " + lp, this);
        return kBeyondText;
    }
    return textLine(loadLangText(p), line);
}

// Top-level widgets are searched from the end, so the last of that name decides, and a hidden one
// ends the search with a reason. After that come children of visible controls, shifted by their
// window's position, then menu-bar entries.
bool TGui::itemCentre(const std::string& name, float& x, float& y, std::string& why) const {
    auto centreOf = [&](const TGuiObject& w, float ox, float oy) {
        // A rectangle with either side non-empty gives its centre; otherwise the widget's position
        // is used.
        if (w.dim.x2 > w.dim.x1 || w.dim.y2 > w.dim.y1) {
            x = ox + (w.dim.x1 + w.dim.x2) / 2;
            y = oy + (w.dim.y1 + w.dim.y2) / 2;
        } else {
            x = ox + w.dim.x;
            y = oy + w.dim.y;
        }
    };
    for (auto it = _listaObiektow.rbegin(); it != _listaObiektow.rend(); ++it) {
        if (!equalsNoCase((*it)->_id, name)) continue;
        if (!(*it)->_v) {
            why = "widget \"" + name + "\" is hidden";
            return false;
        }
        centreOf(**it, 0, 0);
        return true;
    }
    for (const auto& w : _listaObiektow) {
        if (!w->_v) continue;
        if (auto* win = dynamic_cast<TControl*>(w.get())) {
            for (const auto& c : win->listaObiektow)
                if (c->_v && equalsNoCase(c->_id, name)) {
                    centreOf(*c, win->dim.x, win->dim.y);
                    return true;
                }
        }
        if (auto* bar = dynamic_cast<TBelka*>(w.get())) {
            if (bar->entryCentre(name, x, y)) return true;
        }
    }
    why = "no widget \"" + name + "\" on the current screen";
    return false;
}

// With language "en", "gfx/gui/menu.gui" becomes "gfx/gui/en/menu.gui"; the extension is cut at
// the last dot and ".gui" is added, so "menu.txt" also reads "menu.gui".
PGui loadGui(const std::string& path) {
    auto gui = std::make_shared<TGui>();
    std::string name = plat::stripDir(path);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    std::string dir = plat::extractDir(path);
    std::string langFile = plat::joinPath(plat::joinPath(dir, language), name + ".gui");
    if (!guiRegularFile(langFile)) {
        // The path is set before reporting, so the empty GUI still names its file in messages and
        // on reload.
        gui->_myPath = plat::absolutePath(langFile);
        guiError("Plik : " + gui->_myPath + " nie istenieje!", gui.get());
        return gui;
    }
    gui->Load(langFile);
    return gui;
}
