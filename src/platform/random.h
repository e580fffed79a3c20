#pragma once
#include <cstdint>

// The game's one random generator. Our own mapping from the generator's raw
// output, so a seed gives the same game with every standard library.
void seedRnd(uint32_t seed);
uint32_t rndSeed();
// An integer from min to max, both included (the ends may come in either order).
int Rand(int min, int max);
// A float from min up to (not including) max.
float Rnd(float min, float max);
