#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.h"

// Command-line options of the game. Beyond what a player needs they make
// every behaviour testable: a chosen user folder, a fixed seed, virtual time,
// a script of input steps and a trace of what happened.
struct TGameOptions {
    std::string startDir;  // where the command was started; relative paths are taken from here
    std::string gameDir;
    std::string userDir;
    std::string scriptPath;
    std::string tracePath;
    std::string frameStatsPath;  // frame figures written when the run ends
    bool seedSet = false;
    uint32_t seed = 0;
    bool virtualTime = false;
    bool checkData = false;
    bool quickSounds = false;  // --check-data decodes no sound to its end
    bool verbose = false;
    int fullScreen = -1;  // --fullscreen 1, --window 0; -1: as the settings say
    std::string showScreen;  // open this modal screen alone instead of the main menu
    int startLevel = 0;      // play this catalogue level in the game screen (0: the main menu)
    std::string startMatchType, startMode, startHero;  // its match type, mode and hero ("": the profile's)
    std::vector<std::string> extra;  // options other subsystems read (tools)
};
extern TGameOptions gameOptions;

// Parses the command line; returns -1 to go on, or an exit code (help, errors).
int parseGameOptions(int argc, char** argv);
void printGameHelp();
// Runs the game (or a tool mode) with the parsed options; returns the exit code.
int runGame();

// A path given on the command line, made absolute from the folder the command was started in.
std::string commandPath(const std::string& p);

// Start-up helpers.
// The per-user folder the options and the environment choose; "" when there is none.
std::string chooseUserFolder();
// Sets `userFolder`, creates it with its "Data" and "Profiles" folders, clears
// what interrupted saves left there and opens the debug log in it. False (with
// a message) when there is no folder to use.
bool setupUserFolders();
struct Paths {
    static void getPaths();
};
// Loads an image; a missing one shows "Couldn't load image file: " with the
// path and the game goes on without it.
plat::PImage loadImageChecked(const std::string& path, int flags = plat::IMAGE_MASKED | plat::IMAGE_FILTERED);
// The twelve cursors loaded at start-up: name and picture.
const std::vector<std::pair<std::string, std::string>>& cursorSet();
// The window title: line 1 of "txt/names.txt" (always the "en" folder), trimmed.
std::string windowTitle();
void startGame();
void saveOnLoopEnd();
void onAppEnd();

// What was loaded this run, so that shutdown saves only that: a save of data
// that was never loaded would overwrite the player's files with empty ones.
struct TLoadedState {
    bool profiles = false;
    bool settings = false;
};
extern TLoadedState loadedState;
// Saves the profile list; set by the profile manager once it exists.
extern std::function<bool()> saveProfiles;
