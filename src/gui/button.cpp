/*
 * Builds the GUI's button widgets and runs them each frame. CreateFromList reads key/value
 * entries, picks a button type and calls one of the new*Button constructors; these share
 * makeButton and, for picture strips, loadStrip and centreOnCell. Animated buttons turn a scheme
 * string into named animations with lists of frame numbers kept in TAnimData (interpretujSchemat),
 * then sprawdzAnimacje switches between them and animUpdate steps the frames. For every type,
 * updateMe eases scale and alpha toward targets set from the _over, _clicked and _a state, and
 * draw renders by _typ, putting blend, scale, alpha and colour back to defaults at the end.
 */
#include "gui/button.h"


#include <algorithm>

#include "app/globals.h"
#include "gui/gui.h"
#include "gui/rgmfont.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/textrecord.h"
#include "util/strings.h"

namespace {
const char* kBadScheme = "Nieprawidlowy schemat :";
const char* kBadMarker = "BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :";

// An empty string is not a number, and only ASCII 0-9 count, so "-3" or "+3" go down the name path
// instead.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A frame number as written; absurd ones are capped (they are refused later
// as lying past the strip).
int frameNumber(const std::string& s) {
    // The cap stops long digit runs from overflowing: "0012" gives 12, while "99999999" returns
    // 1000000 at its seventh digit.
    long long v = 0;
    for (char c : s) {
        v = v * 10 + (c - '0');
        if (v > 1000000) return 1000000;
    }
    return static_cast<int>(v);
}

// Pictures this large are a screen's panel, worth keeping an opaque middle of.
constexpr int kPanelArea = 256 * 256;

// A button with no font of its own measures and draws with the platform's current font.
plat::PFont fontOr(const plat::PFont& f) { return f ? f : plat::currentFont(); }

void drawCaption(const plat::PFont& f, const std::string& s, float x, float y) { plat::drawText(f, s, x, y); }

// A picture strip of `cells` cells; a strip whose cells would be narrower
// than a pixel is kept whole (one cell). Returns the cell size.
plat::PImage loadStrip(const std::string& path, int& cells, int dir, int& cw, int& ch, TGui* gui) {
    int w = 0, h = 0;
    guiImageSize(path, w, h);
    // When the size query fails, the cell size stays 0x0 and the plain loader reports the picture,
    // so centreOnCell later gives a zero-size rectangle.
    if (w <= 0 || h <= 0) {
        cw = ch = 0;
        return loadGuiImage(path, gui);  // reports the missing picture
    }
    if (cells < 1) cells = 1;
    // Direction 0 lays cells side by side, any other value stacks them; a 400x100 strip with 4
    // cells and dir 0 gives 100x100 cells, and integer division drops leftover pixels.
    cw = dir == 0 ? w / cells : w;
    ch = dir == 0 ? h : h / cells;
    // A 3-pixel-wide strip asked for 4 cells would give cw 0, so the whole picture becomes one
    // cell; newAnimButton detects this through the changed cells.
    if (cw < 1 || ch < 1) {
        cells = 1;
        cw = w;
        ch = h;
    }
    plat::PImage img = plat::loadAnimImage(path, cw, ch, 0, cells);
    // If cutting fails, the whole picture loads uncut and its handle is not moved.
    if (!img) return loadGuiImage(path, gui);
    // The handle at the cell centre makes drawing at dim.x, dim.y centre the cell there.
    plat::setImageHandle(img, static_cast<float>(cw / 2), static_cast<float>(ch / 2));
    return img;
}

// Only the shared fields are set; the callers add the picture, caption, font and size.
PButton makeButton(const std::string& name, float x, float y, int visible, int active, int typ) {
    auto b = std::make_shared<TButton>();
    b->_id = name;
    b->_v = visible;
    b->_a = active;
    b->dim = newDimXY(x, y);
    b->_class = kGuiButton;
    b->_loadDimX = x;
    b->_loadDimY = y;
    b->_typ = typ;
    return b;
}

// Halves use integer division, so a 101-pixel cell gives x1 = x-50 and x2 = x+50 while w stays
// 101.
void centreOnCell(TButton& b, int cw, int ch) {
    const float x = b.dim.x, y = b.dim.y;
    b.dim.x1 = x - static_cast<float>(cw / 2);
    b.dim.y1 = y - static_cast<float>(ch / 2);
    b.dim.x2 = x + static_cast<float>(cw / 2);
    b.dim.y2 = y + static_cast<float>(ch / 2);
    b.dim.w = static_cast<float>(cw);
    b.dim.h = static_cast<float>(ch);
}

// Returns null when loading fails; otherwise the handle sits at the picture's centre, as countDims
// expects.
plat::PImage loadMidHandled(const std::string& path, TGui* gui) {
    plat::PImage img = loadGuiImage(path, gui, plat::IMAGE_MASKED | plat::IMAGE_FILTERED | plat::IMAGE_MIPMAPPED);
    if (img) plat::setImageHandle(img, static_cast<float>(img->width / 2), static_cast<float>(img->height / 2));
    return img;
}
}  // namespace

