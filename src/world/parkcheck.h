#pragma once

class TDataCheck;

// --check-data for the park: the catalogue (every entry usable, the starting
// park and the phases complete, links to ids that exist; problems named by
// line), every picture and button it names, the park's own pictures, its
// figures and clouds, the ambient sound and the two buttons of its GUI.
void checkParkData(TDataCheck& c);
