#pragma once
#include <string>
#include <vector>

// Developer tools for the save files, run on the --user-dir folder:
//   --save-loop [ROUNDS]  loads the players (making three with a quest in
//                         progress when there are none), then saves every
//                         profile, the list and the settings ROUNDS times
//                         (0: until the process is ended). Each round stamps
//                         its number near the start and at the end of every
//                         profile and quest level.
//   --check-saves         reads every save file strictly; exit 1 when any
//                         is unreadable, cut short, or holds two rounds.
// Together they show that a save ended at any moment leaves whole files.
int runSaveLoop(const std::vector<std::string>& args);
int runCheckSaves(const std::vector<std::string>& args);