// ---- animation data ---------------------------------------------------------------

int TAnimData::getAnimByName(const std::string& name, TGui* gui, bool quiet) {
    // Names are stored upper-case, so the lookup ignores case; an unknown name gives slot 0, so
    // the first added animation plays in its place, and quiet only silences the report.
    std::string up = upper(name);
    for (int i = 0; i < kMaxAnims; ++i)
        if (!animName[i].empty() && animName[i] == up) return i;
    if (!quiet) guiError("Podanej nazwy animacji nie ma na liscie animacji obiektu! Nazwa :" + name, gui);
    return 0;
}

// Slots fill from 0 in order: a name already present returns its slot, the first empty slot is
// claimed, and when all are taken the error is reported and 0 returned. An empty name matches the
// first empty slot and returns it without claiming it.
int TAnimData::dodajNazwe(const std::string& name, TGui* gui) {
    std::string up = upper(name);
    for (int i = 0; i < kMaxAnims; ++i) {
        if (animName[i] == up) return i;
        if (animName[i].empty()) {
            animName[i] = up;
            ++anims;
            return i;
        }
    }
    guiError("Nie mozna dodac wiecej niz 10 animacji!", gui);
    return 0;
}

// The result is the highest frame number in any list, not a count: NORMAL 1 2 with OVER 5 gives 5,
// the number of cells the strip must hold.
int TAnimData::liczbaKlatek() const {
    int m = 0;
    for (const auto& list : frameN)
        for (int n : list) m = std::max(m, n);
    return m;
}

// ---- schemes ------------------------------------------------------------------------

