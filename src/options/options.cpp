/*
 * Keeps the player's settings and runs the options panel. Fields become file keys through
 * settingsFile, and file keys become fields through readSettings, which checks ranges; savedText
 * holds the last text read or written, so saveOptions skips writes that would change nothing. The
 * panel's mainLoop calls prepare, then on each frame update and draw, and handleInput only while
 * the panel is fully faded in; it loops until the fade-out reaches zero, then saves and returns
 * wynik. Volume changes from buttons or bar drags reach the sound manager at once when it exists,
 * and a drag's state lives in the holded fields across frames.
 */
#include "options/options.h"

#include <algorithm>
#include <cmath>

#include "app/display.h"
#include "app/globals.h"
#include "app/startup.h"
#include "app/trace.h"
#include "datafiles/rcmfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "options/globalsnd.h"
#include "platform/framestats.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/system.h"
#include "screens/credits.h"
#include "util/strings.h"

TOptions* options = nullptr;
// Null means no game screen exists, so calledFromGame is false for every caller.
TEkran* TOptions::gameScreen = nullptr;

namespace {
// A settings file is a few hundred bytes; anything far bigger is not ours.
constexpr long long kMaxSettingsBytes = 64 * 1024;
// Volume bars: width of the hit area and of the slider's travel.
constexpr float kBarWidth = 323;


// The value of a key when the file has one that reads as a number.
bool numberAt(TRCMFile& file, const std::string& key, double& out) {
    // A key with no value leaves out unchanged and reports false, so the caller keeps its current
    // setting.
    if (file.valueCount(key) < 1) return false;
    std::string t = trim(file.getString(key));
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '+' || t[0] == '.'))
        return false;
    out = toDouble(t);
    return true;
}

float clampVolume(double v) {
    if (!(v >= 0)) return 0;  // NaN too
    // Values above 1 become 1: 1.7 gives 1.0, while 0.42 stays 0.42.
    return static_cast<float>(std::min(v, 1.0));
}

// The ± buttons step by 0.05: kept on whole thousandths so that steps add up exactly.
float stepVolume(float v, float step) { return std::round((v + step) * 1000.0f) / 1000.0f; }
}  // namespace

// ---- settings ------------------------------------------------------------------

void TOptions::traceSettings(const std::string& event) const {
    // Volumes are traced as whole percent: 0.3 becomes 30 through lround(0.3 * 100).
    auto volume = [](float v) { return traceRaw(std::to_string(static_cast<int>(std::lround(v * 100)))); };
    traceEvent(event, {{"fullScreen", traceRaw(std::to_string(fullScreen))},
                       {"musicVolume", volume(musicVol)},
                       {"soundVolume", volume(soundVol)},
                       {"customCursor", traceRaw(std::to_string(customCursor))},
                       {"actCursorN", traceRaw(std::to_string(actCursorN))}});
}

// Built from userFolder on each call, so it follows the folder as it stands when called.
std::string TOptions::settingsPath() { return userFolder + "/Data/settings.dat"; }

// This is the text compared with savedText to decide whether a save is needed.
std::string TOptions::settingsText() const { return settingsFile().toText(); }

// Every field is stored as a float key, the int flags included.
TRCMFile TOptions::settingsFile() const {
    TRCMFile f;
    f.setFloat("settings::fullScreen", fullScreen);
    f.setFloat("settings::wideScreen", wideScreen);
    f.setFloat("settings::customCursor", customCursor);
    f.setFloat("settings::musicVolume", musicVol);
    f.setFloat("settings::soundVolume", soundVol);
    f.setFloat("settings::actCursorN", actCursorN);
    return f;
}

