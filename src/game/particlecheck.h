#pragma once

class TDataCheck;

// --check-data for the particles: "data/particles.dat" and its pictures (the
// recipes use kinds 0 to 20), the captions of the language, the digits, and
// the tile and chest pictures cut into fragments.
void checkParticleData(TDataCheck& c);