void TButton::interpretujSchemat(const std::string& scheme, int dir) {
    // Every field the scheme sets is reset first, so calling this again replaces the old
    // animations.
    _dir = dir;
    _activeFlag = _overFlag = _unactiveFlag = 0;
    _animNormal = _animActive = _animOver = _animUnActive = 0;
    _animData = TAnimData{};
    _scheme = scheme;

    // Blanks split the parts, except inside square brackets, which group a
    // name with a blank before its time ("[OVER (80)]").
    std::vector<std::string> parts;
    std::string cur;
    bool inBracket = false, inQuote = false, markerFault = false;
    for (char c : scheme) {
        if (c == '"') {
            inQuote = !inQuote;
            continue;
        }
        if (!inQuote && c == '[') {
            if (inBracket) markerFault = true;
            inBracket = true;
            continue;
        }
        if (!inQuote && c == ']') {
            if (!inBracket) markerFault = true;
            inBracket = false;
            continue;
        }
        if ((c == ' ' || c == '\t') && !inBracket && !inQuote) {
            if (!trim(cur).empty()) parts.push_back(trim(cur));
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!trim(cur).empty()) parts.push_back(trim(cur));
    if (markerFault) guiError(kBadMarker + scheme, _gui);

    // Index of the animation that the next frame numbers belong to.
    int current = -1;
    bool sawNormal = false, cutFrames = false;
    for (const auto& part : parts) {
        if (allDigits(part)) {
            if (current < 0) {
                // A frame number before any animation name belongs to nothing.
                _badScheme = true;
                continue;
            }
            auto& list = _animData.frameN[current];
            // Numbers past the per-animation limit are dropped, and the log line is written once
            // after parsing.
            if (static_cast<int>(list.size()) >= TAnimData::kMaxFrameNumbers) {
                cutFrames = true;
                continue;
            }
            int n = frameNumber(part);
            // A frame number of 0 marks the scheme bad but is still stored; frames and maxFrames
            // both count stored numbers.
            if (n < 1) _badScheme = true;
            list.push_back(n);
            _animData.frames[current] += 1;
            _animData.maxFrames[current] += 1;
            continue;
        }
        std::string name = part;
        // Without a time in parentheses each frame lasts 500 ms.
        int time = 500;
        size_t open = part.find('('), close = part.find(')');
        size_t opens = std::count(part.begin(), part.end(), '(');
        size_t closes = std::count(part.begin(), part.end(), ')');
        // Exactly one ( before one ) gives a time clamped to 0..3600000 ms, and the name is the
        // text around it: "OVER (80)" gives OVER and 80. Any other use of parentheses is reported,
        // and the whole part stays the name.
        if (opens == 1 && closes == 1 && open < close) {
            long long t = toInt(trim(part.substr(open + 1, close - open - 1)));
            time = static_cast<int>(std::clamp<long long>(t, 0, 3600000));
            name = trim(part.substr(0, open) + part.substr(close + 1));
        } else if (opens || closes) {
            guiError(kBadMarker + part, _gui);
        }
        // A repeated name reuses its slot: its time is overwritten and later numbers are appended
        // to its list.
        int idx = _animData.dodajNazwe(name, _gui);
        current = idx;
        _animData.frameDelta[idx] = time;
        std::string up = upper(name);
        // Only these four names set flags and indices; any other name stays an animation that
        // plays only when asked for by name.
        if (up == "ACTIVE") {
            _activeFlag = 1;
            _animActive = idx;
        } else if (up == "OVER") {
            _overFlag = 1;
            _animOver = idx;
        } else if (up == "UNACTIVE") {
            _unactiveFlag = 1;
            _animUnActive = idx;
        } else if (up == "NORMAL") {
            _animNormal = idx;
            sawNormal = true;
        }
    }
    if (cutFrames)
        plat::debugLog("button " + _id + ": an animation has more than 100 frame numbers; the rest are left out");
    // Without NORMAL, _animNormal stays 0 and playAnim below falls back to slot 0.
    if (!sawNormal) guiError("Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:" + scheme, _gui);
    // newAnimButton uses this highest frame number as the number of cells to cut.
    frames = _animData.liczbaKlatek();
    _animData.animFrames = frames;
    if (frames < 1) _badScheme = true;
    playAnim("NORMAL");
}

void TButton::playAnim(const std::string& name) {
    // The first failed lookup reports the error and sets _toldMissing; after that, missing names
    // fall back to slot 0 silently.
    aktAnim = _animData.getAnimByName(name, _gui, _toldMissing);
    if (upper(_animData.animName[aktAnim]) != upper(name)) _toldMissing = true;
    aktFrame = 0;
    _wykonano = 0;
    // animTime is the deadline for the next frame.
    _animData.animTime = plat::millisecs() + _animData.frameDelta[aktAnim];
}

// One frame per deadline: with 3 numbers at 100 ms the frame goes 1, 2, then back to 0 at 300 ms,
// and _wykonano is set to show the animation has run once.
void TButton::animUpdate() {
    int64_t now = plat::millisecs();
    if (now < _animData.animTime) return;
    _animData.animTime = now + _animData.frameDelta[aktAnim];
    aktFrame += 1;
    if (aktFrame > _animData.maxFrames[aktAnim] - 1) {
        aktFrame = 0;
        _wykonano = 1;
    }
}

// Branches are tested in the order ACTIVE, OVER, NORMAL, UNACTIVE. Indices of animations the
// scheme lacks stay 0, so when two share an index the earlier branch handles it. Inside a branch
// the last playAnim call wins, so UNACTIVE overrides the others.
void TButton::sprawdzAnimacje() {
    const bool over = _over != 0, clicked = _clicked != 0, active = _a != 0;
    // ACTIVE plays to its end before going back to NORMAL or OVER; the OVER and NORMAL branches
    // switch at once.
    if (aktAnim == _animActive) {
        if (_wykonano) {
            if (!over) playAnim("NORMAL");
            else if (_overFlag) playAnim("OVER");
        }
        if (!active && _unactiveFlag) playAnim("UNACTIVE");
    } else if (aktAnim == _animOver) {
        if (!over) playAnim("NORMAL");
        if (clicked && _activeFlag) playAnim("ACTIVE");
        if (!active && _unactiveFlag) playAnim("UNACTIVE");
    } else if (aktAnim == _animNormal) {
        if (clicked && _activeFlag) playAnim("ACTIVE");
        if (over && _overFlag) playAnim("OVER");
        if (!active && _unactiveFlag) playAnim("UNACTIVE");
    } else if (aktAnim == _animUnActive) {
        // UNACTIVE replays itself while the button is inactive and goes back to NORMAL once it is
        // active again.
        if (_wykonano) playAnim(active ? "NORMAL" : "UNACTIVE");
    } else {
        // Any other animation plays through once, then NORMAL follows.
        if (_wykonano) playAnim("NORMAL");
        if (!active && _unactiveFlag) playAnim("UNACTIVE");
    }
}

// ---- per frame ------------------------------------------------------------------------

void TButton::updateLetterWave() {
    // While the pointer is over the caption, a bump moves across the letters. _chrN advances 0.08
    // per unit of frameDelta, wraps to 0 past the last letter, and steps over blanks.
    std::vector<unsigned> letters = utf8Decode(_txt);
    const int n = static_cast<int>(letters.size());
    // The scales are resized when the caption's letter count changes.
    if (static_cast<int>(_textScale.size()) != n) _textScale.assign(static_cast<size_t>(n), 1.0f);
    if (!_over) {
        _chrN = 0;
        std::fill(_textScale.begin(), _textScale.end(), 1.0f);
        return;
    }
    _chrN += 0.08f * frameDelta;
    if (_chrN > n) _chrN = 0;
    int k = static_cast<int>(_chrN);
    if (k < n && letters[static_cast<size_t>(k)] == ' ') _chrN += 1;
    k = static_cast<int>(_chrN);
    // Only the letter at k grows, by its fractional position: with _bigText 1, d 0.25 gives 1.25
    // and d 0.75 also gives 1.25.
    for (int i = 0; i < n; ++i) {
        float s = 1;
        if (i == k) {
            float d = _chrN - static_cast<float>(i);
            if (d < 0.5f) s = 1 + d * _bigText;
            else if (d == 0.5f) s = 1.5f + 0.5f * _bigText;
            else s = 1.5f - (d - 0.5f) * _bigText;
        }
        _textScale[static_cast<size_t>(i)] = s;
    }
}

// The value of _typ selects which fields drive drawing. Clicking snaps the current scale to 1, so
// the hover growth and glow start again from nothing.
void TButton::updateMe(float, float) {
    switch (_typ) {
    case kSimpleButton:
    case kTextSpecButton2:
        _dButtonScale = _over ? 1.1f : 1.0f;
        if (_clicked) _buttonScale = 1;
        break;
    case kTextButton:
        _dButtonScale = _over ? 1.1f : 1.0f;
        if (_clicked || _holded) _buttonScale = 1;
        break;
    case kAnimButton:
        sprawdzAnimacje();
        animUpdate();
        break;
    case kBlendButton:
        _dButtonAlpha = _over ? 1.0f : 0.0f;
        stepToward(_buttonAlpha, _dButtonAlpha, wzr * frameDelta);
        break;
    case kFStepBlendButton: {
        // Target cells are 0 normal, 1 over, 2 pressed or held while over, and 3 inactive when not
        // over. A change makes the previous cell the old one and fades the new one in from 0; with
        // frameDelta 16 it reaches 0.8, then 1 on the next frame.
        float t = _over ? ((_clicked || _holded) ? 2.0f : 1.0f) : (_a ? 0.0f : 3.0f);
        if (t != _new4StepB) {
            _old4StepB = _new4StepB;
            _newAlpha = 0;
        }
        _new4StepB = t;
        if (_newAlpha < 1) _newAlpha = std::min(1.0f, _newAlpha + 0.05f * frameDelta);
        break;
    }
    case kTextSpecButton1:
        updateLetterWave();
        break;
    default:
        break;
    }
    // Runs after the switch for every type; a blend button's alpha was already stepped above at
    // its own rate, so both steps apply each frame.
    updateScaleAndAlpha();
}

void TButton::updateScaleAndAlpha() {
    stepToward(_buttonScale, _dButtonScale, 0.05f * frameDelta);
    stepToward(_buttonAlpha, _dButtonAlpha, 0.05f * frameDelta);
}

// ---- sizes ------------------------------------------------------------------------------

void TButton::countDims() {
    // Text buttons are sized from the caption. Picture buttons take their rectangle from the
    // handle and picture size but leave w and h to the constructor, and with no picture the
    // rectangle has zero size at dim.x, dim.y.
    if (_typ == kTextButton) {
        plat::PFont f = fontOr(_font);
        dim.w = static_cast<float>(plat::textWidth(f, _txt));
        dim.h = static_cast<float>(plat::textHeight(f, _txt));
        dim.x1 = dim.x - dim.w / 2;
        dim.y1 = dim.y - dim.h / 2;
        dim.x2 = dim.x + dim.w / 2;
        dim.y2 = dim.y + dim.h / 2;
        return;
    }
    float hx = _image ? _image->handleX : 0, hy = _image ? _image->handleY : 0;
    dim.x1 = dim.x - hx;
    dim.y1 = dim.y - hy;
    dim.x2 = dim.x1 + (_image ? static_cast<float>(_image->width) : 0);
    dim.y2 = dim.y1 + (_image ? static_cast<float>(_image->height) : 0);
}

// Each letter adds its width plus 3 pixels, matching how drawMyTextSpec advances; the rectangle
// lies above dim.y, one text height tall.
void TButton::countDims2() {
    plat::PFont f = fontOr(_font);
    float w = 0;
    for (unsigned cp : utf8Decode(_txt)) {
        std::string letter;
        utf8Append(letter, cp);
        w += static_cast<float>(plat::textWidth(f, letter) + 3);
    }
    dim.w = w;
    dim.h = static_cast<float>(static_cast<int>(_textHeight));
    dim.x1 = dim.x - w / 2;
    dim.x2 = dim.x + w / 2;
    dim.y1 = dim.y - dim.h;
    dim.y2 = dim.y;
}

// ---- drawing ------------------------------------------------------------------------------

void TButton::drawCell(float x, float y, int cell) {
    if (!_image) return;
    // A cell the strip does not have shows the first one.
    if (cell < 0 || cell >= _image->frames) cell = 0;
    // A single-cell picture of at least 256*256 pixels is drawn through _panel instead of
    // drawImage; 255x256 does not qualify.
    if (_image->frames == 1 && _image->width * _image->height >= kPanelArea) _panel.draw(_image, x, y);
    else plat::drawImage(_image, x, y, cell);
}

// Each letter is scaled about its own centre, but the pen advances by the unscaled width plus 3,
// so a growing letter does not push its neighbours.
void TButton::drawMyTextSpec(const std::string& text, float x, float y) {
    plat::PFont f = fontOr(_font);
    size_t i = 0;
    for (unsigned cp : utf8Decode(text)) {
        std::string letter;
        utf8Append(letter, cp);
        float s = i < _textScale.size() ? _textScale[i] : 1.0f;
        float wi = static_cast<float>(plat::textWidth(f, letter));
        plat::setScale(s, s);
        drawCaption(f, letter, x - wi * s / 2, y - _textHeight * s / 2);
        x += wi + 3;
        ++i;
    }
}

void TButton::draw(float offX, float offY) {
    const float x = dim.x + offX, y = dim.y + offY;
    // The rotation, handle and blend left by earlier drawing are reset, and the defaults are
    // restored at the end for the next drawing.
    plat::setRotation(0);
    plat::setHandle(0, 0);
    plat::setBlend(plat::BLEND_ALPHA);
    switch (_typ) {
    case kSimpleButton:
        plat::setAlpha(_alpha);
        plat::setScale(_scale, _scale);
        setDrawColor(rgb);
        drawCell(x, y, 0);
        // A scale of 1.05 with _alpha 1 adds a light-blended copy at alpha 0.05.
        if (_buttonScale > 1) {
            // The glow follows the widget's own opacity, so it fades with the screen.
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setAlpha((_buttonScale - 1) * _alpha);
            drawCell(x, y, 0);
            plat::setAlpha(1);
            plat::setBlend(plat::BLEND_ALPHA);
        }
        break;
    case kAnimButton: {
        plat::setAlpha(_alpha);
        plat::setScale(_scale, _scale);
        setDrawColor(rgb);
        int cell = 0;
        // Frame numbers count from 1, so number n shows cell n-1; a bad scheme or a frame past the
        // list shows cell 0.
        const auto& list = _animData.frameN[static_cast<size_t>(aktAnim)];
        if (!_badScheme && aktFrame >= 0 && aktFrame < static_cast<int>(list.size()))
            cell = list[static_cast<size_t>(aktFrame)] - 1;
        drawCell(x, y, cell);
        break;
    }
    case kBlendButton:
        plat::setAlpha(_alpha);
        plat::setScale(_scale, _scale);
        setDrawColor(rgb);
        drawCell(x, y, 0);
        // Cell 1 is laid over cell 0 at _buttonAlpha, so hovering fades toward the second cell.
        plat::setAlpha(_alpha * _buttonAlpha);
        drawCell(x, y, 1);
        break;
    case kFStepButton: {
        plat::setAlpha(_alpha);
        plat::setScale(_scale, _scale);
        setDrawColor(rgb);
        int cell = _over ? ((_clicked || _holded) ? 2 : 1) : (_a ? 0 : 3);
        drawCell(x, y, cell);
        break;
    }
    case kFStepBlendButton:
        plat::setScale(_scale, _scale);
        setDrawColor(rgb);
        // The old cell fades with _oldAlpha and the new one with _newAlpha; the float targets are
        // cut to cell indices.
        plat::setAlpha(_alpha * _oldAlpha);
        drawCell(x, y, static_cast<int>(_old4StepB));
        plat::setAlpha(_alpha * _newAlpha);
        drawCell(x, y, static_cast<int>(_new4StepB));
        break;
    case kTextButton: {
        plat::PFont f = fontOr(_font);
        plat::setAlpha(_alpha);
        plat::setScale(_scale, _scale);
        // The width is halved in integers before scaling, and the caption is placed on whole
        // pixels.
        int tx = static_cast<int>(x - static_cast<float>(plat::textWidth(f, _txt) / 2) * _scale);
        int ty = static_cast<int>(y - static_cast<float>(plat::textHeight(f, _txt) / 2) * _scale);
        // The shadow sits one pixel down and right, at 40% of the widget's opacity.
        if (_textShadow) {
            plat::setColor(0, 0, 0);
            plat::setAlpha(0.4f * _alpha);
            drawCaption(f, _txt, static_cast<float>(tx + 1), static_cast<float>(ty + 1));
            plat::setAlpha(_alpha);
        }
        // The outline is drawn at the four diagonal offsets first, so the caption covers its
        // middle.
        if (outLine) {
            plat::setColor(outLine->r, outLine->g, outLine->b);
            for (int dx : {-1, 1})
                for (int dy : {-1, 1}) drawCaption(f, _txt, static_cast<float>(tx + dx), static_cast<float>(ty + dy));
        }
        setDrawColor(rgb);
        drawCaption(f, _txt, static_cast<float>(tx), static_cast<float>(ty));
        // The glow alpha is twice the growth: a scale of 1.1 gives 0.2 of _alpha, and at exactly 1
        // it is 0.
        if (_buttonScale != 0) {
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setAlpha((_buttonScale - 1) * 2 * _alpha);
            drawCaption(f, _txt, static_cast<float>(tx), static_cast<float>(ty));
            plat::setAlpha(_alpha);
            plat::setBlend(plat::BLEND_ALPHA);
        }
        break;
    }
    case kTextSpecButton1: {
        plat::PFont f = fontOr(_font);
        plat::setAlpha(_alpha);
        // This combined scale only places the caption; drawMyTextSpec then sets each letter's own
        // scale.
        float s = _scale * _buttonScale;
        plat::setScale(s, s);
        int tx = static_cast<int>(x - static_cast<float>(plat::textWidth(f, _txt) / 2) * s);
        int ty = static_cast<int>(y - static_cast<float>(plat::textHeight(f, _txt) / 2) * s);
        if (outLine) {
            plat::setColor(outLine->r, outLine->g, outLine->b);
            for (int dx : {-1, 1})
                for (int dy : {-1, 1})
                    drawMyTextSpec(_txt, static_cast<float>(tx + dx), static_cast<float>(ty + dy));
        }
        setDrawColor(rgb);
        drawMyTextSpec(_txt, static_cast<float>(tx), static_cast<float>(ty));
        break;
    }
    case kTextSpecButton2: {
        plat::PFont f = fontOr(_font);
        plat::setAlpha(_alpha);
        plat::setScale(_scale, _scale);
        plat::setColor(255, 255, 255);
        drawCell(x, y, 0);
        if (_buttonScale > 1) {
            plat::setBlend(plat::BLEND_LIGHT);
            plat::setAlpha(_alpha * (_buttonScale - 1));
            drawCell(x, y, 0);
            plat::setAlpha(_alpha);
            plat::setBlend(plat::BLEND_ALPHA);
        }
        // The caption stays on the button, clear of its round ends.
        const float cw = _image ? static_cast<float>(_image->width) : 0, ch = _image ? static_cast<float>(_image->height) : 0;
        // The inset is 20% of the picture height on each side: a 200x50 picture with handle 100 at
        // scale 1 gives a box from x-90, 180 wide.
        const float hx = _image ? _image->handleX : 0, inset = ch * 0.2f;
        plat::TTextBox box("button", _id, x + (inset - hx) * _scale, y, (cw - 2 * inset) * _scale);
        // dimAdX and dimAdY shift the caption from the centre in whole pixels.
        int tx = static_cast<int>(x - static_cast<float>(plat::textWidth(f, _txt)) * _scale / 2 + dimAdX);
        int ty = static_cast<int>(y - static_cast<float>(plat::textHeight(f, _txt)) * _scale / 2 + dimAdY);
        if (outLine) {
            plat::setColor(outLine->r, outLine->g, outLine->b);
            for (int dx : {-1, 1})
                for (int dy : {-1, 1}) drawCaption(f, _txt, static_cast<float>(tx + dx), static_cast<float>(ty + dy));
        }
        // With no colour, only the outline is drawn, not the caption.
        if (rgb) {
            plat::setColor(rgb->r, rgb->g, rgb->b);
            drawCaption(f, _txt, static_cast<float>(tx), static_cast<float>(ty));
            if (_buttonScale > 1) {
                plat::setBlend(plat::BLEND_LIGHT);
                plat::setAlpha(_alpha * (_buttonScale - 1));
                drawCaption(f, _txt, static_cast<float>(tx), static_cast<float>(ty));
                plat::setAlpha(_alpha);
                plat::setBlend(plat::BLEND_ALPHA);
            }
        }
        break;
    }
    default:
        break;
    }
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setColor(255, 255, 255);
}

// ---- constructors ----------------------------------------------------------------------------

PButton newSimpleButton(const std::string& name, const std::string& path, float x, float y, int visible, int active,
                        TGui* gui) {
    // countDims places the rectangle from the centred handle; w and h then come from the picture,
    // or 0 when it failed to load.
    PButton b = makeButton(name, x, y, visible, active, kSimpleButton);
    b->_gui = gui;
    b->_image = loadMidHandled(path, gui);
    b->countDims();
    b->dim.w = b->_image ? static_cast<float>(b->_image->width) : 0;
    b->dim.h = b->_image ? static_cast<float>(b->_image->height) : 0;
    return b;
}

PButton newAnimButton(const std::string& name, const std::string& path, float x, float y, const std::string& scheme,
                      int dir, int visible, int active, TGui* gui) {
    PButton b = makeButton(name, x, y, visible, active, kAnimButton);
    b->_gui = gui;
    // An empty scheme is reported here and still parsed, which leaves it with no frames.
    if (trim(scheme).empty()) guiError(kBadScheme + scheme, gui);
    b->interpretujSchemat(scheme, dir);
    // Asks for as many cells as the highest frame number, at least one.
    int cells = std::max(1, b->frames), cw = 0, ch = 0;
    b->_image = loadStrip(path, cells, dir, cw, ch, gui);
    // Frame numbers must name cells of the strip; a scheme that cannot be
    // cut into cells shows its first frame.
    if (b->_image && cells != std::max(1, b->frames)) b->_badScheme = true;
    // An empty scheme was already reported above, so it is not reported twice.
    if (b->_badScheme && !trim(scheme).empty()) guiError(kBadScheme + scheme, gui);
    centreOnCell(*b, cw, ch);
    return b;
}

namespace {
PButton stripButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                    int active, int typ, int cells, TGui* gui) {
    PButton b = makeButton(name, x, y, visible, active, typ);
    b->_gui = gui;
    b->_dir = dir;
    int cw = 0, ch = 0;
    b->_image = loadStrip(path, cells, dir, cw, ch, gui);
    centreOnCell(*b, cw, ch);
    // Starts at 0 so a blend button's overlay cell is hidden until hover.
    b->_buttonAlpha = 0;
    return b;
}
}  // namespace

