#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/m3types.h"

// The two chips of a swap in progress.
class TPara {
public:
    PChip c1, c2;
};
using PPara = std::shared_ptr<TPara>;

// Two chips exchanging places in a shuffle; with d1, d2 set to the two cell
// positions, also the best swap of a hint.
class TM3Para {
public:
    PChip c1, c2;
    TDim d1, d2;
    std::weak_ptr<TTile> t1, t2;  // a shuffle pair's cells, where c1 and c2 start
};
using PM3Para = std::shared_ptr<TM3Para>;

// A hinted move and the alpha it fades with.
class TMatchInfo {
public:
    PTile tile1, tile2;
    int maxMatch = 0;
    TChipList zaznaczone;
    float a = 0;
    float da = 1.0f;

    // One frame: the hint fades out from half a second before `deadline`.
    void update(int64_t deadline);
};
using PMatchInfo = std::shared_ptr<TMatchInfo>;
