#pragma once

class TDataCheck;

// The data check of the GUI: the default theme and its pictures, the UI
// kit's pictures, the twelve cursors (with room for their hot spot), and every
// GUI file of the game folder, loaded the way its screen loads it.
void checkGuiData(TDataCheck& c);
