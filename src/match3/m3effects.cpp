/*
 * Default effects that draw nothing: a replacement applies a non-null kind at once, and noEffects
 * hands out one static instance.
 */
#include "match3/m3effects.h"

#include "match3/chip.h"

void TM3Effects::replaceChip(TChip& chip, const PChipData& kind) {
    if (kind) chip.setChipData(kind);
}

TM3Effects& noEffects() {
    static TM3Effects none;
    return none;
}