PButton newBlendButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                       int active, TGui* gui) {
    return stripButton(name, path, x, y, dir, visible, active, kBlendButton, 2, gui);
}

PButton newFStepButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                       int active, TGui* gui) {
    return stripButton(name, path, x, y, dir, visible, active, kFStepButton, 4, gui);
}

PButton newFStepBlendButton(const std::string& name, const std::string& path, float x, float y, int dir, int visible,
                            int active, TGui* gui) {
    PButton b = stripButton(name, path, x, y, dir, visible, active, kFStepBlendButton, 4, gui);
    // Cell 0 starts fully shown, with nothing fading out.
    b->_oldAlpha = 1;
    b->_newAlpha = 1;
    b->_old4StepB = b->_new4StepB = 0;
    return b;
}

PButton newTextButton(const std::string& name, const std::string& caption, const plat::PFont& font, float x, float y,
                      const TOptRGB& colour, const TOptRGB& outline, int visible, int active, float overAdX,
                      float overAdY) {
    PButton b = makeButton(name, x, y, visible, active, kTextButton);
    b->_txt = caption;
    b->_font = font;
    // A missing colour becomes a default TRGB, so the caption is always drawn.
    b->rgb = colour ? colour : TOptRGB(TRGB{});
    b->outLine = outline;
    b->_overAdX = overAdX;
    b->_overAdY = overAdY;
    b->countDims();
    return b;
}

