#pragma once
#include <string>
#include <vector>

// The GUI preview tool: shows one GUI file on a plain screen, reports the
// widget under the pointer and the one clicked, and reloads with Ctrl+L.
//   --gui-preview FILE.gui [--shot OUT.png] [--pointer X Y]
// With --shot it renders the file headless to a PNG and ends.
int runGuiPreview(const std::vector<std::string>& args);
