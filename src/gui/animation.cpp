/*
 * Parses a scheme string into named frame sequences, cuts the GFX picture into equal-width cells
 * (one per distinct frame spelling), and steps the playing sequence on a millisecond timer.
 * createFromList reads the widget entries and then runs interpretujSchemat before loadGFX, because
 * the cell count and the frame check both read what the scheme produced. The scheme must name
 * NORMAL, which starts playing at once. updateMe advances the step counter and draw maps it
 * through frameAt onto a strip cell.
 */
#include "gui/animation.h"

#include <algorithm>

#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "util/strings.h"

namespace {
// Only a non-empty run of the digits 0 to 9 counts, so a header word such as "-5" or "1.5" is
// taken as the animation's name, not its interval.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

std::vector<std::string> TRGMAnimation::_pobierzDeklaracje(const std::string& scheme, TGui* gui) {
    std::string s = trim(scheme);
    if (s.empty() || s[0] != '[') guiError("Nieprawidlowa definicja schematu : " + scheme, gui);
    std::vector<std::string> decls;
    // Each declaration runs from one '[' up to the next, so "[A 50] 0 1 [B] 2" gives "[A 50] 0 1"
    // and "[B] 2"; an empty scheme gives no declarations.
    size_t pos = s.find('[');
    while (pos != std::string::npos) {
        size_t next = s.find('[', pos + 1);
        std::string d = trim(s.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        if (!d.empty()) decls.push_back(d);
        pos = next;
    }
    return decls;
}

int TRGMAnimation::_czyZawiera(const std::string& text, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end() ? 1 : 0;
}

void TRGMAnimation::interpretujSchemat(const std::string& scheme) {
    _scheme = scheme;
    animsList.clear();
    allFrames = 0;
    _frameTexts.clear();
    bool cut = false;
    for (const auto& d : _pobierzDeklaracje(scheme, _gui)) {
        auto anim = std::make_shared<TRGMAnim>();
        size_t close = d.find(']');
        std::string inside = d.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        std::string after = close == std::string::npos ? "" : d.substr(close + 1);
        // Header words are read as follows: LOOP in any case sets looping, an all-digit word is
        // the interval capped at one hour, and anything else is the upper-cased name, where the
        // last such word wins.
        for (const auto& w : split(inside, " ")) {
            std::string word = trim(w);
            if (word.empty()) continue;
            if (upper(word) == "LOOP") anim->loop = 1;
            else if (isNumber(word)) anim->interwal = static_cast<int>(std::min<long long>(toInt(word), 3600000));
            else anim->id = upper(word);
        }
        for (const auto& w : split(trim(after), " ")) {
            std::string word = trim(w);
            if (word.empty()) continue;
            // Words past the cap are dropped before they reach _frameTexts, so they add nothing to
            // allFrames.
            if (static_cast<int>(anim->frame.size()) >= kMaxFrameNumbers) {
                cut = true;
                continue;
            }
            long long n = toInt(word);
            anim->frame.push_back(static_cast<int>(std::clamp<long long>(n, -1, 1000000)));
            // allFrames counts distinct spellings across every declaration: "0 1 2 3" and "4 5 4"
            // give 6 cells, while "1" and "01" would count as two.
            if (!_czyZawiera(word, _frameTexts)) {
                _frameTexts.push_back(word);
                ++allFrames;
            }
        }
        anim->maxFrames = static_cast<int>(anim->frame.size());
        animsList.push_back(anim);
    }
    if (cut) plat::debugLog("animation " + _id + ": more than 100 frame numbers; the rest are left out");
    PRGMAnim normal;
    for (const auto& a : animsList)
        if (a->id == "NORMAL") {
            normal = a;
            break;
        }
    if (!normal) guiError("Schemat :" + scheme + " - nie uwzglednil animacji NORMAL!", _gui);
    else playAnim(normal);
}

void TRGMAnimation::loadGFX(const std::string& path) {
    int w = 0, h = 0;
    guiImageSize(path, w, h);
    if (w <= 0 || h <= 0) {
        gfx = loadGuiImage(path, _gui);  // reports the missing picture
        return;
    }
    // A scheme without frame numbers, or with more than the picture has
    // pixels, cannot cut the strip: the picture stays whole.
    int cells = allFrames;
    // Cells get the integer width w / cells: a 100-pixel strip with 3 frame spellings gives
    // 33-pixel cells and leaves one column unused.
    if (cells < 1 || w / cells < 1) {
        if (!_scheme.empty()) guiError("Nieprawidlowa definicja schematu : " + _scheme, _gui);
        cells = 1;
    }
    gfx = plat::loadAnimImage(path, w / cells, h, 0, cells);
    if (!gfx) gfx = loadGuiImage(path, _gui);
    // Frame numbers past the strip are drawn as its first frame.
    if (gfx)
        for (const auto& a : animsList)
            for (int f : a->frame)
                if (f < 0 || f >= gfx->frames) {
                    plat::debugLog("animation " + _id + ": frame " + std::to_string(f) + " is past the strip of " +
                                   std::to_string(gfx->frames) + " in \"" + _scheme + "\"");
                    return;
                }
}

void TRGMAnimation::playAnim(const PRGMAnim& anim) {
    if (!anim) {
        guiError("Animacja ktora chcesz wyswietlic, nie istnieje!", _gui);
        return;
    }
    // Restarting sets step 0, which draw skips, and the first step comes one interval later.
    _frame = 0;
    _maxFrames = anim->maxFrames;
    aktAnim = anim;
    _animTime = plat::millisecs() + anim->interwal;
    _wykonano = 0;
}

void TRGMAnimation::playAnim(const std::string& name) {
    PRGMAnim found;
    if (!name.empty())
        for (const auto& a : animsList)
            if (equalsNoCase(a->id, name)) {
                found = a;
                break;
            }
    playAnim(found);
}

void TRGMAnimation::updateMe(float, float) {
    if (!aktAnim) return;
    int64_t now = plat::millisecs();
    // This makes at most one step per call: the next deadline counts from now, so a late call
    // delays the rest of the sequence instead of catching up.
    if (now <= _animTime) return;
    _animTime = now + aktAnim->interwal;
    _frame += 1;
    // With maxFrames 4 the steps run 1 to 4; the fifth raises _wykonano and either wraps to 0 for
    // a loop or stays at 4.
    if (_frame > _maxFrames) {
        _wykonano = 1;
        if (aktAnim->loop) _frame = 0;
        else _frame -= 1;
    } else {
        _wykonano = 0;
    }
}

void TRGMAnimation::draw(float, float) {
    if (!aktAnim || !gfx || _frame == 0) return;
    int f = aktAnim->frameAt(_frame);
    if (f < 0 || f >= gfx->frames) f = 0;
    plat::setScale(_scale, _scale);
    plat::setAlpha(_alpha);
    plat::setColor(255, 255, 255);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::drawImage(gfx, dim.x, dim.y, f);
    plat::setScale(1, 1);
    plat::setAlpha(1);
}

PRGMAnimation TRGMAnimation::createFromList(const std::string& name, const std::vector<TSimpleEntry>& entries,
                                            TGui* gui) {
    float x = 0, y = 0;
    std::string scheme, path;
    int visible = 1, active = 1;
    // Keys match in any case, unknown keys are ignored, and a repeated key keeps its last value.
    for (const auto& e : entries) {
        std::string key = upper(e._typ);
        if (key == "POSITION") {
            guiPosition(e._value, x, y);
        } else if (key == "SCHEMAT") {
            scheme = e._value;
        } else if (key == "VISIBLE") {
            visible = guiBool(e._value);
        } else if (key == "ACTIVE") {
            active = guiBool(e._value);
        } else if (key == "GFX") {
            path = gui ? gui->filePath(e._value) : e._value;
        }
    }
    auto a = std::make_shared<TRGMAnimation>();
    a->_id = name;
    a->_gui = gui;
    a->_v = visible;
    a->_a = active;
    a->dim = newDimXY(x, y);
    a->_class = kGuiAnim;
    // _gui must be set before these calls so their errors reach it, and the scheme goes first
    // because loadGFX needs allFrames and animsList.
    a->interpretujSchemat(scheme);
    a->loadGFX(path);
    return a;
}