PButton newTextSpecButton1(const std::string& name, const std::string& caption, const plat::PFont& font, float x,
                           float y, const TOptRGB& colour, const TOptRGB& outline, int visible, int active) {
    PButton b = makeButton(name, x, y, visible, active, kTextSpecButton1);
    b->_txt = caption;
    b->_font = font;
    b->rgb = colour ? colour : TOptRGB(TRGB{});
    b->outLine = outline;
    b->_chrN = 0;
    // The height of "O" serves as the line height for countDims2 and for centring each letter.
    b->_textHeight = static_cast<float>(plat::textHeight(fontOr(font), "O"));
    // One scale per letter, all 1, so drawing before the first update shows the plain caption.
    b->_textScale.assign(utf8Length(caption), 1.0f);
    b->countDims2();
    return b;
}

PButton newTextSpecButton2(const std::string& name, const std::string& path, const std::string& caption,
                           const plat::PFont& font, float x, float y, const TOptRGB& colour, const TOptRGB& outline,
                           int visible, int active, float adX, float adY, TGui* gui) {
    PButton b = makeButton(name, x, y, visible, active, kTextSpecButton2);
    b->_gui = gui;
    b->_txt = caption;
    b->_font = font;
    // The colour is kept as given; if it is empty, draw shows no caption.
    b->rgb = colour;
    b->outLine = outline;
    // The offsets are cut to whole pixels.
    b->dimAdX = static_cast<int>(adX);
    b->dimAdY = static_cast<int>(adY);
    b->_image = loadMidHandled(path, gui);
    b->countDims();
    b->dim.w = b->_image ? static_cast<float>(b->_image->width) : 0;
    b->dim.h = b->_image ? static_cast<float>(b->_image->height) : 0;
    return b;
}

