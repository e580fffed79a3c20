#pragma once

class TDataCheck;

// --check-data for the screens a player meets first: the loading screen and
// the main menu (pictures, texts, fonts, and the six buttons of its GUI).
void checkMenuData(TDataCheck& c);
