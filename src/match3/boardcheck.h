#pragma once

class TDataCheck;

// --check-data for the board: settings, tiles, chips, bonus chips, border
// pieces, backgrounds, the stage catalogue, every level file and every
// picture they name.
void checkBoardData(TDataCheck& c);