// v is shared by every lookup below; numberAt writes it only on success, and a failed lookup
// leaves its field untouched.
void TOptions::readSettings(TRCMFile& file) {
    double v = 0;
    auto flag = [&](const char* key, int& field) {
        // Any non-zero whole part counts as on: 2 gives 1 and -1 gives 1, while 0.7 truncates to 0
        // and gives 0.
        if (numberAt(file, key, v)) field = std::trunc(v) != 0 ? 1 : 0;
    };
    flag("settings::fullScreen", fullScreen);
    flag("settings::wideScreen", wideScreen);
    flag("settings::customCursor", customCursor);
    if (numberAt(file, "settings::musicVolume", v)) musicVol = clampVolume(v);
    if (numberAt(file, "settings::soundVolume", v)) soundVol = clampVolume(v);
    // The paw style is truncated and pinned to 0..3: 5 gives 3, -2 gives 0, and 2.9 gives 2.
    if (numberAt(file, "settings::actCursorN", v)) actCursorN = static_cast<int>(std::clamp(std::trunc(v), 0.0, 3.0));
    // Nearly silent counts as off.
    if (musicVol < 0.05f) musicVol = 0;
    // The check runs after clamping, so a file value of 0.04 ends as 0 while 0.05 stays.
    if (soundVol < 0.05f) soundVol = 0;
}

bool TOptions::saveOptions() {
    // Without a user folder there is nowhere to write; false comes back without telling the
    // player.
    if (userFolder.empty()) return false;
    TRCMFile f = settingsFile();
    std::string text = f.toText();
    // After loadOptions this is true until something changes, because savedText was set from the
    // loaded values.
    if (text == savedText) return true;  // the file holds these values already
    const std::string path = settingsPath();
    // Any non-zero result from save is a failure; savedText keeps its old value, so the next save
    // tries again.
    if (f.save(path) != 0) {
        traceEvent("settings-save-failed", {{"path", path}});
        // The message is shown once per run of failures: saveFailed stays set until a save works.
        if (!saveFailed)
            plat::messageBox("Your settings could not be saved in " + path +
                             ". The game goes on with them until it is closed.");
        saveFailed = true;
        return false;
    }
    // Recorded only after a successful write, so a later save of the same values returns early
    // without touching the disk.
    savedText = text;
    saveFailed = false;
    traceSettings("settings-saved");
    return true;
}

void TOptions::loadOptions() {
    const std::string path = settingsPath();
    // The first start writes the defaults (nothing at all is there yet).
    if (!userFolder.empty() && plat::fileType(path) == plat::FILETYPE_NONE) saveOptions();
    // A negative size means there is no readable file, and the fields keep their defaults.
    long long size = plat::fileSize(path);
    // Over 64 KiB the file is not parsed at all.
    if (size > kMaxSettingsBytes) {
        plat::debugLog("settings file " + path + " is too big to be settings: using the defaults");
    } else if (size >= 0) {
        TRCMFile f;
        f.Load(path);
        // readSettings keeps the current value for any key the loaded file lacks.
        readSettings(f);
    }
    // Unchanged settings are not written back: a damaged or unreadable file is
    // replaced only when the player changes something.
    savedText = settingsText();
    traceSettings("settings");
    // Skipped when the sound manager does not exist; the loaded volumes then stay only in the
    // fields.
    if (globalSnd) {
        globalSnd->setMusicVol(musicVol);
        globalSnd->setSoundVol(soundVol);
    }
}

void TOptions::setupMouse() {
    // The game's own cursor needs its pictures; without them the system pointer stays.
    bool own = customCursor && mouse && mouse->cur && mouse->cur->_img;
    if (mouse) mouse->_v = own ? 1 : 0;
    // The system pointer is hidden exactly when the game's own cursor is used.
    plat::showPointer(!own);
}

// The display is always 1024 by 768; fullScreenNow lets a command-line choice win over the saved
// flag.
void TOptions::openScreen() { openDisplay(1024, 768, fullScreenNow(), wideScreen); }

void TOptions::switchScreen() {
    // Toggles what is on screen now, not the saved flag: run with --window while the file says
    // full screen, this sets fullScreen to 1.
    fullScreen = fullScreenNow() ? 0 : 1;
    // Clearing the override makes the new choice the one displayed and, once saved, the one kept.
    displayOverride = -1;
    openScreen();
}

void TOptions::checkFullScreenKey() {
    // Return is read only with Alt held, so screens still get their plain Enter.
    bool alt = plat::keyDown(plat::key::LALT) || plat::keyDown(plat::key::RALT);
    if (!alt || !(plat::keyHit(plat::key::RETURN) || plat::keyHit(plat::key::KP_ENTER))) return;
    switchScreen();
    // Saved at once, so the switch is kept even if the panel is never opened.
    saveOptions();
}

