#pragma once
#include <string>

#include "platform/font.h"

// The game's global values: the asset prefix, the language, the per-user
// folders, the marker-file switches and the frame factor. One set per process.
extern std::string dataRoot;        // prefix of every asset path; empty
extern std::string language;        // text language code, "en" until data/lang.txt is read
extern std::string gameId;          // name of the per-user folder
extern std::string userFolder;
extern std::string profilesFolder;
extern std::string profilesFile;
extern int desktopWidth;
extern int desktopHeight;
extern int noTutorial;              // "noTutorial.txt" exists
extern int cheatsEnabled;           // "cheats.txt" exists: developer keys
extern int guiDebugKeys;            // the GUI reload key is allowed (only with cheats)
extern int playLogEnabled;          // "playLog.txt" exists
extern plat::PFont pauseFont;
extern std::string pauseText;
extern float frameDelta;            // multiple of a nominal 1/60 s frame
