#pragma once
#include "data/Enums.h"

namespace qm {

// A board tile: its colour and its multiplier (1 for a plain tile, 2 or more for a
// multiplier tile).
class Tile {
public:
    Enums::TileType TileType = Enums::TileType::Red;
    int Multiplier = 1;
};

}  // namespace qm