// ---- the loader -------------------------------------------------------------------------------

PButton TButton::CreateFromList(const std::string& name, const std::vector<TSimpleEntry>& entries, TGui* gui) {
    // Keys ignore case and a later repeat wins; the TYP value is compared as written. Defaults
    // give a visible, active simple button at 0, 0.
    std::string typ = "SIMPLE_BUTTON", gfx, txt, scheme;
    float x = 0, y = 0, overX = 0, overY = 0, addX = 0, addY = 0;
    TOptRGB colour = TRGB{}, outline = TRGB{};
    plat::PFont font;
    int dir = 0, visible = 1, active = 1;
    for (const auto& e : entries) {
        const std::string key = upper(e._typ);
        const std::string& v = e._value;
        // Reads up to two numbers; missing ones become 0.
        auto pair = [&](float& a, float& b) {
            std::vector<float> n = guiNumbers(v);
            a = n.size() > 0 ? n[0] : 0;
            b = n.size() > 1 ? n[1] : 0;
        };
        if (key == "TYP") typ = v;
        else if (key == "POSITION") pair(x, y);
        else if (key == "GFX") gfx = gui ? gui->filePath(v) : v;
        else if (key == "OVERAD") pair(overX, overY);
        else if (key == "ADDDIM") pair(addX, addY);
        else if (key == "RGB") colour = guiColour(v);
        else if (key == "OUTLINE") outline = guiColour(v, true);
        else if (key == "TXT") txt = gui ? gui->textValue(v) : v;
        else if (key == "FONT") font = TRGMFont::fontByName(v, gui);
        else if (key == "SCHEMAT") scheme = v;
        else if (key == "DIR") dir = upper(v) == "H" ? 0 : 1;
        else if (key == "VISIBLE") visible = guiBool(v);
        else if (key == "ACTIVE") active = guiBool(v);
    }
    PButton b;
    if (typ == "ANIM_BUTTON") b = newAnimButton(name, gfx, x, y, scheme, dir, visible, active, gui);
    else if (typ == "SIMPLE_BUTTON") b = newSimpleButton(name, gfx, x, y, visible, active, gui);
    else if (typ == "FSTEP_BUTTON") b = newFStepButton(name, gfx, x, y, 0, visible, active, gui);
    else if (typ == "FSTEP_BLEND_BUTTON") b = newFStepBlendButton(name, gfx, x, y, 0, visible, active, gui);
    else if (typ == "TEXT_BUTTON")
        b = newTextButton(name, txt, font, x, y, colour, outline, visible, active, overX, overY);
    else if (typ == "TEXT_SPEC_BUTTON2")
        b = newTextSpecButton2(name, gfx, txt, font, x, y, colour, outline, visible, active, addX, addY, gui);
    else if (typ == "TEXT_SPEC_BUTTON1")
        b = newTextSpecButton1(name, txt, font, x, y, colour, outline, visible, active);
    else if (typ == "BLEND_BUTTON") b = newBlendButton(name, gfx, x, y, dir, visible, active, gui);
    else {
        // An unknown type gives nullptr, which the caller must check.
        guiError("Unknown button type : '" + typ + "' !", gui);
        return nullptr;
    }
    // Also sets the GUI for text buttons, whose constructors do not take it.
    b->_gui = gui;
    return b;
}
