#pragma once
#include <memory>
#include <set>
#include <string>

#include "datafiles/rcmfile.h"

// Checks the shipped game folder: every data, level, GUI and text file and
// every image, sound and font they name. Each problem is printed as
// "<file>: <what is wrong> (<who needs it>)".
class TDataCheck {
public:
    int problems = 0;
    int checkedFiles = 0;
    bool decodeSounds = true;  // false: pages, header and length only (--quick-sounds)

    void problem(const std::string& file, const std::string& why, const std::string& usedBy = "");
    bool exists(const std::string& path, const std::string& usedBy);
    bool image(const std::string& path, const std::string& usedBy);
    bool sound(const std::string& path, const std::string& usedBy);
    bool font(const std::string& path, int size, const std::string& usedBy);
    // A language text file, given as the game names it ("txt/x.txt"); checked
    // in every language folder the game can use; `minLines` lines at least.
    bool text(const std::string& path, const std::string& usedBy, int minLines = 1);
    // A grouped-entry file: present, braces balanced. Null when it is unusable.
    PRCMFile dataFile(const std::string& path, const std::string& usedBy);

private:
    std::set<std::string> seen;
    bool first(const std::string& key);
};

// Runs every check; prints a summary; returns the exit code (0 clean, 1 problems).
int runCheckData();
