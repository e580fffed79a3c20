#pragma once
#include <string>

// Dialog texts shared by several screens.
extern std::string popupText1;  // name prompt for a new or renamed profile
extern std::string popupText3;  // question before a profile is deleted

class Teksty {
public:
    static void setup();
};
