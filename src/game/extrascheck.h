#pragma once

class TDataCheck;

// --check-data for the tutorial and the awards (their pictures are the art
// check's): "data/tutorial.dat" (every tip's texts in range, every keyword
// one the tips understand, the tips it waits for present) and
// "data/awards.dat" (the eighteen awards once each, both wordings' lines in
// range), with their text files.
void checkExtrasData(TDataCheck& c);