void TOptions::checkSoundStuff() {
    // Clamped before being passed on, so a value outside 0..1 set anywhere never reaches the sound
    // manager.
    musicVol = std::clamp(musicVol, 0.0f, 1.0f);
    soundVol = std::clamp(soundVol, 0.0f, 1.0f);
    if (globalSnd) {
        globalSnd->setMusicVol(musicVol);
        globalSnd->setSoundVol(soundVol);
    }
}

// ---- the panel -------------------------------------------------------------------

void TOptions::setup() {
    Gui = loadGui(dataRoot + "gfx/gui/options/options.gui");
    kosc = loadImageChecked(dataRoot + "gfx/gui/options/suwak.png");
    if (kosc) plat::midHandleImage(kosc);
    pasek = loadImageChecked(dataRoot + "gfx/gui/options/pasek.png");
    podSound = loadImageChecked(dataRoot + "gfx/gui/options/soundPanel.png");
    // Index i loads cursor<i>.png for i from 0 to 3, matching actCursorN's range.
    for (int i = 0; i < 4; ++i)
        cursor[static_cast<size_t>(i)] =
            loadImageChecked(dataRoot + "gfx/gui/options/cursor" + std::to_string(i) + ".png");
}

void TOptions::prepare(TEkran* caller) {
    // The caller is kept to be drawn under the panel and to decide calledFromGame.
    ekran = caller;
    // The panel fades in from 0 toward 1 while the dim behind it rises toward half.
    dAlpha = 1;
    alpha = 0;
    dFade = 0.5f;
    fade = 0;
    // An empty answer means the panel was only closed.
    wynik = "";
    // No drag is carried over from the previous opening.
    holdedMusic = holdedSound = holdedNothing = 0;
    overCursor = -1;
    if (Gui) {
        // From the game, restart and main menu are enabled and credits disabled; from any other
        // screen it is the reverse.
        const bool game = calledFromGame();
        for (const char* n : {"restart", "mainMenu"})
            if (auto w = Gui->getItem(n)) w->setState(game, game);
        if (auto w = Gui->getItem("credits")) w->setState(!game, !game);
    }
    // The switches show the current values from the first frame on.
    updateSwitches();
    if (mouse) mouse->clear();
    // Keys pressed before the panel opened are dropped.
    plat::flushKeys();
    traceSettings("options-open");  // what the panel shows
}

std::string TOptions::mainLoop(TEkran* caller) {
    TScreenScope scope("OPTIONS");
    prepare(caller);
    for (;;) {
        clearFrame();
        update();
        draw();
        presentFrame(0, 1);
        // Input is taken only when the panel is fully shown and not closing; otherwise dropKeys
        // discards the keys the panel reacts to.
        if (alpha == 1 && dAlpha == 1) handleInput();
        else dropKeys();
        // The loop ends only after the fade-out finishes, so the panel fades away before mainLoop
        // returns.
        if (dAlpha == 0 && alpha == 0) break;
    }
    // Saved on every close; savedText makes an unchanged save cost no write.
    saveOptions();
    if (mouse) mouse->clear();
    return wynik;
}

