/*
 * The base screen's coin callback deletes only a coin chip.
 */
#include "match3/m3screen.h"

#include "match3/chip.h"
#include "match3/tile.h"

void TM3Screen::useCoin(TTile& tile) {
    if (tile.chip && tile.chip->isCoin()) tile.chip->DeleteMe();
}
