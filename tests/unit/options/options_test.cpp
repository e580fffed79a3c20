/*
 * Tests the settings object and its panel. The settings file under the user folder is checked for
 * defaults on first start, round trips, a command-line display choice kept out of the file,
 * damaged input, and folders or disks that refuse writes. Alt+Enter, the volume bars driven frame
 * by frame with injected mouse events, and the whole panel run through its own main loop are
 * checked too. SettingsTest points the globals userFolder, options and mouse at per-test objects
 * and restores them; BarsTest and PanelTest build on it. The panel tests need the game folder and
 * skip without it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <vector>

#include "app/deltatime.h"
#include "app/display.h"
#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "options/options.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "testsupport.h"

namespace {

// A fresh user folder; `options` and `mouse` point at the test's own objects.
class SettingsTest : public ::testing::Test {
protected:
    TTempDir dir;
    TOptions opts;
    TMouse pointer;
    // Captured at construction, before SetUp replaces userFolder, so TearDown can put the old
    // value back.
    std::string oldUser = userFolder;

    void SetUp() override {
        openHeadlessDisplay();
        plat::setVirtualTime(true);
        frameDelta = 1;
        userFolder = dir.path();
        // The settings file lives at Data/settings.dat, so the Data folder must exist before
        // anything is saved.
        plat::createFolder(userFolder + "/Data");
        options = &opts;
        mouse = &pointer;
    }
    void TearDown() override {
        options = nullptr;
        mouse = nullptr;
        userFolder = oldUser;
    }
    std::string settingsFile() const { return dir.file("Data/settings.dat"); }
    // Reads the file separately from opts, so the checks see what actually reached the disk.
    TRCMFile readBack() const {
        TRCMFile f;
        f.Load(settingsFile());
        return f;
    }
};

TEST_F(SettingsTest, FirstStartWritesTheDefaultsFullScreenAndReadsThemBack) {
    ASSERT_FALSE(plat::fileExists(settingsFile()));
    opts.loadOptions();
    TRCMFile f = readBack();
    EXPECT_EQ(f.getInt("settings::fullScreen"), 1);
    EXPECT_EQ(f.getInt("settings::wideScreen"), 0);
    EXPECT_EQ(f.getInt("settings::customCursor"), 0);
    EXPECT_FLOAT_EQ(f.getFloat("settings::musicVolume"), 0.3f);
    EXPECT_FLOAT_EQ(f.getFloat("settings::soundVolume"), 0.5f);
    EXPECT_EQ(f.getInt("settings::actCursorN"), 0);
    EXPECT_EQ(opts.fullScreenNow(), 1);
}

TEST_F(SettingsTest, ChangedSettingsComeBackNextStart) {
    opts.loadOptions();
    opts.musicVol = 0.15f;
    opts.soundVol = 0.8f;
    opts.actCursorN = 2;
    opts.customCursor = 1;
    opts.fullScreen = 0;
    ASSERT_TRUE(opts.saveOptions());
    TOptions next;
    next.loadOptions();
    EXPECT_FLOAT_EQ(next.musicVol, 0.15f);
    EXPECT_FLOAT_EQ(next.soundVol, 0.8f);
    EXPECT_EQ(next.actCursorN, 2);
    EXPECT_EQ(next.customCursor, 1);
    EXPECT_EQ(next.fullScreen, 0);
}

TEST_F(SettingsTest, TheCommandLinesDisplayChoiceIsNeverSaved) {
    opts.loadOptions();
    opts.displayOverride = 0;  // --window over a full-screen setting
    // The override decides the display now, while the saved value stays 1; -1 means no override.
    EXPECT_EQ(opts.fullScreenNow(), 0);
    opts.soundVol = 0.7f;
    ASSERT_TRUE(opts.saveOptions());
    EXPECT_EQ(readBack().getInt("settings::fullScreen"), 1);
    // Switching the display is the player's own choice: it clears the override and is kept.
    opts.switchScreen();
    EXPECT_EQ(opts.displayOverride, -1);
    EXPECT_EQ(opts.fullScreenNow(), 1);
    opts.switchScreen();
    ASSERT_TRUE(opts.saveOptions());
    EXPECT_EQ(readBack().getInt("settings::fullScreen"), 0);
}

// Damaged and hostile files load what they can, bring values into range,
// keep the defaults for the rest, and are never rewritten unless a setting changes.
TEST_F(SettingsTest, BadFilesLoadSafelyAndAreLeftAlone) {
    struct Case {
        const char* what;
        std::string text;
        int fullScreen, customCursor, cursor;
        float music, sound;
    };
    // 200 KiB of filler after a valid block: the "huge" case expects the defaults, so the file as
    // a whole is not used, not even its valid start.
    const std::string big(200 * 1024, 'x');
    // The text holds a NUL byte, so the string is built from pointer and length; sizeof minus 1
    // keeps every byte but the terminator.
    const char binary[] = "\x00\xff\xfe{{}\x01\x80settings";
    // Expected values show the ranges. Volumes clamp to 0..1 (7 gives 1, -3 gives 0, 1e999 gives
    // 1, 0.04 gives 0). The cursor clamps to 0..3 (99 gives 3, -5 gives 0). Fractions drop toward
    // zero (fullScreen 0.7 gives 0, cursor 2.9 gives 2). Text values keep the defaults.
    const std::vector<Case> cases = {
        {"empty", "", 1, 0, 0, 0.3f, 0.5f},
        {"binary", std::string(binary, sizeof binary - 1), 1, 0, 0, 0.3f, 0.5f},
        {"truncated", "settings {\n\tfullScreen = 0\n\tcustomCursor = 1\n\tmusicVol", 1, 0, 0, 0.3f, 0.5f},
        {"keys missing", "settings {\n\tfullScreen = 0\n\tcustomCursor = 1\n}\n", 0, 1, 0, 0.3f, 0.5f},
        {"out of range",
         "settings {\n\tmusicVolume = 7\n\tsoundVolume = -3\n\tactCursorN = 99\n\tfullScreen = 2\n}\n", 1, 0, 3, 1.0f,
         0.0f},
        {"below range", "settings {\n\tactCursorN = -5\n\tmusicVolume = 0.04\n\tsoundVolume = 1e999\n}\n", 1, 0, 0,
         0.0f, 1.0f},
        {"not numbers", "settings {\n\tmusicVolume = \"loud\"\n\tactCursorN = \"two\"\n\tfullScreen = \"no\"\n}\n", 1,
         0, 0, 0.3f, 0.5f},
        {"fractions", "settings {\n\tfullScreen = 0.7\n\tactCursorN = 2.9\n}\n", 0, 0, 2, 0.3f, 0.5f},
        {"huge", "settings {\n\tfullScreen = 0\n}\n" + big, 1, 0, 0, 0.3f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("Data/settings.dat", c.text);
        TOptions o;
        o.loadOptions();
        EXPECT_EQ(o.fullScreen, c.fullScreen);
        EXPECT_EQ(o.customCursor, c.customCursor);
        EXPECT_EQ(o.actCursorN, c.cursor);
        EXPECT_FLOAT_EQ(o.musicVol, c.music);
        EXPECT_FLOAT_EQ(o.soundVol, c.sound);
        // With nothing changed, saveOptions reports success, and the next line checks the file is
        // still byte for byte what was written.
        EXPECT_TRUE(o.saveOptions());  // nothing changed: nothing written
        EXPECT_EQ(readFile(settingsFile()), c.text);
    }
}

TEST_F(SettingsTest, AFolderThatCannotTakeTheFileKeepsTheGameGoingAndTellsOnce) {
    // The user folder is a file: nothing can be written under it.
    const std::string asFile = dir.write("user-file", "not a folder");
    // A regular file stands in the place of the user folder, so every write below it fails.
    userFolder = asFile;
    TLogCapture log;
    opts.loadOptions();  // tries to write the defaults
    EXPECT_EQ(opts.fullScreen, 1);
    opts.musicVol = 0.9f;
    EXPECT_FALSE(opts.saveOptions());
    opts.musicVol = 0.8f;
    EXPECT_FALSE(opts.saveOptions());
    // Two failed saves must log the failure message only once.
    int told = 0;
    for (const auto& l : log.lines)
        if (l.find("could not be saved") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(readFile(asFile), "not a folder");

    // A settings "file" that is a folder is not replaced either.
    userFolder = dir.path();
    // Makes a folder at the settings file's own path; saving must fail and leave that folder in
    // place.
    plat::createFolders(settingsFile());
    TOptions o;
    o.loadOptions();
    o.soundVol = 0.1f;
    EXPECT_FALSE(o.saveOptions());
    EXPECT_EQ(plat::fileType(settingsFile()), plat::FILETYPE_DIR);
}

TEST_F(SettingsTest, AFullDiskLeavesTheOldFileWhole) {
    opts.loadOptions();
    const std::string before = readFile(settingsFile());
    opts.soundVol = 0.25f;
    // Writes past a few bytes fail as on a full disk.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    // The file-size limit sends SIGXFSZ, which would end the process; ignoring it makes the write
    // fail with an error instead. A 16-byte limit fails any real settings text. The limit and the
    // handler are restored before the checks.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = {16, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    bool saved = opts.saveOptions();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(settingsFile()), before);
    // Together with the unchanged contents, this shows a failed save neither damages the old file
    // nor leaves a partial one beside it.
    EXPECT_EQ(plat::listFolder(dir.file("Data")).size(), 1u);  // no temporary file left
    // Once there is room again the change is written.
    EXPECT_TRUE(opts.saveOptions());
    EXPECT_FLOAT_EQ(readBack().getFloat("settings::soundVolume"), 0.25f);
}

TEST_F(SettingsTest, AReadOnlyFolderKeepsItsFile) {
    // Root ignores folder permissions, so the save would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    opts.loadOptions();
    const std::string before = readFile(settingsFile());
    // 0555 takes write permission off Data; it is restored before reading, and so the temporary
    // folder can be removed.
    chmod(dir.file("Data").c_str(), 0555);
    opts.musicVol = 1;
    EXPECT_FALSE(opts.saveOptions());
    chmod(dir.file("Data").c_str(), 0755);
    EXPECT_EQ(readFile(settingsFile()), before);
}

TEST_F(SettingsTest, AltEnterSwitchesTheDisplayAndSavesButPlainEnterIsLeftToTheScreen) {
    opts.loadOptions();
    plat::injectKey(plat::key::RETURN, true);
    plat::injectKey(plat::key::RETURN, false);
    plat::pollEvents();
    opts.checkFullScreenKey();
    EXPECT_EQ(opts.fullScreen, 1);
    // Plain Return leaves the setting alone and stays unconsumed for the screen to read.
    EXPECT_EQ(plat::keyHit(plat::key::RETURN), 1);  // still there for the screen

    // Alt is held while Return is pressed, and released only after the check.
    plat::injectKey(plat::key::LALT, true);
    plat::injectKey(plat::key::RETURN, true);
    plat::injectKey(plat::key::RETURN, false);
    plat::pollEvents();
    opts.checkFullScreenKey();
    plat::injectKey(plat::key::LALT, false);
    plat::pollEvents();
    EXPECT_EQ(opts.fullScreen, 0);
    EXPECT_EQ(readBack().getInt("settings::fullScreen"), 0);
}

// ---- the volume bars -------------------------------------------------------------

class BarsTest : public SettingsTest {
protected:
    // Tracks the button so step injects only presses and releases, never repeats of the same
    // state.
    bool down = false;
    void SetUp() override {
        SettingsTest::SetUp();
        // alpha and dAlpha both at 1 mean the panel is fully shown; otherwise the bars take no
        // input, as the last bar test shows.
        opts.alpha = opts.dAlpha = 1;
        // A first frame with the button up sets a known pointer state before any test presses.
        step(0, 0, false);
    }
    void TearDown() override {
        if (down) step(0, 0, false);
        SettingsTest::TearDown();
    }
    // One frame with the pointer at (x, y), the button down or up.
    void step(float x, float y, bool press) {
        // Tests give positions in game coordinates; the letterbox origin turns them into window
        // coordinates.
        plat::injectMouseMove(x + letterbox.originX, y + letterbox.originY);
        if (press != down) plat::injectMouseButton(1, press, x + letterbox.originX, y + letterbox.originY);
        down = press;
        opts.update();
    }
};

// The music bar's hit area is (350, 284, 323, 30), the effects bar's (350, 348, 323, 30).
TEST_F(BarsTest, APressOnABarSetsItsVolumeFromThePointer) {
    // x = 350 + 323 × 0.25 ≈ 430.75 at the music bar's row gives a volume of 0.25.
    step(350 + 323 * 0.25f, 297, true);
    step(350 + 323 * 0.25f, 297, false);
    EXPECT_NEAR(opts.musicVol, 0.25f, 0.005f);
    EXPECT_FLOAT_EQ(opts.soundVol, 0.5f);
    step(350 + 323 * 0.75f, 361, true);
    step(350 + 323 * 0.75f, 361, false);
    EXPECT_NEAR(opts.soundVol, 0.75f, 0.005f);
}

// A press that starts at x 200, left of the bar's start at 350, does not grab the bar when dragged
// onto it. A fresh press at x 600 then sets (600 − 350) / 323 ≈ 0.774.
TEST_F(BarsTest, ADragStartedBesideTheBarsChangesNothing) {
    step(200, 297, true);
    step(500, 297, true);
    step(600, 297, true);
    EXPECT_FLOAT_EQ(opts.musicVol, 0.3f);
    step(600, 297, false);
    step(600, 297, true);  // pressed again on the bar: now it counts
    EXPECT_NEAR(opts.musicVol, 250.0f / 323, 0.005f);
}

// Once a drag has started, only x counts, clamped: x 900 lies past the bar's end at 673 and gives
// 1, x −50 gives 0.
TEST_F(BarsTest, ADragOnABarFollowsThePointerOutsideItClamped) {
    step(400, 297, true);
    step(900, 600, true);
    EXPECT_FLOAT_EQ(opts.musicVol, 1);
    step(-50, 361, true);  // over the effects bar's row: still the music bar's drag
    EXPECT_FLOAT_EQ(opts.musicVol, 0);
    EXPECT_FLOAT_EQ(opts.soundVol, 0.5f);
}

TEST_F(BarsTest, NothingIsTakenWhileThePanelIsNotFullyShown) {
    opts.alpha = 0.4f;
    // Partly shown and fading out: presses on the bar must be ignored.
    opts.dAlpha = 0;  // fading out
    step(400, 297, true);
    step(600, 297, true);
    EXPECT_FLOAT_EQ(opts.musicVol, 0.3f);
}

// ---- the panel, run as the game runs it --------------------------------------------

// Clicks the panel's widgets one after another once it is fully shown, and
// presses keys; runs inside the panel's frames (the frame hook).
struct TPanelDriver {
    // Queue of actions, the index of the next one, frames seen, frames left before the next
    // action, whether a press still awaits its release, and the last click position.
    std::vector<std::string> items;  // widget names, or "key:N"
    size_t next = 0;
    int frames = 0;
    int wait = 0;
    bool released = true;
    float x = 0, y = 0;
    std::function<void(int frame)> onFrame;
};
TPanelDriver* driver = nullptr;

// Runs each frame of the panel's loop through the frame hook. A click takes two frames: the press,
// then its release on the next frame. After 2000 frames it presses Escape so a stuck test still
// closes the panel.
void driveFrame() {
    TPanelDriver& d = *driver;
    ++d.frames;
    if (d.onFrame) d.onFrame(d.frames);
    if (!d.released) {
        plat::injectMouseButton(1, false, d.x + letterbox.originX, d.y + letterbox.originY);
        d.released = true;
        return;
    }
    if (d.frames > 2000) {  // never hang: close the panel
        plat::injectKey(plat::key::ESCAPE, true);
        plat::injectKey(plat::key::ESCAPE, false);
        return;
    }
    // Acts only while the panel is fully shown and not fading. wait is set to 3 after each action
    // and counts down each frame (3→2→1→0), so the next action comes on the third counting frame.
    // A click's release frame does not count. Initially wait is 0, so the first item runs at once.
    if (options->alpha != 1 || options->dAlpha != 1 || d.next >= d.items.size() || --d.wait > 0) return;
    const std::string item = d.items[d.next++];
    d.wait = 3;
    if (item.rfind("key:", 0) == 0) {
        int k = plat::keyFromName(item.substr(4));
        plat::injectKey(k, true);
        plat::injectKey(k, false);
        return;
    }
    std::string why;
    // itemCentre gives the widget's centre in game coordinates, or fills why when the name is not
    // found.
    ASSERT_TRUE(options->Gui->itemCentre(item, d.x, d.y, why)) << item << ": " << why;
    plat::injectMouseMove(d.x + letterbox.originX, d.y + letterbox.originY);
    plat::injectMouseButton(1, true, d.x + letterbox.originX, d.y + letterbox.originY);
    d.released = false;
}

class PanelTest : public SettingsTest {
protected:
    std::string cwd = plat::currentDir();
    TEkran menuScreen, gameScreenStandIn;
    TPanelDriver drive;

    void SetUp() override {
        SettingsTest::SetUp();
        if (gameFolder().empty()) GTEST_SKIP() << "no game folder";
        plat::changeDir(gameFolder());
        opts.setup();
        ASSERT_TRUE(opts.Gui);
        TOptions::gameScreen = &gameScreenStandIn;
        driver = &drive;
        setFrameHook(driveFrame);
    }
    void TearDown() override {
        setFrameHook(nullptr);
        driver = nullptr;
        TOptions::gameScreen = nullptr;
        plat::changeDir(cwd);
        SettingsTest::TearDown();
    }
    // Resets the driver, then runs the panel until it closes and returns its answer.
    std::string run(TEkran* caller, std::vector<std::string> items) {
        drive = TPanelDriver{};
        drive.items = std::move(items);
        return opts.mainLoop(caller);
    }
};

TEST_F(PanelTest, FromTheGameItOffersRestartAndMainMenuAndAnswersThem) {
    struct Case {
        TEkran* caller;
        std::string item, answer;
    };
    // Restart answers "RESTART", main menu answers "MAIN-MENU"; ok and Escape answer an empty
    // string from either caller.
    const std::vector<Case> cases = {{&gameScreenStandIn, "restart", "RESTART"},
                                     {&gameScreenStandIn, "mainMenu", "MAIN-MENU"},
                                     {&gameScreenStandIn, "ok", ""},
                                     {&menuScreen, "ok", ""},
                                     {&menuScreen, "key:Escape", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(run(c.caller, {c.item}), c.answer);
    }
    // _v is the widget's shown flag; prepare sets it from the caller.
    auto shown = [&](const char* n) { return opts.Gui->getItem(n)->_v; };
    opts.prepare(&gameScreenStandIn);
    EXPECT_EQ(shown("restart"), 1);
    EXPECT_EQ(shown("mainMenu"), 1);
    EXPECT_EQ(shown("credits"), 0);
    opts.prepare(&menuScreen);
    EXPECT_EQ(shown("restart"), 0);
    EXPECT_EQ(shown("mainMenu"), 0);
    EXPECT_EQ(shown("credits"), 1);
}

TEST_F(PanelTest, PlusAndMinusStepByAFifthOfATenthAndStayInRange) {
    opts.musicVol = 0.98f;
    opts.soundVol = 0.02f;
    run(&menuScreen, {"plus1", "minus2", "ok"});
    // 0.98 plus one step stops at 1 and 0.02 minus one step stops at 0. Six steps down from 0.3
    // end exactly at 0, not below.
    EXPECT_FLOAT_EQ(opts.musicVol, 1);
    EXPECT_FLOAT_EQ(opts.soundVol, 0);
    opts.musicVol = 0.3f;
    run(&menuScreen, {"minus1", "minus1", "minus1", "minus1", "minus1", "minus1", "ok"});
    EXPECT_EQ(opts.musicVol, 0);
    // Closing saved what was changed.
    EXPECT_EQ(readBack().getFloat("settings::musicVolume"), 0);
}

TEST_F(PanelTest, SwitchesFlipTheirSettingAndShowTheMatchingHalf) {
    opts.loadOptions();
    // The half on show is the one that matches the setting: "off" while it is off.
    run(&menuScreen, {"offC", "offW", "ok"});
    EXPECT_EQ(opts.customCursor, 1);
    EXPECT_EQ(opts.wideScreen, 1);
    EXPECT_EQ(opts.Gui->getItem("offC")->_v, 0);
    EXPECT_EQ(opts.Gui->getItem("onC")->_v, 1);
    run(&menuScreen, {"on", "ok"});  // full screen is on at first
    EXPECT_EQ(opts.fullScreen, 0);
    EXPECT_EQ(readBack().getInt("settings::fullScreen"), 0);
}

TEST_F(PanelTest, KeysPressedWhileThePanelFadesInAreDropped) {
    drive = TPanelDriver{};
    drive.items = {"ok"};
    // Frame 2 comes before the panel is fully shown, so the '4' is dropped and the cursor stays 0.
    // The digit 3 pressed later selects cursor 2, so digits count from 1.
    drive.onFrame = [](int frame) {
        if (frame == 2) {  // still fading in
            plat::injectKey(plat::keyForChar('4'), true);
            plat::injectKey(plat::keyForChar('4'), false);
        }
    };
    opts.mainLoop(&menuScreen);
    EXPECT_EQ(opts.actCursorN, 0);
    run(&menuScreen, {"key:3", "ok"});
    EXPECT_EQ(opts.actCursorN, 2);
}

}  // namespace
