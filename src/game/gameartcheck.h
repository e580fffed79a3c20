#pragma once

class TDataCheck;

// --check-data for the pictures and GUI files of the game screen, its effects,
// the win and lose screens, the tutorial arrows and the awards: every picture
// present, the ones the game cuts or pairs at fixed sizes of those sizes, and
// each GUI file holding the buttons its screen waits for (and the game screen's
// none of the free power-up buttons "bonus_1".."bonus_6").
void checkGameScreenArt(TDataCheck& c);