void TOptions::handleInput() {
    if (!Gui) return;
    // Escape and OK both start the fade-out with wynik unchanged; returning here stops any other
    // click in this frame from acting.
    if (plat::keyHit(plat::key::ESCAPE) || Gui->clickedItem("ok")) {
        dAlpha = 0;
        dFade = 0;
        return;
    }
    // Either half of a switch toggles it, whichever one is showing.
    if (Gui->clickedItem("on") || Gui->clickedItem("off")) switchScreen();
    if (Gui->clickedItem("onW") || Gui->clickedItem("offW")) {
        wideScreen = wideScreen ? 0 : 1;
        // In a window the wide-screen choice waits for the next opening of the display.
        if (fullScreenNow()) openScreen();
    }
    if (Gui->clickedItem("onC") || Gui->clickedItem("offC")) {
        customCursor = customCursor ? 0 : 1;
        setupMouse();
    }
    // stepVolume rounds each step to thousandths and checkSoundStuff then clamps: 0.30 plus 0.05
    // gives 0.35, and 1.0 plus 0.05 gives 1.05, then 1.0.
    const std::pair<const char*, float> steps[] = {{"plus1", 0.05f}, {"minus1", -0.05f}};
    for (const auto& [name, step] : steps)
        if (Gui->clickedItem(name)) {
            musicVol = stepVolume(musicVol, step);
            checkSoundStuff();
        }
    const std::pair<const char*, float> fxSteps[] = {{"plus2", 0.05f}, {"minus2", -0.05f}};
    for (const auto& [name, step] : fxSteps)
        if (Gui->clickedItem(name)) {
            soundVol = stepVolume(soundVol, step);
            checkSoundStuff();
        }
    // Credits runs its own loop inside this frame and then returns to the panel.
    if (Gui->clickedItem("credits")) goCREDITS();
    if (Gui->clickedItem("restart")) goRESTART();
    if (Gui->clickedItem("mainMenu")) goMAINMENU();
    // Keys 1 to 4 pick paw styles 0 to 3.
    for (int i = 0; i < 4; ++i)
        if (plat::keyHit(plat::keyForChar(static_cast<char>('1' + i)))) setCursorStyle(i);
}

void TOptions::dropKeys() {
    // A key pressed while the panel fades must not act once it is shown.
    plat::keyHit(plat::key::ESCAPE);
    // Each keyHit call uses up a pending hit on a digit key, so these are the same keys
    // handleInput would read.
    for (int i = 0; i < 4; ++i) plat::keyHit(plat::keyForChar(static_cast<char>('1' + i)));
}

void TOptions::goCREDITS() {
    // Without a credits screen the panel simply stays open.
    if (credits) credits->mainLoop(this);
    if (mouse) mouse->clear();
    // Clicks and keys from the credits screen are not carried back into the panel.
    plat::flushKeys();
}

void TOptions::goRESTART() {
    // Restart and main menu only set the answer and start the fade-out; the caller acts on the
    // answer after mainLoop returns.
    wynik = "RESTART";
    dAlpha = 0;
    dFade = 0;
}

void TOptions::goMAINMENU() {
    wynik = "MAIN-MENU";
    dAlpha = 0;
    dFade = 0;
}

void TOptions::setCursorStyle(int n) {
    // Clamped so that no value outside 0..3 can pick a preview that does not exist.
    actCursorN = std::clamp(n, 0, 3);
    if (mouse) mouse->setCursor("paw");
}

void TOptions::update() {
    frameInput();
    if (ekran) ekran->_updateFromOtherScreen();
    updateCursorPreviews();
    updateSwitches();
    updateBars();
    _updateAlpha();
    _updateFade();
    _updateGui();
}

void TOptions::updateSwitches() {
    if (!Gui) return;
    // Each switch is a pair of items: the on item gets value and the off item its opposite.
    auto pair = [&](const char* on, const char* off, int value) {
        if (auto w = Gui->getItem(on)) w->setState(value, value);
        if (auto w = Gui->getItem(off)) w->setState(!value, !value);
    };
    pair("on", "off", fullScreenNow());
    pair("onW", "offW", wideScreen);
    pair("onC", "offC", customCursor);
    // wideScreen1 and wideScreen2 are always set to 1, whatever the settings say.
    for (const char* n : {"wideScreen1", "wideScreen2"})
        if (auto w = Gui->getItem(n)) w->setState(1, 1);
}

float TOptions::barValue(float x0) const {
    float px = mouse ? static_cast<float>(mouse->x) : x0;
    // The pointer's x is clamped to the bar and scaled to 0..1: with x0 at 350 and the mouse at
    // 511.5, the value is 161.5 / 323 = 0.5. Without a mouse it is 0.
    return (std::clamp(px, x0, x0 + kBarWidth) - x0) / kBarWidth;
}

