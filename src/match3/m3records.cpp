/*
 * Moves the alpha a toward da by 0.05 per frameDelta; da drops to 0 within 500 ms of the deadline.
 */
#include "match3/m3records.h"

#include "app/globals.h"
#include "platform/clock.h"

void TMatchInfo::update(int64_t deadline) {
    if (plat::millisecs() > deadline - 500) da = 0;
    float step = 0.05f * frameDelta;
    if (a < da) a = a + step > da ? da : a + step;
    else if (a > da) a = a - step < da ? da : a - step;
}
