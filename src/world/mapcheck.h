#pragma once

class TDataCheck;

// --check-data for the map and the stage view: every picture, the stage
// polygons (enough corners, each around its marker, clear of the park site),
// the GUI's buttons, the texts and fonts.
void checkMapData(TDataCheck& c);