void TOptions::updateBars() {
    if (!mouse) return;
    // Drags are taken only while the panel is fully shown, like its buttons.
    const bool open = alpha == 1 && dAlpha == 1;
    // With the default optAX of -80, x0 is 350.
    const float x0 = 430 + optAX, musicY = 284 + optAY, soundY = 348 + optAY;
    const bool inMusic = mouse->inRect(x0, musicY, kBarWidth, 30);
    const bool inSound = mouse->inRect(x0, soundY, kBarWidth, 30);
    const bool down = mouse->leftPressed || mouse->leftHolded;
    // With no drag under way, a press over a bar sets its volume at once, and a hold starts a drag
    // tied to where it began.
    if (!holdedMusic && !holdedSound && !holdedNothing) {
        if (!open || !down) return;
        if (inMusic) {
            musicVol = barValue(x0);
            if (globalSnd) globalSnd->setMusicVol(musicVol);
        } else if (inSound) {
            soundVol = barValue(x0);
            if (globalSnd) globalSnd->setSoundVol(soundVol);
        }
        if (mouse->leftHolded) {
            if (inMusic) holdedMusic = 1;
            else if (inSound) holdedSound = 1;
            else holdedNothing = 1;
        }
        return;
    }
    // A hold that began off the bars is ignored until release, so sliding onto a bar does not move
    // it.
    if (holdedNothing) {
        if (!mouse->leftHolded) holdedNothing = 0;
        return;
    }
    // Releasing the button ends a drag.
    if (!mouse->leftHolded) {
        // Let the player hear the new effect volume.
        if (holdedSound && globalSnd) globalSnd->click();
        holdedMusic = holdedSound = 0;
        return;
    }
    // During a drag the pointer may leave the bar's rectangle; barValue pins it to the bar's ends.
    if (holdedMusic) {
        musicVol = barValue(x0);
        if (globalSnd) globalSnd->setMusicVol(musicVol);
    } else {
        soundVol = barValue(x0);
        if (globalSnd) globalSnd->setSoundVol(soundVol);
    }
}

void TOptions::updateCursorPreviews() {
    // Reset on every frame; when rectangles overlap, the last preview under the pointer wins.
    overCursor = -1;
    if (!mouse) return;
    for (int i = 0; i < 4; ++i)
        if (mouse->inRect(545.0f + 45.0f * i, 445, 35, 48)) overCursor = i;
    // Only a fresh press over a preview, with the panel fully shown, selects it; the click sounds
    // only when the style changes.
    if (overCursor >= 0 && mouse->leftPressed && alpha == 1 && dAlpha == 1) {
        if (globalSnd && overCursor != actCursorN) globalSnd->click();
        setCursorStyle(overCursor);
    }
}

void TOptions::draw() {
    // The calling screen is drawn first, then the dim over it, then the panel on top.
    if (ekran) ekran->draw();
    plat::resetDrawState();
    plat::profiledPass("options dim", [&] { _drawFade(); });
    plat::profiledPass("options gui", [&] { _drawGui(); });
    plat::resetDrawState();
    plat::profiledPass("options controls", [&] { _drawControls(); });
}

void TOptions::_drawControls() {
    for (int i = 0; i < 4; ++i) {
        const auto& img = cursor[static_cast<size_t>(i)];
        if (!img) continue;
        // The chosen and the hovered previews show at the panel's alpha, the others at half of it.
        plat::setAlpha(i == actCursorN || i == overCursor ? alpha : 0.5f * alpha);
        plat::drawImage(img, 545.0f + 45.0f * i, 445);
    }
    // The bars fade with the panel.
    plat::setAlpha(alpha);
    const float volumes[2] = {musicVol, soundVol};
    for (int b = 0; b < 2; ++b) {
        const float dy = 64.0f * b + optAY;
        if (podSound) plat::drawImage(podSound, 390 + optAX, 276 + dy);
        if (pasek) {
            // The filled part is cut to the volume's share of the picture: a 300-pixel bar at 0.5
            // shows 150 pixels.
            float w = std::floor(pasek->width * volumes[b]);
            if (w > 0)
                plat::drawSubImageRect(pasek, 432 + optAX, 285 + dy, w, static_cast<float>(pasek->height), 0, 0, w,
                                       static_cast<float>(pasek->height));
        }
        // The knob travels kBarWidth pixels from the bar's start to its end, placed by its centred
        // handle.
        if (kosc) plat::drawImage(kosc, 433 + kBarWidth * volumes[b] + optAX, 297 + dy);
    }
    plat::resetDrawState();
}
