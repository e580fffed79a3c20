#pragma once

class TDataCheck;

// --check-data for the options panel, the credits, the more-games screen and
// the partner screen: their pictures, texts, fonts and the list of games
// (every picture present, every address an http or https one).
void checkFrontScreens(TDataCheck& c);
