/*
 * Defines the process-wide values with their starting state: English text, the per-user folder
 * name, and every marker switch off.
 */
#include "app/globals.h"

std::string dataRoot;
std::string language = "en";
std::string gameId = "Starlit-Keepers";
std::string userFolder;
std::string profilesFolder;
std::string profilesFile;
int desktopWidth = 0;
int desktopHeight = 0;
int noTutorial = 0;
int cheatsEnabled = 0;
int guiDebugKeys = 0;
int playLogEnabled = 0;
plat::PFont pauseFont;
std::string pauseText;
float frameDelta = 0;
