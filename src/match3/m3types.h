#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/guiobject.h"  // TDim, TRGB

// Small records and pointer names shared by the board's pieces.
class TChip;
class TTile;
class TLevel;
class TChipData;
class TTileData;
class TM3FrameData;
class TM3Frame;
class TM3Settings;
class TM3Board;
class TBackGround;

using PChip = std::shared_ptr<TChip>;
using PTile = std::shared_ptr<TTile>;
using PLevel = std::shared_ptr<TLevel>;
using PChipData = std::shared_ptr<TChipData>;
using PTileData = std::shared_ptr<TTileData>;
using PM3FrameData = std::shared_ptr<TM3FrameData>;
using PM3Frame = std::shared_ptr<TM3Frame>;
using PM3Settings = std::shared_ptr<TM3Settings>;
using PBackGround = std::shared_ptr<TBackGround>;

using TChipList = std::vector<PChip>;
// A finder's answer: no list when the start cell cannot take part.
using TChipResult = std::optional<TChipList>;

// Something an effect holds while it carries a chip or occupies a cell (a
// discard falling off the board, a chip in flight, a tile flying in). The
// board asks whether one is there and, for the pictures of its own effects,
// whether they still show what the board is waiting on.
class TBoardEffect {
public:
    virtual ~TBoardEffect() = default;
    // Still showing its motion: a board effect that handed it its picture
    // counts as done only once this is false (a cleared list lets go too).
    virtual bool onScreen() const { return false; }
};
using PBoardEffect = std::shared_ptr<TBoardEffect>;

// Match types as the board numbers them.
enum { MATCH_SWAP = 0, MATCH_CHAIN = 1, MATCH_GROUP = 2 };
// The coin's chip kind.
constexpr int kCoinId = 56;
